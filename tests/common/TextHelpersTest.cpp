/*
 * Checks the text helpers, mostly with tables of inputs and expected results. Positions count from
 * 1, and 0 means not found. Texts are single-byte Windows-1252, so accented letters are written as
 * hexadecimal escapes. Several helpers change their arguments (NextField its position and
 * delimiter, NextToken its text, SplitRacerName its outputs), and the tests check those as well as
 * the return values.
 */
#include <gtest/gtest.h>

#include "common/TextHelpers.h"

using namespace common;

namespace {

// Collects fields until NextField sets pos to -1 after the last one. At least one call is made, so
// an empty text gives one empty field. delim is taken by value because NextField writes to it when
// it is empty.
std::vector<std::string> AllFields(const std::string& text, std::string delim,
                                   const std::string& quote = "") {
  std::vector<std::string> out;
  int pos = 1;
  while (pos > 0) out.push_back(NextField(pos, text, delim, quote));
  return out;
}

}  // namespace

TEST(TextHelpers, NextFieldWalksDelimitedText) {
  // clang-format off
  struct Case { std::string text; std::vector<std::string> fields; };
  // A closing delimiter yields a last empty field, so a;b; has three. Quotes shield the delimiters
  // between them. In the last row the quote is never closed, and only the first delimiter is
  // passed over.
  const Case cases[] = {
      {"a;b;;c", {"a", "b", "", "c"}},
      {"a;b;", {"a", "b", ""}},
      {"x; y ", {"x", " y"}},
      {"", {""}},
      {"\"a;b\";c", {"\"a;b\"", "c"}},
      {"\"a;b\"", {"\"a;b\""}},
      {"\";x;y", {"\";x", "y"}},
      // clang-format on
  };
  for (const auto& c : cases) EXPECT_EQ(AllFields(c.text, ";"), c.fields) << c.text;
}

TEST(TextHelpers, NextFieldPositionAndQuotes) {
  std::string delim = ";";
  int pos = 1;
  // The a is at 1 and the delimiter at 2, so the next field starts at 3.
  NextField(pos, "a;b;;c", delim);
  EXPECT_EQ(pos, 3);
  // Once the quote character is passed, the quotes around a field are removed as well; without it
  // they stay in the field.
  EXPECT_EQ(AllFields("\"a;b\";c", ";", "\""), (std::vector<std::string>{"a;b", "c"}));
  EXPECT_EQ(AllFields("\"\";c", ";", "\""), (std::vector<std::string>{"", "c"}));

  // A negative position reads nothing and is left as it is. Zero reads from the start, and a
  // position beyond the end gives an empty field and -1.
  pos = -2;
  EXPECT_EQ(NextField(pos, "abc", delim), "");
  EXPECT_EQ(pos, -2);
  pos = 0;
  EXPECT_EQ(NextField(pos, "abc;d", delim), "abc");
  pos = 9;
  EXPECT_EQ(NextField(pos, "abc", delim), "");
  EXPECT_EQ(pos, -1);

  std::string empty;
  pos = 2;
  // An empty delimiter is replaced by a NUL character. The text has none, so everything from
  // position 2 comes back as one field, without its trailing blanks.
  EXPECT_EQ(NextField(pos, "abc; d  ", empty), "bc; d");
  EXPECT_EQ(empty, std::string(1, '\0'));
  EXPECT_EQ(pos, -1);
}

TEST(TextHelpers, CenterText) {
  // Five places are spare: two go to the left and three to the right. With 0 as last argument the
  // right side is not filled.
  EXPECT_EQ(CenterText("AB", 7, 0), "  AB");
  EXPECT_EQ(CenterText("AB", 7, 1), "  AB   ");
  // The blanks around the text go first, and then it is cut to the width.
  EXPECT_EQ(CenterText("  ABCDEFGHIJ ", 4, 1), "ABCD");
  EXPECT_EQ(CenterText("", 3, 1), "   ");
}

TEST(TextHelpers, IsNumericText) {
  // clang-format off
  struct Case { std::string text; bool colon, minus, expected; };
  // The flags allow a colon and an inner minus. A leading minus needs no flag, and a second full
  // stop is refused even with both set. A lone minus or full stop passes, but an empty text or a
  // leading blank does not.
  const Case cases[] = {
      {"12:30", false, false, false}, {"12:30", true, false, true},
      {"1-2", false, false, false},   {"1-2", false, true, true},
      {"1.2.3", true, true, false},   {" 12", true, true, false},
      {"", true, true, false},        {"-", false, false, true},
      {".", false, false, true},      {"-12.5", false, false, true},
      {"12a", false, false, false},
      // clang-format on
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsNumericText(c.text, c.colon, c.minus), c.expected) << c.text;
}

