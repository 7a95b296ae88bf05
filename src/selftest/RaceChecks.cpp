/*
 * Checks a race by comparing its committed result files with fresh calculations. TestRaceFiles
 * only reads the committed files, while TestCalc copies the race to a work folder, opens it there
 * and recalculates its points. TestOfficial and TestXml open no race themselves: they go on with
 * the race open in the work folder and its files, so they belong after TestCalc. Each test notes
 * FailureCount at its start and reports PASS if it is unchanged at the end. Dialogs are counted
 * and logged in shared state, which each report of unexpected ones clears.
 */
#include "selftest/RaceChecks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>

#include "common/DialogScript.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/LineFiles.h"
#include "common/NumberText.h"
#include "common/Paths.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "output/XmlResults.h"
#include "platform/XmlDocument.h"
#include "racefile/FValues.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RaceStateFile.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"
#include "reports/ReportOptionFiles.h"
#include "reports/ReportOptions.h"
#include "reports/ReportState.h"
#include "reports/SortOptions.h"
#include "reports/SortSettings.h"
#include "results/OfficialResults.h"
#include "results/RaceCalc.h"
#include "selftest/SelfTestRunner.h"
#include "session/CalcState.h"
#include "session/ShellState.h"
#include "shell/RaceOpen.h"

namespace rf = racefile::rf;

