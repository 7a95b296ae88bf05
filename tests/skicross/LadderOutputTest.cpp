// The ladder output: the exchange file for the timing program (golden file, open seeds,
// ladder code, heat numbers, refusals) and the ladder built in memory for the report.
#include "skicross/LadderOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "LadderRace.h"
#include "common/DialogScript.h"
#include "platform/Settings.h"
#include "skicross/LadderFile.h"
#include "skicross/LadderSlots.h"
#include "skicross/SXLadder.h"

using namespace skicross;

namespace {

const std::string kStandard = "Will the Heat numbers be standard?";
const std::string kCompetitors = "Indicate the Number of Competitors";
const std::string kOverlap = "Please make sure your Heat numbers will not overlap";
const std::string kNoResults = "Ladder can not be created until Qualification Round Results";
const std::string kComplete = "Output of Kalvo Ladder File Complete";
const std::string kBadCode = "The ladder code of this race is not a gender letter";

class LadderOutputTest : public sxtest::LadderRaceTest {
 protected:
  std::string Out(const std::string& code) const { return Exchange() + "SX1-" + code + ".MRC"; }
  bool Exists(const std::string& path) const {
    return std::filesystem::exists(common::NativePath(path));
  }
  static LadderFields At(const std::string& path, int h, int s) {
    LadderFields f;
    ReadLadderRecord(path, static_cast<int16_t>(h), static_cast<int16_t>(s), f);
    return f;
  }
  static std::string Text(const std::string& path, int line) { return At(path, 200, line)[13]; }
  // The 56 bytes of record n, "" beyond the end of the file.
  static std::string RecordBytes(const std::string& path, int n) {
    const std::string bytes = testsupport::ReadFileBytes(path);
    const size_t at = static_cast<size_t>(n - 1) * 56;
    return at >= bytes.size() ? "" : bytes.substr(at, 56);
  }
  void ExpectGolden(const std::string& path) {
    const std::string golden = Fixture("ladder-out/SX1-M16.MRC");
    if (std::getenv("TRIV_UPDATE_GOLDEN") != nullptr)
      testsupport::WriteFileBytes(golden, testsupport::ReadFileBytes(path));
    EXPECT_EQ(testsupport::ReadFileBytes(path), testsupport::ReadFileBytes(golden));
  }
  // Sixteen ranked racers, one with a club, and two who never enter the ladder.
  void SixteenRacers() {
    Header("M", "M16");
    std::vector<sxtest::LadderRacer> racers = Ranked(16, "M16");
    racers[2].club = "MSA";
    racers.insert(racers.begin() + 4,
                  sxtest::LadderRacer{"deleted record", "99", "3", "4_03_1", "U18", "CAN", ""});
    racers.push_back(sxtest::LadderRacer{"NO LADDER BIB", " ", "17", "4_01_1", "U18", "CAN", ""});
    WriteRacers(racers);
  }
};

TEST_F(LadderOutputTest, SixteenRacersGiveTheGoldenExchangeFile) {
  SixteenRacers();
  dialogs->Answer(kStandard, "1");
  LdrOut(false);

  const std::string path = Out("M16");
  ASSERT_TRUE(Exists(path));
  ExpectGolden(path);
  // What the golden file holds, seen through the record reader.
  const LadderFields first = At(path, 9, 1);
  EXPECT_EQ(first[1], " 1");
  EXPECT_EQ(first[2], " 21");
  EXPECT_EQ(first[3], " 0");
  EXPECT_EQ(first[5], "1");
  EXPECT_EQ(first[7], "4_01_1");
  const LadderFields seven = At(path, 12, 2);  // seed 7 starts in heat 4, slot 2
  EXPECT_EQ(seven[1], " 7");
  EXPECT_EQ(seven[2], " 27");
  const LadderFields list = At(path, 100, 3);
  EXPECT_EQ(list[10], "RACER 3");
  EXPECT_EQ(list[11], "CAN/MSA");
  EXPECT_EQ(list[12], "U18");
  std::string rank;
  EXPECT_TRUE(ReadLadderRankRecord(path, "16", rank));
  EXPECT_EQ(rank, "16");
  EXPECT_EQ(Text(path, 1), "ALPINE SKI CLUB MONT-TREMBLANT");
  EXPECT_EQ(Text(path, 9), "Trivenko 9.8.7");
  EXPECT_EQ(Text(path, 10), "SX1");
  for (int line = 11; line <= 14; ++line) EXPECT_EQ(Text(path, line), "0") << line;
  EXPECT_EQ(testsupport::ReadFileBytes(path).size(), 266u * 56u) << "rank record 16 is last";
  // Heats 1..8 and the finals are not written for a ladder of 16.
  EXPECT_EQ(RecordBytes(path, 1), std::string(56, '\0'));
  EXPECT_EQ(RecordBytes(path, 85), std::string(56, '\0'));
  const std::string bytes = testsupport::ReadFileBytes(path);
  EXPECT_EQ(bytes.find("NO LADDER BIB"), std::string::npos);
  EXPECT_EQ(bytes.find("deleted"), std::string::npos);

  EXPECT_EQ(PromptCount(kCompetitors), 0);
  EXPECT_EQ(PromptCount(kComplete), 1);
  EXPECT_EQ(pickerTitles, std::vector<std::string>{"Indicate Location to Save the Ladder File"});
  EXPECT_EQ(platform::GetSetting("Trivenko", "Paths", "Exchange Paths"), Exchange());
  EXPECT_TRUE(LadderBuildOk);
}

TEST_F(LadderOutputTest, TheSelfTestWritesIntoItsFolderAndRemembersNone) {
  SixteenRacers();
  platform::SaveSetting("Trivenko", "Paths", "Exchange Paths", "/races/exchange/");
  selftest::SelfTestMode = true;
  selftest::SelfTestFolder = tmp.folder();
  selftest::AddScriptedAnswer(kStandard, "1");
  selftest::AddScriptedAnswer(kComplete, "1");
  LdrOut(false);
  EXPECT_EQ(selftest::DialogCount, 0) << selftest::DialogLog;
  ExpectGolden(tmp.file("SX1-M16.MRC"));
  EXPECT_TRUE(pickerTitles.empty());
  EXPECT_EQ(platform::GetSetting("Trivenko", "Paths", "Exchange Paths"), "/races/exchange/");
}

TEST_F(LadderOutputTest, AnOlderFileOfTheSameNameIsWrittenFresh) {
  SixteenRacers();
  // A file of a ladder of 32 under the same name: heats 1..8 and seeds 17..32.
  testsupport::WriteFileBytes(Out("M16"), FixtureBytes("SX1-M32.MRC"));
  ASSERT_FALSE(RecordBytes(Out("M16"), 117).empty());
  dialogs->Answer(kStandard, "1");
  LdrOut(false);
  ExpectGolden(Out("M16"));
  EXPECT_EQ(RecordBytes(Out("M16"), 1), std::string(56, '\0'));
}

TEST_F(LadderOutputTest, FiveRacersMakeALadderOfEightWithThreeOpenSeeds) {
  Header("M", "");
  WriteRacers(Ranked(5, "M08"));
  dialogs->Answer(kStandard, "1");
  LdrOut(false);

  EXPECT_EQ(racefile::LadderCode, "M08");
  EXPECT_EQ(StoredLadderCode(), "M08");
  const std::string path = Out("M08");
  // Seeds 6, 7 and 8 start in heat 14 slots 3 and 4 and heat 13 slot 4.
  struct Open {
    int heat, slot;
    const char* code;
  } open[] = {{14, 3, "2_02_3"}, {14, 4, "2_02_4"}, {13, 4, "2_01_4"}};
  for (const Open& o : open) {
    const LadderFields f = At(path, o.heat, o.slot);
    EXPECT_EQ(f[1], "??") << o.code;
    EXPECT_EQ(f[2], "   ") << o.code;
    EXPECT_EQ(f[7], o.code);
  }
  for (int seed = 6; seed <= 8; ++seed) {
    EXPECT_EQ(RecordBytes(path, 100 + seed), std::string(56, '\0')) << seed;
    EXPECT_EQ(RecordBytes(path, 250 + seed), "") << seed;
  }
  EXPECT_EQ(At(path, 14, 1)[1], " 2");
  EXPECT_EQ(Text(path, 13), "0");
  EXPECT_EQ(Text(path, 14), "0");
}

TEST_F(LadderOutputTest, TheLadderCodeComesFromTheFirstSlotCodeOrIsAsked) {
  struct Case {
    std::string headerCode;
    int racers;
    std::string tableCode;  // of the racers' slot codes
    std::string firstSlot;  // replaces the first racer's slot code when not empty
    std::string answer;     // to the number of competitors
    std::string code;       // ladder code afterwards
    int asked;
  } cases[] = {
      {"", 10, "M16", "", "", "M16", 0},
      {"", 20, "M32", "", "", "M32", 0},
      {"", 7, "M08", "", "", "M08", 0},
      // Another first character settles nothing and no later racer is looked at.
      {"", 10, "M16", "X_01_1", "3", "M32", 1},
      // A racer ranked beyond the ladder is passed over.
      {"", 10, "M16", "~~~~~~~~", "", "M16", 0},
      // A code in force is kept whatever the slot codes say.
      {"M32", 10, "M16", "", "", "M32", 0},
  };
  for (const Case& c : cases) {
    NewDialogs();
    Header("M", c.headerCode);
    std::vector<sxtest::LadderRacer> racers = Ranked(c.racers, c.tableCode);
    if (!c.firstSlot.empty()) racers[0].slotCode = c.firstSlot;
    WriteRacers(racers);
    dialogs->Answer(kCompetitors, c.answer);
    dialogs->Answer(kStandard, "1");
    LdrOut(true);
    EXPECT_EQ(racefile::LadderCode, c.code) << c.racers << " " << c.firstSlot;
    EXPECT_EQ(StoredLadderCode(), c.code) << c.racers << " " << c.firstSlot;
    EXPECT_EQ(PromptCount(kCompetitors), c.asked) << c.racers << " " << c.firstSlot;
  }
}

TEST_F(LadderOutputTest, CancelOnTheNumberOfCompetitorsWritesNothing) {
  for (const bool memory : {false, true}) {
    NewDialogs();
    Header("M", "");
    WriteRacers({{"NO SLOT", "21", "1", "", "U18", "CAN", ""}});
    dialogs->Answer(kCompetitors, "0");
    LdrOut(memory);
    EXPECT_EQ(PromptCount(kCompetitors), 1);
    EXPECT_EQ(StoredLadderCode(), "");
    EXPECT_TRUE(LadderBuildOk);
    EXPECT_TRUE(std::filesystem::is_empty(common::NativePath(Exchange())));
  }
}

TEST_F(LadderOutputTest, CustomHeatNumbersGoIntoTheirTextRecords) {
  struct Case {
    std::string code;
    int racers;
    std::vector<std::string> typed;
    std::vector<std::string> lines;  // text records 11..14
  } cases[] = {
      {"M32", 20, {"1", "9", "13", "15"}, {"1", "9", "13", "15"}},
      {"M16", 10, {"1", "5", "7"}, {"0", "1", "5", "7"}},
      {"M08", 5, {"1", "3"}, {"0", "0", "1", "3"}},
  };
  for (const Case& c : cases) {
    NewDialogs();
    Header("M", c.code);
    WriteRacers(Ranked(c.racers, c.code));
    dialogs->Answer(kStandard, "0");
    for (size_t round = 0; round < c.typed.size(); ++round)
      dialogs->Answer("for Round " + std::to_string(round + 1), c.typed[round]);
    LdrOut(false);
    const std::string path = Out(c.code);
    ASSERT_TRUE(Exists(path)) << c.code;
    for (int line = 11; line <= 14; ++line)
      EXPECT_EQ(Text(path, line), c.lines[static_cast<size_t>(line - 11)]) << c.code << line;
    EXPECT_EQ(PromptCount("for Round "), static_cast<int>(c.typed.size())) << c.code;
    EXPECT_EQ(PromptCount("for Round 4"), c.code == "M32" ? 1 : 0);
    EXPECT_EQ(PromptCount(kComplete), 1) << c.code;
  }
}

TEST_F(LadderOutputTest, OverlappingHeatNumbersStopBeforeAnyFile) {
  Header("M", "M16");
  WriteRacers(Ranked(10, "M16"));
  dialogs->Answer(kStandard, "0");
  dialogs->Answer("for Round 1", "1");
  dialogs->Answer("for Round 2", "3");
  dialogs->Answer("for Round 3", "7");
  LdrOut(false);
  EXPECT_EQ(PromptCount(kOverlap), 1);
  EXPECT_TRUE(pickerTitles.empty());
  EXPECT_FALSE(Exists(Out("M16")));
  EXPECT_TRUE(LadderBuildOk);
}

TEST_F(LadderOutputTest, ACancelledFolderEndsTheRequest) {
  Header("M", "M16");
  WriteRacers(Ranked(10, "M16"));
  dialogs->Answer(kStandard, "1");
  pickFolder = "";
  LdrOut(false);
  EXPECT_EQ(PromptCount("REQUEST TERMINATED"), 1);
  EXPECT_TRUE(std::filesystem::is_empty(common::NativePath(Exchange())));
}

TEST_F(LadderOutputTest, ABlankQualificationRankIsWrittenAsATilde) {
  Header("M", "M08");
  std::vector<sxtest::LadderRacer> racers = Ranked(8, "M08");
  racers[1].qualRank = "";
  // The racer in the ladder's last seed slot: his number is found from his slot too.
  const std::string lastSlot = skicross::LadderSlotOfSeed(8, "02");
  size_t last = 0;
  while (last < racers.size() && common::TrimStr(racers[last].slotCode) != lastSlot) ++last;
  ASSERT_LT(last, racers.size());
  racers[last].qualRank = "";
  WriteRacers(racers);
  dialogs->Answer(kStandard, "1");
  LdrOut(false);
  const std::string path = Out("M08");
  EXPECT_EQ(RecordBytes(path, 252).substr(0, 4), "~   ");
  EXPECT_EQ(At(path, 14, 1)[1], " 2") << "the seed comes from the slot code";
  EXPECT_EQ(RecordBytes(path, 251).substr(0, 4), "1   ");
  EXPECT_EQ(RecordBytes(path, 258).substr(0, 4), "~   ");
  EXPECT_EQ(common::TrimStr(At(path, 100, 8)[10]), racers[last].name);
}

TEST_F(LadderOutputTest, OpenSeedsFillTheLadderCodeInForce) {
  // Twelve racers seeded for a ladder of 32: seeds 13..32 are open in the round of eight.
  Header("M", "M32");
  WriteRacers(Ranked(12, "M32"));
  dialogs->Answer(kStandard, "1");
  LdrOut(false);
  const std::string path = Out("M32");
  int open = 0;
  int racers = 0;
  for (int h = 1; h <= 8; ++h) {
    for (int s = 1; s <= 4; ++s) {
      const LadderFields f = At(path, h, s);
      if (f[1] == "??") ++open;
      else if (!common::TrimStr(f[2]).empty()) ++racers;
      EXPECT_EQ(f[7].substr(0, 2), "8_") << h << "/" << s;
    }
  }
  EXPECT_EQ(open, 20);
  EXPECT_EQ(racers, 12);
  EXPECT_EQ(RecordBytes(path, 9 * 6 - 5), std::string(56, '\0')) << "no quarter-final slot";
}

TEST_F(LadderOutputTest, ASlotCodeThatNamesNoHeatStopsWithoutFile) {
  // The filler of a racer ranked beyond the ladder, no code, and codes whose heat or slot
  // lies outside the ladder (heat 9 of the quarter-finals is heat 17).
  for (const std::string code : {"~~~~~~~~", "", "4_0A_1", "4_09_1", "4_01_5", "4_01_0"}) {
    for (const bool memory : {false, true}) {
      NewDialogs();
      ResetLadderState();
      Header("M", "M16");
      std::vector<sxtest::LadderRacer> racers = Ranked(10, "M16");
      racers[3].slotCode = code;
      WriteRacers(racers);
      dialogs->Answer(kStandard, "1");
      // An exchange file of an earlier output does not outlive the stop.
      testsupport::WriteFileBytes(Out("M16"), std::string(56 * 3, 'x'));
      LdrOut(memory);
      EXPECT_EQ(PromptCount(kNoResults), 1) << code << memory;
      EXPECT_FALSE(LadderBuildOk) << code << memory;
      EXPECT_EQ(Exists(Out("M16")), memory) << code << ": memory mode deletes nothing";
      for (int h = 1; h <= 16; ++h) EXPECT_TRUE(CurrentLadder.Heat(h).IsEmpty()) << code << h;
    }
  }
}

TEST_F(LadderOutputTest, AnEmptyHeaderIsNotWrittenBack) {
  Header("M", "");
  WriteRacers(Ranked(10, "M16"));
  testsupport::WriteFileBytes(Path("HDR"), "");
  LdrOut(false);
  EXPECT_EQ(PromptCount("RACE HEADER INFORMATION MISSING"), 1);
  EXPECT_EQ(testsupport::ReadFileBytes(Path("HDR")), "");
  EXPECT_TRUE(std::filesystem::is_empty(common::NativePath(Exchange())));
}

TEST_F(LadderOutputTest, MemoryModeFillsTheLadderAndWritesNothing) {
  Header("M", "M08");
  WriteRacers(Ranked(5, "M08"));
  LdrOut(true);
  EXPECT_TRUE(dialogs->Prompts().empty());
  EXPECT_TRUE(pickerTitles.empty());
  EXPECT_TRUE(std::filesystem::is_empty(common::NativePath(Exchange())));
  EXPECT_FALSE(std::filesystem::exists(common::NativePath(tmp.file("SX1-M08.MRC"))));
  EXPECT_TRUE(LadderBuildOk);
  // Heat 13: seeds 1, 4, 5 and the open seed 8; heat 14: seeds 2, 3 and open 6, 7.
  int open = 0;
  std::vector<std::string> names;
  for (int h = 13; h <= 14; ++h) {
    for (int16_t c = 1; c <= 4; ++c) {
      const SXHeat& heat = CurrentLadder.Heat(h);
      if (heat.returnracername(c).empty()) {
        ++open;
        EXPECT_EQ(heat.returnracerrank(c), "????");
        EXPECT_EQ(heat.returnracerbib(c), "");
      } else {
        names.push_back(heat.returnracername(c) + "@" + std::to_string(h));
      }
    }
  }
  EXPECT_EQ(open, 3);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"RACER 1@13", "RACER 2@14", "RACER 3@14", "RACER 4@13",
                                             "RACER 5@13"}));
  for (int h = 1; h <= 12; ++h) EXPECT_TRUE(CurrentLadder.Heat(h).IsEmpty()) << h;
}

