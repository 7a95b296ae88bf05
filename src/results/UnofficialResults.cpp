#include "results/UnofficialResults.h"

#include <algorithm>
#include <array>
#include <vector>

#include "common/Dates.h"
#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/LineBuffer.h"
#include "common/LineFiles.h"
#include "common/NumberText.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "points/DisciplineChange.h"
#include "racefile/AgeCategory.h"
#include "racefile/FieldTables.h"
#include "racefile/FieldText.h"
#include "racefile/HeaderFile.h"
#include "racefile/JuryFile.h"
#include "racefile/RaceFileSet.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFiles.h"
#include "reports/PageWriter.h"
#include "reports/ReportOptions.h"
#include "reports/ReportState.h"
#include "reports/ReportTextHelpers.h"
#include "reports/SortSettings.h"
#include "results/ClassifiedRacers.h"
#include "results/RacerSnapshot.h"
#include "results/RacerTotals.h"
#include "results/ResultLineText.h"
#include "results/ResultsHeaderBlock.h"
#include "session/CalcState.h"
#include "skicross/SXRankStore.h"

namespace results {

namespace {

using reports::OverlayText;

std::string& Fld(int field) { return racefile::cFLD[static_cast<size_t>(field)][1]; }
std::string Res(int number) { return common::GetResString(number); }
std::string Centre(const std::string& text, int width) {
  return common::CenterText(text, width, 1);
}
std::string Centre(int number, int width) { return Centre(Res(number), width); }
double Val(int field) { return common::LeadingNumber(common::TrimStr(Fld(field))); }

using racefile::Fit;
using racefile::RightTrim;

bool StatusStartsWithD(int field) { return common::TrimStr(Fld(field)).starts_with("D"); }

// The unofficial total of the racer in cFLD: run 1 alone, or both runs ("000.00" when
// either is), a sum past 999.99 keeping all its digits.
std::string UnofficialTotal(bool twoRuns) {
  const std::string& run1 = Fld(15);
  if (!twoRuns) return run1;
  const std::string& run2 = Fld(16);
  if (run1 == "000.00" || run2 == "000.00") return "000.00";
  const double sum = common::LeadingNumber(run1) + common::LeadingNumber(run2);
  return sum < 999.995 ? common::STRNUM(sum, 3, 2) : common::STRNUM(sum, -4, 2);
}

// The sort-key text of a racer field, as the ranked order compares it.
std::string KeyText(int field) {
  std::string text;
  switch (field) {
    case 19: text = common::TrimStr(entry::BirthYearText()); break;
    case 8: text = reports::NormaliseCategoryCode(common::TrimStr(Fld(8))); break;
    case 3:
    case 20: text = common::TrimStr(Fld(field)); break;
    default: text = Fld(field); break;
  }
  return Fit(text, 10);
}

// The ski cross ranking key of the racer in cFLD: his time of the result, or the time
// that stands for his status (997.00 DNF, 998.00 DSQ, 999.00 DNS).
std::string SkiCrossRankKeyOf(bool twoRuns, bool bestOf) {
  std::string status = common::TrimStr(Fld(twoRuns ? 13 : 12));
  const std::string run1Status = common::TrimStr(Fld(12));
  if (status.empty() && UfcTotalReport) status = run1Status;
  // A best-of racer out of one run keeps the time of his good run.
  if (!status.empty() && UfcBestOfReport && run1Status.empty()) status.clear();
  status = common::UCase(status);
  if (status == "DNF") return "997.00";
  if (status == "DSQ") return "998.00";
  if (status == "DNS") return "999.00";
  return twoRuns && bestOf ? Fld(22) : Fld(38);
}

struct Row {
  std::array<std::string, 6> keys;
  float time = 0;
  float start = 0;
  int recNo = 0;
};

class UnofficialRun {
 public:
  UnofficialRun(std::string kind, std::string runs)
      : kind_(std::move(kind)),
        runs_(std::move(runs)),
        training_(kind_ == "T"),
        twoRuns_(runs_ == "N"),
        speedOneRun_(kind_ == "Y" && runs_ == "Y"),
        skiCross_(common::TrimStr(racefile::RaceDiscipline) == "SX"),
        level_(common::TrimStr(racefile::RaceLevel)),
        league_(level_ == "LGR"),
        recreational_(common::IsRecreationalRace(racefile::RaceCodex)),
        recreationalOfficial_(recreational_ && !UnofficialMode),
        bestOf_(UfcBestOfReport && (league_ || skiCross_)) {}

