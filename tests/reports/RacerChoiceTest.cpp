// The order and choice of racers for cards and labels: the three orders, the question of
// all or picked racers, and picked racers taken in pick-list order from the ticked lines.
#include "reports/RacerChoice.h"

#include "CardRaces.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/TextHelpers.h"
#include "racefile/FieldTables.h"
#include "racefile/RecordFiles.h"
#include "racers/PickLists.h"
#include "racers/RacerIndex.h"
#include "racers/RacerState.h"

namespace {

using reportstest::FixtureRacer;

// clang-format off
const std::vector<FixtureRacer> kRacers = {
    {"CHARLIE Cy",  "300", "C", "0045.00", "", " 3"},
    {"ALPHA Al",    "100", "A", "",        "", ""},
    {"BRAVO Bo",    "200", "B", "0012.50", "", " 1"},
    {"DELTA Di",    "400", "D", "0150.00", "", " 2"},
};
// clang-format on

class RacerChoiceTest : public reportstest::ReportsTest {
 protected:
  void SetUp() override {
    ReportsTest::SetUp();
    // The file order, CHARLIE, ALPHA, BRAVO, DELTA, is none of the orders expected below, so a
    // list that was never sorted cannot pass.
    reportstest::WriteRacers(Path("RCR"), kRacers);
    ASSERT_EQ(racefile::HDRREAD(Path("HDR"), racefile::HeaderMode::Read), 0);
  }
  // The names of SortRecNo(1 .. RacerCount).
  std::vector<std::string> OrderedNames() {
    std::vector<std::string> names;
    // SortRecNo is used from 1 on. Each entry is a record number in the racer file, so the names
    // are read from there in sorted order.
    for (int i = 1; i <= racefile::RacerCount; ++i) {
      racefile::RacerRecord rec;
      racefile::ReadRacerFileRecord(Path("RCR"), racefile::SortRecNo[static_cast<size_t>(i)], rec);
      names.push_back(common::TrimStr(rec.Text(1)));
    }
    return names;
  }
  // The pick list of the race with the named racers ticked (in any order).
  void Tick(const std::vector<std::string>& names,
            const std::vector<std::string>& extraLines = {}) {
    // The hook runs long after Tick has returned, so names and extraLines are captured by copy;
    // references to them would no longer be valid.
    reports::ShowPickMany = [this, names, extraLines] {
      ++listShown;
      reports::PickManySelection selection;
      selection.lines = racers::LoadPickManyList();
      for (const auto& line : extraLines) selection.lines.push_back(line);
      for (const auto& line : selection.lines) {
        bool ticked = false;
        // A line is ticked when it begins with one of the names, so a surname is enough. The flags
        // are pushed in line order, because selected[i] belongs to lines[i].
        for (const auto& name : names) ticked = ticked || line.rfind(name, 0) == 0;
        selection.selected.push_back(ticked);
      }
      return selection;
    };
  }
  // Every picked racer's name, as NextPickedRacer loads them.
  std::vector<std::string> PickedNames() {
    std::vector<std::string> names;
    common::FileNumberGuard file(common::GetFreeFile());
    racefile::OpenRecordsIfPresent(file.get(), Path("RCR"), racefile::kRacerRecordLength);
    // NextPickedRacer keeps its place in p between calls. Starting at 0 makes the first call show
    // the list; later calls go on through the same selection until no ticked line is left.
    int p = 0;
    while (reports::NextPickedRacer(p, file.get())) names.push_back(racefile::cFLD[1][1]);
    return names;
  }
  int listShown = 0;
};

TEST_F(RacerChoiceTest, OrdersByPointsStartOrNameAndAsksAllOrPickedOnlyByName) {
  racefile::DefineRecordFields("RCR");
  struct Case {
    std::string button, level;
    std::vector<std::string> names;
  };
  // By points the order is blank, 12.50, 45, 150, and a series race turns it round. By start
  // position it is blank, 1, 2, 3.
  const std::vector<Case> cases = {
      {"2", "NAT", {"ALPHA Al", "BRAVO Bo", "CHARLIE Cy", "DELTA Di"}},  // blank points first
      {"2", "SRS", {"DELTA Di", "CHARLIE Cy", "BRAVO Bo", "ALPHA Al"}},  // series: descending
      {"1", "NAT", {"ALPHA Al", "BRAVO Bo", "DELTA Di", "CHARLIE Cy"}},  // blank start first
      {"3", "NAT", {"ALPHA Al", "BRAVO Bo", "CHARLIE Cy", "DELTA Di"}},
  };
  for (const Case& c : cases) {
    // A new script for each case, so that WasAsked and Views speak of this case alone.
    testsupport::ScriptedDialogs script;
    script.Answer("SORTED BY", c.button);
    script.Answer("PRINT ALL RACERS", "2");
    racefile::RaceLevel = c.level;
    const reports::RacerChoice choice = reports::ChooseRacerOrder(2147, Path("RCR"));
    EXPECT_FALSE(choice.cancelled);
    EXPECT_FALSE(choice.picked);
    EXPECT_EQ(OrderedNames(), c.names) << c.button << " " << c.level;
    // The answer "2" to this question means all racers, so picked stays false; the other two
    // orders take all racers without asking.
    EXPECT_EQ(script.WasAsked("PRINT ALL RACERS"), c.button == "3");
    ASSERT_FALSE(script.Views().empty());
    // Answers count buttons from 1 and this list from 0, so answer "1" is buttons[0] and answer
    // "3" is buttons[2].
    EXPECT_EQ(script.Views()[0].buttons[0], "&Start Position");
    EXPECT_EQ(script.Views()[0].buttons[2], "&Name");
  }
}

TEST_F(RacerChoiceTest, CancelAtEitherQuestionCancels) {
  dialogs.Answer("SORTED BY", "0", 1);
  EXPECT_TRUE(reports::ChooseRacerOrder(2137, Path("RCR")).cancelled);
  // This round gets past the sorting question and cancels at the second one, which must cancel the
  // whole choice.
  dialogs.Answer("SORTED BY", "3", 1);
  dialogs.Answer("PRINT ALL RACERS", "0", 1);
  EXPECT_TRUE(reports::ChooseRacerOrder(2137, Path("RCR")).cancelled);
  dialogs.Answer("SORTED BY", "3", 1);
  // Here "1" means picked racers, and the choice reports it together with the name order.
  dialogs.Answer("PRINT ALL RACERS", "1", 1);
  const reports::RacerChoice choice = reports::ChooseRacerOrder(2137, Path("RCR"));
  EXPECT_FALSE(choice.cancelled);
  EXPECT_TRUE(choice.picked);
  EXPECT_EQ(choice.order, reports::RacerOrder::Name);
}

TEST_F(RacerChoiceTest, PickedRacersComeInPickListOrder) {
  racers::BuildRacerIndex(Path("RCR"));
  // Named out of order on purpose: the result follows the lines of the list, not the order of
  // ticking.
  Tick({"CHARLIE", "ALPHA", "BRAVO"});
  EXPECT_EQ(PickedNames(), (std::vector<std::string>{"ALPHA Al", "BRAVO Bo", "CHARLIE Cy"}));
  EXPECT_EQ(listShown, 1);
}

TEST_F(RacerChoiceTest, OnlyTheFirstLineTicked) {
  racers::BuildRacerIndex(Path("RCR"));
  // The first line has index 0, the same value p starts with, so a loop that began one too late
  // would lose this racer.
  Tick({"ALPHA"});
  EXPECT_EQ(PickedNames(), (std::vector<std::string>{"ALPHA Al"}));
}

TEST_F(RacerChoiceTest, ARacerNoLongerInTheIndexGivesMessage2AndIsSkipped) {
  racers::BuildRacerIndex(Path("RCR"));
  // GONE Gus is added to the shown list only. He can be ticked like the others, but looking him up
  // in the index fails.
  Tick({"BRAVO", "GONE", "DELTA"}, {racers::PlainPickLine("GONE Gus", "    999")});
  EXPECT_EQ(PickedNames(), (std::vector<std::string>{"BRAVO Bo", "DELTA Di"}));
  EXPECT_TRUE(dialogs.WasAsked("RACER NOT ON FILE"));
  // The message does not bring the list back; the racers already picked are still delivered.
  EXPECT_EQ(listShown, 1);
}

TEST_F(RacerChoiceTest, NothingTickedAndNoShowsTheListAgainYesEnds) {
  racers::BuildRacerIndex(Path("RCR"));
  reports::ShowPickMany = [this] {
    ++listShown;
    reports::PickManySelection selection;
    selection.lines = racers::LoadPickManyList();
    selection.selected.assign(selection.lines.size(), false);
    // The lines are in name order, so index 3 is DELTA. The first showing leaves everything
    // unticked and so leads to the question.
    if (listShown == 2) selection.selected[3] = true;  // DELTA the second time
    return selection;
  };
  dialogs.Answer("No Racers Chosen", "0", 1);  // "&No" is the cancel button
  EXPECT_EQ(PickedNames(), (std::vector<std::string>{"DELTA Di"}));
  EXPECT_EQ(listShown, 2);
  ASSERT_TRUE(dialogs.WasAsked("No Racers Chosen"));

  // The counter starts again, so the 1 below stands for this second part alone.
  listShown = 0;
  reports::ShowPickMany = [this] {
    ++listShown;
    // No flags at all, fewer than there are lines, must count as nothing ticked.
    return reports::PickManySelection{racers::LoadPickManyList(), {}};
  };
  // Yes accepts the empty choice: the first call finds no racer and the list is not shown a second
  // time.
  dialogs.Answer("No Racers Chosen", "1");
  EXPECT_TRUE(PickedNames().empty());
  EXPECT_EQ(listShown, 1);
}

}  // namespace
