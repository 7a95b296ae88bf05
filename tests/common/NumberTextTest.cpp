#include "common/NumberText.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <utility>

#include "CommonFixture.h"

using namespace common;

namespace {

class LibNumberText : public libtest::LibTest {
 protected:
  int CountPrompts(const std::string& part) const {
    int n = 0;
    for (const auto& p : Prompts())
      if (p.find(part) != std::string::npos) ++n;
    return n;
  }
};

// One STRNUM call and its text. A positive width pads the whole part with zeros, and a minus sign
// takes one of its places: -12.345 in 4 gives "-012.34". A negative width does not pad. Decimals 0
// keeps the point ("03."), -1 drops it ("3").
struct StrnumCase {
  double value;
  int width, decimals;
  const char* text;
};

const StrnumCase kStrnumCases[] = {
    // clang-format off
    {3.14159, 3, 2, "003.14"},      {3.14159, -3, 2, "3.14"},   {2.5, 2, 0, "03."},
    {7, -2, 0, "7."},               {2.5, -2, -1, "3"},         {-2.5, -2, -1, "-2"},
    {12.5, 4, -1, "0013"},          {1.005, -1, 2, "1.01"},     {-1.005, 4, 2, "-001.00"},
    {-12.345, 4, 2, "-012.34"},     {0.05, 2, 2, "00.05"},      {0, -3, 2, "0.00"},
    {-0.25, -2, 2, "-0.25"},        {-0.25, 3, 2, "-00.25"},    {-0.004, -2, 2, "0.00"},
    {-0.006, -2, 2, "-0.01"},       {0.8893412, 2, 7, "00.8893412"},
    {12.3456789, 2, 7, "12.3456800"}, {123456.789, 6, 2, "123456.80"},
    {999.994, 3, 2, "999.99"},      {12.34, 4, 2, "0012.34"},
    // clang-format on
};

}  // namespace

TEST_F(LibNumberText, StrnumWorkedValues) {
  for (const auto& c : kStrnumCases)
    EXPECT_EQ(STRNUM(c.value, c.width, c.decimals), c.text)
        << c.value << " w" << c.width << " d" << c.decimals;
  EXPECT_TRUE(Prompts().empty()) << "no value here is above its maximum";
}

TEST_F(LibNumberText, StrnumSameUnderDecimalComma) {
  // STRNUM must write a point whatever the regional mark is, so the same table is used again.
  platform::SetRegionalFormat(libtest::DecimalComma());
  for (const auto& c : kStrnumCases)
    EXPECT_EQ(STRNUM(c.value, c.width, c.decimals), c.text) << c.value;
}

TEST_F(LibNumberText, StrnumAboveMaximumShowsBothMessagesAndWritesAnyway) {
  // The first member is the value as the first prompt shows it, max the start of the second
  // prompt.
  struct Case {
    double value;
    int width, decimals;
    const char* text;
    const char* first;
    const char* max;
  };
  // The limit is tested after rounding: 999.995 becomes 1000.00, passes 999.99 and is cut to
  // "000.00". A positive width cuts the leading digits, a negative one reports the same limit but
  // writes the number whole.
  const Case cases[] = {
      {999.995, 3, 2, "000.00", "<1000>", "999.99 is Maximum - Results may be Incorrect"},
      {1234.5, -3, 2, "1234.50", "<1234.5>", "999.99 is Maximum"},
      {1234.5, 3, 2, "234.50", "<1234.5>", "999.99 is Maximum"},
      {1234, 3, 0, "234.", "<1234>", "999 is Maximum"},
      // a negative value is reported like a positive one, never cut silently
      {-1234.5, 4, 2, "-234.50", "<-1234.5>", "999.99 is Maximum"},
  };
  for (const auto& c : cases) {
    // Starts the prompt list afresh, so the count of two below belongs to this case alone.
    NewDialogs();
    EXPECT_EQ(STRNUM(c.value, c.width, c.decimals), c.text) << c.value;
    ASSERT_EQ(Prompts().size(), 2u) << c.value;
    EXPECT_NE(
        Prompts()[0].find(std::string("STRNUM - Value is large than allowed in field ") + c.first),
        std::string::npos)
        << Prompts()[0];
    EXPECT_NE(Prompts()[1].find(c.max), std::string::npos) << Prompts()[1];
  }
}

