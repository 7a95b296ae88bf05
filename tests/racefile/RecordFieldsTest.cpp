/*
 * Checks that the jury, weather, forerunner and header screens place each named field beside or
 * below its caption. A test sets the race state the layout depends on, builds one screen through
 * the fixture, then looks up captions by position in the shared tables that hold fields and
 * labels. Jury, weather and forerunner fields are matched to a caption on their own row, header
 * fields to one on the row above. Where a caption can't tell two fields apart, the tests compare
 * rows and columns instead.
 */
#include <gtest/gtest.h>

#include <string>

#include "RecordsFixture.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/JuryFile.h"
#include "racefile/RecordFields.h"

using namespace racefile;

namespace {

// A field's name is right when the screen shows it under the caption of that name: the
// names are checked against where the field definitions place each field and where the
// caption definitions place each caption.
class RecRecordFields : public rectest::RecordsTest {
 protected:
  // Fills the shared tables for one record type. RaceDiscipline, RaceLevel and the other switches
  // must be set before this call, because the definitions are built from them here and a later
  // change would not move anything.
  void Show(const std::string& recType) {
    DefineRecordFields(recType);
    SetFieldLabels(recType);
  }
};

// The caption on the field's row nearest to its left that names something (ends in ':').
std::string CaptionLeftOf(int field) {
  const int row = iFLD[field][1], col = iFLD[field][2];
  std::string caption;
  int best = -1;
  // Labels are numbered from 1 to LabelCount inclusive, so entry 0 is never looked at.
  for (int n = 1; n <= LabelCount; ++n) {
    const std::string& c = cLBL[n];
    // Texts without a colon, such as units or headings, are passed over so that they can't hide
    // the real caption. A caption that starts in the field's own column still counts, since only a
    // greater column is rejected.
    if (iLBL[n][1] != row || iLBL[n][2] > col || c.find(':') == std::string::npos) continue;
    // Keeps the rightmost start: with captions at columns 2 and 40 and a field at 50, the one at
    // 40 wins. If nothing qualifies, the result is an empty string and the comparison in the test
    // fails.
    if (iLBL[n][2] > best) {
      best = iLBL[n][2];
      caption = c;
    }
  }
  return caption;
}

// The caption on the row above the field whose span covers the field's column.
std::string CaptionAbove(int field) {
  const int row = iFLD[field][1], col = iFLD[field][2];
  // The span is half open: a caption at column 10 with width 5 covers columns 10 to 14, and a
  // field at 15 is not under it. Only the row directly above counts, and the first match in label
  // order is returned.
  for (int n = 1; n <= LabelCount; ++n)
    if (iLBL[n][1] == row - 1 && iLBL[n][2] <= col && col < iLBL[n][2] + iLBL[n][3]) return cLBL[n];
  return "";
}

struct Named {
  int field;
  const char* caption;
};

TEST_F(RecRecordFields, JuryNamesSitBesideTheirCaptions) {
  RaceDiscipline = " D";  // a downhill shows the assistant referee and the length
  RaceLevel = "FIS";
  TdCandidateLine = true;
  Show("JRY");
  const Named kNamed[] = {
      {jf::TechnicalDelegate, "TECHNICAL DELEGATE:"},
      {jf::TdCandidate, "TD CANDIDATE:"},
      {jf::ChiefOfRace, "CHIEF OF RACE:"},
      {jf::Referee, "REFEREE:"},
      {jf::AssistantReferee, "ASST. REFEREE:"},
      {jf::ChiefOfCourse, "CHIEF OF COURSE:"},
      {jf::StartReferee, "START REFEREE:"},
      {jf::FinishReferee, "FINISH REFEREE:"},
      {jf::RaceAdministrator, "RACE ADMINISTRATOR:"},
      {jf::ChiefOfTiming, "CHIEF OF TIMING:"},
      {jf::CourseName, "NAME OF COURSE:"},
      {jf::StartElevation, "START ELEV.:"},
      {jf::FinishElevation, "FINISH ELEV.:"},
      {jf::VerticalDrop, "VERTICAL DROP:"},
      {jf::CourseLength, "LENGTH:"},
      {jf::Homologation, "HOMOLOGATION:"},
      {jf::Codex, "CODEX NUMBER:"},
  };
  // The trace names the field number, as the failing comparison would otherwise show only two
  // captions.
  for (const Named& n : kNamed) {
    SCOPED_TRACE("jury field " + std::to_string(n.field));
    EXPECT_EQ(CaptionLeftOf(n.field), n.caption);
  }
}

// CaptionLeftOf takes the nearest caption, so it would not show that a second course value had
// slipped to another row. This compares positions directly: same row, strictly further right.
TEST_F(RecRecordFields, SecondCourseJuryValuesShareTheRowOfTheFirst) {
  RaceDiscipline = "SC";
  RaceLevel = "FIS";
  Show("JRY");
  for (auto [first, second] : {std::pair{jf::CourseName, jf::CourseName2},
                               std::pair{jf::StartElevation, jf::StartElevation2},
                               std::pair{jf::FinishElevation, jf::FinishElevation2},
                               std::pair{jf::VerticalDrop, jf::VerticalDrop2},
                               std::pair{jf::CourseLength, jf::CourseLength2},
                               std::pair{jf::Homologation, jf::Homologation2}}) {
    SCOPED_TRACE("jury field " + std::to_string(second));
    EXPECT_EQ(iFLD[second][1], iFLD[first][1]);
    EXPECT_GT(iFLD[second][2], iFLD[first][2]);
  }
}

TEST_F(RecRecordFields, WeatherNamesSitBesideTheirCaptions) {
  RaceDiscipline = " D";
  RaceLevel = "FIS";
  Show("WTH");
  // The comparison is exact, so the blank after each colon is part of the expected text.
  const Named kNamed[] = {
      {wf::Weather, "WEATHER CONDITIONS: "},
      {wf::Snow, "SNOW CONDITIONS: "},
      {wf::TemperatureTop, "TEMPERATURE AT TOP: "},
      {wf::TemperatureBottom, "TEMPERATURE AT BOTTOM: "},
      {wf::FValue, "POINTS F FACTOR: "},
      {wf::ZFactor, "Z FACTOR: "},
      {wf::CategoryAdder, "CATEGORY ADDER: "},
      {wf::ClassLevel, "RACE LEVEL: "},
      {wf::MinimumPenalty, "MINIMUM PENALTY: "},
      {wf::MaximumPenalty, "MAXIMUM PENALTY: "},
  };
  for (const Named& n : kNamed) {
    SCOPED_TRACE("weather field " + std::to_string(n.field));
    EXPECT_EQ(CaptionLeftOf(n.field), n.caption);
  }
}

TEST_F(RecRecordFields, ForerunnerNamesSitBesideTheirCaptions) {
  RaceDiscipline = " S";
  Show("FOR");
  // Both runs expect the same words, so these entries alone can't show which run a field belongs
  // to.
  const Named kNamed[] = {
      {ff::CourseSetter, "COURSE SETTER:"}, {ff::CourseSetter2, "COURSE SETTER:"},
      {ff::Forerunner1, "FORERUNNERS:"},    {ff::Forerunner1Run2, "FORERUNNERS:"},
      {ff::Gates, "NO. OF GATES:"},         {ff::StartTime, "START TIME:"},
      {ff::StartTime2, "START TIME:"},
  };
  for (const Named& n : kNamed) {
    SCOPED_TRACE("forerunner field " + std::to_string(n.field));
    EXPECT_EQ(CaptionLeftOf(n.field), n.caption);
  }
  // Run 2 is the column to the right; the turns follow the gates on their row.
  EXPECT_EQ(iFLD[ff::Forerunner6Run2][1], iFLD[ff::Forerunner6][1]);
  // Together with the next two checks this fixes the order along the row as Gates, Turns, Gates2,
  // Turns2.
  EXPECT_GT(iFLD[ff::Gates2][2], iFLD[ff::Turns][2]);
  EXPECT_GT(iFLD[ff::Turns][2], iFLD[ff::Gates][2]);
  EXPECT_GT(iFLD[ff::Turns2][2], iFLD[ff::Gates2][2]);
}

TEST_F(RecRecordFields, HeaderNamesSitUnderTheirCaptions) {
  RaceDiscipline = " S";
  RaceLevel = "NAT";
  Show("HDR");
  const Named kNamed[] = {
      {hf::Title1, "REPORT TITLE LINES"},
      {hf::Discipline, "DISCIPLINE"},
      {hf::Level, "RACE LEVEL"},
      {hf::Gender, "GENDER"},
      {hf::DateLocation, "DATE (dd-mm-yyyy) / LOCATION"},
      {hf::Footer1, "REPORT FOOTER LINES"},
  };
  for (const Named& n : kNamed) {
    SCOPED_TRACE("header field " + std::to_string(n.field));
    EXPECT_EQ(CaptionAbove(n.field), n.caption);
  }
  // The titles and footers run down the screen in number order.
  for (int k = hf::Title1; k < hf::Title5; ++k) EXPECT_EQ(iFLD[k + 1][1], iFLD[k][1] + 1);
  // Stepping through the numbers relies on the footer constants being consecutive. The loop stops
  // before the last one because each step already looks at k + 1; only the first line of a block
  // sits directly under its caption.
  for (int k = hf::Footer1; k < hf::Footer3; ++k) EXPECT_EQ(iFLD[k + 1][1], iFLD[k][1] + 1);
}

}  // namespace
