// The rules of the series options window.
#include "points/SeriesOptions.h"

#include <gtest/gtest.h>

#include "racefile/HeaderFile.h"
#include "racers/RacerState.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"

namespace {

// Drives the series options window's rules without a window: a type and a province are chosen, a
// confirm step accepts or refuses them, and a load step builds what the window shows. The choices
// live in racefile::SeriesType and racefile::SeriesProvince, shared by all these steps, so state
// is reset before and after each test. Type 2 needs a province before confirming, while type 1
// does not.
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
  // A refused confirmation must not mark the record as changed; only the accepted one below does.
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
  // The stored province is still 9 here, but the view reports 0 because type 1 does not offer
  // provinces.
  EXPECT_EQ(view.province, 0);
  racefile::SeriesType = 0;
  EXPECT_EQ(points::LoadSeriesOptions().type, 0);
}

}  // namespace
