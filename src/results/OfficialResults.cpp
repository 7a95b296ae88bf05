#include "results/OfficialResults.h"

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
#include "racefile/AgeCategory.h"
#include "racefile/CategoryLevel.h"
#include "racefile/FieldTables.h"
#include "racefile/FieldText.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceFileSet.h"
#include "racefile/RaceState.h"
#include "racefile/RaceStateFile.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFiles.h"
#include "reports/PageWriter.h"
#include "reports/ReportOptions.h"
#include "reports/ReportState.h"
#include "results/ClassifiedRacers.h"
#include "results/RacerSnapshot.h"
#include "results/ResultLineText.h"
#include "results/ResultsHeaderBlock.h"
#include "session/CalcState.h"
#include "skicross/SkiCrossRanks.h"

namespace results {

namespace {

using reports::OverlayText;

std::string& Fld(int field) { return racefile::cFLD[static_cast<size_t>(field)][1]; }
std::string Res(int number) { return common::GetResString(number); }
std::string Centre(int number, int width) { return common::CenterText(Res(number), width, 1); }

using racefile::Fit;
using racefile::RightTrim;

void Refuse(int text, bool keepFiles) {
  common::QueryBox(Res(text), Res(1102), "", Res(1082));
  RptCancel = true;
  RptCancelKeepFiles = keepFiles;
}

// Refusal checks before anything is written; false ends the run.
bool CheckCalculation(const std::string& kind, const std::string& runs) {
  RptCancelKeepFiles = false;
  const bool calculated = racefile::AnyRaceFileExists("CLC");
  const bool recreational = common::IsRecreationalRace(racefile::RaceCodex);
  const bool skiCross = common::TrimStr(racefile::RaceDiscipline) == "SX";
  if (kind == "Y") {
    if (!calculated) {
      if (!recreational) {
        Refuse(1424, false);
        return false;
      }
    } else if (racefile::TwoRunSpeedRace) {
      if (CalcRunsDone == "0") return Refuse(1424, true), false;
      if (CalcRunsDone == "1" && runs == "N") return Refuse(1585, true), false;
      if (CalcRunsDone == "2" && runs == "Y") return Refuse(1586, true), false;
    } else if (runs == "N") {
      return Refuse(1585, true), false;
    }
  } else if (kind == "N") {
    if (!calculated) {
      if (!recreational) return Refuse(1424, true), false;
    } else {
      // The ski cross calculation counts no runs: its report alone is the calculation.
      if (CalcRunsDone == "0" && !skiCross) return Refuse(1424, true), false;
      if (CalcRunsDone == "1" && runs == "N") return Refuse(1585, true), false;
      if (CalcRunsDone == "2" && runs == "Y") return Refuse(1586, true), false;
    }
  }
  reports::RptPageLen = reports::RptFirstPageLen + (skiCross ? 1 : 0);
  RptCancel = false;
  if (skiCross) RecalcNeeded = false;
  if (kind == "T") {
    RecalcNeeded = false;
    return true;
  }
  if (RecalcNeeded) {
    // Changed times: the calculation on file no longer holds, whatever runs it was for.
    Refuse(1424, false);
    racefile::DeleteRaceFiles("CLC,OFC,SD2,SD3,SD6,SD7");
    shell::WriteRaceStateFile(racefile::RaceFilePath("RCR"));
    return false;
  }
  return true;
}

struct Section {
  int textNumber;
  std::vector<int> racers;
};

class OfficialRun {
 public:
  OfficialRun(std::string kind, std::string runs)
      : kind_(std::move(kind)),
        runs_(std::move(runs)),
        training_(kind_ == "T"),
        speedOneRun_(kind_ == "Y" && runs_ == "Y"),
        twoRuns_(runs_ == "N"),
        skiCross_(common::TrimStr(racefile::RaceDiscipline) == "SX"),
        level_(common::TrimStr(racefile::RaceLevel)) {}

  // A run that stopped by an error leaves no SD6 open; the old one stays.
  ~OfficialRun() { common::DiscardFile(sd6File_); }
  OfficialRun(const OfficialRun&) = delete;
  OfficialRun& operator=(const OfficialRun&) = delete;
  void Run();

 private:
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
  bool ClassifiedRacer(int recNo);
  bool Sections(int startField, int statusField, int runText, bool runTwo);
  bool Stop() {
    RptCancel = true;
    return false;
  }
  std::string Blank() const { return std::string(static_cast<size_t>(reports::RptWidth), ' '); }

