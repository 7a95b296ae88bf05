/*
 * Runs three ski cross checks on working copies of one sample race: the ladder exchange file, the
 * order of DNF and DNS racers in the ladder ranks, and the official results for DNF racers who
 * keep a ladder place. Each check sets the process-wide race state, empties the dialog log, runs
 * the program's own routine and reads back what it produced. Scripted answers must be in place
 * before the routine starts and are cleared after it, so none is left for a later dialog. A check
 * notes FailureCount on entry and writes its PASS line only if the count has not moved.
 */
#include "selftest/SkiCrossChecks.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <vector>

#include "common/DialogScript.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/LineFiles.h"
#include "common/NumberText.h"
#include "common/Paths.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RaceStateFile.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"
#include "reports/ReportState.h"
#include "results/OfficialResults.h"
#include "selftest/RaceChecks.h"
#include "selftest/SelfTestRunner.h"
#include "session/CalcState.h"
#include "session/ShellState.h"
#include "skicross/LadderFile.h"
#include "skicross/LadderOutput.h"
#include "skicross/SXRankStore.h"

namespace rf = racefile::rf;

namespace selftest {

namespace {

// ---- the committed sample race SXLADDER: its data, not the program's ----

constexpr const char* kRace = "SXLADDER";
// Its racer records that SXRANK prepares.
constexpr int kRaceRecords = 16;
// Its ladder code for the exchange file's name.
constexpr const char* kRaceLadderCode = "M16";
// The seeding DNF racers that keep a ladder place after SXRANK's preparation, by last
// name, with the rank the official results must give them (records 3, 15 and 16).
struct RankedDnf {
  // Compared exactly with the last-name field of the .SD6 line.
  const char* lastName;
  int rank;
};
// Keep these in rising rank order: the expected text is built in this order and compared with one
// built in the order of the .SD6 lines.
constexpr RankedDnf kRankedDnfRacers[] = {{"CLOUTIER", 1}, {"OUIMET", 13}, {"PARADIS", 14}};
// Racers the official results rank: all but KEATING (record 11, the qualification's DNS,
// which the preparation also gives the rank 999) and NADEAU (record 14, a DNF left
// without ladder bib). A DNS racer elsewhere would be ranked 14th behind KEATING and put
// OUIMET and PARADIS at 12 and 13.
constexpr int kRankedRacers = 14;
// What SD7 lists of the racers left out of the ranking, status and run = last name.
constexpr const char* kUnrankedRacers = "DNS1=KEATING DNF1=NADEAU ";

// The first round of a ladder of 16: heats 9 to 12 of four slots.
constexpr int kFirstHeat = 9;
constexpr int kLastHeat = 12;
constexpr int kSlotsPerHeat = 4;
// Reader misses written one by one before only the summary counts them.
constexpr int kMissesShown = 8;

// What SXLDR keeps of each racer record, trimmed.
struct LadderRacer {
  std::string name;
  std::string ladderBib;
  // Taken from the record's Place field; the ladder file must give the same text back as the real
  // rank.
  std::string qualRank;
};

// The ladder file's convention: NUL stands for bytes never written.
std::string WithoutNuls(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '\0'), text.end());
  return text;
}

// Bib lists are "5,7,9"; membership by the whole number between commas.
bool InList(const std::string& list, int bib) {
  // The added commas keep bib 5 from matching inside "15,7": ",15,7," does not hold ",5,". An
  // empty list becomes ",," and matches no bib.
  return ("," + list + ",").find("," + std::to_string(bib) + ",") != std::string::npos;
}

std::string Digits3(int n) { return common::PadLeft(std::to_string(n), 3); }

