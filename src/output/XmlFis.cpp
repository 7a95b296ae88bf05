#include <string>
#include <vector>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/LineFiles.h"
#include "common/NumberText.h"
#include "common/Paths.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "output/XmlFrame.h"
#include "output/XmlResults.h"
#include "platform/Settings.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RaceStateFile.h"
#include "reports/OptionDialogs.h"
#include "session/ShellState.h"

namespace output {

std::string FisCategory;

const char* const FisCategoryDialog::kCodes[9] = {"",    "YOG", "FIS", "JUN", "NJC",
                                                  "NJR", "CIT", "UNI", "CORP"};

FisCategoryDialog::FisCategoryDialog() {
  caption = " Indicate the FIS Category ";
  frameCaption = common::GetResString(4012);
  for (size_t i = 1; i <= 8; ++i) OptDisc[i].caption = kCodes[i];
  OptDisc[0].visible = false;
  OptDisc[2].value = true;
  Command1.caption = common::GetResString(1082);
  Command2.caption = common::GetResString(1013);
}

void FisCategoryDialog::Click(const std::string& control) {
  if (!open_) return;
  const int index = reports::ControlIndex(control, "OptDisc");
  if (index >= 1 && index <= 8) {
    for (size_t i = 0; i < OptDisc.size(); ++i) OptDisc[i].value = static_cast<int>(i) == index;
    return;
  }
  if (control == "Command1") {
    for (size_t i = 1; i <= 8; ++i) {
      if (OptDisc[i].value) {
        FisCategory = kCodes[i];
        break;
      }
    }
    open_ = false;
  } else if (control == "Command2") {
    Cancel();
  }
}

void FisCategoryDialog::Cancel() {
  FisCategory.clear();
  open_ = false;
}

namespace {

std::string Res(int number) { return common::GetResString(number); }

class FisRun : public XmlRun {
 protected:
  void Build() override;

 private:
  void Course(int run, bool twoRuns);
  void FormatQuestions();
  std::string AskInput(int text, const std::string& suffix, float format, int length,
                       bool okayButton, int emptyMessage);