// Exactly eight racers and a ladder code that names no size: the ladder of eight is full,
// with no open seed.
TEST_F(LadderOutputTest, EightRacersWithoutALadderSizeFillALadderOfEight) {
  Header("M", "M");
  WriteRacers(Ranked(8, "M08"));
  LdrOut(true);
  EXPECT_TRUE(LadderBuildOk);
  int open = 0, named = 0;
  for (int h = 1; h <= 16; ++h) {
    for (int16_t c = 1; c <= 4; ++c) {
      const SXHeat& heat = CurrentLadder.Heat(h);
      if (heat.returnracerrank(c) == "????") ++open;
      if (!heat.returnracername(c).empty()) ++named;
    }
  }
  EXPECT_EQ(open, 0);
  EXPECT_EQ(named, 8);
}

TEST_F(LadderOutputTest, OnlyASkiCrossRaceWithASafeLadderCodeIsWritten) {
  struct Case {
    std::string discipline, gender, code;
    bool refused;  // the ladder code message
  } cases[] = {
      {" S", "M", "M16", false}, {"SX", "M", "M24", true}, {"SX", "M", "../16", true},
      {"SX", "X", "X16", true},  {"SX", "M", "M1/", true},
  };
  for (const Case& c : cases) {
    NewDialogs();
    Header(c.gender, c.code, c.discipline);
    WriteRacers(Ranked(8, "M08"));
    dialogs->Answer(kStandard, "1");
    LdrOut(false);
    EXPECT_EQ(PromptCount(kBadCode), c.refused ? 1 : 0) << c.code;
    EXPECT_TRUE(pickerTitles.empty()) << c.code;
    EXPECT_TRUE(std::filesystem::is_empty(common::NativePath(Exchange()))) << c.code;
  }
}

}  // namespace

