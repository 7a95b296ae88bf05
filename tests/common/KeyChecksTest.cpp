/*
 * Drives the key rules of typed entry fields the way an edit box would: text, caret and key go to
 * ValidateFieldKey, its result goes to ApplyKeyPress, and the changed text and caret are the input
 * for the next key. Keys handled on key down go through ValidateDecimalKey and ApplyKeyDown
 * instead. A result describes the outcome as plain values: the key to pass on (0 for none), a
 * count of beeps and the mask for the format message. Sounding and showing them is a separate
 * step, SoundAndShow, so the rules can be checked without a dialog.
 */
#include <gtest/gtest.h>

#include "DialogFixture.h"
#include "common/KeyChecks.h"

using namespace common;

namespace {

// The whole part of type picks the kind of field and the fraction a variant of it: 6.1 gives M:SS
// and 6.2 gives MM:SS. Width counts the separators too, so width 7 with 2 decimals is four digits,
// the point and two decimals.
struct Field {
  float type;
  int width;
  int decimals;
};

// One key typed at the caret, and what the box shows after it.
struct Step {
  char key;
  const char* text;
  // Beeps and mask are compared at every step, so leaving them at their defaults asserts that the
  // key caused neither a sound nor a message.
  int beeps = 0;
  const char* mask = "";  // message 1133 with this mask
  int caret = -1;         // -1: not checked
};

// The caret is the number of characters before it: 0 is in front of the text, the text's length is
// behind it.
struct Box {
  std::string text;
  int caret = 0;
};

// Box is a copy that lives through all the steps, so each expected text builds on the one before
// and a wrong step usually makes the later ones fail too. The label and step number tell which one
// failed first.
void TypeSteps(const Field& f, Box box, const std::vector<Step>& steps, int overtype = 0,
               const std::string& label = "") {
  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    // The cast matters for accented letters: where char is signed, 0xE9 would otherwise arrive as
    // a negative key code.
    KeyCheckResult r = ValidateFieldKey(box.text, box.caret, static_cast<unsigned char>(s.key),
                                        f.type, f.width, f.decimals, overtype);
    ApplyKeyPress(r, box.text, box.caret);
    std::string where = label + " step " + std::to_string(i) + " key '" + s.key + "'";
    EXPECT_EQ(box.text, s.text) << where;
    EXPECT_EQ(r.beeps, s.beeps) << where;
    EXPECT_EQ(r.formatMask, s.mask) << where;
    if (s.caret >= 0) {
      EXPECT_EQ(box.caret, s.caret) << where;
    }
  }
}

void TypeSteps(const Field& f, const std::vector<Step>& steps, const std::string& label = "") {
  TypeSteps(f, Box{}, steps, 0, label);
}

class KeyCheckTest : public dlgtest::DialogLayerTest {};

const Field kDecimal{5, 7, 2};
const Field kNumeric3{3, 3, 0};
const Field kWhole2{4, 2, 0};
const Field kText5{0, 5, 0};
const Field kRunTime{6.1f, 7, 2};
const Field kClock{8, 5, 2};
const Field kLongTime{7.1f, 10, 2};

}  // namespace

// Capacity is the room before the decimals, and the expected values fit the width less the
// decimals, their point and one colon: 7-2-1-1 = 3 for M:SS.##. H:MM:SS.## gives 10-2-1-1 = 6,
// although its mask has only five digits there, because just one of its two colons is taken off.
// The clock field reports 2 decimals even when given 0, since its minutes take their place.
TEST_F(KeyCheckTest, FieldLayoutsAndMasks) {
  struct Case {
    Field f;
    int kind, capacity, decimals;
    const char* mask;
  } cases[] = {
      {kDecimal, 5, 4, 2, "####.##"},      {kNumeric3, 3, 3, 0, "###"},
      {{3, 6, 1}, 3, 4, 1, "####.#"},      {kRunTime, 6, 3, 2, "M:SS.##"},
      {{6.2f, 8, 2}, 6, 4, 2, "MM:SS.##"}, {kLongTime, 7, 6, 2, "H:MM:SS.##"},
      {{7.2f, 8, 0}, 7, 7, 0, "HH:MM:SS"}, {{8, 5, 0}, 8, 2, 2, "HH:MM"},
  };
  for (const auto& c : cases) {
    FieldFormat f = DeriveFieldFormat(c.f.type, c.f.width, c.f.decimals);
    EXPECT_EQ(f.kind, c.kind) << c.mask;
    EXPECT_EQ(f.capacity, c.capacity) << c.mask;
    EXPECT_EQ(f.decimals, c.decimals) << c.mask;
    EXPECT_EQ(f.mask, c.mask);
  }
}

