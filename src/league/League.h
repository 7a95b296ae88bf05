#pragma once
// The league of the open race: up to eight club teams (draw letters A to H), up to four
// versus competitions of two or three teams parsed from the draw text, the league
// category and group code, the bibs to skip, and the racer counts of each team. The same
// object turns a racer's team and his order within it into a start position and a bib.
// Its saved form is the race's LGR file (league/LeagueFile.h). Member names are the ones
// the league rules use, spelling included, so that a reader can find each rule.
// CurrentLeague() is the one LGR object; opening a race empties it (ResetLeagueState), keeping only
// the race level typed on a header in the run. ValidateLeagueRace only reads the racer file. The
// scoring rules are members of these classes (league/LeagueScoring.cpp: Points, quotas, places,
// team scores). Picking racers reaches the league category through the hook
// racers::SetLeagueCategory, which league::InstallLeagueHooks (main.cpp) sets.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace league {

class LGR;

constexpr int kMaxTeams = 8;
constexpr int kMaxCompetitions = 4;
constexpr int kMaxTeamsInCompetition = 4;  // slots of a competition (the draw gives at most 3)

// The placing points by place (from 1) of the four tables; a place beyond a table scores 0.
// The category of the owning league chooses the EL tables.
class Points {
 public:
  int16_t GetPoints(bool isThree, int16_t place) const;

  static const std::array<int16_t, 10> TwoTeamPoints;
  static const std::array<int16_t, 15> ThreeTeamPoints;
  static const std::array<int16_t, 30> ELTwoTeamPoints;
  static const std::array<int16_t, 30> ELThreeTeamPoints;
  const LGR* Owner = nullptr;
};

class Team {
 public:
  // Scoring quotas of the league's category (EL 7/7/10 and 13 participation points; K1,
  // K2, J1, J2 5/5/7 and none; any other category keeps them), score and participation
  // points back to 0.
  void SetScoreInfo();
  bool CanScore(const std::string& Gen) const;
  // Uses a slot of the gender when one is left and adds the points, rounded half to even.
  void Score(const std::string& Gen, float Points);
  float IndvidualScore(const std::string& Gen, int16_t place);
  void SetParticipationPoints();
  int16_t GetParticipationPoints();
  bool IsRacerAllowed(int16_t Start) const { return Start <= ScorerLimit; }
  void AddRacer(bool Zero);
  void DelRacer(bool Zero);
  bool CanaddRacer(bool Zero) const { return !Zero || NumScorers + 1 <= ScorerLimit; }
  void ClearRacer() { NumRacers = NumScorers = 0; }
  bool HasRacers() const { return NumRacers != 0; }
  bool ValidScoring() const { return NumScorers <= ScorerLimit; }
  int16_t GetNumberofRacers() const { return NumRacers; }
  void SetTeamName(const std::string& inputTeamName) { TeamName = inputTeamName; }
  const std::string& GetTeamName() const { return TeamName; }
  void setstart(int16_t inputStart) { TeamStart = inputStart; }
  int16_t getStart() const { return TeamStart; }
  int16_t GetTeamStart() const { return TeamStart; }
  void SetTeamStart(int16_t InputTeamStart) { TeamStart = InputTeamStart; }
  int16_t GetTeamScore() const { return TeamScore; }
  // Start positions of this team's racer in round Start (three characters).
  std::string GetPoisitionEL(int16_t Start) const;
  std::string GetPoisition(int16_t Start, const std::vector<int16_t>& FinishedTeams) const;
  // One line of the LGR file, CR LF included; Unserialize takes it without its line end.
  std::string Serialize() const;
  // False (fields read so far kept) at a field that is not a whole 16-bit number.
  bool Unserialize(const std::string& line);

