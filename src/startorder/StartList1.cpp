#include "startorder/StartList1.h"

#include <algorithm>
#include <cstdio>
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
#include "racefile/FieldTables.h"
#include "racefile/FieldText.h"
#include "racefile/HeaderFile.h"
#include "racefile/JuryFile.h"
#include "racefile/RaceFileSet.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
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
using reports::RptFileNo;
using reports::RptMargin;
using reports::RptPageLen;
using reports::RptWidth;

constexpr const char* kSource = "RACESTR1";

std::string Res(int number) { return common::GetResString(number); }
std::string Field(int number) { return cFLD[static_cast<size_t>(number)][1]; }
double Value(int number) { return common::LeadingNumber(common::TrimStr(Field(number))); }

bool League() { return racefile::RaceLevel == "LGR"; }

std::string LastIn(const std::string& text, size_t width) {
  if (text.size() >= width) return text.substr(text.size() - width);
  return std::string(width - text.size(), ' ') + text;
}

// The value by which a re-sorted list starts a new group, as its sort key reads it.
std::string GroupValue(int field) {
  if (field <= 0 || field >= racefile::kFieldRows) return "";
  if (field == 19) return common::TrimStr(entry::BirthYearText());
  if (field == 8) return reports::NormaliseCategoryCode(common::TrimStr(Field(8)));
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
  for (size_t recNo = 1; recNo < isListed.size(); ++recNo) {
    if (isListed[recNo]) continue;
    racefile::RacerRec.SetBytes(common::GetRecord(file, static_cast<long long>(recNo)));
    if (racefile::RacerRec.IsDeleted()) continue;
    racefile::UnpackRacerRecord();
    leftOut.emplace_back(Value(6), static_cast<int32_t>(recNo));
  }
  std::stable_sort(leftOut.begin(), leftOut.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  int32_t position = listed;
  for (const auto& [drawn, recNo] : leftOut) {
    ++position;
    racefile::RacerRec.SetBytes(common::GetRecord(file, recNo));
    racefile::UnpackRacerRecord();
    const size_t at = static_cast<size_t>(position);
    cFLD[6][1] = common::RightAlignInt(position);
    cFLD[5][1] = common::RightAlignInt(at < drawBibs.size() ? drawBibs[at] : 0);
    racefile::PackRacerRecord();
    common::PutRecord(file, recNo, racefile::RacerRec.Bytes());
  }
}

}  // namespace