// Four digits fill the part before the point, so the fifth is refused until a point opens the two
// decimals. A refused key beeps twice and leaves the text alone; unlike the numeric field below,
// this one takes no minus.
TEST_F(KeyCheckTest, DecimalField) {
  // clang-format off
  TypeSteps(kDecimal, {{'1', "1"}, {'2', "12"}, {'3', "123"}, {'4', "1234"}, {'5', "1234", 2},
                       {'.', "1234."}, {'6', "1234.6"}, {'7', "1234.67"}, {'8', "1234.67", 2}});
  // clang-format on
  TypeSteps(kDecimal, {{'a', "", 2}, {'-', "", 2}, {':', "", 2}, {'1', "1"}, {' ', "1", 2}});
}

TEST_F(KeyCheckTest, NumericField) {
  // The minus uses up one of the three places, so "-12" is already full. It is accepted only in
  // front of the number.
  TypeSteps(kNumeric3, {{'-', "-"}, {'1', "-1"}, {'2', "-12"}, {'.', "-12", 2}, {'3', "-12", 2}});
  TypeSteps(kNumeric3, {{'1', "1"}, {'-', "1", 2}});
  // With decimals the point is taken once.
  TypeSteps({3, 6, 1}, {{'1', "1"}, {'.', "1."}, {'.', "1.", 2}, {'5', "1.5"}, {'5', "1.5", 2}});
  // A refused '-' right before the '-' steps over it; a refused '.' at the point too.
  TypeSteps({3, 6, 1}, Box{"-12.5", 0}, {{'-', "-12.5", 2, "", 1}}, 0, "minus over minus");
  TypeSteps({3, 6, 1}, Box{"-12.5", 3}, {{'.', "-12.5", 2, "", 4}}, 0, "point over point");
}

// Being full and being wrong sound different here: a character the field can't hold beeps twice,
// while a valid one that finds no room is dropped silently.
TEST_F(KeyCheckTest, WholeNumberTextAndAnyDigitFields) {
  // clang-format off
  TypeSteps(kWhole2, {{'1', "1"}, {'a', "1", 2}, {'-', "1", 2}, {'.', "1", 2}, {'2', "12"},
                      {'3', "12", 0}});
  // Type 0 turns letters into capitals; type 1, below, keeps them as typed.
  TypeSteps(kText5, {{'a', "A"}, {'b', "AB"}, {'1', "AB1"}, {'?', "AB1?"}, {'c', "AB1?C"},
                     {'d', "AB1?C", 0}});
  // clang-format on
  TypeSteps({1, 3, 0}, {{'a', "a"}, {'B', "aB"}});
  // Type 2 takes digits, minus and point in any order, without checking that they form a number.
  Box box;
  for (char c : std::string("12-03.4")) {
    auto r = ValidateFieldKey(box.text, box.caret, c, 2, 8, 0, 0);
    ApplyKeyPress(r, box.text, box.caret);
    EXPECT_EQ(r.beeps, 0);
  }
  EXPECT_EQ(box.text, "12-03.4");
  auto r = ValidateFieldKey(box.text, box.caret, 'x', 2, 8, 0, 0);
  EXPECT_EQ(r.key, 0);
  EXPECT_EQ(r.beeps, 0);  // dropped without sound
}

