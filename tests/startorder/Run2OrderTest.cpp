// The run-2 start order on fixture races: ranking by run-1 time, reversal of the top N per
// group with the tie question, the order choices of races other than FIS races, what
// happens to racers without a run-1 time, and the jury cut.
#include "startorder/Run2Order.h"

#include <map>

#include "StartListFixture.h"
#include "racefile/RacerRecord.h"
#include "reports/ReportOptions.h"
#include "reports/SortSettings.h"
#include "session/CalcState.h"

namespace {

using startlisttest::Racer;

// Each case writes a racer file, scripts the answers and computes the run-2 order. The result is
// then read from two places that must agree: the sorted record numbers in memory and the run-2
// positions stored in the file.
class Run2OrderTest : public startlisttest::StartListTest {
 protected:
  // n racers "R k" starting k-th with run-1 time times[k - 1] (0: zero time, status
  // given by statuses, "DNF" by default).
  void WriteTimes(const std::vector<float>& times,
                  const std::map<int, std::string>& statuses = {}) {
    std::vector<Racer> racers;
    for (size_t i = 0; i < times.size(); ++i) {
      Racer r;
      const int k = static_cast<int>(i) + 1;
      r.name = "R " + std::to_string(k);
      // The card must not be zero, since racers with a zero card are left out of the order unless
      // RptIncZeroCards is set.
      r.card = std::to_string(200000 + k);
      r.start = k;
      r.bib = k;
      r.run1 = times[i];
      if (times[i] == 0) r.status1 = statuses.count(k) ? statuses.at(k) : "DNF";
      racers.push_back(r);
    }
    WriteRacers(racers);
  }
  // The run-1 start positions of the ordered racers, in run-2 order.
  std::vector<int> Order() const {
    std::vector<int> order;
    const std::vector<startlisttest::Stored> racers = ReadRacers();
    for (int32_t i = 1; i <= racefile::RacerCount; ++i) {
      // SortRecNo holds record numbers counted from 1, while the vector counts from 0.
      const auto& s =
          racers.at(static_cast<size_t>(racefile::SortRecNo[static_cast<size_t>(i)] - 1));
      // Checks in passing that the position written to the file is the racer's place in the order.
      EXPECT_EQ(s.Start2(), i);
      order.push_back(s.Start());
    }
    return order;
  }
  // The answer serves for one asking, so a case that computes several lists scripts it again for
  // each.
  void ReverseTop(const std::string& n) {
    dialogs.Answer("ENTER The Number of TOP RACERS to REVERSE", n, 1);
  }
  // Answers a one-button "&No" question: "0" is its "&Yes" in the place of Cancel.
  void Yes(const std::string& prompt) { dialogs.Answer(prompt, "0", 1); }
  void No(const std::string& prompt) { dialogs.Answer(prompt, "1", 1); }
  // The command asks for this after the number is typed; a No there makes it ask for the number
  // again.
  void Confirm() { Yes("The Correct Number of Racers to Reverse is"); }