  std::string TeamName;
  int16_t MaleSlots = 0;
  int16_t FemaleSlots = 0;
  int16_t ScoringSlots = 0;
  int16_t TeamScore = 0;
  int16_t ParticipationCap = 0;
  int16_t TeamStart = 0;
  int16_t ScorerLimit = 14;
  int16_t NumScorers = 0;
  int16_t NumRacers = 0;
  int16_t ParticipationPoints = 0;
  Points PlacingPoints;
  LGR* Owner = nullptr;  // the league that holds the team
};

class Competition {
 public:
  void SetPositionInformation();
  void Clear();
  void SetTeam(const std::string& inputteam);
  bool isThree() const { return TeamCount == 3; }
  const std::string& getTeam(int slot) const;
  int16_t GetTeamIndex(const std::string& TeamName) const;
  int16_t GetTeamOrderEL(const std::string& TeamName) const {
    return static_cast<int16_t>(GetTeamIndex(TeamName) + 1);
  }
  bool isTeaminCompetition(const std::string& inputteam) const;
  int16_t GetTotalRacers() const;
  // The racer's place in his list (one list in EL, else one per gender): equal times
  // (other than 999.99) share a place, and the place after them is skipped.
  int16_t GetCompeitionPosition(const std::string& Gen, float Time);
  // Grand total (score and participation points) and participation points of the team in
  // a name slot.
  int16_t GetTeamScore(int slot);
  int16_t GetTeamPartPoints(int slot);
  std::string Serialize() const;
  bool Unserialize(const std::string& line);

  std::array<std::string, kMaxTeamsInCompetition> TeamNames;
  int16_t TeamCount = 0;
  int16_t MaleCount = 0;
  int16_t FemaleCount = 0;
  int16_t MalePlace = 0;
  int16_t FemalePlace = 0;
  float MaleTime = 999.99f;
  float FemaleTime = 999.99f;
  LGR* Owner = nullptr;  // the league that holds the competition
};

class LGR {
 public:
  LGR() = default;
  LGR(const LGR&) = delete;
  LGR& operator=(const LGR&) = delete;

  void SetTempCatagory(const std::string& inputstr) { TypedRaceLevel = inputstr; }
  const std::string& GetTempCatagory() const { return TypedRaceLevel; }
  // 0 taken (sorted, each bib once), 1 refused with text 7514 (the list is kept).
  int16_t SetMissingBibs(const std::string& inputstr);
  const std::vector<int16_t>& GetMissingBibs() const { return MissingBibs; }
  // False, with a message and nothing changed, for more than eight names.
  bool SetTeams(const std::string& inputTeams);
  void SetDraw(const std::string& inputDraw);
  Competition& GetCompeition(int slot);
  // Builds the competitions from the draw text and saves the league; a draw text the
  // eight teams and four competitions cannot hold is refused with a message, and then
  // nothing is kept or written (false).
  bool SetOrderAndVs();
  void SetGroupCode(const std::string& inputGroupCode);
  int16_t GetGroupCode() const { return GroupCode; }
  // Scoring (league/LeagueScoring.cpp): quotas, scores and place lists reset before a
  // scoring run, then per racer in time order CanScore, GetPosition, SetIndviudalScore
  // and SetTeamScore.
  void SetScoreInformation();
  bool CanScore(const std::string& inputteam, const std::string& Gen);
  int16_t GetPosition(const std::string& inputteam, const std::string& Gen, float Time);
  float SetIndviudalScore(const std::string& inputteam, int16_t Positition, const std::string& Gen);
  void SetTeamScore(const std::string& inputteam, float Points, const std::string& Gen);
  int16_t GetTeamScore(const std::string& teamstr);
  int16_t GetParticpationPoints(const std::string& teamstr);
  int16_t getNumberofCompetitions() const { return NumCompetitions; }
  bool IsRacerAllowedtoRace(const std::string& inputteam, int16_t Start);
  std::vector<int16_t> GetFinishedTeams(int16_t startPosition);
  int16_t GetFinishedTeamsEL(int16_t WorkingCompetitionindex);
  std::string AllTeamsHaveRacers();
  std::string AllTeamsValid();
  int16_t GetTeamsStillInEL(int16_t startPosition, int16_t competitionIndex);
  int16_t GetTeamsStillIn(int16_t startPosition);
  std::string ReturnBib(const std::string& inputPosition) const;
  std::string ReturnPosition(const std::string& inputteam, int16_t startPosition);
  int16_t AddRacer(const std::string& inputteam, bool Valid);
  void DeleteRacer(const std::string& inputteam, bool Valid);
  int16_t CanaddRacer(const std::string& inputteam, bool Valid);
  void ClearRacerInformation();
  bool isThree(const std::string& inputteam);
  int16_t BibOffsetEL(int16_t startPosition, int16_t Compeitionindex);
  int16_t TeamOrderAdjustmentEL(int16_t startPosition, int16_t Compeitionindex);
  int16_t BibOffset(int16_t startPositition);
  void ResetTeamAndVs();
  bool IsTeamsSet() const { return TeamsSet; }
  bool IsVsSet() const { return VsSet; }
  // A category holding "," is not taken: it would split the league file's first line.
  void SetCatagory(const std::string& Cat) {
    if (Cat.find(',') == std::string::npos) LeagueCategory = Cat;
  }
  int16_t GetNumberofTeams() const { return NumTeams; }
  const std::string& GetCatagory() const { return LeagueCategory; }
  int16_t GetNumberofRacers(const std::string& inputteam);
  int16_t GetCompetitionIndex(const std::string& inputteam) const;
  std::string Serialize() const;
  // Restores the league from the LGR file's text. A text that is not a whole league file
  // (under 13 lines, a bad Boolean or number, more teams, competitions or names than the
  // league holds) leaves the league empty and answers false.
  bool Unserialize(const std::string& inputstr);
  void AddDrawtoFooter();
  // Recounts the teams' racers from the racer file, which it only reads.
  bool ValidateLeagueRace();