// Checks one slot in three steps: its bib must belong to a racer, the rank record under its seed
// must hold that racer's real rank, and the racer list under the same seed must give his name. It
// adds to the caller's totals, which TestSxLadder judges after all slots are read.
void CheckHeatSlot(const std::string& ladderFile, int heat, int slot,
                   const std::vector<LadderRacer>& racers, int& found, int& misses,
                   std::map<int, int>& uses) {
  const std::string p = std::string("SXLDR ") + kRace;
  skicross::LadderFields fields;
  skicross::ReadLadderRecord(ladderFile, static_cast<int16_t>(heat), static_cast<int16_t>(slot),
                             fields);
  const std::string seed = common::TrimStr(WithoutNuls(fields[1]));
  const std::string bib = common::TrimStr(WithoutNuls(fields[2]));
  // An empty slot is no failure here; a racer missing from the heats shows up later, when found is
  // compared with the record count.
  if (bib.empty()) return;
  ++found;
  const std::string h = ": heat " + std::to_string(heat) + " slot " + std::to_string(slot);

  const LadderRacer* racer = nullptr;
  for (const LadderRacer& r : racers)
    if (r.ladderBib == bib) racer = &r;
  if (!racer) {
    TestFail(p + h + " holds bib " + bib + ", which is not a racer in the race");
    return;
  }

  std::string rank;
  if (skicross::ReadLadderRankRecord(ladderFile, seed, rank)) {
    if (rank != racer->qualRank)
      TestFail(p + h + " bib " + bib + " should show the real rank '" + racer->qualRank +
               "' but the file gives '" + rank + "'");
  } else {
    TestFail(p + h + " bib " + bib + ": the file records no real qualification rank");
  }

  // The reader "rank": the seed text is the key to the racer-list record.
  long key = -1;
  if (common::IsNumericText(seed, false, false))
    key = std::lround(std::nearbyint(common::LeadingNumber(seed)));
  if (key >= 1 && key <= 99) ++uses[static_cast<int>(key)];
  std::string got;
  // The upper limit keeps the key within what the int16_t cast below can hold.
  if (key >= 0 && key <= 32000) {
    try {
      skicross::LadderFields list;
      // The racer list is read as heat 100 with the key as slot, so seed 7 is reported as record
      // 107.
      skicross::ReadLadderRecord(ladderFile, 100, static_cast<int16_t>(key), list);
      got = common::TrimStr(WithoutNuls(list[10]));
    } catch (const std::exception&) {
      // A failed read counts as an empty name, so it is reported as a miss of this slot and the
      // other slots are still checked.
      got.clear();
    }
  }
  if (got == racer->name) return;
  // The counter rises for every miss, but only the first eight become failures; with 12 misses,
  // FailureCount grows by 8 and the summary line says 12.
  if (++misses <= kMissesShown)
    TestFail(p + " reader=rank" + h + " bib " + bib + " rank '" + seed + "' should show '" +
             racer->name + "' but the reader gets '" + got + "' (" +
             (key >= 0 ? "record " + std::to_string(key + 100) : "no key, so no name is read") +
             ")");
}

// Each racer record of the copy read and written back whole, with the times, points and
// ski cross ranks the check rests on.
void PrepareRankRecords(const std::string& racerFile) {
  for (int rec = 1; rec <= kRaceRecords; ++rec) {
    racefile::RacerRecord record;
    // A copy with fewer than 16 records ends the check with an error, since the expected ranks
    // would no longer hold.
    if (!racefile::ReadRacerFileRecord(racerFile, rec, record))
      throw common::RunError(62, "Input past end of file");
    // Must come before the DNF branch, which sets the times of its records back to zero.
    record.SetSingle(rf::Run1Time, record.Single(rf::TotalTime));
    // Points fall as the record number rises, from 99 for record 1 to 84 for record 16, so no two
    // records start with the same value.
    record.SetSingle(rf::RacePoints, static_cast<float>(100 - rec));
    record.SetText(rf::SxRaceRank, Digits3(rec));
    if (rec == 1) record.SetText(rf::SxRaceRank, "  3");
    // Of these four DNF racers, record 14 alone loses its ladder bib below; the other three must
    // still be ranked, with time 0.00.
    if (rec == 3 || rec == 14 || rec == 15 || rec == 16) {
      record.SetText(rf::Run1Status, "DNF");
      record.SetSingle(rf::TotalTime, 0.0f);
      record.SetSingle(rf::Run1Time, 0.0f);
      record.SetSingle(rf::Run1Entered, 0.0f);
    }
    if (rec == 3) record.SetText(rf::SxRaceRank, "  1");
    if (rec == 14) record.SetText(rf::LadderBib, "   ");
    if (rec == 11) {
      record.SetText(rf::SxRaceRank, "999");
      record.SetSingle(rf::RacePoints, 0.0f);
    }
    racefile::WriteRacerFileRecord(racerFile, rec, record);
  }
}

void WriteOneLine(const std::string& path, const std::string& line) {
  const int n = common::GetFreeFile();
  common::FileNumberGuard guard(n);
  common::OpenFile(n, path, common::FileMode::Output);
  common::WriteLine(n, line);
}

}  // namespace

