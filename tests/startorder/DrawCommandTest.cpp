/*
 * Runs the whole start-position command and checks where control goes, from closing the caller to
 * returning to the draw menu. The fixture puts lambdas into the command's global hooks, and these
 * and the caller's callback all append to one list of steps, so that list shows the order of the
 * calls. Answers have to be scripted before the run, since the command asks for them while it
 * works.
 */
#include "startorder/DrawCommand.h"

#include <functional>
#include <utility>

#include "DrawFixture.h"
#include "common/FileNumbers.h"

namespace {

using drawtest::DrawTest;
using drawtest::Racer;

class DrawCommand : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    startorder::ReturnToDrawMenu = [this] { steps.push_back("draw menu"); };
    startorder::LeagueDraw = [this] { steps.push_back("league draw"); };
  }
  void Run() {
    // The callback reads RptId at the moment it is called, so the step text proves that the caller
    // is closed while the old report id still stands; RACERBIB is set only afterwards.
    startorder::MenuAssignStartPositions(
        [this] { steps.push_back("caller closed " + reports::RptId); });
  }
  std::vector<std::string> steps;
};

TEST_F(DrawCommand, DrawsTheRaceAndGoesBackToTheDrawMenu) {
  WriteRacers(Field({10, 20, 30}));
  dialogs.Answer("REVERSE THE ORDER", "2");
  AnswerPlainDraw(1);
  reports::RptId = "RACECALC";
  Run();
  EXPECT_EQ(steps, (std::vector<std::string>{"caller closed RACECALC", "draw menu"}));
  EXPECT_EQ(reports::RptId, "RACERBIB");
  EXPECT_EQ(ByPosition()[1], "RACER 1");
  EXPECT_EQ(ByPosition()[3], "RACER 3");
}

TEST_F(DrawCommand, AnEmptyRacerFileIsRefused) {
  // The file holds one record, but a deleted one, so the refusal depends on the racers left and
  // not on the file size.
  WriteRacers({{"GONE", 10, 0, 0, 0, true}});
  Run();
  EXPECT_TRUE(dialogs.WasAsked("RACER FILE IS EMPTY"));
  EXPECT_FALSE(dialogs.WasAsked("This Procedure will Perform"));
  EXPECT_EQ(steps.back(), "draw menu");
}

TEST_F(DrawCommand, ALeagueRaceTakesTheLeagueDraw) {
  SetRace("LGR", " S");
  WriteRacers(Field({10, 20}));
  Run();
  EXPECT_EQ(steps, (std::vector<std::string>{"caller closed ", "league draw", "draw menu"}));
  EXPECT_FALSE(dialogs.WasAsked("This Procedure will Perform"));
}

// Runs an action when a prompt comes up, then answers as scripted.
class DialogsWithAction : public testsupport::ScriptedDialogs {
 public:
  DialogsWithAction(std::string when, std::function<void()> action)
      : when_(std::move(when)), action_(std::move(action)) {}
  int QueryBox(const common::QueryBoxView& view, std::string* typed) override {
    // The exchange empties action_ before the call, so the action runs once even if the prompt
    // comes up again.
    if (action_ && view.prompt.find(when_) != std::string::npos) std::exchange(action_, nullptr)();
    return ScriptedDialogs::QueryBox(view, typed);
  }

 private:
  std::string when_;
  std::function<void()> action_;
};

TEST_F(DrawCommand, AFailingDrawReachesTheErrorDialogAndTheMenu) {
  WriteRacers(Field({10, 20, 30}));
  const std::string path = RacerPath();
  // Once the method is confirmed the racer file is a folder: reading it fails.
  DialogsWithAction script("You have Selected the Following Method", [path] {
    // The file has to go first, because a folder cannot be created under a name that is taken.
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
  });
  script.Answer("This Procedure will Perform", "1");
  script.Answer("Assigning Start Positions may be", "1");
  script.Answer("You have Selected the Following Method", "2");
  Run();
  EXPECT_TRUE(script.WasAsked("Error # "));
  EXPECT_EQ(steps.back(), "draw menu");
  // The failure comes in the middle of the draw, so this also checks that no file number stays
  // open on the error path.
  EXPECT_EQ(common::OpenFileCount(), 0);
}

}  // namespace
