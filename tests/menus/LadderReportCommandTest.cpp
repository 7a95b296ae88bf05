// The ski cross ladder command: the choice it asks, the ladder result copy by gender and
// ladder code, and a copy that is missing or whose name the header cannot safely give.
#include "menus/LadderReportCommand.h"

#include <algorithm>
#include <filesystem>

#include "RaceMenusFixture.h"
#include "platform/Settings.h"
#include "skicross/LadderReport.h"

namespace {

namespace fs = std::filesystem;

const char* kChoice = "Print completed Ladder or Create new Ladder";
const char* kNoCopy = "Please load the output file from Kalvo before trying again.";

class LadderReportCommandTest : public menustest::RaceMenusTest {
 protected:
  void SetUp() override {
    RaceMenusTest::SetUp();
    shell::ProgramFolder = std::string(TRIV_SOURCE_DIR) + "/src/resources/programdata/";
    // No converter: the report stops after the HTML with its message.
    platform::SaveSetting(common::kProgramTitle, "Settings", skicross::kPdfConverterSetting,
                          dir.file("no converter"));
  }
  void SkiCross(const std::string& gender, const std::string& ladderCode) {
    std::string header = openfix::HeaderFile("SX", gender, "FIS");
    header.replace(9 * 65, ladderCode.size(), ladderCode);
    Write("HDR", header);
    racefile::HDRREAD(Path("HDR"), racefile::HeaderMode::Read);
  }
  void CopyAs(const std::string& name) {
    fs::copy_file(std::string(TRIV_TEST_DATA) + "/skicross/report/SX1-M32.MRC", dir.file(name));
  }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& f : fs::directory_iterator(dir.path())) names.push_back(f.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(LadderReportCommandTest, TheChoiceAndItsCancel) {
  SkiCross("M", "M32");
  CopyAs("SL1-M32.MRC");
  const auto before = Files();
  menus::MenuSkiCrossLadderReport(shell::MenuForm::frmMenuRpt);
  ASSERT_EQ(dialogs.Views().size(), 1u);
  const common::QueryBoxView& v = dialogs.Views()[0];
  EXPECT_EQ(v.prompt, kChoice);
  EXPECT_EQ(v.title, common::GetResString(1100));
  EXPECT_EQ(v.buttons[0], "Create");
  EXPECT_EQ(v.buttons[1], "Print Full");
  EXPECT_EQ(Files(), before);
}

TEST_F(LadderReportCommandTest, PrintFullTakesTheCopyOfTheRacesGenderAndLadderCode) {
  const struct {
    std::string gender, code, copy, report;  // report empty: the copy is not there
  } cases[] = {
      {"M", "M32", "SL1-M32.MRC", "SL1-M32-TMPLDRRPT.HTML"},
      {"F", "F16", "SL1-F16.LRC", "SL1-F16-TMPLDRRPT.HTML"},
      {"M", "M16", "SL1-M16.LRC", ""},  // a women's copy for a men's race
      {"F", "F16", "SL1-F16.MRC", ""},
      {"M", "M32", "SL1-M16.MRC", ""},  // another size
      // Ladder codes that are no gender letter and ladder size name no file.
      {"M", "M48", "SL1-M48.MRC", ""},
      {"M", "/32", "SL1-/32.MRC", ""},
      {"M", "", "SL1-.MRC", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code + " " + c.copy);
    for (const auto& f : fs::directory_iterator(dir.path())) fs::remove_all(f.path());
    testsupport::ScriptedDialogs asked;  // this case's own answers
    SkiCross(c.gender, c.code);
    if (c.copy.find('/') == std::string::npos) CopyAs(c.copy);
    asked.Answer(kChoice, "2");
    menus::MenuSkiCrossLadderReport(shell::MenuForm::frmMenuTab);
    EXPECT_EQ(asked.WasAsked(kNoCopy), c.report.empty());
    if (!c.report.empty()) EXPECT_TRUE(fs::exists(dir.file(c.report)));
    // Nothing but the copy (and the report) is written.
    for (const std::string& name : Files())
      EXPECT_TRUE(name == "SL1.HDR" || name == c.copy || name == c.report) << name;
  }
}

}  // namespace
