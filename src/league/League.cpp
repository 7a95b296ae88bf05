/*
 * Keeps the state of a league race and works out from it where a racer starts and which bib he
 * wears. SetTeams fills the team slots, SetDraw stores the draw text and SetOrderAndVs turns that
 * text into start digits and competitions, so they run in that order. ValidateLeagueRace then
 * recounts each team's racers from the racer file. ReturnPosition works from those counts, so a
 * stale count shifts the positions, and ReturnBib moves a position past the bibs to skip. Team
 * look-ups through TeamIndexOfName show their own message, so callers just pass the failure on.
 */
#include "league/League.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/NumberText.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "league/LeagueFile.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"

namespace rf = racefile::rf;

namespace league {

namespace {

// String table numbers. The texts for no racers, too many scorers and not in the race are tails:
// TeamMessage puts them after text 7509 and the team's name.
constexpr int kTextNoRacers = 7505;
constexpr int kTextTeam = 7509;
constexpr int kTextInvalidCompetition = 7510;
constexpr int kTextTooManyScorers = 7511;
constexpr int kTextNotInRace = 7512;
constexpr int kTextBadBibs = 7514;
constexpr int kTextErrorTitle = 1102;
constexpr int kTextTooManyTeams = 9641;
constexpr int kTextBadDraw = 9642;

void ShowError(const std::string& text) {
  common::QueryBox(text, common::GetResString(kTextErrorTitle));
}

std::string TeamMessage(const std::string& name, int tail) {
  return common::GetResString(kTextTeam) + name + common::GetResString(tail);
}

// Sums are built in wider integers and held at the 16-bit limits here, so 40000 becomes 32767
// instead of wrapping to a negative count.
int16_t Clamp16(long long value) {
  return static_cast<int16_t>(std::clamp<long long>(value, INT16_MIN, INT16_MAX));
}

}  // namespace

// Pads only: a number of four or more characters comes back whole, so callers that need three
// characters must check the range themselves.
std::string ThreeChars(int value) {
  std::string text = std::to_string(value);
  if (text.size() < 3) text.insert(0, 3 - text.size(), ' ');
  return text;
}

bool ReadPlainNumber(const std::string& text, double& value) {
  const std::string t = common::TrimStr(text);
  size_t i = 0;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
  // Read by hand: the C library's reading follows the process locale's decimal mark.
  bool digit = false, dot = false;
  // scale shrinks tenfold with each digit after the point: "12.5" gives 12, then adds 5 * 0.1.
  // Both ".5" and "5." are accepted, while a lone "." fails the digit test below. On false, value
  // is left as it was.
  double number = 0, scale = 1;
  for (; i < t.size(); ++i) {
    if (t[i] >= '0' && t[i] <= '9') {
      digit = true;
      if (dot) number += (t[i] - '0') * (scale /= 10);
      else number = number * 10 + (t[i] - '0');
    } else if (t[i] == '.' && !dot) {
      dot = true;
    } else {
      return false;
    }
  }
  if (!digit) return false;
  value = !t.empty() && t[0] == '-' ? -number : number;
  return true;
}

bool ReadWhole16(const std::string& text, int16_t& value) {
  const std::string t = common::TrimStr(text);
  size_t i = 0;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
  // At most six digits may follow the sign, so number stays within a long and the range test below
  // sees the true value. "000012" is read as 12, but a seventh digit is refused even when it is a
  // leading zero.
  if (i == t.size() || t.size() - i > 6) return false;
  long number = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return false;
    number = number * 10 + (t[i] - '0');
  }
  if (t[0] == '-') number = -number;
  if (number < INT16_MIN || number > INT16_MAX) return false;
  value = static_cast<int16_t>(number);
  return true;
}

// --- Team ------------------------------------------------------------------------

void Team::AddRacer(bool Zero) {
  ++NumRacers;
  if (Zero) ++NumScorers;
}

void Team::DelRacer(bool Zero) {
  --NumRacers;
  if (Zero) --NumScorers;
}

