/*
 * Builds the international results file as one run of steps: Build checks the race, puts its first
 * questions, then appends the document piece by piece to the shared XmlText. The frame class
 * supplies the common pieces, and this run adds the category, the technical delegates, the ski
 * cross formats and the result lines. Some questions come up while the text is already growing, so
 * a run that stops halfway leaves part of a document in XmlText but writes no file. The text
 * reaches the disk in the last step, EndDocument. Sector, run count and the ski cross answers are
 * kept in the run object and must be set before the steps that read them.
 */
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
#include "racefile/RecordFields.h"
#include "reports/OptionDialogs.h"
#include "session/ShellState.h"

namespace jf = racefile::jf;

namespace output {

// Carries the answer from the dialog back to FisRun::Category. Empty means the dialog was
// cancelled.
std::string FisCategory;

// The index is the number of the option button, so the order here ties captions, clicks and codes
// together. Entry 0 belongs to the hidden button.
const char* const FisCategoryDialog::kCodes[9] = {"",    "YOG", "FIS", "JUN", "NJC",
                                                  "NJR", "CIT", "UNI", "CORP"};

// Button 2 (FIS) starts selected, so confirming without a click gives "FIS".
FisCategoryDialog::FisCategoryDialog() {
  caption = " Indicate the FIS Category ";
  frameCaption = common::GetResString(4012);
  for (size_t i = 1; i <= 8; ++i) OptDisc[i].caption = kCodes[i];
  OptDisc[0].visible = false;
  OptDisc[2].value = true;
  Command1.caption = common::GetResString(1082);
  Command2.caption = common::GetResString(1013);
}

// Clicks that arrive after the dialog has closed are ignored, so they cannot change an answer
// already given.
void FisCategoryDialog::Click(const std::string& control) {
  if (!open_) return;
  const int index = reports::ControlIndex(control, "OptDisc");
  if (index >= 1 && index <= 8) {
    // Setting the chosen button clears the others in the same pass, so one button is on afterwards
    // and Command1 finds one code.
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

// Clearing the code is what tells Category to stop the run.
void FisCategoryDialog::Cancel() {
  FisCategory.clear();
  open_ = false;
}

namespace {

std::string Res(int number) { return common::GetResString(number); }

// The international file: its steps in the order of the run, each named for what it writes
// or asks.
class FisRun final : public XmlRun {
 protected:
  void Build() override;
  void RankedResult(const ResultLine& f) override;
  void NotRankedResult(const ResultLine& f, const std::string& run,
                       const std::string& word) override;

 private:
  // Returns the trimmed codex or stops the run, so later steps may cut it by position.
  std::string CheckedCodex();
  void FormatQuestions();
  void Header(const std::string& codex, const std::string& nation);
  std::string Category(const std::string& nation);
  void TdElement(const char* function, const std::string& number, const Official& td);
  void AssistantTd();
  void Course(int run);
  void RaceInfo();

  // Set in Build before the first tag; it decides on penalties or formats, turning gates and the
  // rank check.
  bool skiCross_ = false;
  std::string format_, subType_, phase_;
  // False in the ski cross formats that have no run times; RankedResult then writes the race
  // points alone.
  bool times_ = true;
};

// The ski cross formats: list text to attribute value.
std::string ListChoice(const std::string& prompt, const std::vector<std::string>& texts,
                       const std::vector<std::string>& values) {
  // The blank entries at both ends belong to the list shown; choosing one matches no text and
  // gives "".
  std::vector<std::string> choices = {""};
  choices.insert(choices.end(), texts.begin(), texts.end());
  choices.emplace_back("");
  const std::string chosen = common::QueryList(prompt, choices);
  for (size_t i = 0; i < texts.size(); ++i)
    if (chosen == texts[i]) return values[i];
  return "";
}

// The length test also protects Header, which takes four characters from position 3. With
// "ABC0123.456" the file is named ABC0123, the Codex element holds 0123 and the delegate's number
// is 456.
std::string FisRun::CheckedCodex() {
  const std::string codex = common::TrimStr(racefile::RaceCodex);
  if (codex.size() < 9 || codex.size() > 12) {
    common::ShowMsgNo(77);
    common::ShowMsgNo(78);
    Stop();
  }
  return codex;
}

// Runs before the document is begun; RaceInfo and RankedResult use the answers much later. The
// qualification-heat and round-robin formats have no sub type question, so subType_ stays empty
// and its attribute is left out.
void FisRun::FormatQuestions() {
  static const std::vector<std::string> formats = {"Qualification", "Seeding", "Qualification Heat",
                                                   "Three Heat", "Round Robin"};
  static const std::vector<std::string> formatValues = {
      "qualification", "seeding", "qualification-heat", "three-heat", "round-robin"};
  format_ = ListChoice("What was the Qualification Format?", formats, formatValues);
  // Turns the attribute value back into its list text for the next prompt: "three-heat" asks for
  // the sub type of "Three Heat".
  std::string chosenText;
  for (size_t i = 0; i < formats.size(); ++i)
    if (format_ == formatValues[i]) chosenText = formats[i];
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

// The fourth choice depends on the nation: NAC for CAN and USA, otherwise EC. The second dialog
// opens for "FIS" alone and can narrow it, for example to "JUN". An empty choice from the first
// list is returned as it is, and Elem in Header then ends the run.
std::string FisRun::Category(const std::string& nation) {
  const std::string nac = (nation == "CAN" || nation == "USA") ? "NAC" : "EC";
  std::string category = common::QueryList(Res(4458), {"", "WC", "NC", "FIS", nac, "CHI", "TRA"});
  if (category != "FIS") return category;
  // Set before the dialog opens so that an empty value afterwards can come from Cancel and not
  // from an earlier run.
  FisCategory = "FIS";
  FisCategoryDialog dialog;
  reports::ShowOptionDialog(dialog);
  if (FisCategory.empty()) Stop();
  return FisCategory;
}

// The number is passed in because it comes from the codex or from a question; the one
// ParseOfficial put into td is not written.
void FisRun::TdElement(const char* function, const std::string& number, const Official& td) {
  Tag(2, "TD", {{"Function", function}});
  Elem(3, "Tdnumber", number);
  NameLines(3, "Td", td, true);
  Tag(2, "/TD");
}

// Only with the TD candidate line on; a cancelled or empty number leaves the block out.
void FisRun::AssistantTd() {
  if (platform::GetSetting(common::kProgramTitle, "OptJry", "OptTD", "NO") != "YES") return;
  std::string number;
  const int button = common::QueryInput(Res(5003), "", 0, 3, 0, number, Res(1100));
  number = common::TrimStr(number);
  if (button == 0 || number.empty()) return;
  TdElement("Assistant", number, ParseOfficial(jury_[jf::TdCandidate], Res(4104), 72));
}

// Opens and closes the Raceheader element. The category is asked in the middle of it, so
// cancelling there ends the run after the first header lines are in XmlText.
void FisRun::Header(const std::string& codex, const std::string& nation) {
  HeaderStart("W", codex.substr(3, 4), nation, false);
  Elem(2, "Category", common::TrimStr(Category(nation)));
  Elem(2, "Type", "Official");
  RaceDateLines();
  Elem(2, "Eventname", common::TrimStr(racefile::HeaderTitles[2]));
  Elem(2, "Place", RacePlace());
  const Official td = ParseOfficial(jury_[jf::TechnicalDelegate], Res(4104), 72);
  // The delegate's number is the part of the codex after its first dot, in capitals.
  TdElement("Delegate", common::UCase(codex.substr(codex.find('.') + 1)), td);
  AssistantTd();
  Tag(1, "/Raceheader");
}

void FisRun::Course(int run) {
  const std::string d = common::TrimStr(racefile::RaceDiscipline);
  // Ski cross gets a length when the jury file has one; the four disciplines before it ask for it
  // in any case.
  const bool withLength = d == "D" || d == "SG" || d == "AC" || d == "SC" ||
                          (d == "SX" && !common::TrimStr(jury_[jf::CourseLength]).empty());
  const CourseFacts c = CourseValues(run, withLength);
  CourseOpening(run, c);
  // Elem ends the run on an empty value, so an optional length has to be tested first.
  if (!c.length.empty()) Elem(3, "Length", c.length);
  // Turning gates are left out for run 1 of a ski cross race and written in the other cases.
  GateAndElevationLines(c, run == 2 || !skiCross_);
  CourseSetter(run, false);
  Tag(2, "/Course");
}

// From the timer's line on: the software, the points list and the penalties (formats in
// ski cross).
void FisRun::RaceInfo() {
  RaceInfoStart();
  Elem(3, "Dataprocessingby", "Q.V.X. Vovovi Inc. - TRIVENKO " + shell::VersionText);
  std::vector<std::string> sd2;
  // Read before the points list question, so a missing penalty file ends the run before the
  // operator is asked for more.
  if (!skiCross_) sd2 = ReadPenalties(80);
  const std::string listUsed = Ask(Res(4461), 4, 2, true, 0);
  shell::PointsListUsed = listUsed;
  Elem(3, "Usedfislist", listUsed);
  if (!skiCross_) {
    PenaltyLines(sd2);
  } else {
    std::vector<XmlAttribute> attributes = {{"Format", format_}};
    if (!subType_.empty()) attributes.push_back({"Type", subType_});
    // The slash at the end of the name makes the element close itself, as in <Qualificationformat
    // Format="three-heat" Type="single-panel"/>.
    Tag(3, "Qualificationformat/", attributes);
    Tag(3, "Finalformat/", {{"Perheat", "4"}, {"Phase", phase_}});
  }
  Tag(2, "/" + sector_ + "_raceinfo");
}

// Called by ClassifiedBlock between the opening and closing result tags, so it writes the inner
// lines alone.
void FisRun::RankedResult(const ResultLine& f) {
  if (times_) RunTimeLines(f);
  Elem(5, "Racepoints", f[14]);
}

// A ski cross racer out in run 1 has no result block.
void FisRun::NotRankedResult(const ResultLine& f, const std::string& run, const std::string&) {
  if (sector_ == "FS" && run == "1") return;
  Tag(4, sector_ + "_result");
  // A racer out in run 2 shows his run 1 time; one out in run 1 shows 0.00. If field 15 is empty
  // for a run 2 status, XmlRunTime returns "" and Elem ends the run.
  Elem(5, "Timerun1", run == "2" ? XmlRunTime(f[15]) : "0.00");
  if (twoRuns_) Elem(5, "Timerun2", "0.00");
  Tag(4, "/" + sector_ + "_result");
}

// Order matters here: StartChecks fills the race, jury, weather and forerunner values, the codex
// gives the file name, and sector_ must be final before Header writes the first element that uses
// it.
void FisRun::Build() {
  if (!StartChecks()) return;
  const std::string codex = CheckedCodex();
  const std::string fileName = CodexFileName(codex);
  if (fileName.empty()) {
    common::ShowMsgNo(78);
    Stop();
  }
  skiCross_ = common::TrimStr(racefile::RaceDiscipline) == "SX";
  if (skiCross_) sector_ = "FS";
  const std::string nation = Ask(Res(4456) + ": ", 0, 3, false, 0);
  const std::string path = ChooseOutputPath("*.xml", common::AddExt(fileName, "xml"));
  if (skiCross_) FormatQuestions();

  Header(codex, nation);
  Tag(1, sector_ + "_race");
  JuryLines(true, false);
  Course(1);
  std::vector<std::string> sd3;
  // SD3 has to be read before Course(2), RaceInfo and the result blocks: its second line is "N"
  // for two runs, and its first is "N" for a technical race.
  if (!ReadRunCount(sd3)) {
    common::ShowMsgNo(81);
    Stop();
  }
  twoRuns_ = sd3[1] == "N";
  if (twoRuns_) Course(2);
  RaceInfo();
  // Ski cross turns the check off, since its order need not follow the times; the ranks then stay
  // as SD6 gives them.
  ClassifiedBlock(ReadClassified(!skiCross_), true, "");
  // A technical race looks for run 1 codes with their digit, and the run 2 codes are added unless
  // SD3 says one run.
  NotClassifiedBlock(sd3[0] == "N", sd3[1] != "Y", false);
  EndDocument(path);
}

}  // namespace

void XMLOUT_FIS() {
  // A run that stops before HeaderStart then leaves an empty text and not the previous document.
  XmlText.clear();
  FisRun run;
  run.Execute("XMLOUT_FIS");
}

}  // namespace output