// Writes the ladder file of the copied race through LdrOut and checks that each first-round slot
// leads back to the right racer. The racers are read from the copy before LdrOut runs, so the
// expected names and ranks do not depend on what it does.
void TestSxLadder(const std::string& raceFolder, const std::string& workRoot) {
  const int before = FailureCount;
  DialogCount = 0;
  QueryInputCount = 0;
  DialogLog.clear();
  const std::string r = kRace;
  const std::string p = "SXLDR " + r;
  if (!FileThere(raceFolder + r + ".RCR")) {
    TestFail("SXLDR: sample race " + r + ".RCR not found in " + raceFolder);
    return;
  }
  try {
    const std::string w = workRoot + "work" + r + "/";
    CopyRaceFiles(raceFolder, r, w);

    std::vector<LadderRacer> racers;
    const std::string racerFile = w + r + ".RCR";
    const int32_t m = racefile::RacerFileRecordCount(racerFile);
    for (int rec = 1; rec <= m; ++rec) {
      racefile::RacerRecord record;
      if (!racefile::ReadRacerFileRecord(racerFile, rec, record)) break;
      racers.push_back({common::TrimStr(record.Text(rf::Name)),
                        common::TrimStr(record.Text(rf::LadderBib)),
                        common::TrimStr(record.Text(rf::Place))});
    }

    // The race in use is set by hand here, without reading the header, so the ladder code and
    // discipline must be given too.
    racefile::RaceFolder = w;
    racefile::RaceName = r;
    racefile::RaceOpen = true;
    racefile::LadderCode = kRaceLadderCode;
    racefile::RaceDiscipline = "SX";
    ClearScriptedAnswers();
    // The dialogs are recognised by their resource texts; both get the answer "1". A dialog left
    // unanswered is reported after the call.
    AddScriptedAnswer(common::GetResString(4525), "1");
    AddScriptedAnswer(common::GetResString(2613), "1");
    SelfTestFolder = w;
    // An exchange file of an earlier run must not pass for one written now.
    for (const std::string& old : FilesWithExtension(w, "MRC")) DeleteFileQuiet(w + old);

    WriteProgress("sxldr: LdrOut start");
    skicross::LdrOut(false);
    WriteProgress("sxldr: LdrOut done");
    ClearScriptedAnswers();
    ReportUnexpectedDialogs("SXLDR", r);

    const std::vector<std::string> written = FilesWithExtension(w, "MRC");
    if (written.empty()) {
      TestFail(p + ": LdrOut produced no .LDR file");
      return;
    }
    // Files of this extension were deleted before the call, so the first one found was written by
    // this run.
    const std::string ladderFile = w + written.front();

    int found = 0;
    int misses = 0;
    std::map<int, int> uses;
    // Four heats of four slots give 16 places, one for each racer of the sample race.
    for (int heat = kFirstHeat; heat <= kLastHeat; ++heat)
      for (int slot = 1; slot <= kSlotsPerHeat; ++slot)
        CheckHeatSlot(ladderFile, heat, slot, racers, found, misses, uses);

    // Slots with an unknown bib are counted as well, so this compares filled slots with racer
    // records, not matched names.
    if (found != m)
      TestFail(p + ": " + std::to_string(found) + " racers found in the round 1 heats, expected " +
               std::to_string(m));
    // Two slots with the same seed would both lead to one racer-list record, so one of them could
    // not show its own name.
    for (const auto& [seed, count] : uses)
      if (count > 1)
        TestFail(p + ": rank " + std::to_string(seed) + " is written in " + std::to_string(count) +
                 " heat slots; ranks must be unique so names can be looked up by rank");
    if (misses > 0)
      WriteResultLine(p + " reader=rank: " + std::to_string(misses) + " of " +
                      std::to_string(found) + " heat slots do not resolve to the right name");
    if (FailureCount == before)
      WriteResultLine("PASS SXLDR " + r +
                      ": every heat slot has a unique numeric rank, resolves to the right name "
                      "and keeps the real qualification rank");
  } catch (const std::exception& e) {
    ClearScriptedAnswers();
    TestFail(p + ": " + RuntimeErrorText(e));
  }
}

// Runs the order questions on three mixes of DNF and DNS bibs. The race is copied outside any try
// block here, so a copy error goes up to RunSelfTest and ends the run; errors within a case are
// caught by that case.
void TestSxTie(const std::string& raceFolder, const std::string& workRoot) {
  const int before = FailureCount;
  const std::string r = kRace;
  if (!FileThere(raceFolder + r + ".HDR")) {
    TestFail("SXTIE: sample race " + r + ".HDR not found in " + raceFolder);
    return;
  }
  const std::string w = workRoot + "workSXTIE/";
  CopyRaceFiles(raceFolder, r, w);
  racefile::RaceFolder = w;
  racefile::RaceName = r;
  racefile::RaceOpen = true;
  racefile::RaceDiscipline = "SX";

  // The answer 5,9,7 differs from the bib order 5,7,9, so the case passes only if the answer was
  // applied.
  TestSxTieCase("three DNS", "", "5,7,9", "", "5,9,7", "5,9,7");
  TestSxTieCase("two DNF two DNS", "3,4", "5,7", "4,3", "7,5", "4,3,7,5");
  // One racer of each kind leaves nothing to order, so neither question may appear; the DNF still
  // comes before the DNS.
  TestSxTieCase("one DNF one DNS", "4", "5", "", "", "4,5");

  if (FailureCount == before)
    WriteResultLine("PASS SXTIE: DNF and DNS order prompts apply to the ladder ranks");
}

