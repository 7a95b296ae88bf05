#pragma once
// The field numbers of the race file records by name. A field's number is its row of cFLD
// while the record is unpacked and its index in the record layouts; the numbers are fixed
// by the files already written, so each name carries its number.
// Example: cFLD[rf::Run1Time][1] is field 15. The names are grouped by record: racer (rf), header
// (hf), jury (jf), weather (wf), forerunner (ff).

namespace racefile {

// The racer record (RCR), rows 1..45 of cFLD, row 46 the record version.
namespace rf {
constexpr int Name = 1;  // "DELETED RECORD" for a deleted racer
constexpr int Card = 2;  // competitor card used in this race
constexpr int Club = 3;
constexpr int SeedPoints = 4;  // the race discipline's seed points, "####.##"
constexpr int Bib = 5;
constexpr int Run1Start = 6;  // run-1 start position
constexpr int Run2Start = 7;  // run-2 start position
constexpr int Category = 8;
constexpr int BirthYear2 = 9;  // two-digit birth year of older records
constexpr int TotalTime = 10;
constexpr int RacePoints = 11;  // league points in league races
constexpr int Run1Status = 12;  // "DNS", "DNF", "DSQ", "DNQ", "NPS" or blank
constexpr int Run2Status = 13;
constexpr int Run1Gate = 14;       // run-1 disqualification gate, right-aligned
constexpr int Run1Time = 15;       // after the para factor in para events
constexpr int Run2Time = 16;       // after the para factor in para events
constexpr int Run1Entered = 17;    // run-1 time as entered
constexpr int Run2Entered = 18;    // run-2 time as entered
constexpr int BirthYear = 19;      // four digits
constexpr int Nation = 20;         // division in national races
constexpr int Gender = 21;         // "M" or "F"
constexpr int BestOfTime = 22;     // league races
constexpr int Place = 23;          // league place, or the final ski cross rank
constexpr int SxQualRank = 23;     // ski cross qualification or seeding rank (same field)
constexpr int HeatSlot = 24;       // ski cross heat-slot code of the ladder place
constexpr int LadderColumn8 = 25;  // kept for the ladder's column 8 only
constexpr int LadderColumn9 = 26;  // kept for the ladder's column 9 only
constexpr int SeedDH = 27;         // per-discipline seed points, -1 for none
constexpr int SeedSL = 28;
constexpr int SeedGS = 29;
constexpr int SeedSG = 30;
constexpr int SeedSC = 31;  // SC and AC together
constexpr int SeedSX = 32;
constexpr int SeedKK = 33;
constexpr int SxSeedRank = 34;      // ski cross seed rank
constexpr int Group = 35;           // para class in para events
constexpr int SeedDiscipline = 36;  // the discipline code field 4's points belong to
constexpr int ParaFactor = 37;
constexpr int UnofficialTotal = 38;  // total of the recreational results
constexpr int FinishPlace = 39;      // place by race points, set by the calculation
constexpr int AlpineCard = 40;
constexpr int SxCard = 41;
constexpr int LadderBib = 42;      // a single blank without a ladder place
constexpr int LadderColumn4 = 43;  // kept for the ladder's column 4 only
constexpr int SxRaceRank = 44;
constexpr int Run2Gate = 45;  // run-2 disqualification gate, left-aligned
constexpr int Version = 46;   // row of cFLD only, not a record field
}  // namespace rf

// The header record (HDR).
namespace hf {
constexpr int Title1 = 1;  // the sanctioning organisation
constexpr int Title2 = 2;  // the event name
constexpr int Title3 = 3;
constexpr int Title4 = 4;
constexpr int Title5 = 5;
constexpr int DateLocation = 6;
constexpr int Discipline = 7;
constexpr int Gender = 8;
constexpr int Footer1 = 9;
constexpr int Footer2 = 10;
constexpr int Footer3 = 11;
constexpr int Level = 12;
constexpr int NatRacerPad = 13;  // kept beside the header, not on the form
}  // namespace hf

// The jury record (JRY).
namespace jf {
constexpr int TechnicalDelegate = 1;
constexpr int CourseName = 2;
constexpr int CourseName2 = 3;
constexpr int TdCandidate = 4;
constexpr int TdCandidateValue = 5;  // the TD candidate record's unused value columns
constexpr int TdCandidateValue2 = 6;
constexpr int Referee = 7;
constexpr int StartElevation = 8;
constexpr int StartElevation2 = 9;
constexpr int ChiefOfRace = 10;
constexpr int FinishElevation = 11;
constexpr int FinishElevation2 = 12;
constexpr int AssistantReferee = 13;
constexpr int VerticalDrop = 14;
constexpr int VerticalDrop2 = 15;
constexpr int StartReferee = 16;
constexpr int CourseLength = 17;
constexpr int CourseLength2 = 18;
constexpr int FinishReferee = 19;
constexpr int FinishRefereeValue = 20;  // the finish referee record's unused value columns
constexpr int FinishRefereeValue2 = 21;
constexpr int ChiefOfCourse = 22;
constexpr int Homologation = 23;
constexpr int Homologation2 = 24;
constexpr int RaceAdministrator = 25;
constexpr int OldCodex = 26;                 // where older jury files kept the codex
constexpr int RaceAdministratorValue2 = 27;  // unused
constexpr int ChiefOfTiming = 28;
constexpr int ChiefOfTimingValue = 29;  // unused; the codex is the record's second value
constexpr int Codex = 30;
}  // namespace jf

// The weather record (WTH).
namespace wf {
constexpr int Weather = 1;
constexpr int Snow = 2;
constexpr int TemperatureTop = 3;
constexpr int TemperatureBottom = 4;
constexpr int FValue = 5;  // the race points F factor
constexpr int ZFactor = 6;
constexpr int CategoryAdder = 7;
constexpr int ClassLevel = 8;  // race class level code
constexpr int MinimumPenalty = 9;
constexpr int MaximumPenalty = 10;
}  // namespace wf

// The forerunner record (FOR): record k holds fields 2k-1 (run 1) and 2k (run 2).
namespace ff {
constexpr int CourseSetter = 1;
constexpr int CourseSetter2 = 2;  // run 2, as every even field
constexpr int Forerunner1 = 3;
constexpr int Forerunner1Run2 = 4;
constexpr int Forerunner2 = 5;
constexpr int Forerunner2Run2 = 6;
constexpr int Forerunner3 = 7;
constexpr int Forerunner3Run2 = 8;
constexpr int Forerunner4 = 9;
constexpr int Forerunner4Run2 = 10;
constexpr int Forerunner5 = 11;
constexpr int Forerunner5Run2 = 12;
constexpr int Forerunner6 = 13;
constexpr int Forerunner6Run2 = 14;
constexpr int Gates = 15;  // "gates/turns" in the file, gates alone on the screen
constexpr int Gates2 = 16;
constexpr int StartTime = 17;
constexpr int StartTime2 = 18;
constexpr int Turns = 19;  // screen only; saved inside the gates field
constexpr int Turns2 = 20;
}  // namespace ff

}  // namespace racefile