// Some literals are split after an escape because the next letter would be read as one more
// hexadecimal digit, as the C of COLE would.
TEST(TextHelpers, CaseTestsAndCasing) {
  // clang-format off
  EXPECT_TRUE(HasNoLowerCase("\xC9" "COLE", false));   // ÉCOLE
  EXPECT_TRUE(HasNoLowerCase("\xE9" "COLE", false));   // éCOLE: accents do not count
  // clang-format on
  EXPECT_FALSE(HasNoLowerCase("J.P.", false));
  // The flag decides on a text with full stops: J.P. is refused without it and accepted with it.
  EXPECT_TRUE(HasNoLowerCase("J.P.", true));
  EXPECT_FALSE(HasNoLowerCase("Ab", true));

  // clang-format off
  EXPECT_EQ(UCase("z\xFC" "rich \xE9t\xE9 \x9A\x9C\x9E\xFF \xDF"),
            "Z\xDC" "RICH \xC9T\xC9 \x8A\x8C\x8E\x9F \xDF");
  // clang-format on
  EXPECT_EQ(LCase("\xC0\xC9\xD6\xDE\xD7\x8A"), "\xE0\xE9\xF6\xFE\xD7\x9A");
  // The division and multiplication signs sit among the letters but have no other case.
  EXPECT_EQ(UCase("\xE0\xF7\xFE"), "\xC0\xF7\xDE");
  EXPECT_EQ(LCase("\xC0\xD7\xDE"), "\xE0\xD7\xFE");
}

TEST(TextHelpers, CountsAndPositions) {
  // Matches may overlap: aa is found in aaa at 1 and at 2.
  EXPECT_EQ(CountOccurrences("aaa", "aa"), 2);
  EXPECT_EQ(CountOccurrences("", "a"), 0);
  EXPECT_EQ(LastPos("C:\\A\\B", "\\"), 5);
  EXPECT_EQ(LastPos("ab", "abc"), 0);
  // An empty text is found just behind the last character, 3 + 1 = 4.
  EXPECT_EQ(LastPos("abc", ""), 4);
  EXPECT_EQ(LastCharPos(".", "a.b.c"), 4);
  EXPECT_EQ(LastCharPos("", "a.b"), 0);
  // Only a single character can be sought, so two give 0.
  EXPECT_EQ(LastCharPos("ab", "a.b"), 0);
}

