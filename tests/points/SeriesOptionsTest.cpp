// The rules of the series options window and the text of a seed-points box.
#include "points/SeriesOptions.h"

#include <gtest/gtest.h>

#include "racefile/HeaderFile.h"
#include "racers/RacerState.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"

namespace {

class SeriesOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::ResetAllState(); }
  void TearDown() override { testsupport::ResetAllState(); }
};

TEST_F(SeriesOptionsTest, TheWindowCannotCloseWithoutAValidChoice) {
  testsupport::ScriptedDialogs dialogs;
  EXPECT_FALSE(points::ConfirmSeriesOptions());
  EXPECT_TRUE(dialogs.WasAsked("MUST CHOOSE A SERIES TYPE (WC, CAPS, OTHER)"));
  EXPECT_TRUE(points::ChooseSeriesType(2));
  EXPECT_FALSE(points::ConfirmSeriesOptions());
  EXPECT_TRUE(dialogs.WasAsked("MUST CHOOSE A PROVINCE"));
  EXPECT_FALSE(racers::RecordChanged);
  points::ChooseSeriesProvince(11);
  EXPECT_TRUE(points::ConfirmSeriesOptions());
  EXPECT_TRUE(racers::RecordChanged);
  EXPECT_EQ(racefile::SeriesType, 2);
  EXPECT_EQ(racefile::SeriesProvince, 11);
  // World Cup keeps the province chosen before.
  EXPECT_FALSE(points::ChooseSeriesType(1));
  EXPECT_EQ(racefile::SeriesProvince, 11);
  EXPECT_TRUE(points::ConfirmSeriesOptions());
}

TEST_F(SeriesOptionsTest, WhatTheWindowShowsWhenItLoads) {
  racefile::SeriesType = 2;
  racefile::SeriesProvince = 9;
  points::SeriesOptionsView view = points::LoadSeriesOptions();
  EXPECT_EQ(view.type, 2);
  EXPECT_TRUE(view.provincesEnabled);
  EXPECT_EQ(view.province, 9);
  racefile::SeriesType = 1;
  view = points::LoadSeriesOptions();
  EXPECT_EQ(view.type, 1);
  EXPECT_FALSE(view.provincesEnabled);
  EXPECT_EQ(view.province, 0);
  racefile::SeriesType = 0;
  EXPECT_EQ(points::LoadSeriesOptions().type, 0);
}

TEST_F(SeriesOptionsTest, PointsEntryText) {
  struct Case {
    const char* level;
    const char* discipline;
    const char* typed;
    int16_t box;
    const char* shown;
  } cases[] = {
      {"NAT", " S", "", 2, "999.00"},
      {"NAT", " S", "", 6, "0.00"},
      {"FIS", " S", " ", 8, "0.00"},
      {"SRS", " S", "", 2, "0.00"},
      {"LGR", " S", "", 2, ""},
      {"NAT", " D", "1234", 1, "999.00"},
      {"FIS", "SX", "1234", 8, "1000"},
      {"FIS", "SX", "999.5", 6, "999.50"},
      {"SRS", " S", "1234", 2, "1234.00"},
      {"NAT", " S", "12.3", 2, "12.30"},
      {"NAT", " S", "12.5", 8, "13"},
      {"NAT", " S", "0", 8, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.level) + " " + c.typed);
    racefile::RaceLevel = c.level;
    racefile::RaceDiscipline = c.discipline;
    EXPECT_EQ(points::PointsEntryText(c.typed, c.box), c.shown);
  }
}

}  // namespace
