// The ladder bibs form's rules: the fills of its four buttons, the refusals of Save and of
// a first bib past 999, and what Save and Cancel leave in LadderBibs.
#include "skicross/LadderBibsModel.h"

#include "SkiCrossFixture.h"

namespace {

using skicross::LadderBibs;
using skicross::LadderBibsModel;
using skicross::LadderBibsSaved;

// Drives the form through its model alone, with no window. The model works on the globals
// LadderSize and LadderBibs, so a test sets what it needs of them before it constructs the model.
class LadderBibsModelTest : public sxtest::SkiCrossTest {
 protected:
  // A ladder of the size with the ranked racers' bibs as the rank store leaves them:
  // racer r has bib 100 + r, blank beyond the ladder.
  static void Ranked(int size, int racers) {
    skicross::LadderSize = static_cast<int16_t>(size);
    // Element 0 is unused, because ranks count from 1. Ranked(16, 12) therefore leaves 13
    // elements, fewer than a ladder of 16 needs.
    LadderBibs.assign(static_cast<size_t>(racers) + 1, "");
    for (int r = 1; r <= racers; ++r)
      LadderBibs[static_cast<size_t>(r)] = r <= size ? std::to_string(100 + r) : " ";
  }
  // Places count from 1 but the list from 0, so the box of place 1 is element 0.
  static std::vector<std::string> Boxes(const LadderBibsModel& m) {
    std::vector<std::string> boxes;
    for (int r = 1; r <= m.Places(); ++r) boxes.push_back(m.Box(r));
    return boxes;
  }
  static std::vector<std::string> Numbers(int first, int count) {
    std::vector<std::string> out;
    out.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) out.push_back(std::to_string(first + i));
    return out;
  }
  // Enter All, then every box typed from the list.
  static void TypeAll(LadderBibsModel& m, const std::vector<std::string>& values) {
    // Has to come first, since a disabled box ignores typing. It also empties the boxes, so a list
    // shorter than the ladder leaves the last ones empty.
    m.Click(LadderBibsModel::kEnterAll);
    for (size_t i = 0; i < values.size(); ++i) m.TypeBox(static_cast<int>(i) + 1, values[i]);
  }
};

// Twelve racers leave four of the sixteen places without a bib. These are numbered so that the
// last one gets 999, hence 996 to 999.
TEST_F(LadderBibsModelTest, NoChangeKeepsTheRankedBibsAndNumbersThePlacesWithoutRacers) {
  Ranked(16, 12);
  LadderBibsModel m;
  EXPECT_FALSE(m.BoxEnabled(1));
  EXPECT_EQ(m.Box(1), "");
  m.Click(LadderBibsModel::kNoChange);
  std::vector<std::string> expected = Numbers(101, 12);
  for (const char* p : {"996", "997", "998", "999"}) expected.emplace_back(p);
  EXPECT_EQ(Boxes(m), expected);
  EXPECT_FALSE(m.BoxEnabled(16));
  m.Click(LadderBibsModel::kSave);
  EXPECT_FALSE(m.IsOpen());
  EXPECT_TRUE(LadderBibsSaved);
  // Save lengthens the list from 13 elements to 17, the unused element 0 and sixteen places.
  ASSERT_EQ(LadderBibs.size(), 17u);
  EXPECT_EQ(LadderBibs[1], "101");
  EXPECT_EQ(LadderBibs[12], "112");
  EXPECT_EQ(LadderBibs[13], "996");
  EXPECT_EQ(LadderBibs[16], "999");
}

// Bibs are padded to three characters, so 1 is stored as two blanks and the digit. The list keeps
// its 11 elements for ten racers although the ladder has only eight places.
TEST_F(LadderBibsModelTest, SavedBibsAreRightAlignedAndTheRanksBeyondTheLadderStayBlank) {
  Ranked(8, 10);
  LadderBibsModel m;
  m.Click(LadderBibsModel::kOneToN);
  EXPECT_EQ(Boxes(m), Numbers(1, 8));
  m.Click(LadderBibsModel::kSave);
  EXPECT_EQ(LadderBibs[1], "  1");
  EXPECT_EQ(LadderBibs[8], "  8");
  EXPECT_EQ(LadderBibs[9], " ") << "rank 9 is beyond the ladder";
  EXPECT_EQ(LadderBibs.size(), 11u);
}

