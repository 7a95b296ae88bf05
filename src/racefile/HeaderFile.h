#pragma once
// The header file (HDR): ten records of 65 characters without line ends: report titles
// 1..5, the parameter record marked "XXX", footers 1..3 and the ski cross ladder code.
// The header globals below describe the race whose header was read (or written) last.
#include <array>
#include <cstdint>
#include <string>

namespace racefile {

constexpr int kHeaderRecordLength = 65;

// clang-format off
extern std::string HeaderRec;                     // record buffer, 65 characters
extern std::array<std::string, 6> HeaderTitles;   // 1..5, 65 characters each as read
extern std::array<std::string, 4> HeaderFooters;  // 1..3
extern std::string RaceDateLocation;  // columns 4-46, not trimmed
extern std::string RaceDiscipline;    // columns 47-48, not trimmed (" D", "SG")
extern std::string RaceGender;        // column 49
extern std::string RaceLevel;         // columns 50-52; "NAT" when blank
extern std::string NatRacerPad;       // columns 53-59; "1000.00" when blank
extern int16_t SeriesType;            // column 61
extern int16_t SeriesProvince;        // columns 63-64
extern std::string DisciplineName;    // twelve characters or a longer name
extern bool FisRules;                 // FIS race, or series of type 1 or 3
extern double DisciplineFValue;       // the race F-value
extern std::string LadderCode;        // gender + "08"/"16"/"32", or empty
extern std::string RaceCodex;         // the codex of the jury file (set by ReadJuryFile)
extern bool TwoRunSpeedRace;          // a downhill or super-G run in two runs
// clang-format on

// What a header read fills: Read and Check set the header globals, Entry also the header
// screen's fields (hf::Title1 .. hf::NatRacerPad) of cFLD.
enum class HeaderMode { Read, Check, Entry };

// Reads the header file at path as the mode says. 1 when the file holds no record (a missing
// file stays missing; no global changes), 0 otherwise.
int16_t HDRREAD(const std::string& path, HeaderMode mode);
// Writes the open race's header file from cFLD fields 1..12 and SeriesType,
// SeriesProvince and LadderCode.
void WriteHeaderFile();

// FisRules from RaceLevel and SeriesType.
bool ComputeFisRules();

void ResetHeaderState();

}  // namespace racefile
