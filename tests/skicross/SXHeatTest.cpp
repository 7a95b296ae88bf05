/*
 * Checks how one heat of four slots orders, shows and looks up its racers. Racers go in by slot
 * and are read in two ways: by colour, which is their position when sorted by rank key, or by
 * finish place. The tests fill a heat, in some cases move the empty slots behind the racers, and
 * then compare these views, including equal places, missing ranks and the shifted places of the
 * small final.
 */
#include "skicross/SXHeat.h"

#include <gtest/gtest.h>

#include <vector>

#include "SkiCrossFixture.h"

using namespace skicross;

namespace {

class SXHeatTest : public sxtest::SkiCrossTest {
 protected:
  // Name and bib are made from the rank, "12" giving "R12" and "B12", so a list of names also
  // shows the order of the ranks.
  static void Add(SXHeat& heat, int16_t slot, const std::string& rank, int16_t place = 0,
                  const std::string& status = "") {
    heat.AddRacer(slot, "R" + rank, "B" + rank, status, rank, "U16", "SUI", place);
  }
  // Names in colour order 1..4.
  static std::vector<std::string> Names(const SXHeat& heat) {
    std::vector<std::string> names;
    for (int16_t c = 1; c <= 4; ++c) names.push_back(heat.returnracername(c));
    return names;
  }
  static std::vector<std::string> Ranks(const SXHeat& heat) {
    std::vector<std::string> ranks;
    for (int16_t c = 1; c <= 4; ++c) ranks.push_back(heat.returnracerrank(c));
    return ranks;
  }
};

TEST_F(SXHeatTest, AnEmptyHeatAnswersFromSlotOne) {
  SXHeat heat;
  EXPECT_TRUE(heat.IsEmpty());
  heat.MoveEmptyToBottom();
  // Colours 0 and 9 lie outside 1 to 4 and still have to return the blank answers.
  for (int16_t c : {int16_t{0}, int16_t{1}, int16_t{4}, int16_t{9}}) {
    EXPECT_EQ(heat.returnracername(c), "");
    EXPECT_EQ(heat.returnracerbib(c), "");
    EXPECT_EQ(heat.returnracerrank(c), "");
    EXPECT_EQ(heat.returnracercolour(c), 0);
    EXPECT_EQ(heat.returnracerplace(c), " ");
  }
  EXPECT_EQ(heat.returnFinishPlace(1), "");
  EXPECT_EQ(heat.returnFinishBib(1), "");
}

TEST_F(SXHeatTest, ColoursFollowTheRankAndEmptySlotsMoveBehind) {
  SXHeat heat;
  Add(heat, 1, "12");
  Add(heat, 2, "3");
  Add(heat, 3, "7");
  // The empty slot's blank key sorts first.
  EXPECT_EQ(Names(heat), (std::vector<std::string>{"", "R3", "R7", "R12"}));
  for (int16_t c = 1; c <= 4; ++c) EXPECT_EQ(heat.returnracercolour(c), c);
  heat.MoveEmptyToBottom();
  EXPECT_EQ(Ranks(heat), (std::vector<std::string>{"3", "7", "12", "????"}));
  EXPECT_EQ(Names(heat), (std::vector<std::string>{"R3", "R7", "R12", ""}));
}

TEST_F(SXHeatTest, ColourKeysAreTheLastTwoCharactersOfTheRank) {
  struct Case {
    std::vector<std::string> ranks;     // slots 1..4
    std::vector<std::string> byColour;  // names in colour order after moving empties down
  };
  // One-digit ranks need a blank in front, not a zero: " 7" sorts before "05", so R7 comes ahead
  // of R105.
  const Case cases[] = {
      {{"10", "9", "??", "1"}, {"R1", "R9", "R10", "R??"}},
      {{"", "5", "", "2"}, {"R2", "R5", "", ""}},
      {{"105", "7", "????", "12"}, {"R7", "R105", "R12", "R????"}},  // "105" keys as "05"
      {{"4", "3", "2", "1"}, {"R1", "R2", "R3", "R4"}},
  };
  for (const Case& c : cases) {
    SXHeat heat;
    // An empty rank in the case means that the slot gets no racer at all.
    for (int16_t s = 1; s <= 4; ++s)
      if (!c.ranks[static_cast<size_t>(s - 1)].empty())
        Add(heat, s, c.ranks[static_cast<size_t>(s - 1)]);
    heat.MoveEmptyToBottom();
    EXPECT_EQ(Names(heat), c.byColour);
  }
}

TEST_F(SXHeatTest, MovingEmptySlotsTwiceChangesNothing) {
  SXHeat heat;
  Add(heat, 2, "5");
  Add(heat, 4, "1");
  heat.MoveEmptyToBottom();
  const auto names = Names(heat);
  heat.MoveEmptyToBottom();
  EXPECT_EQ(Names(heat), names);
  EXPECT_EQ(Ranks(heat), (std::vector<std::string>{"1", "5", "????", "????"}));
}

TEST_F(SXHeatTest, PlaceTexts) {
  SXHeat heat;
  heat.AddRacer(1, "NO RANK DNS", "11", "DNS", "??", "", "", 0);
  heat.AddRacer(2, "NO RANK PLACED", "12", "", "??", "", "", 2);
  heat.AddRacer(3, "RANKED", "13", "", "4", "", "", 3);
  heat.AddRacer(4, "RANKED DNF", "14", "DNF", "6", "", "", 4);
  // Ranks: "4" -> colour 1, "6" -> 2, the two "??" -> 3 and 4.
  EXPECT_EQ(heat.returnracerplace(1), "3");
  // For a ranked racer the status hides the place, here 4; the finish look-up for place 4 further
  // down still gives the number.
  EXPECT_EQ(heat.returnracerplace(2), "DNF");
  const std::string a = heat.returnracername(3), b = heat.returnracername(4);
  for (int16_t c : {int16_t{3}, int16_t{4}}) {
    if (heat.returnracername(c) == "NO RANK DNS") {
      EXPECT_EQ(heat.returnracerrank(c), " ");
      EXPECT_EQ(heat.returnracerplace(c), "DNS");
    } else {
      EXPECT_EQ(heat.returnracername(c), "NO RANK PLACED");
      // Without a rank his place 2 is not shown here, though a finish look-up by bib still finds
      // him under 2.
      EXPECT_EQ(heat.returnracerplace(c), " ");
    }
  }
  EXPECT_NE(a, b);
  // The finish look-ups pass over a racer without rank and without status.
  EXPECT_EQ(heat.returnFinishPlace(2), "");
  EXPECT_EQ(heat.returnFinishBib(2), "12");
  // Place 0 finds the racer who was added without a place, and his status is the answer.
  EXPECT_EQ(heat.returnFinishPlace(0), "DNS");
  EXPECT_EQ(heat.returnFinishPlace(3), "3");
  EXPECT_EQ(heat.returnFinishPlace(4), "4");
}

TEST_F(SXHeatTest, TheSmallFinalKeepsPlacesFiveToEightAsOneToFour) {
  SXHeat heat;
  heat.SetHeatNumber(15);
  // Place 5 is kept as 1 and place 6 as 2. Finish look-ups therefore ask for the kept number, and
  // asking for 6 finds nobody; returnFinishPlace adds the 4 back for heat 15.
  heat.AddRacer(1, "FIFTH", "21", "", "9", "", "", 5);
  heat.AddRacer(2, "SIXTH", "22", "", "3", "", "", 6);
  EXPECT_EQ(heat.returnFinishBib(2), "22");
  EXPECT_EQ(heat.returnFinishName(2), "SIXTH");
  EXPECT_EQ(heat.returnFinishPlace(2), "6");
  EXPECT_EQ(heat.returnFinishPlace(1), "5");
  EXPECT_EQ(heat.returnFinishPlace(6), "");
  // The look-up by colour gives the kept place 2, without the 4 added back.
  EXPECT_EQ(heat.returnracerplace(3), "2");  // two empty slots, then rank 3
  EXPECT_EQ(heat.returnracername(3), "SIXTH");

  SXHeat big;
  big.SetHeatNumber(16);
  big.AddRacer(1, "SIXTH", "22", "", "3", "", "", 6);
  // Heat 16 also takes 4 off the place, 6 becoming 2, but does not add it back when showing it.
  EXPECT_EQ(big.returnFinishPlace(2), "2");
}

TEST_F(SXHeatTest, EqualPlacesAnswerFromTheLowerSlot) {
  SXHeat heat;
  // The slots are filled in the order 3, 2, 4, so an answer from slot 2 cannot come from the order
  // of adding.
  heat.AddRacer(3, "THIRD SLOT", "33", "", "1", "", "", 1);
  heat.AddRacer(2, "SECOND SLOT", "32", "DNF", "2", "", "", 1);
  heat.AddRacer(4, "FOURTH SLOT", "34", "", "3", "", "", 1);
  EXPECT_EQ(heat.returnFinishBib(1), "32");
  EXPECT_EQ(heat.returnFinishName(1), "SECOND SLOT");
  EXPECT_EQ(heat.returnFinishPlace(1), "1");
}

TEST_F(SXHeatTest, NumbersClearAndSlotsOutsideTheHeat) {
  SXHeat heat;
  heat.SetHeatNumber(9);
  heat.SetHeatSet(4);
  EXPECT_EQ(heat.getDisplayNumber(), 9);
  // Until this call the heat number stands in as the display number; setting one does not change
  // the heat number.
  heat.SetDisplayNumber(21);
  EXPECT_EQ(heat.getDisplayNumber(), 21);
  EXPECT_EQ(heat.GetHeatNumber(), 9);

  // Slots 0 and 5 are ignored without an error, and the heat still counts as empty.
  heat.AddRacer(0, "NOWHERE", "1", "", "1", "", "", 1);
  heat.AddRacer(5, "NOWHERE", "1", "", "1", "", "", 1);
  EXPECT_TRUE(heat.IsEmpty());
  EXPECT_EQ(heat.returnracercolour(1), 0);

  Add(heat, 2, "8", 1);
  EXPECT_FALSE(heat.IsEmpty());
  // Clearing removes the racers and their colours only; the display number and the heat set
  // outlive it.
  heat.Clear();
  EXPECT_TRUE(heat.IsEmpty());
  EXPECT_EQ(heat.returnracercolour(1), 0);
  EXPECT_EQ(heat.getDisplayNumber(), 21);
  EXPECT_EQ(heat.GetHeatSet(), 4);
}

}  // namespace
