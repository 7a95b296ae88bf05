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
#include "racefile/RecordFiles.h"
#include "results/ClassifiedRacers.h"
#include "session/CalcState.h"
#include "session/ShellState.h"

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
LoadedRacers& Loaded() {
  static LoadedRacers loaded;
  return loaded;
}

}  // namespace

Racers& RacerLookup() {
  static Racers racers;
  return racers;
}

void Racers::LoadOnce() {
  LoadedRacers& l = Loaded();
  l.records.assign(1, racefile::RacerRecord());
  l.byBib.clear();
  common::FileNumberGuard file(common::GetFreeFile());
  const long long count = racefile::OpenRecordsIfPresent(file.get(), racefile::RaceFilePath("RCR"),
                                                         racefile::kRacerRecordLength);
  l.records.reserve(static_cast<size_t>(count) + 1);
  for (long long r = 1; r <= count; ++r) {
    racefile::RacerRecord record;
    record.SetBytes(common::GetRecord(file.get(), r));
    l.records.push_back(record);
    if (common::TrimStr(record.Text(1)) == racefile::kDeletedRacerName) continue;
    l.byBib.emplace(common::TrimStr(record.Text(5)), static_cast<size_t>(r));
  }
  useLoaded_ = true;
}

void Racers::Release() {
  Loaded() = LoadedRacers();
  useLoaded_ = false;
}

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
    if (common::TrimStr(record.Text(1)) == racefile::kDeletedRacerName) continue;
    if (common::TrimStr(record.Text(5)) == wanted) {
      record_ = record;
      return true;
    }
  }
  return false;
}

std::string Racers::getGroup() const { return common::TrimStr(record_.Text(35)); }
std::string Racers::getAuditRun1Time() const { return AuditTime(DecimalValue(record_.Single(17))); }
std::string Racers::getAuditRun2Time() const { return AuditTime(DecimalValue(record_.Single(18))); }
std::string Racers::getAuditTotalTime() const {
  return AuditTime(DecimalValue(record_.Single(17)) + DecimalValue(record_.Single(18)));
}

namespace {

bool NationalCodexValid(const std::string& codex) {
  if (codex.size() < 7 || codex.size() > 10) return false;
  static const char* const prefixes[] = {"NAT", "REC", "QVX", "BC.", "AB.", "SK.", "MN.", "ON.",
                                         "QC.", "NB.", "NS.", "PEI", "YK.", "NV.", "TST"};
  const std::string prefix = codex.substr(0, 3);
  bool known = false;
  for (const char* p : prefixes) known = known || prefix == p;
  return known && common::IsNumericText(codex.substr(3), false, false);
}

class NatRun : public XmlRun {
 protected:
  void Build() override;

 private:
  std::string Ask(int text, float format, int length, bool okayButton, int emptyMessage);
  void Course(int run);
  void OfficialBlock(const char* element, const char* function, int field, int label, int message,
                     const std::string& fallback, bool td);

