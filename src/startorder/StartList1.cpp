/*
 * Prints the run-1 start list and its compressed form. StartList1Report is the way in: it clears
 * later reports, settles the draw file and the options, runs RACESTR1 and then opens the viewer or
 * returns to the menu. RACESTR1 fixes the racer order, checks bibs and start positions, and writes
 * the racers one by one, storing new numbers when the list was re-sorted. Its steps pass a
 * Run1List along and also depend on shared racefile tables: SortRecNo and RacerCount hold the
 * order, RacerRec and cFLD the racer read last.
 */
#include "startorder/StartList1.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/FileTests.h"
#include "common/NumberText.h"
#include "common/Paths.h"
#include "common/Progress.h"
#include "common/RecreationalRace.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "racefile/CategoryLevel.h"
#include "racefile/CurrentRacerTexts.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/JuryFile.h"
#include "racefile/RaceFileSet.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"
#include "reports/PageWriter.h"
#include "reports/ReportOptionFiles.h"
#include "reports/ReportOptions.h"
#include "reports/ReportState.h"
#include "reports/SortKeys.h"
#include "reports/SortOptions.h"
#include "reports/SortOrder.h"
#include "reports/SortSettings.h"
#include "reports/ViewerState.h"
#include "session/CalcState.h"
#include "startorder/BibCheck.h"
#include "startorder/DrawFile.h"
#include "startorder/StartListLayout.h"

