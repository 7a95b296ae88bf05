/*
 * Turns the league into text and back, and keeps that text in the open race's LGR file. Each
 * Unserialize takes the fields in the order in which its Serialize writes them, so the two must
 * change together. Loading goes through LGR::Unserialize, which fills locals and hands them over
 * at the end; a text it refuses marks the league damaged, and SaveLeagueFile then writes nothing.
 * The racers hook keeps commas out of the category, since no field is quoted.
 */
#include "league/LeagueFile.h"

#include <array>
#include <string>
#include <vector>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "racefile/RaceState.h"
#include "racefile/RecordFiles.h"
#include "racers/RacerState.h"

namespace league {

namespace {

constexpr int kTextDamaged = 9640;
constexpr int kTextCategoryComma = 9743;
constexpr int kTextErrorTitle = 1102;
constexpr int kFileLines = 13;

std::string BoolText(bool value) { return value ? "True" : "False"; }

// Accepts True and False in any letter case with blanks around them; other text answers false and
// leaves value as it was.
bool ReadBool(const std::string& text, bool& value) {
  const std::string t = common::UCase(common::TrimStr(text));
  if (t != "TRUE" && t != "FALSE") return false;
  value = t == "TRUE";
  return true;
}

// The text's lines: split at CR LF (a lone LF ends a line too).
std::vector<std::string> FileLines(const std::string& text) {
  std::vector<std::string> lines = common::SplitAt(text, '\n');
  for (std::string& line : lines)
    if (!line.empty() && line.back() == '\r') line.pop_back();
  return lines;
}

// Field k (from 1) of a split line, when present.
const std::string* FieldAt(const std::vector<std::string>& fields, size_t k) {
  // Points into fields, so the result holds only as long as that vector does; nullptr lets callers
  // tell a short line from an empty field.
  return k <= fields.size() ? &fields[k - 1] : nullptr;
}

}  // namespace

// --- the lines ---------------------------------------------------------------------

std::string Team::Serialize() const {
  std::string line = TeamName;
  for (int16_t value : {MaleSlots, FemaleSlots, ScoringSlots, TeamScore, ParticipationCap,
                        TeamStart, NumRacers, TeamScore, NumScorers})
    line += "," + std::to_string(value);
  return line + "\r\n";
}

// A line cut short is accepted: the fields it lacks keep the values the team already had. When a
// number fails, the fields before it are already stored, so the caller must drop the team, as
// LGR::Unserialize does.
bool Team::Unserialize(const std::string& line) {
  const std::vector<std::string> fields = common::SplitAt(line, ',');
  TeamName = fields[0];
  // Field 9 repeats the team score; when the two differ, field 9 counts.
  const std::array<int16_t*, 9> targets{&MaleSlots, &FemaleSlots,      &ScoringSlots,
                                        &TeamScore, &ParticipationCap, &TeamStart,
                                        &NumRacers, &TeamScore,        &NumScorers};
  for (size_t k = 2; k <= 10; ++k) {
    const std::string* field = FieldAt(fields, k);
    if (!field) break;
    if (!ReadWhole16(*field, *targets[k - 2])) return false;
  }
  return true;
}

// Writes the empty name places too, so that the count stays in field 5, where Unserialize looks
// for it.
std::string Competition::Serialize() const {
  std::string line;
  for (const std::string& name : TeamNames) line += name + ",";
  return line + std::to_string(TeamCount) + "\r\n";
}

bool Competition::Unserialize(const std::string& line) {
  const std::vector<std::string> fields = common::SplitAt(line, ',');
  for (size_t k = 1; k <= 4; ++k)
    if (const std::string* field = FieldAt(fields, k)) TeamNames[k - 1] = *field;
  if (const std::string* field = FieldAt(fields, 5)) {
    if (!ReadWhole16(*field, TeamCount)) return false;
    if (TeamCount < 0 || TeamCount > kMaxTeamsInCompetition) return false;
  }
  return true;
}

std::string LGR::Serialize() const {
  std::string text = BoolText(VsSet) + "," + BoolText(TeamsSet) + "," + std::to_string(GroupCode) +
                     "," + LeagueCategory + "," + DrawText + "," + std::to_string(NumCompetitions) +
                     "," + std::to_string(NumTeams) + "\r\n";
  // An empty slot is written as a default team, which keeps the file at 1 + 8 + 4 = 13 lines;
  // Unserialize finds teams and competitions by line position alone.
  for (const auto& team : Teams) text += team ? team->Serialize() : Team().Serialize();
  for (const auto& competition : Competitions)
    text += competition ? competition->Serialize() : Competition().Serialize();
  return text;
}

bool LGR::Unserialize(const std::string& inputstr) {
  ResetLeague();
  // The whole text is read first, so that a damaged file leaves no half-filled league.
  size_t from = inputstr.find_first_not_of(' ');
  size_t to = inputstr.find_last_not_of(' ');
  const std::string text = from == std::string::npos ? "" : inputstr.substr(from, to - from + 1);
  const std::vector<std::string> lines = FileLines(text);
  // Lines beyond the thirteenth are ignored, which also covers an empty piece after the last CR
  // LF.
  if (lines.size() < static_cast<size_t>(kFileLines)) return false;

  const std::vector<std::string> head = common::SplitAt(lines[0], ',');
  if (head.size() < 7) return false;
  bool vsSet = false, teamsSet = false;
  int16_t groupCode = 0, numCompetitions = 0, numTeams = 0;
  if (!ReadBool(head[0], vsSet) || !ReadBool(head[1], teamsSet) ||
      !ReadWhole16(head[2], groupCode) || !ReadWhole16(head[5], numCompetitions) ||
      !ReadWhole16(head[6], numTeams))
    return false;
  if (numTeams < 0 || numTeams > kMaxTeams || numCompetitions < 0 ||
      numCompetitions > kMaxCompetitions)
    return false;

  std::array<std::unique_ptr<Team>, kMaxTeams> teams;
  for (size_t k = 0; k < teams.size(); ++k) {
    teams[k] = std::make_unique<Team>();
    // The teams live on the heap, so their addresses stay the same when the arrays are moved into
    // the league below.
    teams[k]->Owner = this;
    if (!teams[k]->Unserialize(lines[k + 1])) return false;
  }
  std::array<std::unique_ptr<Competition>, kMaxCompetitions> competitions;
  for (size_t k = 0; k < competitions.size(); ++k) {
    competitions[k] = std::make_unique<Competition>();
    competitions[k]->Owner = this;
    // With eight teams the first competition is at lines[0 + 1 + 8], the tenth line.
    if (!competitions[k]->Unserialize(lines[k + 1 + kMaxTeams])) return false;
  }

  VsSet = vsSet;
  TeamsSet = teamsSet;
  GroupCode = groupCode;
  LeagueCategory = head[3];
  DrawText = head[4];
  NumCompetitions = numCompetitions;
  NumTeams = numTeams;
  Teams = std::move(teams);
  Competitions = std::move(competitions);
  return true;
}

// --- the file ----------------------------------------------------------------------

void LoadLeagueFile() {
  const std::string path = racefile::RaceFilePath("LGR");
  std::string bytes;
  try {
    bytes = racefile::ReadWholeFile(path);
  } catch (const common::RunError&) {
    return;  // no readable league file: the league stays as it is
  }
  if (bytes.empty()) return;  // nothing saved yet
  LGR& league = CurrentLeague();
  if (league.Unserialize(bytes)) {
    league.SetDamaged(false);
    return;
  }
  // Unserialize has emptied the league by now; the flag keeps SaveLeagueFile from writing that
  // empty league over the file.
  league.SetDamaged(true);
  common::QueryBox(common::GetResString(kTextDamaged) + "\r\n" + path,
                   common::GetResString(kTextErrorTitle));
}

bool SaveLeagueFile() {
  // Answers true although nothing is written: false is kept for a write that failed.
  if (CurrentLeague().IsDamaged()) return true;
  return common::TrapErrors("SaveLeagueFile", [] {
    common::WriteWholeFile(racefile::RaceFilePath("LGR"), CurrentLeague().Serialize());
  });
}

void ResetLeagueState() { CurrentLeague().ResetForRace(); }

void InstallLeagueHooks() {
  racers::SetLeagueCategory = [](const std::string& category) {
    // A comma would shift the later fields of the league line: with "A,B" the draw text would be
    // read as the number of competitions, and unless it is a number the next load would refuse the
    // file.
    if (category.find(',') != std::string::npos) {
      common::ShowMsgNo(0, common::GetResString(kTextCategoryComma) + " " + category);
      return;
    }
    CurrentLeague().SetCatagory(category);
  };
}

}  // namespace league