// Run times have two kinds of refusal: a key that makes no sense at the caret beeps, while one
// that would break the format gives the mask without a beep. So a colon in an empty box beeps, but
// a 0 after "1:6", which would make 60 seconds, brings up M:SS.##.
TEST_F(KeyCheckTest, RunTimeField) {
  // clang-format off
  TypeSteps(kRunTime, {{'1', "1"}, {':', "1:"}, {'2', "1:2"}, {'7', "1:27"}, {'.', "1:27."},
                       {'3', "1:27.3"}, {'6', "1:27.36"}, {'9', "1:27.36", 2}});
  // clang-format on
  TypeSteps(kRunTime, {{'1', "1"}, {':', "1:"}, {'6', "1:6"}, {'0', "1:6", 0, "M:SS.##"}});
  // The mask has one minute digit, so "12" can't be followed by a colon.
  TypeSteps(kRunTime, {{'1', "1"}, {'2', "12"}, {':', "12", 0, "M:SS.##"}});
  TypeSteps(kRunTime, {{':', "", 2}, {'-', "", 2}});
  TypeSteps(kRunTime, {{'1', "1"}, {':', "1:"}, {'2', "1:2"}, {':', "1:2", 0, "M:SS.##"}});
  // A slash is accepted as a colon and stored as one.
  TypeSteps(kRunTime, {{'1', "1"}, {'/', "1:"}});
  // Without a colon the digits are held to the capacity of 3, so the fourth beeps.
  TypeSteps(kRunTime, {{'1', "1"}, {'2', "12"}, {'3', "123"}, {'4', "123", 2}});
  // The seconds end at the point: 59 with a fraction behind it is still 59 seconds.
  TypeSteps(kRunTime, Box{"1:27.36", 2}, {{'5', "1:57.36", 0, "", 3}, {'9', "1:59.36", 0, "", 4}},
            1, "overtype seconds");
  TypeSteps(kRunTime, Box{"1:5.36", 3}, {{'9', "1:59.36", 0, "", 4}}, 0, "insert seconds");
  TypeSteps(kRunTime, Box{"159.36", 1}, {{':', "1:59.36", 0, "", 2}}, 0, "colon before 59");
  TypeSteps(kRunTime, Box{"1:6.36", 3}, {{'0', "1:6.36", 0, "M:SS.##"}}, 0, "60 seconds");
  // A colon that would turn the digits behind it into seconds: 59 is the last that fits.
  TypeSteps(kRunTime, Box{"159", 1}, {{':', "1:59", 0, "", 2}}, 0, "colon makes 59 seconds");
  TypeSteps(kRunTime, Box{"160", 1}, {{':', "160", 0, "M:SS.##"}}, 0, "colon makes 60 seconds");
  // No digit would become seconds here; the colon is refused as it is after "12" above, with too
  // many digits in front of it.
  TypeSteps(kRunTime, Box{"160", 3}, {{':', "160", 0, "M:SS.##"}}, 0, "colon after 160");
}

TEST_F(KeyCheckTest, ClockTimeField) {
  // Hours end at 23, so the 4 that would make 24 is refused with the mask.
  TypeSteps(kClock, {{'2', "2"}, {'4', "2", 0, "HH:MM"}});
  // The clock field keeps its separator as a point: a typed colon is stored as '.', although the
  // mask shows HH:MM. Minutes stop at 59, like seconds.
  TypeSteps(kClock, {{'1', "1"}, {'0', "10"}, {':', "10."}, {'3', "10.3"}, {'5', "10.35"}});
  // clang-format off
  TypeSteps(kClock, {{'1', "1"}, {'0', "10"}, {'.', "10."}, {'6', "10.6"},
                     {'0', "10.6", 0, "HH:MM"}});
  // clang-format on
}

