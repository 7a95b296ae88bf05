/*
 * Checks how DefineRecordFields builds the entry form of a record type from the race level,
 * discipline and entry mode, which must be set before the call. The array iFLD is indexed in two
 * ways: column 0 by position in the editable list, giving a field number, and the other columns by
 * field number, with column 5 leading back to the position. Fields that are displayed but not
 * entered go into ShownFields. FldParm, filled by SetFldParms from type letter and mask, is
 * indexed by list position as well.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "RecordsFixture.h"
#include "points/ParaFactors.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/JuryFile.h"
#include "session/EntryModes.h"

using namespace racefile;

namespace {

// The index here is a list position starting at 1, not a field number. In run 1, iFLD[1][0] is 5
// and iFLD[2][0] is 17.
std::vector<int> Editable() {
  std::vector<int> out;
  for (int i = 1; i <= ActiveFieldCount; ++i) out.push_back(iFLD[i][0]);
  return out;
}

// Slots beyond ShownFieldCount can still hold numbers from an earlier form, so the count has to
// bound the loop.
std::vector<int> Shown() {
  std::vector<int> out;
  for (int i = 1; i <= ShownFieldCount; ++i) out.push_back(ShownFields[i]);
  return out;
}

// Every position of the editable list finds itself through column 5.
void ExpectListInvariant() {
  // In run 1 position 2 holds field 17, so iFLD[17][5] must be 2.
  for (int i = 1; i <= ActiveFieldCount; ++i) EXPECT_EQ(iFLD[iFLD[i][0]][5], i) << i;
}

class RecFieldTables : public rectest::RecordsTest {};

TEST_F(RecFieldTables, RacerEntryModes) {
  struct Case {
    const char* name;
    std::function<void()> setup;
    std::vector<int> editable;
    std::vector<int> shown;
    int bibRow, bibColumn;
  };
  // This is the form's display order without field 1. The other shown lists follow the same order
  // with the editable fields taken out: run 1 enters 5, 17, 12 and 14, and the rest close up.
  const std::vector<int> allButName = {20, 2,  21, 19, 3,  8,  35, 4,  5, 6,
                                       17, 12, 7,  18, 13, 14, 45, 10, 11};
  const Case cases[] = {
      // clang-format off
      {"add racer", [] { RaceLevel = "FIS"; entry::AddRacerMode = true; },
       {1, 20, 2, 21, 19, 3, 8, 35, 4}, {5, 6, 17, 12, 7, 18, 13, 14, 45, 10, 11}, 13, 25},
      {"edit racer", [] { RaceLevel = "NAT"; entry::EditRacerMode = true; },
       {1, 20, 2, 21, 19, 3, 8, 35, 4}, {5, 6, 17, 12, 7, 18, 13, 14, 45, 10, 11}, 13, 25},
      {"run 1", [] { RaceLevel = "FIS"; entry::RunNumber = 1; }, {5, 17, 12, 14},
       {1, 20, 2, 21, 19, 3, 8, 35, 4, 6, 7, 18, 13, 45, 10, 11}, 13, 25},
      {"run 2", [] { RaceLevel = "FIS"; entry::RunNumber = 2; }, {5, 18, 13, 45},
       {1, 20, 2, 21, 19, 3, 8, 35, 4, 6, 17, 12, 7, 14, 10, 11}, 13, 42},
      {"run 2 league", [] { RaceLevel = "LGR"; entry::RunNumber = 2; }, {5, 18, 13, 45},
       {1, 20, 2, 21, 19, 3, 8, 35, 4, 6, 17, 12, 7, 14, 22, 10, 11}, 13, 39},
      {"delete", [] { entry::DeleteRacerMode = true; }, {1}, allButName, 13, 25},
      {"rename", [] { entry::ChangeNameMode = true; }, {1}, allButName, 13, 25},
      {"bibs", [] { entry::BibEntryMode = true; }, {1, 5, 6},
       {20, 2, 21, 19, 3, 8, 35, 4, 17, 12, 7, 18, 13, 14, 45, 10, 11}, 13, 25},
      {"start positions", [] { entry::ChangeStartMode = true; }, {5, 6},
       {1, 20, 2, 21, 19, 3, 8, 35, 4, 17, 12, 7, 18, 13, 14, 45, 10, 11}, 13, 25},
      {"para add racer",
       [] { RaceLevel = "FIS"; entry::AddRacerMode = true;
            // Para adds field 15 after 17 and field 16 after 18, and moves the bib field three
            // columns left, from 25 to 22.
            points::RaceParaFactors().SetParaActive(); },
       {1, 20, 2, 21, 19, 3, 8, 35, 4}, {5, 6, 17, 15, 12, 7, 18, 16, 13, 14, 45, 10, 11}, 13,
       22},
      {"para league add racer",
       [] { RaceLevel = "LGR"; entry::AddRacerMode = true;
            // League and para shifts add up: 25 - 3 - 3 = 19. The league also brings in field 22,
            // just before 10.
            points::RaceParaFactors().SetParaActive(); },
       {1, 20, 2, 21, 19, 3, 8, 35, 4},
       {5, 6, 17, 15, 12, 7, 18, 16, 13, 14, 45, 22, 10, 11}, 13, 19},
      {"series run 1", [] { RaceLevel = "SRS"; entry::RunNumber = 1; }, {5, 17, 12, 14},
       {1, 20, 2, 21, 19, 3, 8, 35, 4, 6, 7, 18, 13, 45, 10, 11}, 14, 25},
      // clang-format on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The setups switch mode flags on and never off, so without this reset the modes of earlier
    // cases would pile up.
    testsupport::ResetAllState();
    c.setup();
    DefineRecordFields("RCR");
    EXPECT_EQ(Editable(), c.editable);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(iFLD[5][1], c.bibRow);
    EXPECT_EQ(iFLD[5][2], c.bibColumn);
    ExpectListInvariant();
    // Position 0 marks a field that cannot be entered, so no field may be in both lists.
    for (int k : c.shown) EXPECT_EQ(iFLD[k][5], 0) << k;
  }
}

TEST_F(RecFieldTables, RacerFieldLayoutAndMasks) {
  RaceLevel = "SRS";
  points::RaceParaFactors().SetParaActive();
  DefineRecordFields("RCR");
  struct Expect {
    int k, row, col, width, help;
    const char* type;
    const char* mask;
  };
  // For the masked fields the width equals the mask length, so "####.##" goes with 7. Text field 1
  // has no mask.
  const Expect expected[] = {
      {1, 6, 4, 40, 1, "A", ""},           {4, 6, 71, 7, 20, "D", "####.##"},
      {19, 9, 23, 4, 48, "I", "####"},     {6, 16, 22, 3, 72, "I", "###"},
      {17, 17, 22, 7, 73, "T", "#:##.##"}, {15, 17, 34, 6, 73, "D", "###.##"},
      {16, 17, 51, 6, 73, "D", "###.##"},  {45, 19, 42, 3, 0, "I", "###"},
      {11, 19, 68, 7, 0, "D", "####.##"}};
  for (const Expect& e : expected) {
    SCOPED_TRACE(e.k);
    EXPECT_EQ(iFLD[e.k][1], e.row);
    EXPECT_EQ(iFLD[e.k][2], e.col);
    EXPECT_EQ(iFLD[e.k][3], e.width);
    EXPECT_EQ(iFLD[e.k][4], e.help);
    EXPECT_EQ(cFLD[e.k][2], e.type);
    EXPECT_EQ(cFLD[e.k][3], e.mask);
  }
}

// In run 2 field 45 holds position 4, but in run 1 that position belongs to field 14. The general
// clearing stops at row 42, as a later test shows, so the old position of field 45 has to be
// removed separately.
TEST_F(RecFieldTables, FieldFortyFiveLosesAStalePosition) {
  entry::RunNumber = 2;
  DefineRecordFields("RCR");
  EXPECT_EQ(iFLD[45][5], 4);
  entry::RunNumber = 1;
  DefineRecordFields("RCR");
  EXPECT_EQ(iFLD[45][5], 0);
  ExpectListInvariant();
}

TEST_F(RecFieldTables, HeaderHasTwelveFieldsInEntryOrder) {
  // Stands for text from a record edited earlier, which a new definition must drop.
  cFLD[3][1] = "left over";
  DefineRecordFields("HDR");
  EXPECT_EQ(Editable(), (std::vector<int>{1, 2, 3, 4, 5, 7, 12, 8, 6, 9, 10, 11}));
  EXPECT_EQ(cFLD[3][1], "");
  EXPECT_EQ(iFLD[6][1], 15);
  EXPECT_EQ(iFLD[6][3], 43);
  EXPECT_EQ(iFLD[12][4], 62);
  for (int i = 1; i <= 12; ++i) {
    EXPECT_EQ(FldParm[i].TypeCode, 0);
    // The left side takes the position and the right side goes through column 0 to the field.
    // Position 6 is field 7, for instance, so mixing the two would compare different fields.
    EXPECT_EQ(FldParm[i].IntDigits, iFLD[iFLD[i][0]][3]);
  }
  ExpectListInvariant();
}

// The jury command supplies these masks, and DefineRecordFields("JRY") reads the widths of the
// eight fields from them. They must therefore be set after a reset and before the definition.
void SetJuryMasks(const std::string& mask) {
  for (int k : {8, 9, 11, 12, 14, 15, 17, 18}) cFLD[k][3] = mask;
}

TEST_F(RecFieldTables, JuryConditions) {
  struct Case {
    const char* discipline;
    const char* level;
    bool td;
    std::vector<int> editable;
  };
  // Each condition adds its own fields: the TD candidate line adds 4 and 13, the combined event
  // adds the second course (3, 9, 12, 15, 18, 24), slalom leaves out 17 and a series race leaves
  // out 30.
  const Case cases[] = {
      // clang-format off
      {"SC", "FIS", true,
       {1, 4, 10, 7, 13, 22, 16, 19, 25, 28, 2, 8, 11, 14, 17, 23, 3, 9, 12, 15, 18, 24, 30}},
      {" S", "SRS", false, {1, 10, 7, 22, 16, 19, 25, 28, 2, 8, 11, 14, 23}},
      {" S", "NAT", false, {1, 10, 7, 22, 16, 19, 25, 28, 2, 8, 11, 14, 23, 30}},
      {"SX", "FIS", false, {1, 10, 7, 22, 16, 19, 25, 28, 2, 8, 11, 14, 17, 23, 30}},
      {" D", "NAT", true, {1, 4, 10, 7, 13, 22, 16, 19, 25, 28, 2, 8, 11, 14, 17, 23, 30}},
      // clang-format on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.discipline) + " " + c.level);
    testsupport::ResetAllState();
    RaceDiscipline = c.discipline;
    RaceLevel = c.level;
    TdCandidateLine = c.td;
    SetJuryMasks("####");
    DefineRecordFields("JRY");
    EXPECT_EQ(Editable(), c.editable);
    ExpectListInvariant();
  }
}

TEST_F(RecFieldTables, JuryColumnsOfTheCombinedEvents) {
  RaceDiscipline = "SC";
  RaceLevel = "FIS";
  SetJuryMasks("####");
  DefineRecordFields("JRY");
  EXPECT_EQ(iFLD[2][2], 44);
  EXPECT_EQ(iFLD[23][2], 44);
  EXPECT_EQ(iFLD[3][2], 62);
  EXPECT_EQ(iFLD[24][2], 62);
  for (int k : {9, 12, 15, 18}) EXPECT_EQ(iFLD[k][2], 72);
  // No reset comes in between, so this also shows that fields 2 and 23 return to column 62. In the
  // combined event they move to 44 because the second course's fields 3 and 24 take 62.
  RaceDiscipline = " G";
  DefineRecordFields("JRY");
  EXPECT_EQ(iFLD[2][2], 62);
  EXPECT_EQ(iFLD[23][2], 62);
}

TEST_F(RecFieldTables, JuryWidthsFollowTheLengthUnitMasks) {
  RaceDiscipline = "SC";
  // The mask length becomes the width: five signs give 5 and four give 4.
  for (auto [mask, width] : {std::pair{"#####", 5}, std::pair{"####", 4}}) {
    SetJuryMasks(mask);
    DefineRecordFields("JRY");
    for (int k : {8, 9, 11, 12, 14, 15, 17, 18}) {
      EXPECT_EQ(iFLD[k][3], width) << k;
      EXPECT_EQ(cFLD[k][2], "I");
      EXPECT_EQ(cFLD[k][3], mask);  // the jury command's mask is left in place
    }
    EXPECT_EQ(FldParm[iFLD[8][5]].TypeCode, 4);
    EXPECT_EQ(FldParm[iFLD[8][5]].IntDigits, width);
  }
}

TEST_F(RecFieldTables, ForerunnersOfSkiCross) {
  RaceDiscipline = "SX";
  DefineRecordFields("FOR");
  // Entry runs down the odd-numbered fields first and then down the even-numbered ones.
  EXPECT_EQ(Editable(),
            (std::vector<int>{1, 3, 5, 7, 9, 11, 13, 15, 17, 2, 4, 6, 8, 10, 12, 14, 16, 18}));
  EXPECT_EQ(iFLD[19][2], 33);  // defined all the same
  EXPECT_EQ(iFLD[20][2], 55);
  RaceDiscipline = " G";
  DefineRecordFields("FOR");
  EXPECT_EQ(ActiveFieldCount, 20);
  // Field 19 takes position 9, which field 17 has in ski cross. A field's position thus depends on
  // the discipline and must be looked up through column 5, as the next line does.
  EXPECT_EQ(iFLD[9][0], 19);
  EXPECT_EQ(FldParm[iFLD[17][5]].TypeCode, 8);
}

TEST_F(RecFieldTables, WeatherByLevelAndDiscipline) {
  struct Case {
    const char* discipline;
    const char* level;
    double fValue;
    int field1Row;
    std::vector<int> editable;
    const char* field5Start;
  };
  // A factor of 0 becomes empty text, not "0". Field 5 is given its start text in SRS and LGR
  // races too, although it cannot be entered there.
  const Case cases[] = {
      {" S", "NAT", 730, 13, {1, 2, 3, 4, 5}, "730"},
      {" S", "NAT", 0, 13, {1, 2, 3, 4, 5}, ""},
      {"SX", "FIS", 0, 8, {1, 2, 3, 4, 8}, ""},
      {" G", "FIS", 1010, 11, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, "1010"},
      {" G", "SRS", 1010, 11, {1, 2, 3, 4}, "1010"},
      {" D", "LGR", 1250, 11, {1, 2, 3, 4}, "1250"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.discipline) + " " + c.level);
    testsupport::ResetAllState();
    RaceDiscipline = c.discipline;
    RaceLevel = c.level;
    DisciplineFValue = c.fValue;
    DefineRecordFields("WTH");
    EXPECT_EQ(Editable(), c.editable);
    EXPECT_EQ(iFLD[1][1], c.field1Row);
    // The ten rows move as one block with field 1: starting at 13, field 10 is on row 22.
    EXPECT_EQ(iFLD[10][1], c.field1Row + 9);
    EXPECT_EQ(iFLD[4][2], 41);
    EXPECT_EQ(cFLD[5][1], c.field5Start);
    EXPECT_EQ(cFLD[6][1], "000.00");
    EXPECT_EQ(cFLD[7][1], "0");
  }
}

TEST_F(RecFieldTables, UnknownRecordTypeDefinesOnlyTheCommonField) {
  for (const char* type : {"LGR", "hdr"}) {
    SCOPED_TRACE(type);
    testsupport::ResetAllState();
    // Fills the tables first, so that the zeros found below come from the clearing and not from
    // the reset.
    DefineRecordFields("RCR");
    // Rows 42 and 43 lie on either side of the clearing limit: the first must be zeroed and the
    // second must keep its 9.
    iFLD[42][3] = 9;
    iFLD[43][3] = 9;
    DefineRecordFields(type);
    EXPECT_EQ(ActiveFieldCount, 0);
    EXPECT_EQ(ShownFieldCount, 0);
    for (int k = 1; k <= 42; ++k)
      for (int c = 0; c <= 5; ++c) EXPECT_EQ(iFLD[k][c], 0) << k << "," << c;
    EXPECT_EQ(iFLD[43][3], 9);  // rows above 42 are not cleared
    EXPECT_EQ(iFLD[48][1], 22);
    EXPECT_EQ(iFLD[48][2], 55);
    EXPECT_EQ(iFLD[48][3], 1);
    EXPECT_EQ(cFLD[48][2], "A");
    EXPECT_EQ(cFLD[48][3], "");
  }
}

TEST_F(RecFieldTables, Str2HasOneField) {
  // Leaves a racer form behind, which the one-field form has to replace completely.
  DefineRecordFields("RCR");
  DefineRecordFields("STR2");
  EXPECT_EQ(Editable(), std::vector<int>{1});
  EXPECT_EQ(ShownFieldCount, 0);
  EXPECT_EQ(iFLD[1][1], 12);
  EXPECT_EQ(iFLD[1][2], 40);
  EXPECT_EQ(cFLD[1][3], "###");
  EXPECT_EQ(FldParm[1].TypeCode, 4);
  EXPECT_EQ(FldParm[1].IntDigits, 3);
}

// A new definition sets the shown count to 0 but leaves the numbers in their slots. FindShownField
// must stop at the count and return 0 for a field beyond it.
TEST_F(RecFieldTables, ShownFieldsOutliveTheirCount) {
  entry::AddRacerMode = true;
  DefineRecordFields("RCR");
  EXPECT_EQ(FindShownField(17), 3);
  EXPECT_EQ(FindShownField(1), 0);
  DefineRecordFields("HDR");
  EXPECT_EQ(ShownFieldCount, 0);
  EXPECT_EQ(ShownFields[1], 5);
  EXPECT_EQ(FindShownField(5), 0);
  // Raising the count by hand brings the old slots 5, 6, 17 back into use, and the next line turns
  // them into 5, 6, 5.
  ShownFieldCount = 3;
  ShownFields[3] = 5;  // listed twice: the first slot wins
  EXPECT_EQ(FindShownField(5), 1);
}

TEST_F(RecFieldTables, SetFldParmsByTypeAndMask) {
  struct Case {
    const char* type;
    const char* mask;
    int width;
    float code;
    int digits, decimals;
  };
  // Integer digits are the mask characters before the point, colons included: "#:##.##" gives 4
  // and "#:##:##.##" gives 7. Without a mask the field width is used, 25 for the text field. The
  // code of a time field depends on its mask.
  const Case cases[] = {
      {"I", "###", 3, 4, 3, 0},    {"D", "####.##", 7, 5, 4, 2},
      {"D", "###.##", 6, 5, 3, 2}, {"N", "###.##", 6, 3, 3, 2},
      {"N", "###", 3, 3, 3, 0},    {"T", "#:##.##", 7, 6.1f, 4, 2},
      {"T", "##.##", 5, 8, 2, 2},  {"T", "#:##:##.##", 10, 7.1f, 7, 2},
      {"A", "", 25, 0, 25, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.mask);
    ActiveFieldCount = 1;
    iFLD[1][0] = 30;
    iFLD[30][3] = static_cast<int16_t>(c.width);
    cFLD[30][2] = c.type;
    cFLD[30][3] = c.mask;
    // An unknown letter leaves the old code standing, so a value from the previous case could
    // otherwise hide a failure.
    FldParm[1] = FieldParm{};
    SetFldParms();
    EXPECT_FLOAT_EQ(FldParm[1].TypeCode, c.code);
    EXPECT_EQ(FldParm[1].IntDigits, c.digits);
    EXPECT_EQ(FldParm[1].Decimals, c.decimals);
    EXPECT_EQ(FldParm[1].Width, c.width);
  }
  EXPECT_TRUE(dialogs.Prompts().empty());
}

// Each bad field brings up its own message and the loop carries on to the next one. A missing
// point does not stop the type code from being set: the "D" field still gets 5 and counts all four
// signs as integer digits.
TEST_F(RecFieldTables, SetFldParmsReportsBadMasksAndGoesOn) {
  ActiveFieldCount = 3;
  iFLD[1][0] = 30;
  iFLD[2][0] = 31;
  iFLD[3][0] = 32;
  cFLD[30][2] = "D";
  cFLD[30][3] = "####";
  cFLD[31][2] = "X";
  cFLD[32][2] = "T";
  cFLD[32][3] = "##";
  iFLD[30][3] = 4;
  // A value other than zero, so that an unchanged code can be told from one set to 0.
  FldParm[2].TypeCode = 3;
  SetFldParms();
  EXPECT_TRUE(dialogs.WasAsked("SetFldParms Error - Decimal Missing in 'D' cFLD$() Format"));
  EXPECT_TRUE(dialogs.WasAsked("SetFldParms Error - UnKnown Field Type <X>"));
  EXPECT_TRUE(dialogs.WasAsked("SetFldParms Error - Decimal Missing in 'T' cFLD$() Format"));
  EXPECT_FLOAT_EQ(FldParm[1].TypeCode, 5);
  EXPECT_EQ(FldParm[1].IntDigits, 4);
  EXPECT_FLOAT_EQ(FldParm[2].TypeCode, 3);  // unknown letter: code unchanged
}

}  // namespace
