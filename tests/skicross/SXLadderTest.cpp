/*
 * Checks the sixteen-heat ladder: placing racers by key or heat number, numbering the heats for
 * display, and loading racers, titles and start numbers from ladder and race files. Many tests
 * work on the shared CurrentLadder, because the loading and numbering calls fill it in place and
 * the checks then read its heats. Helper methods reduce a ladder to plain lists, such as the
 * filled heats or the shown numbers, and scripted dialog answers stand in for the operator. The
 * file tests also compare bytes and folder contents to show that loading leaves the disk alone.
 */
#include "skicross/SXLadder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "SkiCrossFixture.h"
#include "common/FileNumbers.h"
#include "racefile/RaceState.h"
#include "session/ShellState.h"
#include "shell/RaceOpen.h"
#include "skicross/LadderFile.h"

using namespace skicross;

namespace {

const std::string kStandard = "Will the Heat numbers be standard?";
const std::string kOverlap = "Please make sure your Heat numbers will not overlap, Terminating";
// The round number is appended to this text, so counting prompts by it counts the start questions
// of all rounds together.
const std::string kRound = "Please Enter the starting heat number for Round ";

class SXLadderTest : public sxtest::SkiCrossTest {
 protected:
  // Heats that hold a racer.
  static std::vector<int> FilledHeats(const SXLadder& ladder) {
    std::vector<int> filled;
    for (int h = 1; h <= 16; ++h)
      if (!ladder.Heat(h).IsEmpty()) filled.push_back(h);
    return filled;
  }
  static std::vector<int> Shown(const SXLadder& ladder) {
    std::vector<int> shown;
    for (int h = 1; h <= 16; ++h) shown.push_back(ladder.Heat(h).getDisplayNumber());
    return shown;
  }
  // The numbers shown when no custom numbering is in force: heat h shows h.
  static std::vector<int> OwnNumbers() {
    std::vector<int> own;
    for (int h = 1; h <= 16; ++h) own.push_back(h);
    return own;
  }
  // The colour of the racer of that name in the heat, 0 when he is not there.
  static int16_t ColourOf(const SXLadder& ladder, int heat, const std::string& name) {
    // Searches by name because a racer's colour shifts with the ranks around him and with the
    // empty slots.
    for (int16_t c = 1; c <= 4; ++c)
      if (ladder.Heat(heat).returnracername(c) == name) return c;
    return 0;
  }
  static std::vector<std::string> NamesByColour(const SXLadder& ladder, int heat) {
    std::vector<std::string> names;
    for (int16_t c = 1; c <= 4; ++c) names.push_back(ladder.Heat(heat).returnracername(c));
    return names;
  }
  // One racer in the first heat of each round the ladder of this size runs.
  static void FillFirstRound(SXLadder& ladder, int size) {
    // Heats 1, 9 and 13 open the ladders of 32, 16 and 8. The round that holds this racer decides
    // how many start numbers HeatNumbering asks for.
    const int16_t heat = static_cast<int16_t>(size == 32 ? 1 : size == 16 ? 9 : 13);
    ladder.AddracerNum(heat, 1, "FIRST", "1", "", "1", "", "", 0);
  }
  void AnswerStarts(const std::vector<std::string>& starts) {
    // "0" declines the standard numbering, which leads to the start questions. Those count from 1
    // at the ladder's own first round, so a ladder of 8 has only Round 1 and Round 2.
    dialogs->Answer(kStandard, "0");
    for (size_t i = 0; i < starts.size(); ++i)
      dialogs->Answer(kRound + std::to_string(i + 1), starts[i]);
  }
  // Ten 65-character header records: titles, parameters, footers, ladder code.
  static std::string HeaderBytes() {
    // Records have no separators, so each must be exactly 65 characters: resize pads a short text
    // and would cut a long one, and a wrong length would shift all the records after it.
    auto rec = [](std::string t) {
      t.resize(65, ' ');
      return t;
    };
    std::string out;
    for (int i = 1; i <= 5; ++i) out += rec("  HEADER TITLE " + std::to_string(i) + "  ");
    std::string date = "01-02-2026 NAKISKA";
    // 3 characters in front, 43 for date and place, and 19 behind add up to the 65 of a record.
    date.resize(43, ' ');
    out += rec("XXX" + date + "SXMFIS0000.00 0 00 ");
    for (int i = 1; i <= 3; ++i) out += rec(" HEADER FOOTER " + std::to_string(i));
    out += rec("M16");
    return out;
  }
};

TEST_F(SXLadderTest, HeatsKnowTheirNumbersAndRounds) {
  SXLadder ladder;
  for (int h = 1; h <= 16; ++h) {
    EXPECT_EQ(ladder.Heat(h).GetHeatNumber(), h);
    // Each heat set is the number of heats in its round: heats 1 to 8 give 8, 9 to 12 give 4, 13
    // and 14 give 2, and the two finals give 1.
    EXPECT_EQ(ladder.Heat(h).GetHeatSet(), h <= 8 ? 8 : h <= 12 ? 4 : h <= 14 ? 2 : 1);
    EXPECT_EQ(ladder.Heat(h).getDisplayNumber(), h);
  }
  // Asking for a heat outside 1 to 16 raises an error, whereas placing a racer in one is silently
  // ignored, as a later test shows.
  EXPECT_EQ(ErrorOf([&] { ladder.Heat(17); }), common::kErrSubscript);
  EXPECT_EQ(ErrorOf([&] { ladder.Heat(0); }), common::kErrSubscript);
}

TEST_F(SXLadderTest, HeatKeysPlaceRacersInTheirRound) {
  struct Case {
    std::string key;
    int heat;  // 0: placed nowhere
    int16_t slot;
  };
  // A key reads as round, heat and slot. In rounds 8, 4 and 2 the heat must belong to that round,
  // so "4_13_1" places nobody. In round 1, heat 15 is the small final, and the other heats tried,
  // 7 and 16, land in heat 16.
  const Case cases[] = {
      {"1_15_2", 15, 2}, {"1_07_2", 16, 2}, {"1_16_4", 16, 4}, {"4_10_3", 10, 3},
      {"8_01_1", 1, 1},  {"8_08_4", 8, 4},  {"2_13_2", 13, 2}, {"2_14_1", 14, 1},
      {"3_01_1", 0, 0},  {"4_01_1", 0, 0},  {"4_13_1", 0, 0},  {"8_09_1", 0, 0},
      {"2_12_1", 0, 0},  {"8_00_1", 0, 0},  {"8_01_5", 0, 0},  {"8_01_0", 0, 0},
      {"8_x_1", 0, 0},   {"8_01", 0, 0},    {"", 0, 0},        {"8_01_1.5", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // A new ladder for each key, so that a racer from the case before cannot pass for a hit.
    SXLadder ladder;
    ladder.AddRacer(c.key, "NAME", "12", "", "3", "U16", "SUI", 1);
    if (c.heat == 0) {
      EXPECT_TRUE(FilledHeats(ladder).empty());
      continue;
    }
    EXPECT_EQ(FilledHeats(ladder), std::vector<int>{c.heat});
    // The one racer has the best key; the empty slots' blank keys come before him.
    EXPECT_EQ(ColourOf(ladder, c.heat, "NAME"), 4);
    EXPECT_EQ(ladder.Heat(c.heat).returnFinishBib(1), "12");
    // With the three empty slots moved behind him the racer goes from colour 4 to colour 1.
    ladder.MoveEmptySlotsDown();
    EXPECT_EQ(ColourOf(ladder, c.heat, "NAME"), 1);
  }
}

TEST_F(SXLadderTest, HeatNumbersOutsideTheLadderPlaceNothing) {
  SXLadder ladder;
  for (int16_t h : {int16_t{0}, int16_t{17}, int16_t{-1}, int16_t{100}})
    ladder.AddracerNum(h, 1, "NAME", "1", "", "1", "", "", 0);
  // A valid heat with slot 5 is ignored in the same way.
  ladder.AddracerNum(3, 5, "NAME", "1", "", "1", "", "", 0);
  EXPECT_TRUE(FilledHeats(ladder).empty());
}

TEST_F(SXLadderTest, StartNumbersMustLeaveRoomForTheRoundsOfTheLadder) {
  struct Case {
    int size;
    int16_t s8, s4, s2, s1;
    bool ok;
  };
  // Each round's start must be at least the previous start plus that round's heats: for 32, starts
  // 1, 9, 13 and 15 just fit, while 14 for the finals collides with heat 14. The first round run
  // must start at 1 or higher. Rounds the ladder does not run are not checked, so size 8 accepts 0
  // and 8 in front of 1 and 3. Size 24 passes with 1 and 5, so its first start is not held to
  // eight heats of room.
  const Case cases[] = {
      {32, 1, 9, 13, 15, true},  {32, 21, 31, 41, 51, true}, {32, 1, 5, 13, 15, false},
      {32, 1, 9, 13, 14, false}, {32, 0, 9, 13, 15, false},  {32, 1, 9, 11, 15, false},
      {16, 0, 1, 5, 7, true},    {16, 0, 1, 3, 7, false},    {16, 0, 1, 5, 6, false},
      {16, 0, 0, 5, 7, false},   {8, 0, 8, 1, 3, true},      {8, 0, 8, 1, 2, false},
      {8, 0, 8, 0, 3, false},    {24, 1, 5, 13, 15, true},   {24, 0, 0, 1, 2, false},
  };
  const SXLadder ladder;
  for (const Case& c : cases)
    EXPECT_EQ(ladder.CheckHeatNumbering(c.size, c.s8, c.s4, c.s2, c.s1), c.ok)
        << c.size << ": " << c.s8 << " " << c.s4 << " " << c.s2 << " " << c.s1;
}

TEST_F(SXLadderTest, HeatNumberingTakesTheOperatorsNumbers) {
  struct Case {
    int size;
    std::vector<std::string> answers;
    std::vector<int> shown;  // heats 1..16; empty: own numbers and the overlap message
  };
  // A start number counts on through its round, 21 giving 21 to 28. For a ladder of 16 the unused
  // first round starts at 0, and for a ladder of 8 the unused rounds start at 0 and 8. A blank or
  // non-numeric answer ends like an overlap.
  const Case cases[] = {
      {32,
       {"21", "31", "41", "51"},
       {21, 22, 23, 24, 25, 26, 27, 28, 31, 32, 33, 34, 41, 42, 51, 52}},
      // Rounds the ladder does not run keep numbers out of the others' way.
      {16, {"1", "5", "7"}, {0, 1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7, 8}},
      {8, {"1", "3"}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1, 2, 3, 4}},
      {32, {"1", "5", "13", "15"}, {}},
      {16, {"1", "3", "7"}, {}},
      {32, {"1", "9", "13", "14"}, {}},
      {16, {"1", "", "7"}, {}},
      {8, {"1", "x"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.size) + " ladder, first answer " + c.answers[0]);
    // New dialogs and a reset ladder keep prompt counts, racers and numbers of one case out of the
    // next.
    NewDialogs();
    ResetLadderState();
    FillFirstRound(CurrentLadder, c.size);
    // The 99 has to disappear both ways: an accepted numbering overwrites it, and a refused one
    // puts back the heat's own 5.
    CurrentLadder.Heat(5).SetDisplayNumber(99);  // an earlier numbering
    AnswerStarts(c.answers);
    CurrentLadder.HeatNumbering();
    // All start questions are asked before the check, so a bad early answer does not shorten the
    // series.
    EXPECT_EQ(PromptCount(kRound), static_cast<int>(c.answers.size()));
    EXPECT_EQ(PromptCount(kOverlap), c.shown.empty() ? 1 : 0);
    std::vector<int> shown = c.shown;
    if (shown.empty()) shown = OwnNumbers();
    // A display number of 0 shows the heat's own number.
    for (size_t i = 0; i < shown.size(); ++i)
      if (shown[i] == 0) shown[i] = static_cast<int>(i) + 1;
    EXPECT_EQ(Shown(CurrentLadder), shown);
  }
}

TEST_F(SXLadderTest, TheQuestionsOfHeatNumbering) {
  FillFirstRound(CurrentLadder, 16);
  dialogs->Answer(kStandard, "0");
  CurrentLadder.HeatNumbering();  // the inputs unanswered: the defaults stand
  EXPECT_TRUE(CurrentLadder.QuarterFinalFlag);
  EXPECT_FALSE(CurrentLadder.RoundOfEightFlag);
  const auto& views = dialogs->Views();
  // One yes/no question and three inputs, for the quarter-finals, semi-finals and finals.
  ASSERT_EQ(views.size(), 4u);
  EXPECT_EQ(views[0].prompt.find(kStandard), 0u);
  EXPECT_EQ(views[0].title, "Trivenko Query");
  EXPECT_EQ(views[0].buttons[0], "&Yes");
  EXPECT_EQ(views[0].cancelCaption, "&No");
  // The defaults leave no gaps: four quarter-finals from 1 put the semi-finals at 5, and two of
  // those put the finals at 7.
  const std::string defaults[] = {"1", "5", "7"};
  for (size_t i = 1; i <= 3; ++i) {
    EXPECT_TRUE(views[i].hasInput);
    EXPECT_EQ(views[i].inputText, defaults[i - 1]);
    EXPECT_EQ(views[i].format, 4);
    EXPECT_EQ(views[i].maxLength, 3);
    EXPECT_EQ(views[i].title, "Trivenko Query");
  }
  // Heat 1 received the display number 0 and so shows its own 1; heat 2 received 1, which is why 1
  // appears twice at the front.
  EXPECT_EQ(Shown(CurrentLadder),
            (std::vector<int>{1, 1, 2, 3, 4, 5, 6, 7, 1, 2, 3, 4, 5, 6, 7, 8}));

  // Yes after a custom numbering: every heat shows its own number again.
  NewDialogs();
  // The racer in heat 9 is still there from the first part, so the ladder keeps counting as one of
  // 16 in both further runs.
  dialogs->Answer(kStandard, "1");
  CurrentLadder.HeatNumbering();
  EXPECT_EQ(Shown(CurrentLadder), OwnNumbers());
  EXPECT_EQ(PromptCount(kRound), 0);

  NewDialogs();
  // Four quarter-finals from 1 reach up to 4, so a semi-final start of 3 overlaps.
  AnswerStarts({"1", "3", "7"});
  CurrentLadder.HeatNumbering();
  ASSERT_FALSE(dialogs->Views().empty());
  EXPECT_EQ(dialogs->Views().back().title, "Error Message");
}

TEST_F(SXLadderTest, ClearingEmptiesEveryHeatAndKeepsTheNumbers) {
  SXLadder ladder;
  // Every heat gets a racer first, so that a heat missed by the clearing would show up in
  // FilledHeats.
  for (int16_t h = 1; h <= 16; ++h) ladder.AddracerNum(h, 2, "NAME", "1", "", "1", "", "", 0);
  ladder.Heat(3).SetDisplayNumber(30);
  ladder.ClearAllHeats();
  EXPECT_TRUE(FilledHeats(ladder).empty());
  EXPECT_EQ(ladder.Heat(3).getDisplayNumber(), 30);
  EXPECT_EQ(ladder.Heat(16).GetHeatSet(), 1);
}

TEST_F(SXLadderTest, ALadderOfSixteenLoadsFromItsFile) {
  // Works on a copy in the temporary folder, so that the bytes and the folder can be checked after
  // loading.
  const std::string path = CopyOf("SX1-M16.MRC");
  CurrentLadder.LoadHeatsFromFile(path);
  CurrentLadder.MoveEmptySlotsDown();
  EXPECT_EQ(FilledHeats(CurrentLadder), (std::vector<int>{9, 10, 11, 12, 13, 14, 15, 16}));

  // Quarter-final 1: seeds 1, 8, 9 and 16 ranked 11, 18, 19 and 26 by their rank records.
  const SXHeat& q1 = CurrentLadder.Heat(9);
  EXPECT_EQ(NamesByColour(CurrentLadder, 9),
            (std::vector<std::string>{"RACER 01", "RACER 08", "RACER 09", "RACER 16"}));
  EXPECT_EQ(q1.returnracerrank(1), "11");
  EXPECT_EQ(q1.returnracerbib(1), "101");
  EXPECT_EQ(q1.returnracernat(1), "CAN/C01");
  EXPECT_EQ(q1.returnracerdiv(1), "U16");
  EXPECT_EQ(q1.returnracerplace(2), "2");
  EXPECT_EQ(q1.returnFinishName(4), "RACER 16");

  // Seed 3's rank record holds "~" (no rank); seed 5 has none, so his seed stands.
  const SXHeat& q3 = CurrentLadder.Heat(11);
  EXPECT_EQ(q3.returnracername(1), "RACER 03");
  // An empty rank keys as blank and sorts first, which gives him colour 1. The move does not push
  // him back, since his slot holds a racer.
  EXPECT_EQ(q3.returnracerrank(1), "");
  const SXHeat& q2 = CurrentLadder.Heat(10);
  EXPECT_EQ(q2.returnracername(1), "RACER 05");
  // The seed used as a rank keeps its two-character form with a blank in front.
  EXPECT_EQ(q2.returnracerrank(1), " 5");
  EXPECT_EQ(q2.returnFinishName(1), "RACER 13");

  // The non-starter without seed is found by his bib in the quarter-finals.
  const SXHeat& s1 = CurrentLadder.Heat(13);
  const int16_t dns = ColourOf(CurrentLadder, 13, "RACER 04");
  // Stops the test if he is missing: ColourOf would answer 0, and the look-ups below would no
  // longer be about him.
  ASSERT_EQ(dns, 4);
  EXPECT_EQ(s1.returnracerrank(dns), " ");
  EXPECT_EQ(s1.returnracerplace(dns), "DNS");
  EXPECT_EQ(s1.returnracerbib(dns), "104");
  EXPECT_EQ(s1.returnracernat(dns), "CAN/C04");

  // A blank place and a record never written are passed over.
  EXPECT_EQ(NamesByColour(CurrentLadder, 14),
            (std::vector<std::string>{"RACER 02", "RACER 07", "", ""}));
  EXPECT_EQ(CurrentLadder.Heat(14).returnracerrank(3), "????");

  // Small final: place 6 kept as 2 and shown as 6; " 0" placed with place 0.
  const SXHeat& small = CurrentLadder.Heat(15);
  EXPECT_EQ(small.returnFinishPlace(2), "6");
  EXPECT_EQ(small.returnFinishName(2), "RACER 03");
  EXPECT_EQ(ColourOf(CurrentLadder, 15, "RACER 06"), 2);
  EXPECT_EQ(small.returnracerplace(2), " ");
  EXPECT_EQ(small.returnFinishName(0), "RACER 06");
  EXPECT_EQ(CurrentLadder.Heat(16).returnFinishName(1), "RACER 02");

  // Reading writes nothing.
  EXPECT_EQ(testsupport::ReadFileBytes(path), FixtureBytes("SX1-M16.MRC"));
  // A single entry in the folder means that loading created no second file beside the copy.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.path()), {}), 1);
  EXPECT_EQ(common::OpenFileCount(), 0);
  EXPECT_TRUE(dialogs->Prompts().empty());
}

TEST_F(SXLadderTest, ALadderOfThirtyTwoFindsItsNonStarterInTheRoundOfEight) {
  CurrentLadder.LoadHeatsFromFile(Fixture("SX1-M32.MRC"));
  EXPECT_EQ(FilledHeats(CurrentLadder), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // These are the seeds the block rule gives heat 5: with blocks of 8 it is third in the heat
  // order and sixth in the reverse, so slots 1 to 4 hold 3, 8 + 6 = 14, 16 + 3 = 19 and 24 + 6 =
  // 30.
  EXPECT_EQ(NamesByColour(CurrentLadder, 5),
            (std::vector<std::string>{"RACER 03", "RACER 14", "RACER 19", "RACER 30"}));
  EXPECT_EQ(CurrentLadder.Heat(5).returnracerrank(3), "19");
  // Bib 216 is seed 16's; bib 299 is nobody's, so that record is passed over.
  EXPECT_EQ(ColourOf(CurrentLadder, 9, "RACER 16"), 4);
  EXPECT_EQ(CurrentLadder.Heat(9).returnracerplace(4), "DNS");
  CurrentLadder.MoveEmptySlotsDown();
  EXPECT_EQ(NamesByColour(CurrentLadder, 9),
            (std::vector<std::string>{"RACER 01", "RACER 16", "", ""}));
}

TEST_F(SXLadderTest, TextsAndStartNumbersComeFromTheFile) {
  // Shows 91 to 106 beforehand, so that the own numbers expected below can only come from the
  // load.
  for (int h = 1; h <= 16; ++h)
    CurrentLadder.Heat(h).SetDisplayNumber(static_cast<int16_t>(90 + h));
  CurrentLadder.LoadFileTexts(Fixture("SX1-M16.MRC"));
  EXPECT_EQ(CurrentLadder.TitleLines[1], "Title One");
  EXPECT_EQ(CurrentLadder.TitleLines[5], "Title Five");
  EXPECT_EQ(CurrentLadder.FooterLines[1], "Footer One");
  EXPECT_EQ(CurrentLadder.FooterLines[3], "Footer Three");
  EXPECT_EQ(CurrentLadder.VersionText, "Trivenko 1.0.0");
  EXPECT_EQ(CurrentLadder.VersionText2, "SX1");
  EXPECT_EQ(Shown(CurrentLadder), OwnNumbers());  // "0", blank, "0", "0"

  const std::string path = CopyOf("SX1-M32.MRC");
  // One start for each round, with 8, 4, 2 and 1 as its heat set. Blank and "0" both mean own
  // numbers, so only heats 1 to 8 count from 21 and the finals from 41.
  const std::string starts[] = {"21", "", "0", "41"};
  for (int16_t i = 0; i < 4; ++i) {
    LadderFields f;
    f[13] = starts[i];
    WriteLadderRecord(path, 200, static_cast<int16_t>(11 + i), f);
  }
  CurrentLadder.LoadFileTexts(path);
  EXPECT_EQ(Shown(CurrentLadder),
            (std::vector<int>{21, 22, 23, 24, 25, 26, 27, 28, 9, 10, 11, 12, 13, 14, 41, 42}));

  // A file without text records: empty lines, own numbers.
  CurrentLadder.LoadFileTexts(Fixture("heat9-slot2.LDR"));
  EXPECT_EQ(CurrentLadder.TitleLines[1], "");
  EXPECT_EQ(CurrentLadder.VersionText, "");
  EXPECT_EQ(Shown(CurrentLadder), OwnNumbers());
}

TEST_F(SXLadderTest, AGarbledFileLoadsWhatItCanAndWritesNothing) {
  const std::string path = CopyOf("letters.MRC");
  CurrentLadder.LoadHeatsFromFile(path);
  CurrentLadder.LoadFileTexts(path);
  // Letters in the seeds: placed without name, the seed text as rank.
  const SXHeat& q1 = CurrentLadder.Heat(9);
  // The bib comes with the placing and does not depend on the seed, so it is there even though no
  // name could be found.
  EXPECT_EQ(q1.returnFinishBib(1), "101");
  EXPECT_EQ(q1.returnFinishName(1), "");
  EXPECT_EQ(q1.returnFinishBib(3), "109");
  // Letters in the places: passed over.
  EXPECT_EQ(q1.returnFinishBib(2), "");
  EXPECT_EQ(CurrentLadder.Heat(10).returnFinishBib(4), "");
  EXPECT_EQ(CurrentLadder.Heat(10).returnFinishBib(3), "105");
  // A rank that is no number is shown as it stands.
  EXPECT_EQ(CurrentLadder.Heat(10).returnracerrank(ColourOf(CurrentLadder, 10, "RACER 05")), "zz");
  // Start numbers that are no whole number count as blank.
  EXPECT_EQ(Shown(CurrentLadder),
            (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 31, 32, 15, 16}));
  EXPECT_EQ(testsupport::ReadFileBytes(path), FixtureBytes("letters.MRC"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.path()), {}), 1);
}

