// The competitor entry cards: a CRD file of three racers compared byte for byte with its
// expected file, the run-time fields, the texts by race level, the header's defaults, and
// the runs that end without cards, which leave the earlier CRD file as it was.
#include "reports/EntryCards.h"

#include <cstdlib>
#include <filesystem>

#include "CardRaces.h"
#include "common/FileNumbers.h"
#include "common/StringTable.h"
#include "racefile/FieldTables.h"
#include "racers/PickLists.h"
#include "reports/RacerChoice.h"

namespace {

using reportstest::ExpectGolden;
using reportstest::FixtureRacer;
using reportstest::Lines;
using testsupport::ReadFileBytes;

// clang-format off
const std::vector<FixtureRacer> kRacers = {
    {"CARTER-LONGFELLOW Christopher Maximilian", "0000000", "  MSA", "",  "12", "  5", "U18", "", "CAN"},
    {"ADAMS Ann",  "104567", "  ABC", "0045.50", "  3", "  2", "U16", "", "CAN"},
    {"BAKER Bea",  "",       "MSA",   "1234.50", "",    "",    "SR",  "", "USA"},
};
// clang-format on

class EntryCardsTest : public reportstest::ReportsTest {
 protected:
  // Racers are written before their runs, because the run times go into existing records, numbered
  // from 1 in table order. UseLevel comes last: it reads the finished header into the globals.
  void SetUp() override {
    ReportsTest::SetUp();
    reportstest::SetDateLocation(Path("HDR"), "12-01-2025/MONT-TREMBLANT, QC/CAN");
    reportstest::WriteRacers(Path("RCR"), kRacers);
    // The total is the sum of both runs, 45.30 + 600.00 = 645.30 seconds, which covers times under
    // a minute and of ten minutes.
    reportstest::SetRacerRuns(Path("RCR"), 1, 45.3f, 600.0f, 645.3f);
    reportstest::SetRacerRuns(Path("RCR"), 2, 87.36f, 0, 0);
    reportstest::SetRacerRuns(Path("RCR"), 3, 0, 0, 0, "DNS", "DSQ");
    UseLevel("NAT");
  }
  // Sets level and series type in the header file, then reads it back so the globals follow. The
  // level must have three characters, and the series type must be a single digit, since it is
  // stored as one character.
  void UseLevel(const std::string& level, int seriesType = 0) {
    reportstest::SetRaceHeader(Path("HDR"), " S", "M", level);
    std::string bytes = ReadFileBytes(Path("HDR"));
    // Header records are 65 bytes, so the sixth starts at 325 and the series type is byte 385; the
    // file must be at least that long.
    bytes[5 * 65 + 60] = static_cast<char>('0' + seriesType);
    testsupport::WriteFileBytes(Path("HDR"), bytes);
    ASSERT_EQ(racefile::HDRREAD(Path("HDR"), racefile::HeaderMode::Read), 0);
  }
  // Order 3 sorts by name; 2 prints all racers and 1 only picked ones. Answers added earlier by a
  // test win over these, which lets it override a single question.
  void AnswerAll(const std::string& order = "3", const std::string& all = "2") {
    dialogs.Answer("CARD SIZE", "1");
    dialogs.Answer("ENTER RACE DATE", "15-01-2025");
    dialogs.Answer("ENTER EVENT NAME", "MENS SLALOM - PROVINCIAL CUP");
    dialogs.Answer("ENTER RACER LOCATION", "MONT-TREMBLANT");
    dialogs.Answer("PRINT CARDS SORTED BY", order);
    dialogs.Answer("PRINT ALL RACERS", all);
  }
  std::vector<std::string> CardLines() { return Lines(ReadFileBytes(Path("CRD"))); }
};

TEST_F(EntryCardsTest, ThreeRacersByName) {
  AnswerAll();
  ASSERT_TRUE(reports::RACERCRD());
  // The golden file covers every byte; the checks after it spell out the rules that a difference
  // there would not explain.
  ExpectGolden(Path("CRD"), "three-racers-by-name.CRD");
  EXPECT_EQ(reports::RptPath, Path("CRD"));
  const auto lines = CardLines();
  ASSERT_EQ(lines.size(), 63u);  // no top lines by default, three cards of 21
  for (const auto& line : lines) EXPECT_EQ(line.size(), 39u) << line;
  // ADAMS: run 1 from column 26, the date as typed.
  EXPECT_EQ(lines[13], " 15-01-2025  Time Run 1: 1:27.36 ______");
  EXPECT_EQ(lines[3], " NAME: ADAMS Ann" + std::string(23, ' '));
  EXPECT_EQ(lines[15].substr(25), "______________");
  // BAKER: no bib, no start, no card; the total shows the run-2 status.
  EXPECT_EQ(lines[21 + 5].substr(0, 39), " Start Position: ___   BIB#: ___" + std::string(7, ' '));
  // Points of a thousand or more use all seven characters; below that the first zero becomes a
  // blank, as in CARTER's 000.00.
  EXPECT_EQ(lines[21 + 9].substr(24), "Points: 1234.50");
  EXPECT_NE(lines[21 + 9].find("Card: 0000000"), std::string::npos);
  EXPECT_EQ(lines[21 + 17].substr(25), "DSQ __________");
  // CARTER: the name cut at 32, blank points.
  EXPECT_EQ(lines[42 + 3], " NAME: CARTER-LONGFELLOW Christopher Ma");
  EXPECT_NE(lines[42 + 9].find("Points:  000.00"), std::string::npos);
  EXPECT_EQ(lines[42 + 13].substr(25), "0:45.30 ______");
  EXPECT_EQ(lines[42 + 15].substr(25), "10:00.00 _____");
  // The sort order is global, so the run has to empty it before it ends.
  EXPECT_TRUE(racefile::SortRecNo.empty());
}

TEST_F(EntryCardsTest, CardTimeFieldByValueAndStatus) {
  racefile::DefineRecordFields("RCR");
  auto& f = racefile::cFLD;
  struct Case {
    int field;
    std::string value, status1, status2, expected;
  };
  // Fields 15, 16 and 10 are run 1, run 2 and the total. A blank value gives only underscores,
  // while a zero value gives way to a status: run 1 and run 2 use their own, and the total prefers
  // run 2's, so DNS with DSQ shows DSQ. NPS is not shown for the total, which then looks like a
  // zero without status.
  const std::vector<Case> cases = {
      {15, "      ", "   ", "   ", "_______________"},
      {15, "087.36", "   ", "   ", "1:27.36 _______"},
      {15, "000.00", "DNF", "   ", "DNF ___________"},
      {16, "000.00", "DNS", "DSQ", "DSQ ___________"},
      {10, "000.00", "DNS", "DSQ", "DSQ ___________"},
      {10, "000.00", "DNF", "   ", "DNF ___________"},
      {10, "000.00", "NPS", "   ", " ______________"},
      {10, "000.00", "   ", "NPS", " ______________"},
      {15, "000.00", "   ", "   ", " ______________"},
      {10, "645.30", "   ", "   ", "10:45.30 ______"},
  };
  for (const Case& c : cases) {
    // Value and both statuses are set in every pass, so nothing is left over from the case before.
    f[static_cast<size_t>(c.field)][1] = c.value;
    f[12][1] = c.status1;
    f[13][1] = c.status2;
    EXPECT_EQ(reports::CardTimeField(c.field, 15), c.expected) << c.field << " " << c.value;
  }
  f[15][1] = "087.36";
  // A width too small for the time cuts it from the right.
  EXPECT_EQ(reports::CardTimeField(15, 4), "1:27");
}

// French captions run longer than the English widths: the blanks between the values give
// way, never a value (U21 was cut to U2, 040.20 to 040.); the card stays 39 wide.
TEST_F(EntryCardsTest, FrenchCardsShowEveryValueWhole) {
  common::LangIndex = 1;
  // The racer's fields are filled directly, with no racer file read. NAT and M on the card are not
  // set here; they come from the header read in SetUp.
  racefile::DefineRecordFields("RCR");
  auto& f = racefile::cFLD;
  f[1][1] = "ADAMS Ann";
  f[2][1] = " 104567";
  f[3][1] = "  ABC";
  f[4][1] = "0040.20";
  f[5][1] = "  3";
  f[6][1] = "  2";
  f[8][1] = "U21";
  f[15][1] = "087.36";
  const auto lines = reports::EntryCardLines("15-01-2025", "HOMMES SLALOM", "MONT-TREMBLANT");
  ASSERT_EQ(lines.size(), 21u);
  for (const auto& line : lines) EXPECT_EQ(line.size(), 39u) << line;
  EXPECT_EQ(lines[3], "  NOM: ADAMS Ann" + std::string(23, ' '));
  // The accented letter is one byte in the card's text, so the byte count of 39 is also the number
  // of characters.
  EXPECT_EQ(lines[5], " Position d\xe9part:   2   DOSS#:   3     ");
  EXPECT_EQ(lines[7], " Club/Nat: ABC     Niveau: NAT Cat: U21");
  EXPECT_EQ(lines[9], " Sexe: M Carte:  104567 Points:  040.20");
  // The run-1 time is whole; only underscores to write on meet the card's edge.
  EXPECT_EQ(lines[13], " 15-01-2025  Temps manche 1: 1:27.36 __");
}

TEST_F(EntryCardsTest, ClubOrNationAndLevelWordByRace) {
  struct Case {
    std::string level;
    int seriesType;
    std::string club, word;
  };
  // National races show the club and FIS races the nation. For SRS the series type decides: 1 and
  // 3 give the nation, 2 the club. LGR shows the club but prints FIS as its level word.
  const std::vector<Case> cases = {
      {"NAT", 0, "ABC  ", "NAT"}, {"FIS", 0, "CAN  ", "FIS"}, {"SRS", 1, "CAN  ", "SRS"},
      {"SRS", 3, "CAN  ", "SRS"}, {"SRS", 2, "ABC  ", "SRS"}, {"LGR", 0, "ABC  ", "FIS"},
  };
  for (const Case& c : cases) {
    UseLevel(c.level, c.seriesType);
    testsupport::ScriptedDialogs script;
    script.Answer("CARD SIZE", "1");
    // Prompts are matched by part of their text, so this one answer serves the date, event and
    // location questions. X is accepted as a date; only a blank one is asked again.
    script.Answer("ENTER", "X");
    script.Answer("SORTED BY", "3");
    script.Answer("PRINT ALL RACERS", "2");
    ASSERT_TRUE(reports::RACERCRD());
    const auto lines = CardLines();
    // The first card by name is ADAMS, whose club is stored as two blanks and ABC; the card moves
    // it to the left and keeps five characters.
    EXPECT_EQ(lines[7], " Club/Nat: " + c.club + "   Level: " + c.word + "  Cat: U16")
        << c.level << c.seriesType;
  }
}

TEST_F(EntryCardsTest, QuestionsOfferTheHeaderTextsAndAskTheDateAgainWhenEmpty) {
  // Good for one question only, so the repeated date question gets the date from AnswerAll.
  dialogs.Answer("ENTER RACE DATE", " ", 1);
  AnswerAll();
  ASSERT_TRUE(reports::RACERCRD());
  std::vector<common::QueryBoxView> inputs;
  for (const auto& v : dialogs.Views())
    if (v.hasInput) inputs.push_back(v);
  ASSERT_EQ(inputs.size(), 4u);
  EXPECT_EQ(inputs[0].inputText, "12-01-2025");
  EXPECT_EQ(inputs[0].maxLength, 10);
  EXPECT_EQ(inputs[1].inputText, "12-01-2025");  // asked again
  // The event name is cut to 38 characters, one less than a card line.
  EXPECT_EQ(inputs[2].inputText, "MENS SLALOM - ALPINE SKI CLUB MONT-TRE");
  // The header keeps date, place and nation in one text parted by slashes; date and place are
  // offered separately.
  EXPECT_EQ(inputs[3].inputText, "MONT-TREMBLANT, QC");
}

TEST_F(EntryCardsTest, AnEmptyHeaderOffersADatePatternAndEmptyTexts) {
  // SetUp has already read a full header, so the empty offers show that the run reads the file
  // again itself.
  testsupport::WriteFileBytes(Path("HDR"), "");
  AnswerAll();
  ASSERT_TRUE(reports::RACERCRD());
  std::vector<std::string> offered;
  for (const auto& v : dialogs.Views())
    if (v.hasInput) offered.push_back(v.inputText);
  EXPECT_EQ(offered, (std::vector<std::string>{"DD-MM-YYYY", "", ""}));
}

TEST_F(EntryCardsTest, RunsEndingWithoutCardsLeaveTheEarlierFile) {
  testsupport::WriteFileBytes(Path("CRD"), "EARLIER CARDS\r\n");
  for (const std::string cancelAt : {"CARD SIZE", "ENTER RACE DATE", "ENTER EVENT",
                                     "ENTER RACER LOCATION", "SORTED BY", "PRINT ALL RACERS"}) {
    testsupport::ScriptedDialogs script;
    // The cancelling answer is added before the general ones so that it wins. For input questions
    // it carries a text, so the cancel button ends the run and not a blank entry.
    if (cancelAt.rfind("ENTER", 0) == 0) script.AnswerInput(cancelAt, "X", 0);
    else script.Answer(cancelAt, "0");
    script.Answer("CARD SIZE", "1");
    script.Answer("ENTER", "X");
    script.Answer("SORTED BY", "3");
    script.Answer("PRINT ALL RACERS", "2");
    EXPECT_FALSE(reports::RACERCRD()) << cancelAt;
  }
  // Picked racers, none ticked, and the operator leaves.
  AnswerAll("3", "1");
  dialogs.Answer("No Racers Chosen", "1");
  EXPECT_FALSE(reports::RACERCRD());
  EXPECT_EQ(ReadFileBytes(Path("CRD")), "EARLIER CARDS\r\n");
  // RptPath names the card file even though this run wrote none.
  EXPECT_EQ(reports::RptPath, Path("CRD"));
  // Cards are written under this temporary name, which must not remain after a run that fails or
  // is left.
  EXPECT_FALSE(std::filesystem::exists(dir.file("SL1~.CRD")));
}

// A full disk while the cards are written leaves the earlier file and fails the run.
TEST_F(EntryCardsTest, AFullDiskLeavesTheEarlierFile) {
  testsupport::WriteFileBytes(Path("CRD"), "EARLIER CARDS\r\n");
  AnswerAll();
  dialogs.Answer("Error #", "0");  // Ignore
  common::SetWriteFailure("SL1~.CRD");
  EXPECT_FALSE(reports::RACERCRD());
  // The simulated failure is global and has to be switched off before later file work.
  common::SetWriteFailure("");
  EXPECT_TRUE(dialogs.WasAsked("Error #  61"));
  EXPECT_EQ(ReadFileBytes(Path("CRD")), "EARLIER CARDS\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir.file("SL1~.CRD")));
  // The failed write must still give back its file number.
  EXPECT_EQ(common::OpenFileCount(), 0);
}

TEST_F(EntryCardsTest, PickedRacersOnlyAndTheFilesOfOthersStayOpen) {
  // Stands for a file some other part of the program holds open; the run may close only its own,
  // so exactly one stays open.
  const int other = common::GetFreeFile();
  common::OpenFile(other, dir.file("other.txt"), common::FileMode::Output);
  reports::ShowPickMany = [] {
    reports::PickManySelection s{racers::LoadPickManyList(), {}};
    // Ticks only the lines that begin with BAKER, which gives a single card of 21 lines.
    for (const auto& line : s.lines) s.selected.push_back(line.rfind("BAKER", 0) == 0);
    return s;
  };
  AnswerAll("3", "1");
  ASSERT_TRUE(reports::RACERCRD());
  const auto lines = CardLines();
  ASSERT_EQ(lines.size(), 21u);
  EXPECT_EQ(lines[3].substr(0, 16), " NAME: BAKER Bea");
  EXPECT_TRUE(common::IsFileOpen(other));
  EXPECT_EQ(common::OpenFileCount(), 1);
  (void)common::CloseFile(other);
}

TEST_F(EntryCardsTest, AnEmptyRacerFileGivesMessage3AndNoFile) {
  testsupport::WriteFileBytes(Path("RCR"), "");
  AnswerAll();
  // The empty file is noticed before the first question, so the answers above go unused and no
  // card file is created.
  EXPECT_FALSE(reports::RACERCRD());
  EXPECT_TRUE(dialogs.WasAsked("RACER FILE IS EMPTY"));
  EXPECT_FALSE(dialogs.WasAsked("CARD SIZE"));
  EXPECT_FALSE(std::filesystem::exists(Path("CRD")));
}

}  // namespace
