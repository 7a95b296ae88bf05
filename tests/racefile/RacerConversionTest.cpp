// The oldest racer layouts (128-byte text variants, 138 and 157 bytes) made current.
#include <gtest/gtest.h>

#include "RaceFixtures.h"
#include "racefile/RacerConversion.h"

using namespace openfix;

namespace {

// A 128-byte text record of variant A, C or D at the documented offsets.
struct Text128 {
  char variant = 'A';
  std::string name = "MARTIN Paul";
  // Behind the name stand 7 characters of card, 5 of club and then the seed points. Variant B also
  // has room for just six seed characters, so tests that leave variant A and look at these fields
  // shorten the seed as well.
  std::string card = "0012345", club = "MSA", seed = "0045.50";  // seed: 6 wide in C, D
  std::string bibs = " 12  3  9";
  std::string run1 = " 45.50", run2 = " 46.25", total = " 91.75";
  std::string points = "0012.50";
  // The statuses are two texts of three characters, run 1 first, so "   DSQ" disqualifies the
  // racer in run 2. The 2-character gate is shared by both runs and doesn't say which one it
  // belongs to.
  std::string statuses = "      ", gate = "  ";
  std::string category = "U1", birthYear = "75";
};

std::string Build(const Text128& t) {
  std::string r = BlankRecord(128);
  const bool a = t.variant == 'A';
  const int nameWidth = a || t.variant == 'B' ? 21 : 20;
  std::string name = t.name;
  // Padding or cutting the name to its exact width keeps the card at tailAt whatever name a test
  // sets.
  name.resize(static_cast<size_t>(nameWidth), ' ');
  const int tailAt = nameWidth;
  Put(r, 0, name);
  Put(r, tailAt, t.card);
  Put(r, tailAt + 7, t.club);
  Put(r, tailAt + 12, t.seed);
  // The bibs follow name, card, club and seed: 21+7+5+7 = 40 in A, 21+7+5+6 = 39 in B and 20+7+5+6
  // = 38 in C and D. They are written after the seed, so a 7-character seed in a narrow variant
  // would lose its last character to the first bib.
  const int base = a ? 40 : t.variant == 'B' ? 39 : 38;  // bib field
  Put(r, base, t.bibs);
  Put(r, base + 9, t.run1);
  Put(r, base + 15, t.run2);
  Put(r, base + 21, t.total);
  const int pointsWidth = t.variant == 'D' ? 6 : 7;
  std::string points = t.points;
  points.resize(static_cast<size_t>(pointsWidth), ' ');
  Put(r, base + 27, points);
  // The points width shifts everything behind it: the statuses start at 40+27+7 = 74 in A, 73 in
  // B, 72 in C, and 38+27+6 = 71 in D.
  const int statusesAt = base + 27 + pointsWidth;
  Put(r, statusesAt, t.statuses);
  Put(r, statusesAt + 6, t.gate);
  Put(r, statusesAt + 8, t.category);
  Put(r, statusesAt + 10, t.birthYear);
  // This inner line end falls at 86 in A, 85 in B and 84 in C. D gets none, and that absence is
  // what sets it apart from C, whose fields start at the same offsets up to the points.
  if (t.variant != 'D') Put(r, statusesAt + 12, "\r\n");
  return r;
}

racefile::RacerRecord Convert(const Text128& t, const std::string& option = "N") {
  return racefile::ConvertOldRacerRecord(Build(t), racefile::OldRacerLayout::Text128, option);
}

// The variant letter is not stored in the record, so recognition has to work from the bytes Build
// lays out. The seed is shortened along with the variant to keep the fields behind it whole.
TEST(OpenConversion, VariantsAreChosenByWhereTheLineEnds) {
  Text128 t;
  EXPECT_EQ(racefile::Text128Variant(Build(t)), 'A');
  t.variant = 'B';
  t.seed = "045.50";
  EXPECT_EQ(racefile::Text128Variant(Build(t)), 'B');
  t.variant = 'C';
  t.seed = "045.50";
  EXPECT_EQ(racefile::Text128Variant(Build(t)), 'C');
  t.variant = 'D';
  EXPECT_EQ(racefile::Text128Variant(Build(t)), 'D');
}

TEST(OpenConversion, VariantAKeepsEveryValue) {
  Text128 t;
  const std::string r = Convert(t).Bytes();
  ASSERT_EQ(r.size(), 243u);
  EXPECT_EQ(FieldText(r, 1), "MARTIN Paul" + std::string(29, ' '));
  EXPECT_EQ(FieldText(r, 2), "0012345");
  EXPECT_EQ(FieldText(r, 3), "MSA  ");
  EXPECT_EQ(FieldText(r, 4), "0045.50");
  EXPECT_EQ(FieldText(r, 5) + FieldText(r, 6) + FieldText(r, 7), " 12  3  9");
  EXPECT_EQ(FieldText(r, 8), "U1 ");
  EXPECT_EQ(FieldSingle(r, 10), 91.75f);
  EXPECT_EQ(FieldSingle(r, 11), 12.5f);
  EXPECT_EQ(FieldSingle(r, 15), 45.5f);
  EXPECT_EQ(FieldSingle(r, 16), 46.25f);
  EXPECT_EQ(FieldText(r, 19) + FieldText(r, 20), "1975     ");
  // Text128 has no counterpart for fields 31 and 33, so the 999 is filled in by the conversion.
  // The card, by contrast, is expected twice, in field 2 and again in field 40.
  EXPECT_EQ(FieldSingle(r, 31), 999.0f);
  EXPECT_EQ(FieldSingle(r, 33), 999.0f);
  EXPECT_EQ(FieldText(r, 40), "0012345");
  EXPECT_EQ(r.substr(237, 4), F32(7.1f));
  EXPECT_EQ(r.substr(241, 2), "\r\n");
}

TEST(OpenConversion, NarrowVariantsWidenTheirSeedPointsText) {
  Text128 t;
  t.variant = 'C';
  t.name = "LONGNAMEOFTWENTYCHAR";
  t.seed = "045.50";
  const std::string r = Convert(t).Bytes();
  // The name fills its 20 characters completely. The blank at position 21 shows that the first
  // card digit, which directly follows the name in the old record, was not taken into it.
  EXPECT_EQ(FieldText(r, 1).substr(0, 21), "LONGNAMEOFTWENTYCHAR ");
  EXPECT_EQ(FieldText(r, 2), "0012345");
  EXPECT_EQ(FieldText(r, 4), "0045.50");
}

// B shares A's name width but has the narrow seed, so its fields from the bibs on stand one byte
// before A's. Reading it with A's offsets would cut the bibs, and reading it with C's would lose
// the last name character.
TEST(OpenConversion, VariantBKeepsA21CharacterNameAndShiftsByOne) {
  Text128 t;
  t.variant = 'B';
  t.name = "TWENTYONECHARSNAME-XY";
  t.seed = "045.50";
  t.statuses = "   DSQ";
  t.gate = " 9";
  t.category = "U2";
  t.birthYear = "81";
  const std::string r = Convert(t).Bytes();
  EXPECT_EQ(FieldText(r, 1).substr(0, 22), "TWENTYONECHARSNAME-XY ");
  EXPECT_EQ(FieldText(r, 2), "0012345");
  EXPECT_EQ(FieldText(r, 3), "MSA  ");
  EXPECT_EQ(FieldText(r, 4), "0045.50");
  EXPECT_EQ(FieldText(r, 5) + FieldText(r, 6) + FieldText(r, 7), " 12  3  9");
  EXPECT_EQ(FieldSingle(r, 15), 45.5f);
  EXPECT_EQ(FieldSingle(r, 16), 46.25f);
  EXPECT_EQ(FieldSingle(r, 10), 91.75f);
  EXPECT_EQ(FieldSingle(r, 11), 12.5f);
  EXPECT_EQ(FieldText(r, 13), "DSQ");
  // The old gate has two characters and the current field three, so " 9" gains a leading blank and
  // stays right-aligned.
  EXPECT_EQ(FieldText(r, 45), "  9");
  EXPECT_EQ(FieldText(r, 8), "U2 ");
  EXPECT_EQ(FieldText(r, 19), "1981");
}

TEST(OpenConversion, RacePointsFollowTheOldFieldWidth) {
  struct Case {
    // The same digits can mean different values by variant: 999.99, the largest value D's six
    // characters can show with two decimals, becomes 9999.99, while A's "0999.99" stays 999.99. A
    // number above the current limit, such as 12345.6, also becomes 9999.99, blanks become 0, and
    // 012.345 is rounded to 12.35.
    char variant;
    std::string text;
    float expect;
  } cases[] = {
      {'D', "999.99", 9999.99f},
      {'A', "0999.99", 999.99f},
      {'A', "       ", 0.0f},
      {'A', "12345.6", 9999.99f},
      {'A', "012.345", 12.35f},
      {'C', "0045.50", 45.5f},
      // Four whole digits in every seven-character field.
      {'A', "1012.50", 1012.5f},
      {'B', "1012.50", 1012.5f},
      {'C', "1012.50", 1012.5f},
  };
  for (const Case& c : cases) {
    Text128 t;
    t.variant = c.variant;
    if (c.variant != 'A') t.seed = "045.50";
    t.points = c.text;
    EXPECT_EQ(FieldSingle(Convert(t).Bytes(), 11), c.expect) << c.variant << " '" << c.text << "'";
  }
}

// Converting a second racer after the first shows that no year is carried over: 82 gives 1982, not
// the earlier 1975. A blank year stays four blanks instead of turning into "19" and two blanks.
TEST(OpenConversion, EachRecordDerivesItsOwnBirthYear) {
  Text128 first, second;
  second.birthYear = "82";
  EXPECT_EQ(FieldText(Convert(first).Bytes(), 19), "1975");
  const std::string r = Convert(second).Bytes();
  EXPECT_EQ(FieldText(r, 19), "1982");
  EXPECT_EQ(FieldText(r, 20), "     ");
  Text128 none;
  none.birthYear = "  ";
  EXPECT_EQ(FieldText(Convert(none).Bytes(), 19), "    ");
}

TEST(OpenConversion, GateGoesToTheRunThatWasDisqualified) {
  Text128 t;
  t.statuses = "   DSQ";
  t.gate = "12";
  std::string r = Convert(t).Bytes();
  EXPECT_EQ(FieldText(r, 45), " 12");
  EXPECT_EQ(FieldText(r, 14), "   ");
  t.statuses = "DSQ   ";
  r = Convert(t).Bytes();
  EXPECT_EQ(FieldText(r, 14), " 12");
  EXPECT_EQ(FieldText(r, 45), "   ");
}

// The record carries a DNF and a gate so that blanking has something to remove. Under "Y" the
// texts become blanks and the numbers 0, while name and birth year survive.
TEST(OpenConversion, OptionYBlanksTimesBibsAndResultsOnly) {
  Text128 t;
  t.statuses = "DNF   ";
  t.gate = " 7";
  for (const std::string option : {"O", "S", "N", ""}) {
    const std::string r = Convert(t, option).Bytes();
    EXPECT_EQ(FieldText(r, 5), " 12") << option;  // only "Y" blanks the old layouts
    EXPECT_EQ(FieldSingle(r, 15), 45.5f) << option;
  }
  const std::string r = Convert(t, "Y").Bytes();
  EXPECT_EQ(FieldText(r, 5) + FieldText(r, 6) + FieldText(r, 7), std::string(9, ' '));
  EXPECT_EQ(FieldSingle(r, 10), 0.0f);
  EXPECT_EQ(FieldSingle(r, 11), 0.0f);
  EXPECT_EQ(FieldSingle(r, 15), 0.0f);
  EXPECT_EQ(FieldText(r, 12) + FieldText(r, 13), std::string(6, ' '));
  EXPECT_EQ(FieldText(r, 14), "   ");
  EXPECT_EQ(FieldText(r, 1).substr(0, 11), "MARTIN Paul");
  EXPECT_EQ(FieldText(r, 19), "1975");
}

// The card turns into seven zeros, yet its last digit 1 reappears in front of the club, which then
// drops its X to stay five wide. The seed points keep their place, so the shift ends with the
// club.
TEST(OpenConversion, ATailStartingWithNinesBecomesZeros) {
  Text128 t;
  t.card = "9999991";
  t.club = "CLUBX";
  const std::string r = Convert(t).Bytes();
  EXPECT_EQ(FieldText(r, 2), "0000000");
  EXPECT_EQ(FieldText(r, 3), "1CLUB");
  EXPECT_EQ(FieldText(r, 4), "0045.50");
}

// The 138- and 157-byte layouts, byte by byte.
std::string Build138(const std::string& name21) {
  std::string r = BlankRecord(138);
  std::string name = name21;
  name.resize(21, ' ');
  Put(r, 0, name + "0054321" + "QCA  " + "0033.10");
  Put(r, 40, "  5  5  6");
  Put(r, 49, "U2");
  Put(r, 51, "  ");
  // 100.125 is held exactly by a single, so it is a true half: the expected 100.13 requires
  // rounding halves up here, where rounding to the even digit would give 100.12.
  PutF(r, 53, 100.125f);
  PutF(r, 57, 55.555f);
  Put(r, 61, "   DSQ");
  Put(r, 67, " 44");
  PutF(r, 70, 50.004f);
  PutF(r, 74, 50.126f);
  PutF(r, 78, 51.0f);
  PutF(r, 82, 52.0f);
  Put(r, 86, "1999USA  ");
  PutF(r, 95, 1.0f);
  PutF(r, 99, 2.0f);
  PutF(r, 103, 3.0f);
  PutF(r, 107, 4.0f);
  // Three texts of three characters: group, seed rank and field 36. The current record keeps the
  // rank in field 34 and the group in 35, so the conversion has to swap the first two.
  Put(r, 111, "GRPRNKF36");
  PutF(r, 120, 0.875f);
  PutF(r, 124, 8.0f);
  PutF(r, 128, 9.0f);
  return r;
}

TEST(OpenConversion, Layout138KeepsSinglesAndRoundsTimes) {
  const std::string r = racefile::ConvertOldRacerRecord(Build138("ABCDEFGHIJKLMNOPQRSTU"),
                                                        racefile::OldRacerLayout::Bytes138, "N")
                            .Bytes();
  EXPECT_EQ(FieldText(r, 1), "ABCDEFGHIJKLMNOPQRSTU" + std::string(19, ' '));
  EXPECT_EQ(FieldText(r, 2), "0054321");
  EXPECT_EQ(FieldText(r, 3), "QCA  ");
  EXPECT_EQ(FieldText(r, 4), "0033.10");
  EXPECT_EQ(FieldSingle(r, 10), 100.13f);
  EXPECT_EQ(FieldSingle(r, 11), 55.56f);
  EXPECT_EQ(FieldSingle(r, 15), 50.0f);
  EXPECT_EQ(FieldSingle(r, 16), 50.13f);
  EXPECT_EQ(FieldSingle(r, 17), 51.0f);
  EXPECT_EQ(FieldSingle(r, 18), 52.0f);
  EXPECT_EQ(FieldText(r, 45), " 44");
  EXPECT_EQ(FieldText(r, 14), "   ");
  EXPECT_EQ(FieldText(r, 19) + FieldText(r, 20), "1999USA  ");
  EXPECT_EQ(FieldSingle(r, 27), 1.0f);
  EXPECT_EQ(FieldSingle(r, 30), 4.0f);
  EXPECT_EQ(FieldSingle(r, 32), 0.0f);
  EXPECT_EQ(FieldText(r, 35).substr(0, 3), "GRP");
  EXPECT_EQ(FieldText(r, 34).substr(0, 3), "RNK");
  EXPECT_EQ(FieldText(r, 36), "F36");
  EXPECT_EQ(FieldSingle(r, 37), 0.875f);
  EXPECT_EQ(FieldSingle(r, 39), 9.0f);
}

// This layout differs from the 138-byte one by a name of 40 characters instead of 21, which moves
// the later offsets used here by 19: bibs 40 to 59, category 49 to 68, run 1 70 to 89, field 27 95
// to 114.
TEST(OpenConversion, Layout157KeepsTheFullName) {
  std::string r157 = BlankRecord(157);
  const std::string name40 = "VERYLONGNAME-OF-FORTY-CHARACTERS-EXACTLY";
  ASSERT_EQ(name40.size(), 40u);
  Put(r157, 0, name40 + "0000777" + "CLB01" + "0001.00");
  Put(r157, 59, "  1  1  1");
  Put(r157, 68, "U1");
  Put(r157, 70, "90");
  PutF(r157, 89, 33.3f);
  PutF(r157, 114, 7.5f);
  const std::string r =
      racefile::ConvertOldRacerRecord(r157, racefile::OldRacerLayout::Bytes157, "N").Bytes();
  EXPECT_EQ(FieldText(r, 1), name40);
  EXPECT_EQ(FieldText(r, 2), "0000777");
  // Just the two-digit year at offset 70 is filled and the four-digit one is left blank, so 1990
  // has to be derived from "90".
  EXPECT_EQ(FieldText(r, 19), "1990");
  EXPECT_EQ(FieldSingle(r, 15), 33.3f);
  EXPECT_EQ(FieldSingle(r, 27), 7.5f);
}

}  // namespace

TEST(OpenConversion, SeedPointsTextWithFourWholeDigits) {
  Text128 t;
  t.seed = "1012.50";
  EXPECT_EQ(FieldText(Convert(t).Bytes(), 4), "1012.50");
  t.variant = 'B';
  t.seed = "012.50";  // six characters: the narrow variants gain the leading zero
  EXPECT_EQ(FieldText(Convert(t).Bytes(), 4), "0012.50");
}
