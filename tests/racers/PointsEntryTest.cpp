// The seed-points window's rules: the box texts after Enter, the focus order and Exit's
// limits.
#include "racers/PointsEntry.h"

#include "racers/RacerState.h"
#include "racers/RacersFixture.h"

using namespace racers;
using racefile::cFLD;

namespace {

// Checks the text shown after Enter, the box that gets the focus next, the limits applied on Exit
// and the exchange between boxes and record fields. Box numbers start at 1, and the fields checked
// here lie 26 higher: box 1 is field 27, box 8 is field 34. RaceLevel and RaceDiscipline are
// globals that select the rules, so they are set before the call.
class PointsEntryTest : public racerstest::RacersTest {};

TEST_F(PointsEntryTest, PointsEntryTextByLevelAndBox) {
  struct Case {
    const char* level;
    const char* discipline;
    const char* typed;
    int box;
    const char* shown;
  };
  // Blank boxes get a default that depends on level and box, and values over the limit are cut
  // except at SRS. Box 8 holds whole numbers, with 12.5 rounded up to 13.
  const Case cases[] = {
      {"NAT", "SL", "", 2, "999.00"},
      {"NAT", "SL", "", 6, "0.00"},
      {"NAT", "SL", " ", 8, "0.00"},
      {"SRS", "SL", "", 2, "0.00"},
      {"LGR", "SL", "", 2, ""},
      {"NAT", "DH", "1234", 1, "999.00"},
      {"FIS", "SX", "1234", 8, "1000"},
      {"FIS", "SX", "999.5", 6, "999.50"},
      {"SRS", "SL", "1234", 1, "1234.00"},
      {"NAT", "SL", "12.3", 2, "12.30"},
      {"NAT", "SL", "12.5", 8, "13"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.level) + " " + c.typed + " box " + std::to_string(c.box));
    racefile::RaceLevel = c.level;
    racefile::RaceDiscipline = c.discipline;
    EXPECT_EQ(PointsEntryText(c.typed, c.box), c.shown);
  }
}

TEST_F(PointsEntryTest, EnterOrderAndExitLimits) {
  EXPECT_EQ(NextPointsBox(1, false), 2);
  // Box 8 comes before box 7, and the flag leaves box 7 out.
  EXPECT_EQ(NextPointsBox(6, false), 8);
  EXPECT_EQ(NextPointsBox(8, false), 7);
  EXPECT_EQ(NextPointsBox(7, false), 9);
  EXPECT_EQ(NextPointsBox(8, true), 9);

  // Element 0 is unused so that the index is the box number.
  std::array<std::string, kPointsBoxes + 1> boxes{"",     "12",   "", "",    "1200",
                                                  "5000", "1500", "", "2000"};
  // The check corrects the first of these boxes over 999, returns its number and stops, so
  // repeated calls walk from 4 to 5. Boxes 6 and 8 are cut to 1000 without being reported.
  EXPECT_EQ(CheckPointsBoxes(boxes), 4);
  EXPECT_EQ(boxes[4], "999.00");
  EXPECT_EQ(boxes[6], "1500");  // not reached: the check stops at box 4
  EXPECT_EQ(CheckPointsBoxes(boxes), 5);
  EXPECT_EQ(boxes[5], "999.00");
  EXPECT_EQ(CheckPointsBoxes(boxes), 0);
  EXPECT_EQ(boxes[6], "1000");
  EXPECT_EQ(boxes[8], "1000");
  racefile::RaceLevel = "SRS";
  boxes[1] = "1500";
  // At SRS 1500 in box 1 is accepted as it stands.
  EXPECT_EQ(CheckPointsBoxes(boxes), 0);
  StorePointsBoxes(boxes);
  EXPECT_EQ(cFLD[27][1], "1500");
  EXPECT_EQ(cFLD[32][1], "1000");
  EXPECT_TRUE(SkipNextFocus);
}

TEST_F(PointsEntryTest, AnOldRecordsBlankPointsShowTheSeedPoints) {
  racefile::RaceDiscipline = "SX";
  racefile::LegacySeedPoints = true;
  cFLD[4][1] = " 0045.00";
  cFLD[34][1] = "";
  const auto boxes = LoadPointsBoxes();
  // Box 6 takes its text from field 4 without the leading blank. Filling the boxes must not mark
  // the record as changed; typing in one does.
  EXPECT_EQ(boxes[6], "0045.00");
  EXPECT_EQ(boxes[8], "0");
  EXPECT_FALSE(RecordChanged);
  PointsBoxChanged(2, " 12.5");
  EXPECT_TRUE(RecordChanged);
  EXPECT_EQ(cFLD[28][1], " 12.5");
}

}  // namespace