std::string Team::GetPoisition(int16_t Start, const std::vector<int16_t>& FinishedTeams) const {
  // The team's rank among the teams still starting in this round.
  int k = TeamStart;
  for (int16_t finished : FinishedTeams)
    if (finished < TeamStart) --k;
  return ThreeChars(Owner->BibOffset(Start) + k - Owner->GetTeamsStillIn(Start));
}

std::string Team::GetPoisitionEL(int16_t Start) const {
  LGR& league = *Owner;
  const int16_t c = league.GetCompetitionIndex(TeamName);
  // The position is the racers of all earlier competitions (a), plus this competition's racers in
  // earlier rounds (b), plus the team's order (o), less the teams ahead that have run out (d).
  // With 10 racers before it and teams of 1 and 4, the second team's round 3 gives 10 + 3 + 2 - 1
  // = 14.
  const int a = league.GetFinishedTeamsEL(c);
  const int b = league.BibOffsetEL(Start, c);
  const Competition& competition = league.GetCompeition(c);
  const int o = competition.GetTeamOrderEL(TeamName);
  // Teams ahead of this one in the competition that have no racer in this round.
  int d = 0;
  const int sumSlots = competition.isThree() ? 3 : 2;
  // Stops before the team's own slot, because a team behind it that has run out does not move it
  // forward.
  for (int slot = 0; slot < sumSlots && slot + 1 < o; ++slot) {
    const Team* team = league.FindTeam(competition.getTeam(slot));
    if (team && team->NumRacers < Start) ++d;
  }
  return ThreeChars(a + b + o - d);
}

// --- Competition -----------------------------------------------------------------

void Competition::SetPositionInformation() {
  // 999.99 stands for no time yet, and the counts and places start from 0 with it.
  MaleCount = FemaleCount = 0;
  MalePlace = FemalePlace = 0;
  MaleTime = FemaleTime = 999.99f;
}

void Competition::Clear() {
  TeamCount = 0;
  SetPositionInformation();
}

void Competition::SetTeam(const std::string& inputteam) {
  // A team beyond the four slots is ignored without a message. SetTeam appends, so the order of
  // calls becomes the team order that GetTeamOrderEL reports.
  if (TeamCount < 0 || TeamCount >= kMaxTeamsInCompetition) return;
  TeamNames[static_cast<size_t>(TeamCount)] = inputteam;
  ++TeamCount;
}

const std::string& Competition::getTeam(int slot) const {
  static const std::string none;
  return slot >= 0 && slot < kMaxTeamsInCompetition ? TeamNames[static_cast<size_t>(slot)] : none;
}

// A name that is not found answers 0, the same as the first team, so use isTeaminCompetition first
// where the difference matters.
int16_t Competition::GetTeamIndex(const std::string& TeamName) const {
  for (int slot = 0; slot < kMaxTeamsInCompetition; ++slot)
    if (TeamNames[static_cast<size_t>(slot)] == TeamName) return static_cast<int16_t>(slot);
  return 0;
}

bool Competition::isTeaminCompetition(const std::string& inputteam) const {
  const std::string name = common::TrimStr(inputteam);
  return std::find(TeamNames.begin(), TeamNames.end(), name) != TeamNames.end();
}

int16_t Competition::GetTotalRacers() const {
  int total = 0;
  // Free slots hold an empty name and are passed over; the others are looked up in the owning
  // league, where the racer counts live.
  for (const std::string& name : TeamNames)
    if (!name.empty()) total += Owner->GetNumberofRacers(name);
  return Clamp16(total);
}

// --- LGR: slots, look-ups and resets -----------------------------------------------

LGR& CurrentLeague() {
  static LGR league;
  return league;
}

void ResetState() { CurrentLeague().ResetAll(); }

Team& LGR::TeamAt(int slot) {
  // Slots are filled on first use, so the answer is never null, and at() throws for a slot outside
  // 0 to 7. Owner must be set here because the position methods reach the other teams through it.
  std::unique_ptr<Team>& team = Teams.at(static_cast<size_t>(slot));
  if (!team) {
    team = std::make_unique<Team>();
    team->Owner = this;
  }
  return *team;
}