// A full disk, on the exchange file or on the records written before it takes its place,
// leaves the earlier file of the same name as it was and says so instead of "Complete".
TEST_F(LadderOutputTest, AFailedWriteLeavesTheEarlierFileWhole) {
  for (const std::string failing : {"SX1-M16.MRC", "SX1-M16.MRC.new"}) {
    NewDialogs();
    SixteenRacers();
    testsupport::WriteFileBytes(Out("M16"), FixtureBytes("SX1-M32.MRC"));
    const std::string before = testsupport::ReadFileBytes(Out("M16"));
    dialogs->Answer(kStandard, "1");
    common::SetWriteFailure(failing);
    LdrOut(false);
    common::SetWriteFailure("");
    EXPECT_EQ(testsupport::ReadFileBytes(Out("M16")), before) << failing;
    EXPECT_EQ(PromptCount("Disk full"), 1) << failing;
    EXPECT_EQ(PromptCount(kComplete), 0) << failing;
    EXPECT_FALSE(LadderBuildOk) << failing;
    EXPECT_FALSE(Exists(Out("M16") + ".new")) << failing;
    EXPECT_EQ(common::OpenFileCount(), 0) << failing;
  }
}

// One record of the draft refused by the disk, every other write and the close going
// through: the draft with its hole never takes the exchange file's place.
TEST_F(LadderOutputTest, OneRefusedRecordLeavesTheEarlierFileWhole) {
  for (const int passing : {0, 7, 40}) {
    NewDialogs();
    SixteenRacers();
    testsupport::WriteFileBytes(Out("M16"), FixtureBytes("SX1-M32.MRC"));
    const std::string before = testsupport::ReadFileBytes(Out("M16"));
    dialogs->Answer(kStandard, "1");
    dialogs->Answer("Error #", "0");  // Ignore
    common::SetWriteFailure("SX1-M16.MRC.new", common::WriteFailureScope::OneWrite, passing);
    LdrOut(false);
    common::SetWriteFailure("");
    EXPECT_EQ(PromptCount("Device I/O error"), 1) << passing;
    EXPECT_EQ(testsupport::ReadFileBytes(Out("M16")), before) << passing;
    EXPECT_EQ(PromptCount(kComplete), 0) << passing;
    EXPECT_FALSE(LadderBuildOk) << passing;
    EXPECT_FALSE(Exists(Out("M16") + ".new")) << passing;
    EXPECT_EQ(common::OpenFileCount(), 0) << passing;
  }
}