TEST(TextHelpers, NextTokenAndSplit) {
  // NextToken cuts the token and its delimiter off the front of the text. Without a delimiter the
  // whole text is the token and nothing remains.
  std::string t = "AB";
  EXPECT_EQ(NextToken(t, ";"), "AB");
  EXPECT_EQ(t, "");
  t = "A;;B";
  EXPECT_EQ(NextToken(t, ";;"), "A");
  EXPECT_EQ(t, "B");
  t = "A;";
  EXPECT_EQ(NextToken(t, ";"), "A");
  EXPECT_EQ(t, "");
  // An empty delimiter takes nothing off, so a loop that waits for the text to become empty would
  // never end.
  t = "AB";
  EXPECT_EQ(NextToken(t, ""), "");
  EXPECT_EQ(t, "AB");

  // SplitNonEmpty drops empty parts but still returns one empty entry for an empty text. SplitAt
  // keeps them, so a--b- gives four.
  EXPECT_EQ(SplitNonEmpty("", ";"), std::vector<std::string>{""});
  EXPECT_EQ(SplitNonEmpty(";a;;b;", ";"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(SplitNonEmpty("a;b", ""), std::vector<std::string>{"a;b"});
  EXPECT_EQ(SplitAt("a--b-", '-'), (std::vector<std::string>{"a", "", "b", ""}));
  EXPECT_EQ(SplitAt("", '-'), std::vector<std::string>{""});
}

TEST(TextHelpers, SmallCleaners) {
  EXPECT_EQ(StripLeadingZeros("007"), "7");
  // Every zero goes, so the result is empty and not a single 0.
  EXPECT_EQ(StripLeadingZeros("000"), "");
  EXPECT_EQ(StripLeadingZeros(" 0.50 "), ".50");
  EXPECT_EQ(StripHotKeys("&File"), "File");
  // An ampersand before a blank is ordinary text and stays.
  EXPECT_EQ(StripHotKeys("Salt & Pepper"), "Salt & Pepper");
  // A character, its closing bracket and the blank behind it are removed wherever they stand: here
  // "b) " goes and Sux remains.
  EXPECT_EQ(StripHotKeys("Sub) x"), "Sux");
  EXPECT_EQ(StripHotKeys("A) Start"), "Start");
  EXPECT_EQ(StripHotKeys("   "), "   ");
}

TEST(TextHelpers, ProperCase) {
  // clang-format off
  struct Case { std::string in, out; };
  // A letter is raised at the start and after a blank, hyphen, backslash or ampersand, and the
  // others are lowered, accented ones included. Blanks around the text are dropped.
  const Case cases[] = {
      {"JEAN-PIERRE", "Jean-Pierre"}, {"st. moritz", "St. Moritz"},
      {"save &as", "Save &As"},       {"c:\\races\\new", "C:\\Races\\New"},
      {"  van DAMME  ", "Van Damme"}, {"&", "&"},
      {"", ""},                       {"&file", "&File"},
      {"\xC9MILE Z\xDCRCHER", "\xC9mile Z\xFCrcher"}, {"a-", "A-"},
      // clang-format on
  };
  for (const auto& c : cases) EXPECT_EQ(ProperCase(c.in), c.out) << c.in;
}

TEST(TextHelpers, SplitRacerName) {
  struct Case {
    std::string full, last, first;
  };
  // The first names start at a later word with lower case letters, as Anna does after VAN DER
  // BERG. When all is in capitals the last word is the first name, and a single word is all last
  // name.
  const Case cases[] = {
      {"MEIER Anna", "MEIER", "Anna"},
      {"VAN DER BERG Anna Maria", "VAN DER BERG", "Anna Maria"},
      {"MEIER ANNA", "MEIER", "ANNA"},
      {"Meier Anna", "Meier", "Anna"},
      {"MEIER A", "MEIER", "A"},
      {"DUBOIS J.P.", "DUBOIS", "J.P."},
      {"MEIER", "MEIER", ""},
      {"   ", "", ""},
      {"  MEIER   Anna  ", "MEIER", "Anna"},
  };
  for (const auto& c : cases) {
    // Filled beforehand so that an output left unassigned shows up, as in the rows that expect an
    // empty text.
    std::string last = "x", first = "y";
    SplitRacerName(c.full, last, first);
    EXPECT_EQ(last, c.last) << c.full;
    EXPECT_EQ(first, c.first) << c.full;
  }
}

TEST(TextHelpers, AllowedCharacterSetHas94Members) {
  int count = 0;
  // The counter is an int because a char cannot reach 256 and the loop would not end.
  for (int c = 0; c < 256; ++c)
    if (IsAllowedChar(static_cast<char>(c))) ++count;
  EXPECT_EQ(count, 94);
  EXPECT_TRUE(IsAllowedChar(static_cast<char>(0x96)));  // en dash
  EXPECT_FALSE(IsAllowedChar(','));
  EXPECT_FALSE(IsAllowedChar('.'));
  EXPECT_TRUE(IsAllowedChar('~'));
  // Characters outside the set are dropped and nothing takes their place, so the full stop and the
  // comma leave no gap.
  EXPECT_EQ(KeepAllowedChars("St. Moritz, Suisse"), "St Moritz Suisse");
  EXPECT_EQ(KeepAllowedChars("Z\xFCrich"), "Zrich");
  EXPECT_EQ(KeepAllowedChars(""), "");
}

TEST(TextHelpers, XmlEscapeNeverMalformed) {
  struct Case {
    std::string in, out;
    bool attribute;
  };
  // An ampersand that already starts an entity such as &amp; or &lt; is kept, so escaped text is
  // not escaped twice. &apos; is the exception with the attribute flag off, where a plain
  // apostrophe stays as it is too. Blanks around the text are dropped.
  const Case cases[] = {
      {"A & B &amp; C <x>", "A &amp; B &amp; C &lt;x&gt;", false},
      {"  &  ", "&amp;", false},
      {"&&", "&amp;&amp;", false},
      {"say \"hi\"", "say &quot;hi&quot;", false},
      {"it's", "it's", false},
      {"it's", "it&apos;s", true},
      {"&apos;", "&amp;apos;", false},
      {"&lt;&gt;&quot;", "&lt;&gt;&quot;", false},
      {"R&D", "R&amp;D", false},
      {"", "", false},
  };
  for (const auto& c : cases) EXPECT_EQ(XmlEscape(c.in, c.attribute), c.out) << c.in;
}

TEST(TextHelpers, SwapValues) {
  std::string a = "x", b = "y";
  SwapValues(a, b);
  EXPECT_EQ(a + b, "yx");
}