Competition& LGR::GetCompeition(int slot) {
  // Asking for a competition also creates it, empty and owned by this league, so a slot that
  // exists is no sign that the draw used it.
  std::unique_ptr<Competition>& competition = Competitions.at(static_cast<size_t>(slot));
  if (!competition) {
    competition = std::make_unique<Competition>();
    competition->Owner = this;
  }
  return *competition;
}

int LGR::TeamIndexOfName(const std::string& name) {
  const std::string trimmed = common::TrimStr(name);
  // Only the first NumTeams slots are searched, so a team left in a higher slot by a longer list
  // is not found. The stored names were trimmed by SetTeams, which is why the name looked for is
  // trimmed too.
  for (int slot = 0; slot < NumTeams && slot < kMaxTeams; ++slot)
    if (TeamAt(slot).TeamName == trimmed) return slot;
  ShowError(TeamMessage(name, kTextNotInRace));
  return -1;
}

Team* LGR::FindTeam(const std::string& name) {
  if (name.empty()) return nullptr;  // a free slot of a competition
  const int slot = TeamIndexOfName(name);
  return slot < 0 ? nullptr : &TeamAt(slot);
}

int LGR::CompetitionOfTeam(const std::string& name) {
  for (int slot = 0; slot < kMaxCompetitions; ++slot)
    if (GetCompeition(slot).isTeaminCompetition(name)) return slot;
  // A team in no competition gets a message and then slot 0, so that callers always have a valid
  // slot. GetCompetitionIndex gives the same 0 silently.
  ShowError(common::GetResString(kTextInvalidCompetition));
  return 0;
}

int16_t LGR::GetCompetitionIndex(const std::string& inputteam) const {
  for (int slot = 0; slot < kMaxCompetitions; ++slot) {
    // This method is const and cannot create a competition, so it looks at the pointers and skips
    // the empty ones.
    const auto& competition = Competitions[static_cast<size_t>(slot)];
    if (competition && competition->isTeaminCompetition(inputteam))
      return static_cast<int16_t>(slot);
  }
  return 0;
}

void LGR::ResetLeague() {
  // The bibs to skip, the typed race level and the damage mark survive this reset. ResetForRace
  // also clears the bibs and the mark, and ResetAll the level as well.
  VsSet = TeamsSet = false;
  NumCompetitions = GroupCode = NumTeams = 0;
  LeagueCategory.clear();
  DrawText.clear();
  for (auto& team : Teams) team.reset();
  for (auto& competition : Competitions) competition.reset();
}

void LGR::ResetTeamAndVs() {
  // ResetLeague zeroes the group code, so it is saved across the call. The category is not saved,
  // and a caller that wants it must put it back.
  const int16_t code = GroupCode;
  ResetLeague();
  GroupCode = code;
}

void LGR::ResetForRace() {
  ResetLeague();
  MissingBibs.clear();
  Damaged = false;
}

void LGR::ResetAll() {
  ResetForRace();
  TypedRaceLevel.clear();
}

// --- LGR: teams, draw, group code, bibs to skip --------------------------------------

bool LGR::SetTeams(const std::string& inputTeams) {
  std::vector<std::string> names;
  if (!inputTeams.empty()) names = common::SplitAt(inputTeams, ',');
  // Tested before NumTeams changes, so a refused list leaves the old teams standing.
  if (names.size() > static_cast<size_t>(kMaxTeams)) {
    ShowError(common::GetResString(kTextTooManyTeams) + " " + inputTeams);
    return false;
  }
  NumTeams = 0;
  for (const std::string& name : names) {
    // The place in the list fixes the slot, and the slot is the draw letter: the first name is
    // team A, the third team C. An empty text sets zero teams and still marks the teams as set.
    TeamAt(NumTeams).TeamName = common::TrimStr(name);
    ++NumTeams;
  }
  TeamsSet = true;
  return true;
}

void LGR::SetDraw(const std::string& inputDraw) {
  // The text is only stored here, in capitals because SetOrderAndVs splits at a capital V. VsSet
  // therefore says that a draw was given, not that it could be read.
  DrawText = common::UCase(inputDraw);
  VsSet = true;
}