  std::string kind_, runs_;
  bool training_, speedOneRun_, twoRuns_, skiCross_;
  std::string level_;
  std::string path_ = racefile::RaceFilePath("RCR");
  std::string sd6Path_ = racefile::RaceFilePath("SD6");
  std::string title_;
  int page_ = 1;
  int lineCount_ = 0;
  int nameWidth_ = 0;
  int codeColumn_ = 9, nameColumn_ = 0, t1_ = 0, t2_ = 0, t3_ = 0, pointsColumn_ = 0;
  int rank_ = 0;
  std::string previous_ = common::STRNUM(0.0, 4, 2);  // the time text of the racer before
  int pointsAnswer_ = -1;                             // -1 not asked
  int sd6File_ = 0;
  RacerSnapshot racers_;  // the racer file as the run found it, read once
};

bool OfficialRun::StartPage() {
  if (reports::StartReportPage(title_, page_, reports::RptMargin, reports::RptWidth, lineCount_) !=
      0)
    return Stop();
  return true;
}

bool OfficialRun::PageCheck() {
  if (lineCount_ < reports::RptPageLen) return true;
  reports::EndReportPage(reports::RptId, page_, reports::RptMargin, reports::RptWidth, lineCount_);
  if (!StartPage()) return false;
  Headings(false);
  return true;
}

void OfficialRun::Headings(bool rule) {
  if (rule) Line(std::string(static_cast<size_t>(reports::RptWidth), '-'));
  std::string h1 = Blank();
  std::string h2 = Blank();
  if (!training_) h1 = OverlayText(h1, Res(2180), 1, 3);
  h1 = OverlayText(h1, Res(2110), 5, 3);
  h2 = OverlayText(h2, Centre(2114, 3), 5, 3);
  if (skiCross_) {
    h1 = OverlayText(h1, Res(1924), 9, 3);
    h2 = OverlayText(h2, Res(1905), 9, 3);
  }
  codeColumn_ = skiCross_ ? 13 : 9;
  h1 = OverlayText(h1, Centre(2111, 7), codeColumn_, 7);
  h2 = OverlayText(h2, Centre(2115, 7), codeColumn_, 7);
  int c = codeColumn_ + 8;
  if (reports::RptIncCategory) {
    h2 = OverlayText(h2, Centre(2158, 3), c, 3);
    c += 4;
  }
  if (reports::RptIncGroup) {
    h2 = OverlayText(h2, Centre(2122, entry::GroupWidth), c, entry::GroupWidth);
    c += entry::GroupWidth + 1;
  }
  nameColumn_ = c;
  std::string competitor = Res(2112);
  if (static_cast<int>(competitor.size()) < nameWidth_)
    competitor.append(static_cast<size_t>(nameWidth_) - competitor.size(), '-');
  h1 = OverlayText(h1, competitor, c, nameWidth_);
  h2 = OverlayText(h2, Res(2116), c, nameWidth_);
  c += nameWidth_ + 1;
  if (reports::RptIncNation) {
    h2 = OverlayText(h2, Centre(racefile::FisRules ? 2117 : 2123, 5), c, 5);
    c += 6;
  }
  if (reports::RptIncClub) {
    h2 = OverlayText(h2, Centre(2118, 5), c, 5);
    c += 6;
  }
  if (reports::RptIncBirthYear) {
    h2 = OverlayText(h2, Centre(2120, 4), c, 4);
    c += 5;
  }
  t1_ = c;
  t2_ = c + 8;
  t3_ = c + 16;
  pointsColumn_ = c + 24;
  if (speedOneRun_) {
    h1 = OverlayText(h1, Centre(2183, 7), t2_, 7);
    h2 = OverlayText(h2, Centre(2182, 7), t2_, 7);
  } else {
    h1 = OverlayText(h1, Centre(2182, 7), t1_, 7);
    h2 = OverlayText(h2, Centre(4202, 7), t1_, 7);
    h1 = OverlayText(h1, Centre(2182, 7), t2_, 7);
    h2 = OverlayText(h2, Centre(4203, 7), t2_, 7);
    if (!training_) {
      h1 = OverlayText(h1, Centre(2181, 7), t3_, 7);
      h2 = OverlayText(h2, Centre(2182, 7), t3_, 7);
    }
  }
  if (!training_) {
    h1 = OverlayText(h1, Centre(level_ == "SRS" ? 2186 : 2183, 7), pointsColumn_, 7);
    h2 = OverlayText(h2, Centre(2184, 7), pointsColumn_, 7);
  }
  Line(h1);
  Line(h2);
  Empty();
}

// One classified racer: his report line and SD6 line. False ends the run.
bool OfficialRun::ClassifiedRacer(int recNo) {
  if (!PageCheck()) return false;
  racers_.Serve(recNo);
  if (level_ == "SRS" && !training_ && common::LeadingNumber(Fld(10)) == 0) return true;
  ++rank_;
  double t = common::LeadingNumber(Fld(15));
  if (twoRuns_) t += common::LeadingNumber(Fld(16));
  double seed = common::LeadingNumber(Fld(4));
  if (seed > 999.99) seed = 999;
  std::string seedText = common::STRNUM(seed, -3, 2);
  const std::string code = common::TrimStr(common::PointsSortKey(common::TrimStr(Fld(2))));

  std::string rankText = common::RightAlignInt(rank_);
  const std::string timeText = common::STRNUM(t, 4, 2);
  const bool tie = timeText == previous_ && t > 0;
  if (tie && !(skiCross_ && !common::TrimStr(Fld(42)).empty())) rankText = " ";
  const int bib = static_cast<int>(common::LeadingNumber(Fld(5)));

  std::string line = Blank();
  std::string sd6 = "1;" + common::TrimStr(racefile::RaceGender) + ";QLF;";
  if (!training_) {
    line = OverlayText(line, rankText, 1, 3);
    sd6 += std::to_string(rank_) + ";";
  }
  const bool national = level_ == "NAT";
  // League racers hold national cards: their lines carry the national fields too, or the
  // national XML file could never name them.
  const bool nationalFields = national || level_ == "LGR";
  const std::string fisCode = nationalFields ? "" : code;
  const std::string nationalCode = nationalFields ? code : "";
  line = OverlayText(line, RightIn(common::RightAlignInt(bib), 3), 5, 3);
  if (skiCross_) line = OverlayText(line, Fld(42), 9, 3);
  line = OverlayText(line, RightIn(code, 7), codeColumn_, 7);
  int c = codeColumn_ + 8;
  if (reports::RptIncCategory) {
    line = OverlayText(line, Fld(8), c, 3);
    c += 4;
  }
  if (reports::RptIncGroup) {
    line = OverlayText(line, Fit(Fld(35), static_cast<size_t>(entry::GroupWidth)), c,
                       entry::GroupWidth);
    c += entry::GroupWidth + 1;
  }
  line = OverlayText(line, Fit(Fld(1), static_cast<size_t>(nameWidth_)), c, nameWidth_);
  c += nameWidth_ + 1;
  sd6 += std::to_string(bib) + ";" + common::TrimStr(Fld(6)) + ";" + fisCode + ";";

  std::string nation = common::TrimStr(Fld(20));
  std::string club, nationalPoints;
  if (nationalFields) {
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
  sd6 += Sd6Text(lastName) + ";" + Sd6Text(firstName) + ";" + birthYear + ";" + Sd6Text(nation) +
         ";" + seedText + ";";
  if (reports::RptIncNation) {
    line = OverlayText(line, common::CenterText(common::TrimStr(Fld(20)), 5, 1), c, 5);
    c += 6;
  }
  if (reports::RptIncClub) {
    line = OverlayText(line, LastChars(Fld(3), 5), c, 5);
    c += 6;
  }
  if (reports::RptIncBirthYear) line = OverlayText(line, Fit(entry::BirthYearText(), 4), c, 4);

  // Run times.
  std::string run1Text, run2Text;
  const double r1 = common::LeadingNumber(Fld(15));
  if (!training_) {
    run1Text = common::FormatRunTime(r1);
    line = OverlayText(line, common::FormatMinSec(r1, 2), speedOneRun_ ? t2_ : t1_, 7);
  } else if (r1 == 0) {
    line = OverlayText(line, Fit(Fld(12), 3), t1_, 3);
  } else {
    run1Text = common::FormatRunTime(r1);
    line = OverlayText(line, common::FormatMinSec(r1, 2), t1_, 7);
  }
  if (!twoRuns_) {
    if (Fld(10) != Fld(15) && !training_) {
      common::ShowMsgNo(44);
      RecalcNeeded = true;
      return Stop();
    }
  } else if (!training_) {
    const double r2 = common::LeadingNumber(Fld(16));
    run2Text = common::FormatRunTime(r2);
    line = OverlayText(line, common::FormatMinSec(r2, 2), t2_, 7);
    if (Fld(10) == Fld(15) && !skicross::IsRankedSkiCrossDnf()) {
      common::ShowMsgNo(47);
      RecalcNeeded = true;
      return Stop();
    }
  } else {
    const double r2 = common::LeadingNumber(Fld(16));
    if (r2 == 0) line = OverlayText(line, Fit(Fld(13), 3), t2_, 3);
    else line = OverlayText(line, common::FormatMinSec(r2, 2), t2_, 7);
  }
  if (training_) {
    Line(line);
    previous_ = timeText;
    return true;
  }

  std::string totalText = run1Text;
  if (!speedOneRun_) {
    const double total = common::LeadingNumber(Fld(10));
    totalText = common::FormatRunTime(total);
    line = OverlayText(line, common::FormatMinSec(total, 2), t3_, 7);
  }
  double points = common::LeadingNumber(Fld(11));
  double sd6Points = points;
  if (national && points > 999) points = sd6Points = 999;
  if (points > 999.99) {
    sd6Points = 999.99;
    if (pointsAnswer_ < 0) {
      const std::string prompt = Res(2175) + "\r" + Res(2176) + "\r" + Res(2177) + "\r" +
                                 Res(2178) + "\r" + Res(2179) + "\r";
      pointsAnswer_ = common::QueryBox(prompt, Res(1100), Res(2143), Res(2142));
      if (pointsAnswer_ == 0) return Stop();
    }
    if (pointsAnswer_ == 1) points = 999.99;
  }
  line = OverlayText(line, common::RightAlignNumber(points, -4, 2), pointsColumn_, 7);
  Line(line);
  sd6 += totalText + ";" + common::STRNUM(sd6Points, -4, 2) + ";" + run1Text + ";" + run2Text +
         ";" + nationalCode + ";" + nationalPoints + ";" + Sd6Text(club);
  if (common::RWFILE(sd6File_, sd6Path_, "W", sd6) > 0) {
    common::ShowMsgNo(43);
    // A write that failed refuses the run; the files of the calculation stay.
    RptCancelKeepFiles = true;
    return Stop();
  }
  previous_ = timeText;
  return true;
}

bool OfficialRun::Sections(int startField, int statusField, int runText, bool runTwo) {
  const std::vector<int> order = racers_.ByField(startField);
  // The counts a whole-file read leaves.
  racefile::RacerRecordCount = racers_.Records();
  racefile::RacerCount = static_cast<int32_t>(order.size());
  if (order.empty()) return true;
  Section dnq{2195, {}}, dns{2187, {}}, dnf{2188, {}}, nps{2196, {}}, dsq{2189, {}};
  const bool fis = level_ == "FIS";
  // The ski cross rule reads the racer's fields: only a ski cross race unpacks him here.
  const auto rankedSkiCrossDnf = [&](int recNo) {
    if (!skiCross_) return false;
    racers_.Serve(recNo);
    return skicross::IsRankedSkiCrossDnf();
  };
  for (const int recNo : order) {
    const bool listedNowhere = common::TrimStr(racers_.Text(recNo, 2)) == "0000000" ||
                               entry::IsSpecialCategory(racers_.Text(recNo, 8)) ||
                               (!runTwo && rankedSkiCrossDnf(recNo));
    const std::string status =
        listedNowhere ? "" : common::TrimStr(racers_.Text(recNo, statusField));
    const std::string run2Status =
        listedNowhere && statusField == 13 ? "" : common::TrimStr(racers_.Text(recNo, 13));
    if (status == "DNS") dns.racers.push_back(recNo);
    if (status == "DNF") dnf.racers.push_back(recNo);
    if (status == "DSQ") dsq.racers.push_back(recNo);
    if (status == "NPS") nps.racers.push_back(recNo);
    if (run2Status == "DNQ") dnq.racers.push_back(recNo);
  }
  if (!PageCheck()) return false;
  std::vector<Section*> sections;
  if (!runTwo && !dnq.racers.empty()) sections.push_back(&dnq);
  sections.insert(sections.end(), {&dns, &dnf, &nps, &dsq});
  const int commonWidth = entry::MaxTextLength(Res(2187), Res(2188), Res(2189), Res(2196), "", "");
  const int dnqWidth =
      entry::MaxTextLength(Res(2187), Res(2188), Res(2189), Res(2195), Res(2196), "");
  const bool league = level_ == "LGR";
  for (Section* section : sections) {
    const int width = section == &dnq ? dnqWidth : commonWidth;
    Empty();
    Empty();
    if (!PageCheck()) return false;
    std::string caption = OverlayText(Blank(), Res(section->textNumber), 1, width);
    if (kind_ == "N") {
      const std::string run = "(" + Res(runText) + ")";
      caption = OverlayText(caption, run, width + 2, static_cast<int>(run.size()));
    }
    std::string count = CountText(section->racers.size());
    if (section == &dsq && !section->racers.empty()) count = Res(2190) + ":";
    caption = OverlayText(caption, count, t2_, static_cast<int>(count.size()));
    Line(caption);
    Empty();
    for (const int recNo : section->racers) {
      racers_.Serve(recNo);
      if (runTwo && !league && common::TrimStr(Fld(12)).starts_with("D")) continue;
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
        line = OverlayText(line, common::CenterText(common::TrimStr(Fld(20)), 5, 1), c, 5);
        c += 6;
      }
      if (reports::RptIncClub) line = OverlayText(line, LastChars(Fld(3), 5), c, 5);
      if (section == &dsq) {
        const std::string gate = common::TrimStr(Fld(runTwo ? 45 : 14));
        line = OverlayText(line, gate, t2_, static_cast<int>(gate.size()));
      }
      Line(line);
    }
  }
  return true;
}

void OfficialRun::Run() {
  reports::RptId = training_ ? "RACERSLT(T)" : "RACERSLT(N)";
  racefile::DefineRecordFields("RCR");
  common::LoadMessageTable();
  if (!OrderClassifiedRacers(path_, kind_, runs_)) {
    RptCancel = true;
    return;
  }
  if (racefile::RacerCount == 0) {
    common::ShowMsgNo(3);
    RptCancel = true;
    return;
  }
  const std::vector<int32_t> classified(racefile::SortRecNo.begin(),
                                        racefile::SortRecNo.begin() + racefile::RacerCount + 1);
  racers_.Load(path_);
  title_ = Res(training_ ? 2174 : 2173);
  int used = 47 + (skiCross_ ? 4 : 0) - (training_ ? 15 : 0);
  reports::RptWidth = reports::NameFieldWidth(104, nameWidth_, used, false);
  reports::RptMargin = std::max(1, reports::RptMargin + (104 - reports::RptWidth) / 2);
  if (!StartPage()) return;
  if (!PrintResultsHeaderBlock(runs_, lineCount_)) return;
  Headings(true);
  std::string opened;
  if (!training_) sd6File_ = common::GetFreeFile();
  if (!training_ && common::RWFILE(sd6File_, sd6Path_, "OW", opened) > 0) {
    common::ShowMsgNo(43);
    Stop();
    return;
  }
  bool ok = true;
  for (int i = 1; ok && i <= static_cast<int>(classified.size()) - 1; ++i) {
    racefile::SortRecNo[static_cast<size_t>(i)] = classified[static_cast<size_t>(i)];
    ok = ClassifiedRacer(classified[static_cast<size_t>(i)]);
  }
  const int sd6 = sd6File_;
  sd6File_ = 0;
  if (!ok) {
    common::DiscardFile(sd6);
    return;
  }
  if (!common::CloseTrapped(sd6, "RACERSLT")) {
    RptCancelKeepFiles = true;
    Stop();
    return;
  }
  if (page_ == 1) {
    lineCount_ = std::max(lineCount_, reports::RptPageLen);
    if (!PageCheck()) return;
  }
  if (!training_) {
    if (!Sections(6, 12, 4202, false)) return;
    if (twoRuns_ && !Sections(7, 13, 4203, true)) return;
  }
  reports::EndReportPage(reports::RptId, page_, reports::RptMargin, reports::RptWidth, lineCount_);
}

}  // namespace

void RACERSLT(const std::string& kind, const std::string& runs) {
  if (!CheckCalculation(kind, runs)) return;
  const bool ok = common::TrapErrors("RACERSLT", [&] {
    OfficialRun run(kind, runs);
    run.Run();
  });
  if (!ok) {
    RptCancel = true;
    // A failed write leaves the old report; the files of the calculation stay.
    if (common::ErrNum == common::kErrDiskFull || common::ErrNum == common::kErrDeviceIO)
      RptCancelKeepFiles = true;
  }
  if (RptCancel) {
    if (reports::RptFileNo != 0) common::DiscardFile(reports::RptFileNo);
  } else if (reports::RptFileNo != 0 && !common::CloseTrapped(reports::RptFileNo, "RACERSLT")) {
    RptCancel = true;
    RptCancelKeepFiles = true;
  }
  racefile::SortRecNo.clear();
  racefile::SortValue.clear();
  racefile::RacerCount = 0;
}

}  // namespace results