// An empty answer means that the question must not appear. Its script entry is then left out, so a
// question shown anyway stays unanswered and is reported.
void TestSxTieCase(const std::string& caseName, const std::string& dnfBibs,
                   const std::string& dnsBibs, const std::string& dnfAnswer,
                   const std::string& dnsAnswer, const std::string& expectedLastBibs) {
  constexpr int kRows = 16;
  const std::string c = "SXTIE " + caseName;
  try {
    // One extra row and column let the table be used from index 1; row 0 and column 0 stay blank.
    skicross::SXRankTable table(kRows + 1, std::vector<std::string>(5));
    for (int i = 1; i <= kRows; ++i) {
      auto& row = table[static_cast<size_t>(i)];
      row[1] = Digits3(i);
      row[2] = Digits3(i);
      // Times rise with the row, from "041.00" to "056.00", so the untouched racers are already in
      // rank order. The marker times 997.00 and 999.00 lie above them all, with DNF below DNS.
      row[3] = "0" + std::to_string(i + 40) + ".00";
      if (InList(dnfBibs, i)) row[3] = "997.00";
      if (InList(dnsBibs, i)) row[3] = "999.00";
      row[4] = std::to_string(i);
    }

    DialogCount = 0;
    QueryInputCount = 0;
    DialogLog.clear();
    ClearScriptedAnswers();
    AddScriptedAnswer(common::GetResString(2601), "2");
    AddScriptedAnswer("Please Pick The Correct Type", "2");
    if (!dnfAnswer.empty()) AddScriptedAnswer("More then one DNF", dnfAnswer);
    if (!dnsAnswer.empty()) AddScriptedAnswer("More then one DNS", dnsAnswer);

    if (!skicross::StoreSXRanks(table, kRows)) TestFail(c + ": StoreSXRanks returned False");
    ClearScriptedAnswers();
    // Unanswered dialogs are reported and leave the log empty, so neither order question
    // is then found below.
    ReportUnexpectedDialogs("SXTIE", caseName);

    const bool dnfShown = DialogLog.find("More then one DNF") != std::string::npos;
    // Fails both ways: a question that was expected but not shown, and one shown with nothing to
    // order.
    if (dnfShown != !dnfAnswer.empty())
      TestFail(c + ": DNF order prompt " +
               (dnfAnswer.empty() ? "shown for fewer than two DNF" : "missing"));
    const bool dnsShown = DialogLog.find("More then one DNS") != std::string::npos;
    if (dnsShown != !dnsAnswer.empty())
      TestFail(c + ": DNS order prompt " +
               (dnsAnswer.empty() ? "shown for fewer than two DNS" : "missing"));

    // The number of expected bibs says how many rows to read from the end. For "4,3,7,5" that is
    // 4, so rows 13 to 16 are joined and compared.
    const size_t k = common::SplitAt(expectedLastBibs, ',').size();
    std::string last;
    for (size_t row = kRows - k + 1; row <= kRows; ++row)
      last += (last.empty() ? "" : ",") + common::TrimStr(table[row][2]);
    if (last != expectedLastBibs)
      TestFail(c + ": last ranks hold bibs " + last + ", expected " + expectedLastBibs);
  } catch (const std::exception& e) {
    ClearScriptedAnswers();
    TestFail(c + ": " + RuntimeErrorText(e));
  }
}

