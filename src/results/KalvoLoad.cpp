#include "results/KalvoLoad.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/RecreationalRace.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "platform/Clock.h"
#include "racefile/HeaderFile.h"
#include "racefile/RecordFields.h"
#include "results/RunTimeLines.h"
#include "results/RunTimeLoad.h"
#include "session/CalcState.h"
#include "session/ShellState.h"

namespace rf = racefile::rf;

namespace results {

namespace {

std::string Res(int number) { return common::GetResString(number); }

std::string Today() {
  const platform::LocalDateTime now = platform::Now();
  char date[32];
  std::snprintf(date, sizeof date, "%02d-%02d-%04d", now.month, now.day, now.year);
  return date;
}

bool IsKnownDiscipline(const std::string& code) {
  for (const char* known : {"S", "G", "D", "SG", "AC", "SC", "SX", "KK"})
    if (code == known) return true;
  return false;
}

bool IsSpeedOrSlalom(const std::string& code) { return code == "D" || code == "S" || code == "SG"; }

// The code a line's discipline counts as in the race: a combined race takes the other
// combined code as its own, and once the operator accepted it, speed and slalom codes too.
std::string CombinedCode(const std::string& discipline, const std::string& race,
                         bool combinedAccepted) {
  if (race == "SC" && discipline == "AC") return "SC";
  if (race == "AC" && discipline == "SC") return "AC";
  if (combinedAccepted && IsSpeedOrSlalom(discipline)) return race;
  return discipline;
}

// The checks of the first line; false when the load ends.
bool CheckFirstLine(const KalvoLine& k, std::string& code, bool& combinedAccepted,
                    RunTimeLoad& load) {
  const std::string race = common::TrimStr(racefile::RaceDiscipline);
  const std::string codex = common::TrimStr(racefile::RaceCodex);
  const bool recreational = common::IsRecreationalRace(codex.substr(0, 3));
  const std::string& g = k.gender;
  if (!(g == "M" || g == "F" || (g == "B" && recreational))) {
    common::ShowMsgNo(65);
    common::ShowMsgNo(60);
    return false;
  }
  // Series and league races compare the letter too, as national and FIS races do.
  const bool matches = g == racefile::RaceGender || (recreational && racefile::RaceGender == "B");
  if (!matches) {
    common::ShowMsgNo(60);
    return false;
  }
  if (!IsKnownDiscipline(code)) {
    common::ShowMsgNo(65);
    common::ShowMsgNo(61);
    return false;
  }
  if ((race == "SC" || race == "AC") && IsSpeedOrSlalom(code)) {
    std::string prompt = Res(4494);
    if (const size_t at = prompt.find("XdddX"); at != std::string::npos)
      prompt.replace(at, 5, code);
    prompt += shell::NewLine + shell::NewLine + Res(4495);
    if (common::QueryBox(prompt, Res(1101), common::CapNo, common::CapYes) != 2) return false;
    combinedAccepted = true;
    code = race;
  }
  if (code != race) {
    common::QueryBox(Res(1261) + " " + code, Res(1101), "", common::CapOkay);
    return false;
  }
  if (!load.AskRun()) return false;
  if (load.Run() != k.runDigit) {
    if (k.runDigit == 2 && load.Run() == 1) {
      if (common::QueryBox(Res(4515), Res(1100), common::CapNo, common::CapYes) != 2) return false;
    } else {
      common::ShowMsgNo(62);
      return false;
    }
  }
  if (!load.CheckStartLists() || !load.PrepareRacerFile()) return false;
  // Run 2 waits until every racer has run 1; the report of those without is shown.
  if (load.Run() == 2 && ReportMissingTimes(1, rf::Run1Time) != 0) {
    load.Abandon();
    return false;
  }
  return true;
}

// The notice's reason; an over-long field is named with its length and the longest a field
// of a timing line has.
std::string ReasonText(int reason, const KalvoLine& k) {
  std::string text = Res(reason);
  if (reason != kTextFieldTooLong) return text;
  for (const auto& [marker, value] : {std::pair<std::string, size_t>{"XfffX", k.longField},
                                      {"XlllX", k.longLength},
                                      {"XmmmX", kLongestTimingField}})
    if (const size_t at = text.find(marker); at != std::string::npos)
      text.replace(at, marker.size(), std::to_string(value));
  return text;
}

}  // namespace

void LoadKalvoRunTimes() {
  RptCancel = false;
  const std::string filter = Res(3562) + " (?*.Dat)|" + AnyCasePattern("Trivenko.Dat") + ";*" +
                             AnyCasePattern("Run1.dat") + ";*" + AnyCasePattern("Run2.dat") + "|" +
                             Res(3563) + " (*.*)|*.*";
  const std::string path = RunTimeLoad::ChooseRunTimeFile(Res(3561), filter, 58);
  if (path.empty()) return;
  RunTimeLoad load(LoadFormat::TimingFile);
  std::vector<std::string> lines;
  if (!load.ReadLines(path, lines)) return;

  const std::string race = common::TrimStr(racefile::RaceDiscipline);
  // The first line long enough to name gender, discipline and run is checked against the race.
  size_t firstAt = 0;
  while (firstAt < lines.size() && lines[firstAt].size() < 4) ++firstAt;
  if (firstAt == lines.size()) {
    common::ShowMsgNo(65);
    return;
  }
  bool combinedAccepted = false;
  {
    const KalvoLine k = ReadKalvoLine(lines[firstAt], 1);
    std::string code = CombinedCode(k.discipline, race, false);
    if (!CheckFirstLine(k, code, combinedAccepted, load)) return;
  }

  // The lines of the race's discipline and of the run loaded, each read once; a bib that
  // two of them give ends the load before anything is stored.
  std::vector<std::pair<size_t, KalvoLine>> ours;
  std::vector<std::pair<std::string, int>> taken;
  for (size_t i = firstAt; i < lines.size(); ++i) {
    if (lines[i].size() < 4) continue;
    KalvoLine k = ReadKalvoLine(lines[i], load.Run());
    if (CombinedCode(k.discipline, race, combinedAccepted) != race || load.Run() > k.runDigit)
      continue;
    if (k.verdict == LineVerdict::Take) taken.emplace_back(k.bib, static_cast<int>(i) + 1);
    ours.emplace_back(i, std::move(k));
  }
  if (!load.CheckEachBibOnce(taken)) return;

  const std::string today = Today();
  bool dateCompared = false;
  for (const auto& [i, k] : ours) {
    const std::string& text = lines[i];
    const int lineNumber = static_cast<int>(i) + 1;
    if (k.hasDate && !dateCompared) {
      dateCompared = true;
      if (k.date != today) {
        const std::string prompt = Res(2402) + "\r" + Res(2403) + " " + today + "\r" + Res(2404) +
                                   " " + LineExcerpt(k.date) + "\r" + Res(2405) + "\r" + Res(2406);
        if (common::QueryBox(prompt, Res(1101), Res(2043), Res(2011)) != 1) {
          load.Abandon();
          return;
        }
      }
    }
    int reason = 0;
    switch (k.verdict) {
      case LineVerdict::Take: break;
      case LineVerdict::Skip: continue;
      case LineVerdict::BadBib: reason = 1416; break;
      case LineVerdict::BadTime: reason = 1419; break;
      case LineVerdict::TooFewFields: reason = 1392; break;
      case LineVerdict::BadStatus: reason = kTextBadRunStatus; break;
      case LineVerdict::TooManyFields: reason = kTextTextAfterLastField; break;
      case LineVerdict::FieldTooLong: reason = kTextFieldTooLong; break;
    }
    if (reason != 0) {
      if (!load.BadLineNotice(ReasonText(reason, k), lineNumber, text)) return;
      continue;
    }
    LoadLine line;
    line.bib = k.bib;
    line.time = k.time;
    line.status = k.status;
    line.noticeNotOnFile = k.anyResult;
    if (!load.HandleLine(line)) return;
  }
  load.Finish();
}

}  // namespace results