// Typing a full value first proves that no key on the way is refused, even while the text is still
// incomplete. The cases after it check that the 59 limit holds for the part behind either colon,
// and that a third colon is refused.
TEST_F(KeyCheckTest, TwoColonTimeField) {
  Box box;
  for (char c : std::string("1:23:45.67")) {
    auto r = ValidateFieldKey(box.text, box.caret, c, kLongTime.type, 10, 2, 0);
    ApplyKeyPress(r, box.text, box.caret);
    EXPECT_EQ(r.beeps, 0) << c;
    EXPECT_EQ(r.formatMask, "") << c;
  }
  EXPECT_EQ(box.text, "1:23:45.67");
  TypeSteps(kLongTime, {{'1', "1"}, {':', "1:"}, {'6', "1:6"}, {'0', "1:6", 0, "H:MM:SS.##"}});
  TypeSteps(kLongTime, Box{"1:23:6", 6}, {{'0', "1:23:6", 0, "H:MM:SS.##"}});
  TypeSteps(kLongTime, Box{"1:23:45", 7}, {{':', "1:23:45", 0, "H:MM:SS.##"}});
  // The digit goes in before the point, so the seconds are read as 59 and not together with the
  // fraction.
  TypeSteps(kLongTime, Box{"1:23:5.6", 6}, {{'9', "1:23:59.6"}});
  // A colon typed at one of the two colons beeps; at the second the caret steps over it.
  TypeSteps(kLongTime, Box{"1:23:45", 1}, {{':', "1:23:45", 2, "", 1}}, 0, "at first colon");
  TypeSteps(kLongTime, Box{"1:23:45", 4}, {{':', "1:23:45", 2, "", 5}}, 0, "at second colon");
  TypeSteps(kLongTime, Box{"1:23", 4}, {{':', "1:23:", 0, "", 5}}, 0, "second colon");
  TypeSteps(kLongTime, Box{"1:5.6", 3}, {{'9', "1:59.6"}});
  TypeSteps(kLongTime, Box{"1:23:6.6", 6}, {{'0', "1:23:6.6", 0, "H:MM:SS.##"}});
}

TEST_F(KeyCheckTest, EnterEscapeBackspaceAndCtrlBackspace) {
  // Enter checks the whole text, not one character: move code 1 means it passed, 0 with a mask
  // that it did not, as for hour 25. Escape gives 2 and leaves the text unwritten.
  auto enter = ValidateFieldKey("123.45", 6, kKeyEnter, 5, 7, 2, 0);
  EXPECT_EQ(enter.moveCode, 1);
  EXPECT_EQ(enter.key, kKeyEnter);
  auto late = ValidateFieldKey("25.10", 5, kKeyEnter, 8, 5, 2, 0);
  EXPECT_EQ(late.moveCode, 0);
  EXPECT_EQ(late.formatMask, "HH:MM");
  auto seconds = ValidateFieldKey("1:27.36", 0, kKeyEnter, 6.1f, 7, 2, 0);
  EXPECT_EQ(seconds.moveCode, 1);

  auto esc = ValidateFieldKey("12", 1, kKeyEscape, 5, 7, 2, 0);
  EXPECT_EQ(esc.moveCode, 2);
  EXPECT_FALSE(esc.textWritten);
  EXPECT_EQ(esc.text, "12");

  // Backspace over a separator joins the digits on both sides, so the joined number must still
  // fit: "12.34" becomes 1234, within 9999, and is allowed.
  struct Case {
    const char* text;
    int caret;
    Field f;
    const char* after;
    int beeps;
  } cases[] = {
      {"1234.56", 5, kDecimal, "1234.56", 2},  // 123456 exceeds 9999
      {"12.34", 3, kDecimal, "1234", 0},
      {"1:27.36", 5, kRunTime, "1:27.36", 2},  // 2736 exceeds 59
      {"1234.56", 7, kDecimal, "1234.5", 0},   // not at the point
  };
  for (const auto& c : cases) {
    Box box{c.text, c.caret};
    auto r =
        ValidateFieldKey(box.text, box.caret, kKeyBackspace, c.f.type, c.f.width, c.f.decimals, 0);
    ApplyKeyPress(r, box.text, box.caret);
    EXPECT_EQ(box.text, c.after) << c.text;
    EXPECT_EQ(r.beeps, c.beeps) << c.text;
  }

  // The whole text is cleared wherever the caret stands, and key 0 keeps the box from acting on
  // the key as well.
  auto wipe = ValidateFieldKey("ABC", 2, kKeyCtrlBackspace, 0, 5, 0, 0);
  EXPECT_EQ(wipe.key, 0);
  EXPECT_TRUE(wipe.textWritten);
  EXPECT_EQ(wipe.text, "");

  auto tab = ValidateFieldKey("1", 1, kKeyTab, 5, 7, 2, 0);
  EXPECT_EQ(tab.key, kKeyTab);
  EXPECT_EQ(tab.caretWidth, 0);  // nothing done at all
  // A field type of -1 turns the checks off: even a letter passes unchanged.
  auto free = ValidateFieldKey("1", 1, 'x', -1, 7, 2, 0);
  EXPECT_EQ(free.key, 'x');
}

