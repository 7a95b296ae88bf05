// The results-board listing: its lines and order, and what an empty racer file, deleted
// racers only and a racer without bib do.
#include "menus/LabelAndBoardCommands.h"

#include "common/FileTests.h"
#include "menus/RaceMenusFixture.h"
#include "reports/ReportState.h"
#include "reports/ViewerState.h"

namespace {

using menustest::RaceMenusTest;
using shell::MenuForm;

class ResultsBoardListing : public RaceMenusTest {
 protected:
  // The base set-up comes first, then a national header, under which the listing shows clubs. The
  // viewer is replaced by a counter, so a finished listing can be noticed without a window.
  void SetUp() override {
    RaceMenusTest::SetUp();
    Header("S", "NAT");
    reports::ShowReportViewer = [this] { ++viewerShows; };
  }
  std::string Listing() { return testsupport::ReadFileBytes(Path("BRD")); }
  int viewerShows = 0;
};

TEST_F(ResultsBoardListing, ListsBibNameAndClubByStartPosition) {
  // The rows are given out of order. An empty start position comes first, then 2, then 10,
  // whatever the bibs are. The long name loses its first name, and the club stays flush right at
  // any length.
  Racers({{"LONGNAMEOVERTWENTYONE Anna", " 12", " 10", "ABC", "CAN"},
          {"SHORT Bea", "  7", "  2", "WXYZV", "SUI"},
          {"NOSTART Cid", "  3", "", "Q", "ITA"}});
  menus::MenuPrintResultsBoardListing(MenuForm::frmMenuSpc);
  const std::string blank(10, ' ');
  EXPECT_EQ(Listing(), blank + "\r\n" + "  3 NOSTART Cid               Q\r\n" + blank + "\r\n" +
                           "  7 SHORT Bea             WXYZV\r\n" + blank + "\r\n" +
                           " 12 LONGNAMEOVERTWENTYONE   ABC\r\n");
  EXPECT_EQ(viewerShows, 1);
  EXPECT_NE(reports::RptPath.find("SL1.BRD"), std::string::npos);
}

TEST_F(ResultsBoardListing, AFisRaceShowsTheNation) {
  Header("S", "FIS");
  // The bib is given without padding and comes out three wide; the club ABC is there but gives way
  // to the nation.
  Racers({{"SHORT Bea", "7", "1", "ABC", "SUI"}});
  menus::MenuPrintResultsBoardListing(MenuForm::frmMenuSpc);
  EXPECT_EQ(Listing(), std::string(10, ' ') + "\r\n" + "  7 SHORT Bea               SUI\r\n");
}

// One live racer without a bib stops the whole listing although another has one. Deleted records
// count neither as racers nor as missing bibs.
TEST_F(ResultsBoardListing, RefusalsKeepTheOlderListing) {
  struct Case {
    const char* name;
    std::vector<Entry> racers;
    const char* message;
  } cases[] = {
      {"no racer", {}, "File Empty ! - Try Again"},
      {"deleted racers only", {{"DELETED RECORD", "", "1"}}, "File Empty ! - Try Again"},
      {"a live racer without bib",
       {{"DELETED RECORD", "", "1"}, {"A Ann", "1", "1"}, {"B Bob", "", "2"}},
       "COULD NOT FIND BIB ASSIGNMENTS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Written anew for each case, so the later comparison shows that this very refusal left the
    // file alone.
    Write("BRD", "OLD\r\n");
    Racers(c.racers);
    shell::ShowForm(MenuForm::frmMenuSpc);
    const size_t asked = dialogs.Prompts().size();
    menus::MenuPrintResultsBoardListing(MenuForm::frmMenuSpc);
    // Must hold before the last prompt is read: back() needs a filled list, and an old prompt
    // could belong to the case before.
    ASSERT_GT(dialogs.Prompts().size(), asked);
    EXPECT_NE(dialogs.Prompts().back().find(c.message), std::string::npos);
    EXPECT_EQ(Listing(), "OLD\r\n");
    EXPECT_TRUE(OnView(MenuForm::frmMenuSpc));
  }
  EXPECT_EQ(viewerShows, 0);
}

}  // namespace