  // The team of a slot, created when empty (slots 0..7).
  Team& TeamAt(int slot);
  const std::string& GetDrawText() const { return DrawText; }
  // Everything back to a new object's values, the level typed and the bibs to skip too.
  void ResetAll();
  // The league file was unreadable: saves keep it until a draw sets the league up again.
  bool IsDamaged() const { return Damaged; }
  void SetDamaged(bool damaged) { Damaged = damaged; }
  // Empty league, with the race's bibs to skip cleared (opening another race).
  void ResetForRace();

 private:
  friend class Team;
  friend class Competition;
  void ResetLeague();
  // The first of slots 0..NumTeams-1 whose team has no racers (or too many carded
  // ones), -1 when none.
  int FirstTeamWithoutRacers();
  int FirstTeamOverScorerLimit();
  // -1 (after the message "Team <name> is not in the race.") when no team has the name.
  int TeamIndexOfName(const std::string& name);
  int CompetitionOfTeam(const std::string& name);
  // The team of a name that the caller knows is in the race (validated).
  Team* FindTeam(const std::string& name);

  std::array<std::unique_ptr<Team>, kMaxTeams> Teams;
  bool TeamsSet = false;
  std::array<std::unique_ptr<Competition>, kMaxCompetitions> Competitions;
  bool VsSet = false;
  int16_t NumCompetitions = 0;
  int16_t GroupCode = 0;
  std::string LeagueCategory;
  std::string TypedRaceLevel;
  std::string DrawText;
  std::vector<int16_t> MissingBibs;
  int16_t NumTeams = 0;
  bool Damaged = false;
};

// The one league object, created on first use.
LGR& CurrentLeague();

// A new league object (tests).
void ResetState();

// Right-aligned in three characters: 8 -> "  8".
std::string ThreeChars(int value);

// A whole 16-bit number written plainly (blanks around it, a sign, digits); false for any
// other text, an empty one included.
bool ReadWhole16(const std::string& text, int16_t& value);
// A plain decimal number (blanks around it, a sign, digits with at most one "."); false
// for any other text.
bool ReadPlainNumber(const std::string& text, double& value);

}  // namespace league