// A separator typed over itself moves the caret past it in both modes, but only insert mode beeps.
// In a full text field, insert drops the key while overtype still replaces a character.
TEST_F(KeyCheckTest, OvertypeAndTheSeparators) {
  TypeSteps(kDecimal, Box{"12.34", 0}, {{'9', "92.34", 0, "", 1}}, 1, "overtype digit");
  TypeSteps(kDecimal, Box{"12.34", 2}, {{'.', "12.34", 0, "", 3}}, 1, "overtype point");
  TypeSteps(kDecimal, Box{"12.34", 2}, {{'.', "12.34", 2, "", 3}}, 0, "insert point");
  TypeSteps(kText5, Box{"ABC", 1}, {{'x', "AXC", 0, "", 2}}, 1, "overtype text");
  TypeSteps({0, 3, 0}, Box{"ABC", 1}, {{'x', "ABC", 0, "", 1}}, 0, "full text");
  TypeSteps({0, 3, 0}, Box{"ABC", 1}, {{'x', "AXC", 0, "", 2}}, 1, "full overtype");
  TypeSteps(kRunTime, Box{"1:27.36", 1}, {{':', "1:27.36", 0, "", 2}}, 1, "overtype colon");
  TypeSteps(kRunTime, Box{"1:27.36", 1}, {{':', "1:27.36", 2, "", 2}}, 0, "insert colon");
  // Digits after the point overwrite in overtype mode, even in a full fraction.
  TypeSteps(kDecimal, Box{"12.34", 3}, {{'9', "12.94", 0, "", 4}}, 1, "overtype fraction");

  auto overtypeCaret = ValidateFieldKey("1", 1, '2', 5, 7, 2, 1);
  EXPECT_EQ(overtypeCaret.caretWidth, 7);
  EXPECT_EQ(overtypeCaret.caretHeight, 14);
  // Sizes passed in replace the default ones: 16 comes back as the height and 2 as the insert
  // caret's width.
  auto insertCaret = ValidateFieldKey("1", 1, '2', 5, 7, 2, 0, 16, 2, 8);
  EXPECT_EQ(insertCaret.caretWidth, 2);
  EXPECT_EQ(insertCaret.caretHeight, 16);
}

TEST_F(KeyCheckTest, DeleteAndInsertOnKeyDown) {
  // Delete at the point is refused for the same reason as Backspace behind it: 1234.56 would
  // become 123456, above 9999.
  auto blocked = ValidateDecimalKey("1234.56", 4, kKeyDelete, 0, 5, 7, 2, 0);
  EXPECT_EQ(blocked.key, 0);
  EXPECT_EQ(blocked.beeps, 2);
  Box box{"12.34", 2};
  auto allowed = ValidateDecimalKey(box.text, box.caret, kKeyDelete, 0, 5, 7, 2, 0);
  ApplyKeyDown(allowed, box.text, box.caret);
  EXPECT_EQ(box.text, "1234");
  EXPECT_EQ(ValidateDecimalKey("1:27.36", 4, kKeyDelete, 0, 6.1f, 7, 2, 0).beeps, 2);
  // With no colon the joined digits are held to the capacity: 12736 is too long for three digits,
  // while "136" from the next line fits.
  EXPECT_EQ(ValidateDecimalKey("127.36", 3, kKeyDelete, 0, 6.1f, 7, 2, 0).beeps, 2);
  EXPECT_EQ(ValidateDecimalKey("1.36", 1, kKeyDelete, 0, 6.1f, 7, 2, 0).beeps, 0);

  // Insert flips the mode it is given, and the caret's width follows the mode returned: 7 for
  // overtype, 1 for insert.
  auto on = ValidateDecimalKey("", 0, kKeyInsert, 0, 5, 7, 2, 0);
  EXPECT_EQ(on.overtype, 1);
  EXPECT_EQ(on.caretWidth, 7);
  EXPECT_EQ(on.caretHeight, 14);
  auto off = ValidateDecimalKey("", 0, kKeyInsert, 0, 5, 7, 2, 1);
  EXPECT_EQ(off.overtype, 0);
  EXPECT_EQ(off.caretWidth, 1);
  auto preview = ValidateDecimalKey("", 0, kKeyInsert, 0, 5, 7, 2, 1, true);
  EXPECT_EQ(preview.overtype, 1);  // the window's own handler flips it
  EXPECT_EQ(preview.caretWidth, 7);
}

