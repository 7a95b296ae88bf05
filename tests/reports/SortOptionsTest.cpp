// The sort options: the opening, click, OK and Cancel rules of frmOptSrt over its mode
// options and key boxes, the mode and keys it keeps, and the race's SRT file.
#include "reports/SortOptions.h"

#include <filesystem>

#include "ReportsFixture.h"
#include "platform/Settings.h"
#include "reports/ReportOptionFiles.h"
#include "reports/ReportOptions.h"
#include "session/CalcState.h"

namespace {

using reports::SortOptionsDialog;

// Reads back what the dialog has saved. The tests compare it with the globals because OK has to
// update both, while Cancel has to leave both alone.
std::string Setting(const std::string& key) {
  return platform::GetSetting("Trivenko", "OptSrt", key);
}
// Has to run before a SortOptionsDialog is constructed, since the opening reads the stored mode to
// decide which option is selected.
void StoreMode(const std::string& mode) {
  platform::SaveSetting("Trivenko", "OptSrt", "SrtBy", mode);
}

// The dialog works on globals, so each test sets its offer and allow flags before it constructs
// one. FisRules is on by default here, which makes chkSort(0) the nation key; tests that need
// divisions turn it off themselves.
class SortOptionsTest : public reportstest::ReportsTest {
 protected:
  void SetUp() override {
    ReportsTest::SetUp();
    racefile::FisRules = true;
  }
  // Unlocks all five key boxes. A box whose flag is off ignores clicks, so a test that ticks keys
  // freely needs this first.
  static void AllowAll() {
    reports::SrtAllowNation = reports::SrtAllowClub = reports::SrtAllowCategory = true;
    reports::SrtAllowGroup = reports::SrtAllowBirthYear = true;
  }
};

// With points as the only offer, the form has a single option, selected and locked. The stored LST
// cannot be honoured, so OK replaces it with OTH in the global and in the settings.
TEST_F(SortOptionsTest, ResultsSortInFinishPositionOrderOnly) {
  reports::SrtOfferName = false;
  reports::SrtOfferPoints = true;
  StoreMode("LST");
  SortOptionsDialog dialog;
  EXPECT_FALSE(dialog.optNat.visible);
  EXPECT_EQ(dialog.OptPts.caption, "Sort in Finish Position Order");
  EXPECT_TRUE(dialog.OptPts.value);
  EXPECT_FALSE(dialog.OptPts.enabled);
  EXPECT_FALSE(dialog.OptBib.visible);
  dialog.Click("optNat");  // hidden: nothing happens
  dialog.Click("cmdOkay");
  EXPECT_EQ(reports::SrtByCode, "OTH");
  EXPECT_EQ(Setting("SrtBy"), "OTH");
}

// The mirror case: only the name option is offered. Because the stored mode is STR, that option
// turns into the start position choice, locked like the finish position one, and OK keeps STR.
TEST_F(SortOptionsTest, RunOneStartListSortsByStartPosition) {
  reports::SrtOfferName = true;
  reports::SrtOfferPoints = false;
  StoreMode("STR");
  SortOptionsDialog dialog;
  EXPECT_EQ(dialog.optNat.caption, "Sort by Start Position");
  EXPECT_TRUE(dialog.optNat.value);
  EXPECT_FALSE(dialog.optNat.enabled);
  EXPECT_FALSE(dialog.OptPts.visible);
  dialog.Okay();
  EXPECT_EQ(reports::SrtByCode, "STR");
}

TEST_F(SortOptionsTest, CompetitorListModes) {
  reports::SrtOfferName = reports::SrtOfferPoints = reports::SrtOfferBib = true;
  // clang-format off
  struct Case { const char* stored; const char* click; bool nameSelected; const char* mode; };
  // An empty click means that OK follows directly on the opening. The rows show that the mode is
  // kept apart from the option buttons: a stored BIB selects the name option, yet OK without a
  // click still gives BIB and not LST.
  const Case cases[] = {
      {"LST", "",       true,  "LST"},
      {"LST", "OptPts", true,  "PTS"},
      {"LST", "OptBib", true,  "BIB"},
      {"PTS", "",       false, "PTS"},
      {"BIB", "",       true,  "BIB"},  // a stored BIB selects the name option
      {"",    "",       true,  "OTH"},  // nothing stored: the primary mode is OTH
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stored) + " " + c.click);
    // OK saves the mode, so each row has to store its own starting value or it would open with the
    // result of the row before.
    StoreMode(c.stored);
    SortOptionsDialog dialog;
    EXPECT_EQ(dialog.optNat.caption, "Sort by Name");
    EXPECT_EQ(dialog.OptPts.caption, "Sort by Points");
    EXPECT_TRUE(dialog.OptBib.visible);
    EXPECT_EQ(dialog.optNat.value, c.nameSelected);
    // The bib option opens unselected even when BIB is the stored mode.
    EXPECT_FALSE(dialog.OptBib.value);
    dialog.Click(c.click);
    dialog.Okay();
    EXPECT_EQ(reports::SrtByCode, c.mode);
    EXPECT_EQ(Setting("SrtBy"), c.mode);
  }
}

// No offer flag is set here. The opening has to turn both on in the globals themselves, not only
// show both options, or the form would have nothing to choose from.
TEST_F(SortOptionsTest, NeitherOfferedOffersBoth) {
  SortOptionsDialog dialog;
  EXPECT_TRUE(reports::SrtOfferName);
  EXPECT_TRUE(reports::SrtOfferPoints);
  EXPECT_TRUE(dialog.optNat.visible && dialog.OptPts.visible);
}