bool LGR::SetOrderAndVs() {
  struct Entry {
    int slot;
    int16_t start;
  };
  // Every part and entry is checked before anything changes.
  std::vector<std::vector<Entry>> parts;
  bool ok = true;
  std::array<bool, kMaxTeams> seen{};
  // A "-" parts the competitions and a "V" the teams within one. "A:1VB:2-C:3VD:4" gives two
  // competitions, the first with team A at start 1 and team B at start 2. The character between
  // letter and digit is not checked.
  const std::vector<std::string> pieces = common::SplitAt(DrawText, '-');
  if (pieces.size() > static_cast<size_t>(kMaxCompetitions)) ok = false;
  for (size_t p = 0; ok && p < pieces.size(); ++p) {
    const std::vector<std::string> entries = common::SplitAt(common::TrimStr(pieces[p]), 'V');
    if (entries.size() > 3) ok = false;
    std::vector<Entry> part;
    for (size_t e = 0; ok && e < entries.size(); ++e) {
      const std::string entry = common::TrimStr(entries[e]);
      if (entry.size() < 3 || entry[0] < 'A' || entry[0] > 'H' || entry[2] < '0' ||
          entry[2] > '9') {
        ok = false;
        break;
      }
      const int slot = entry[0] - 'A';
      // A letter may appear once in the whole draw, not once per competition, because a team has a
      // single start digit.
      if (seen[static_cast<size_t>(slot)]) {
        ok = false;
        break;
      }
      seen[static_cast<size_t>(slot)] = true;
      part.push_back({slot, static_cast<int16_t>(entry[2] - '0')});
    }
    parts.push_back(part);
  }
  if (!ok) {
    ShowError(common::GetResString(kTextBadDraw) + " " + DrawText);
    return false;
  }
  // SetTeam adds to what a competition already holds, so the competitions must be empty at this
  // point; ResetTeamAndVs empties them before a new draw.
  for (size_t p = 0; p < parts.size(); ++p) {
    for (const Entry& entry : parts[p]) {
      Team& team = TeamAt(entry.slot);
      team.TeamStart = entry.start;
      GetCompeition(static_cast<int>(p)).SetTeam(team.TeamName);
    }
  }
  NumCompetitions = static_cast<int16_t>(parts.size());
  Damaged = false;  // the draw has set the league up: its file may be written again
  SaveLeagueFile();
  return true;
}

void LGR::SetGroupCode(const std::string& inputGroupCode) {
  // The value is limited before the cast because converting a double too large for the integer
  // type is undefined. Clamp16 then sets the real bounds, so "40000" becomes 32767.
  const double value = std::nearbyint(common::ToDouble(common::TrimStr(inputGroupCode)));
  GroupCode = Clamp16(static_cast<long long>(std::clamp(value, -40000.0, 40000.0)));
}

int16_t LGR::SetMissingBibs(const std::string& inputstr) {
  // Gathered apart from MissingBibs, so that one bad item refuses the whole list and keeps the old
  // one. A blank text is accepted and means no bibs to skip.
  std::vector<int16_t> bibs;
  if (!common::TrimStr(inputstr).empty()) {
    for (const std::string& item : common::SplitAt(inputstr, ',')) {
      int16_t bib = 0;
      if (!ReadWhole16(item, bib)) {
        ShowError(common::GetResString(kTextBadBibs));
        return 1;
      }
      bibs.push_back(bib);
    }
  }
  // In ascending order, each once, so that each bib is passed over exactly once.
  std::sort(bibs.begin(), bibs.end());
  bibs.erase(std::unique(bibs.begin(), bibs.end()), bibs.end());
  MissingBibs = bibs;
  return 0;
}

// --- LGR: racer counts and checks ---------------------------------------------------

int16_t LGR::AddRacer(const std::string& inputteam, bool Valid) {
  const int slot = TeamIndexOfName(inputteam);
  if (slot < 0) return 1;
  TeamAt(slot).AddRacer(Valid);
  return 0;
}

void LGR::DeleteRacer(const std::string& inputteam, bool Valid) {
  if (Team* team = FindTeam(inputteam)) team->DelRacer(Valid);
}