  std::string sector_ = "AL";
  bool skiCross_ = false;
  std::string format_, subType_, phase_;
  bool times_ = true;
};

std::string FisRun::AskInput(int text, const std::string& suffix, float format, int length,
                             bool okayButton, int emptyMessage) {
  for (;;) {
    std::string answer;
    const int button = common::QueryInput(Res(text) + suffix, "", format, length, 0, answer,
                                          Res(1100), okayButton ? Res(1082) : "");
    if (button == 0) Stop();
    answer = common::TrimStr(answer);
    if (!answer.empty()) return answer;
    if (emptyMessage > 0) common::ShowMsgNo(emptyMessage);
  }
}

// The ski cross formats: list text to attribute value.
std::string ListChoice(const std::string& prompt, const std::vector<std::string>& texts,
                       const std::vector<std::string>& values) {
  std::vector<std::string> choices = {""};
  choices.insert(choices.end(), texts.begin(), texts.end());
  choices.emplace_back("");
  const std::string chosen = common::QueryList(prompt, choices);
  for (size_t i = 0; i < texts.size(); ++i)
    if (chosen == texts[i]) return values[i];
  return "";
}

void FisRun::FormatQuestions() {
  static const std::vector<std::string> formats = {"Qualification", "Seeding", "Qualification Heat",
                                                   "Three Heat", "Round Robin"};
  format_ =
      ListChoice("What was the Qualification Format?", formats,
                 {"qualification", "seeding", "qualification-heat", "three-heat", "round-robin"});
  std::string chosenText;
  for (size_t i = 0; i < formats.size(); ++i)
    if (format_ == std::vector<std::string>{"qualification", "seeding", "qualification-heat",
                                            "three-heat", "round-robin"}[i])
      chosenText = formats[i];
  const std::string subPrompt = "What was the Sub Type for " + chosenText + " Format?";
  if (format_ == "qualification" || format_ == "seeding")
    subType_ = ListChoice(subPrompt, {"Single Run", "Two Run", "Two Run Cutoff", "Jam Session"},
                          {"single-run", "two-run", "two-run-cutoff", "jam-session"});
  else if (format_ == "three-heat")
    subType_ =
        ListChoice(subPrompt, {"Single Panel", "Double Panel"}, {"single-panel", "double-panel"});
  phase_ = ListChoice("What was the last phase of compeition befor results created?",
                      {"Final", "Small Final", "Semi Final", "Quarter Final", "Eight Final",
                       "Sixteen Final", "ThirtyTwo Final", "Qualification", "Preheat", "Seeding"},
                      {"final", "smallfinal", "semifinal", "quarterfinal", "eightfinal",
                       "sixteenfinal", "thirtytwofinal", "qualification", "preheat", "seeding"});
  times_ = format_ == "qualification" || format_ == "seeding";
}

void FisRun::Course(int run, bool combined) {
  const auto& j = jury_;
  const auto& f = forerunners_;
  const std::string d = common::TrimStr(racefile::RaceDiscipline);
  std::string homologation = common::TrimStr(j[23]);
  std::string start = PlainNumber(j[8]);
  std::string finish = PlainNumber(j[11]);
  std::string length;
  if (d == "D" || d == "SG" || d == "AC" || d == "SC" ||
      (d == "SX" && !common::TrimStr(j[17]).empty()))
    length = PlainNumber(j[17]);
  if (run == 2 && combined) {
    if (!common::TrimStr(j[24]).empty()) homologation = common::TrimStr(j[24]);
    if (!common::TrimStr(j[9]).empty()) start = PlainNumber(j[9]);
    if (!common::TrimStr(j[12]).empty()) finish = PlainNumber(j[12]);
    if (!common::TrimStr(j[18]).empty()) length = PlainNumber(j[18]);
    else if (!common::TrimStr(j[12]).empty()) length.clear();
  }
  for (char& c : homologation)
    if (c == '.') c = '/';
  const std::string& gates = f[static_cast<size_t>(14 + run)];
  const size_t slash = gates.find('/');
  Tag(2, "Course", {{"Run", std::to_string(run)}});
  Elem(3, "Homologation", homologation);
  Elem(3, "Starttime", f[static_cast<size_t>(16 + run)]);
  if (!length.empty()) Elem(3, "Length", length);
  Elem(3, "Gates", gates.substr(0, slash));
  if (run == 2 || !skiCross_)
    Elem(3, "Turninggates",
         slash == std::string::npos ? "" : common::TrimStr(gates.substr(slash + 1)));
  Elem(3, "Startelev", start);
  Elem(3, "Finishelev", finish);
  const Official setter = ParseOfficial(f[static_cast<size_t>(run)],
                                        Res(4204) + " - " + Res(run == 1 ? 4202 : 4203), 113);
  Tag(3, "Coursesetter");
  Elem(4, "Lastname", setter.last);
  Elem(4, "Firstname", setter.first);
  Elem(4, "Nation", setter.nation);
  Tag(3, "/Coursesetter");
  Tag(2, "/Course");
}

void FisRun::Build() {
  if (!StartChecks()) return;
  const std::string codex = common::TrimStr(racefile::RaceCodex);
  if (codex.size() < 9 || codex.size() > 12) {
    common::ShowMsgNo(77);
    common::ShowMsgNo(78);
    Stop();
  }
  const std::string fileName = CodexFileName(codex);
  if (fileName.empty()) {
    common::ShowMsgNo(78);
    Stop();
  }
  skiCross_ = common::TrimStr(racefile::RaceDiscipline) == "SX";
  if (skiCross_) sector_ = "FS";
  const std::string nation = AskInput(4456, ": ", 0, 3, false, 0);
  const std::string path = ChooseOutputPath("*.xml", common::AddExt(fileName, "xml"));
  if (skiCross_) FormatQuestions();

  const std::string& s = sector_;
  XmlText = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  lineCount_ = 1;
  const RaceDateParts date = RaceDate();
  Tag(0, "Fisresults");
  Tag(1, "Raceheader",
      {{"Sector", s}, {"Gender", racefile::RaceGender == "F" ? "W" : racefile::RaceGender}});
  Elem(2, "Season", date.season);
  Elem(2, "Codex", codex.substr(3, 4));
  Elem(2, "Nation", nation);
  const std::string discipline = DisciplineCode(false);
  if (discipline.empty()) {
    common::ShowMsgNo(70);
    Stop();
  }
  Elem(2, "Discipline", discipline);
  const std::string nac = (nation == "CAN" || nation == "USA") ? "NAC" : "EC";
  std::string category = common::QueryList(Res(4458), {"", "WC", "NC", "FIS", nac, "CHI", "TRA"});
  if (category == "FIS") {
    FisCategory = "FIS";
    FisCategoryDialog dialog;
    reports::ShowOptionDialog(dialog);
    if (FisCategory.empty()) Stop();
    category = FisCategory;
  }
  Elem(2, "Category", common::TrimStr(category));
  Elem(2, "Type", "Official");
  Tag(2, "Racedate");
  Elem(3, "Day", date.day);
  Elem(3, "Month", date.month);
  Elem(3, "Year", date.year);
  Tag(2, "/Racedate");
  Elem(2, "Eventname", common::TrimStr(racefile::HeaderTitles[2]));
  Elem(2, "Place", RacePlace());
  const Official td = ParseOfficial(jury_[1], Res(4104), 72);
  Tag(2, "TD", {{"Function", "Delegate"}});
  Elem(3, "Tdnumber", common::UCase(codex.substr(codex.find('.') + 1)));
  Elem(3, "Tdlastname", CleanName(td.last));
  Elem(3, "Tdfirstname", CleanName(td.first));
  Elem(3, "Tdnation", td.nation);
  Tag(2, "/TD");
  if (platform::GetSetting(common::kProgramTitle, "OptJry", "OptTD", "NO") == "YES") {
    std::string number;
    const int button = common::QueryInput(Res(5003), "", 0, 3, 0, number, Res(1100));
    number = common::TrimStr(number);
    if (button != 0 && !number.empty()) {
      const Official assistant = ParseOfficial(jury_[4], Res(4104), 72);
      Tag(2, "TD", {{"Function", "Assistant"}});
      Elem(3, "Tdnumber", number);
      Elem(3, "Tdlastname", CleanName(assistant.last));
      Elem(3, "Tdfirstname", CleanName(assistant.first));
      Elem(3, "Tdnation", assistant.nation);
      Tag(2, "/TD");
    }
  }
  Tag(1, "/Raceheader");
  Tag(1, s + "_race");
  const std::string d = common::TrimStr(racefile::RaceDiscipline);
  struct JuryLine {
    const char* function;
    int field, label, message;
    bool clean;
    bool speedOnly;
  };
  const JuryLine juryLines[] = {{"ChiefRace", 10, 4108, 84, true, false},
                                {"Referee", 7, 4106, 82, true, false},
                                {"Assistantreferee", 13, 4111, 83, true, true},
                                {"ChiefCourse", 22, 4110, 85, false, false},
                                {"Startreferee", 16, 4113, 86, false, false},
                                {"Finishreferee", 19, 4115, 87, false, false}};
  const bool speed = d == "D" || d == "SG" || d == "SC" || d == "AC";
  for (const JuryLine& l : juryLines) {
    if (l.speedOnly && !speed) continue;
    const Official o = ParseOfficial(jury_[static_cast<size_t>(l.field)], Res(l.label), l.message);
    Tag(2, "Jury", {{"Function", l.function}});
    Elem(3, "Jurylastname", l.clean ? CleanName(o.last) : o.last);
    Elem(3, "Juryfirstname", l.clean ? CleanName(o.first) : o.first);
    Elem(3, "Jurynation", o.nation);
    Tag(2, "/Jury");
  }
  const bool combined = d == "SC" || d == "AC";
  Course(1, combined);

  std::vector<std::string> sd3;
  if (!ReadDataLines(racefile::RaceFilePath("SD3"), sd3) || sd3.size() < 2) {
    common::ShowMsgNo(81);
    Stop();
  }
  const bool twoRuns = sd3[1] == "N";
  if (twoRuns) Course(2, combined);

  Tag(2, s + "_raceinfo");
  Elem(3, "Snow", common::TrimStr(weather_[2]));
  Tag(3, "Weather");
  Elem(4, "Weather", common::TrimStr(weather_[1]));
  Tag(3, "/Weather");
  Elem(3, "Temperaturestart", common::TrimStr(weather_[3]));
  Elem(3, "Temperaturefinish", common::TrimStr(weather_[4]));
  const std::string timer = AskInput(4459, "", 0, 40, true, 20);
  Elem(3, "Timingby", timer);
  Elem(3, "Dataprocessingby", "Q.V.X. Vovovi Inc. - TRIVENKO " + shell::VersionText);
  std::vector<std::string> sd2;
  if (!skiCross_ && (!ReadDataLines(racefile::RaceFilePath("SD2"), sd2) || sd2.size() < 3)) {
    common::ShowMsgNo(80);
    common::ShowMsgNo(81);
    Stop();
  }
  const std::string listUsed = AskInput(4461, "", 4, 2, true, 0);
  shell::PointsListUsed = listUsed;
  Elem(3, "Usedfislist", listUsed);
  if (!skiCross_) {
    Elem(3, "Appliedpenalty", sd2[1]);
    Elem(3, "Calculatedpenalty", sd2[0]);
    Elem(3, "Fvalue", sd2[2]);
  } else {
    std::vector<XmlAttribute> attributes = {{"Format", format_}};
    if (!subType_.empty()) attributes.push_back({"Type", subType_});
    Tag(3, "Qualificationformat/", attributes);
    Tag(3, "Finalformat/", {{"Perheat", "4"}, {"Phase", phase_}});
  }
  Tag(2, "/" + s + "_raceinfo");

  std::vector<std::string> sd6;
  if (!ReadDataLines(racefile::RaceFilePath("SD6"), sd6) || sd6.empty()) {
    common::ShowMsgNo(81);
    Stop();
  }
  std::vector<std::array<std::string, 20>> classified;
  classified.reserve(sd6.size());
  for (const std::string& line : sd6) classified.push_back(ResultFields(line));
  const int check = RankClassified(classified, !skiCross_);
  if (check != 0) {
    common::ShowMsgNo(check);
    Stop();
  }
  Tag(2, s + "_classified");
  for (const auto& f : classified) {
    Tag(3, s + "_ranked", {{"Status", "QLF"}});
    Elem(4, "Rank", f[4]);
    Elem(4, "Order", f[6]);
    Elem(4, "Bib", f[5]);
    Tag(4, "Competitor");
    Elem(5, "Fiscode", f[7]);
    Elem(5, "Lastname", CleanName(f[8]));
    Elem(5, "Firstname", CleanName(f[9]));
    Origin(5, "Gender", f[2], f);
    Origin(5, "Nation", f[11], f);
    Origin(5, "Yearofbirth", f[10], f);
    Tag(4, "/Competitor");
    Tag(4, s + "_result");
    if (times_) {
      Elem(5, "Timerun1", f[15]);
      if (twoRuns) Elem(5, "Timerun2", f[16]);
      Elem(5, "Totaltime", f[13]);
    }
    Elem(5, "Racepoints", f[14]);
    Tag(4, "/" + s + "_result");
    Tag(3, "/" + s + "_ranked");
  }
  Tag(2, "/" + s + "_classified");

  const std::string sd7Path = racefile::RaceFilePath("SD7");
  if (!common::SortDelimitedFile(sd7Path, ";", 5, 3, "A")) Stop();
  std::vector<std::string> sd7;
  if (ReadDataLines(sd7Path, sd7) && !sd7.empty()) {
    std::vector<std::string> codes;
    if (sd3[0] == "N") codes = {"DNS1", "DNF1", "DSQ1"};
    else codes = {"DNS", "DNF", "DSQ"};
    if (sd3[1] != "Y") codes.insert(codes.end(), {"DNQ2", "DNS2", "DNF2", "DSQ2", "NPS1", "NPS2"});
    Tag(2, s + "_notclassified");
    for (const std::string& code : codes) {
      const std::string status = code.substr(0, 3);
      const std::string run = code.size() == 3 ? "1" : code.substr(3, 1);
      for (const std::string& line : sd7) {
        const auto f = ResultFields(line);
        if (!StatusMatches(f[3], code)) continue;
        Tag(3, s + "_notranked", {{"Status", status}});
        Elem(4, "Run", run);
        Elem(4, "Bib", f[5]);
        Tag(4, "Competitor");
        Elem(5, "Fiscode", f[7]);
        Elem(5, "Lastname", CleanName(f[8]));
        Elem(5, "Firstname", CleanName(f[9]));
        Origin(5, "Gender", f[2], f);
        Origin(5, "Nation", f[11], f);
        Origin(5, "Yearofbirth", f[10], f);
        Tag(4, "/Competitor");
        if (!(sector_ == "FS" && run == "1")) {
          Tag(4, s + "_result");
          Elem(5, "Timerun1", run == "2" ? XmlRunTime(f[15]) : "0.00");
          if (twoRuns) Elem(5, "Timerun2", "0.00");
          Tag(4, "/" + s + "_result");
        }
        if (status == "DSQ") Elem(4, "Gate", f[4]);
        Tag(3, "/" + s + "_notranked");
      }
    }
    Tag(2, "/" + s + "_notclassified");
  }
  Tag(1, "/" + s + "_race");
  Tag(0, "/Fisresults");
  WriteFile(path);
}

}  // namespace

void XMLOUT_FIS() {
  XmlText.clear();
  FisRun run;
  run.Execute("XMLOUT_FIS");
}

}  // namespace output
