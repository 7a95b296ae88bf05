/*
 * Builds the national XML results document line by line in XmlText and supplies the shared racer
 * lookup it relies on. XMLOUT_NAT runs a NatRun through XmlRun::Execute, which calls Build; the
 * steps there append elements in document order, and EndDocument comes last, so a thrown stop
 * leaves no file behind. The racer file is read once before the first course, because both the
 * start orders and the para lines draw on that copy. RankedResult and NotRankedResult are called
 * back from the base class blocks and depend on flags that Build has set by then.
 */
#include <charconv>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/LineFiles.h"
#include "common/NumberText.h"
#include "common/Paths.h"
#include "common/RecreationalRace.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "output/ResultDataFiles.h"
#include "output/XmlFrame.h"
#include "output/XmlResults.h"
#include "platform/Settings.h"
#include "points/ParaFactors.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RaceStateFile.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"
#include "results/ClassifiedRacers.h"
#include "session/CalcState.h"
#include "session/ShellState.h"

namespace rf = racefile::rf;
namespace jf = racefile::jf;
namespace ff = racefile::ff;

namespace output {

namespace {

std::string Res(int number) { return common::GetResString(number); }

// A stored single as its decimal text of at most seven significant digits, read back.
double DecimalValue(float value) {
  char buffer[32];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
  return common::LeadingNumber(std::string(buffer, result.ptr));
}

std::string AuditTime(double seconds) { return common::FormatHMS(seconds, 2, 0); }

// The racer file of the run, read once, with the first live record of each trimmed bib.
struct LoadedRacers {
  std::vector<racefile::RacerRecord> records;  // index 0 unused
  std::unordered_map<std::string, size_t> byBib;
};
// Holds the one copy used by Racers and by NatRun::StartOrder. References into it become invalid
// when LoadOnce, Release or ResetOutputState replaces its contents.
LoadedRacers& Loaded() {
  static LoadedRacers loaded;
  return loaded;
}

}  // namespace

// Returns the same instance on every call, so the record found by one findByBib stays current for
// the getters until another lookup succeeds.
Racers& RacerLookup() {
  static Racers racers;
  return racers;
}

void Racers::LoadOnce() {
  LoadedRacers& l = Loaded();
  // The placeholder at index 0 makes the vector index equal to the record number in the file, so
  // record 1 sits at records[1].
  l.records.assign(1, racefile::RacerRecord());
  l.byBib.clear();
  common::FileNumberGuard file(common::GetFreeFile());
  const long long count = racefile::OpenRecordsIfPresent(file.get(), racefile::RaceFilePath("RCR"),
                                                         racefile::kRacerRecordLength);
  l.records.reserve(static_cast<size_t>(count) + 1);
  for (long long r = 1; r <= count; ++r) {
    racefile::RacerRecord record;
    record.SetBytes(common::GetRecord(file.get(), r));
    // Deleted racers are stored too, to keep index and record number in step; they are only left
    // out of the bib index. Whoever walks the vector must therefore skip them itself.
    l.records.push_back(record);
    if (common::TrimStr(record.Text(rf::Name)) == racefile::kDeletedRacerName) continue;
    // emplace does nothing when the key exists, so with a duplicate bib the first live record
    // wins, as it does in the file scan of findByBib.
    l.byBib.emplace(common::TrimStr(record.Text(rf::Bib)), static_cast<size_t>(r));
  }
  // Set only after the whole file is read, so lookups do not turn to a half-filled copy.
  useLoaded_ = true;
}

void Racers::Release() {
  Loaded() = LoadedRacers();
  // The flag must fall together with the data. With an empty vector still in use, findByBib would
  // set RacerCount to -1 and miss every bib.
  useLoaded_ = false;
}

// Searches the loaded copy when there is one and otherwise reads the file record by record, with
// the same result: the first live racer whose trimmed bib matches. Both ways also set the global
// RacerCount. On a miss record_ keeps the racer found before, so the getters may be used only
// after a true result.
bool Racers::findByBib(const std::string& bib) {
  const std::string wanted = common::TrimStr(bib);
  if (useLoaded_) {
    const LoadedRacers& l = Loaded();
    racefile::RacerCount = static_cast<int32_t>(l.records.size()) - 1;
    const auto found = l.byBib.find(wanted);
    if (found == l.byBib.end()) return false;
    record_ = l.records[found->second];
    return true;
  }
  common::FileNumberGuard file(common::GetFreeFile());
  const long long count = racefile::OpenRecordsIfPresent(file.get(), racefile::RaceFilePath("RCR"),
                                                         racefile::kRacerRecordLength);
  racefile::RacerCount = static_cast<int32_t>(count);
  for (long long r = 1; r <= count; ++r) {
    racefile::RacerRecord record;
    record.SetBytes(common::GetRecord(file.get(), r));
    if (common::TrimStr(record.Text(rf::Name)) == racefile::kDeletedRacerName) continue;
    if (common::TrimStr(record.Text(rf::Bib)) == wanted) {
      record_ = record;
      return true;
    }
  }
  return false;
}

std::string Racers::getGroup() const { return common::TrimStr(record_.Text(rf::Group)); }
std::string Racers::getAuditRun1Time() const {
  return AuditTime(DecimalValue(record_.Single(rf::Run1Entered)));
}
std::string Racers::getAuditRun2Time() const {
  return AuditTime(DecimalValue(record_.Single(rf::Run2Entered)));
}
std::string Racers::getAuditTotalTime() const {
  // Each run is brought back to its decimal value before adding, so the total agrees with the two
  // printed times: 71.48 and 69.10 give 140.58. A run stored as 0 adds nothing.
  return AuditTime(DecimalValue(record_.Single(rf::Run1Entered)) +
                   DecimalValue(record_.Single(rf::Run2Entered)));
}

namespace {

bool NationalCodexValid(const std::string& codex) {
  // The three-character prefix leaves four to seven characters for the number: "QC.0123" passes,
  // "NAT123" is too short. Checking the length first also keeps the substr calls below within the
  // text.
  if (codex.size() < 7 || codex.size() > 10) return false;
  static const char* const prefixes[] = {"NAT", "REC", "QVX", "BC.", "AB.", "SK.", "MN.", "ON.",
                                         "QC.", "NB.", "NS.", "PEI", "YK.", "NV.", "TST"};
  const std::string prefix = codex.substr(0, 3);
  bool known = false;
  for (const char* p : prefixes) known = known || prefix == p;
  return known && common::IsNumericText(codex.substr(3), false, false);
}

// The national file: its steps in the order of the run, each named for what it writes or
// asks.
class NatRun final : public XmlRun {
 public:
  // These replace the base class defaults before Execute runs. Both indexes point into a
  // ResultLine, whose last valid index is 19.
  NatRun() {
    codeElement_ = "Natcode";
    codeField_ = 17;
    nationField_ = 19;
  }