int16_t LGR::CanaddRacer(const std::string& inputteam, bool Valid) {
  const int slot = TeamIndexOfName(inputteam);
  if (slot < 0) return 1;
  // 1 means an unknown team and 2 a full scorer quota. A racer who is not a scorer is never
  // refused for the quota.
  return TeamAt(slot).CanaddRacer(Valid) ? 0 : 2;
}

void LGR::ClearRacerInformation() {
  for (int slot = 0; slot < NumTeams && slot < kMaxTeams; ++slot) TeamAt(slot).ClearRacer();
}

int16_t LGR::GetNumberofRacers(const std::string& inputteam) {
  const Team* team = FindTeam(inputteam);
  return team ? team->NumRacers : int16_t{0};
}

bool LGR::IsRacerAllowedtoRace(const std::string& inputteam, int16_t Start) {
  const Team* team = FindTeam(inputteam);
  return team && team->IsRacerAllowed(Start);
}

bool LGR::isThree(const std::string& inputteam) {
  return GetCompeition(CompetitionOfTeam(inputteam)).isThree();
}

int LGR::FirstTeamWithoutRacers() {
  for (int slot = 0; slot < NumTeams && slot < kMaxTeams; ++slot)
    if (!TeamAt(slot).HasRacers()) return slot;
  return -1;
}

int LGR::FirstTeamOverScorerLimit() {
  for (int slot = 0; slot < NumTeams && slot < kMaxTeams; ++slot)
    if (!TeamAt(slot).ValidScoring()) return slot;
  return -1;
}

std::string LGR::AllTeamsHaveRacers() {
  const int slot = FirstTeamWithoutRacers();
  // An empty answer means that every team has racers. ValidateLeagueRace asks for the slot
  // instead, since a team with a blank name would look the same here.
  return slot < 0 ? "" : TeamAt(slot).TeamName;
}

std::string LGR::AllTeamsValid() {
  const int slot = FirstTeamOverScorerLimit();
  return slot < 0 ? "" : TeamAt(slot).TeamName;
}

bool LGR::ValidateLeagueRace() {
  // The counts start from zero, so that checking a race twice does not count its racers twice.
  ClearRacerInformation();
  bool known = true;
  const bool read = common::TrapErrors("ValidateLeagueRace", [&] {
    common::FileNumberGuard file(common::GetFreeFile());
    const long long count = racefile::OpenRecordsIfPresent(
        file.get(), racefile::RaceFilePath("RCR"), racefile::kRacerRecordLength);
    racefile::RacerCount = static_cast<int32_t>(count);
    racefile::RacerRecord record;
    for (long long recNo = 1; recNo <= count; ++recNo) {
      record.SetBytes(common::GetRecord(file.get(), recNo));
      if (record.IsDeleted()) continue;
      // A card field of seven zeros means no card, and such a racer counts for the team but not
      // towards its scorer limit.
      const bool carded = record.Text(rf::Card) != "0000000";
      // The first unknown team ends the count, and its message has been shown by then. The return
      // leaves only the lambda, so known carries the refusal out.
      if (AddRacer(common::TrimStr(record.Text(rf::Group)), carded) == 1) {
        known = false;
        return;
      }
    }
  });
  if (!read || !known) return false;
  if (const int slot = FirstTeamWithoutRacers(); slot >= 0) {
    ShowError(TeamMessage(common::TrimStr(TeamAt(slot).TeamName), kTextNoRacers));
    return false;
  }
  if (const int slot = FirstTeamOverScorerLimit(); slot >= 0) {
    ShowError(TeamMessage(common::TrimStr(TeamAt(slot).TeamName), kTextTooManyScorers));
    return false;
  }
  return true;
}

void LGR::AddDrawtoFooter() {
  common::TrapErrors("AddDrawtoFooter", [&] {
    if (racefile::HDRREAD(racefile::RaceFilePath("HDR"), racefile::HeaderMode::Entry) == 1) return;
    // Added after what the footer already holds, and written only when the header could be read
    // first.
    racefile::cFLD[racefile::hf::Footer1][1] += " DRAW: " + DrawText;
    racefile::WriteHeaderFile();
  });
}

// --- LGR: start positions and bibs ----------------------------------------------------