  void Run();

 private:
  bool Prepare();
  void Order();
  void Report();
  void SetTitle();
  void SetColumns();
  bool StartPage();
  bool PageCheck();
  void Line(const std::string& text) {
    reports::WriteReportLine(reports::RptFileNo, reports::RptMargin, RightTrim(text));
    ++lineCount_;
  }
  void Empty() {
    reports::WriteEmptyLine(reports::RptFileNo);
    ++lineCount_;
  }
  void Headings(bool rule);
  bool RankedRacer(int recNo);
  std::string TimeCells(std::string line) const;
  std::string SkiCrossRankKey() const { return SkiCrossRankKeyOf(twoRuns_, bestOf_); }
  std::string Sd6Line(const std::string& rankText) const;
  bool Section(int startField, int statusField, int gateField, int runText, bool runTwo);
  bool Stop() {
    RptCancel = true;
    return false;
  }
  std::string Blank() const { return std::string(static_cast<size_t>(reports::RptWidth), ' '); }
  void ReadRacer(int recNo) { racers_.Serve(recNo); }

  std::string kind_, runs_;
  bool training_, twoRuns_, speedOneRun_, skiCross_;
  std::string level_;
  bool league_, recreational_, recreationalOfficial_, bestOf_;
  std::string path_ = racefile::RaceFilePath("RCR");
  std::string sd6Path_ = racefile::RaceFilePath("SD6");
  int groupField_ = 0;
  std::vector<int> list_;  // record numbers in report order
  std::string title_;
  int page_ = 1;
  int lineCount_ = 0;
  int nameWidth_ = 0;
  int categoryColumn_ = 0, genderColumn_ = 0, groupColumn_ = 0, nameColumn_ = 0;
  int nationColumn_ = 0, clubColumn_ = 0, birthYearColumn_ = 0;
  int t1_ = 0, t2_ = 0, t3_ = 0;
  int rank_ = 0;
  std::string previous_ = common::STRNUM(0.0, 4, 2);  // the time text of the racer before
  std::string previousGroup_;
  int sd6File_ = 0;
  RacerSnapshot racers_;  // the racer file, read once and kept as the run writes it
};

// The racer file made ready: totals, field 38 (and the league's best-of time), the data
// files of a recreational race, and list_ in report order. False ends the run.
bool UnofficialRun::Prepare() {
  reports::RptPageLen =
      league_ ? reports::RptNextPageLen : reports::RptFirstPageLen + (skiCross_ ? 1 : 0);
  RptCancel = false;
  reports::RptId = training_ ? "RACERUFC(T)" : "RACERUFC(N)";
  racefile::DefineRecordFields("RCR");
  common::LoadMessageTable();
  racefile::DeleteRaceFiles(recreationalOfficial_ ? "SD2,SD3,SD6,SD7,OFC,CLC" : "UFC");
  std::string path;
  if (!SetRacerTotals(path, runs_)) return Stop();
  if (!league_ && racefile::ReadJuryFile(racefile::RaceFilePath("JRY")) == 1) {
    common::ShowMsgNo(9);
    return Stop();
  }
  const std::vector<int> byBib(racefile::SortRecNo.begin() + 1,
                               racefile::SortRecNo.begin() + 1 + racefile::RacerCount);
  skicross::SXRankTable ranks(1);
  racers_.Load(path_);
  {
    common::FileNumberGuard file(common::GetFreeFile());
    common::OpenFile(file.get(), path_, common::FileMode::Random, racefile::kRacerRecordLength);
    for (const int recNo : byBib) {
      racers_.Serve(recNo);
      Fld(38) = UnofficialTotal(twoRuns_);
      if (league_ && twoRuns_ && bestOf_ && !common::TrimStr(Fld(15)).empty() &&
          !common::TrimStr(Fld(16)).empty())
        points::UpdateBestRunTime(Fld(16), 16);
      racefile::PackRacerRecord();
      common::PutRecord(file.get(), recNo, racefile::RacerRec.Bytes());
      racers_.Replace(recNo, racefile::RacerRec);
      if (skiCross_)
        ranks.push_back({"", Fld(6), Fld(5), SkiCrossRankKey(), std::to_string(ranks.size())});
    }
  }
  if (skiCross_) {
    if (!skicross::StoreSXRanks(ranks, static_cast<int>(ranks.size()) - 1)) return Stop();
    racers_.Load(path_);  // the ranks are written into the racer file
  }
  if (recreational_ && !training_) {
    // The result data step orders the classified racers for the official results; these
    // results keep their own order.
    if (!OrderClassifiedRacers(path_, kind_, runs_)) return Stop();
  }
  list_ = byBib;
  if (!training_ && !recreationalOfficial_) Order();
  if (list_.empty()) {
    common::ShowMsgNo(3);
    return Stop();
  }
  return true;
}

// Ranked order: the chosen sort keys, then the ranking time, then the larger run-1 start
// position first.
void UnofficialRun::Order() {
  std::vector<Row> rows(1);
  groupField_ = 0;
  for (int recNo = 1; recNo <= racers_.Records(); ++recNo) {
    if (racers_.IsDeleted(recNo)) continue;
    racers_.Serve(recNo);
    if (!bestOf_ && Fld(38) == "000.00") continue;
    Row row;
    row.recNo = recNo;
    for (size_t k = 1; k <= 5; ++k) {
      const int field = shell::SortKeyFields[k];
      if (field <= 0) continue;
      row.keys[k] = KeyText(field);
      groupField_ = field;
    }
    double time = Val(38);
    if (bestOf_) time = twoRuns_ ? Val(22) : (Val(15) == 0 ? 999.99 : Val(15));
    row.time = static_cast<float>(skiCross_ ? Val(23) : time);
    row.start = static_cast<float>(skiCross_ ? Val(23) : Val(6));
    rows.push_back(row);
  }
  const int n = static_cast<int>(rows.size()) - 1;
  common::DiminishingGapSort(
      n,
      [&](int i, int j) {
        const Row& a = rows[static_cast<size_t>(i)];
        const Row& b = rows[static_cast<size_t>(j)];
        for (size_t k = 1; k <= 5; ++k) {
          if (shell::SortKeyFields[k] <= 0 || a.keys[k] == b.keys[k]) continue;
          const bool ascending = shell::SortKeyTable[k][2] == "A";
          return ascending ? b.keys[k] < a.keys[k] : a.keys[k] < b.keys[k];
        }
        if (a.time != b.time) return b.time < a.time;
        return a.start < b.start;
      },
      [&](int i, int j) { std::swap(rows[static_cast<size_t>(i)], rows[static_cast<size_t>(j)]); });
  list_.clear();
  for (int i = 1; i <= n; ++i) list_.push_back(rows[static_cast<size_t>(i)].recNo);
}

void UnofficialRun::SetTitle() {
  title_ = Res(2204);
  if (UfcTitleUnofficial) title_ = Res(2203) + " " + title_;
  if (recreationalOfficial_) title_ = Res(2194) + " - " + Res(2173);
  if (league_ || skiCross_) {
    if (UfcTotalReport) title_ = common::UCase(Res(1452));
    if (UfcBestOfReport) title_ = common::UCase(Res(1453));
    if (skiCross_) title_ = common::UCase(Res(1456));
  }
  if (training_ && UnofficialMode) title_ += " - " + Res(2174);
}

void UnofficialRun::SetColumns() {
  int c = reports::RptIncCardNo ? 17 : 10;
  if (reports::RptIncCategory) {
    categoryColumn_ = c;
    c += 4;
  }
  if (reports::RptIncGender) {
    genderColumn_ = c;
    c += 2;
  }
  if (reports::RptIncGroup) {
    groupColumn_ = c;
    c += entry::GroupWidth + 1;
  }
  nameColumn_ = c;
  c += nameWidth_ + 1;
  if (reports::RptIncNation) {
    nationColumn_ = c;
    c += 6;
  }
  if (reports::RptIncClub) {
    clubColumn_ = c;
    c += 6;
  }
  if (reports::RptIncBirthYear) {
    birthYearColumn_ = c;
    c += 5;
  }
  t1_ = c;
  t2_ = c + 8;
  t3_ = c + 16;
}

bool UnofficialRun::StartPage() {
  if (reports::StartReportPage(title_, page_, reports::RptMargin, reports::RptWidth, lineCount_) !=
      0)
    return Stop();
  return true;
}

bool UnofficialRun::PageCheck() {
  if (lineCount_ < reports::RptPageLen) return true;
  reports::EndReportPage(reports::RptId, page_, reports::RptMargin, reports::RptWidth, lineCount_);
  if (!StartPage()) return false;
  Headings(false);
  return true;
}

void UnofficialRun::Headings(bool rule) {
  if (rule) Line(std::string(static_cast<size_t>(reports::RptWidth), '-'));
  std::string h1 = Blank();
  std::string h2 = Blank();
  if (!training_) h1 = OverlayText(h1, Res(2180), 1, 3);
  h1 = OverlayText(h1, Res(2110), 5, 3);
  h2 = OverlayText(h2, Centre(2114, 3), 5, 3);
  if (reports::RptIncCardNo) {
    h1 = OverlayText(h1, Centre(2111, 7), 9, 7);
    h2 = OverlayText(h2, Centre(2115, 7), 9, 7);
  }
  if (categoryColumn_ > 0) h2 = OverlayText(h2, Centre(2158, 3), categoryColumn_, 3);
  if (genderColumn_ > 0) h1 = OverlayText(h1, "GEN", genderColumn_ - 1, 3);
  if (groupColumn_ > 0)
    h2 = OverlayText(h2, Centre(2122, entry::GroupWidth), groupColumn_, entry::GroupWidth);
  std::string competitor = Res(2112);
  if (static_cast<int>(competitor.size()) < nameWidth_)
    competitor.append(static_cast<size_t>(nameWidth_) - competitor.size(), '-');
  h1 = OverlayText(h1, competitor, nameColumn_, nameWidth_);
  h2 = OverlayText(h2, Res(2116), nameColumn_, nameWidth_);
  if (nationColumn_ > 0)
    h2 = OverlayText(h2, Centre(racefile::FisRules ? 2117 : 2123, 5), nationColumn_, 5);
  if (clubColumn_ > 0) h2 = OverlayText(h2, Centre(2118, 5), clubColumn_, 5);
  if (birthYearColumn_ > 0) h2 = OverlayText(h2, Centre(2120, 4), birthYearColumn_, 4);
  if (speedOneRun_) {
    h1 = OverlayText(h1, Centre(2183, 7), t2_, 7);
    h2 = OverlayText(h2, Centre(2182, 7), t2_, 7);
  } else {
    h1 = OverlayText(h1, Centre(2182, 7), t1_, 7);
    h2 = OverlayText(h2, Centre(4202, 7), t1_, 7);
    h1 = OverlayText(h1, Centre(2182, 7), t2_, 7);
    h2 = OverlayText(h2, Centre(4203, 7), t2_, 7);
    if (!training_) {
      h1 = OverlayText(h1, Centre(bestOf_ ? 4513 : 2181, 7), t3_, 7);
      h2 = OverlayText(h2, Centre(2182, 7), t3_, 7);
    }
  }
  Line(h1);
  Line(h2);
  Empty();
}

// The run and total cells of the racer in cFLD.
std::string UnofficialRun::TimeCells(std::string line) const {
  const double r1 = Val(15);
  const double r2 = Val(16);
  const auto time = [](double seconds) { return common::FormatMinSec(seconds, 2); };
  if (training_) {
    line =
        r1 != 0 ? OverlayText(line, time(r1), t1_, 7) : OverlayText(line, Fit(Fld(12), 3), t1_, 3);
    if (twoRuns_)
      line = r2 != 0 ? OverlayText(line, time(r2), t2_, 7)
                     : OverlayText(line, Fit(Fld(13), 3), t2_, 3);
    return line;
  }
  const auto runCell = [&](double value, int statusField) {
    if (bestOf_ && value == 0) return Centre(common::TrimStr(Fld(statusField)), 7);
    return time(value);
  };
  line = OverlayText(line, runCell(r1, 12), speedOneRun_ ? t2_ : t1_, 7);
  if (twoRuns_) line = OverlayText(line, runCell(r2, 13), t2_, 7);
  if (speedOneRun_) return line;
  const double total = Val(38);
  std::string third;
  if (!bestOf_) {
    third = time(total);
  } else {
    double best = twoRuns_ ? Val(22) : r1;
    if (total != 0) {
      third = time(best);
    } else if (!(StatusStartsWithD(12) && StatusStartsWithD(13))) {
      if (!twoRuns_ && best == 0) best = 999.99;
      if (best < 999) third = time(best);
    }
  }
  return OverlayText(line, third, t3_, 7);
}

// The SD6 line of a recreational race's racer in cFLD: the official layout with the
// racer's own gender, the unofficial total and no points.
std::string UnofficialRun::Sd6Line(const std::string& rankText) const {
  const bool national = level_ == "NAT";
  const std::string code = common::TrimStr(common::PointsSortKey(common::TrimStr(Fld(2))));
  double seed = Val(4);
  if (seed > 999.99) seed = 999;
  std::string seedText = common::STRNUM(seed, -3, 2);
  std::string nation = common::TrimStr(Fld(20));
  std::string club, nationalPoints;
  if (national) {
    club = common::TrimStr(Fld(3));
    nationalPoints = seedText;
    nation = "CAN";
    seedText.clear();
  }
  std::string birthYear;
  if (common::TrimStr(Fld(19)).size() == 4) birthYear = common::ExpandBirthYear(Fld(19));
  if (birthYear.empty()) birthYear = common::ExpandBirthYear(Fld(9));
  std::string lastName, firstName;
  common::SplitRacerName(common::TrimStr(Fld(1)), lastName, firstName);
  const int bib = static_cast<int>(Val(5));
  std::string sd6 = "1;" + Sd6Text(common::TrimStr(Fld(21))) + ";QLF;" + rankText + ";";
  sd6 += std::to_string(bib) + ";" + common::TrimStr(Fld(6)) + ";" + (national ? "" : code) + ";";
  sd6 += Sd6Text(lastName) + ";" + Sd6Text(firstName) + ";" + birthYear + ";" + Sd6Text(nation) +
         ";" + seedText + ";";
  sd6 += common::FormatRunTime(Val(38)) + ";;" + common::FormatRunTime(Val(15)) + ";" +
         (twoRuns_ ? common::FormatRunTime(Val(16)) : "") + ";";
  sd6 += (national ? code : "") + ";" + nationalPoints + ";" + Sd6Text(club);
  return sd6;
}

// One racer of the list: his line (and SD6 line). False ends the run.
bool UnofficialRun::RankedRacer(int recNo) {
  if (!PageCheck()) return false;
  ReadRacer(recNo);
  if (level_ == "SRS" && !training_ && Val(38) == 0) return true;
  // A racer without a time in a recreational race's results is listed only among his
  // run's racers out, so every data file line has its times and rank.
  if (recreationalOfficial_ && !training_ && Val(38) == 0) return true;
  ++rank_;
  double t = Val(15) + (twoRuns_ ? Val(16) : 0);
  if (bestOf_) t = twoRuns_ ? Val(22) : (Val(15) == 0 ? 999.99 : Val(15));
  if (groupField_ > 0) {
    const std::string group = KeyText(groupField_);
    if (group != previousGroup_ && !common::TrimStr(previousGroup_).empty()) {
      Empty();
      rank_ = 1;
      previous_ = common::STRNUM(0.0, 4, 2);
      if (!PageCheck()) return false;
    }
    previousGroup_ = group;
  }
  std::string rankText = common::RightAlignInt(rank_);
  const std::string timeText = common::STRNUM(t, 4, 2);
  if (timeText == previous_) rankText = " ";

  std::string line = Blank();
  if (!training_) line = OverlayText(line, rankText, 1, 3);
  line = OverlayText(line, common::RightAlignInt(static_cast<int>(Val(5))), 5, 3);
  if (reports::RptIncCardNo)
    line = OverlayText(line, RightIn(RightTrim(common::PointsSortKey(common::TrimStr(Fld(2)))), 7),
                       9, 7);
  if (categoryColumn_ > 0) line = OverlayText(line, Fld(8), categoryColumn_, 3);
  if (genderColumn_ > 0) line = OverlayText(line, Fld(21), genderColumn_, 1);
  if (groupColumn_ > 0)
    line = OverlayText(line, Fit(Fld(35), static_cast<size_t>(entry::GroupWidth)), groupColumn_,
                       entry::GroupWidth);
  line = OverlayText(line, Fit(Fld(1), static_cast<size_t>(nameWidth_)), nameColumn_, nameWidth_);
  if (nationColumn_ > 0)
    line = OverlayText(line, Centre(common::TrimStr(Fld(20)), 5), nationColumn_, 5);
  if (clubColumn_ > 0) line = OverlayText(line, LastChars(Fld(3), 5), clubColumn_, 5);
  if (birthYearColumn_ > 0)
    line = OverlayText(line, Fit(entry::BirthYearText(), 4), birthYearColumn_, 4);
  Line(TimeCells(line));
  if (sd6File_ != 0) {
    std::string sd6 = Sd6Line(std::to_string(rank_));
    if (common::RWFILE(sd6File_, sd6Path_, "W", sd6) > 0) {
      common::ShowMsgNo(43);
      return Stop();
    }
  }
  previous_ = timeText;
  return true;
}

// The racers out of one run by status: DNQ (run 1, when any), DNS, DNF and DSQ.
bool UnofficialRun::Section(int startField, int statusField, int gateField, int runText,
                            bool runTwo) {
  std::vector<int> order = racers_.ByField(startField);
  // The counts a whole-file read leaves.
  racefile::RacerRecordCount = racers_.Records();
  racefile::RacerCount = static_cast<int32_t>(order.size());
  if (skiCross_ && !order.empty()) {
    std::vector<std::vector<std::string>> table(1);
    for (const int recNo : order)
      table.push_back({"", racers_.Text(recNo, startField), racers_.Text(recNo, 5),
                       racers_.Text(recNo, 23), std::to_string(recNo)});
    common::SortRowsByKeys(table, "3-A");
    for (size_t i = 1; i < table.size(); ++i) order[i - 1] = std::stoi(table[i][4]);
  }
  struct List {
    int textNumber;
    std::vector<int> racers;
  };
  List dnq{2195, {}}, dns{2187, {}}, dnf{2188, {}}, dsq{2189, {}};
  for (const int recNo : order) {
    const std::string status = common::TrimStr(racers_.Text(recNo, statusField));
    if (status == "DNS") dns.racers.push_back(recNo);
    if (status == "DNF") dnf.racers.push_back(recNo);
    if (status == "DSQ") dsq.racers.push_back(recNo);
    if (common::TrimStr(racers_.Text(recNo, 13)) == "DNQ") dnq.racers.push_back(recNo);
  }
  std::vector<List*> blocks;
  if (!runTwo && !dnq.racers.empty()) blocks.push_back(&dnq);
  blocks.insert(blocks.end(), {&dns, &dnf, &dsq});
  const int width = entry::MaxTextLength(Res(2187), Res(2188), Res(2189), "", "", "");
  const int dnqWidth = entry::MaxTextLength(Res(2187), Res(2188), Res(2189), Res(2195), "", "");
  const bool fis = level_ == "FIS";
  for (List* block : blocks) {
    if (!PageCheck()) return false;
    const int captionWidth = block == &dnq ? dnqWidth : width;
    Empty();
    Empty();
    std::string caption = OverlayText(Blank(), Res(block->textNumber), 1, captionWidth);
    if (kind_ == "N" && block != &dnq) {
      const std::string run = "(" + Res(runText) + ")";
      caption = OverlayText(caption, run, captionWidth + 2, static_cast<int>(run.size()));
    }
    const std::string count = CountText(block->racers.size());
    Line(OverlayText(caption, count, t2_, static_cast<int>(count.size())));
    Empty();
    for (const int recNo : block->racers) {
      ReadRacer(recNo);
      if (runTwo && !league_ && StatusStartsWithD(12)) continue;
      if (!PageCheck()) return false;
      std::string card = common::TrimStr(Fld(2));
      if (fis && common::LeadingNumber(card) == 999999) card = "      ";
      std::string line = Blank();
      line = OverlayText(line, Fld(5), 5, 3);
      line = OverlayText(line, RightIn(RightTrim(common::PointsSortKey(card)), 7), 9, 7);
      if (reports::RptIncCategory) line = OverlayText(line, Fld(8), 17, 3);
      line = OverlayText(line, Fit(Fld(1), static_cast<size_t>(nameWidth_)), 21, nameWidth_);
      int c = nameWidth_ + 22;
      if (reports::RptIncBirthYear) {
        line = OverlayText(line, Fit(entry::BirthYearText(), 4), c, 4);
        c += 5;
      }
      if (reports::RptIncNation) {
        line = OverlayText(line, Centre(common::TrimStr(Fld(20)), 5), c, 5);
        c += 6;
      }
      if (reports::RptIncClub) line = OverlayText(line, LastChars(Fld(3), 5), c, 5);
      const std::string gate = common::TrimStr(Fld(gateField));
      if (!gate.empty()) line = OverlayText(line, gate, t2_, static_cast<int>(gate.size()));
      Line(line);
    }
  }
  return true;
}

void UnofficialRun::Report() {
  SetTitle();
  int fixed = (reports::RptIncCardNo ? 39 : 31) - (training_ ? 8 : 0);
  reports::RptWidth = reports::NameFieldWidth(104, nameWidth_, fixed, false);
  reports::RptMargin = std::max(1, reports::RptMargin + (104 - reports::RptWidth) / 2);
  SetColumns();
  if (!StartPage()) return;
  if (!league_) {
    HeaderBlockOptions options;
    options.blankForerunners1And8 = skiCross_ && !twoRuns_;
    options.noFactorText = true;
    if (!PrintResultsHeaderBlock(runs_, lineCount_, options)) return;
  }
  Headings(!league_);
  // Training lines would not have the data file's fields: training writes none.
  if (recreationalOfficial_ && !training_) {
    sd6File_ = common::GetFreeFile();
    std::string unused;
    if (common::RWFILE(sd6File_, sd6Path_, "OW", unused) > 0) {
      sd6File_ = 0;
      common::ShowMsgNo(43);
      Stop();
      return;
    }
  }
  bool ok = true;
  for (size_t i = 0; ok && i < list_.size(); ++i) ok = RankedRacer(list_[i]);
  if (sd6File_ != 0) {
    std::string unused;
    common::RWFILE(sd6File_, sd6Path_, "C", unused);
  }
  if (!ok) return;
  if (page_ == 1) {
    lineCount_ = std::max(lineCount_, reports::RptPageLen);
    if (!PageCheck()) return;
  }
  if (!training_ && !bestOf_) {
    if (!Section(6, 12, 14, 4202, false)) return;
    if (twoRuns_ && !Section(7, 13, 45, 4203, true)) return;
  }
  reports::EndReportPage(reports::RptId, page_, reports::RptMargin, reports::RptWidth, lineCount_);
}

void UnofficialRun::Run() {
  if (Prepare()) Report();
}

}  // namespace

void RACERUFC(const std::string& kind, const std::string& runs) {
  reports::RptFileNo = 0;
  const bool ok = common::TrapErrors("RACERUFC", [&] {
    UnofficialRun run(kind, runs);
    run.Run();
  });
  if (!ok) RptCancel = true;
  if (reports::RptFileNo != 0) {
    if (RptCancel) common::DiscardFile(reports::RptFileNo);
    else if (!common::CloseTrapped(reports::RptFileNo, "RACERUFC")) RptCancel = true;
  }
  racefile::SortRecNo.clear();
  racefile::SortValue.clear();
  racefile::RacerCount = 0;
}

}  // namespace results
