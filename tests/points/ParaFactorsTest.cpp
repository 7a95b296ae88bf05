// The para factors of a race: the discipline they are looked up by, on and off.
#include "points/ParaFactors.h"

#include <gtest/gtest.h>

#include "support/ResetState.h"

namespace {

class ParaFactorsTest : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::ResetAllState(); }
  void TearDown() override { testsupport::ResetAllState(); }
};

TEST_F(ParaFactorsTest, GetFactorDisc) {
  const points::ParaFactors& para = points::RaceParaFactors();
  EXPECT_EQ(para.GetFactorDisc(" D"), "DH");
  EXPECT_EQ(para.GetFactorDisc("GS"), "GS");
  EXPECT_EQ(para.GetFactorDisc("SC"), "SC");
  EXPECT_EQ(para.GetFactorDisc("SX"), "");
  EXPECT_EQ(para.GetFactorDisc("S"), "");
  EXPECT_FALSE(para.isParaActive());
  points::RaceParaFactors().SetParaActive();
  EXPECT_TRUE(points::RaceParaFactors().isParaActive());
  points::ResetParaFactors();
  EXPECT_FALSE(points::RaceParaFactors().isParaActive());
}

}  // namespace