std::vector<int16_t> LGR::GetFinishedTeams(int16_t startPosition) {
  std::vector<int16_t> finished;
  // Lists the start digits of the teams with too few racers for this round. The closing 99 is
  // higher than any digit the draw can give, so it never lowers a team's rank in GetPoisition.
  for (int slot = 0; slot < NumTeams && slot < kMaxTeams; ++slot)
    if (TeamAt(slot).NumRacers < startPosition) finished.push_back(TeamAt(slot).TeamStart);
  if (finished.empty()) finished.push_back(99);
  finished.push_back(99);
  return finished;
}

int16_t LGR::GetTeamsStillIn(int16_t startPosition) {
  int count = 0;
  for (int slot = 0; slot < NumTeams && slot < kMaxTeams; ++slot)
    if (TeamAt(slot).NumRacers >= startPosition) ++count;
  return Clamp16(count);
}

int16_t LGR::BibOffset(int16_t startPositition) {
  int sum = 0;
  for (int slot = 0; slot < NumTeams && slot < kMaxTeams; ++slot)
    sum += std::min<int>(TeamAt(slot).NumRacers, startPositition);
  return Clamp16(sum);
}

int16_t LGR::GetFinishedTeamsEL(int16_t WorkingCompetitionindex) {
  int sum = 0;
  // In EL the competitions start one after another, so each one before this adds all its racers,
  // whatever the round.
  for (int slot = 0; slot < WorkingCompetitionindex && slot < kMaxCompetitions; ++slot)
    sum += GetCompeition(slot).GetTotalRacers();
  return Clamp16(sum);
}

namespace {

// Racer counts of the teams of a competition that the EL sums cover: its first three
// slots in a three-team competition, else its first two; free slots are left out.
template <typename F>
int SumOverELTeams(LGR& league, Competition& competition, F f) {
  int sum = 0;
  const int slots = competition.isThree() ? 3 : 2;
  for (int slot = 0; slot < slots; ++slot) {
    const std::string& name = competition.getTeam(slot);
    if (name.empty()) continue;
    sum += f(league.GetNumberofRacers(name));
  }
  return sum;
}

}  // namespace

int16_t LGR::BibOffsetEL(int16_t startPosition, int16_t Compeitionindex) {
  return Clamp16(SumOverELTeams(*this, GetCompeition(Compeitionindex),
                                [&](int n) { return std::min(n, startPosition - 1); }));
}

// Counts the covered teams with no racer in this round, wherever they stand; GetPoisitionEL takes
// off only those ahead. Together with GetTeamsStillInEL it adds up to the teams covered.
int16_t LGR::TeamOrderAdjustmentEL(int16_t startPosition, int16_t Compeitionindex) {
  return Clamp16(SumOverELTeams(*this, GetCompeition(Compeitionindex),
                                [&](int n) { return n < startPosition ? 1 : 0; }));
}

int16_t LGR::GetTeamsStillInEL(int16_t startPosition, int16_t competitionIndex) {
  return Clamp16(SumOverELTeams(*this, GetCompeition(competitionIndex),
                                [&](int n) { return n >= startPosition ? 1 : 0; }));
}

std::string LGR::ReturnPosition(const std::string& inputteam, int16_t startPosition) {
  const Team* team = FindTeam(inputteam);
  if (!team) return "";
  // EL runs each competition to its end before the next, while in other categories all teams take
  // turns round by round. An unknown team gives an empty text, which reads as no position.
  if (LeagueCategory == "EL") return team->GetPoisitionEL(startPosition);
  return team->GetPoisition(startPosition, GetFinishedTeams(startPosition));
}

std::string LGR::ReturnBib(const std::string& inputPosition) const {
  double read = 0;
  long value = 0;
  if (ReadPlainNumber(inputPosition, read)) value = std::lround(std::clamp(read, -1e6, 1e6));
  // Each skipped bib at or below the running value pushes it up by one. With 3 and 4 skipped,
  // position 2 keeps bib 2, and position 3 moves to 4 and then to 5. A text that is no number
  // starts from 0.
  for (int16_t missing : MissingBibs)
    if (missing <= value) ++value;
  return ThreeChars(static_cast<int>(value));
}

}  // namespace league
