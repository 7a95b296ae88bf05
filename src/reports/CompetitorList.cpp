/*
 * Prints the racers of the current race as a paged list with aligned columns. RACERLST drives the
 * run: it has SortRecNo filled with record numbers in print order, then reads each racer again
 * through that table and writes one line. The sort and column switches, the racer count, the
 * unpacked fields and the report file number are globals shared by these steps, so the order must
 * be built before the pages are started. WriteHeading and RacerLine step through the same column
 * widths, and a change to one needs the same change in the other.
 */
#include "reports/CompetitorList.h"

#include <algorithm>
#include <vector>

#include "common/AccentFold.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/LineBuffer.h"
#include "common/LineFiles.h"
#include "common/NumberText.h"
#include "common/Progress.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "racefile/AgeCategory.h"
#include "racefile/CurrentRacerTexts.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"
#include "reports/PageWriter.h"
#include "reports/ReportOptions.h"
#include "reports/ReportState.h"
#include "reports/SortOptions.h"

namespace rf = racefile::rf;

namespace reports {

namespace {

using racefile::cFLD;

constexpr const char* kSource = "RACERLST";

// Reads the shared field table, so the result belongs to the record unpacked last.
std::string Field(int number) { return cFLD[static_cast<size_t>(number)][1]; }

std::string LeftIn(const std::string& text, size_t width) {
  std::string s = text.substr(0, width);
  s.resize(width, ' ');
  return s;
}

std::string RightIn(const std::string& text, size_t width) {
  // A text that is too long keeps its front, as in LeftIn. The cut also keeps the subtraction
  // below from going under zero.
  const std::string s = text.substr(0, width);
  return std::string(width - s.size(), ' ') + s;
}

bool IsBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

bool SkiCross() { return racefile::RaceDiscipline == "SX"; }
bool Series() { return racefile::RaceLevel == "SRS"; }

// A line of fixed columns: each field laid at the current column, which then moves on.
struct LineBuilder {
  explicit LineBuilder(int width) : line(static_cast<size_t>(std::max(width, 0)), ' ') {}
  // width is the room for the text and moveOn the distance to the next field, often one more than
  // width to leave a gap. A moveOn of 0 is used for the last field of a line.
  void Put(const std::string& text, int width, int moveOn) {
    line = OverlayText(line, text, column, width);
    column += moveOn;
  }
  std::string Trimmed() const {
    const size_t last = line.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : line.substr(0, last + 1);
  }
  std::string line;
  int column = 1;
};

// The name order of the competitor list: 30-character keys of the chosen fields, equal
// keys by name. Fills SortRecNo and RacerCount.
void OrderByName() {
  using racefile::RacerCount;
  using racefile::SortRecNo;
  common::FileNumberGuard file(common::GetFreeFile());
  const int n = static_cast<int>(racefile::OpenRecordsIfPresent(
      file.get(), racefile::RaceFilePath("RCR"), racefile::kRacerRecordLength));
  // Records count from 1, so slot 0 stays unused and the tables are longer than n.
  const size_t size = static_cast<size_t>(n) + 11;
  std::vector<std::string> keys(size), names(size);
  SortRecNo.assign(size, 0);
  racefile::RacerRecordCount = n;
  RacerCount = n;
  // RacerCount is already 0 here, which is how RACERLST learns that there is nothing to print.
  if (n == 0) return;

  int live = 0;
  common::ProgressGuard reading(0, n, 1146, "None");
  for (int j = 1; j <= n; ++j) {
    racefile::RacerRec.SetBytes(common::GetRecord(file.get(), j));
    racefile::UnpackRacerRecord();
    common::StepProgress();
    // Deleted racers take no slot, so live falls behind j and the tables stay without gaps.
    if (Field(rf::Name) == racefile::kDeletedRacerName) continue;
    ++live;
    // Each part has a fixed place: nation 1 to 5, club 6 to 11, category 12 to 14, group 15 to 24,
    // birth year 25 to 28. Parts not chosen stay blank and compare equal, so one text comparison
    // sorts by the chosen parts in this order of priority.
    std::string key(30, ' ');
    if (SrtByNation) key = OverlayText(key, common::TrimStr(Field(rf::Nation)), 1, 5);
    if (SrtByClub) key = OverlayText(key, common::TrimStr(Field(rf::Club)), 6, 6);
    if (SrtByCategory)
      key = OverlayText(key, common::TrimStr(racefile::NormaliseCategoryCode(Field(rf::Category))),
                        12, 3);
    if (SrtByGroup) key = OverlayText(key, common::TrimStr(Field(rf::Group)), 15, 10);
    if (SrtByBirthYear) key = OverlayText(key, RightIn(racefile::BirthYearText(), 4), 25, 4);
    // The name key is the folded name in 40 characters followed by the name as stored, so two
    // names that differ only in accents or case still get a fixed order.
    const size_t at = static_cast<size_t>(live);
    keys[at] = key;
    // Accented letters sort with their plain ones, as the racer index orders names.
    names[at] = common::UCase(common::FoldAccents(LeftIn(Field(rf::Name), 40))) + Field(rf::Name);
    // The record number is kept, not the slot, because the two differ after the first deleted
    // racer.
    SortRecNo[at] = j;
  }
  // From here on the count covers live racers only; RacerRecordCount keeps the number of records
  // in the file.
  RacerCount = live;
  reading.Unload();
  if (RacerCount == 0) return;

  common::ProgressGuard sorting(0, RacerCount, 1147, "None");
  int advances = 0;
  common::DiminishingGapSort(
      RacerCount,
      [&](int i, int j) {
        // The sort compares the same index many times. The bar moves only when i reaches the steps
        // counted so far, so later passes over low indexes do not push it on.
        if (i >= advances) {
          ++advances;
          common::StepProgress();
        }
        const size_t a = static_cast<size_t>(i), b = static_cast<size_t>(j);
        if (keys[a] != keys[b]) return keys[a] > keys[b];
        // Strictly greater, so two equal entries ask for no exchange.
        return names[a] > names[b];
      },
      [&](int i, int j) {
        const size_t a = static_cast<size_t>(i), b = static_cast<size_t>(j);
        // All three tables move together; otherwise a key would point to another racer's record.
        std::swap(keys[a], keys[b]);
        std::swap(names[a], names[b]);
        std::swap(SortRecNo[a], SortRecNo[b]);
      });
}

void OrderRacers(const std::string& mode) {
  const std::string path = racefile::RaceFilePath("RCR");
  if (mode == "PTS") {
    if (!Series() && !SkiCross())
      racefile::LoadSortedRacers(path, rf::SeedPoints, "SORT", "A", reports::ChosenGrouping(),
                                 -1.0f);
    else
      racefile::LoadSortedRacers(path, rf::SeedPoints, "SORT", "D", reports::ChosenGrouping(), 0.0f,
                                 SkiCross());
  } else if (mode == "BIB") {
    racefile::LoadSortedRacers(path, rf::Bib, "SORT", "A", reports::ChosenGrouping(), -1.0f);
  } else {
    // Takes every mode other than "PTS" and "BIB".
    OrderByName();
  }
}

// The value of the first chosen key, by which the list leaves an empty line between
// groups.
std::string GroupKey() {
  // The tests follow the order of the parts in OrderByName's key, so the first hit is the
  // outermost grouping. With nation and club both chosen, a change of club alone leaves no empty
  // line.
  if (SrtByNation) return RightIn(common::TrimStr(Field(rf::Nation)), 5);
  if (SrtByClub) return RightIn(common::TrimStr(Field(rf::Club)), 6);
  if (SrtByCategory) return RightIn(common::TrimStr(Field(rf::Category)), 3);
  if (SrtByGroup) return RightIn(common::TrimStr(Field(rf::Group)), 10);
  if (SrtByBirthYear) return RightIn(racefile::BirthYearText(), 4);
  // With no key chosen the text is the same for each racer, so the list has no empty lines between
  // racers.
  return "";
}

std::string Centred(int number, int width) {
  return common::CenterText(common::GetResString(number), width, 1);
}

void WriteHeading(int nameWidth, int& lineCount) {
  const int group = entry::GroupWidth;
  LineBuilder one(RptWidth);
  if (RptIncBib) one.Put(Centred(2110, 3), 3, 4);
  if (RptIncCardNo) one.Put(Centred(2111, 7), 7, 8);
  if (RptIncGender) one.Put("  ", 2, 2);
  // The dashes alone would fill the name column, so the text in front makes the whole longer than
  // nameWidth, and the width given to Put limits what is laid.
  one.Put(common::GetResString(2112) + std::string(static_cast<size_t>(nameWidth), '-'), nameWidth,
          0);
  WriteReportLine(RptFileNo, RptMargin, one.Trimmed());

  LineBuilder two(RptWidth);
  if (RptIncBib) two.Put(Centred(2114, 3), 3, 4);
  if (RptIncCardNo) two.Put(Centred(2115, 7), 7, 8);
  if (RptIncGender) two.Put("  ", 2, 2);
  two.Put(common::GetResString(2116), nameWidth, nameWidth + 1);
  if (RptIncNation) two.Put(Centred(racefile::FisRules ? 2117 : 2123, 5), 5, 6);
  if (RptIncClub) two.Put(Centred(2118, 5), 5, 6);
  // The step is still needed, since RacerLine moves on by 4 for the category and the headings
  // after it would shift.
  if (RptIncCategory) two.column += 4;  // the category column has no heading
  if (RptIncGroup) two.Put(Centred(2122, group), group, group + 1);
  if (RptIncBirthYear) two.Put(Centred(2120, 4), 4, 5);
  // A six-letter points heading ends in the last column of the points.
  if (!Series() && common::TrimStr(common::GetResString(2121)).size() == 6) two.column += 1;
  two.Put(Centred(2121, 7), 7, 7);
  if (SkiCross()) two.Put(Centred(2126, 8), 8, 0);
  WriteReportLine(RptFileNo, RptMargin, two.Trimmed());

  WriteReportLine(RptFileNo, RptMargin, "");
  // Two heading lines and the empty one; the page break in RACERLST relies on this count.
  lineCount += 3;
}

// The seed points as printed: a leading "0" dropped (a blank put at the end), then a
// positive value as "####.##" without leading zeros.
std::string PointsText(std::string points) {
  // A stored "0045.50" becomes "045.50 ", reads as 45.5 and is returned as "  45.50".
  if (!points.empty() && points[0] == '0') points = points.substr(1) + " ";
  const double value = common::LeadingNumber(common::TrimStr(points));
  if (value > 0) return RightIn(common::STRNUM(value, -4, 2), 7);
  // A value of zero keeps its remaining zeros: "0000.00" comes back as "000.00 ".
  return points;
}

std::string SeedRankText() {
  const std::string rank = common::TrimStr(Field(rf::SxSeedRank));
  double value = 0;
  if (!rank.empty()) {
    value = common::ToDouble(rank);
    if (common::ErrState != 0) value = 0;  // not a number: no rank
    // Reset so that a rank that is not a number does not show up as an error in later checks of
    // ErrState.
    common::ErrState = 0;
  }
  // The nine blanks make the text at least eight characters long, so taking the last eight cannot
  // start before its beginning.
  const std::string text = std::string(9, ' ') + common::STRNUM(value, -4, 3);
  return text.substr(text.size() - 8);
}

std::string RacerLine(int nameWidth) {
  const int group = entry::GroupWidth;
  std::string points = Field(rf::SeedPoints);
  // Points of 999 are blanked only where the option asks for it and the race is neither series nor
  // ski cross. The seven blanks then pass through PointsText unchanged.
  if (RptBlankNoPoints && !Series() && !SkiCross() &&
      common::LeadingNumber(common::TrimStr(points)) == 999)
    points = std::string(7, ' ');
  LineBuilder line(RptWidth);
  if (RptIncBib) line.Put(RightIn(common::TrimStr(Field(rf::Bib)), 3), 3, 4);
  // A blank card prints as "999999", a card of value 0 as "0000000".
  if (RptIncCardNo) line.Put(common::PointsSortKey(common::TrimStr(Field(rf::Card))), 7, 8);
  if (RptIncGender) line.Put(common::TrimStr(Field(rf::Gender)), 2, 2);
  line.Put(Field(rf::Name), nameWidth, nameWidth + 1);
  if (RptIncNation) line.Put(common::CenterText(Field(rf::Nation), 5, 1), 5, 6);
  if (RptIncClub) line.Put(Field(rf::Club), 5, 6);
  if (RptIncCategory) line.Put(common::TrimStr(Field(rf::Category)), 3, 4);
  if (RptIncGroup) {
    // Takes the last characters of the padded text: with a width of 3, "A" gives "  A" and "ABCDE"
    // gives "CDE". The minimum covers a width larger than the text.
    const std::string text = "   " + common::TrimStr(Field(rf::Group));
    line.Put(text.substr(text.size() - std::min(text.size(), static_cast<size_t>(group))), group,
             group + 1);
  }
  if (RptIncBirthYear) line.Put(racefile::BirthYearText(), 4, 5);
  line.Put(PointsText(points), 7, 8);
  if (SkiCross()) line.Put(SeedRankText(), 8, 0);
  return line.Trimmed();
}

void ReleaseTables() {
  racefile::SortRecNo.clear();
  racefile::SortValue.clear();
  racefile::SortKey.clear();
}

}  // namespace

std::string CompetitorListTitle(const std::string& mode) {
  std::vector<int> words;
  if (SrtByNation) words.push_back(racefile::FisRules ? 2103 : 2124);
  if (SrtByClub) words.push_back(2104);
  if (SrtByCategory) words.push_back(2105);
  if (SrtByGroup) words.push_back(2113);
  if (SrtByBirthYear) words.push_back(2106);
  // The mode's word comes last and is added in each case, so the title names an order even when no
  // key is chosen.
  words.push_back(mode == "PTS" ? 2108 : mode == "BIB" ? 2110 : 2107);
  std::string title = common::GetResString(2101) + " " + common::GetResString(2102);
  for (size_t i = 0; i < words.size(); ++i)
    title += (i == 0 ? " " : ", ") + common::GetResString(words[i]);
  return title;
}

void RACERLST(const std::string& mode) {
  RptPageLen = RptNextPageLen;
  // These are the steps of the card and bib columns in RacerLine; both must stay equal.
  int usedColumns = (RptIncCardNo ? 8 : 0) + (RptIncBib ? 4 : 0);
  RptMargin = 0;
  common::TrapErrors(kSource, [] { racefile::DefineRecordFields("RCR"); });
  RptId = mode == "PTS" ? "RACERPTS" : "RACERLST";

  common::FileNumberGuard racers;
  // Every return below calls this first. The sort tables are globals and would otherwise keep
  // their contents after the run.
  auto cleanUp = [&] {
    ReleaseTables();
    racers.reset(0);
    if (RptFileNo != 0 && common::IsFileOpen(RptFileNo)) common::CloseTrapped(RptFileNo, kSource);
  };

  // Zeroed so that the test below cannot see the count of an earlier run if the sort fails.
  racefile::RacerCount = 0;
  common::TrapErrors(kSource, [&] { OrderRacers(mode); });
  if (racefile::RacerCount <= 0) {
    common::ShowMsgNo(3);
    cleanUp();
    return;
  }
  common::TrapErrors(kSource, [&] {
    racers.reset(common::GetFreeFile());
    racefile::OpenRecordsIfPresent(racers.get(), racefile::RaceFilePath("RCR"),
                                   racefile::kRacerRecordLength);
  });

  const std::string title = CompetitorListTitle(mode);
  int page = 1;
  // One blank after the points and eight characters of rank.
  if (SkiCross()) usedColumns += 9;  // the seed-rank column
  int nameWidth = 40;
  RptWidth = NameFieldWidth(104, nameWidth, usedColumns, true);
  // Half the free columns go to the left: a width of 80 gives 12. A full width of 104 would give
  // 0, so 1 is the least.
  RptMargin = std::max((104 - RptWidth) / 2, 1);

  int lineCount = 0;
  // Starts as "not started", so an error before StartReportPage returns its 0 also leads to the
  // clean-up below.
  int started = 1;
  // Cleared so that cleanUp, after a failed start, does not close a number left from an earlier
  // report.
  RptFileNo = 0;
  common::TrapErrors(kSource, [&] {
    started = StartReportPage(title, page, RptMargin, RptWidth, lineCount);
    if (started == 0) WriteHeading(nameWidth, lineCount);
  });
  if (started != 0) {
    cleanUp();
    return;
  }

  common::ProgressGuard progress(0, racefile::RacerCount, 1148, "None");
  std::string previousKey;
  bool stopped = false;
  for (int i = 1; i <= racefile::RacerCount && !stopped; ++i) {
    common::TrapErrors(kSource, [&] {
      // Tested before the next racer is read, so a full page is ended here only when another racer
      // follows.
      if (lineCount >= RptPageLen) {
        EndReportPage(RptId, page, RptMargin, RptWidth, lineCount);
        if (StartReportPage(title, page, RptMargin, RptWidth, lineCount) != 0) {
          // The return leaves only the lambda; the flag is what ends the loop.
          stopped = true;
          return;
        }
        WriteHeading(nameWidth, lineCount);
      }
      racefile::RacerRec.SetBytes(
          common::GetRecord(racers.get(), racefile::SortRecNo[static_cast<size_t>(i)]));
      racefile::UnpackRacerRecord();
      const std::string key = GroupKey();
      if (i == 1) previousKey = key;
      // Racers without a value get no empty line after them. The keys blank, "AUT", "AUT", "SUI"
      // give a single empty line, before "SUI".
      if (key != previousKey && !IsBlank(previousKey)) {
        WriteEmptyLine(RptFileNo);
        ++lineCount;
      }
      previousKey = key;
      WriteReportLine(RptFileNo, RptMargin, RacerLine(nameWidth));
      ++lineCount;
      common::StepProgress();
    });
  }
  // After a stop the previous page has already been ended and no new one was started.
  if (!stopped)
    common::TrapErrors(kSource,
                       [&] { EndReportPage(RptId, page, RptMargin, RptWidth, lineCount); });
  progress.Unload();
  cleanUp();
}

}  // namespace reports
