// The draw-card points option: which disciplines frmOptDrw preselects, locks and returns
// in DP1 and DP2.
#include "reports/DrawCardOption.h"

#include "ReportsFixture.h"

namespace {

using reports::DP1;
using reports::DP2;
using reports::DrawCardDialog;

// Drives the draw-card dialog through the globals it shares with its caller. Open puts the race
// level in RaceLevel, the race's own code in DP1 and an empty DP2; a dialog built after that
// preselects and locks options from them, and the choice comes back in DP1 and DP2. Open therefore
// has to run before each dialog is built. First choices are options 1 to 6, second choices sit ten
// higher, and option 10 means no second discipline.
class DrawCardOptionTest : public reportstest::ReportsTest {
 protected:
  // Opens the dialog as the labels writer does: the race's own code in DP1.
  static void Open(const std::string& level, const std::string& discipline) {
    racefile::RaceLevel = level;
    DP1 = reports::DrawCardCode(discipline);
    DP2 = "";
  }
  // Counts over every prompt the test has seen so far, so a test with several dialogs has to
  // compare the counts before and after a click.
  int Refusals() const {
    int n = 0;
    for (const auto& v : dialogs.Views())
      if (v.prompt.find("The Discipline of this file must be included") != std::string::npos) ++n;
    return n;
  }
};

// One-letter disciplines are stored with a leading blank and share the two-letter code. SX and an
// empty discipline have no code, which later means no option is preselected.
TEST_F(DrawCardOptionTest, LabelCodesOfTheRaceDisciplines) {
  // clang-format off
  const std::pair<const char*, const char*> cases[] = {
      {" D", "DH"}, {"DH", "DH"}, {" S", "SL"}, {"SL", "SL"}, {" G", "GS"}, {"GS", "GS"},
      {"SG", "SG"}, {"SC", "SC"}, {"AC", "AC"}, {"KK", "KK"}, {"SX", ""},   {"", ""},
  };
  // clang-format on
  for (const auto& [discipline, code] : cases)
    EXPECT_EQ(reports::DrawCardCode(discipline), code) << discipline;
}

TEST_F(DrawCardOptionTest, GiantSlalomOpensWithItsOwnDiscipline) {
  Open("NAT", " G");
  DrawCardDialog dialog;
  EXPECT_EQ(dialog.caption, "Include Points");
  EXPECT_TRUE(dialog.OptDisc[3].value);
  EXPECT_TRUE(dialog.OptDisc[10].value);
  // Option 13 is GS as second discipline; it is locked because GS is already the first, so the
  // same code cannot be returned twice.
  EXPECT_FALSE(dialog.OptDisc[13].enabled);
  EXPECT_TRUE(dialog.OptDisc[16].enabled);
  EXPECT_EQ(dialog.OptDisc[10].caption, "No Second Discipline");
  dialog.Click("cmdOkay");
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_EQ(DP1, "GS");
  EXPECT_EQ(DP2, "");
}

TEST_F(DrawCardOptionTest, OneOfTheTwoMustBeTheRacesOwn) {
  // clang-format off
  struct Case { const char* clicks[3]; bool accepted; const char* dp1; const char* dp2; };
  // The race is GS in every row. Row two leaves SL with no second choice, so GS is missing and the
  // dialog refuses; row one passes because GS is the second choice.
  const Case cases[] = {
      {{"OptDisc(2)", "OptDisc(13)", ""}, true,  "SL", "GS"},
      {{"OptDisc(2)", "",            ""}, false, "SL", ""},
      {{"OptDisc(14)", "OptDisc(4)", ""}, false, "SG", ""},  // the second SG goes back to none
      {{"OptDisc(13)", "",           ""}, true,  "GS", ""},  // the second GS is locked
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(&c - cases));
    Open("NAT", "GS");
    DrawCardDialog dialog;
    for (const char* click : c.clicks)
      if (*click) dialog.Click(click);
    const int before = Refusals();
    dialog.Click("cmdOkay");
    EXPECT_EQ(dialog.IsOpen(), !c.accepted);
    EXPECT_EQ(Refusals() - before, c.accepted ? 0 : 1);
    // The current choice is expected in DP1 and DP2 after a refusal too, so only the dialog
    // staying open tells the two outcomes apart.
    EXPECT_EQ(DP1, c.dp1);
    EXPECT_EQ(DP2, c.dp2);
  }
}