  // Times 60.00 + k for k = 1..n: the run-1 winner starts first.
  static std::vector<float> Ascending(int n) {
    std::vector<float> t;
    for (int k = 1; k <= n; ++k) t.push_back(60.0f + static_cast<float>(k));
    return t;
  }
  // Both ends are included and the count may run either way: Range(15, 1) gives 15, 14, ... 1.
  static std::vector<int> Range(int from, int to) {
    std::vector<int> r;
    if (from <= to)
      for (int k = from; k <= to; ++k) r.push_back(k);
    else
      for (int k = from; k >= to; --k) r.push_back(k);
    return r;
  }
};

TEST_F(Run2OrderTest, ReversalOfTheTopRacers) {
  // clang-format off
  struct Case { const char* typed; int group; std::vector<int> expected; };
  const std::vector<Case> cases = {
      {"0",  5, {1, 2, 3, 4, 5}},  // 0 becomes 1: nothing reversed, the winner first
      {"1",  5, {1, 2, 3, 4, 5}},
      {"3",  5, {3, 2, 1, 4, 5}},
      {"9",  5, {5, 4, 3, 2, 1}},  // more than the group: the whole group
  };
  // clang-format on
  for (const Case& c : cases) {
    // Writing the racers again clears the run-2 positions of the case before.
    WriteTimes(Ascending(c.group));
    ReverseTop(c.typed);
    Confirm();
    ASSERT_TRUE(startorder::ComputeRun2Order()) << c.typed;
    EXPECT_EQ(Order(), c.expected) << c.typed;
  }
}

TEST_F(Run2OrderTest, FifteenOfForty) {
  WriteTimes(Ascending(40));
  ReverseTop("15");
  Confirm();
  ASSERT_TRUE(startorder::ComputeRun2Order());
  // Only the first 15 places turn round; the starts from 16 on keep their run-1 ranking.
  std::vector<int> expected = Range(15, 1);
  for (int k = 16; k <= 40; ++k) expected.push_back(k);
  EXPECT_EQ(Order(), expected);
}

TEST_F(Run2OrderTest, EqualTimesTheHigherRunOneStartFirst) {
  // Starts 1 and 3 share 61.00, and starts 4 and 5 share 63.00. Reversing just one racer changes
  // nothing, so the result shows the bare ranking.
  WriteTimes({61.0f, 62.0f, 61.0f, 63.0f, 63.0f});
  ReverseTop("1");
  Confirm();
  ASSERT_TRUE(startorder::ComputeRun2Order());
  EXPECT_EQ(Order(), (std::vector<int>{3, 1, 2, 5, 4}));
}

TEST_F(Run2OrderTest, TiesAtTheCutAreOfferedYesWidensNoKeeps) {
  std::vector<float> times = Ascending(20);
  // 75.50 lies between the 74.00 of start 14 and the 78.00 of start 18, so the tie takes up places
  // 15 to 17 exactly.
  times[14] = times[15] = times[16] = 75.5f;  // starts 15 to 17 tied at places 15 to 17
  for (const bool yes : {true, false}) {
    WriteTimes(times);
    ReverseTop("15");
    Confirm();
    if (yes) Yes("There are TIES");
    else No("There are TIES");
    ASSERT_TRUE(startorder::ComputeRun2Order());
    EXPECT_TRUE(dialogs.WasAsked("There are TIES in the FIRST Run at Positions 15 - 17"));
    EXPECT_TRUE(dialogs.WasAsked("Change the number of TOP RACERS to REVERSE to 17"));
    // Ranked: starts 1..14, then the tied 17, 16, 15 (higher start first), 18, 19, 20.
    std::vector<int> expected;
    if (yes) {
      // With 17 reversed the whole tie lies inside the block and comes first, turned round to 15,
      // 16, 17.
      expected = {15, 16, 17};
      for (int k = 14; k >= 1; --k) expected.push_back(k);
    } else {
      // With 15 reversed only start 17, ranked 15th, is in the block and leads it. The other two
      // tied racers follow after the winner, still ranked 16 then 15.
      expected = {17};
      for (int k = 14; k >= 1; --k) expected.push_back(k);
      expected.push_back(16);
      expected.push_back(15);
    }
    for (int k = 18; k <= 20; ++k) expected.push_back(k);
    EXPECT_EQ(Order(), expected) << yes;
  }
}

TEST_F(Run2OrderTest, SortKeysReverseWithinEachNationOfEachCategory) {
  // Category then nation: groups change at every change of nation.
  std::vector<Racer> racers;
  const char* categories[] = {"U16", "U16", "U16", "U16", "U18", "U18", "U18"};
  const char* nations[] = {"AUT", "AUT", "CAN", "CAN", "AUT", "AUT", "AUT"};
  // The ranking is 2, 1 for U16 AUT, 4, 3 for U16 CAN and 5, 7, 6 for U18 AUT. Reversing two in
  // each group gives 1, 2, then 3, 4, then 7, 5, with 6 left at the end.
  const float times[] = {62, 61, 64, 63, 71, 73, 72};
  for (int k = 1; k <= 7; ++k) {
    Racer r;
    r.name = "R " + std::to_string(k);
    r.card = std::to_string(300000 + k);
    r.start = k;
    r.bib = k;
    r.category = categories[k - 1];
    r.nation = nations[k - 1];
    r.run1 = times[k - 1];
    racers.push_back(r);
  }
  WriteRacers(racers);
  testsupport::WriteFileBytes(Path("SRT"), "DN\r\nA,A\r\n");
  ReverseTop("2");
  Confirm();
  ASSERT_TRUE(startorder::ComputeRun2Order());
  EXPECT_TRUE(dialogs.WasAsked("REVERSALS will occur for each change of field: NAT"));
  EXPECT_EQ(Order(), (std::vector<int>{1, 2, 3, 4, 7, 5, 6}));
}

TEST_F(Run2OrderTest, RunOneOrderKeptOrInverted) {
  SetRace("NAT", " G");
  WriteTimes({65.0f, 61.0f, 63.0f, 62.0f});
  // Set directly, without the order window. Choice 1 keeps the run-1 start order whatever the
  // times are, and so has no number to ask for.
  startorder::Run2OrderChoice = 1;
  ASSERT_TRUE(startorder::ComputeRun2Order());
  EXPECT_EQ(Order(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_FALSE(dialogs.WasAsked("ENTER The Number"));
  startorder::Run2OrderChoice = 2;
  // Runs on the file that the first list has already written, so the run-2 positions stored there
  // must not affect the new order.
  ASSERT_TRUE(startorder::ComputeRun2Order());
  EXPECT_EQ(Order(), (std::vector<int>{4, 3, 2, 1}));
}

// How the choices combine, for a field with one racer of each status at a zero time.
TEST_F(Run2OrderTest, HowTheChoicesCombine) {
  // clang-format off
  struct Case {
    const char* level; const char* discipline; int choice;
    std::vector<std::pair<const char*, const char*>> answers;  // prompt, reply
    std::vector<int> ordered;   // run-1 start positions in the order
    std::vector<int> appended;  // in the scratch file, by start position
  };
  // The replies differ in meaning: "0" says yes to "Add DSQ's" and "Include Did Not", while "1"
  // says yes to "Include DSQs and DNFs". In the second case the DSQ, DNF and NPS racers are
  // appended but the DNS racer, start 5, is not; in the third he is as well. The league race with
  // choice 1 leaves out only start 5, and the inverted SX race keeps just the two finishers.
  const std::vector<Case> cases = {
      {"NAT", " G", 0, {{"Add DSQ's", "1"}, {"Has the JURY", "1"}}, {1, 2}, {}},
      {"NAT", " G", 0, {{"Add DSQ's", "0"}, {"Include Did Not", "1"}}, {1, 2}, {3, 4, 6}},
      {"NAT", " G", 0, {{"Add DSQ's", "0"}, {"Include Did Not", "0"}}, {1, 2}, {3, 4, 5, 6}},
      {"NAT", " G", 1, {{"Include DSQs and DNFs", "1"}}, {1, 2, 3, 4, 5, 6}, {}},
      {"NAT", " G", 1, {{"Include DSQs and DNFs", "0"}, {"Add DSQ's", "1"}}, {1, 2}, {}},
      {"NAT", " G", 2, {{"Include DSQs and DNFs", "0"}, {"Add DSQ's", "0"}}, {2, 1}, {3, 4, 5, 6}},
      {"LGR", " G", 0, {}, {1, 2, 3, 4, 5, 6}, {}},
      {"LGR", " G", 1, {}, {1, 2, 3, 4, 6}, {}},
      {"NAT", "SX", 0, {}, {1, 2, 3, 4, 5, 6}, {}},
      {"NAT", "SX", 2, {}, {2, 1}, {}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SetRace(c.level, c.discipline);
    // Starts 1, 2 finished; 3 DSQ, 4 DNF, 5 DNS, 6 NPS at zero times.
    WriteTimes({61.0f, 62.0f, 0, 0, 0, 0}, {{3, "DSQ"}, {4, "DNF"}, {5, "DNS"}, {6, "NPS"}});
    for (const auto& [prompt, reply] : c.answers) dialogs.Answer(prompt, reply, 1);
    // The order window chooses by its options.
    dialogs.Answer("frmOptR2Ord", "optOrder(" + std::to_string(c.choice) + ") cmdOkay", 1);
    // Scripted for every case, though a list in run-1 order does not ask for it. An answer left
    // over does no harm, as the next case gives the same one.
    ReverseTop("1");
    Confirm();
    // The questions come first, because they set the choice and the flags that the computation
    // works from.
    ASSERT_TRUE(startorder::AskRun2OrderQuestions());
    ASSERT_EQ(startorder::Run2OrderChoice, c.choice);
    ASSERT_TRUE(startorder::ComputeRun2Order()) << c.level << c.discipline << c.choice;
    EXPECT_EQ(Order(), c.ordered) << c.level << c.discipline << c.choice;
    std::vector<int> appended;
    // Racers to be appended are not in SortRecNo; they are collected in this scratch file, one
    // racer record of 243 bytes after the other, with the run-1 start position in field 6.
    const std::string scratch = testsupport::ReadFileBytes(Path("DNF"));
    for (size_t at = 0; at + 243 <= scratch.size(); at += 243) {
      racefile::RacerRecord record;
      record.SetBytes(scratch.substr(at, 243));
      appended.push_back(static_cast<int>(common::LeadingNumber(record.Text(6))));
    }
    EXPECT_EQ(appended, c.appended) << c.level << c.discipline << c.choice;
  }
}

TEST_F(Run2OrderTest, SameAnswersGiveTheSameListWhateverCameBefore) {
  SetRace("NAT", " G");
  WriteTimes({61.0f, 62.0f, 0, 0}, {{3, "DSQ"}, {4, "DNS"}});
  // A normal list appending DSQ and DNS racers first ...
  dialogs.Answer("frmOptR2Ord", "cmdOkay", 1);
  Yes("Add DSQ's");
  Yes("Include Did Not");
  ASSERT_TRUE(startorder::AskRun2OrderQuestions());
  EXPECT_TRUE(startorder::Run2AppendNonFinishers);
  // ... then an inverted list keeping them at their places: nothing appended.
  dialogs.Answer("frmOptR2Ord", "optOrder(2) cmdOkay", 1);
  dialogs.Answer("Include DSQs and DNFs", "1", 1);
  ASSERT_TRUE(startorder::AskRun2OrderQuestions());
  // The first list turned on appending, so these checks fail if a flag is only ever set and not
  // cleared at each asking.
  EXPECT_FALSE(startorder::Run2AppendNonFinishers);
  EXPECT_FALSE(startorder::Run2IncludeDns);
  EXPECT_FALSE(startorder::Run2DropNonFinishers);
  // A league race with choice 1 drops zero-time DNS racers, whatever came before.
  SetRace("LGR", " G");
  dialogs.Answer("frmOptR2Ord", "optOrder(1) cmdOkay", 1);
  ASSERT_TRUE(startorder::AskRun2OrderQuestions());
  EXPECT_TRUE(startorder::Run2DropNonFinishers);
}

TEST_F(Run2OrderTest, FisRacesTakeTheNormalOrderWithoutTheWindow) {
  // A choice left over from another race; a FIS race has to put it back to 0 without showing the
  // window.
  startorder::Run2OrderChoice = 2;
  No("Add DSQ's");
  No("Has the JURY");
  ASSERT_TRUE(startorder::AskRun2OrderQuestions());
  EXPECT_EQ(startorder::Run2OrderChoice, 0);
  EXPECT_FALSE(dialogs.WasAsked("frmOptR2Ord"));
}

TEST_F(Run2OrderTest, CancelInTheOrderWindowEndsTheCommand) {
  SetRace("NAT", " G");
  dialogs.Answer("frmOptR2Ord", "optOrder(1) cmdCancel", 1);
  EXPECT_FALSE(startorder::AskRun2OrderQuestions());
  // The option was picked before the cancel, yet the choice ends at -1 and not at 1.
  EXPECT_EQ(startorder::Run2OrderChoice, -1);
}

TEST_F(Run2OrderTest, JuryCutOffersHalfAndMarksTheRestDnqUntilALaterListWithoutCut) {
  WriteTimes(Ascending(31));
  startorder::Run2JuryCut = true;
  ReverseTop("10");
  Confirm();
  // Half of 31 racers is 15.5, and the box offers it rounded up to 16.
  dialogs.Answer("Reduce the number of Racers allowed", "16", 1);
  ASSERT_TRUE(startorder::ComputeRun2Order());
  ASSERT_FALSE(dialogs.Views().empty());
  bool offered = false;
  for (const auto& view : dialogs.Views())
    if (view.prompt.find("Reduce the number") != std::string::npos)
      offered = view.inputText == "16";
  EXPECT_TRUE(offered);
  EXPECT_EQ(startorder::Run2Cut, 16);
  int dnq = 0;
  for (const auto& s : ReadRacers())
    if (s.status2 == "DNQ") {
      ++dnq;
      // Starts from 17 to 31 are marked, which makes the 15 counted below; they keep a run-2
      // position behind the cut.
      EXPECT_GT(s.Start2(), 16);
    }
  EXPECT_EQ(dnq, 15);

  startorder::Run2JuryCut = false;
  ReverseTop("10");
  Confirm();
  ASSERT_TRUE(startorder::ComputeRun2Order());
  // A list without a cut sets the status back to three blanks, so no DNQ survives from the list
  // before.
  for (const auto& s : ReadRacers()) EXPECT_EQ(s.status2, "   ");
}

TEST_F(Run2OrderTest, ZeroCardsLeftOutUnlessOptionZAndLoseAStaleRunTwoPosition) {
  std::vector<Racer> racers = {{"A", "0000000", 1, 1}, {"B", "100002", 2, 2}};
  racers[0].run1 = 61;
  // Leftovers of an earlier list: racer A is not in the new order and so has to lose both, or he
  // would share position 2 with whoever gets it next.
  racers[0].start2 = 2;
  racers[0].status2 = "DNQ";
  racers[1].run1 = 62;
  WriteRacers(racers);
  ReverseTop("1");
  Confirm();
  ASSERT_TRUE(startorder::ComputeRun2Order());
  // Order gives run-1 start positions, so the 2 is racer B, who now stands first in run 2.
  EXPECT_EQ(Order(), (std::vector<int>{2}));
  EXPECT_EQ(ReadRacers()[0].start2, "   ");
  EXPECT_EQ(ReadRacers()[0].status2, "   ");

  reports::RptIncZeroCards = true;
  ReverseTop("1");
  Confirm();
  ASSERT_TRUE(startorder::ComputeRun2Order());
  EXPECT_EQ(Order(), (std::vector<int>{1, 2}));
}

TEST_F(Run2OrderTest, MissingRunOneTimeStopsWithNothingWritten) {
  std::vector<Racer> racers = {{"A", "100001", 1, 1}, {"B", "100002", 2, 2}};
  racers[0].run1 = 61;
  racers[0].start2 = 5;
  WriteRacers(racers);  // B has no time and no status
  // The file is compared as a whole, including the old run-2 position 5 of racer A, so even
  // clearing old positions before the times are checked would show up.
  const std::string before = Read("RCR");
  ReverseTop("1");
  Confirm();
  EXPECT_FALSE(startorder::ComputeRun2Order());
  EXPECT_TRUE(results::RptCancel);
  EXPECT_TRUE(dialogs.WasAsked("RUN 1 TIMES INCOMPLETE"));
  EXPECT_EQ(Read("RCR"), before);
  EXPECT_EQ(common::OpenFileCount(), 0);
}

TEST_F(Run2OrderTest, EmptyReversalNumberAsksAgainAfterMessage20) {
  WriteTimes(Ascending(3));
  // The empty entry brings the message, the first 3 is turned down and the second 3 is confirmed,
  // so the number is asked for three times in all.
  ReverseTop("");
  No("The Correct Number");  // the first typed 3 is not confirmed
  dialogs.Answer("ENTER The Number of TOP RACERS to REVERSE", "3", 2);
  Confirm();
  ASSERT_TRUE(startorder::ComputeRun2Order());
  EXPECT_TRUE(dialogs.WasAsked("MUST ENTER A VALUE"));
  EXPECT_EQ(Order(), (std::vector<int>{3, 2, 1}));
}

TEST_F(Run2OrderTest, CancelAtTheReversalNumberWritesNothing) {
  WriteTimes(Ascending(3));
  const std::string before = Read("RCR");
  // A number is typed but the box is left with button 0, its Cancel, so the 3 must not be used.
  dialogs.AnswerInput("ENTER The Number of TOP RACERS", "3", 0, 1);
  EXPECT_FALSE(startorder::ComputeRun2Order());
  EXPECT_TRUE(results::RptCancel);
  EXPECT_EQ(Read("RCR"), before);
}

TEST_F(Run2OrderTest, EmptyRacerFileAndNoRacerInTheOrder) {
  WriteRacers({});
  EXPECT_FALSE(startorder::ComputeRun2Order());
  EXPECT_TRUE(dialogs.WasAsked("RACER FILE IS EMPTY"));

  WriteTimes({0, 0});  // both DNF
  ReverseTop("1");
  Confirm();
  // Unlike an empty file, a file whose racers all failed to finish is no error: the command
  // succeeds with nobody in the order.
  ASSERT_TRUE(startorder::ComputeRun2Order());
  EXPECT_EQ(racefile::RacerCount, 0);
  // Both times are zero and thus equal, but racers outside the order do not count as tied.
  EXPECT_FALSE(dialogs.WasAsked("There are TIES"));
}

}  // namespace
