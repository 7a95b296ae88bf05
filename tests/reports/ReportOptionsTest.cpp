// The report column options: the opening, click, OK and Cancel rules of frmOptRpt over its
// boxes, the letters it keeps, and the name column width that follows from them.
#include "reports/ReportOptions.h"

#include "ReportsFixture.h"
#include "common/StringTable.h"
#include "platform/Settings.h"
#include "racefile/AgeCategory.h"
#include "reports/ReportOptionFiles.h"
#include "reports/SortOptions.h"
#include "session/CalcState.h"

namespace {

using reports::ReportOptionsDialog;

std::string Stored() { return platform::GetSetting("Trivenko", "OptRpt", "Options"); }
void Store(const std::string& letters) {
  platform::SaveSetting("Trivenko", "OptRpt", "Options", letters);
}

// The checked boxes as letters, in the dialog's order.
std::string Checked(const ReportOptionsDialog& d) {
  std::string letters;
  for (int i = 0; i < 10; ++i)
    if (d.ChkRpt[i].value) letters += reports::kReportColumnLetters[i];
  return letters;
}

class ReportOptionsTest : public reportstest::ReportsTest {
 protected:
  void SetUp() override {
    ReportsTest::SetUp();
    racefile::RaceLevel = "FIS";
    racefile::FisRules = true;
  }
  // The caller lets every column box change.
  static void AllowAll() {
    reports::RptIncNation = reports::RptIncClub = reports::RptIncCategory = true;
    reports::RptIncBirthYear = reports::RptIncZeroCards = true;
    reports::RptOfferBlankNoPoints = reports::RptOfferSeedPoints = true;
    reports::RptOfferZeroCards = true;
  }
};

TEST_F(ReportOptionsTest, NothingStoredOpensWithOnlyTheCardNumber) {
  struct Case {
    const char* level;
    const char* checked;
    bool groupLocked;
  };
  for (const Case c : {Case{"FIS", "X", false}, Case{"LGR", "GX", true}}) {
    SCOPED_TRACE(c.level);
    platform::DeleteSetting("Trivenko", "OptRpt", "Options");
    racefile::RaceLevel = c.level;
    reports::RptIncGroup = c.groupLocked;  // its value before the dialog does not count
    ReportOptionsDialog dialog;
    EXPECT_EQ(Checked(dialog), c.checked);
    EXPECT_EQ(dialog.ChkRpt[3].enabled, !c.groupLocked);
    EXPECT_EQ(dialog.ChkRpt[8].visible, c.groupLocked);  // X is shown in league races only
    EXPECT_EQ(Stored(), c.checked == std::string("X") ? "X" : "XG");
    dialog.Click("cmdOkay");
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(Stored(), c.checked);
    EXPECT_TRUE(reports::RptIncCardNo);  // hidden but checked
    EXPECT_EQ(reports::RptIncGroup, c.groupLocked);
  }
}

TEST_F(ReportOptionsTest, LockedBoxKeepsItsPreset) {
  struct Case {
    const char* stored;
    bool nation;
  };
  for (const Case c : {Case{"N", true}, Case{"C", false}}) {
    SCOPED_TRACE(c.stored);
    Store(c.stored);
    reports::RptIncNation = false;  // locked
    reports::RptIncClub = true;
    ReportOptionsDialog dialog;
    EXPECT_FALSE(dialog.ChkRpt[0].enabled);
    dialog.Click("ChkRpt(0)");
    dialog.Click("ChkRpt(1)");
    dialog.Okay();
    EXPECT_EQ(reports::RptIncNation, c.nation);
    EXPECT_EQ(reports::SrtAllowNation, c.nation);
    EXPECT_EQ(reports::RptIncClub, c.nation);  // the open box C did change
  }
}

TEST_F(ReportOptionsTest, LettersAreReadByPresenceAndWrittenInTheirOrder) {
  AllowAll();
  // clang-format off
  struct Case { const char* stored; const char* checked; };
  const Case cases[] = {
      {"YXZSPBGDCN", "NCDGBPSZXY"},  // any order in, the dialog's order out
      {"ncdgbpszy", "X"},            // lower-case letters check nothing
      {" N,C;Q ", "NCX"},            // other characters are passed over
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    Store(c.stored);
    ReportOptionsDialog dialog;
    EXPECT_EQ(Checked(dialog), c.checked);
    dialog.Okay();
    EXPECT_EQ(Stored(), c.checked);
  }
}

TEST_F(ReportOptionsTest, OkaySetsEveryFlagFromItsBoxHiddenOnesToo) {
  Store("SZY");
  reports::RptOfferSeedPoints = false;  // S, Z and Y hidden in this use
  reports::RptOfferZeroCards = false;
  ReportOptionsDialog dialog;
  EXPECT_FALSE(dialog.ChkRpt[6].visible);
  EXPECT_FALSE(dialog.ChkRpt[7].visible);
  EXPECT_FALSE(dialog.ChkRpt[9].visible);
  dialog.Click("ChkRpt(6)");  // a hidden box cannot be clicked
  dialog.Okay();
  EXPECT_TRUE(reports::RptIncSeedPoints);
  EXPECT_TRUE(reports::RptIncZeroCards);
  EXPECT_TRUE(reports::RptIncGender);
  EXPECT_TRUE(reports::RptIncCardNo);
  EXPECT_FALSE(reports::RptBlankNoPoints);
  EXPECT_EQ(Stored(), "SZXY");
}

TEST_F(ReportOptionsTest, BoxesShownAndEnabledByTheCallersOffers) {
  Store("P");
  racefile::RaceCodex = "REC123";
  racefile::RaceGender = "B";
  reports::RptOfferSeedPoints = true;
  ReportOptionsDialog dialog;
  EXPECT_TRUE(dialog.ChkRpt[6].visible);
  EXPECT_FALSE(dialog.ChkRpt[7].visible);
  EXPECT_TRUE(dialog.ChkRpt[9].visible);   // recreational race of both genders
  EXPECT_FALSE(dialog.ChkRpt[5].enabled);  // P not offered: locked as stored
  EXPECT_TRUE(dialog.ChkRpt[5].value);
  EXPECT_EQ(dialog.ChkRpt[0].caption, "Include Nation");
  dialog.Okay();
  EXPECT_TRUE(reports::RptBlankNoPoints);
  EXPECT_FALSE(reports::RptOfferSeedPoints);  // closing takes the offer back

  racefile::FisRules = false;
  racefile::RaceGender = "M";
  ReportOptionsDialog other;
  EXPECT_FALSE(other.ChkRpt[6].visible);
  EXPECT_FALSE(other.ChkRpt[9].visible);
  EXPECT_EQ(other.ChkRpt[0].caption, "Include Sanctioning Organization's Divisions");
  EXPECT_EQ(other.caption, "Report Options");
}

TEST_F(ReportOptionsTest, CancelKeepsTheCallersFlagsAndTheNormalisedLetters) {
  platform::DeleteSetting("Trivenko", "OptRpt", "Options");
  reports::RptIncNation = false;
  reports::RptIncClub = true;
  reports::RptIncCategory = true;
  reports::RptIncBirthYear = false;
  reports::RptIncZeroCards = true;
  reports::RptIncCardNo = true;
  ReportOptionsDialog dialog;
  EXPECT_FALSE(results::RptCancel);
  dialog.Click("ChkRpt(1)");
  dialog.Click("cmdCancel");
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_TRUE(results::RptCancel);
  EXPECT_FALSE(reports::RptIncNation);
  EXPECT_TRUE(reports::RptIncClub);
  EXPECT_TRUE(reports::RptIncCategory);
  EXPECT_FALSE(reports::RptIncBirthYear);
  EXPECT_TRUE(reports::RptIncZeroCards);
  EXPECT_FALSE(reports::RptIncCardNo);  // cleared at opening
  EXPECT_EQ(Stored(), "X");
}

TEST_F(ReportOptionsTest, TheRaceIncludeFileIsWrittenOnlyWhileAReportRuns) {
  AllowAll();
  Store("NC");
  {
    ReportOptionsDialog dialog;
    dialog.Okay();
  }
  EXPECT_EQ(reports::ReadIncludeOptions(), "");
  AllowAll();  // OK left the flags as chosen
  reports::RptActive = true;
  ReportOptionsDialog dialog;
  dialog.Click("ChkRpt(2)");
  dialog.Okay();
  EXPECT_EQ(reports::ReadIncludeOptions(), "NCDX");
  EXPECT_EQ(testsupport::ReadFileBytes(Path("INC")), "NCDX\r\n");
}

TEST_F(ReportOptionsTest, ShownThroughTheDialogHostWithScriptedClicks) {
  AllowAll();
  Store("");
  dialogs.Answer("frmOptRpt", "ChkRpt(0) ChkRpt(4) cmdOkay", 1);
  reports::ShowReportOptions();
  EXPECT_TRUE(dialogs.WasAsked("frmOptRpt"));
  EXPECT_FALSE(results::RptCancel);
  EXPECT_TRUE(reports::RptIncNation);
  EXPECT_TRUE(reports::RptIncBirthYear);
  EXPECT_EQ(Stored(), "NBX");
  // No answer: the dialog is cancelled.
  reports::ShowReportOptions();
  EXPECT_TRUE(results::RptCancel);
}

TEST_F(ReportOptionsTest, NameFieldWidthByTheColumnsSwitchedOn) {
  entry::GroupWidth = 10;
  // clang-format off
  struct Case {
    const char* columns; int maxWidth; int used; bool withSeed;
    int nameWidth; int usedAfter; int width;
  };
  const Case cases[] = {
      {"",        104, 0,  true,  40, 0,  41},   // free width 103
      {"NS",      104, 8,  true,  40, 21, 62},   // card, nation and seed points
      {"NS",      104, 8,  false, 40, 14, 55},   // S counts only with a seed-points column
      {"",        40,  0,  true,  39, 0,  40},   // free width 39
      {"",        32,  0,  true,  32, 0,  33},   // free width 31: one wider than the maximum
      {"G",       104, 0,  true,  40, 11, 52},   // group of width 10
      {"DNCGBYS", 104, 12, true,  40, 53, 94},   // every column, bib and card counted
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.columns);
    const std::string on = c.columns;
    auto has = [&](char letter) { return on.find(letter) != std::string::npos; };
    reports::RptIncCategory = has('D');
    reports::RptIncNation = has('N');
    reports::RptIncClub = has('C');
    reports::RptIncGroup = has('G');
    reports::RptIncBirthYear = has('B');
    reports::RptIncGender = has('Y');
    reports::RptIncSeedPoints = has('S');
    int nameWidth = 0, used = c.used;
    EXPECT_EQ(reports::NameFieldWidth(c.maxWidth, nameWidth, used, c.withSeed), c.width);
    EXPECT_EQ(nameWidth, c.nameWidth);
    EXPECT_EQ(used, c.usedAfter);
  }
}

TEST_F(ReportOptionsTest, FrenchCaptions) {
  common::LangIndex = 1;
  ReportOptionsDialog dialog;
  EXPECT_EQ(dialog.caption, common::GetResString(2515));
  EXPECT_EQ(dialog.cmdCancel.caption, "&Annuler");
}

}  // namespace