TEST_F(SXLadderTest, ACutFilePlacesOnlyItsWholeRecords) {
  const std::string path = CopyOf("cut-in-record.MRC");
  CurrentLadder.LoadHeatsFromFile(path);
  CurrentLadder.LoadFileTexts(path);
  // The heats still answer with bibs below, so a racer placed without his entry in the list leaves
  // IsEmpty true. That is why the following checks look at bibs, not at FilledHeats.
  EXPECT_EQ(FilledHeats(CurrentLadder), std::vector<int>{});  // the racer list is cut off
  for (int h = 9; h <= 12; ++h)
    for (int16_t place = 1; place <= 4; ++place)
      EXPECT_FALSE(CurrentLadder.Heat(h).returnFinishBib(place).empty()) << h << "/" << place;
  // The cut lies between the first and second place of this semi-final: the record before it
  // counts, the broken one places nobody.
  EXPECT_EQ(CurrentLadder.Heat(13).returnFinishBib(1), "101");
  EXPECT_EQ(CurrentLadder.Heat(13).returnFinishBib(2), "");  // half a record
  EXPECT_EQ(CurrentLadder.Heat(14).returnFinishBib(1), "");
  EXPECT_EQ(CurrentLadder.TitleLines[1], "");
  EXPECT_EQ(testsupport::ReadFileBytes(path), FixtureBytes("cut-in-record.MRC"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tmp.path()), {}), 1);
}

