/*
 * Runs the draw of a league race as a fixed chain of steps, in which a cancelled or refused step
 * ends the run with 0. Category, teams and draw are settled in the league object first, then the
 * racers are counted and the bibs to skip are taken. PlaceRacers works out every position in
 * memory and writes the racer file only when all of them can be used. After that the files resting
 * on the old start order are deleted, the league is saved and the draw goes into the footer. The
 * steps share CurrentLeague and the racefile field table cFLD.
 */
#include "league/LeagueDraw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "league/League.h"
#include "league/LeagueFile.h"
#include "league/Registration.h"
#include "platform/Clock.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceFileSet.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"

namespace rf = racefile::rf;

namespace league {

namespace {

// clang-format off
constexpr int kTextGroupCode = 7501, kTextGroupCodeTitle = 7502;
constexpr int kTextDate = 7503, kTextDateTitle = 7504;
constexpr int kTextComplete = 7506;
constexpr int kTextBibs = 7515, kTextBibsTitle = 7516;
constexpr int kTextCategory = 7517, kTextCategoryTitle = 7518;
constexpr int kTextReload = 7519;
constexpr int kTextQueryTitle = 1100, kTextMessageTitle = 1101, kTextErrorTitle = 1102;
constexpr int kTextNoDates = 9660, kTextNoOrder = 9661, kTextSamePosition = 9662;
constexpr int kTextOutOfRange = 9663, kTextMoreRacers = 9664;
constexpr int kTextCategoryComma = 9743;
// clang-format on
constexpr int kLargestNumber = 999;  // positions and bibs are three characters
constexpr size_t kNamesShown = 12;   // racers named in one message

std::string Res(int number) { return common::GetResString(number); }

std::string TodayText() {
  // Year first and padded with zeros, the form in which SetDraw passes the day to
  // ReadLeagueSchedule.
  const platform::LocalDateTime now = platform::Now();
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", now.year, now.month, now.day);
  return text;
}

// The answer typed, trimmed; false when Cancel closed the input.
bool Ask(int prompt, int title, float format, int length, std::string& typed,
         const std::string& promptText = "") {
  typed.clear();
  const std::string text = promptText.empty() ? Res(prompt) : promptText;
  // Cancel and an empty answer differ: Cancel returns false, while an empty answer returns true
  // with an empty text, which DrawLeagueRace takes as no bibs to skip.
  if (common::QueryInput(text, "", format, length, 0, typed, Res(title)) == 0) return false;
  typed = common::TrimStr(typed);
  return true;
}

std::string SectionPrefix() {
  return common::TrimStr(RegistrationSectionPrefix(CurrentLeague().GetCatagory()));
}

// Step 3: false when cancelled.
bool SetCategory(std::string& prefix) {
  // A category the league already holds is used without asking when it leads to a section prefix.
  // Otherwise the question repeats until one does or the operator cancels.
  prefix = SectionPrefix();
  while (prefix.empty()) {
    std::string typed;
    if (!Ask(kTextCategory, kTextCategoryTitle, 0, 2, typed)) return false;
    // A "," would split the league file's line.
    if (typed.find(',') != std::string::npos) {
      // SetCatagory would drop such a text silently, and the operator would be asked again without
      // knowing why.
      common::ShowMsgNo(0, Res(kTextCategoryComma) + " " + typed);
      continue;
    }
    CurrentLeague().SetCatagory(common::UCase(typed));
    prefix = SectionPrefix();
  }
  return true;
}

// The league keeps what the operator gave (category, group code), not a refused list.
void ForgetRefusedList() {
  LGR& league = CurrentLeague();
  // This must be a copy: GetCatagory returns a reference to the string that ResetTeamAndVs clears.
  // The reset also takes back the mark that a draw was given, so the next run reads the schedule
  // again.
  const std::string category = league.GetCatagory();
  league.ResetTeamAndVs();
  league.SetCatagory(category);
}

// Step 4: false when cancelled or the group line's team list was refused.
bool SetTeams(const std::string& section, const std::string& ini) {
  LGR& league = CurrentLeague();
  while (!league.IsTeamsSet()) {
    bool refused = false;
    // The group code the league already holds is tried first, and the operator is asked only when
    // it finds no group. A refused list ends the step, because asking again would not change that
    // group's line.
    if (ReadLeagueGroups(section, ini, &refused)) break;
    if (refused) return false;  // the league has shown its message
    std::string typed;
    do {
      if (!Ask(kTextGroupCode, kTextGroupCodeTitle, 4, 2, typed)) return false;
    } while (typed.empty());
    league.SetGroupCode(typed);
  }
  return true;
}

// Step 5: false when cancelled or the draw of the day cannot be had.
bool SetDraw(const std::string& section, const std::string& ini) {
  LGR& league = CurrentLeague();
  std::string date = TodayText();
  // A draw already set skips the loop, so SetOrderAndVs does not add its teams to the competitions
  // a second time.
  while (!league.IsVsSet()) {
    // Today is tried first. If it has no draw, the operator picks a day from the list and the loop
    // comes back here with that date.
    if (ReadLeagueSchedule(section, ini, date)) {
      if (league.SetOrderAndVs()) break;
      ForgetRefusedList();  // the league has shown its message
      return false;
    }
    const std::vector<std::string> dates = ListLeagueScheduleDates(section, ini);
    if (dates.empty()) {
      common::QueryBox(Res(kTextNoDates) + " " + std::to_string(league.GetGroupCode()),
                       Res(kTextErrorTitle));
      return false;
    }
    std::string prompt = Res(kTextDate) + "\r\n";
    for (size_t k = 0; k < dates.size(); ++k)
      prompt += std::to_string(k + 1) + ": " + dates[k] + "\r\n";
    for (;;) {
      std::string typed;
      if (!Ask(kTextDate, kTextDateTitle, 4, 2, typed, prompt)) return false;
      int16_t number = 0;
      // The list is numbered from 1, so answer 3 takes dates[2]. Any other answer repeats the
      // question, and Cancel is the way out.
      if (ReadWhole16(typed, number) && number >= 1 &&
          static_cast<size_t>(number) <= dates.size()) {
        date = dates[static_cast<size_t>(number) - 1];
        break;
      }
    }
  }
  return true;
}

// One live racer of the racer file and what the draw gives him.
struct DrawnRacer {
  // The record number counts from 1, and the racer is written back under it. It is kept because
  // deleted records are left out of the list, so a place in the list is not a record number.
  long long recNo = 0;
  racefile::RacerRecord record;
  std::string name;
  int position = 0;
  std::string positionText, bibText;
};

// The racer's order within his team, 0 when the field holds none.
int OrderWithinTeam(int field) {
  // Reads the shared field table, so the racer must have been unpacked just before the call. An
  // order of "2.5" gives 2 and "0.5" gives 0, which counts as none.
  const std::string& text = racefile::cFLD[field][1];
  double value = 0;
  if (!ReadPlainNumber(text, value)) return 0;
  const double order = std::nearbyint(value);  // halves to the even number
  return order >= 1 && order <= kLargestNumber ? static_cast<int>(order) : 0;
}

void ShowRefusal(int text, const std::vector<std::string>& names) {
  std::string message = Res(text);
  // Keeps the message to a readable size: of 15 names, 12 are listed and the last line gives the
  // other 3 as a number.
  for (size_t k = 0; k < names.size() && k < kNamesShown; ++k) message += "\r\n" + names[k];
  if (names.size() > kNamesShown)
    message += "\r\n" + Res(kTextMoreRacers) + " " + std::to_string(names.size() - kNamesShown);
  common::QueryBox(message, Res(kTextErrorTitle));
}

std::string Named(const DrawnRacer& racer) {
  return racer.name + " (" + common::TrimStr(racer.record.Text(rf::Group)) + ")";
}

// Step 8: every live racer's position and bib, nothing written. False (after a message
// naming the racers) when a racer cannot be placed.
bool WorkOutPositions(std::vector<DrawnRacer>& racers) {
  LGR& league = CurrentLeague();
  const int field = LeagueOrderField(racefile::RaceDiscipline);
  std::vector<std::string> noOrder;
  for (DrawnRacer& racer : racers) {
    // Unpacking works through the shared RacerRec and fills cFLD, so name and order must be read
    // before the next racer takes its turn.
    racefile::RacerRec = racer.record;
    racefile::UnpackRacerRecord();
    racer.name = common::TrimStr(racefile::cFLD[rf::Name][1]);
    // A discipline without an order field keeps the start position already in the record, and only
    // the bib is worked out anew.
    racer.positionText = racer.record.Text(rf::Run1Start);
    if (field != 0) {
      const int order = OrderWithinTeam(field);
      if (order == 0) {
        // Collected instead of stopping at the first, so that one message names every racer to be
        // put right.
        noOrder.push_back(Named(racer));
        continue;
      }
      racer.positionText =
          league.ReturnPosition(racer.record.Text(rf::Group), static_cast<int16_t>(order));
    }
    double position = 0;
    // A position that is no number becomes 0 and is refused below. The clamp keeps the cast to int
    // within range.
    racer.position = ReadPlainNumber(racer.positionText, position)
                         ? static_cast<int>(std::clamp(position, -1e6, 1e6))
                         : 0;
    racer.bibText = league.ReturnBib(racer.positionText);
  }
  if (!noOrder.empty()) {
    ShowRefusal(kTextNoOrder, noOrder);
    return false;
  }
  std::vector<std::string> outside;
  std::map<int, std::vector<const DrawnRacer*>> byPosition;
  for (const DrawnRacer& racer : racers) {
    double bib = 0;
    // The bib needs its own test, because skipped bibs push it above the position: position 998
    // with two lower bibs skipped gives 1000, which no longer fits three characters.
    const bool bibFits = ReadPlainNumber(racer.bibText, bib) && bib >= 1 && bib <= kLargestNumber;
    if (racer.position < 1 || racer.position > kLargestNumber || !bibFits)
      outside.push_back(Named(racer) + " " + common::TrimStr(racer.positionText) + " / " +
                        common::TrimStr(racer.bibText));
    // Two racers of a team with the same order land on the same position and meet here. The map
    // keeps the positions in ascending order for the message, and its pointers hold because racers
    // is not changed meanwhile. Bibs need no such test, since a higher whole position always gives
    // a higher bib.
    byPosition[racer.position].push_back(&racer);
  }
  if (!outside.empty()) {
    ShowRefusal(kTextOutOfRange, outside);
    return false;
  }
  std::vector<std::string> shared;
  for (const auto& [position, holders] : byPosition)
    if (holders.size() > 1)
      for (const DrawnRacer* racer : holders)
        shared.push_back(std::to_string(position) + ": " + Named(*racer));
  if (!shared.empty()) {
    ShowRefusal(kTextSamePosition, shared);
    return false;
  }
  return true;
}

// Steps 8 and 9: the racers read, placed and, when every one has his place, written.
bool PlaceRacers() {
  std::vector<DrawnRacer> racers;
  bool done = false;
  const bool read = common::TrapErrors("DrawLeagueRace", [&] {
    racers.clear();
    common::FileNumberGuard file(common::GetFreeFile());
    const long long count = racefile::OpenRecordsIfPresent(
        file.get(), racefile::RaceFilePath("RCR"), racefile::kRacerRecordLength);
    for (long long recNo = 1; recNo <= count; ++recNo) {
      DrawnRacer racer;
      racer.recNo = recNo;
      racer.record.SetBytes(common::GetRecord(file.get(), recNo));
      if (!racer.record.IsDeleted()) racers.push_back(racer);
    }
  });
  // The file is read completely and every racer placed before it is opened for writing, so a
  // refusal leaves all records as they were.
  if (!read || racers.empty() || !WorkOutPositions(racers)) return false;
  common::TrapErrors("DrawLeagueRace", [&] {
    common::FileNumberGuard file(common::GetFreeFile());
    racefile::OpenRecordsIfPresent(file.get(), racefile::RaceFilePath("RCR"),
                                   racefile::kRacerRecordLength, common::FileAccess::ReadWrite);
    for (DrawnRacer& racer : racers) {
      const std::string before = racer.record.Bytes();
      racer.record.SetText(rf::Run1Start, racer.positionText);
      racer.record.SetText(rf::Bib, racer.bibText);
      // Only records that the new position or bib has changed are written.
      if (racer.record.Bytes() != before)
        common::PutRecord(file.get(), racer.recNo, racer.record.Bytes());
    }
    common::FlushFile(file.get());
    // Set last, after the flush, so an error on the way leaves it false and DrawLeagueRace does
    // not go on to delete files.
    done = true;
  });
  return done;
}

}  // namespace

// The field that holds a racer's order within his team for this discipline; SC and AC share one. 0
// means there is none, and WorkOutPositions then keeps the start positions as they stand.
int LeagueOrderField(const std::string& discipline) {
  const std::string code = common::TrimStr(discipline);
  if (code == "D") return rf::SeedDH;
  if (code == "S") return rf::SeedSL;
  if (code == "G") return rf::SeedGS;
  if (code == "SG") return rf::SeedSG;
  if (code == "SC" || code == "AC") return rf::SeedSC;
  if (code == "KK") return rf::SeedKK;
  return 0;
}

int16_t DrawLeagueRace(std::string& path) {
  // Set before any step can fail, so the caller has the racer file's path even when the answer is
  // 0.
  path = racefile::RaceFilePath("RCR");
  LGR& league = CurrentLeague();
  const std::string ini = RegistrationFilePath();

  // The question comes only when both teams and draw are set. A reset keeps the group code, so
  // SetTeams can find the group again without asking, but it clears the category.
  if (league.IsTeamsSet() && league.IsVsSet() &&
      common::QueryBox(Res(kTextReload), Res(kTextQueryTitle), "&Yes") == 1)
    league.ResetTeamAndVs();

  std::string prefix;
  if (!SetCategory(prefix)) return 0;
  if (!SetTeams(prefix + "-GROUPS", ini)) return 0;
  if (!SetDraw(prefix + "-SCHEDULE", ini)) return 0;
  // Needs the team names from the steps above and must come before PlaceRacers, whose positions
  // rest on the racer counts made here.
  if (!league.ValidateLeagueRace()) return 0;

  std::string bibs;
  if (!Ask(kTextBibs, kTextBibsTitle, 1, 50, bibs)) return 0;
  if (league.SetMissingBibs(bibs) == 1) return 0;

  if (!PlaceRacers()) return 0;
  // What rests on the old start order goes.
  racefile::DeleteRaceFiles("DRW,SRT");
  racefile::DeleteRaceFiles("RN1,RN2,RC1,RC2,TRN,CLC,UFC,SD2,SD3,SD6,SD7,OFC,RGR");
  // SetOrderAndVs saved before the racers were counted, and a kept draw was not saved in this run
  // at all. The footer is touched only once this save has succeeded.
  if (!SaveLeagueFile()) return 0;
  league.AddDrawtoFooter();
  common::QueryBox(Res(kTextComplete), Res(kTextMessageTitle));
  return 1;
}

}  // namespace league
