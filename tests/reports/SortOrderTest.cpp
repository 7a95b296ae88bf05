// The sort order: key buttons, direction buttons, Redo, OK and Cancel of frmSortOrder over
// the keys of the race's SRT file.
#include "reports/SortOrder.h"

#include "ReportsFixture.h"
#include "reports/ReportOptionFiles.h"
#include "reports/SortSettings.h"
#include "session/CalcState.h"

namespace {

using reports::SortOrderDialog;

// Key buttons are numbered from 1 in the order N, C, D, G, B. The cmdSort and lblOrder numbers are
// positions in the chosen order instead, so cmdSort(2) belongs to whichever key was clicked
// second.
class SortOrderTest : public reportstest::ReportsTest {
 protected:
  void SetUp() override {
    ReportsTest::SetUp();
    racefile::FisRules = true;
  }
  // Returns the key letters and fills the argument with the comma-separated directions, which are
  // empty when the file has no direction line.
  std::string Keys(std::string& directions) { return reports::ReadSortOptions(directions); }
};

TEST_F(SortOrderTest, OpensWithTheKeysOfTheSortFile) {
  reports::WriteSortOptions("CN", "");
  // A leftover key in the shared table, which the opening has to clear along with the other
  // positions.
  shell::SortKeyTable[1][1] = "B";
  SortOrderDialog dialog;
  EXPECT_EQ(dialog.caption, "Sort Setup");
  EXPECT_EQ(dialog.requiredKeys, "CN");
  // Index 0 is unused. Only the keys in the file, N and C, get a button.
  const bool shown[6] = {false, true, true, false, false, false};
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(dialog.cmdOrder[k].visible, shown[k]) << k;
    EXPECT_FALSE(dialog.cmdSort[k].visible) << k;
    EXPECT_EQ(shell::SortKeyTable[k][1], "") << k;
    // Column 1 of the table holds the key letter, column 2 its direction, ascending until a button
    // changes it.
    EXPECT_EQ(shell::SortKeyTable[k][2], "A") << k;
  }
  EXPECT_EQ(dialog.cmdOrder[1].caption, "&NAT");
  EXPECT_EQ(dialog.cmdOrder[3].caption, "C&AT");
  racefile::FisRules = false;
  // The first caption is chosen at the opening, so the changed rule needs a new dialog.
  SortOrderDialog divisions;
  EXPECT_EQ(divisions.cmdOrder[1].caption, "&DIV");
}

TEST_F(SortOrderTest, DirectionsFollowTheirButtons) {
  // clang-format off
  struct Case { int switches; const char* directions; };
  // clang-format on
  for (const Case c : {Case{0, "A,A"}, Case{1, "A,D"}, Case{2, "A,A"}, Case{3, "A,D"}}) {
    SCOPED_TRACE(c.switches);
    // Written again for each case, because OK leaves the file as CN.
    reports::WriteSortOptions("NC", "");
    SortOrderDialog dialog;
    dialog.Click("cmdOrder(2)");  // C first
    dialog.Click("cmdOrder(1)");  // then N
    EXPECT_EQ(dialog.lblOrder[1].caption, "CLB");
    EXPECT_EQ(dialog.lblOrder[2].caption, "NAT");
    EXPECT_TRUE(dialog.cmdSort[2].visible);
    for (int i = 0; i < c.switches; ++i) dialog.Click("cmdSort(2)");
    EXPECT_EQ(dialog.cmdSort[2].caption, c.switches % 2 ? "&Descending" : "&Ascending");
    dialog.Click("cmdOkay");
    EXPECT_FALSE(dialog.IsOpen());
    std::string directions;
    EXPECT_EQ(Keys(directions), "CN");
    EXPECT_EQ(directions, c.directions);
  }
}