 private:
  void Build() override;
  std::string OutputFileName(const std::string& codex) const;
  void Header(const std::string& codex, const std::string& club);
  void Officials();
  void Course(int run);
  void Forerunners(int run);
  void StartOrder(int run);
  // Marked noreturn because it ends in Stop, which throws; Build relies on this when it reads sd3
  // right after the call.
  [[noreturn]] void RunCountMissing() const;
  void RaceInfo();
  void RankedResult(const ResultLine& f) override;
  void ParaLines(const ResultLine& f);
  void NotRankedResult(const ResultLine& f, const std::string& run,
                       const std::string& word) override;

  // Set at the start of Build, before OutputFileName, which already branches on it.
  bool nat_ = false;
  bool recreational_ = false;
  // Must be set before ClassifiedBlock, which calls RankedResult for the racers.
  bool para_ = false;
};

// A national codex is checked and its full stops kept in the name ("_" stands in for them
// while the name is cut at its first full stop).
std::string NatRun::OutputFileName(const std::string& codex) const {
  std::string prepared = codex;
  if (nat_) {
    if (!NationalCodexValid(codex)) {
      common::ShowMsgNo(79);
      common::ShowMsgNo(78);
      Stop();
    }
    // CodexFileName cuts at the first full stop, so "BC.1234" would shrink to "BC". As "BC_1234"
    // it survives the cut, and the loop after AddExt turns "BC_1234.xml" into "BC.1234.xml".
    for (char& c : prepared)
      if (c == '.') c = '_';
  }
  std::string fileName = CodexFileName(prepared);
  if (fileName.empty()) {
    common::ShowMsgNo(78);
    Stop();
  }
  fileName = common::AddExt(fileName, "xml");
  for (char& c : fileName)
    if (c == '_') c = '.';
  return fileName;
}

void NatRun::Header(const std::string& codex, const std::string& club) {
  // Opens the Raceheader element that the last line of this method closes. The plain values in
  // between must not be empty, since a missing value ends the run.
  HeaderStart("L", codex, club, true);
  Elem(2, "Category", common::TrimStr(racefile::RaceLevel));
  RaceDateLines();
  Elem(2, "Organizer", common::TrimStr(racefile::HeaderTitles[1]));
  Elem(2, "Eventname", common::TrimStr(racefile::HeaderTitles[2]));
  Elem(2, "Place", RacePlace());
  OfficialElement("TD", "Delegate", "Td",
                  ParseOfficial(jury_[jf::TechnicalDelegate], Res(4104), 72), false, true);
  // The assistant delegate is written only when the setting is "YES"; without a stored setting the
  // default "NO" leaves him out.
  if (platform::GetSetting(common::kProgramTitle, "OptJry", "OptTD", "NO") == "YES")
    OfficialElement("TD", "Assistant", "Td", ParseOfficial(jury_[jf::TdCandidate], Res(4104), 115),
                    false, true);
  Tag(1, "/Raceheader");
}

// The jury of both files, then the two officials of the national file alone.
void NatRun::Officials() {
  JuryLines(false, true);
  // Message 0 makes ParseOfficial build its text from the label, for example "CHIEF OF TIMING'S
  // NAME INCORRECT" for the next official. The label is thus shown to the user and not merely
  // internal.
  OfficialElement("Jury", "Raceadmin", "Jury",
                  ParseOfficial(jury_[jf::RaceAdministrator], "RACE ADMINISTRATOR", 0), false,
                  true);
  OfficialElement("Jury", "ChiefTiming", "Jury",
                  ParseOfficial(jury_[jf::ChiefOfTiming], "CHIEF OF TIMING", 0), false, true);
}

void NatRun::Forerunners(int run) {
  for (int n = 1; n <= 6; ++n) {
    // The entries of the two runs alternate in the record: forerunner 3 of run 2 is Forerunner1 +
    // 2 * 2 + 1, that is Forerunner1 + 5. The first blank entry ends the list, so a name after a
    // gap is not written.
    const std::string& entry =
        forerunners_[static_cast<size_t>(ff::Forerunner1 + 2 * (n - 1) + run - 1)];
    if (common::TrimStr(entry).empty()) break;
    const Official o = ParseOfficial(entry, "FORERUNNER", 114);
    Tag(3, "Forerunner", {{"Order", std::to_string(n)}});
    NameLines(4, "", o, run == 1);
    Tag(3, "/Forerunner");
  }
}

// The printed run-2 start list numbers neither the racers beyond the jury's cut (or given
// "DNQ" by a timing file) nor, outside league races, a racer out of run 1 kept at his run-1
// position: it prints his run-1 status there. A run-2 time says he started all the same.
bool IsPrintedRun2Starter(const racefile::RacerRecord& record) {
  // The time is tested first because it outweighs both a "DNQ" and a run-1 status.
  if (record.Single(rf::Run2Time) > 0) return true;
  if (common::TrimStr(record.Text(rf::Run2Status)) == "DNQ") return false;
  // A run-1 status counts as being out only without a run-1 time. A racer with "DNF" and time 0 is
  // thus no starter at level "NAT" but is one at level "LGR".
  const bool outOfRun1 =
      !common::TrimStr(record.Text(rf::Run1Status)).empty() && !(record.Single(rf::Run1Time) > 0);
  return !outOfRun1 || common::TrimStr(racefile::RaceLevel) == "LGR";
}

// Writes one Start line for each starter of the run, in racer file order; the position is carried
// by the order attribute, not by the sequence of lines. It reads the loaded copy directly, so
// LoadOnce must have run before.
void NatRun::StartOrder(int run) {
  Tag(3, "Startorder");
  const auto& records = Loaded().records;
  racefile::RacerCount = static_cast<int32_t>(records.size()) - 1;
  for (size_t r = 1; r < records.size(); ++r) {
    const racefile::RacerRecord& record = records[r];
    if (common::TrimStr(record.Text(rf::Name)) == racefile::kDeletedRacerName) continue;
    const std::string status =
        common::TrimStr(record.Text(run == 1 ? rf::Run1Status : rf::Run2Status));
    // In run 2 a "DNS" gives way to a recorded run-2 time, whereas in run 1 it excludes the racer
    // whatever his times are.
    if (status == "DNS" && (run == 1 || !(record.Single(rf::Run2Time) > 0))) continue;
    // Who did not start run 1 starts no run 2; and a racer without a start position in
    // the run is no starter of it (an empty order would be refused by the receiver).
    if (run == 2 && common::TrimStr(record.Text(rf::Run1Status)) == "DNS") continue;
    if (run == 2 && !IsPrintedRun2Starter(record)) continue;
    const std::string order =
        common::TrimStr(record.Text(run == 1 ? rf::Run1Start : rf::Run2Start));
    const std::string bib = common::TrimStr(record.Text(rf::Bib));
    if (order.empty() || bib.empty()) continue;
    // This line bypasses Elem, so it has to do the escaping, the CR LF, the indent and the line
    // count itself.
    XmlText += "\r\n\t\t\t\t<Start order=\"" + XmlValue(order, true) + "\">" +
               XmlValue(bib, false) + "</Start>";
    ++lineCount_;
  }
  Tag(3, "/Startorder");
}

void NatRun::Course(int run) {
  const std::string d = common::TrimStr(racefile::RaceDiscipline);
  // In D, SG and SX a length is taken only if one was entered, so a blank one causes no
  // missing-value stop; SC and AC ask for it regardless.
  const bool withLength =
      ((d == "D" || d == "SG" || d == "SX") && !common::TrimStr(jury_[jf::CourseLength]).empty()) ||
      d == "SC" || d == "AC";
  const CourseFacts c = CourseValues(run, withLength);
  CourseOpening(run, c);
  GateAndElevationLines(c, d != "D");
  // The length is written at level NAT alone, and the test for empty keeps Elem from stopping the
  // run over a course without one.
  if (nat_ && !c.length.empty()) Elem(3, "Length", c.length);
  CourseSetter(run, true);
  Forerunners(run);
  StartOrder(run);
  Tag(2, "/Course");
}

void NatRun::RunCountMissing() const {
  if (recreational_) {
    common::QueryBox(Res(4528), Res(1101), Res(1082));
  } else {
    common::ShowMsgNo(42);
    common::ShowMsgNo(81);
  }
  Stop();
}

// From the timer's line on: the software, and outside recreational races the points list
// and the penalties.
void NatRun::RaceInfo() {
  RaceInfoStart();
  const std::string company = "Q.V.X. Vovovi Inc.";
  Elem(3, "Dataprocessingby",
       nat_ ? company : company + " - " + "Trivenko" + " " + shell::VersionText);
  if (nat_) {
    Elem(3, "Softwarecompany", std::string("Trivenko") + " by " + company);
    Elem(3, "Softwarename", "Trivenko");
    Elem(3, "Version", shell::VersionText);
  }
  if (!recreational_) {
    // Read before the points list question, so a run without penalty data stops before the user is
    // asked to type anything.
    const std::vector<std::string> sd2 = ReadPenalties(42);
    shell::PointsListUsed.clear();
    const std::string list = Ask(Res(4460), 4, 6, true, 0);
    std::string used = "NAT";
    // The cast drops any fraction, so an answer of 125 gives "NAT125" and 125.5 gives the same.
    if (nat_) used += std::to_string(static_cast<long long>(common::LeadingNumber(list)));
    Elem(3, "Usednatlist", used);
    PenaltyLines(sd2);
  }
  Tag(2, "/AL_raceinfo");
}

// A para racer's class and entered times, when he has a class; a bib missing from the
// racer file ends the run without message 43.
void NatRun::ParaLines(const ResultLine& f) {
  Racers& racers = RacerLookup();
  // LoadOnce has already run, so this is a map lookup rather than a file scan for each racer. The
  // result must be checked, since the getters would otherwise return the previous racer's class
  // and times.
  if (!racers.findByBib(f[5])) {
    common::ShowMsgNo(0, "Racer Could not be found in RCR File");
    Stop(false);
  }
  if (racers.getGroup().empty()) return;
  Elem(5, "ParaClass", racers.getGroup());
  Elem(5, "Audit_Timerun1", racers.getAuditRun1Time());
  Elem(5, "Audit_Timerun2", racers.getAuditRun2Time());
  Elem(5, "Audit_TotalTime", racers.getAuditTotalTime());
}

void NatRun::RankedResult(const ResultLine& f) {
  RunTimeLines(f);
  if (!recreational_) Elem(5, "Racepoints", f[14]);
  if (para_) ParaLines(f);
}

// The run digit decides which time gives way to the status word. Run "1" with "DNF" and no run-2
// time writes DNF and DNS; run "2" with "DSQ" and f[15] "071.48" writes 1:11.48 and DSQ. Any other
// run value puts the word in both. A race of one run has no Timerun2 line.
void NatRun::NotRankedResult(const ResultLine& f, const std::string& run, const std::string& word) {
  Tag(4, "AL_result");
  Elem(5, "Timerun1", run == "2" ? XmlRunTime(f[15]) : word);
  if (twoRuns_)
    Elem(5, "Timerun2", run != "1" ? word : (f[16].empty() ? "DNS" : XmlRunTime(f[16])));
  Tag(4, "/AL_result");
}

void NatRun::Build() {
  // Returning here ends the run quietly: the checks have shown their own messages and nothing has
  // been thrown or written.
  if (!StartChecks()) return;
  nat_ = racefile::RaceLevel == "NAT";
  const std::string codex = common::TrimStr(racefile::RaceCodex);
  recreational_ = common::IsRecreationalRace(racefile::RaceCodex);
  // The name is checked before any question, so an unusable codex stops the run before the user
  // has typed or chosen anything.
  const std::string fileName = OutputFileName(codex);
  const std::string club = Ask(Res(4457), 0, 5, false, 0);
  const std::string path = ChooseOutputPath("*.XML", fileName);

  Header(codex, club);
  Tag(1, "AL_race");
  Officials();
  RacerLookup().LoadOnce();
  Course(1);
  std::vector<std::string> sd3;
  // Past this line sd3 holds at least two lines, which makes sd3[1] here and sd3[0] further down
  // valid.
  if (!ReadRunCount(sd3)) RunCountMissing();
  twoRuns_ = sd3[1] == "N";
  if (twoRuns_) Course(2);
  RaceInfo();
  const std::vector<ResultLine> classified = ReadClassified(true);
  para_ = points::RaceParaFactors().isParaActive();
  ClassifiedBlock(classified, false, " - " + Res(1393));
  NotClassifiedBlock(sd3[0] == "N", twoRuns_, true);
  EndDocument(path);
}

}  // namespace

// The text is cleared first so nothing of an earlier document remains in front of the new one, and
// a fresh NatRun starts with its flags and line count reset. Execute catches a stop, so Release
// also runs after a run that was broken off.
void XMLOUT_NAT() {
  XmlText.clear();
  NatRun run;
  run.Execute("XMLOUT_NAT");
  RacerLookup().Release();
}

void ResetOutputState() {
  XmlText.clear();
  FisCategory.clear();
  // The lookup and the loaded copy are reset as a pair: the new Racers object no longer points to
  // loaded data, and the data itself is dropped on the next line.
  RacerLookup() = Racers();
  Loaded() = LoadedRacers();
  results::ResultDataStep = WriteResultDataFiles;  // as the program installs it at start
}

}  // namespace output