namespace startorder {

namespace {

using racefile::cFLD;
namespace rf = racefile::rf;
using reports::RptFileNo;
using reports::RptMargin;
using reports::RptPageLen;
using reports::RptWidth;

constexpr const char* kSource = "RACESTR1";

std::string Res(int number) { return common::GetResString(number); }
std::string Field(int number) { return cFLD[static_cast<size_t>(number)][1]; }
double Value(int number) { return common::LeadingNumber(common::TrimStr(Field(number))); }

bool League() { return racefile::RaceLevel == "LGR"; }

// Keeps the right end: "SKICLUB" in 5 gives "ICLUB", while "ABC" gets two blanks in front.
std::string LastIn(const std::string& text, size_t width) {
  if (text.size() >= width) return text.substr(text.size() - width);
  return std::string(width - text.size(), ' ') + text;
}

// The value by which a re-sorted list starts a new group, as its sort key reads it.
std::string GroupValue(int field) {
  // Field 0 gives an empty group for each racer, so RenumberResorted never sees a change of group.
  if (field <= 0 || field >= racefile::kFieldRows) return "";
  if (field == rf::BirthYear) return common::TrimStr(racefile::BirthYearText());
  if (field == rf::Category) return racefile::NormaliseCategoryCode(common::TrimStr(Field(field)));
  return common::TrimStr(Field(field));
}

std::string TimeOfDay() {
  const platform::LocalDateTime now = platform::Now();
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", now.hour, now.minute, now.second);
  return text;
}

std::string Title(const std::string& training, const std::string& twoRun) {
  if (training == "Y") return common::StripHotKeys(Res(1160));
  return Res(twoRun == "Y" ? 2153 : 2154);
}

// Live racers of the racer file.
int32_t LiveRacerCount(const std::string& path) {
  racefile::RacerFilePass pass(path);
  const int32_t records = racefile::RacerFileRecordCount(path);
  int32_t live = 0;
  racefile::RacerRecord record;
  for (int32_t r = 1; r <= records; ++r)
    if (racefile::ReadRacerFileRecord(path, r, record) && !record.IsDeleted()) ++live;
  return live;
}

// Called on each way out of RACESTR1, so nothing after it may rely on SortRecNo.
void ReleaseTables() {
  racefile::SortRecNo.clear();
  racefile::SortValue.clear();
  racefile::SortKey.clear();
  reports::ReleaseSortKeys();
}

// After a re-sorted list: the live racers the sort left out follow the n listed ones in
// their drawn order and take the bibs of their new positions.
void NumberLeftOutRacers(int file, int32_t listed, const std::vector<int>& drawBibs) {
  std::vector<bool> isListed(static_cast<size_t>(common::RecordCount(file)) + 1, false);
  for (int32_t i = 1; i <= listed; ++i) {
    const int32_t recNo = racefile::SortRecNo.at(static_cast<size_t>(i));
    if (recNo > 0 && static_cast<size_t>(recNo) < isListed.size())
      isListed[static_cast<size_t>(recNo)] = true;
  }
  std::vector<std::pair<double, int32_t>> leftOut;  // drawn position, record number
  // Collects before writing, because the new positions follow from the sorted drawn positions.
  // These racers still hold their drawn position, since WriteRacer did not renumber them.
  for (size_t recNo = 1; recNo < isListed.size(); ++recNo) {
    if (isListed[recNo]) continue;
    racefile::RacerRec.SetBytes(common::GetRecord(file, static_cast<long long>(recNo)));
    if (racefile::RacerRec.IsDeleted()) continue;
    racefile::UnpackRacerRecord();
    leftOut.emplace_back(Value(rf::Run1Start), static_cast<int32_t>(recNo));
  }
  std::stable_sort(leftOut.begin(), leftOut.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  int32_t position = listed;
  // With 40 listed racers and two left out at drawn positions 12 and 55, these get positions 41
  // and 42 and the bibs in drawBibs[41] and drawBibs[42]. Each record is read again because
  // RacerRec and cFLD hold one racer at a time.
  for (const auto& [drawn, recNo] : leftOut) {
    ++position;
    racefile::RacerRec.SetBytes(common::GetRecord(file, recNo));
    racefile::UnpackRacerRecord();
    const size_t at = static_cast<size_t>(position);
    cFLD[rf::Run1Start][1] = common::RightAlignInt(position);
    cFLD[rf::Bib][1] = common::RightAlignInt(at < drawBibs.size() ? drawBibs[at] : 0);
    racefile::PackRacerRecord();
    common::PutRecord(file, recNo, racefile::RacerRec.Bytes());
  }
}

StartListOutcome Cancelled() {
  results::RptCancel = true;
  ReleaseTables();
  return StartListOutcome::kCancelled;
}

// The racer order of the list: the drawn order (inverted on request), or re-sorted by the
// chosen report fields with the bibs the draw gave each position.
struct ListOrder {
  // drawBibs is indexed by start position and filled for a re-sorted list alone; with groupField 0
  // no empty lines separate groups.
  bool resorted = false;
  bool inverted = false;
  std::vector<int> drawBibs;
  int groupField = 0;
};

// A re-sorted order, after the operator's consent and the sort window; false when cancelled.
bool ResortRacers(const std::string& path, ListOrder& order) {
  if (common::QueryBox(Res(2150), Res(1100), Res(2152)) != 1) return false;
  reports::ShowSortOrder();
  if (results::RptCancel) return false;
  shell::LoadSortSettings();
  int32_t live = 0;
  common::TrapErrors(kSource, [&] {
    reports::BuildSortKeys("", rf::Run1Start, "A", order.groupField);
    live = LiveRacerCount(path);
  });
  // Sized for every live racer and not just the sorted ones, because NumberLeftOutRacers looks up
  // positions behind the list. Positions for which no bib is read keep 0.
  order.drawBibs.assign(static_cast<size_t>(std::max(live, racefile::RacerCount)) + 11, 0);
  reports::ReadDrawFile(order.drawBibs);
  return !results::RptCancel;
}

// SortRecNo and RacerCount in list order; false when cancelled.
bool OrderRacers(const std::string& path, ListOrder& order) {
  order.resorted = reports::SrtByNation || reports::SrtByClub || reports::SrtByCategory ||
                   reports::SrtByGroup || reports::SrtByBirthYear;
  // A re-sort takes the place of the inversion question, so resorted and inverted are never both
  // true.
  if (order.resorted) return ResortRacers(path, order);
  if (racefile::RaceLevel == "NAT")
    order.inverted =
        common::QueryButtons(Res(1589), Res(1101), common::CapYes, common::CapNo) == common::CapYes;
  common::TrapErrors(kSource, [&] {
    racefile::LoadSortedRacers(path, rf::Run1Start, "SORT", order.inverted ? "D" : "A", {}, -1.0f);
  });
  return true;
}

bool AskSnowSeedFlag(const ListOrder& order) {
  // Marks are looked up by stored start position, which a re-sort reassigns, so a re-sorted list
  // gets no flags.
  if (!racefile::SnowSeedActive || racefile::RaceDiscipline == "SX" || order.resorted ||
      order.inverted)
    return false;
  return common::QueryButtons(Res(4526), Res(1101), common::CapYes, common::CapNo) ==
         common::CapYes;
}

// What the writing steps share once the order is set.
struct Run1List {
  std::string title;
  ListOrder order;
  bool snowFlag = false;
  StartListColumns columns;
  common::FileNumberGuard racerFile;
  int32_t listed = 0;
  int page = 1;
  int lineCount = 0;
  bool stopped = false;  // a page could not be started
  std::string heading1;
  std::string heading2;
  int skipped = 0;  // racers left off the printed list so far
  std::string previousGroup;
};

// The racer file opened and checked; an outcome when the run ends here.
std::optional<StartListOutcome> OpenAndCheck(const std::string& path, Run1List& list) {
  // Tested before the deletion below, so an empty race loses no files here.
  if (racefile::RacerCount <= 0) {
    common::ShowMsgNo(3);
    return Cancelled();
  }
  racefile::DeleteRaceFiles("RN1,RC1,RN2,RC2,TRN,CLC,UFC,SD2,SD3,SD6,SD7,OFC");
  const bool opened = common::TrapErrors(kSource, [&] {
    list.racerFile.reset(common::GetFreeFile());
    racefile::OpenRecordsIfPresent(list.racerFile.get(), path, racefile::kRacerRecordLength,
                                   common::FileAccess::ReadWrite);
  });
  // OpenRecordsIfPresent may come back without an error and without an open file, hence the second
  // test.
  if (!opened || !common::IsFileOpen(list.racerFile.get())) return Cancelled();
  list.listed = racefile::RacerCount;

  // The check sees every live racer by start position, whatever the list leaves out.
  int checked = 0;
  common::TrapErrors(kSource, [&] {
    // The check needs the racers in start-position order, so a re-sorted list is reloaded, which
    // overwrites SortRecNo and RacerCount. The list order is saved here and put back afterwards;
    // without that, the list would come out in start-position order. RacerFileNo is lent to the
    // check and returned to 0.
    std::vector<int32_t> order = racefile::SortRecNo;
    if (list.order.resorted)
      racefile::LoadSortedRacers(path, rf::Run1Start, "SORT", "A", {}, -1.0f);
    racefile::RacerFileNo = static_cast<int16_t>(list.racerFile.get());
    checked = CheckBibsAndStartPositions();
    racefile::RacerFileNo = 0;
    racefile::SortRecNo = std::move(order);
    racefile::RacerCount = list.listed;
  });
  if (checked == 0) return std::nullopt;
  list.racerFile.reset(0);
  results::RptCancel = true;
  ReleaseTables();
  return StartListOutcome::kCheckFailed;
}

// Page 1 with its header block (not in league races); false when the run ends.
bool StartFirstPage(Run1List& list, const std::string& training, const std::string& twoRun) {
  int started = 1;
  racefile::TdCandidateLine = racefile::LoadJuryOptions().tdCandidate;
  bool headerWritten = true;
  common::TrapErrors(kSource, [&] {
    started = reports::StartReportPage(list.title, list.page, RptMargin, RptWidth, list.lineCount);
    if (started != 0 || League()) return;
    RunHeading heading = RunHeading::kNothing;
    // A FIS race that is a training or has a single run keeps kNothing; other races in that case
    // get blank lines.
    if (training == "N" && twoRun == "Y") heading = RunHeading::kFirstRun;
    else if (racefile::RaceLevel != "FIS") heading = RunHeading::kBlankLines;
    headerWritten = WriteStartListHeader(heading, false, list.lineCount);
  });
  if (started != 0 || !headerWritten) {
    if (started == 0) common::DiscardFile(RptFileNo);
    return false;
  }
  return true;
}

void WriteHeadings(Run1List& list) {
  WriteStartListHeadings(list.page, list.heading1, list.heading2, list.lineCount);
}

// A full page ends and the next starts with its headings.
void NewPageIfFull(Run1List& list) {
  // Called before a line is written, so a page ends just when another line is due, and no page
  // with headings alone follows the last racer.
  if (list.lineCount < RptPageLen) return;
  reports::EndReportPage(reports::RptId, list.page, RptMargin, RptWidth, list.lineCount);
  if (reports::StartReportPage(list.title, list.page, RptMargin, RptWidth, list.lineCount) != 0) {
    // The callers run inside a trapped lambda, so the failure travels through this flag; they have
    // to test it before writing the next line.
    list.stopped = true;
    return;
  }
  WriteHeadings(list);
}

// Zero cards and, outside recreational races, special categories need option Z.
bool LeftOffList() {
  return !reports::RptIncZeroCards &&
         (Value(rf::Card) == 0 || (entry::IsSpecialCategory(Field(rf::Category)) &&
                                   !common::IsRecreationalRace(racefile::RaceCodex)));
}

// The i-th racer of a re-sorted list starts i-th with the bib the draw gave that position;
// a change of group puts an empty line before it.
void RenumberResorted(Run1List& list, int32_t i, int32_t recNo) {
  // The new numbers go into the record and stay in cFLD as well, from where StartText and the
  // compressed entry read them, so this must run before the line is built. i also counts racers
  // left off the print: with the third racer left off, a re-sorted list goes from 2 to 4.
  const size_t at = static_cast<size_t>(i);
  const std::vector<int>& drawBibs = list.order.drawBibs;
  cFLD[rf::Run1Start][1] = common::RightAlignInt(i);
  cFLD[rf::Bib][1] = common::RightAlignInt(at < drawBibs.size() ? drawBibs[at] : 0);
  racefile::PackRacerRecord();
  common::PutRecord(list.racerFile.get(), recNo, racefile::RacerRec.Bytes());
  const std::string group = GroupValue(list.order.groupField);
  // previousGroup is empty before the first racer, which keeps an empty line from standing at the
  // top of the list.
  if (group != list.previousGroup && !list.previousGroup.empty()) {
    reports::WriteReportLine(RptFileNo, RptMargin, "");
    ++list.lineCount;
    // The empty line may have filled the page, so the test is repeated before the racer's own
    // line.
    NewPageIfFull(list);
  }
  list.previousGroup = group;
}

std::string StartText(const Run1List& list, int32_t i) {
  const int stored = static_cast<int>(Value(rf::Run1Start));
  // An inverted list shows the place in the list, and a re-sorted one the position just stored.
  // The drawn order closes the gaps of racers left off, so stored position 12 after 2 skipped
  // racers prints as 10, while the file keeps 12.
  const std::string startText = common::RightAlignInt(
      list.order.inverted ? i : stored - (list.order.resorted ? 0 : list.skipped));
  if (!list.snowFlag) return startText;
  std::string mark = "  ";
  // The mark follows the stored position and not the printed one, because SnowSeedPositions is
  // indexed that way. Positions outside the table keep two blanks, so the columns stay aligned.
  if (stored >= 1 && static_cast<size_t>(stored) < racefile::SnowSeedPositions.size())
    mark = racefile::SnowSeedPositions[static_cast<size_t>(stored)];
  mark.resize(2, ' ');
  return mark + startText;
}

void PutCompressedEntry(CompressedList& compressed, const StartListColumns& columns,
                        const std::string& startText) {
  const int startWidth = columns.StartWidth();
  const int e = compressed.EntryColumn();
  // Offsets from the entry column, with start width w: the bib takes 3 places from w + 1, the name
  // 24 from w + 5, nation or club 5 from w + 34, and the points start with 6 from w + 40. Widening
  // one field means moving those after it.
  compressed.Put(startText, e, startWidth);
  compressed.Put(common::RightAlignInt(static_cast<int>(Value(rf::Bib))), e + startWidth + 1, 3);
  compressed.Put(Field(rf::Name), e + startWidth + 5, 24);
  compressed.Put(racefile::RaceLevel == "FIS"
                     ? common::CenterText(common::TrimStr(Field(rf::Nation)), 5, 1)
                     : LastIn(Field(rf::Club), 5),
                 e + startWidth + 34, 5);
  if (reports::RptIncSeedPoints) {
    int column = e + startWidth + 40, width = 6;
    const std::string points = SeedPointsText(column, width);
    compressed.Put(points, column, width);
  }
  compressed.Next();
}

// The i-th racer of the order onto the list and into the compressed list.
void WriteRacer(Run1List& list, CompressedList& compressed, int32_t i) {
  NewPageIfFull(list);
  if (list.stopped) return;
  const int32_t recNo = racefile::SortRecNo.at(static_cast<size_t>(i));
  racefile::RacerRec.SetBytes(common::GetRecord(list.racerFile.get(), recNo));
  racefile::UnpackRacerRecord();
  if (LeftOffList()) {
    // StartText subtracts this count from the positions of later racers. The progress bar still
    // moves, because its range covers the listed racers whether printed or not.
    ++list.skipped;
    common::StepProgress();
    return;
  }
  if (list.order.resorted) {
    RenumberResorted(list, i, recNo);
    if (list.stopped) return;
  }
  const std::string startText = StartText(list, i);
  reports::WriteReportLine(RptFileNo, RptMargin, StartListRacerLine(list.columns, startText));
  ++list.lineCount;
  PutCompressedEntry(compressed, list.columns, startText);
  common::StepProgress();
}

// The last page ends and the compressed list is written.
void FinishList(Run1List& list, const CompressedList& compressed,
                const std::string& compressedHeading) {
  reports::EndReportPage(reports::RptId, list.page, RptMargin, RptWidth, list.lineCount);
  common::CloseChecked(RptFileNo);
  // Date and time are taken once, so each page of the compressed list carries the same moment.
  const std::string date = CompressedTitleDate();
  const std::string time = TimeOfDay();
  compressed.Write(racefile::RaceFilePath("RC1"), compressedHeading, std::string(10, ' '),
                   [&](int p, int count) {
                     return date + " " + time + " - " + Res(2261) + " - " + Res(2255) + " " +
                            std::to_string(p) + " " + Res(2263) + " " + std::to_string(count);
                   });
}

}  // namespace

StartListOutcome RACESTR1(const std::string& training, const std::string& twoRun) {
  results::RptCancel = false;
  RptPageLen = reports::RptFirstPageLen + (racefile::RaceDiscipline == "SX" ? 1 : 0);
  // League races print no header block, so page 1 already gets the length of a later page.
  if (League()) RptPageLen = reports::RptNextPageLen;
  const std::string compressedHeading = CompressedHeading();
  reports::RptId = "RACESTR1(" + training + "," + twoRun + ")";
  common::TrapErrors(kSource, [] {
    racefile::DefineRecordFields("RCR");
    common::LoadMessageTable();
  });
  const std::string path = racefile::RaceFilePath("RCR");
  Run1List list;
  list.title = Title(training, twoRun);
  // The steps build on one another: the snow flag depends on the order, and the column sizes
  // depend on the flag.
  if (!OrderRacers(path, list.order)) return Cancelled();
  list.snowFlag = AskSnowSeedFlag(list.order);
  list.columns = SizeStartList(list.snowFlag, true, false);
  if (const auto ended = OpenAndCheck(path, list)) return *ended;
  if (!StartFirstPage(list, training, twoRun)) return Cancelled();

  list.heading1 = StartListHeading1(list.columns);
  list.heading2 = StartListHeading2(list.columns);
  common::TrapErrors(kSource, [&] { WriteHeadings(list); });
  CompressedList compressed(kStartListWidth, list.snowFlag ? 1 : 3, list.listed / 120 + 1);
  common::ProgressGuard progress(0, list.listed, 1148, "None");
  for (int32_t i = 1; i <= list.listed && !list.stopped; ++i)
    common::TrapErrors(kSource, [&] { WriteRacer(list, compressed, i); });
  progress.Unload();
  if (list.stopped) {
    list.racerFile.reset(0);
    return Cancelled();
  }
  // Comes after the loop, since the new positions follow the listed racers, and before
  // ReleaseTables, since it reads SortRecNo.
  common::TrapErrors(kSource, [&] {
    if (list.order.resorted)
      NumberLeftOutRacers(list.racerFile.get(), list.listed, list.order.drawBibs);
  });
  common::TrapErrors(kSource, [&] { FinishList(list, compressed, compressedHeading); });
  list.racerFile.reset(0);
  ReleaseTables();
  return StartListOutcome::kWritten;
}

namespace {

// Later reports go after the operator's consent; false when declined.
bool DeleteLaterReports() {
  // With just SD files present nothing is asked or deleted here; they go together with the later
  // reports.
  if (!racefile::AnyRaceFileExists("RN2,RC2,TRN,CLC,UFC,OFC")) return true;
  if (common::QueryBox(Res(2151), Res(1100), Res(2152)) != 1) return false;
  racefile::DeleteRaceFiles("RN2,RC2,TRN,CLC,UFC,OFC,SD2,SD3,SD6,SD7");
  results::RecalcNeeded = true;
  return true;
}

void PresetOptionDialogs(bool league) {
  using namespace reports;
  RptWidth = 73;
  RptMargin = 1;
  RptIncNation = RptIncClub = RptIncCategory = RptIncBirthYear = true;
  RptIncZeroCards = RptOfferZeroCards = true;
  RptIncGroup = RptIncGender = league;
  SrtOfferName = true;
  SrtOfferPoints = SrtOfferBib = false;
  SrtAllowNation = SrtAllowClub = SrtAllowCategory = SrtAllowGroup = SrtAllowBirthYear = false;
}

// kLeave returns to the menu and kShowCheck opens the viewer; just kDone lets StartList1Report go
// on.
enum class DrawFileStep { kDone, kLeave, kShowCheck };

// The draw file written, or the drawn order restored after a re-sorted list.
DrawFileStep WriteOrRestoreDrawFile() {
  // Without a DRW file the draw is written now. With one, the presence of an SRT file leads to the
  // drawn order being restored before a new list is made, and a nonzero result there ends in the
  // check report.
  if (common::FileExists(racefile::RaceFilePath("DRW")) < 1) {
    WriteDrawFile();
    return results::RptCancel ? DrawFileStep::kLeave : DrawFileStep::kDone;
  }
  if (common::FileExists(racefile::RaceFilePath("SRT")) == 1 && RestoreDrawnOrder() != 0) {
    results::RptCancel = true;
    return DrawFileStep::kShowCheck;
  }
  return DrawFileStep::kDone;
}

// The INC file keeps the key letter and loses "P"; false when it cannot be written.
bool PresetIncludeLetters(const char* title, const std::string& key) {
  platform::SaveSetting(title, "OptRpt", "Options", key);
  if (common::FileExists(racefile::RaceFilePath("INC")) == 0) return true;
  std::string letters = reports::ReadIncludeOptions();
  // Example with key "N" and a file holding "CPB": P goes, which leaves "CB"; N is missing, so the
  // file is reset to "N" alone and the sort options are emptied. A file with "NPC" just becomes
  // "NC".
  if (letters.find('P') != std::string::npos) {
    letters.erase(std::remove(letters.begin(), letters.end(), 'P'), letters.end());
    if (!common::TrapErrors("StartList1Report", [&] { reports::WriteIncludeOptions(letters); }))
      return false;
  }
  if (letters.find(key) == std::string::npos) {
    if (!common::TrapErrors("StartList1Report", [&] { reports::WriteIncludeOptions(key); }))
      return false;
    reports::WriteSortOptions("", "");
  }
  platform::SaveSetting(title, "OptRpt", "Options", reports::ReadIncludeOptions());
  return true;
}

void PresetSortLetters(const char* title) {
  // Blanked first, so that without an SRT file no letters of an earlier list remain.
  platform::SaveSetting(title, "OptSrt", "Options", "");
  platform::SaveSetting(title, "OptSrt", "SrtByFirst", "");
  if (common::FileExists(racefile::RaceFilePath("SRT")) != 0) {
    std::string directions;
    // ReadSortOptions also fills directions, which is why the second setting is saved after this
    // call.
    platform::SaveSetting(title, "OptSrt", "Options", reports::ReadSortOptions(directions));
    if (!common::TrimStr(directions).empty())
      platform::SaveSetting(title, "OptSrt", "SrtByFirst", directions);
  }
  common::ErrState = 0;
  platform::SaveSetting(title, "OptSrt", "SrtBy", "STR");
}

// Z always; G and Y in league races, Y in recreational races of both genders.
void AdjustReportLetters(const char* title, bool league) {
  std::string letters = common::TrimStr(platform::GetSetting(title, "OptRpt", "Options", ""));
  if (letters.find('Z') == std::string::npos) letters += "Z";
  // Y is removed first so that it stays only where the rules below add it: "NY" ends as "NZ" in an
  // ordinary race and as "NZGY" in a league race.
  letters.erase(std::remove(letters.begin(), letters.end(), 'Y'), letters.end());
  if (league) {
    if (letters.find('G') == std::string::npos) letters += "G";
    reports::RptIncGroup = false;
    letters += "Y";
  }
  if (common::IsRecreationalRace(racefile::RaceCodex) && racefile::RaceGender == "B" &&
      letters.find('Y') == std::string::npos)
    letters += "Y";
  platform::SaveSetting(title, "OptRpt", "Options", letters);
}

// False when the INC file cannot be written.
bool PresetColumnOptions(bool league) {
  const char* title = common::kProgramTitle;
  reports::RptOfferBlankNoPoints = false;
  if (!PresetIncludeLetters(title, racefile::FisRules ? "N" : "C")) return false;
  common::ErrState = 0;
  PresetSortLetters(title);
  // PresetOptionDialogs sets this to true, so it must have run before.
  if (racefile::FisRules) reports::RptIncNation = false;
  // Reads back the letters that PresetIncludeLetters saved, so it has to follow that call.
  AdjustReportLetters(title, league);
  reports::RptOfferSeedPoints = true;
  return true;
}

// The report options and, except in league races, the sort options; false when cancelled.
bool ShowOptionDialogs(bool league) {
  reports::ShowReportOptions();
  if (results::RptCancel) return false;
  if (league) return true;
  reports::ShowSortOptions();
  return !results::RptCancel;
}

// The compressed list when the operator asks for it, else the full one.
void OfferCompressedList() {
  using reports::RptPath;
  // RptPath stays as it is unless the operator agrees and one of the two files exists.
  if (common::QueryBox(Res(2160), Res(1100), Res(2142)) != 1) return;
  const std::string compressed = common::AddExt(RptPath, "RC1");
  const std::string full = common::AddExt(RptPath, "RN1");
  if (common::FileExists(compressed) == 1) RptPath = compressed;
  else if (common::FileExists(full) == 1) RptPath = full;
}

}  // namespace

void StartList1Report(const std::function<void()>& hideCaller,
                      const std::function<void()>& backToMenu, const std::string& training,
                      const std::string& twoRun) {
  using reports::RptActive;
  using reports::ShowReportViewer;
  if (hideCaller) hideCaller();
  RptActive = true;
  // Both ways out clear RptActive before handing over control, and an empty callback is skipped.
  auto leave = [&] {
    RptActive = false;
    if (backToMenu) backToMenu();
  };
  auto showCheckReport = [] {
    RptActive = false;
    if (ShowReportViewer) ShowReportViewer();
  };
  const bool league = racefile::RaceLevel == "LGR";

  // The consent comes first, so a refusal leaves the draw file and the options untouched.
  if (!DeleteLaterReports()) return leave();
  PresetOptionDialogs(league);
  const DrawFileStep drawFile = WriteOrRestoreDrawFile();
  if (drawFile == DrawFileStep::kLeave) return leave();
  if (drawFile == DrawFileStep::kShowCheck) return showCheckReport();
  common::ErrState = 0;
  if (!PresetColumnOptions(league)) {
    results::RptCancel = true;
    return leave();
  }
  if (!ShowOptionDialogs(league)) return leave();

  // Old lists go before the run and a partial one goes after a failed run, so neither can be taken
  // for the new list.
  racefile::DeleteRaceFiles("RN1,RC1");
  const StartListOutcome outcome = RACESTR1(training, twoRun);
  if (outcome != StartListOutcome::kWritten || results::RptCancel) {
    racefile::DeleteRaceFiles("RN1,RC1");
    // A failed check also sets RptCancel, so the outcome has to be looked at to tell it from a
    // plain cancel.
    if (outcome == StartListOutcome::kCheckFailed) return showCheckReport();
    return leave();
  }
  // May change RptPath, so it must come before the viewer opens.
  OfferCompressedList();
  common::ErrState = 0;
  RptActive = false;
  if (ShowReportViewer) ShowReportViewer();
}

}  // namespace startorder