TEST_F(SXLadderTest, TextsFromTheRaceHeader) {
  // LoadLadderHeader takes no path. It finds SX1.HDR through the race folder and name, so both
  // must be set before the call.
  racefile::RaceFolder = tmp.folder();
  racefile::RaceName = "SX1";
  shell::VersionText = "1.2.3";
  // Marker texts, to tell lines that were left alone from lines that were emptied.
  CurrentLadder.TitleLines[1] = "EARLIER";
  CurrentLadder.VersionText = "EARLIER";

  CurrentLadder.LoadLadderHeader();  // no header file: the lines stay
  EXPECT_EQ(CurrentLadder.TitleLines[1], "EARLIER");
  testsupport::WriteFileBytes(tmp.file("SX1.HDR"), "");
  CurrentLadder.LoadLadderHeader();  // an empty header likewise
  EXPECT_EQ(CurrentLadder.VersionText, "EARLIER");

  // The same file now holds ten full records; the blanks around titles and footers must be gone
  // after loading. The version comes from the shell and the second version text from the race
  // name, not from these records.
  testsupport::WriteFileBytes(tmp.file("SX1.HDR"), HeaderBytes());
  CurrentLadder.LoadLadderHeader();
  for (size_t i = 1; i <= 5; ++i)
    EXPECT_EQ(CurrentLadder.TitleLines[i], "HEADER TITLE " + std::to_string(i));
  for (size_t i = 1; i <= 3; ++i)
    EXPECT_EQ(CurrentLadder.FooterLines[i], "HEADER FOOTER " + std::to_string(i));
  EXPECT_EQ(CurrentLadder.VersionText, "1.2.3");
  EXPECT_EQ(CurrentLadder.VersionText2, "SX1");
}

TEST_F(SXLadderTest, OpeningAnotherRaceEmptiesTheLadder) {
  CurrentLadder.AddracerNum(9, 1, "NAME", "1", "", "1", "", "", 0);
  CurrentLadder.Heat(9).SetDisplayNumber(21);
  CurrentLadder.TitleLines[1] = "TITLE";
  LadderSizeText = "16";
  // The general race reset must reach the ladder too, or racers, numbers and titles of one race
  // would appear under the next.
  racefile::ResetAllRaceState();
  EXPECT_TRUE(FilledHeats(CurrentLadder).empty());
  EXPECT_EQ(Shown(CurrentLadder), OwnNumbers());
  EXPECT_EQ(CurrentLadder.TitleLines[1], "");
  EXPECT_EQ(LadderSizeText, "");
}

}  // namespace