StartListOutcome RACESTR1(const std::string& training, const std::string& twoRun) {
  using reports::RptIncZeroCards;
  results::RptCancel = false;
  bool inverted = false;
  bool snowFlag = false;
  RptPageLen = reports::RptFirstPageLen + (racefile::RaceDiscipline == "SX" ? 1 : 0);
  if (League()) RptPageLen = reports::RptNextPageLen;
  const std::string compressedHeading = CompressedHeading();
  reports::RptId = "RACESTR1(" + training + "," + twoRun + ")";
  common::TrapErrors(kSource, [] {
    racefile::DefineRecordFields("RCR");
    common::LoadMessageTable();
  });
  const std::string path = racefile::RaceFilePath("RCR");
  const std::string title = Title(training, twoRun);

  auto cancel = [] {
    results::RptCancel = true;
    ReleaseTables();
    return StartListOutcome::kCancelled;
  };

  // Racer order.
  const bool resorted = reports::SrtByNation || reports::SrtByClub || reports::SrtByCategory ||
                        reports::SrtByGroup || reports::SrtByBirthYear;
  std::vector<int> drawBibs;
  int groupField = 0;
  if (resorted) {
    if (common::QueryBox(Res(2150), Res(1100), Res(2152)) != 1) return cancel();
    reports::ShowSortOrder();
    if (results::RptCancel) return cancel();
    shell::LoadSortSettings();
    int32_t live = 0;
    common::TrapErrors(kSource, [&] {
      reports::BuildSortKeys("", 6, "A", groupField);
      live = LiveRacerCount(path);
    });
    drawBibs.assign(static_cast<size_t>(std::max(live, racefile::RacerCount)) + 11, 0);
    reports::ReadDrawFile(drawBibs);
    if (results::RptCancel) return cancel();
  } else {
    if (racefile::RaceLevel == "NAT")
      inverted = common::QueryButtons(Res(1589), Res(1101), common::CapYes, common::CapNo) ==
                 common::CapYes;
    common::TrapErrors(kSource, [&] {
      racefile::LoadSortedRacers(path, 6, "SORT", inverted ? "D" : "A", {}, -1.0f);
    });
  }

  if (racefile::SnowSeedActive && racefile::RaceDiscipline != "SX" && !resorted && !inverted)
    snowFlag =
        common::QueryButtons(Res(4526), Res(1101), common::CapYes, common::CapNo) == common::CapYes;

  const StartListColumns columns = SizeStartList(snowFlag, true, false);

  if (racefile::RacerCount <= 0) {
    common::ShowMsgNo(3);
    return cancel();
  }
  racefile::DeleteRaceFiles("RN1,RC1,RN2,RC2,TRN,CLC,UFC,SD2,SD3,SD6,SD7,OFC");

  common::FileNumberGuard racerFile;
  bool opened = common::TrapErrors(kSource, [&] {
    racerFile.reset(common::GetFreeFile());
    racefile::OpenRecordsIfPresent(racerFile.get(), path, racefile::kRacerRecordLength,
                                   common::FileAccess::ReadWrite);
  });
  if (!opened || !common::IsFileOpen(racerFile.get())) return cancel();
  const int32_t listed = racefile::RacerCount;

  // The check sees every live racer by start position, whatever the list leaves out.
  int checked = 0;
  common::TrapErrors(kSource, [&] {
    std::vector<int32_t> order = racefile::SortRecNo;
    if (resorted) racefile::LoadSortedRacers(path, 6, "SORT", "A", {}, -1.0f);
    racefile::RacerFileNo = static_cast<int16_t>(racerFile.get());
    checked = CheckBibsAndStartPositions();
    racefile::RacerFileNo = 0;
    racefile::SortRecNo = std::move(order);
    racefile::RacerCount = listed;
  });
  if (checked != 0) {
    racerFile.reset(0);
    results::RptCancel = true;
    ReleaseTables();
    return StartListOutcome::kCheckFailed;
  }

  int page = 1;
  int lineCount = 0;
  int started = 1;
  racefile::TdCandidateLine = racefile::LoadJuryOptions().tdCandidate;
  bool headerWritten = true;
  common::TrapErrors(kSource, [&] {
    started = reports::StartReportPage(title, page, RptMargin, RptWidth, lineCount);
    if (started != 0 || League()) return;
    RunHeading heading = RunHeading::kNothing;
    if (training == "N" && twoRun == "Y") heading = RunHeading::kFirstRun;
    else if (racefile::RaceLevel != "FIS") heading = RunHeading::kBlankLines;
    headerWritten = WriteStartListHeader(heading, false, lineCount);
  });
  if (started != 0 || !headerWritten) {
    if (started == 0) common::DiscardFile(RptFileNo);
    return cancel();
  }

  const std::string heading1 = StartListHeading1(columns);
  const std::string heading2 = StartListHeading2(columns);
  auto headings = [&] { WriteStartListHeadings(page, heading1, heading2, lineCount); };
  bool stopped = false;
  auto newPage = [&] {
    reports::EndReportPage(reports::RptId, page, RptMargin, RptWidth, lineCount);
    if (reports::StartReportPage(title, page, RptMargin, RptWidth, lineCount) != 0) {
      stopped = true;
      return;
    }
    headings();
  };
  common::TrapErrors(kSource, headings);

  const bool fis = racefile::RaceLevel == "FIS";
  const bool recreational = common::IsRecreationalRace(racefile::RaceCodex);
  const int startWidth = columns.StartWidth();
  CompressedList compressed(kStartListWidth, snowFlag ? 1 : 3, listed / 120 + 1);
  int skipped = 0;
  std::string previousGroup;
  common::ProgressGuard progress(0, listed, 1148, "None");
  for (int32_t i = 1; i <= listed && !stopped; ++i) {
    common::TrapErrors(kSource, [&] {
      if (lineCount >= RptPageLen) newPage();
      if (stopped) return;
      const int32_t recNo = racefile::SortRecNo.at(static_cast<size_t>(i));
      racefile::RacerRec.SetBytes(common::GetRecord(racerFile.get(), recNo));
      racefile::UnpackRacerRecord();
      if (!RptIncZeroCards &&
          (Value(2) == 0 || (entry::IsSpecialCategory(Field(8)) && !recreational))) {
        ++skipped;
        common::StepProgress();
        return;
      }
      if (resorted) {
        const size_t at = static_cast<size_t>(i);
        cFLD[6][1] = common::RightAlignInt(i);
        cFLD[5][1] = common::RightAlignInt(at < drawBibs.size() ? drawBibs[at] : 0);
        racefile::PackRacerRecord();
        common::PutRecord(racerFile.get(), recNo, racefile::RacerRec.Bytes());
        const std::string group = GroupValue(groupField);
        if (group != previousGroup && !previousGroup.empty()) {
          reports::WriteReportLine(RptFileNo, RptMargin, "");
          ++lineCount;
          if (lineCount >= RptPageLen) newPage();
          if (stopped) return;
        }
        previousGroup = group;
      }
      const int stored = static_cast<int>(Value(6));
      std::string startText =
          common::RightAlignInt(inverted ? i : stored - (resorted ? 0 : skipped));
      if (snowFlag) {
        std::string mark = "  ";
        if (stored >= 1 && static_cast<size_t>(stored) < racefile::SnowSeedPositions.size())
          mark = racefile::SnowSeedPositions[static_cast<size_t>(stored)];
        mark.resize(2, ' ');
        startText = mark + startText;
      }
      reports::WriteReportLine(RptFileNo, RptMargin, StartListRacerLine(columns, startText));
      ++lineCount;

      const int e = compressed.EntryColumn();
      compressed.Put(startText, e, startWidth);
      compressed.Put(common::RightAlignInt(static_cast<int>(Value(5))), e + startWidth + 1, 3);
      compressed.Put(Field(1), e + startWidth + 5, 24);
      compressed.Put(
          fis ? common::CenterText(common::TrimStr(Field(20)), 5, 1) : LastIn(Field(3), 5),
          e + startWidth + 34, 5);
      if (reports::RptIncSeedPoints) {
        int column = e + startWidth + 40, width = 6;
        const std::string points = SeedPointsText(column, width);
        compressed.Put(points, column, width);
      }
      compressed.Next();
      common::StepProgress();
    });
  }
  progress.Unload();
  if (stopped) {
    racerFile.reset(0);
    return cancel();
  }
  common::TrapErrors(kSource, [&] {
    if (resorted) NumberLeftOutRacers(racerFile.get(), listed, drawBibs);
  });
  common::TrapErrors(kSource, [&] {
    reports::EndReportPage(reports::RptId, page, RptMargin, RptWidth, lineCount);
    common::CloseChecked(RptFileNo);
    const std::string date = CompressedTitleDate();
    const std::string time = TimeOfDay();
    compressed.Write(racefile::RaceFilePath("RC1"), compressedHeading, std::string(10, ' '),
                     [&](int p, int count) {
                       return date + " " + time + " - " + Res(2261) + " - " + Res(2255) + " " +
                              std::to_string(p) + " " + Res(2263) + " " + std::to_string(count);
                     });
  });
  racerFile.reset(0);
  ReleaseTables();
  return StartListOutcome::kWritten;
}