TEST_F(LibNumberText, StrnumOfNoFiniteNumberIsAnOverflow) {
  // A value that is not finite has no digits to cut, so STRNUM throws error 6 and returns no text.
  for (double v : {std::numeric_limits<double>::infinity(), std::nan("")}) {
    try {
      STRNUM(v, 3, 2);
      // Reached only when STRNUM returns without throwing.
      ADD_FAILURE() << v;
    } catch (const RunError& e) {
      EXPECT_EQ(e.number, 6);
    }
  }
}

TEST_F(LibNumberText, RightAlignNumber) {
  // The width counts the places before the point, sign included: 4 places, the point and 2
  // decimals make seven characters. With 0 decimals no point is written, and width -4 pads just as
  // 4 does.
  EXPECT_EQ(RightAlignNumber(12.345, 4, 2), "  12.35");
  EXPECT_EQ(RightAlignNumber(7, 3, 0), "  7");
  EXPECT_EQ(RightAlignNumber(-12.5, 3, 1), "-12.5");
  EXPECT_EQ(RightAlignNumber(12.5, -4, 2), "  12.50");
}

TEST_F(LibNumberText, TimeTexts) {
  struct Case {
    double seconds;
    const char* minSec;
    const char* hms;
    const char* hmsForced;
  };
  // Rounding comes before the split into minutes and seconds, so 119.996 gives "2:00.00" and not
  // "1:60.00". FormatMinSec lets minutes run past 59 (3725.5 gives "62:05.50"). FormatHMS drops
  // empty leading parts unless its last argument is 1. The sign goes in front of the whole text.
  const Case cases[] = {
      {87.36, "1:27.36", "1:27.36", "00:01:27.36"},
      {45.3, "0:45.30", "45.30", "00:00:45.30"},
      {5.3, "0:05.30", "05.30", "00:00:05.30"},
      {-87.36, "-1:27.36", "-1:27.36", "-00:01:27.36"},
      {3725.5, "62:05.50", "1:02:05.50", "01:02:05.50"},
      {119.996, "2:00.00", "2:00.00", "00:02:00.00"},
      {59.996, "1:00.00", "1:00.00", "00:01:00.00"},
      {0, "0:00.00", "00.00", "00:00:00.00"},
      {3723.5, "62:03.50", "1:02:03.50", "01:02:03.50"},
      {36000, "600:00.00", "10:00:00.00", "10:00:00.00"},
      {3599.999, "60:00.00", "1:00:00.00", "01:00:00.00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatMinSec(c.seconds, 2), c.minSec) << c.seconds;
    EXPECT_EQ(FormatHMS(c.seconds, 2, 0), c.hms) << c.seconds;
    EXPECT_EQ(FormatHMS(c.seconds, 2, 1), c.hmsForced) << c.seconds;
  }
  EXPECT_EQ(FormatRunTime(45.3), "45.30");
  EXPECT_EQ(FormatRunTime(5.3), "5.30");
  EXPECT_EQ(FormatRunTime(87.36, 7), "1:27.36");
  EXPECT_EQ(FormatRunTime(60), "1:00.00");
  // Unlike the two formats above, the choice of layout here follows the unrounded value: 59.996 is
  // below 60, so it stays in plain seconds although it rounds to 60.00.
  EXPECT_EQ(FormatRunTime(59.996), "60.00");
}

TEST_F(LibNumberText, TimeTextsReadBack) {
  // clang-format off
  struct Case { const char* text; double seconds; };
  // A missing part counts as 0, so "12:" is 720. A comma ends the number, which drops the
  // hundredths of "1:27,36". With four parts the first three count: 3600 + 120 + 3 = 3723.
  const Case cases[] = {
      {"1:27.36", 87.36}, {"2:37.39", 157.39}, {"1:02:03.5", 3723.5}, {"43.84", 43.84},
      {"12:", 720},       {":30", 30},         {"1:27,36", 87},       {"1:2:3:4", 3723},
      {"DNF", 0},         {"", 0},             {"-1:27.36", -87.36},
      // clang-format on
  };
  for (const auto& c : cases) EXPECT_NEAR(TimeToSeconds(c.text), c.seconds, 1e-9) << c.text;
}

TEST_F(LibNumberText, TmeValUnderBothDecimalMarks) {
  // clang-format off
  struct Case { const char* text; double point; double comma; };
  // Here a comma is a decimal mark, unlike in TimeToSeconds, and the result does not depend on the
  // regional setting. Texts without a number give 0 and no prompt.
  const Case cases[] = {
      {"1:27.36", 87.36, 87.36}, {"43.84", 43.84, 43.84}, {"2:37.39", 157.39, 157.39},
      {"", 0, 0},                {"   ", 0, 0},           {"DNF", 0, 0},
      // a comma is never read as digit grouping
      {"43,84", 43.84, 43.84},   {" 57,1 ", 57.1, 57.1},
      // clang-format on
  };
  for (const auto& c : cases) {
    platform::SetRegionalFormat(libtest::DecimalPoint());
    EXPECT_NEAR(TmeVal(c.text), c.point, 1e-9) << c.text;
    platform::SetRegionalFormat(libtest::DecimalComma());
    EXPECT_NEAR(TmeVal(c.text), c.comma, 1e-9) << c.text;
  }
  EXPECT_TRUE(Prompts().empty());
}

TEST_F(LibNumberText, SmallColumnTexts) {
  // Rounds to a whole number, halves up. Empty text gives "0", while 0.3, which rounds to zero,
  // gives an empty text.
  const std::pair<const char*, const char*> numText[] = {
      {"12.50", "13"}, {"12.4", "12"}, {"999.00", "999"}, {"1000", "1000"},
      {"0", "0"},      {"", "0"},      {"0.3", ""},
  };
  for (const auto& [in, out] : numText) EXPECT_EQ(FormatNumText(in, 4, 2), out) << in;

  // Pads to seven characters with at least two decimals: "12.5" becomes "0012.50", and "3.456"
  // keeps its third decimal. Negative numbers and texts already seven long come back unchanged.
  const std::pair<const char*, const char*> zeroPad[] = {
      {"12.5", "0012.50"}, {"12", "0012.00"},      {"12.", "0012.00"},     {"3.456", "003.456"},
      {"-4.5", "-4.5"},    {"1234.56", "1234.56"}, {"1234567", "1234567"},
  };
  for (const auto& [in, out] : zeroPad) EXPECT_EQ(ZeroPadNumber(in, 7), out) << in;

  EXPECT_EQ(BlankIfNotPositive(" 12.5 "), "12.5");
  for (const char* t : {"0.00", "-3", "DNS", "", "  "}) EXPECT_EQ(BlankIfNotPositive(t), "") << t;

  EXPECT_EQ(RightAlignInt(5), "  5");
  EXPECT_EQ(RightAlignInt(42), " 42");
  EXPECT_EQ(RightAlignInt(123), "123");
  // The sign is not counted in the padding: -5 gets the same two blanks as 5 and comes out four
  // wide.
  EXPECT_EQ(RightAlignInt(-5), "  -5");
}

TEST_F(LibNumberText, PointsSortKeyOrdersPointsThenEmptyThenZero) {
  // The keys are compared as texts, and a blank sorts before a digit. Points below 1000 start with
  // a blank; empty gives " 999999", above " 999.99" because "9" follows the point; zero, blanks
  // and "DNS" start with "0" and come after both.
  const std::pair<const char*, const char*> keys[] = {
      {"", " 999999"},        {"12.34", "  12.34"}, {"123.45", " 123.45"}, {"0.00", "0000000"},
      {"1234.56", "1234.56"}, {"   ", "0000000"},   {"DNS", "0000000"},    {"12.34  ", "  12.34"},
  };
  for (const auto& [in, out] : keys) EXPECT_EQ(PointsSortKey(in), out) << '"' << in << '"';
  EXPECT_LT(PointsSortKey("9.50"), PointsSortKey("10.00"));
  EXPECT_LT(PointsSortKey("999.99"), PointsSortKey(""));
  EXPECT_LT(PointsSortKey(""), PointsSortKey("0.00"));
}

TEST_F(LibNumberText, LeadingNumber) {
  // Blanks inside the number are skipped, D works as an exponent letter like E, and reading stops
  // at the first character that does not fit. An exponent letter without digits is ignored, so
  // "1e" is 1.
  const std::pair<const char*, double> cases[] = {
      {"27,36", 27}, {"DNS", 0},     {" 1 2", 12}, {"1.5E2", 150}, {"2D1", 20}, {"-.5", -0.5},
      {"\t7\n", 7},  {"1.2.3", 1.2}, {"+3x", 3},   {"1e", 1},      {"", 0},     {"-", 0},
  };
  for (const auto& [in, v] : cases) EXPECT_DOUBLE_EQ(LeadingNumber(in), v) << in;
}

// Short plain numbers are read by a quicker route: each must give the very double that
// from_chars gives for its text, at the 15-digit edge and past it.
TEST_F(LibNumberText, LeadingNumberMatchesFromCharsToTheLastBit) {
  auto exact = [](const std::string& text) {
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
  };
  // The fixed seed gives the same texts on every run, so a failure can be repeated.
  std::mt19937_64 random(42);
  for (int k = 0; k < 20000; ++k) {
    const int digits = 1 + static_cast<int>(random() % 17);  // up to 17: past the quick route
    std::string text;
    for (int d = 0; d < digits; ++d) text += static_cast<char>('0' + random() % 10);
    // One position more than the text has characters: drawing the last one means no point is
    // inserted.
    const size_t point = random() % (text.size() + 1);
    if (point < text.size()) text.insert(point, ".");
    if (random() % 3 == 0) text.insert(0, "-");
    const double got = LeadingNumber(text);
    // A leading zero in front of a bare point does not change the value.
    const double want = exact(text[0] == '.' ? "0" + text : text);
    // Comparing the bits catches a difference in the last place and also tells -0.0 from 0.0,
    // which compare equal as doubles.
    EXPECT_EQ(std::bit_cast<uint64_t>(got), std::bit_cast<uint64_t>(want)) << text;
  }
  // Blanks anywhere, a sign alone, a negative zero, an exponent and what ends the number.
  const std::pair<const char*, double> cases[] = {
      {" - 12 . 5 ", -12.5},
      {"999.99", 999.99},
      {"0000.00", 0},
      {"9999.99", 9999.99},
      {"123456789012345", 123456789012345.0},
      {"1234567890123456", 1234567890123456.0},
      {"0.1", 0.1},
      {"1.5e3", 1500},
      {"7,5", 7},
      {"12D", 12},
  };
  for (const auto& [in, v] : cases) EXPECT_EQ(LeadingNumber(in), v) << in;
  // The zero must keep its sign, which an ordinary comparison with 0 would not show.
  EXPECT_TRUE(std::signbit(LeadingNumber("-0.00")));
}

TEST_F(LibNumberText, ToDoubleReadsRegionalNumbers) {
  struct Case {
    const char* text;
    double point;
    double comma;
  };
  // Point and comma both work as the decimal mark under either regional setting, as long as a text
  // holds one of them.
  const Case cases[] = {
      {"1.5", 1.5, 1.5},   {"1,5", 1.5, 1.5}, {" -2.25 ", -2.25, -2.25},
      {"1e3", 1000, 1000}, {"7", 7, 7},
  };
  for (const auto& c : cases) {
    platform::SetRegionalFormat(libtest::DecimalPoint());
    EXPECT_DOUBLE_EQ(ToDouble(c.text), c.point) << c.text;
    EXPECT_EQ(ErrState, 0);
    platform::SetRegionalFormat(libtest::DecimalComma());
    EXPECT_DOUBLE_EQ(ToDouble(c.text), c.comma) << c.text;
    EXPECT_EQ(ErrState, 0);
  }
  EXPECT_DOUBLE_EQ(ToDouble(42.5), 42.5);
}

TEST_F(LibNumberText, ToDoubleOfNoNumberIsZeroWithTypeMismatchAndNoDialog) {
  // The whole text must be a number: "12a" is refused here, whereas LeadingNumber stops at the
  // letter. Point and comma together are refused too, so digit grouping is not read.
  for (const char* text : {"abc", "", "1.234,5", "1,234.5", "12a"}) {
    // Clears the error left by the previous text, so that each one has to set 13 itself.
    ResetErrorState();
    EXPECT_EQ(ToDouble(text), 0) << text;
    EXPECT_EQ(ErrState, 1) << text;
    EXPECT_EQ(ErrNum, 13) << text;
  }
  EXPECT_TRUE(Prompts().empty());
}

TEST_F(LibNumberText, ToDoubleOverflowGoesToTheErrorDialog) {
  EXPECT_EQ(ToDouble("1e999"), 0);  // unanswered dialog: Ignore
  EXPECT_EQ(ErrNum, 6);
  ASSERT_EQ(Prompts().size(), 1u);
  EXPECT_NE(Prompts()[0].find("ToDouble"), std::string::npos);

  NewDialogs();
  dialogs->Answer("Overflow", "1", 1);  // Retry once, then Ignore
  EXPECT_EQ(ToDouble("-1e999"), 0);
  // The retry converts the same text and overflows again, hence a second prompt before the 0.
  EXPECT_EQ(Prompts().size(), 2u);
}

namespace {

// Minutes, a colon and the seconds in two digits with two decimals.
bool IsMinSec(const std::string& text) {
  const size_t colon = text.find(':');
  // The size fixes what follows the colon at five characters, as in "27.36", and at least one
  // minute digit must stand before it.
  if (colon == std::string::npos || colon == 0 || text.size() != colon + 6) return false;
  for (size_t i = 0; i < colon; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  const std::string sec = text.substr(colon + 1);
  return sec[0] >= '0' && sec[0] <= '5' && sec[2] == '.';
}

}  // namespace

TEST_F(LibNumberText, StrnumAboveMaximumMessagesWordForWord) {
  EXPECT_EQ(STRNUM(999.995, 3, 2), "000.00");
  // Compares the full prompts, where the table test above looks for parts of them.
  ASSERT_EQ(Prompts().size(), 2u);
  EXPECT_EQ(Prompts()[0], "STRNUM - Value is large than allowed in field <1000>");
  EXPECT_EQ(Prompts()[1], "999.99 is Maximum - Results may be Incorrect");
}

TEST_F(LibNumberText, StrnumWithoutDigitsToWriteIsAnOverflow) {
  // Beyond single precision, too many decimals for a double, or a width or decimals count
  // outside 16 bits: the caller's error handling gets error 6 (no stray exception).
  // clang-format off
  struct Case { double value; int width, decimals; };
  // The lowest int is written as a subtraction because 2147483648 does not fit an int. It also has
  // no positive counterpart, so taking its absolute value would overflow.
  const Case cases[] = {
      {1e39, 3, 2}, {-1e39, -3, 2}, {1.7e308, 3, 2}, {1, 3, 400}, {0, 3, 400},
      {1, 40000, 2}, {1, -40000, 2}, {1, 3, 40000}, {1, -2147483647 - 1, 0},
      {1.7976931348623157e306, 3, 2},  // 15 digits of value x 100 pass the largest double
      // clang-format on
  };
  for (const auto& c : cases)
    EXPECT_EQ(ErrorOf([&] { STRNUM(c.value, c.width, c.decimals); }), 6)
        << c.value << " w" << c.width << " d" << c.decimals;
}

TEST_F(LibNumberText, HugeTimesStillGiveATimeText) {
  // Subtracting 60 at a time never ended on these (60 is below their precision).
  for (double seconds : {2.20858e43, 1e300}) {
    // The minutes of such values run to dozens or hundreds of digits, so the layout is checked
    // rather than the digits, and a failure message is cut to 60 characters.
    const std::string text = FormatMinSec(seconds, 2);
    EXPECT_TRUE(IsMinSec(text)) << text.substr(0, 60);
  }
  for (double seconds : {2.35161e36, 1.27578e39, 4.14529e43}) {
    const std::string text = FormatHMS(seconds, 2, 0);
    EXPECT_NE(text.find(':'), std::string::npos) << text.substr(0, 60);
  }
  // 16666666666666 minutes are 999999999999960 seconds, which leaves 40 of the 1e15.
  EXPECT_EQ(FormatMinSec(1e15, 2), "16666666666666:40.00");
}

TEST_F(LibNumberText, ZeroPadNumberComparesTheTrimmedLength) {
  // Without its blank the text is seven long and needs no padding; it is returned as given, blank
  // included.
  EXPECT_EQ(ZeroPadNumber("1234567 ", 7), "1234567 ");
  EXPECT_EQ(ZeroPadNumber(" 1234.56", 7), " 1234.56");
}

TEST_F(LibNumberText, ToDoubleOverflowIgnoredLeavesErrState) {
  EXPECT_EQ(ToDouble("1e999"), 0);  // unanswered error dialog: Ignore
  EXPECT_EQ(ErrNum, 6);
  EXPECT_EQ(ErrState, 1);
  // The next good conversion clears ErrState, so callers must look at it before they convert
  // again.
  EXPECT_EQ(ToDouble("2.5"), 2.5);
  EXPECT_EQ(ErrState, 0);
}