namespace selftest {

// While set, ReadLinesForCompare blanks out the version lines. It is shared state, so whoever sets
// it must clear it on the error path too.
bool MaskVersionLines = false;

namespace {

namespace fs = std::filesystem;

// The checks rely on these positions, counted from 0: 3 rank, 6 FIS code, 7 and 8 name, 12 total,
// 13 points, 14 and 15 the runs, 16 national code.
constexpr int kSd6Fields = 19;

// Card code as a key: its numeric value written back ("00123" and "123" are one racer).
std::string CardKey(const std::string& card) {
  return ShortNumber(common::LeadingNumber(common::TrimStr(card)));
}

std::string RacerName(const std::vector<std::string>& fields) {
  // The caller must have checked the number of fields first, as the positions are not tested here.
  return common::TrimStr(fields[7]) + " " + common::TrimStr(fields[8]);
}

// The failure text of a run-time error that a check turns into a FAIL line.
template <typename Step>
void Checked(const std::string& label, const std::string& raceName, Step step) {
  // An exception skips the rest of this step but not the checks that follow it. Types outside
  // std::exception pass through.
  try {
    step();
  } catch (const std::exception& e) {
    TestFail(label + " " + raceName + ": " + RuntimeErrorText(e));
  }
}

void SetCalcReportState() {
  using namespace reports;
  RptFirstPageLen = 57;
  RptNextPageLen = 72;
  shell::NewLine = "\r\n";
  RptActive = true;
  RptWidth = 86;
  RptMargin = 3;
  RptIncCategory = true;
  RptIncGroup = false;
  SrtAllowGroup = false;
  RptOfferBlankNoPoints = false;
  RptIncBirthYear = false;
  RptIncNation = true;
  RptIncClub = true;
  // Both were switched on above and one is taken back: a race under FIS rules shows the club,
  // another the nation.
  if (racefile::FisRules) RptIncNation = false;
  else RptIncClub = false;
}

}  // namespace

std::string Fixed2(double value) {
  char text[48];
  std::snprintf(text, sizeof text, "%.2f", value);
  return text;
}

bool FileThere(const std::string& path) {
  // The error code form makes an unreachable path answer false instead of throwing.
  std::error_code ec;
  return fs::is_regular_file(common::NativePath(path), ec);
}

std::vector<std::string> FileLines(const std::string& path) {
  return common::SplitLines(racefile::ReadWholeFile(path));
}

std::vector<std::string> FilesWithExtension(const std::string& folder,
                                            const std::string& extension) {
  std::vector<std::string> names;
  std::error_code ec;
  // A folder that cannot be opened gives an empty list rather than an error.
  for (const fs::directory_entry& entry : fs::directory_iterator(common::NativePath(folder), ec)) {
    const std::string name = common::MemoryPath(entry.path().filename().string());
    if (common::GetExtension(name) == extension && entry.is_regular_file(ec)) names.push_back(name);
  }
  // Directory order is unspecified, and TestXml takes the first name, so sorting makes its choice
  // repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

std::string RuntimeErrorText(const std::exception& e) {
  // An exception that is not a RunError carries no number and is reported under kErrInvalidCall.
  const auto* runError = dynamic_cast<const common::RunError*>(&e);
  return "runtime error " + std::to_string(runError ? runError->number : common::kErrInvalidCall) +
         " " + e.what();
}

void CopyRaceFiles(const std::string& raceFolder, const std::string& raceName,
                   const std::string& workFolder) {
  std::error_code ec;
  const fs::path work = common::NativePath(workFolder);
  if (!fs::is_directory(work, ec)) {
    // Creates just the last level, so the parent of the work folder must already exist.
    fs::create_directory(work, ec);
    if (ec) throw common::RunError(common::kErrPathNotFound, "Path not found");
  }
  // The dot belongs to the prefix: race "R1" must not pick up "R10.HDR".
  const std::string prefix = raceName + ".";
  for (const fs::directory_entry& entry :
       fs::directory_iterator(common::NativePath(raceFolder), ec)) {
    const std::string name = common::MemoryPath(entry.path().filename().string());
    if (name.compare(0, prefix.size(), prefix) != 0 || !entry.is_regular_file(ec)) continue;
    fs::copy_file(entry.path(), work / entry.path().filename(),
                  fs::copy_options::overwrite_existing, ec);
    if (ec) throw common::RunError(common::kErrPathFileAccess, "Path/File access error");
  }
  // A race folder that cannot be opened leaves the loop without entries, so its error is noticed
  // here.
  if (ec) throw common::RunError(common::kErrPathNotFound, "Path not found");
}

bool OpenWorkRace(const std::string& label, const std::string& raceFolder,
                  const std::string& raceName, const std::string& workFolder) {
  // The shared race state is pointed at the copy, so that calculations write there and the
  // committed files stay as they are. Folder and name are simply joined, so the work folder must
  // end in a separator.
  CopyRaceFiles(raceFolder, raceName, workFolder);
  racefile::RaceFolder = workFolder;
  racefile::RaceName = raceName;
  racefile::RaceOpen = true;
  // A dotted work folder is fine: AddExt changes only the file name's extension.
  const int16_t header =
      racefile::HDRREAD(common::AddExt(workFolder + raceName, "HDR"), racefile::HeaderMode::Read);
  // Zero means that the header was read; another value is reported as a failure and the test does
  // not go on.
  if (header == 0) return true;
  TestFail(label + ": HDRREAD returned " + std::to_string(header));
  return false;
}

void SetOfficialReportState(const std::string& letters) {
  using namespace reports;
  RptActive = true;
  RptWidth = 80;
  RptMargin = 1;
  SrtOfferName = false;
  SrtOfferPoints = true;
  SrtOfferBib = false;
  RptOfferBlankNoPoints = false;
  // A letter for nation, club, category, group or birth year switches on both the column and
  // sorting by it. "ND" shows nation and category and leaves club, group and birth year off.
  auto has = [&letters](char letter) { return letters.find(letter) != std::string::npos; };
  RptIncNation = SrtAllowNation = has('N');
  RptIncClub = SrtAllowClub = has('C');
  RptIncCategory = SrtAllowCategory = has('D');
  RptIncGroup = SrtAllowGroup = has('G');
  RptIncBirthYear = SrtAllowBirthYear = has('B');
  RptIncZeroCards = has('Z');
  RptIncCardNo = has('X');
  RptBlankNoPoints = has('P');
  RptIncSeedPoints = false;
  RptIncGender = false;
  ResetSortState();
  SrtByCode = "OTH";
  shell::LoadSortSettings();
}

void TestRaceFiles(const std::string& raceFolder, const std::string& raceName) {
  const int before = FailureCount;
  const std::string& r = raceName;

  const std::vector<std::string> sd2 = FileLines(raceFolder + r + ".SD2");
  // The F factor is taken from the third line, so a shorter file ends the check with an error.
  if (sd2.size() < 3) throw common::RunError(62, "Input past end of file");
  const double f = common::TmeVal(common::TrimStr(sd2[2]));
  // Written as a negation so that a value that is not a number fails as well.
  if (!(f > 0)) TestFail(r + ": bad F factor '" + sd2[2] + "' in .SD2");

  int records = 0;
  double best = 0;
  double previous = 0;
  for (const std::string& line : FileLines(raceFolder + r + ".SD6")) {
    if (common::TrimStr(line).empty()) continue;
    const std::vector<std::string> fields = common::SplitAt(line, ';');
    if (fields.size() != kSd6Fields) {
      TestFail(r + ": record " + std::to_string(records + 1) + " has " +
               std::to_string(fields.size()) + " fields, expected 19");
      continue;
    }
    const int n = ++records;
    const std::string name = RacerName(fields);
    const double total = common::TmeVal(fields[12]);
    if (n == 1) best = total;
    // Ranks must run 1, 2, 3 without a gap or a repeat, tied racers included.
    if (common::LeadingNumber(fields[3]) != n)
      TestFail(r + ": " + name + " rank " + fields[3] + " expected " + std::to_string(n));
    if (total <= 0 || total >= 999.99)
      TestFail(r + ": " + name + " invalid total '" + fields[12] + "' on a ranked racer");
    // Equal totals pass; a smaller total after a larger one fails.
    if (total < previous)
      TestFail(r + ": " + name + " total " + fields[12] + " not ascending (CHK6REC error 108)");
    previous = total;
    const double runs = common::TmeVal(fields[15]) + common::TmeVal(fields[14]);
    // The values have two decimals, so a difference of one hundredth from rounding passes, and the
    // extra thousandth absorbs floating-point error. A difference of 0.02 fails.
    if (std::fabs(total - runs) > 0.011)
      TestFail(r + ": " + name + " total " + ShortNumber(total) + " <> run1+run2 " +
               ShortNumber(runs));
    if (best > 0) {
      // Points grow with the relative distance from the first total: with a best of 100.00, a
      // total of 102.00 and an F of 1000, they are 2 x 1000 / 100 = 20.00. The test on best avoids
      // a division by zero.
      const double points = (total - best) * f / best;
      if (std::fabs(points - common::TmeVal(fields[13])) > 0.011)
        TestFail(r + ": " + name + " points " + fields[13] + " expected " + Fixed2(points));
    }
  }
  // An empty file would otherwise pass, as no line could fail.
  if (records == 0) TestFail(r + ": .SD6 has no records");
  if (FailureCount == before)
    WriteResultLine("PASS " + r + ": " + std::to_string(records) + " records, F=" + ShortNumber(f));
}

namespace {

// The race points the committed SD6 gives each racer, by card: the FIS code when the
// national code is empty, as in a FIS race's results.
std::map<std::string, double> CommittedRacePoints(const std::string& sd6Path) {
  std::map<std::string, double> expected;
  for (const std::string& line : FileLines(sd6Path)) {
    if (common::TrimStr(line).empty()) continue;
    const std::vector<std::string> fields = common::SplitAt(line, ';');
    if (fields.size() != kSd6Fields) continue;
    const std::string& card = common::TrimStr(fields[16]).empty() ? fields[6] : fields[16];
    // The first line of a card counts; emplace ignores a repeat. Both sides use CardKey, so
    // leading zeros do not keep a racer from being found.
    expected.emplace(CardKey(card), common::TmeVal(fields[13]));
  }
  return expected;
}

// The race opened in the work folder as the program opens it, its race state read too.
bool OpenCalcRace(const std::string& raceFolder, const std::string& r, const std::string& w) {
  // Reset before opening, so that nothing left from a race checked earlier enters this one.
  racefile::ResetAllRaceState();
  if (!OpenWorkRace("CALC " + r, raceFolder, r, w)) return false;
  racefile::ReadRaceStateFile(common::AddExt(w + r, "RCR"));
  return true;
}

// Under FIS rules, and in a race of a level other than NAT (a league or series race), the
// calculation asks for the seeding list until it gets a number: the one the race stored,
// "0" when it stored none. A national race takes an empty answer.
void ScriptSeedingListAnswer() {
  // Needs the opened race: the stored list, the rules and the level all come from its state.
  const std::string storedList = common::TrimStr(shell::PointsListUsed);
  ClearScriptedAnswers();
  if (racefile::FisRules || common::TrimStr(racefile::RaceLevel) != "NAT")
    AddScriptedAnswer(common::GetResString(racefile::FisRules ? 2231 : 4460),
                      storedList.empty() ? "0" : storedList);
}

// Only the race points' bytes change: the rest of each record stays as committed.
void ClearRacePoints(const std::string& racerFile) {
  const int32_t count = racefile::RacerFileRecordCount(racerFile);
  for (int rec = 1; rec <= count; ++rec) {
    racefile::RacerRecord record;
    if (!racefile::ReadRacerFileRecord(racerFile, rec, record)) break;
    // Overwrites the committed points, so that a calculation that writes nothing cannot pass on
    // the old values.
    record.SetSingle(rf::RacePoints, 9999.99f);
    racefile::WriteRacerFileRecord(racerFile, rec, record);
  }
}

// Each racer the committed SD6 knows is compared to the hundredth; answers how many were.
int CompareRacePoints(const std::string& racerFile, const std::string& r,
                      const std::map<std::string, double>& expected) {
  int compared = 0;
  const int32_t after = racefile::RacerFileRecordCount(racerFile);
  for (int rec = 1; rec <= after; ++rec) {
    racefile::RacerRecord record;
    if (!racefile::ReadRacerFileRecord(racerFile, rec, record)) break;
    const std::string key = CardKey(record.Text(rf::Card));
    const auto found = expected.find(key);
    // A racer missing from the committed results has nothing to compare with and is skipped
    // without a failure.
    if (found == expected.end()) continue;
    ++compared;
    const double got = record.Single(rf::RacePoints);
    if (std::fabs(got - found->second) > 0.011)
      TestFail("CALC " + r + ": card " + key + " " + common::TrimStr(record.Text(rf::Name)) +
               " points " + Fixed2(got) + " expected " + Fixed2(found->second));
  }
  // Catches the opposite case, a committed racer for whom the racer file has no record. Without it
  // a calculation that lost racers could still pass.
  if (compared != static_cast<int>(expected.size()))
    TestFail("CALC " + r + ": compared " + std::to_string(compared) + " racers, expected " +
             std::to_string(expected.size()));
  return compared;
}

}  // namespace

void TestCalc(const std::string& raceFolder, const std::string& raceName,
              const std::string& workFolder) {
  // Set to true only at the end, so a skipped, stopped or failed check leaves it false.
  CalcPassed = false;
  const std::string& r = raceName;
  const std::string& w = workFolder;
  Checked("CALC", r, [&] {
    if (!FileThere(raceFolder + r + ".HDR")) {
      WriteResultLine("SKIP CALC " + r + ": no .HDR in " + raceFolder);
      return;
    }
    const int before = FailureCount;
    // Read from the committed folder and before the calculation, so the expected values do not
    // depend on what it writes.
    const std::map<std::string, double> expected = CommittedRacePoints(raceFolder + r + ".SD6");
    if (!OpenCalcRace(raceFolder, r, w)) return;
    ScriptSeedingListAnswer();
    // Its destructor drops the scripted answers on each way out, an exception or early return
    // included, so none is left to answer a later test's question.
    struct ClearScript {
      ~ClearScript() { ClearScriptedAnswers(); }
    } clearScript;
    // A refusal ends the check, and the dialogs shown on the way are added to the result as the
    // likely reason.
    if (!points::mnuCLC_CHK_Rtns()) {
      TestFail("CALC " + r + ": mnuCLC_CHK_Rtns refused to continue");
      ReportUnexpectedDialogs("CALC", r);
      return;
    }
    SetCalcReportState();
    WriteProgress("calc: race loaded, state set");

    const std::string racerFile = common::AddExt(w + r, "RCR");
    ClearRacePoints(racerFile);
    // With the old file gone, a .SD2 found after the calculation must have been written by it.
    DeleteFileQuiet(w + r + ".SD2");

    WriteProgress("calc: RACECALC start");
    results::RACECALC(false);
    WriteProgress("calc: RACECALC done");
    if (results::RptCancel) TestFail("CALC " + r + ": RACECALC cancelled (RptCancel)");
    ReportUnexpectedDialogs("CALC", r);
    // The factor file is compared line by line in its own order; the race points are compared
    // separately through the racer file.
    CompareWithCommitted("CALC", r, "SD2", raceFolder, w, false);

    const int compared = CompareRacePoints(racerFile, r, expected);
    if (FailureCount == before) {
      WriteResultLine("PASS CALC " + r + ": race points match for " + std::to_string(compared) +
                      " racers, .SD2 matches");
      CalcPassed = true;
    }
  });
}

void TestOfficial(const std::string& raceFolder, const std::string& raceName,
                  const std::string& workFolder) {
  OfficialPassed = false;
  const std::string& r = raceName;
  const std::string& w = workFolder;
  const int before = FailureCount;
  // Cleared so that dialogs of an earlier check are not counted against this one.
  DialogCount = 0;
  DialogLog.clear();
  Checked("OFFICIAL", r, [&] {
    // CompareWithCommitted reports a missing file as not regenerated, which works just because the
    // old ones are deleted here.
    for (const char* extension : {"SD3", "SD6", "SD7", "OFC"})
      DeleteFileQuiet(w + r + "." + extension);
    const std::string letters = reports::ReadIncludeOptions();
    // The report's columns and sort keys follow the include letters just read, so this must come
    // before RACERSLT.
    SetOfficialReportState(letters);
    WriteProgress("official: state set, include letters '" + letters + "'");

    WriteProgress("official: RACERSLT start");
    results::RACERSLT("N", false);
    WriteProgress("official: RACERSLT done");
    if (results::RptCancel) TestFail("OFFICIAL " + r + ": RACERSLT cancelled (RptCancel)");
    ReportUnexpectedDialogs("OFFICIAL", r);
    CompareWithCommitted("OFFICIAL", r, "SD3", raceFolder, w, false);
    CompareWithCommitted("OFFICIAL", r, "SD6", raceFolder, w, false);
    // The lines of this file are sorted on both sides first, so a different order is no failure.
    CompareWithCommitted("OFFICIAL", r, "SD7", raceFolder, w, true);
    // The printed report is tested for its presence, not for its content.
    if (!FileThere(w + r + ".OFC")) TestFail("OFFICIAL " + r + ": .OFC report was not produced");
    if (FailureCount == before) {
      WriteResultLine("PASS OFFICIAL " + r +
                      ": .SD3 .SD6 .SD7 (order ignored) match the committed files, .OFC produced");
      OfficialPassed = true;
    }
  });
}

void TestXml(const std::string& raceFolder, const std::string& raceName,
             const std::string& workFolder) {
  const std::string& r = raceName;
  const std::string& w = workFolder;
  const int before = FailureCount;
  DialogCount = 0;
  QueryInputCount = 0;
  DialogLog.clear();
  ClearScriptedAnswers();
  // Has its own handler instead of Checked, because an error must also reset MaskVersionLines and
  // the scripted answers.
  try {
    // The national writer refuses a FIS race (its racers have no national codes).
    const bool fis = WritesFisXml();
    const std::string writer = fis ? "XMLOUT_FIS" : "XMLOUT_NAT";
    AddXmlAnswers(fis);
    SelfTestFolder = w;
    // A file an earlier run left behind must not pass for one written now.
    for (const std::string& old : FilesWithExtension(w, "XML")) DeleteFileQuiet(w + old);

    WriteProgress("xml: " + writer + " start");
    if (fis) output::XMLOUT_FIS();
    else output::XMLOUT_NAT();
    WriteProgress("xml: " + writer + " done");
    // Answers that were not used are dropped here, before the result is examined.
    ClearScriptedAnswers();
    ReportUnexpectedDialogs("XML", r);

    const std::vector<std::string> written = FilesWithExtension(w, "XML");
    if (written.empty()) {
      TestFail("XML " + r + ": no .xml file was produced in the work folder");
      return;
    }
    // With several files, the first by name is examined.
    const std::string& x = written.front();
    std::error_code ec;
    const auto size = fs::file_size(common::NativePath(w + x), ec);
    WriteResultLine("XML " + r + ": produced " + x + " (" + std::to_string(ec ? 0 : size) +
                    " bytes)");
    const platform::XmlDocumentCheck document = platform::LoadXmlDocument(w + x);
    if (!document.loaded) throw common::RunError(common::kErrFileNotFound, "File not found");
    if (!document.wellFormed) {
      TestFail("XML " + r + ": " + x + " is not well-formed: " + document.reason + " (line " +
               std::to_string(document.line) + ")");
      return;
    }
    std::vector<std::string> sd6;
    int lines = 0;
    // Counts the lines of the .SD6 in the work folder, not the committed one, since the XML is
    // written for the race there: 45 lines call for 45 AL_ranked elements.
    ReadLinesForCompare(w + r + ".SD6", sd6, lines, false);
    const auto ranked = document.elementCounts.find("AL_ranked");
    const int elements = ranked == document.elementCounts.end() ? 0 : ranked->second;
    if (elements != lines)
      TestFail("XML " + r + ": " + std::to_string(elements) + " AL_ranked elements, expected " +
               std::to_string(lines) + " (one per .SD6 record)");

    // The baseline is optional: without one the test notes this and can still pass on
    // well-formedness and the number of ranked racers.
    if (!GoldenFolder.empty() && FileThere(GoldenFolder + r + "/" + x)) {
      const size_t dot = x.rfind('.');
      // Masks lines holding a version element, so a baseline stays usable when that line alone
      // changes.
      MaskVersionLines = true;
      CompareWithCommitted("XML", x.substr(0, dot), x.substr(dot + 1), GoldenFolder + r + "/", w,
                           false);
      MaskVersionLines = false;
      WriteResultLine("XML " + r + ": compared with baseline " + x);
    } else {
      WriteResultLine("NOTE XML " + r + ": no baseline for " + x + " (set QVX_SELFTEST_GOLDEN)");
    }
    if (FailureCount == before)
      WriteResultLine("PASS XML " + r + ": " + writer + " produced well-formed XML with " +
                      std::to_string(elements) + " ranked competitors");
  } catch (const std::exception& e) {
    MaskVersionLines = false;
    ClearScriptedAnswers();
    TestFail("XML " + r + ": " + RuntimeErrorText(e));
  }
}

// Picks the writer and, in TestXml, the set of answers, so the two cannot disagree.
bool WritesFisXml() { return common::TrimStr(racefile::RaceLevel) == "FIS"; }

void AddXmlAnswers(bool fis) {
  // Answers are stored under the text of the question they reply to, or under a window's name with
  // the button to press. The three after the branch are given for both writers.
  if (fis) {
    AddScriptedAnswer(common::GetResString(4456), "CAN");
    AddScriptedAnswer(common::GetResString(4458), "FIS");
    AddScriptedAnswer("frmOptFIS", "Command1");
    AddScriptedAnswer(common::GetResString(4461), "1");
  } else {
    AddScriptedAnswer(common::GetResString(4457), "TESTC");
    AddScriptedAnswer(common::GetResString(4460), "1");
  }
  AddScriptedAnswer(common::GetResString(4459), "ALGE S4");
  AddScriptedAnswer(common::GetResString(4468), "2");
  AddScriptedAnswer(common::GetResString(4483), "1");
}

void CompareWithCommitted(const std::string& label, const std::string& name,
                          const std::string& extension, const std::string& committedFolder,
                          const std::string& regeneratedFolder, bool sorted) {
  const std::string file = name + "." + extension;
  // Without this test a missing file would show up as a long list of missing lines.
  if (!FileThere(regeneratedFolder + file)) {
    TestFail(label + " " + name + ": ." + extension + " was not regenerated");
    return;
  }
  std::vector<std::string> committed, regenerated;
  int committedCount = 0, regeneratedCount = 0;
  ReadLinesForCompare(committedFolder + file, committed, committedCount, sorted);
  ReadLinesForCompare(regeneratedFolder + file, regenerated, regeneratedCount, sorted);
  int differing = 0;
  // Runs to the longer of the two files, so extra lines on either side count as differences and
  // print as <missing> on the other.
  for (int i = 0; i < std::max(committedCount, regeneratedCount); ++i) {
    const std::string expectedLine = i < committedCount ? committed[i] : "<missing>";
    const std::string actualLine = i < regeneratedCount ? regenerated[i] : "<missing>";
    if (expectedLine == actualLine) continue;
    // The first five differences are shown in full and the total follows from six on: eight
    // differing lines give five details and one total.
    if (++differing <= 5)
      TestFail(label + " " + file + " line " + std::to_string(i + 1) + (sorted ? " (sorted)" : "") +
               ": expected [" + expectedLine + "] got [" + actualLine + "]");
  }
  if (differing >= 6)
    TestFail(label + " " + file + ": " + std::to_string(differing) + " differing lines in total");
}

void ReadLinesForCompare(const std::string& path, std::vector<std::string>& lines, int& count,
                         bool sorted) {
  lines = FileLines(path);
  // Replaces the whole line, so its indentation does not count either. This happens before
  // sorting, so a version cannot affect the order.
  if (MaskVersionLines)
    for (std::string& line : lines)
      if (line.find("<Version>") != std::string::npos) line = "<Version>*</Version>";
  // std::string compares characters as unsigned codes; equal lines keep their order.
  if (sorted) std::stable_sort(lines.begin(), lines.end());
  count = static_cast<int>(lines.size());
}

void DeleteFileQuiet(const std::string& path) {
  std::error_code ec;
  const fs::path native = common::NativePath(path);
  // Write permission is added first, because a read-only file may refuse to be removed. Errors of
  // both steps are ignored, so a file that does not exist is no problem.
  fs::permissions(native, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add,
                  ec);
  fs::remove(native, ec);
}

void ReportUnexpectedDialogs(const std::string& label, const std::string& name) {
  if (DialogCount <= 0) return;
  std::string log = DialogLog;
  // A failure has to stay on one line: carriage returns become blanks and line feeds become bars.
  std::replace(log.begin(), log.end(), '\r', ' ');
  std::string joined;
  for (const char c : log) joined += c == '\n' ? std::string(" | ") : std::string(1, c);
  TestFail(label + " " + name + ": " + std::to_string(DialogCount) +
           " unexpected dialog(s): " + joined);
  // Cleared once reported, so that the next check does not fail for the same dialogs.
  DialogCount = 0;
  DialogLog.clear();
}

void ResetRaceCheckState() { MaskVersionLines = false; }

}  // namespace selftest