  bool nat_ = false;
  bool recreational_ = false;
};

std::string NatRun::Ask(int text, float format, int length, bool okayButton, int emptyMessage) {
  for (;;) {
    std::string answer;
    const int button = common::QueryInput(Res(text), "", format, length, 0, answer, Res(1100),
                                          okayButton ? Res(1082) : "");
    if (button == 0) Stop();
    answer = common::TrimStr(answer);
    if (!answer.empty()) return answer;
    if (emptyMessage > 0) common::ShowMsgNo(emptyMessage);
  }
}

void NatRun::OfficialBlock(const char* element, const char* function, int field, int label,
                           int message, const std::string& fallback, bool td) {
  const Official o =
      ParseOfficial(jury_[static_cast<size_t>(field)], label > 0 ? Res(label) : fallback, message);
  const std::string prefix = td ? "Td" : "Jury";
  Tag(2, element, {{"Function", function}});
  Elem(3, prefix + "lastname", o.last);
  Elem(3, prefix + "firstname", o.first);
  Elem(3, prefix + "nation", o.nation);
  Elem(3, "NAT_num", o.number);
  Tag(2, std::string("/") + element);
}

void NatRun::Course(int run) {
  const auto& j = jury_;
  const auto& f = forerunners_;
  const std::string d = common::TrimStr(racefile::RaceDiscipline);
  const bool combined = d == "SC" || d == "AC";
  auto blank = [&](int field) { return common::TrimStr(j[static_cast<size_t>(field)]).empty(); };
  std::string homologation = common::TrimStr(j[23]);
  std::string start = PlainNumber(j[8]);
  std::string finish = PlainNumber(j[11]);
  std::string length;
  if (((d == "D" || d == "SG" || d == "SX") && !blank(17)) || combined) length = PlainNumber(j[17]);
  if (run == 2 && combined) {
    if (!blank(24)) homologation = common::TrimStr(j[24]);
    if (!blank(9)) start = PlainNumber(j[9]);
    if (!blank(12)) finish = PlainNumber(j[12]);
    if (!blank(18)) length = PlainNumber(j[18]);
    else if (!blank(12)) length.clear();
  }
  for (char& c : homologation)
    if (c == '.') c = '/';
  const std::string& gates = f[static_cast<size_t>(14 + run)];
  const size_t slash = gates.find('/');
  Tag(2, "Course", {{"Run", std::to_string(run)}});
  Elem(3, "Homologation", homologation);
  Elem(3, "Starttime", f[static_cast<size_t>(16 + run)]);
  Elem(3, "Gates", gates.substr(0, slash));
  if (d != "D")
    Elem(3, "Turninggates",
         slash == std::string::npos ? "" : common::TrimStr(gates.substr(slash + 1)));
  Elem(3, "Startelev", start);
  Elem(3, "Finishelev", finish);
  if (nat_ && !length.empty()) Elem(3, "Length", length);
  const Official setter = ParseOfficial(f[static_cast<size_t>(run)],
                                        Res(4204) + " - " + Res(run == 1 ? 4202 : 4203), 113);
  Tag(3, "Coursesetter");
  Elem(4, "Lastname", setter.last);
  Elem(4, "Firstname", setter.first);
  Elem(4, "Nation", setter.nation);
  Elem(4, "NAT_num", setter.number);
  Tag(3, "/Coursesetter");
  for (int n = 1; n <= 6; ++n) {
    const std::string& entry = f[static_cast<size_t>(2 * n + run)];
    if (common::TrimStr(entry).empty()) break;
    const Official o = ParseOfficial(entry, "FORERUNNER", 114);
    Tag(3, "Forerunner", {{"Order", std::to_string(n)}});
    Elem(4, "Lastname", run == 1 ? CleanName(o.last) : o.last);
    Elem(4, "Firstname", run == 1 ? CleanName(o.first) : o.first);
    Elem(4, "Nation", o.nation);
    Tag(3, "/Forerunner");
  }
  Tag(3, "Startorder");
  Racers& racers = RacerLookup();
  (void)racers;
  const auto& records = Loaded().records;
  racefile::RacerCount = static_cast<int32_t>(records.size()) - 1;
  for (size_t r = 1; r < records.size(); ++r) {
    const racefile::RacerRecord& record = records[r];
    if (common::TrimStr(record.Text(1)) == racefile::kDeletedRacerName) continue;
    const std::string status = common::TrimStr(record.Text(run == 1 ? 12 : 13));
    if (status == "DNS" && (run == 1 || !(record.Single(16) > 0))) continue;
    // Who did not start run 1 starts no run 2; and a racer without a start position in
    // the run is no starter of it (an empty order would be refused by the receiver).
    if (run == 2 && common::TrimStr(record.Text(12)) == "DNS") continue;
    const std::string order = common::TrimStr(record.Text(run == 1 ? 6 : 7));
    const std::string bib = common::TrimStr(record.Text(5));
    if (order.empty() || bib.empty()) continue;
    XmlText += "\r\n\t\t\t\t<Start order=\"" + XmlValue(order, true) + "\">" +
               XmlValue(bib, false) + "</Start>";
    ++lineCount_;
  }
  Tag(3, "/Startorder");
  Tag(2, "/Course");
}

void NatRun::Build() {
  if (!StartChecks()) return;
  nat_ = racefile::RaceLevel == "NAT";
  std::string codex = common::TrimStr(racefile::RaceCodex);
  recreational_ = common::IsRecreationalRace(racefile::RaceCodex);
  std::string prepared = codex;
  if (nat_) {
    if (!NationalCodexValid(codex)) {
      common::ShowMsgNo(79);
      common::ShowMsgNo(78);
      Stop();
    }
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
  const std::string club = Ask(4457, 0, 5, false, 0);
  const std::string path = ChooseOutputPath("*.XML", fileName);

  XmlText = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  lineCount_ = 1;
  const RaceDateParts date = RaceDate();
  Tag(0, "Fisresults");
  Tag(1, "Raceheader",
      {{"Sector", "AL"}, {"Gender", racefile::RaceGender == "F" ? "L" : racefile::RaceGender}});
  Elem(2, "Season", date.season);
  Elem(2, "Codex", codex);
  Elem(2, "Nation", club);
  const std::string discipline = DisciplineCode(true);
  if (discipline.empty()) {
    common::ShowMsgNo(70);
    Stop();
  }
  Elem(2, "Discipline", discipline);
  Elem(2, "Category", common::TrimStr(racefile::RaceLevel));
  Tag(2, "Racedate");
  Elem(3, "Day", date.day);
  Elem(3, "Month", date.month);
  Elem(3, "Year", date.year);
  Tag(2, "/Racedate");
  Elem(2, "Organizer", common::TrimStr(racefile::HeaderTitles[1]));
  Elem(2, "Eventname", common::TrimStr(racefile::HeaderTitles[2]));
  Elem(2, "Place", RacePlace());
  OfficialBlock("TD", "Delegate", 1, 4104, 72, "", true);
  if (platform::GetSetting(common::kProgramTitle, "OptJry", "OptTD", "NO") == "YES")
    OfficialBlock("TD", "Assistant", 4, 4104, 115, "", true);
  Tag(1, "/Raceheader");
  Tag(1, "AL_race");
  const std::string d = common::TrimStr(racefile::RaceDiscipline);
  OfficialBlock("Jury", "ChiefRace", 10, 4108, 84, "", false);
  OfficialBlock("Jury", "Referee", 7, 4106, 82, "", false);
  if (d == "D" || d == "SG" || d == "SC" || d == "AC")
    OfficialBlock("Jury", "Assistantreferee", 13, 4111, 83, "", false);
  OfficialBlock("Jury", "ChiefCourse", 22, 4110, 85, "", false);
  OfficialBlock("Jury", "Startreferee", 16, 4113, 86, "", false);
  OfficialBlock("Jury", "Finishreferee", 19, 4115, 87, "", false);
  OfficialBlock("Jury", "Raceadmin", 25, 0, 0, "RACE ADMINISTRATOR", false);
  OfficialBlock("Jury", "ChiefTiming", 28, 0, 0, "CHIEF OF TIMING", false);

  Racers& racers = RacerLookup();
  racers.LoadOnce();
  Course(1);
  std::vector<std::string> sd3;
  if (!ReadDataLines(racefile::RaceFilePath("SD3"), sd3) || sd3.size() < 2) {
    if (recreational_) {
      common::QueryBox(Res(4528), Res(1101), Res(1082));
    } else {
      common::ShowMsgNo(42);
      common::ShowMsgNo(81);
    }
    Stop();
  }
  const bool twoRuns = sd3[1] == "N";
  if (twoRuns) Course(2);

  Tag(2, "AL_raceinfo");
  Elem(3, "Snow", common::TrimStr(weather_[2]));
  Tag(3, "Weather");
  Elem(4, "Weather", common::TrimStr(weather_[1]));
  Tag(3, "/Weather");
  Elem(3, "Temperaturestart", common::TrimStr(weather_[3]));
  Elem(3, "Temperaturefinish", common::TrimStr(weather_[4]));
  const std::string timer = Ask(4459, 0, 40, true, 20);
  Elem(3, "Timingby", timer);
  const std::string company = "Q.V.X. Vovovi Inc.";
  Elem(3, "Dataprocessingby",
       nat_ ? company : company + " - " + "Trivenko" + " " + shell::VersionText);
  if (nat_) {
    Elem(3, "Softwarecompany", std::string("Trivenko") + " by " + company);
    Elem(3, "Softwarename", "Trivenko");
    Elem(3, "Version", shell::VersionText);
  }
  if (!recreational_) {
    std::vector<std::string> sd2;
    if (!ReadDataLines(racefile::RaceFilePath("SD2"), sd2) || sd2.size() < 3) {
      common::ShowMsgNo(42);
      common::ShowMsgNo(81);
      Stop();
    }
    shell::PointsListUsed.clear();
    const std::string list = Ask(4460, 4, 6, true, 0);
    std::string used = "NAT";
    if (nat_) used += std::to_string(static_cast<long long>(common::LeadingNumber(list)));
    Elem(3, "Usednatlist", used);
    Elem(3, "Appliedpenalty", sd2[1]);
    Elem(3, "Calculatedpenalty", sd2[0]);
    Elem(3, "Fvalue", sd2[2]);
  }
  Tag(2, "/AL_raceinfo");

  std::vector<std::string> sd6;
  if (!ReadDataLines(racefile::RaceFilePath("SD6"), sd6) || sd6.empty()) {
    common::ShowMsgNo(81);
    Stop();
  }
  std::vector<std::array<std::string, 20>> classified;
  classified.reserve(sd6.size());
  for (const std::string& line : sd6) classified.push_back(ResultFields(line));
  const int check = RankClassified(classified, true);
  if (check != 0) {
    common::ShowMsgNo(check);
    Stop();
  }
  const bool para = points::RaceParaFactors().isParaActive();
  Tag(2, "AL_classified");
  for (const auto& f : classified) {
    Tag(3, "AL_ranked", {{"Status", "QLF"}});
    Elem(4, "Rank", f[4]);
    Elem(4, "Bib", f[5]);
    Tag(4, "Competitor");
    Elem(5, "Natcode", f[17]);
    Elem(5, "Lastname", CleanName(f[8]));
    Elem(5, "Firstname", CleanName(f[9]));
    Origin(5, "Gender", f[2], f);
    Origin(5, "Nation", f[19], f, " - " + Res(1393));
    Origin(5, "Yearofbirth", f[10], f);
    Tag(4, "/Competitor");
    Tag(4, "AL_result");
    Elem(5, "Timerun1", f[15]);
    if (twoRuns) Elem(5, "Timerun2", f[16]);
    Elem(5, "Totaltime", f[13]);
    if (!recreational_) Elem(5, "Racepoints", f[14]);
    if (para) {
      if (!racers.findByBib(f[5])) {
        common::ShowMsgNo(0, "Racer Could not be found in RCR File");
        Stop(false);
      }
      if (!racers.getGroup().empty()) {
        Elem(5, "ParaClass", racers.getGroup());
        Elem(5, "Audit_Timerun1", racers.getAuditRun1Time());
        Elem(5, "Audit_Timerun2", racers.getAuditRun2Time());
        Elem(5, "Audit_TotalTime", racers.getAuditTotalTime());
      }
    }
    Tag(4, "/AL_result");
    Tag(3, "/AL_ranked");
  }
  Tag(2, "/AL_classified");

  const std::string sd7Path = racefile::RaceFilePath("SD7");
  if (!common::SortDelimitedFile(sd7Path, ";", 5, 3, "A")) Stop();
  std::vector<std::string> sd7;
  if (ReadDataLines(sd7Path, sd7) && !sd7.empty()) {
    std::vector<std::string> codes;
    if (sd3[0] == "N") codes = {"DNS1", "DNF1", "DSQ1"};
    else codes = {"DNS", "DNF", "DSQ"};
    if (twoRuns) codes.insert(codes.end(), {"DNQ2", "DNS2", "DNF2", "DSQ2", "NPS1", "NPS2"});
    Tag(2, "AL_notclassified");
    for (const std::string& code : codes) {
      const std::string word = code.substr(0, 3);
      const std::string run = code.size() == 3 ? "1" : code.substr(3, 1);
      for (const std::string& line : sd7) {
        const auto f = ResultFields(line);
        if (!StatusMatches(f[3], code)) continue;
        const std::string status = (code == "DNS1" && f[16].empty()) ? "DNS" : code;
        Tag(3, "AL_notranked", {{"Status", status}});
        Elem(4, "Run", run);
        Elem(4, "Bib", f[5]);
        Tag(4, "Competitor");
        Elem(5, "Natcode", f[17]);
        Elem(5, "Lastname", CleanName(f[8]));
        Elem(5, "Firstname", CleanName(f[9]));
        Origin(5, "Gender", f[2], f);
        Origin(5, "Nation", f[19], f);
        Origin(5, "Yearofbirth", f[10], f);
        Tag(4, "/Competitor");
        Tag(4, "AL_result");
        Elem(5, "Timerun1", run == "2" ? XmlRunTime(f[15]) : word);
        if (twoRuns)
          Elem(5, "Timerun2", run != "1" ? word : (f[16].empty() ? "DNS" : XmlRunTime(f[16])));
        Tag(4, "/AL_result");
        if (word == "DSQ") Elem(4, "Gate", f[4]);
        Tag(3, "/AL_notranked");
      }
    }
    Tag(2, "/AL_notclassified");
  }
  Tag(1, "/AL_race");
  Tag(0, "/Fisresults");
  WriteFile(path);
}

}  // namespace

void XMLOUT_NAT() {
  XmlText.clear();
  NatRun run;
  run.Execute("XMLOUT_NAT");
  RacerLookup().Release();
}

void ResetOutputState() {
  XmlText.clear();
  FisCategory.clear();
  RacerLookup() = Racers();
  Loaded() = LoadedRacers();
  results::ResultDataStep = WriteResultDataFiles;  // as the program installs it at start
}

}  // namespace output
