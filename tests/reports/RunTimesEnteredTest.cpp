// Whether any run time of a live racer has been entered.
#include "reports/RunTimesEntered.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/FileNumbers.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "support/ResetState.h"
#include "support/TempDir.h"

namespace {

class RunTimesEnteredTest : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::ResetAllState(); }
  void TearDown() override { testsupport::ResetAllState(); }
};

TEST_F(RunTimesEnteredTest, AnyRunTimeEnteredSkipsDeletedRacers) {
  testsupport::TempDir dir;
  racefile::RaceFolder = dir.folder();
  racefile::RaceName = "SL1";
  EXPECT_FALSE(reports::AnyRunTimeEntered(1));  // no racer file
  EXPECT_FALSE(std::filesystem::exists(dir.file("SL1.RCR")));
  racefile::RacerRecord deleted, live;
  deleted.SetText(1, racefile::kDeletedRacerName);
  deleted.SetSingle(15, 61.5f);
  live.SetText(1, "SMITH John");
  live.SetSingle(15, 0);  // blank bytes would read as a tiny positive single
  live.SetSingle(16, 58.25f);
  racefile::WriteRacerFileRecord(dir.file("SL1.RCR"), 1, deleted);
  racefile::WriteRacerFileRecord(dir.file("SL1.RCR"), 2, live);
  EXPECT_FALSE(reports::AnyRunTimeEntered(1));
  EXPECT_TRUE(reports::AnyRunTimeEntered(2));
  EXPECT_EQ(common::OpenFileCount(), 0);
}

}  // namespace