void StartList1Report(const std::function<void()>& hideCaller,
                      const std::function<void()>& backToMenu, const std::string& training,
                      const std::string& twoRun) {
  using namespace reports;
  if (hideCaller) hideCaller();
  RptActive = true;
  auto leave = [&] {
    RptActive = false;
    if (backToMenu) backToMenu();
  };
  auto showCheckReport = [] {
    RptActive = false;
    if (ShowReportViewer) ShowReportViewer();
  };
  const bool league = racefile::RaceLevel == "LGR";

  if (racefile::AnyRaceFileExists("RN2,RC2,TRN,CLC,UFC,OFC")) {
    if (common::QueryBox(Res(2151), Res(1100), Res(2152)) != 1) return leave();
    racefile::DeleteRaceFiles("RN2,RC2,TRN,CLC,UFC,OFC,SD2,SD3,SD6,SD7");
    results::RecalcNeeded = true;
  }

  RptWidth = 73;
  RptMargin = 1;
  RptIncNation = RptIncClub = RptIncCategory = RptIncBirthYear = true;
  RptIncZeroCards = RptOfferZeroCards = true;
  RptIncGroup = RptIncGender = league;
  SrtOfferName = true;
  SrtOfferPoints = SrtOfferBib = false;
  SrtAllowNation = SrtAllowClub = SrtAllowCategory = SrtAllowGroup = SrtAllowBirthYear = false;

  const std::string srtPath = racefile::RaceFilePath("SRT");
  if (common::FileExists(racefile::RaceFilePath("DRW")) < 1) {
    WriteDrawFile();
    if (results::RptCancel) return leave();
  } else if (common::FileExists(srtPath) == 1) {
    if (RestoreDrawnOrder() != 0) {
      results::RptCancel = true;
      return showCheckReport();
    }
  }
  common::ErrState = 0;

  const char* title = common::kProgramTitle;
  RptOfferBlankNoPoints = false;
  const std::string key = racefile::FisRules ? "N" : "C";
  platform::SaveSetting(title, "OptRpt", "Options", key);
  if (common::FileExists(racefile::RaceFilePath("INC")) != 0) {
    std::string letters = ReadIncludeOptions();
    if (letters.find('P') != std::string::npos) {
      letters.erase(std::remove(letters.begin(), letters.end(), 'P'), letters.end());
      if (!common::TrapErrors("StartList1Report", [&] { WriteIncludeOptions(letters); })) {
        results::RptCancel = true;
        return leave();
      }
    }
    if (letters.find(key) == std::string::npos) {
      if (!common::TrapErrors("StartList1Report", [&] { WriteIncludeOptions(key); })) {
        results::RptCancel = true;
        return leave();
      }
      WriteSortOptions("", "");
    }
    platform::SaveSetting(title, "OptRpt", "Options", ReadIncludeOptions());
  }
  common::ErrState = 0;
  platform::SaveSetting(title, "OptSrt", "Options", "");
  platform::SaveSetting(title, "OptSrt", "SrtByFirst", "");
  if (common::FileExists(srtPath) != 0) {
    std::string directions;
    platform::SaveSetting(title, "OptSrt", "Options", ReadSortOptions(directions));
    if (!common::TrimStr(directions).empty())
      platform::SaveSetting(title, "OptSrt", "SrtByFirst", directions);
  }
  common::ErrState = 0;
  platform::SaveSetting(title, "OptSrt", "SrtBy", "STR");
  if (racefile::FisRules) RptIncNation = false;
  std::string letters = common::TrimStr(platform::GetSetting(title, "OptRpt", "Options", ""));
  if (letters.find('Z') == std::string::npos) letters += "Z";
  letters.erase(std::remove(letters.begin(), letters.end(), 'Y'), letters.end());
  if (league) {
    if (letters.find('G') == std::string::npos) letters += "G";
    RptIncGroup = false;
    letters += "Y";
  }
  if (common::IsRecreationalRace(racefile::RaceCodex) && racefile::RaceGender == "B" &&
      letters.find('Y') == std::string::npos)
    letters += "Y";
  platform::SaveSetting(title, "OptRpt", "Options", letters);
  RptOfferSeedPoints = true;

  ShowReportOptions();
  if (results::RptCancel) return leave();
  if (!league) {
    ShowSortOptions();
    if (results::RptCancel) return leave();
  }

  racefile::DeleteRaceFiles("RN1,RC1");
  const StartListOutcome outcome = RACESTR1(training, twoRun);
  if (outcome != StartListOutcome::kWritten || results::RptCancel) {
    racefile::DeleteRaceFiles("RN1,RC1");
    if (outcome == StartListOutcome::kCheckFailed) return showCheckReport();
    return leave();
  }

  if (common::QueryBox(Res(2160), Res(1100), Res(2142)) == 1) {
    const std::string compressed = common::AddExt(RptPath, "RC1");
    const std::string full = common::AddExt(RptPath, "RN1");
    if (common::FileExists(compressed) == 1) RptPath = compressed;
    else if (common::FileExists(full) == 1) RptPath = full;
  }
  common::ErrState = 0;
  RptActive = false;
  if (ShowReportViewer) ShowReportViewer();
}

}  // namespace startorder
