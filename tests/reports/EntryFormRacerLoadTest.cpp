// Loading a racer onto the entry form by name and card.
#include "reports/EntryFormRacerLoad.h"

#include <gtest/gtest.h>

#include "common/TextHelpers.h"
#include "racefile/FieldTables.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racers/RacerIndex.h"
#include "support/ResetState.h"
#include "support/TempDir.h"

namespace {

// Each test starts and ends with reset state, because the race folder, the race name, the field
// table cFLD and the show hook are globals that the test body writes.
class EntryFormRacerLoadTest : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::ResetAllState(); }
  void TearDown() override { testsupport::ResetAllState(); }
};

TEST_F(EntryFormRacerLoadTest, LoadRacerByKeyShowsAFoundRacer) {
  testsupport::TempDir dir;
  racefile::RaceFolder = dir.folder();
  racefile::RaceName = "SL1";
  racefile::RacerRecord first, second;
  first.SetText(1, "SMITH John");
  first.SetText(2, "1234");
  first.SetText(3, "ABC");
  second.SetText(1, "BROWN Al");
  second.SetText(2, "5678");
  second.SetText(3, "XYZ");
  racefile::WriteRacerFileRecord(dir.file("SL1.RCR"), 1, first);
  racefile::WriteRacerFileRecord(dir.file("SL1.RCR"), 2, second);
  // Both records must be on file before the index is built, since LoadRacerByKey finds a racer
  // through this index.
  racers::BuildRacerIndex(dir.file("SL1.RCR"));
  int shown = 0;
  reports::ShowRacerOnEntryForm = [&] { ++shown; };

  EXPECT_TRUE(reports::LoadRacerByKey("SMITH John", "1234"));
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(common::TrimStr(racefile::cFLD[3][1]), "ABC");

  // A marker that a hit would overwrite with "ABC", so the miss below is seen to leave the field
  // alone.
  racefile::cFLD[3][1] = "untouched";
  // A miss returns true as well, so the result does not tell whether a racer was found. What
  // differs is that the form is not shown and the given name stays in field 1.
  EXPECT_TRUE(reports::LoadRacerByKey("SMITH Jane", "1234"));  // not in the index
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(racefile::cFLD[1][1], "SMITH Jane");
  EXPECT_EQ(racefile::cFLD[3][1], "untouched");

  racefile::cFLD[1][1] = "kept";
  EXPECT_TRUE(reports::LoadRacerByKey("   ", "1234"));  // a blank name loads nothing
  EXPECT_EQ(racefile::cFLD[1][1], "kept");
  EXPECT_EQ(shown, 1);
}

}  // namespace
