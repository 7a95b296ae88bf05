// The ladder results load: the timing program's result file of a ladder of 16 ranked into
// the race's copy and the racers, the ranking's DNS rules, and the refusals that leave the
// race, the old copy and the settings as they were.
#include "skicross/LadderResultsLoad.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "LadderRace.h"
#include "platform/Settings.h"
#include "skicross/LadderFile.h"

using namespace skicross;

namespace {

const std::string kLoaded = "Kalvo Ladder file has been successfully Loaded";

class LadderResultsLoadTest : public sxtest::LadderRaceTest {
 protected:
  void SetUp() override {
    LadderRaceTest::SetUp();
    std::filesystem::create_directories(common::NativePath(Kalvo()));
  }
  std::string Kalvo() const { return tmp.file("kalvo"); }
  // The fixture result file in the timing program's folder under a name.
  std::string Result(const std::string& name, const std::string& bytes) {
    const std::string path = Kalvo() + "/" + name;
    testsupport::WriteFileBytes(path, bytes);
    return path;
  }
  // Sixteen racers seeded for the ladder of 16 (ladder bibs 21..36), one with ladder bib 12
  // who is in no heat, one ranked beyond the ladder, a deleted one with a ladder bib of the
  // ladder and one without rank.
  void Racers() {
    std::vector<sxtest::LadderRacer> racers = Ranked(16, "M16");
    racers.push_back({"OUT WITH BIB", "12", "40", "", "U18", "CAN", ""});
    racers.push_back({"BEYOND", " ", "41", "~~~~~~~~", "U18", "CAN", ""});
    racers.push_back({"DELETED RECORD", "21", "1", "4_01_1", "U18", "CAN", ""});
    racers.push_back({"NO RANK", " ", "", "", "U18", "CAN", ""});
    WriteRacers(racers);
  }
  std::string Copy() const { return tmp.file("SX1-M16.MRC"); }
  std::string Settings() const {
    const std::string path = platform::SettingsFilePath("Trivenko");
    return std::filesystem::exists(path) ? testsupport::ReadFileBytes(path) : "";
  }
  void RaceFilesWithData() {
    for (const char* ext : {"CLC", "OFC", "SD2", "SD6"})
      testsupport::WriteFileBytes(Path(ext), "x");
  }
  static LadderFields At(const std::string& path, int h, int s) {
    LadderFields f;
    ReadLadderRecord(path, static_cast<int16_t>(h), static_cast<int16_t>(s), f);
    return f;
  }
  // Seed numbers (column 1, trimmed) of the ranked rows in table order.
  static std::vector<std::string> Seeds(const LadderRanking& table) {
    std::vector<std::string> seeds;
    for (size_t r = 1; r <= 32; ++r)
      if (table[9][r] != "????????") seeds.push_back(common::TrimStr(table[1][r]));
    return seeds;
  }
};

TEST_F(LadderResultsLoadTest, TheResultFileRanksTheRacers) {
  Header("M", "M16");
  Racers();
  RaceFilesWithData();
  chosenFile = Result("SX1-M16.MdL", FixtureBytes("SX1-M16.MdL"));
  ASSERT_TRUE(LoadLadderResults());

  ASSERT_EQ(fileRequests.size(), 1u);
  EXPECT_FALSE(fileRequests[0].save);
  EXPECT_EQ(fileRequests[0].title, "Load Kalvo Ladder Result");
  EXPECT_EQ(fileRequests[0].filter, "Kalvo Ladder (*.MdL or *.FdL)|*.MdL;*.FdL");
  EXPECT_EQ(PromptCount(kLoaded), 1);
  EXPECT_EQ(LadderSizeText, "16");
  EXPECT_EQ(platform::GetSetting("Trivenko", "Paths", "Exchange Paths"), Kalvo() + "/");

  // Racer fields 43, 44, 24, 25 and 26 by record (seed n is record n).
  struct Expect {
    int rec;
    const char *status, *rank, *first, *second, *code;
  } expected[] = {
      {2, "   ", "  1", "4_04_1  ", "K16     ", "1_00_1  "},
      {1, "   ", "  2", "4_01_1  ", "        ", "1_00_2  "},
      {3, "   ", "  3", "4_03_1  ", "        ", "1_00_3  "},
      {5, "   ", "  4", "4_02_2  ", "        ", "1_00_4  "},
      {4, "   ", "  5", "4_02_1  ", "        ", "2_00_5  "},
      {9, "   ", "  6", "4_01_3  ", "        ", "2_00_6  "},
      {6, "   ", "  7", "4_03_2  ", "        ", "2_00_7  "},
      {10, "   ", "  8", "4_04_3  ", "        ", "2_00_8  "},
      {8, "   ", "  9", "4_01_2  ", "        ", "4_03_1  "},
      {12, "   ", " 10", "4_02_3  ", "        ", "4_03_2  "},
      {14, "   ", " 11", "4_03_4  ", "        ", "4_03_3  "},
      {7, "   ", " 12", "4_04_2  ", "        ", "4_03_4  "},
      {16, "   ", " 13", "4_01_4  ", "        ", "4_04_1  "},
      {11, "   ", " 14", "4_03_3  ", "        ", "4_04_3  "},
      {15, "   ", " 15", "4_04_4  ", "        ", "4_04_4  "},
      {13, "DNS", " 16", "4_02_4  ", "        ", "4_ZZ_4  "},
  };
  for (const Expect& e : expected) {
    const racefile::RacerRecord rec = Record(e.rec);
    EXPECT_EQ(rec.Text(43), e.status) << e.rec;
    EXPECT_EQ(rec.Text(44), e.rank) << e.rec;
    EXPECT_EQ(rec.Text(24), e.first) << e.rec;
    EXPECT_EQ(rec.Text(25), e.second) << e.rec;
    EXPECT_EQ(rec.Text(26), e.code) << e.rec;
  }
  // Outside the ladder: the qualification rank; the deleted racer is left alone.
  EXPECT_EQ(Record(17).Text(44), " 40");
  EXPECT_EQ(Record(17).Text(26), "        ");
  EXPECT_EQ(Record(18).Text(44), " 41") << "a blank ladder bib is in no row";
  EXPECT_EQ(Record(18).Text(43), "   ");
  EXPECT_EQ(Record(19).Text(44), "   ");
  EXPECT_EQ(Record(20).Text(44), "   ");

  // The copy: each racer's latest heat carries his rank; small-final places 5..8 read 1..4.
  const LadderFields small = At(Copy(), 15, 1);  // seed 9, place 6
  EXPECT_EQ(small[3], " 2");
  EXPECT_EQ(small[6], "6");
  EXPECT_EQ(At(Copy(), 16, 3)[6], "1");
  EXPECT_EQ(At(Copy(), 16, 3)[3], " 1");
  EXPECT_EQ(At(Copy(), 10, 4)[6], "16") << "the DNS racer's place 0 and blank rank";
  EXPECT_EQ(At(Copy(), 10, 4)[3], "  ");
  EXPECT_EQ(At(Copy(), 9, 1)[6], "") << "seed 1 ranked in his final only";
  // The chosen file itself is not changed.
  EXPECT_EQ(testsupport::ReadFileBytes(chosenFile), FixtureBytes("SX1-M16.MdL"));

  // New ranks outdate the points calculation and the results.
  for (const char* ext : {"CLC", "OFC", "SD2", "SD6"})
    EXPECT_FALSE(std::filesystem::exists(Path(ext))) << ext;
}

TEST_F(LadderResultsLoadTest, LoadingTheSameFileTwiceGivesTheSame) {
  Header("M", "M16");
  Racers();
  chosenFile = Result("SX1-M16.MdL", FixtureBytes("SX1-M16.MdL"));
  ASSERT_TRUE(LoadLadderResults());
  const std::string racers = testsupport::ReadFileBytes(Path("RCR"));
  const std::string copy = testsupport::ReadFileBytes(Copy());
  RaceFilesWithData();
  ASSERT_TRUE(LoadLadderResults());
  EXPECT_EQ(testsupport::ReadFileBytes(Path("RCR")), racers);
  EXPECT_EQ(testsupport::ReadFileBytes(Copy()), copy);
  // Nothing changed in the racers, so the calculation stands.
  EXPECT_TRUE(std::filesystem::exists(Path("CLC")));
}

TEST_F(LadderResultsLoadTest, TheRankingOrdersTheRowsByRound) {
  racefile::LadderCode = "M16";
  LadderSizeText = "16";
  const std::string path = tmp.file("SX1-M16.MRC");
  testsupport::WriteFileBytes(path, FixtureBytes("SX1-M16.MdL"));
  LadderRanking table;
  ReadLadderRanking(path, table);
  ASSERT_EQ(table.size(), 10u);
  ASSERT_EQ(table[0].size(), 33u);
  EXPECT_EQ(Seeds(table), (std::vector<std::string>{"2", "1", "3", "5", "4", "9", "6", "10", "8",
                                                    "12", "14", "7", "16", "11", "15", "13"}));
  // The last sort is by rank as text: the sixteen rows of the never-written heats 1..8 (no
  // rank, "??", "????????") come first, the ranks 1..16 after them.
  EXPECT_EQ(table[6][17], "  1");
  EXPECT_EQ(table[6][32], " 16");
  for (size_t r = 1; r <= 16; ++r) {
    EXPECT_EQ(table[1][r], "??") << r;
    EXPECT_EQ(table[9][r], "????????") << r;
    EXPECT_EQ(table[6][r], "") << r;
  }
}

TEST_F(LadderResultsLoadTest, DidNotStartSlotsByRound) {
  racefile::LadderCode = "M16";
  LadderSizeText = "16";
  struct Case {
    int heat, slot;
    std::string seed, bib;
    std::vector<std::string> seeds;  // ranked rows afterwards
    int dnsRow;                      // the DNS row's rank, 0 for none
    std::string dnsCode;
  } cases[] = {
      // An open seed that did not start in the quarter-finals is no racer.
      {10,
       4,
       "??",
       "",
       {"2", "1", "3", "5", "4", "9", "6", "10", "8", "12", "14", "7", "16", "11", "15"},
       0,
       ""},
      // In a semi-final, the same: the finals rank as before.
      {13,
       4,
       "??",
       "",
       {"2", "1", "3", "5", "4", "9", "6", "10", "8", "12", "14", "7", "16", "11", "15", "13"},
       0,
       ""},
      // In the big final he keeps his place among the finalists, seeded from his first slot.
      {16,
       3,
       "??",
       "22",
       {"1", "3", "5", "2", "4", "9", "6", "10", "8", "12", "14", "7", "16", "11", "15", "13"},
       4,
       "1_ZZ_4"},
      // A seeded racer who did not start in the big final ranks behind its finishers.
      {16,
       1,
       " 1",
       "21",
       {"2", "3", "5", "1", "4", "9", "6", "10", "8", "12", "14", "7", "16", "11", "15", "13"},
       4,
       "1_ZZ_4"},
  };
  for (const Case& c : cases) {
    const std::string path = tmp.file("SX1-M16.MRC");
    testsupport::WriteFileBytes(path, FixtureBytes("SX1-M16.MdL"));
    LadderFields f = At(path, c.heat, c.slot);
    f[1] = c.seed;
    f[2] = c.bib;
    f[4] = "DNS";
    WriteLadderRecord(path, static_cast<int16_t>(c.heat), static_cast<int16_t>(c.slot), f);
    LadderRanking table;
    ReadLadderRanking(path, table);
    EXPECT_EQ(Seeds(table), c.seeds) << c.heat << "/" << c.slot;
    if (c.dnsRow > 0) {
      const size_t row = static_cast<size_t>(32 - static_cast<int>(c.seeds.size()) + c.dnsRow);
      EXPECT_EQ(table[9][row], c.dnsCode);
      EXPECT_EQ(table[4][row], "DNS");
      EXPECT_EQ(table[6][row], "  4");
    }
  }
}

TEST_F(LadderResultsLoadTest, FindRacerInLadderFindsTheLatestHeat) {
  const std::string path = Result("SX1-M16.MdL", FixtureBytes("SX1-M16.MdL"));
  struct Case {
    std::string seed, bib;
    bool found;
    int heat, slot;
  } cases[] = {
      {" 2", " 22", true, 16, 3}, {"9", "29", true, 15, 1}, {"8", "28", true, 9, 2},
      {"8", "29", false, -1, -1}, {"", "", false, -1, -1},  {"??", "", false, -1, -1},
  };
  for (const Case& c : cases) {
    int16_t heat = -1;
    int16_t slot = -1;
    EXPECT_EQ(FindRacerInLadder(path, c.seed, c.bib, heat, slot), c.found) << c.seed;
    EXPECT_EQ(heat, c.heat) << c.seed;
    EXPECT_EQ(slot, c.slot) << c.seed;
  }
}

TEST_F(LadderResultsLoadTest, ARefusalStoresNothing) {
  const std::string fixture = FixtureBytes("SX1-M16.MdL");
  std::string letters = fixture;
  letters.replace(static_cast<size_t>((12 - 1) * 6) * 56 + 7, 2, "A1");  // heat 12 slot 1
  struct Case {
    std::string code, name, bytes, message;
    bool asked;  // the file dialog was shown
  } cases[] = {
      {"M16", "SX1-F16.FdL", fixture, "File indicated is wrong Gender", true},
      {"M16", "SX2-M16.MdL", fixture, "is not the ladder of this race", true},
      {"M16", "SX1-M32.MdL", fixture, "is not the ladder of this race", true},
      {"M16", "SX1-M48.MdL", fixture, "is not the ladder of this race", true},
      {"M16", "M16.MdL", fixture, "is not the ladder of this race", true},
      {"M16", "SX1-M16.MdL", letters, "a place or ladder rank is not a number", true},
      {"M16", "SX1-M16.MdL", "", "File Contained no Ladder Information", true},
      {"M16", "SX1-M16.MdL", std::string(56 * 300, ' '), "File Contained no Ladder", true},
      {"M16", "SX1-M16.MdL", std::string(56 * 300, '\0'), "File Contained no Ladder", true},
      {"M48", "SX1-M48.MdL", fixture, "The ladder code of this race is not", false},
      {"", "SX1-M16.MdL", fixture, "The ladder code of this race is not", false},
      {"M16", "", fixture, "", true},  // Cancel
  };
  for (const Case& c : cases) {
    NewDialogs();
    fileRequests.clear();
    Header("M", c.code);
    Racers();
    RaceFilesWithData();
    testsupport::WriteFileBytes(Copy(), "old copy");
    platform::SaveSetting("Trivenko", "Paths", "Exchange Paths", "/old/place/");
    const std::string racers = testsupport::ReadFileBytes(Path("RCR"));
    const std::string settings = Settings();
    chosenFile = c.name.empty() ? "" : Result(c.name, c.bytes);

    EXPECT_FALSE(LoadLadderResults()) << c.name;
    EXPECT_EQ(fileRequests.size(), c.asked ? 1u : 0u) << c.name;
    if (c.message.empty()) EXPECT_TRUE(dialogs->Prompts().empty());
    else EXPECT_EQ(PromptCount(c.message), 1) << c.name << " " << c.message;
    EXPECT_EQ(PromptCount(kLoaded), 0);
    EXPECT_EQ(testsupport::ReadFileBytes(Path("RCR")), racers) << c.name;
    EXPECT_EQ(testsupport::ReadFileBytes(Copy()), "old copy") << c.name;
    EXPECT_EQ(Settings(), settings) << c.name;
    EXPECT_TRUE(std::filesystem::exists(Path("CLC"))) << c.name;
    EXPECT_FALSE(std::filesystem::exists(tmp.file("SX1-M16.LRC"))) << c.name;
  }
}

TEST_F(LadderResultsLoadTest, AWomensRaceKeepsItsCopyAsLrcAndNamesMayDifferInCase) {
  Header("F", "F16");
  Racers();
  chosenFile = Result("sx1-f16.fdl", FixtureBytes("SX1-M16.MdL"));
  ASSERT_TRUE(LoadLadderResults());
  EXPECT_TRUE(std::filesystem::exists(tmp.file("SX1-F16.LRC")));
  EXPECT_EQ(Record(2).Text(44), "  1");
}

TEST_F(LadderResultsLoadTest, AnEmptyRacerFileStoresNothing) {
  Header("M", "M16");
  testsupport::WriteFileBytes(Path("RCR"), "");
  chosenFile = Result("SX1-M16.MdL", FixtureBytes("SX1-M16.MdL"));
  const std::string settings = Settings();
  EXPECT_FALSE(LoadLadderResults());
  EXPECT_TRUE(dialogs->Prompts().empty());
  EXPECT_FALSE(std::filesystem::exists(Copy()));
  EXPECT_EQ(Settings(), settings);
}

}  // namespace
