// The racer viewer's table, built at each activation from the racer file.
#include "racers/RacerViewer.h"

#include "common/FileNumbers.h"
#include "racefile/AgeCategory.h"
#include "racers/RacerState.h"
#include "racers/RacersFixture.h"

using namespace racers;
using platform::DbValue;
using racerstest::Racer;

namespace {

class RacerViewerTest : public racerstest::RacersTest {
 protected:
  std::vector<std::vector<DbValue>> Rows(platform::TableDatabase& db) {
    platform::TableRecordset rows(db, "Racers");
    std::vector<std::vector<DbValue>> out;
    for (rows.MoveFirst(); !rows.EndOfFile(); rows.MoveNext()) {
      std::vector<DbValue> row;
      for (const auto& f : rows.Fields()) row.push_back(rows.Value(f.name));
      out.push_back(row);
    }
    return out;
  }
};

TEST_F(RacerViewerTest, LiveRacersBecomeRowsWithTheirValues) {
  WriteRacers({{"smith John",
                "1",
                {{12, "DNF"}, {13, "DSQ"}, {14, " 12"}, {45, " 31"}, {35, "LW10-1"}, {20, "*CAN"}}},
               {"DELETED RECORD", ""},
               {"LONG Run", "2", {{12, "   "}}, {{10, 1234.56f}, {11, 45.5f}, {15, 83.45f}}},
               {"NO Points", "3", {}, {{10, 90.0f}, {11, 9999.99f}}},
               {"BOTH Dsq", "4", {{12, "DSQ"}, {13, "DSQ"}, {14, "  5"}, {45, "  6"}}}});
  std::unique_ptr<platform::TableDatabase> db;
  int32_t copied = 0;
  ASSERT_EQ(BuildViewerDatabase(db, copied), ViewerBuild::Built);
  EXPECT_EQ(copied, 4);
  EXPECT_EQ(ViewerCaption(copied), "  4 ");
  EXPECT_EQ(ViewerDbPath, dir.file("SL1.mdb"));
  EXPECT_EQ(entry::GroupWidth, 6);
  const auto rows = Rows(*db);
  ASSERT_EQ(rows.size(), 4u);
  // Racer, Card, Gdr, Division, ... in field order; in the order they were added.
  EXPECT_EQ(rows[0][0].text, racefile::Fit("SMITH John", 40));
  EXPECT_EQ(rows[0][3].text, "     ");  // a nation marked "*" shows blank
  EXPECT_EQ(rows[0][13].text, " 31");   // run-2 disqualification gate
  EXPECT_TRUE(rows[0][9].IsNull());     // no run-1 time
  EXPECT_EQ(rows[0][17].text, "LW10-1");
  EXPECT_EQ(rows[1][14].AsText(), "1234.56");  // a total of 1000 s and more shows whole
  EXPECT_EQ(rows[1][15].AsText(), "45.5");
  EXPECT_EQ(rows[1][9].AsText(), "83.45");
  EXPECT_TRUE(rows[2][15].IsNull());   // 9999.99 points
  EXPECT_EQ(rows[3][13].text, "  5");  // both disqualified: the run-1 gate
  EXPECT_TRUE(dialogs.Prompts().empty());
  EXPECT_EQ(common::OpenFileCount(), 0);

  // A league race shows the run-2 gate; a second activation replaces the file.
  racefile::RaceLevel = "LGR";
  db.reset();
  ASSERT_EQ(BuildViewerDatabase(db, copied), ViewerBuild::Built);
  EXPECT_EQ(Rows(*db)[3][13].text, "  6");
  EXPECT_EQ(Rows(*db)[3].size(), 20u);
}

TEST_F(RacerViewerTest, AMissingRacerFileGivesAnEmptyTable) {
  std::unique_ptr<platform::TableDatabase> db;
  int32_t copied = 7;
  ASSERT_EQ(BuildViewerDatabase(db, copied), ViewerBuild::Built);
  EXPECT_EQ(copied, 0);
  EXPECT_EQ(ViewerCaption(copied), "  0 ");
  EXPECT_FALSE(std::filesystem::exists(RacerFile()));
}

TEST_F(RacerViewerTest, ColumnWidthsFollowTheMainWindow) {
  EXPECT_EQ(DoColWidth(2875, 11800), 2875);
  EXPECT_EQ(DoColWidth(2875, 29500), 5750);
  EXPECT_EQ(DoColWidth(460, 14750), 460);
  entry::GroupWidth = 8;
  const std::vector<int> widths = ViewerDesignWidths(19);
  ASSERT_EQ(widths.size(), 20u);
  EXPECT_EQ(widths[0], 255);
  EXPECT_EQ(widths[1], 2875);
  EXPECT_EQ(widths[18], 920);
  EXPECT_EQ(widths[19], 900);
}

}  // namespace