TEST_F(SortOptionsTest, KeyBoxesStartClearAndFollowTheirAllowFlags) {
  reports::SrtAllowClub = reports::SrtAllowBirthYear = true;
  reports::SrtByNation = true;  // chosen before: the boxes still start clear
  racefile::FisRules = false;
  SortOptionsDialog dialog;
  EXPECT_EQ(dialog.chkSort[0].caption, "Sort by Sanctioning Organization's Divisions");
  // Index 1 is the club box and index 4 the birth year box, matching the two allow flags set
  // above.
  const bool enabled[5] = {false, true, false, false, true};
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(dialog.chkSort[i].value) << i;
    EXPECT_EQ(dialog.chkSort[i].enabled, enabled[i]) << i;
  }
  dialog.Click("chkSort(0)");  // locked
  dialog.Click("chkSort(1)");
  dialog.Click("chkSort(4)");
  dialog.Okay();
  // OK writes every box back, the clear ones too, so the nation key chosen earlier is switched
  // off.
  EXPECT_FALSE(reports::SrtByNation);
  EXPECT_TRUE(reports::SrtByClub);
  EXPECT_TRUE(reports::SrtByBirthYear);
  // One letter for each ticked key: C for box 1 and B for box 4.
  EXPECT_EQ(Setting("Options"), "CB");
}

TEST_F(SortOptionsTest, TheSortFileFollowsTheKeysWhileAReportRuns) {
  AllowAll();
  reports::RptActive = true;
  // The file starts with other keys and a direction line, so the check below can tell a full
  // replacement from a partial one.
  reports::WriteSortOptions("DG", "A,D");
  {
    SortOptionsDialog dialog;
    // Ticked in reverse on purpose: the file must still read NB, because the keys follow the order
    // of the boxes and not that of the clicks.
    dialog.Click("chkSort(4)");
    dialog.Click("chkSort(0)");
    dialog.Okay();
  }
  // A non-empty start value shows that the read clears the directions when the file has none.
  std::string directions = "x";
  EXPECT_EQ(reports::ReadSortOptions(directions), "NB");
  EXPECT_EQ(directions, "");  // no direction line
  SortOptionsDialog dialog;
  dialog.Okay();  // no key: the file goes
  EXPECT_FALSE(std::filesystem::exists(Path("SRT")));
  EXPECT_EQ(Setting("Options"), "");

  // Outside a report OK must not touch the file, so C stays although the nation key is ticked.
  reports::RptActive = false;
  reports::WriteSortOptions("C", "");
  SortOptionsDialog idle;
  idle.Click("chkSort(0)");
  idle.Okay();
  EXPECT_EQ(reports::ReadSortOptions(directions), "C");  // untouched outside a report
}

TEST_F(SortOptionsTest, CompetitorListClicksClearTheFirstKey) {
  AllowAll();
  // clang-format off
  struct Case {
    bool fis; bool listRule; bool incNation; bool incClub; const char* click;
    bool nationAfter; bool clubAfter;
  };
  // Under FIS rules the nation key is at stake, otherwise the club key. Sorting by name drops it
  // when its column is printed, sorting by points when it is not. In the fifth row divisions apply
  // and the club is printed, so optNat clears chkSort(1) and leaves chkSort(0).
  const Case cases[] = {
      {true,  true,  true,  true,  "optNat", false, true},   // nation printed: by name drops it
      {true,  true,  false, true,  "optNat", true,  true},
      {true,  true,  false, true,  "OptPts", false, true},   // nation not printed: by points drops it
      {true,  true,  true,  true,  "OptPts", true,  true},
      {false, true,  true,  true,  "optNat", true,  false},  // divisions: the club key instead
      {false, true,  true,  false, "OptPts", true,  false},
      {true,  false, true,  true,  "optNat", true,  true},   // not the competitor list: no rule
  };
  // clang-format on
  reports::SrtOfferName = reports::SrtOfferPoints = true;
  for (const Case& c : cases) {
    // The loop variable is a reference into the array, so the pointer difference is the row
    // number, counted from 0.
    SCOPED_TRACE(std::to_string(&c - cases));
    racefile::FisRules = c.fis;
    reports::SrtCompetitorList = c.listRule;
    reports::RptIncNation = c.incNation;
    reports::RptIncClub = c.incClub;
    SortOptionsDialog dialog;
    // Both keys are ticked before the mode click, because the rule acts at that click and a box
    // that was never ticked could not show it.
    dialog.Click("chkSort(0)");
    dialog.Click("chkSort(1)");
    dialog.Click(c.click);
    EXPECT_EQ(dialog.chkSort[0].value, c.nationAfter);
    EXPECT_EQ(dialog.chkSort[1].value, c.clubAfter);
  }
}

TEST_F(SortOptionsTest, CancelChangesNothing) {
  AllowAll();
  reports::RptActive = true;
  // The global mode and the stored one differ, so a copy in either direction would be noticed.
  reports::SrtByCode = "LST";
  reports::SrtByClub = true;
  StoreMode("PTS");
  reports::WriteSortOptions("C", "D");
  // The script ticks a key and changes the mode before it cancels, so there are choices to
  // discard. RptCancel then tells the caller that the form was left without OK.
  dialogs.Answer("frmOptSrt", "chkSort(0) OptBib cmdCancel");
  reports::ShowSortOptions();
  EXPECT_TRUE(results::RptCancel);
  EXPECT_EQ(reports::SrtByCode, "LST");
  EXPECT_TRUE(reports::SrtByClub);
  EXPECT_EQ(Setting("SrtBy"), "PTS");
  std::string directions;
  EXPECT_EQ(reports::ReadSortOptions(directions), "C");
  EXPECT_EQ(directions, "D");
}

}  // namespace
