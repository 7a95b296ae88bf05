/*
 * Checks the captions SetFieldLabels puts on the entry screens: iLBL takes each label's row,
 * column, width and alignment, cLBL its text, and LabelCount the number in use. A test sets the
 * race globals first (level, discipline, language, run number, para state), because the layout is
 * worked out at the moment of the call. The same label number means different things in different
 * record types. Several tests call it again without a reset, so later expectations also rest on
 * globals set further up.
 */
#include <gtest/gtest.h>

#include "RecordsFixture.h"
#include "common/StringTable.h"
#include "platform/Text.h"
#include "points/ParaFactors.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/JuryFile.h"
#include "session/EntryModes.h"

using namespace racefile;

namespace {

class RecFieldLabels : public rectest::RecordsTest {};

// The trace names the label, since a failure in here would otherwise report the same few lines
// whichever label was checked.
void ExpectLabel(int n, int row, int col, int width, int align, const std::string& caption) {
  SCOPED_TRACE("label " + std::to_string(n));
  EXPECT_EQ(iLBL[n][1], row);
  EXPECT_EQ(iLBL[n][2], col);
  EXPECT_EQ(iLBL[n][3], width);
  EXPECT_EQ(iLBL[n][4], align);
  EXPECT_EQ(cLBL[n], caption);
}

TEST_F(RecFieldLabels, HeaderLabelsInBothLanguages) {
  SetFieldLabels("HDR");
  EXPECT_EQ(LabelCount, 8);
  ExpectLabel(8, 4, 8, 65, 2, "REPORT TITLE LINES");
  ExpectLabel(1, 14, 19, 43, 2, "DATE (dd-mm-yyyy) / LOCATION");
  ExpectLabel(6, 18, 3, 1, 1, "");
  // Changing the language does not touch captions already in the table, so the labels must be set
  // again.
  common::LangIndex = 1;
  SetFieldLabels("HDR");
  EXPECT_EQ(cLBL[8], "LIGNES DE TITRE DES RAPPORTS");
  EXPECT_EQ(cLBL[3], "SEXE");
  EXPECT_EQ(cLBL[4], "LIGNES DE PIED DE PAGE DES RAPPORTS");
}

TEST_F(RecFieldLabels, UnknownRecordTypeChangesNothing) {
  SetFieldLabels("HDR");
  // Record types are matched by exact case, so "rcr" is unknown. The eight HDR labels must survive
  // each of these calls.
  for (const char* type : {"STR2", "LGR", "rcr"}) {
    SetFieldLabels(type);
    EXPECT_EQ(LabelCount, 8);
    EXPECT_EQ(cLBL[8], "REPORT TITLE LINES");
  }
}

TEST_F(RecFieldLabels, RacerLabelsOfALeagueRace) {
  RaceLevel = "LGR";
  RaceDiscipline = " S";
  SetFieldLabels("RCR");
  EXPECT_EQ(LabelCount, 23);
  ExpectLabel(23, 15, 57, 10, 2, "BEST OF");
  ExpectLabel(9, 14, 57, 24, 2, "RACE RESULTS");
  ExpectLabel(16, 13, 0, 21, 1, "BIB #:");
  ExpectLabel(19, 4, 1, 80, 2, "*** SLALOM ***");
  ExpectLabel(2, 5, 47, 9, 2, "NATION");
}

// The run number stays 2 from the NAT block into the LGR one, which is why label 16 sits at column
// 17 there. Outside a league, run 2 puts it at 20, and 20 + 21 = 41 ends just before field 5 at
// column 42.
TEST_F(RecFieldLabels, RacerLabelsMoveWithLevelRunAndParaEvent) {
  RaceLevel = "SRS";
  SetFieldLabels("RCR");
  EXPECT_EQ(LabelCount, 22);
  ExpectLabel(11, 13, 1, 80, 0, std::string(80, '-'));
  ExpectLabel(7, 16, 3, 21, 1, "START POSITION:");
  ExpectLabel(21, 20, 1, 80, 2, "F8 - Toggles Time Format SEC.DEC to M:SS.DEC and back !");
  EXPECT_EQ(cLBL[19], "");  // no discipline, no banner

  RaceLevel = "NAT";
  entry::RunNumber = 2;
  SetFieldLabels("RCR");
  ExpectLabel(11, 11, 1, 80, 0, std::string(80, '-'));
  ExpectLabel(16, 13, 20, 21, 1, "BIB #:");
  ExpectLabel(2, 5, 47, 9, 2, "DIVISION");

  RaceLevel = "LGR";
  SetFieldLabels("RCR");
  EXPECT_EQ(iLBL[16][2], 17);

  RaceLevel = "FIS";
  entry::RunNumber = 0;
  points::RaceParaFactors().SetParaActive();
  SetFieldLabels("RCR");
  ExpectLabel(6, 14, 22, 13, 0, "RUN 1");
  ExpectLabel(18, 14, 42, 13, 0, "RUN 2");
  EXPECT_EQ(iLBL[14][2], 0);
}

TEST_F(RecFieldLabels, RacerBannerByDiscipline) {
  struct Case {
    const char* discipline;
    bool twoRuns;
    const char* banner;
  };
  const Case cases[] = {
      {" D", false, "*** DOWNHILL ***"},
      {" D", true, "*** DOWNHILL ( 2 RUNS ) ***"},
      {"SG", true, "*** SUPER GIANT SLALOM ( 2 RUNS ) ***"},
      {"SG", false, "*** SUPER GIANT SLALOM ***"},
      {" G", true, "*** GIANT SLALOM ***"},
      {"SC", false, "*** SUPER COMBINED ***"},
      {"AC", false, "*** ALPINE COMBINED ***"},
      {"SX", false, "*** SKIER CROSS ***"},
      {"KK", false, "*** KINDER KOMPI ***"},
      {"D", false, ""},
  };
  // Codes are two characters, with a blank in front of single letters, so "D" gives no banner.
  // Coming after "KK", that case also shows that the old banner is cleared. The two-run flag
  // changes " D" and "SG" but not " G".
  for (const Case& c : cases) {
    RaceDiscipline = c.discipline;
    TwoRunSpeedRace = c.twoRuns;
    SetFieldLabels("RCR");
    EXPECT_EQ(cLBL[19], c.banner) << c.discipline;
  }
  common::LangIndex = 1;
  RaceDiscipline = " D";
  TwoRunSpeedRace = true;
  SetFieldLabels("RCR");
  EXPECT_EQ(cLBL[19], "*** DESCENTE ( 2 MANCHES ) ***");
  EXPECT_EQ(cLBL[3], "NOM");
}

TEST_F(RecFieldLabels, JuryLabelsOfACombinedEvent) {
  RaceDiscipline = "AC";
  RaceLevel = "NAT";
  // The test supplies the column and the unit caption before the call, and both must still be
  // there after it.
  iLBL[25][2] = 68;  // set by the jury command, left alone here
  cLBL[25] = "m";
  SetFieldLabels("JRY");
  EXPECT_EQ(LabelCount, 34);
  ExpectLabel(4, 6, 45, 35, 2, "NAME OF COURSE");
  ExpectLabel(18, 15, 45, 35, 2, "HOMOLOGATION");
  ExpectLabel(21, 7, 46, 16, 2, "RUN 1");
  ExpectLabel(34, 9, 70, 9, 2, "RUN 2");
  ExpectLabel(11, 11, 0, 19, 1, "ASST. REFEREE:");
  ExpectLabel(14, 13, 46, 15, 1, "LENGTH:");
  ExpectLabel(25, 10, 68, 1, 0, "m");
  EXPECT_EQ(iLBL[32][1], 13);
  EXPECT_EQ(cLBL[5], "");  // no TD candidate line
}

TEST_F(RecFieldLabels, JuryLabelsOfASeriesSlalom) {
  RaceDiscipline = " S";
  RaceLevel = "SRS";
  TdCandidateLine = true;
  cLBL[28] = "m";
  cLBL[29] = "m";
  // Row 99 is a marker: hiding label 29 empties its caption and leaves its position, so a stale
  // row says nothing about whether a label is in use.
  iLBL[29][1] = 99;
  SetFieldLabels("JRY");
  ExpectLabel(4, 8, 46, 15, 1, "NAME OF COURSE:");
  ExpectLabel(18, 16, 46, 15, 1, "");
  ExpectLabel(20, 18, 46, 15, 1, "");
  ExpectLabel(5, 8, 0, 19, 1, "TD CANDIDATE:");
  EXPECT_EQ(cLBL[11], "");
  EXPECT_EQ(cLBL[14], "");
  EXPECT_EQ(cLBL[28], "");  // no length in slalom
  EXPECT_EQ(cLBL[29], "");  // second-course units only in combined events
  EXPECT_EQ(iLBL[29][1], 99);
  EXPECT_EQ(cLBL[21], "");
}

TEST_F(RecFieldLabels, ForerunnerGateLine) {
  RaceDiscipline = " G";
  SetFieldLabels("FOR");
  EXPECT_EQ(LabelCount, 12);
  ExpectLabel(9, 16, 32, 1, 1, "/");
  ExpectLabel(12, 16, 60, 8, 0, "TURNS");
  ExpectLabel(5, 7, 8, 19, 1, "COURSE SETTER:");
  // The captions set for " G" are overwritten with a single blank here, not with an empty string.
  RaceDiscipline = "SX";
  SetFieldLabels("FOR");
  EXPECT_EQ(cLBL[9], " ");
  EXPECT_EQ(cLBL[10], " ");
  EXPECT_EQ(cLBL[11], " ");
  EXPECT_EQ(cLBL[12], " ");
}

// The factor lines run from row 6 to row 11, ending with the KINDER KOMPI line, and the first
// entry caption follows at row 13. FieldTablesTest expects field 1 on that same row, so the two
// layouts must move together.
TEST_F(RecFieldLabels, WeatherLabelsOfANationalRace) {
  RaceDiscipline = " S";
  RaceLevel = "NAT";
  SetFieldLabels("WTH");
  EXPECT_EQ(LabelCount, 19);
  ExpectLabel(8, 4, 8, 65, 2, "POINTS FACTOR FOR 2026 / 2027");
  ExpectLabel(9, 6, 8, 65, 2, "DOWNHILL = 1250");
  ExpectLabel(18, 10, 8, 65, 2, "ALPINE COMBINED / SUPER COMBINED = 1360");
  ExpectLabel(19, 11, 8, 65, 2, "KINDER KOMPI = 870");
  ExpectLabel(1, 13, 3, 38, 1, "WEATHER CONDITIONS: ");
  ExpectLabel(13, 15, 46, 1, 1, "C");
  ExpectLabel(5, 17, 3, 38, 1, "POINTS F FACTOR: ");
  EXPECT_EQ(cLBL[6], "");
  EXPECT_EQ(cLBL[15], "");
}

TEST_F(RecFieldLabels, WeatherLabelsOfFisSkiCrossAndParaEvents) {
  RaceDiscipline = "SC";
  RaceLevel = "FIS";
  SetFieldLabels("WTH");
  EXPECT_EQ(cLBL[18], "SUPER COMBINED = 1360");
  EXPECT_EQ(cLBL[19], "");  // no kinder line in FIS races
  EXPECT_EQ(iLBL[9][1], 5);
  EXPECT_EQ(iLBL[1][1], 11);
  EXPECT_EQ(cLBL[17], "MAXIMUM PENALTY: ");
  EXPECT_EQ(cLBL[15], "RACE LEVEL: ");

  RaceDiscipline = "SX";
  SetFieldLabels("WTH");
  // The hidden factor lines hold one blank while label 19 is empty. Without them the first caption
  // moves up from row 11 to row 8.
  for (int n : {8, 9, 10, 11, 12, 18}) EXPECT_EQ(cLBL[n], " ") << n;
  EXPECT_EQ(cLBL[19], "");
  EXPECT_EQ(iLBL[1][1], 8);
  EXPECT_EQ(cLBL[5], "");
  EXPECT_EQ(cLBL[15], "RACE LEVEL: ");

  RaceDiscipline = " G";
  RaceLevel = "NAT";
  // Para factors drop the KINDER KOMPI line that a NAT race otherwise has, and they stay active
  // for the French check below.
  points::RaceParaFactors().SetParaActive();
  SetFieldLabels("WTH");
  EXPECT_EQ(cLBL[9], "Para Event DOWNHILL = 1250");
  EXPECT_EQ(cLBL[11], "Para Event GIANT SLALOM = 1010");
  EXPECT_EQ(iLBL[9][4], 2);
  EXPECT_EQ(cLBL[19], "");

  common::LangIndex = 1;
  SetFieldLabels("WTH");
  // The source literal is UTF-8 but captions are held in code page 1252, where the accented letter
  // is one byte.
  EXPECT_EQ(cLBL[9], platform::Utf8ToCp1252("Épreuve para DESCENTE = 1250"));
}

}  // namespace