// Only a Delete with the caret right before the point is swallowed, and silently. A point at the
// very start may go, and -1 as the last argument lets the key through.
TEST_F(KeyCheckTest, BlockPointDeleteKeepsThePoint) {
  EXPECT_EQ(BlockPointDelete("12.5", 2, kKeyDelete, 0, 4).key, 0);
  EXPECT_EQ(BlockPointDelete("12.5", 2, kKeyDelete, 0, 4).beeps, 0);
  EXPECT_EQ(BlockPointDelete(".5", 0, kKeyDelete, 0, 4).key, kKeyDelete);
  EXPECT_EQ(BlockPointDelete("12.5", 1, kKeyDelete, 0, 4).key, kKeyDelete);
  EXPECT_EQ(BlockPointDelete("12.5", 2, kKeyDelete, 0, -1).key, kKeyDelete);
}

TEST_F(KeyCheckTest, FormatMessageGoesThroughTheMessageBox) {
  selftest::SelfTestMode = true;
  auto r = ValidateFieldKey("1:6", 3, '0', 6.1f, 7, 2, 0);
  SoundAndShow(r);
  EXPECT_EQ(selftest::DialogLog, "[MsgBox] Entry Error- Field Format is M:SS.##\r\n");
  // Cleared so that the two beeps compared below come from the second result alone.
  SoundLog.clear();
  SoundAndShow(ValidateFieldKey("", 0, 'a', 5, 7, 2, 0));
  EXPECT_EQ(SoundLog, std::vector<std::string>({"beep", "beep"}));

  // The position counts from 1: a 0 inserted at 2 turns "6" into 60, above 59, while at 1 it gives
  // 06.
  EXPECT_TRUE(WouldExceedMax("6", 59, '0', 2, true, "M:SS.##"));
  EXPECT_FALSE(WouldExceedMax("6", 59, '0', 1, true, "M:SS.##"));  // '06'
  // Past the end, overwriting replaces the last character: '61', then '31'.
  EXPECT_TRUE(WouldExceedMax("65", 59, '1', 3, false, "M:SS.##"));
  EXPECT_FALSE(WouldExceedMax("35", 59, '1', 3, false, "M:SS.##"));
}

// The letter is one Windows-1252 byte, and its capital is 0xC9. It fills the fifth place like any
// other letter, so the next one is dropped silently; number fields refuse it with the usual two
// beeps.
TEST_F(KeyCheckTest, AccentedLettersAreCharactersLikeOthers) {
  const char e = '\xE9';  // é
  TypeSteps(kText5, Box{"ABCD", 4}, {{e, "ABCD\xC9"}, {e, "ABCD\xC9", 0}});
  TypeSteps(kDecimal, {{e, "", 2}});
  TypeSteps(kWhole2, {{e, "", 2}});
  Box box;
  auto r = ValidateFieldKey(box.text, box.caret, 0xE9, 2, 8, 0, 0);
  EXPECT_EQ(r.key, 0);
  EXPECT_EQ(r.beeps, 0);
}
