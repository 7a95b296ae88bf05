/*
 * Drives the race header through a full cycle: the tests fill the field table cFLD,
 * WriteHeaderFile turns it into fixed 65-character records in HDR, and HDRREAD spreads those
 * records over the global race state and back into the fields. Other tests write the HDR bytes
 * themselves, to reach headers that are short, blank or oddly ordered. Fields and race state are
 * global, so a test that writes and then reads must reset both in between, or it would check
 * leftovers. The discipline's F value is worked out along the way, and on reading an optional WTH
 * file can override it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "RecordsFixture.h"
#include "common/FileNumbers.h"
#include "points/ParaFactors.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"

using namespace racefile;
using rectest::Left;

namespace {

class RecHeaderFile : public rectest::RecordsTest {
 protected:
  // The array starts with a null entry so that its indexes match the fields, which count from 1.
  // The loop must start at 1 too, since a null pointer cannot be assigned to a string.
  void FillHeaderFields() {
    // clang-format off
    const char* values[] = {nullptr, "ALPINE SKI CLUB", "SPRING CUP", "TITLE 3", "", "TITLE 5",
                            "12-03-2026 / MONT TREMBLANT", "S", "F", "FOOTER 1", "", "FOOTER 3",
                            "NAT"};
    // clang-format on
    for (int k = 1; k <= 12; ++k) cFLD[k][1] = values[k];
  }

  // Ten 65-character records as a header of the given parameter record.
  static std::string HeaderBytes(const std::string& parameters, const std::string& ladder) {
    // The parameter record is the sixth, so it begins at byte 5 * 65 = 325, and the ladder code is
    // the tenth, at byte 585. The tests below rely on these offsets.
    return Left("ALPINE SKI CLUB", 65) + Left("SPRING CUP", 65) + Left("TITLE 3", 65) +
           Left("", 65) + Left("TITLE 5", 65) + Left(parameters, 65) + Left("FOOTER 1", 65) +
           Left("", 65) + Left("FOOTER 3", 65) + Left(ladder, 65);
  }
};

TEST_F(RecHeaderFile, WrittenByteForByte) {
  FillHeaderFields();
  SeriesType = 2;
  SeriesProvince = 7;
  LadderCode = "F16";
  WriteHeaderFile();
  // Columns of the parameter record, from 0: marker 0-2, date and place 3-45, discipline 46-47,
  // gender 48, level 49-51, pad 52-58, then series type and province. The one-letter discipline
  // "S" is right-aligned as " S", and province 7 gets a leading zero.
  const std::string expected = HeaderBytes(
      "XXX" + Left("12-03-2026 / MONT TREMBLANT", 43) + " S" + "F" + "NAT" + "0000.00" + " 2 07",
      "F16");
  EXPECT_EQ(testsupport::ReadFileBytes(Path("HDR")), expected);
  // FillHeaderFields stops at field 12, so this value was put there by the writer.
  EXPECT_EQ(cFLD[13][1], "0000.00");
  EXPECT_EQ(RaceDiscipline, "S");  // as the field holds it until the next read
  EXPECT_DOUBLE_EQ(DisciplineFValue, 730);
  EXPECT_FALSE(FisRules);
  EXPECT_EQ(common::OpenFileCount(), 0);
}

TEST_F(RecHeaderFile, EmptyGenderLeavesABlank) {
  FillHeaderFields();
  cFLD[8][1] = "";
  WriteHeaderFile();
  // Column 48 of the sixth record is 3 + 43 + 2, the gender. An empty field must still take its
  // column, or the level and pad behind it would move one place to the left.
  EXPECT_EQ(testsupport::ReadFileBytes(Path("HDR")).substr(5 * 65 + 48, 1), " ");
}

TEST_F(RecHeaderFile, WriterFValueOfKinderInAParaEvent) {
  FillHeaderFields();
  cFLD[7][1] = "KK";
  WriteHeaderFile();
  EXPECT_DOUBLE_EQ(DisciplineFValue, 870);
  // The factor is worked out again on each write, so the same header gives 870 before the para
  // flag is set and 0 after it.
  points::RaceParaFactors().SetParaActive();
  WriteHeaderFile();
  EXPECT_DOUBLE_EQ(DisciplineFValue, 0);
}

TEST_F(RecHeaderFile, ReadBackInEntryMode) {
  FillHeaderFields();
  SeriesType = 3;
  SeriesProvince = 12;
  LadderCode = "M16";
  cFLD[12][1] = "SRS";
  WriteHeaderFile();
  // Both resets are needed: without them the checks below could pass on values left from before
  // the write.
  ResetHeaderState();
  ResetFieldTables();
  EXPECT_EQ(HDRREAD(Path("HDR"), racefile::HeaderMode::Entry), 0);
  // Titles and footers keep their padding to 65 characters in the header arrays. The footer fields
  // are trimmed, but field 1 holds the padded record.
  EXPECT_EQ(HeaderTitles[1], Left("ALPINE SKI CLUB", 65));
  EXPECT_EQ(cFLD[1][1], Left("ALPINE SKI CLUB", 65));  // the whole record
  EXPECT_EQ(RaceDateLocation, Left("12-03-2026 / MONT TREMBLANT", 43));
  EXPECT_EQ(cFLD[6][1], "12-03-2026 / MONT TREMBLANT");
  // After a read the discipline has its two-column form " S", while the field gets the trimmed
  // "S". Right after a write the same variable holds "S".
  EXPECT_EQ(RaceDiscipline, " S");
  EXPECT_EQ(cFLD[7][1], "S");
  EXPECT_EQ(RaceGender, "F");
  EXPECT_EQ(RaceLevel, "SRS");
  EXPECT_EQ(cFLD[12][1], "SRS");
  EXPECT_EQ(NatRacerPad, "0000.00");
  EXPECT_EQ(cFLD[13][1], "0000.00");
  EXPECT_EQ(SeriesType, 3);
  EXPECT_EQ(SeriesProvince, 12);
  EXPECT_TRUE(FisRules);
  EXPECT_EQ(HeaderFooters[1], Left("FOOTER 1", 65));
  EXPECT_EQ(cFLD[9][1], "FOOTER 1");
  EXPECT_EQ(cFLD[10][1], "");
  EXPECT_EQ(LadderCode, "M16");
  EXPECT_EQ(DisciplineName, "      SLALOM");
  EXPECT_DOUBLE_EQ(DisciplineFValue, 730);
  // The read looks for a weather file to get the F value, and that lookup must not create one.
  EXPECT_FALSE(std::filesystem::exists(Path("WTH")));  // no weather file left behind
  EXPECT_EQ(common::OpenFileCount(), 0);
}

TEST_F(RecHeaderFile, MissingHeaderIsNotCreatedAndChangesNothing) {
  RaceLevel = "FIS";
  RaceDiscipline = " G";
  // Result 1 means there was nothing to read. The level and discipline set above would show it if
  // the read had cleared them first.
  EXPECT_EQ(HDRREAD(Path("HDR"), racefile::HeaderMode::Read), 1);
  EXPECT_FALSE(std::filesystem::exists(Path("HDR")));
  EXPECT_FALSE(dialogs.WasAsked("HDRREAD"));  // no error either
  EXPECT_EQ(RaceLevel, "FIS");
  EXPECT_EQ(RaceDiscipline, " G");
  EXPECT_EQ(common::OpenFileCount(), 0);
  // An empty header reads the same and stays as it is.
  testsupport::WriteFileBytes(Path("HDR"), "");
  EXPECT_EQ(HDRREAD(Path("HDR"), racefile::HeaderMode::Read), 1);
  EXPECT_TRUE(std::filesystem::exists(Path("HDR")));
  EXPECT_EQ(RaceLevel, "FIS");
}

TEST_F(RecHeaderFile, BlankLevelAndPad) {
  // The text ends with the gender in column 48, so level, pad and series columns are all blank.
  // The read then falls back to NAT, 1000.00 and zeros.
  testsupport::WriteFileBytes(Path("HDR"), HeaderBytes("XXX" + Left("", 43) + "SG" + "M", "   "));
  EXPECT_EQ(HDRREAD(Path("HDR"), racefile::HeaderMode::Entry), 0);
  EXPECT_EQ(RaceLevel, "NAT");
  EXPECT_EQ(NatRacerPad, "1000.00");
  EXPECT_EQ(cFLD[13][1], "1000.00");
  EXPECT_EQ(SeriesType, 0);
  EXPECT_EQ(SeriesProvince, 0);
  EXPECT_EQ(LadderCode, "   ");  // a blank ladder record gives three blanks
  EXPECT_EQ(DisciplineName, "    SUPER G.");
}

TEST_F(RecHeaderFile, LadderCodeNeedsATenthRecord) {
  std::string bytes = HeaderBytes("XXX" + Left("", 43) + " G" + "M" + "FIS", "  M16 xyz");
  // Nine records are 585 bytes, which drops just the ladder record. The old code must then be
  // cleared, not kept from the header read before.
  testsupport::WriteFileBytes(Path("HDR"), bytes.substr(0, 9 * 65));
  LadderCode = "OLD";
  HDRREAD(Path("HDR"), racefile::HeaderMode::Read);
  EXPECT_EQ(LadderCode, "");
  testsupport::WriteFileBytes(Path("HDR"), bytes);
  HDRREAD(Path("HDR"), racefile::HeaderMode::Read);
  // From "  M16 xyz" the leading blanks and the text behind the code are dropped.
  EXPECT_EQ(LadderCode, "M16");
  // Records after the ladder code are ignored.
  testsupport::WriteFileBytes(Path("HDR"), bytes + Left("EXTRA", 65));
  HDRREAD(Path("HDR"), racefile::HeaderMode::Read);
  EXPECT_EQ(LadderCode, "M16");
}

TEST_F(RecHeaderFile, DisciplineNames) {
  struct Case {
    const char* code;
    const char* name;
  };
  // The code is matched with its blank: " D" is downhill, but "D " gives twelve blanks, as does
  // SX. Shorter names are right-aligned in twelve characters, while the two combined names are
  // longer and stay whole.
  const Case cases[] = {{" D", "    DOWNHILL"},    {"KK", "KINDER KOMPI"},
                        {"SX", "            "},    {"SC", "SUPER COMBINED"},
                        {"AC", "ALPINE COMBINED"}, {"D ", "            "}};
  for (const Case& c : cases) {
    testsupport::WriteFileBytes(Path("HDR"),
                                HeaderBytes("XXX" + Left("", 43) + c.code + "M" + "NAT", ""));
    HDRREAD(Path("HDR"), racefile::HeaderMode::Read);
    EXPECT_EQ(DisciplineName, c.name) << c.code;
  }
}

TEST_F(RecHeaderFile, FisRulesByLevelAndSeriesType) {
  struct Case {
    const char* level;
    const char* type;
    bool fis;
  };
  // Level FIS is enough by itself, here with type 0. SRS needs type 1 or 3, and a blank type does
  // not count. NAT and LGR stay without FIS rules even with a type that would do for SRS.
  const Case cases[] = {{"FIS", "0", true},  {"SRS", "1", true},  {"SRS", "3", true},
                        {"SRS", "2", false}, {"SRS", " ", false}, {"NAT", "1", false},
                        {"LGR", "3", false}};
  for (const Case& c : cases) {
    // The type lands in column 60: the level starts at 49 and takes three columns, then come seven
    // of pad and one blank.
    testsupport::WriteFileBytes(
        Path("HDR"),
        HeaderBytes("XXX" + Left("", 43) + " S" + "M" + c.level + "0000.00 " + c.type + " 00", ""));
    HDRREAD(Path("HDR"), racefile::HeaderMode::Check);
    EXPECT_EQ(FisRules, c.fis) << c.level << " " << c.type;
  }
}

TEST_F(RecHeaderFile, ParameterRecordThirdKeepsLaterTitles) {
  HeaderTitles[3] = "OLD 3";
  HeaderTitles[5] = "OLD 5";
  // The XXX marker, not the position, ends the titles. Here it stands in the third record, so
  // there are two titles and the fourth record is the first footer.
  testsupport::WriteFileBytes(Path("HDR"), Left("ONE", 65) + Left("TWO", 65) +
                                               Left("XXX" + Left("", 43) + " S" + "M" + "FIS", 65) +
                                               Left("F1", 65));
  EXPECT_EQ(HDRREAD(Path("HDR"), racefile::HeaderMode::Read), 0);
  EXPECT_EQ(HeaderTitles[1], Left("ONE", 65));
  EXPECT_EQ(HeaderTitles[2], Left("TWO", 65));
  EXPECT_EQ(HeaderTitles[3], "OLD 3");
  EXPECT_EQ(HeaderTitles[5], "OLD 5");
  EXPECT_EQ(HeaderFooters[1], Left("F1", 65));
  EXPECT_EQ(RaceLevel, "FIS");
}

TEST_F(RecHeaderFile, HeaderWithoutParameterRecordUsesItsLastRecord) {
  // "ABC" is no marker but still fills the three marker columns, so discipline, gender and level
  // stay at their usual offsets.
  testsupport::WriteFileBytes(
      Path("HDR"), Left("ONE", 65) + Left("ABC" + Left("", 43) + " G" + "M" + "FIS", 65));
  EXPECT_EQ(HDRREAD(Path("HDR"), racefile::HeaderMode::Read), 0);
  EXPECT_EQ(RaceLevel, "FIS");
  EXPECT_EQ(RaceDiscipline, " G");
  EXPECT_EQ(LadderCode, "");
}

TEST_F(RecHeaderFile, SixthTitleGoesToTheErrorDialog) {
  std::string bytes;
  // Six titles stand before the marker, one more than the header has room for. After Ignore the
  // read must go on: title 5 is kept and the parameter record behind the surplus title is still
  // found.
  for (int i = 1; i <= 6; ++i) bytes += Left("T" + std::to_string(i), 65);
  bytes += Left("XXX" + Left("", 43) + " S" + "M" + "NAT", 65);
  testsupport::WriteFileBytes(Path("HDR"), bytes);
  // The error dialog answered with its cancel button: Ignore.
  EXPECT_EQ(HDRREAD(Path("HDR"), racefile::HeaderMode::Read), 0);
  EXPECT_TRUE(dialogs.WasAsked("HDRREAD"));
  EXPECT_EQ(HeaderTitles[5], Left("T5", 65));
  EXPECT_EQ(RaceDiscipline, " S");
}

TEST_F(RecHeaderFile, FValueFromTheWeatherFile) {
  testsupport::WriteFileBytes(Path("HDR"),
                              HeaderBytes("XXX" + Left("", 43) + " S" + "M" + "NAT", ""));
  // The value takes the last four of the record's 75 columns, 71 to 74.
  std::string record2 = Left("TEMPERATURE:", 71) + "1100";
  testsupport::WriteFileBytes(Path("WTH"), Left("WEATHER:", 75) + record2 + Left("", 75));
  HDRREAD(Path("HDR"), racefile::HeaderMode::Read);
  EXPECT_DOUBLE_EQ(DisciplineFValue, 1100);
  // The same record with those columns blank: the weather file exists but gives no value, so the
  // slalom's own 730 applies again.
  testsupport::WriteFileBytes(Path("WTH"), Left("WEATHER:", 75) + Left("TEMPERATURE:", 75));
  HDRREAD(Path("HDR"), racefile::HeaderMode::Read);
  EXPECT_DOUBLE_EQ(DisciplineFValue, 730);
}

}  // namespace