// The highest first bib depends on the ladder size: with 16 places 984 + 15 = 999 still fits,
// while 985 would end at 1000. A blank answer changes nothing and brings no message.
TEST_F(LadderBibsModelTest, TheFirstBibUpwardsStopsAt999) {
  struct Case {
    const char* answer;
    const char* message;  // nullptr: none
    std::vector<std::string> boxes;
  } cases[] = {
      {"985", "Maximum value of first Bib is 984", {}},
      {"984", nullptr, Numbers(984, 16)},
      {"  ", nullptr, {}},
      {"20", nullptr, Numbers(20, 16)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // Fresh dialogs for each case, so that the prompt counts below start from zero.
    NewDialogs();
    dialogs->Answer("Enter the First Bib #", c.answer);
    Ranked(16, 16);
    LadderBibsModel m;
    const std::vector<std::string> before = Boxes(m);
    m.Click(LadderBibsModel::kFirstToN);
    // An empty list in the table means that the boxes must be as they were before the click.
    EXPECT_EQ(Boxes(m), c.boxes.empty() ? before : c.boxes);
    ASSERT_FALSE(dialogs->Views().empty());
    EXPECT_FALSE(dialogs->Views()[0].cancelVisible) << "the question has no Cancel";
    EXPECT_EQ(dialogs->Views()[0].maxLength, 3);
    // A refusal is a second prompt after the question itself.
    EXPECT_EQ(dialogs->Prompts().size(), c.message ? 2u : 1u);
    if (c.message) EXPECT_EQ(dialogs->Prompts().back(), c.message);
    EXPECT_TRUE(m.IsOpen());
  }
}

// Bibs are compared as numbers, not as text: 000 counts as zero, and 007 repeats 7. With several
// repeated bibs the message names the one standing first in the ladder, here 9 in places 1 and 4
// before 2 in places 2 and 6.
TEST_F(LadderBibsModelTest, SaveRefusesEmptyZeroAndRepeatedBibs) {
  struct Case {
    const char* name;
    std::vector<std::string> boxes;
    const char* message;
  } cases[] = {
      {"a zero", {"1", "2", "0", "4", "5", "6", "7", "8"}, "Can not be Saved when one or more"},
      {"zeros", {"1", "2", "000", "4", "5", "6", "7", "8"}, "Can not be Saved when one or more"},
      {"an empty box", {"1", "2", "3", "4", "5", "6", "7"}, "Can not be Saved when one or more"},
      {"7 and 007",
       {"1", "7", "3", "4", "5", "6", "007", "8"},
       "Bib < 7 > has been entered more than Once - Duplicates are not Allowed"},
      {"two pairs: the first named", {"9", "2", "3", "9", "5", "2", "7", "8"}, "Bib < 9 >"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewDialogs();
    Ranked(8, 8);
    LadderBibsModel m;
    TypeAll(m, c.boxes);
    m.Click(LadderBibsModel::kSave);
    ASSERT_EQ(dialogs->Prompts().size(), 1u);
    // Only the start of the message is compared, so the table can hold shortened texts.
    EXPECT_EQ(dialogs->Prompts()[0].rfind(c.message, 0), 0u) << dialogs->Prompts()[0];
    EXPECT_TRUE(m.IsOpen());
    EXPECT_FALSE(LadderBibsSaved);
    EXPECT_EQ(m.Box(2), c.boxes[1]) << "the boxes stay as typed";
  }
}

TEST_F(LadderBibsModelTest, EnterAllOpensEmptyBoxesAndEnterLeadsAround) {
  Ranked(16, 16);
  LadderBibsModel m;
  m.TypeBox(1, "5");
  EXPECT_EQ(m.Box(1), "") << "a disabled box takes nothing";
  m.Click(LadderBibsModel::kNoChange);
  // The click before filled box 16 with 116, so the empty box below shows that Enter All clears
  // the earlier fill.
  m.Click(LadderBibsModel::kEnterAll);
  EXPECT_EQ(m.FocusPlace(), 1);
  EXPECT_TRUE(m.BoxEnabled(16));
  EXPECT_EQ(m.Box(16), "");
  EXPECT_EQ(m.NextPlace(15), 16);
  EXPECT_EQ(m.NextPlace(16), 1);
  m.TypeBox(3, "42");
  EXPECT_EQ(m.Box(3), "42");
  m.Click(LadderBibsModel::kOneToN);
  EXPECT_FALSE(m.BoxEnabled(3));
  // Place 0 means that no box has the focus, as the fill has disabled them again.
  EXPECT_EQ(m.FocusPlace(), 0);
}

// A fill stays in the form's boxes until Save. Comparing the whole list also shows that it has not
// grown from 13 elements to 17.
TEST_F(LadderBibsModelTest, CancelKeepsTheBibsTheFormOpenedWith) {
  Ranked(16, 12);
  const std::vector<std::string> before = LadderBibs;
  LadderBibsModel m;
  m.Click(LadderBibsModel::kOneToN);
  m.Click(LadderBibsModel::kCancel);
  EXPECT_FALSE(m.IsOpen());
  EXPECT_FALSE(LadderBibsSaved);
  EXPECT_EQ(LadderBibs, before);
  m.Click(LadderBibsModel::kSave);
  EXPECT_FALSE(LadderBibsSaved) << "a closed form takes no click";
}

TEST_F(LadderBibsModelTest, TheSizeStandsInTwoCharactersInTheCaptions) {
  struct Case {
    int size;
    const char* oneToN;
    const char* firstToN;
  } cases[] = {{8, "&1 to  8", "&# to # +  8"}, {32, "&1 to 32", "&# to # + 32"}};
  for (const Case& c : cases) {
    skicross::LadderSize = static_cast<int16_t>(c.size);
    LadderBibsModel m;
    EXPECT_EQ(m.Places(), c.size);
    EXPECT_EQ(m.ButtonCaption(LadderBibsModel::kOneToN), c.oneToN);
    EXPECT_EQ(m.ButtonCaption(LadderBibsModel::kFirstToN), c.firstToN);
  }
  // LadderSize is still 32 from the last case; these three captions carry no size.
  LadderBibsModel m;
  EXPECT_EQ(m.ButtonCaption(LadderBibsModel::kNoChange), "&No Change");
  EXPECT_EQ(m.ButtonCaption(LadderBibsModel::kSave), "&Save");
  EXPECT_EQ(m.ButtonCaption(LadderBibsModel::kCancel), "&Cancel");
}

}  // namespace