TEST_F(SortOrderTest, OkayWaitsForEveryKeyOfTheFile) {
  reports::WriteSortOptions("DB", "");
  SortOrderDialog dialog;
  dialog.Click("cmdOrder(3)");
  // Only D has been placed, so OK shows a message, keeps the form open and leaves the file and the
  // filled position as they are.
  dialog.Click("cmdOkay");
  EXPECT_TRUE(dialog.IsOpen());
  ASSERT_EQ(dialogs.Views().size(), 1u);
  EXPECT_NE(dialogs.Views()[0].prompt.find("Must Set Field Order of ALL Fields"),
            std::string::npos);
  EXPECT_EQ(dialogs.Views()[0].title, "Trivenko Message");
  std::string directions;
  EXPECT_EQ(Keys(directions), "DB");  // not written yet
  EXPECT_EQ(dialog.positionCount, 1);
  dialog.Click("cmdOrder(5)");
  // OK asks that each key of the file appears, not that it appears once. B therefore fills
  // positions 2 and 3, and the file becomes DBB with three directions.
  dialog.Click("cmdOrder(5)");  // twice: both places count
  dialog.Click("cmdOkay");
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_EQ(Keys(directions), "DBB");
  EXPECT_EQ(directions, "A,A,A");
}

TEST_F(SortOrderTest, AKeyClickOnceFivePositionsAreFilledIsIgnored) {
  reports::WriteSortOptions("G", "");
  SortOrderDialog dialog;
  // Seven clicks for five positions: the last two are dropped without moving or replacing
  // anything.
  for (int i = 0; i < 7; ++i) dialog.Click("cmdOrder(4)");
  EXPECT_EQ(dialog.positionCount, 5);
  dialog.Click("cmdSort(5)");
  dialog.Click("cmdOkay");
  std::string directions;
  EXPECT_EQ(Keys(directions), "GGGGG");
  EXPECT_EQ(directions, "A,A,A,A,D");
}

TEST_F(SortOrderTest, RedoEmptiesThePositions) {
  reports::WriteSortOptions("NC", "");
  SortOrderDialog dialog;
  dialog.Click("cmdOrder(1)");
  // Switched to descending first, so that Redo has a direction to reset as well as a position to
  // empty.
  dialog.Click("cmdSort(1)");
  dialog.Click("cmdRedo");
  EXPECT_EQ(dialog.positionCount, 0);
  EXPECT_FALSE(dialog.cmdSort[1].visible);
  EXPECT_EQ(dialog.cmdSort[1].caption, "&Ascending");
  EXPECT_EQ(dialog.lblOrder[1].caption, "");
  EXPECT_EQ(shell::SortKeyTable[1][2], "A");
  EXPECT_TRUE(dialog.cmdOrder[1].visible);
  dialog.Click("cmdSort(1)");   // hidden: nothing happens
  dialog.Click("cmdOrder(3)");  // D is not a key of this file
  // The positions fill from 1 again after Redo, and the earlier descending choice must not come
  // back in the file.
  dialog.Click("cmdOrder(1)");
  dialog.Click("cmdOrder(2)");
  dialog.Click("cmdOkay");
  std::string directions;
  EXPECT_EQ(Keys(directions), "NC");
  EXPECT_EQ(directions, "A,A");
}

TEST_F(SortOrderTest, CancelLeavesTheFileAsItWas) {
  reports::WriteSortOptions("NC", "");
  dialogs.Answer("frmSortOrder", "cmdOrder(2) cmdOrder(1) cmdCancel");
  reports::ShowSortOrder();
  EXPECT_TRUE(results::RptCancel);
  // The file was written without directions. The start value shows that the read returns an empty
  // text and that the clicks before Cancel left nothing behind.
  std::string directions = "x";
  EXPECT_EQ(Keys(directions), "NC");
  EXPECT_EQ(directions, "");
}

TEST_F(SortOrderTest, ScriptedOkayWritesTheOrderAndKeepsRptCancelClear) {
  reports::WriteSortOptions("NC", "");
  // cmdSort(1) turns the first position, which is C by then, to descending; N in position 2 stays
  // ascending.
  dialogs.Answer("frmSortOrder", "cmdOrder(2) cmdOrder(1) cmdSort(1) cmdOkay");
  reports::ShowSortOrder();
  EXPECT_FALSE(results::RptCancel);
  // The load also fills the field number of each position: 3 for C and 20 for N, so the numbers
  // follow the chosen order.
  shell::LoadSortSettings();
  EXPECT_EQ(shell::SortKeyTable[1][1], "C");
  EXPECT_EQ(shell::SortKeyTable[1][2], "D");
  EXPECT_EQ(shell::SortKeyFields[1], 3);
  EXPECT_EQ(shell::SortKeyFields[2], 20);
}

}  // namespace