// Redoes the official results on a prepared copy and looks at three outputs: .SD6 for the ranked
// racers, .SD7 for those left out and .OFC for the printed positions.
void TestSxRank(const std::string& raceFolder, const std::string& workRoot) {
  const int before = FailureCount;
  const std::string r = kRace;
  if (!FileThere(raceFolder + r + ".RCR")) {
    TestFail("SXRANK: sample race " + r + ".RCR not found in " + raceFolder);
    return;
  }
  try {
    const std::string w = workRoot + "workSXRANK/";
    // A refused header has already been counted as a failure by OpenWorkRace, so the check just
    // ends.
    if (!OpenWorkRace("SXRANK", raceFolder, r, w)) return;
    racefile::ReadRaceStateFile(common::AddExt(w + r, "RCR"));
    // The changed records must be on disk before RACERSLT is called.
    PrepareRankRecords(w + r + ".RCR");

    DialogCount = 0;
    DialogLog.clear();
    ClearScriptedAnswers();
    reports::RptFirstPageLen = 57;
    reports::RptNextPageLen = 72;
    shell::NewLine = "\r\n";
    SetOfficialReportState("ND");
    // The results look for a calculation report before they run.
    WriteOneLine(w + r + ".CLC", "self-test");
    // Set by hand together with the .CLC file above, as no calculation is run in this check.
    results::CalcRunsDone = 1;

    WriteProgress("sxrank: RACERSLT start");
    results::RACERSLT("N", true);
    WriteProgress("sxrank: RACERSLT done");
    if (results::RptCancel) TestFail("SXRANK: RACERSLT cancelled (RptCancel)");
    ReportUnexpectedDialogs("SXRANK", r);

    int ranked = 0;
    std::string named;
    for (const std::string& line : FileLines(w + r + ".SD6")) {
      const std::vector<std::string> f = common::SplitAt(line, ';');
      // Lines with fewer than 14 fields are not counted as racers; the check also keeps the reads
      // of fields 7 and 12 within the line.
      if (f.size() < 14) continue;
      ++ranked;
      for (const RankedDnf& racer : kRankedDnfRacers)
        if (f[7] == racer.lastName)
          named += f[7] + "=" + f[3] + "/" + Fixed2(common::TmeVal(f[12])) + " ";
    }
    std::string expectedNamed;
    for (const RankedDnf& racer : kRankedDnfRacers)
      expectedNamed += std::string(racer.lastName) + "=" + std::to_string(racer.rank) + "/0.00 ";
    if (ranked != kRankedRacers)
      TestFail("SXRANK: .SD6 ranks " + std::to_string(ranked) + " racers, expected " +
               std::to_string(kRankedRacers));
    if (named != expectedNamed)
      TestFail("SXRANK: seeding DNF racers in .SD6 (name=rank/time): '" + named + "'");

    std::string unranked;
    for (const std::string& line : FileLines(w + r + ".SD7")) {
      const std::vector<std::string> f = common::SplitAt(line, ';');
      // Joins the status and run field with the last name, for example "DNS1=KEATING "; the final
      // blank is part of the expected constant.
      if (f.size() >= 8) unranked += f[2] + "=" + f[7] + " ";
    }
    if (unranked != kUnrankedRacers)
      TestFail("SXRANK: .SD7 holds '" + unranked + "', expected '" + kUnrankedRacers + "'");

    // Runs even if the .SD6 or .SD7 comparison failed, so one run shows all differences.
    for (const RankedDnf& racer : kRankedDnfRacers)
      CheckOfcPositions(w + r + ".OFC", racer.lastName);
    if (FailureCount == before)
      WriteResultLine(
          "PASS SXRANK: seeding DNF racers placed in the ladder keep their rank with time 0.00");
  } catch (const std::exception& e) {
    TestFail("SXRANK: " + RuntimeErrorText(e));
  }
}

// The name must stand on exactly one line of the report, and that line must begin with at least
// four numbers. With only three, the position is taken to be missing.
void CheckOfcPositions(const std::string& reportPath, const std::string& name) {
  int lines = 0;
  int withoutPosition = 0;
  for (const std::string& line : FileLines(reportPath)) {
    if (line.find(name) == std::string::npos) continue;
    ++lines;
    if (CountLeadingNumbers(line) < 4) ++withoutPosition;
  }
  if (lines != 1 || withoutPosition != 0)
    TestFail("SXRANK: .OFC has " + std::to_string(lines) + " line(s) for " + name + ", " +
             std::to_string(withoutPosition) + " without a position");
}

// Counts the numbers before the first word that is not one: "13 5 77 41 OUIMET 0.00" gives 4,
// while "5 77 41 OUIMET 0.00" gives 3. Numbers after the name do not count.
int CountLeadingNumbers(const std::string& line) {
  int count = 0;
  for (const std::string& piece : common::SplitAt(common::TrimStr(line), ' ')) {
    // Columns padded with several blanks give empty pieces, which must not end the count.
    if (piece.empty()) continue;
    if (!common::IsNumericText(piece, false, false)) break;
    ++count;
  }
  return count;
}

}  // namespace selftest
