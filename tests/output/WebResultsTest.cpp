// The web copies of the results: margins, strike marks, the blank lines of the unofficial
// copy, the calculation report after the official one, and the refusals (the race's own
// report, an empty target, a target the operator keeps).
#include "output/WebResults.h"

#include "OutputFixture.h"
#include "common/Errors.h"
#include "common/StringTable.h"
#include "platform/Text.h"

namespace {

const std::string kRule(40, '-');

class WebResultsTest : public outtest::OutputTest {
 protected:
  void SetUp() override {
    OutputTest::SetUp();
    common::LoadMessageTable();
  }
  std::string Copy(const std::string& name) const {
    return testsupport::ReadFileBytes(out.file(name));
  }
};

TEST_F(WebResultsTest, MarginMovesLinesLeftKeepingOneBlank) {
  EXPECT_EQ(output::ReportMargin({"TITLE", "     " + kRule, "x"}), 5);
  EXPECT_EQ(output::ReportMargin({"TITLE", "no rule"}), 0);
  EXPECT_EQ(output::MarginLine("     ABC", 5), " ABC");
  EXPECT_EQ(output::MarginLine("12345", 5), "12345");  // not longer than the margin
  EXPECT_EQ(output::MarginLine("ABC", 5), "ABC");
  EXPECT_EQ(output::MarginLine("     ABC", 0), "     ABC");
}

TEST_F(WebResultsTest, OfficialCopyOfANationalRaceCarriesTheCalculation) {
  Header("NAT", " S", "M", "12-11-2025/MONT-TREMBLANT");
  Lines("OFC", {"          TITLE", "     " + kRule, "     1  ALPHA", "ABC", "\f"});
  Lines("CLC", {"   CALC", "   " + kRule, "   X\b-Y\b-Z", "  ab"});
  output::OFCOUT();
  EXPECT_EQ(Copy("SL1.OFC"), "      TITLE\r\n " + kRule + "\r\n 1  ALPHA\r\nABC\r\n\f\r\n" +
                                 " CALC\r\n " + kRule + "\r\n XYZ\r\nab\r\n");
  EXPECT_EQ(Count("Output of Official Results for WEB Sites Complete"), 1);
  EXPECT_EQ(pickerTitles.back(), "Indicate Location to Save WEB Site File");
}

// The folder chooser's French title is one sentence, not two texts side by side.
TEST_F(WebResultsTest, TheFolderChoosersFrenchTitleIsOneSentence) {
  common::LangIndex = 1;
  common::LoadMessageTable();
  Header("SRS", " S", "M", "12-11-2025/MONT-TREMBLANT");
  Lines("OFC", {"          TITLE", "     " + kRule, "     1  ALPHA"});
  output::OFCOUT();
  ASSERT_FALSE(pickerTitles.empty());
  EXPECT_EQ(pickerTitles.back(),
            platform::Utf8ToCp1252("Indiquez où enregistrer le fichier pour le site WEB"));
}

TEST_F(WebResultsTest, SeriesRaceCopiesTheOfficialResultsAloneAndKeepsStrikeMarks) {
  Header("SRS", " S", "M", "12-11-2025/MONT-TREMBLANT");
  Lines("OFC", {"  A\b-B", "  " + kRule});
  output::OFCOUT();
  EXPECT_EQ(Copy("SL1.OFC"), " A\b-B\r\n " + kRule + "\r\n");
}

TEST_F(WebResultsTest, MissingReportsAreAnnounced) {
  output::OFCOUT();
  EXPECT_EQ(Count("RE-PRINT OFFICIAL RESULTS"), 1);
  Lines("OFC", {"x"});
  output::OFCOUT();
  EXPECT_EQ(Count("RE-CALCULATE RACE RESULTS FIRST"), 1);
  output::UFCOUT();
  EXPECT_EQ(Count("RE_PRINT  UNOFFICIAL RESULTS FIRST"), 1);
  EXPECT_TRUE(std::filesystem::is_empty(out.folder()));
}

TEST_F(WebResultsTest, UnofficialCopyDropsBlankLinesAtTheTopOfEveryPage) {
  Lines("UFC", {"", "   ", "    TITLE", "    " + kRule, "", "    END\f", "", "  ", "    PAGE 2", "",
                "    LAST"});
  output::UFCOUT();
  EXPECT_EQ(Copy("SL1.RTF"), " TITLE\r\n " + kRule + "\r\n\r\n END\f\r\n PAGE 2\r\n\r\n LAST\r\n");
}

TEST_F(WebResultsTest, OwnFolderOrALinkToItIsRefused) {
  Header("SRS", " S", "M", "12-11-2025/MONT-TREMBLANT");
  Lines("OFC", {"  " + kRule, "  A"});
  const std::string before = File("OFC");
  folderAnswer = dir.folder();
  output::OFCOUT();
  std::filesystem::create_directory_symlink(dir.folder(), out.file("link"));
  folderAnswer = out.file("link");
  output::OFCOUT();
  EXPECT_EQ(Count("CAN NOT OVERWRITE ORIGINAL FILE"), 2);
  EXPECT_EQ(File("OFC"), before);
  // The unofficial copy is another file and may go to the race folder.
  Lines("UFC", {"  U"});
  folderAnswer = dir.folder();
  output::UFCOUT();
  EXPECT_EQ(File("RTF"), "  U\r\n");
}

TEST_F(WebResultsTest, ExistingTargetsAreKeptUnlessReplaced) {
  Header("SRS", " S", "M", "12-11-2025/MONT-TREMBLANT");
  Lines("OFC", {"NEW"});
  testsupport::WriteFileBytes(out.file("SL1.OFC"), "");
  output::OFCOUT();
  EXPECT_EQ(Copy("SL1.OFC"), "");
  EXPECT_EQ(Count("File Already Exists"), 0);
  testsupport::WriteFileBytes(out.file("SL1.OFC"), "OLD");
  dialogs.Answer("File Already Exists", "1", 1);
  output::OFCOUT();
  EXPECT_EQ(Copy("SL1.OFC"), "OLD");
  dialogs.Answer("File Already Exists", "2", 1);
  output::OFCOUT();
  EXPECT_EQ(Copy("SL1.OFC"), "NEW\r\n");
}

// A web copy that cannot be written whole is not reported complete, and the old copy stays
// byte for byte (the official results with the calculation after them are written at once,
// so a failure after the first part leaves no half copy); nothing is left beside it.
TEST_F(WebResultsTest, AFailedWriteKeepsTheOldCopyAndSaysNoCompletion) {
  Header("NAT", " S", "M", "12-11-2025/MONT-TREMBLANT");
  Lines("OFC", {"          TITLE", "     " + kRule, "     1  ALPHA"});
  Lines("CLC", {"   CALC", "   " + kRule});
  Lines("UFC", {"    TITLE", "    " + kRule});
  dialogs.Answer("File Already Exists", "2");  // replace
  const std::string old = "OLD COPY\r\n";
  struct Copy {
    const char* what;
    std::string target;
    void (*run)();
  } copies[] = {{"official", "SL1.OFC", output::OFCOUT}, {"unofficial", "SL1.RTF", output::UFCOUT}};
  for (const Copy& copy : copies) {
    for (const outtest::FailingWrite& failing : outtest::FailingWrites(out.file(copy.target))) {
      const std::string what = std::string(copy.what) + ", " + failing.what;
      testsupport::WriteFileBytes(out.file(copy.target), old);
      const int completed = Count("Complete"), ended = Count("REQUEST TERMINATED");
      failing.begin();
      copy.run();
      failing.end();
      EXPECT_EQ(Count("Complete"), completed) << what;
      EXPECT_EQ(Count("REQUEST TERMINATED"), ended + 1) << what;
      EXPECT_EQ(testsupport::ReadFileBytes(out.file(copy.target)), old) << what;
      EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out.folder()),
                              std::filesystem::directory_iterator()),
                copy.target == "SL1.OFC" ? 1 : 2)
          << what;
      EXPECT_EQ(common::OpenFileCount(), 0) << what;
    }
  }
  // Whichever write of the official copy is refused, the old copy stays whole; once none is
  // left to refuse, the new copy is in place and reported.
  const std::string copied =
      "      TITLE\r\n " + kRule + "\r\n 1  ALPHA\r\n CALC\r\n " + kRule + "\r\n";
  for (int passing = 0; passing < 3; ++passing) {
    testsupport::WriteFileBytes(out.file("SL1.OFC"), old);
    const size_t asked = dialogs.Prompts().size();
    common::SetWriteFailure(out.file("SL1.OFC"), common::WriteFailureScope::OneWrite, passing);
    output::OFCOUT();
    common::SetWriteFailure("");
    bool refused = false;
    for (size_t i = asked; i < dialogs.Prompts().size(); ++i)
      refused = refused || dialogs.Prompts()[i].find("Error #") != std::string::npos;
    EXPECT_EQ(testsupport::ReadFileBytes(out.file("SL1.OFC")), refused ? old : copied) << passing;
    EXPECT_EQ(refused, passing == 0) << passing;
  }
  EXPECT_EQ(Count("Output of Official Results for WEB Sites Complete"), 2);
}

}  // namespace