TEST_F(DrawCardOptionTest, ChoosingTheSecondDisciplineAsFirstClearsTheSecond) {
  Open("NAT", "SL");
  DrawCardDialog dialog;
  dialog.Click("OptDisc(14)");
  EXPECT_TRUE(dialog.OptDisc[14].value);
  // SG moves from second to first choice: option 14 is cleared and locked, 10 takes over, and SL,
  // no longer first, becomes selectable as second.
  dialog.Click("OptDisc(4)");
  EXPECT_TRUE(dialog.OptDisc[4].value);
  EXPECT_FALSE(dialog.OptDisc[2].value);
  EXPECT_FALSE(dialog.OptDisc[14].value);
  EXPECT_TRUE(dialog.OptDisc[10].value);
  EXPECT_FALSE(dialog.OptDisc[14].enabled);
  EXPECT_TRUE(dialog.OptDisc[12].enabled);  // the race's own second option is free again
  dialog.Click("OptDisc(12)");
  dialog.Okay();
  EXPECT_EQ(DP1, "SG");
  EXPECT_EQ(DP2, "SL");
}

TEST_F(DrawCardOptionTest, CombinedRacesShowAndReturnTheirOwnCode) {
  Open("NAT", "AC");
  DrawCardDialog dialog;
  EXPECT_EQ(dialog.OptDisc[5].caption, "AC");
  EXPECT_EQ(dialog.OptDisc[15].caption, "AC");
  EXPECT_TRUE(dialog.OptDisc[5].value);
  EXPECT_FALSE(dialog.OptDisc[15].enabled);
  dialog.Okay();
  EXPECT_EQ(DP1, "AC");
}

TEST_F(DrawCardOptionTest, CombinedOptionOutsideCombinedRacesGivesSC) {
  Open("NAT", " S");
  DrawCardDialog dialog;
  EXPECT_EQ(dialog.OptDisc[15].caption, "SC");
  dialog.Click("OptDisc(15)");
  dialog.Okay();
  EXPECT_EQ(DP1, "SL");
  EXPECT_EQ(DP2, "SC");  // never the empty text the labels writer takes for Cancel
  // With no race code there is nothing that must be included, so SC alone is accepted.
  Open("NAT", "");
  DrawCardDialog skiCross;
  skiCross.Click("OptDisc(5)");
  skiCross.Okay();
  EXPECT_EQ(DP1, "SC");
}

TEST_F(DrawCardOptionTest, InternationalKinderKombiClosesOnlyByCancel) {
  Open("FIS", "KK");
  DrawCardDialog dialog;
  // DP1 holds KK here, yet an international race preselects nothing and locks both KK options. No
  // choice can then contain the race's own code, so Okay refuses even after option 1 is clicked.
  for (int k = 1; k <= 6; ++k) EXPECT_FALSE(dialog.OptDisc[k].value) << k;
  EXPECT_FALSE(dialog.OptDisc[6].enabled);
  EXPECT_FALSE(dialog.OptDisc[16].enabled);
  dialog.Click("OptDisc(6)");
  dialog.Click("OptDisc(16)");
  dialog.Click("OptDisc(1)");
  EXPECT_FALSE(dialog.OptDisc[16].enabled);  // stays locked in an international race
  dialog.Click("cmdOkay");
  EXPECT_TRUE(dialog.IsOpen());
  EXPECT_EQ(Refusals(), 1);
  dialog.Click("cmdCancel");
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_EQ(DP1, "");
  EXPECT_EQ(DP2, "");

  Open("NAT", "KK");
  DrawCardDialog national;
  EXPECT_TRUE(national.OptDisc[6].value);
  EXPECT_FALSE(national.OptDisc[16].enabled);
}

TEST_F(DrawCardOptionTest, WithoutARaceCodeAnEmptyChoiceIsAccepted) {
  Open("NAT", "SX");
  DrawCardDialog dialog;
  for (int k = 1; k <= 6; ++k) EXPECT_FALSE(dialog.OptDisc[k].value) << k;
  dialog.Click("OptDisc(12)");
  // The race has no code to insist on, so Okay closes with a second discipline and no first.
  dialog.Okay();
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_EQ(DP1, "");  // nothing is printed
  EXPECT_EQ(DP2, "SL");
}

TEST_F(DrawCardOptionTest, CancelReturnsTwoEmptyTexts) {
  Open("NAT", "DH");
  // This answer serves one showing only; the next showing takes the cmdOkay answer added below.
  dialogs.Answer("frmOptDrw", "OptDisc(12) cmdCancel", 1);
  reports::ShowDrawCardOption();
  EXPECT_EQ(DP1, "");
  EXPECT_EQ(DP2, "");
  dialogs.Answer("frmOptDrw", "OptDisc(12) cmdOkay");
  // Cancel emptied DP1, so the race's code has to be set again before the second showing.
  Open("NAT", "DH");
  reports::ShowDrawCardOption();
  EXPECT_EQ(DP1, "DH");
  EXPECT_EQ(DP2, "SL");
}

}  // namespace
