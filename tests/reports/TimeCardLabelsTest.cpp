// The time-card labels: LBL files 2-up and 1-up compared with their expected files, the
// label pages of ten rows, the questions and their defaults, and the runs that end
// without labels, a failed write among them, which leave the earlier LBL file as it was.
#include "reports/TimeCardLabels.h"

#include <cstdlib>
#include <filesystem>

#include "CardRaces.h"
#include "common/Errors.h"
#include "racers/PickLists.h"
#include "reports/RacerChoice.h"

namespace {

using reportstest::ExpectGolden;
using reportstest::FixtureRacer;
using reportstest::Lines;
using testsupport::ReadFileBytes;

// clang-format off
const std::vector<FixtureRacer> kRacers = {
    {"CARTER-LONGFELLOW Christopher", "0000000", "  MSA", "",  "12", "  5", "U18", "2007", "CAN"},
    {"ADAMS Ann",  "104567", "  ABC", "0045.50", "  3", "  2", "U16", "2009", "CAN"},
    {"BAKER Bea",  "",       "MSA",   "1234.50", "",    "",    "SR",  "",     "USA"},
};
// clang-format on

std::vector<FixtureRacer> ManyRacers(int count) {
  std::vector<FixtureRacer> racers;
  for (int i = 1; i <= count; ++i) {
    // The leading zero makes text order agree with number order up to 99, so racer 21 is the last
    // one however the list is compared.
    const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
    racers.push_back({"RACER" + n + " Rita", "1000" + n, "CLB", "0010.00", n, n});
  }
  return racers;
}

// Every test starts with a dated header, three racers and a national race. The racers are stored
// out of name order and with missing fields, so sorting, trimming and the blank forms of a label
// all show in the output.
class TimeCardLabelsTest : public reportstest::ReportsTest {
 protected:
  void SetUp() override {
    ReportsTest::SetUp();
    reportstest::SetDateLocation(Path("HDR"), "12-01-2025/MONT-TREMBLANT, QC");
    reportstest::WriteRacers(Path("RCR"), kRacers);
    UseLevel("NAT");
  }
  // Writes the level to the header file and then reads the header into memory. A test that changes
  // the level midway has to go through here, so that file and memory agree.
  void UseLevel(const std::string& level) {
    reportstest::SetRaceHeader(Path("HDR"), " S", "M", level);
    ASSERT_EQ(racefile::HDRREAD(Path("HDR"), racefile::HeaderMode::Read), 0);
  }
  // Answers are matched by a part of the prompt, and one given earlier for the same question comes
  // first. A test can therefore set its own answer before calling this. The nation question is
  // answered too, though a national race does not ask it.
  void AnswerAll(const std::string& layout) {
    dialogs.Answer("LABEL SIZE", layout);
    dialogs.Answer("ENTER RACE DATE", "15-01-25");
    dialogs.Answer("ENTER EVENT NAME", "MENS SLALOM - PROVINCIAL CUP");
    dialogs.Answer("ENTER RACER LOCATION", "MONT-TREMBLANT");
    dialogs.Answer("NATION OR CLUB", "1");
    dialogs.Answer("PRINT LABELS SORTED BY", "3");
    dialogs.Answer("PRINT ALL RACERS", "2");
  }
  std::string File() { return ReadFileBytes(Path("LBL")); }
  // The pick list with the racers whose names start with one of the texts ticked.
  static void Tick(const std::vector<std::string>& starts) {
    // Replaces the global pick list function. The texts are captured by value because the function
    // runs later, inside RACERLBL, when the caller's temporary list is gone.
    reports::ShowPickMany = [starts] {
      // The list is loaded when the form would open, so it holds the racers in the order of that
      // run.
      reports::PickManySelection s{racers::LoadPickManyList(), {}};
      for (const std::string& line : s.lines) {
        bool ticked = false;
        // rfind with position 0 tests only the beginning of the line, so a text further along in
        // it does not tick the racer.
        for (const std::string& start : starts) ticked = ticked || line.rfind(start, 0) == 0;
        // One entry for each line, ticked or not, since the two lists are matched by position.
        s.selected.push_back(ticked);
      }
      return s;
    };
  }
};

TEST_F(TimeCardLabelsTest, ThreeRacersTwoUp) {
  AnswerAll("2");
  ASSERT_TRUE(reports::RACERLBL());
  ExpectGolden(Path("LBL"), "three-racers-2up.LBL");
  const std::string file = File();
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(file.back(), '\f');
  // The closing form feed is cut off first, or it would count as one more line.
  const auto lines = Lines(file.substr(0, file.size() - 1));
  // Three top lines, then two rows of six lines: two racers in the first row and one in the
  // second.
  ASSERT_EQ(lines.size(), 3u + 12u);
  EXPECT_EQ(lines[0], "");
  // ADAMS left, BAKER right from column 46.
  EXPECT_EQ(lines[3],
            "Pnts:  045.50 NAT Date:15-01-25 St:   2      Pnts: 1234.50 NAT Date:15-01-25 St: ___");
  // A left label is padded to 41 characters and four blanks follow, which puts the right label in
  // column 46. The birth year 2009 is printed as 09.
  EXPECT_EQ(lines[4].substr(0, 41), "Card:  104567 U16 Yr: 09 Gen: M Bib:  3  ");
  EXPECT_EQ(lines[7],
            "Name: ADAMS Ann              Clb: ABC        Name: BAKER Bea              Clb: MSA  ");
  // The right side is not padded to 41 on this line, so the total is 84 and not 86.
  EXPECT_EQ(lines[5].size(), 41u + 4u + 39u);
  EXPECT_EQ(lines[8], " ");
  // The third racer alone: the right side is four blanks and a single blank.
  EXPECT_EQ(lines[9].substr(41), "     ");
  // The name is cut to 22 characters, which keeps the club in its column, and the blanks before
  // the stored club code are dropped.
  EXPECT_EQ(lines[13], "Name: CARTER-LONGFELLOW Chri Clb: MSA         ");
  EXPECT_EQ(lines[14], " ");
  // The path is left in the global for whoever shows the report next.
  EXPECT_EQ(reports::RptPath, Path("LBL"));
}

TEST_F(TimeCardLabelsTest, ThreeRacersOneUpGiveFourLabels) {
  AnswerAll("1");
  ASSERT_TRUE(reports::RACERLBL());
  ExpectGolden(Path("LBL"), "three-racers-1up.LBL");
  const std::string file = File();
  const auto lines = Lines(file.substr(0, file.size() - 1));
  // Labels are still made in pairs: three racers need two passes, which give four labels of six
  // lines under the three top lines.
  ASSERT_EQ(lines.size(), 3u + 4u * 6u);
  // The fourth label has no racer. It starts at 3 + 3 * 6 = 21 and is six lines of a single blank,
  // so it still takes its place on the sheet.
  for (size_t k = 21; k < 27; ++k) EXPECT_EQ(lines[k], " ");
  EXPECT_EQ(lines[9].substr(0, 15), "Pnts: 1234.50 N");  // right label of the first pass
  EXPECT_EQ(file.back(), '\f');
}

TEST_F(TimeCardLabelsTest, LabelPagesOfTenRows) {
  // Twenty racers fill exactly ten rows of two; the twenty-first starts row eleven and with it a
  // second page.
  for (const int count : {20, 21}) {
    reportstest::WriteRacers(Path("RCR"), ManyRacers(count));
    testsupport::ScriptedDialogs script;
    script.Answer("LABEL SIZE", "2");
    // This one answer serves the date, event and location questions, whose prompts all contain
    // ENTER.
    script.Answer("ENTER", "X");
    script.Answer("SORTED BY", "3");
    script.Answer("PRINT ALL RACERS", "2");
    ASSERT_TRUE(reports::RACERLBL());
    const std::string file = File();
    const auto lines = Lines(file);
    if (count == 20) {
      // Ten rows, then the top lines of page 2 and no form feed.
      ASSERT_EQ(lines.size(), 3u + 60u + 3u);
      // The page turn writes only the top lines of the next page. The form feed comes with the end
      // of a page that has labels on it, and page 2 has none here.
      EXPECT_EQ(file.find('\f'), std::string::npos);
      EXPECT_EQ(file.substr(file.size() - 6), "\r\n\r\n\r\n");
    } else {
      // Page 2 has its three top lines and one row of six. The last line is the form feed, which
      // this test leaves in the text.
      ASSERT_EQ(lines.size(), 3u + 60u + 3u + 6u + 1u);
      EXPECT_EQ(lines[63], "");
      EXPECT_EQ(lines[66].substr(0, 5), "Pnts:");
      EXPECT_EQ(lines.back(), "\f");
      EXPECT_EQ(lines[70].substr(0, 16), "Name: RACER21 Ri");
    }
  }
}

TEST_F(TimeCardLabelsTest, TheDateOffersATwoDigitYearAndNationIsAskedInFisOnly) {
  AnswerAll("2");
  ASSERT_TRUE(reports::RACERLBL());
  std::vector<common::QueryBoxView> inputs;
  // The recorded views hold the text that was offered, not the answer given, and hasInput leaves
  // out the questions that only have buttons.
  for (const auto& v : dialogs.Views())
    if (v.hasInput) inputs.push_back(v);
  ASSERT_EQ(inputs.size(), 3u);
  // The header text 12-01-2025/MONT-TREMBLANT, QC is split at the slash. The year is shortened to
  // two digits to fit the eight characters allowed, and the rest is offered as the location.
  EXPECT_EQ(inputs[0].inputText, "12-01-25");
  EXPECT_EQ(inputs[0].maxLength, 8);
  EXPECT_EQ(inputs[1].inputText, "MENS SLALOM - ALPINE SKI CLUB MON");
  EXPECT_EQ(inputs[2].inputText, "MONT-TREMBLANT, QC");
  EXPECT_FALSE(dialogs.WasAsked("NATION OR CLUB"));

  UseLevel("FIS");
  testsupport::ScriptedDialogs script;
  script.Answer("LABEL SIZE", "2");
  script.Answer("ENTER", "X");
  script.Answer("NATION OR CLUB", "2");
  script.Answer("SORTED BY", "3");
  script.Answer("PRINT ALL RACERS", "2");
  ASSERT_TRUE(reports::RACERLBL());
  EXPECT_TRUE(script.WasAsked("NATION OR CLUB"));
  // Answer 2 prints the nation in the place of the club, padded to the same 41 characters.
  EXPECT_EQ(Lines(File())[7].substr(0, 41), "Name: ADAMS Ann              Nat: CAN    ");

  testsupport::WriteFileBytes(Path("HDR"), "");
  testsupport::ScriptedDialogs empty;
  // Answer 0 cancels at the first question, so even with an empty header no later question may
  // appear.
  empty.Answer("LABEL SIZE", "0");
  EXPECT_FALSE(reports::RACERLBL());
  // (asked nothing else)
  EXPECT_EQ(empty.Prompts().size(), 1u);
}

TEST_F(TimeCardLabelsTest, AnEmptyHeaderOffersDDMMYY) {
  testsupport::WriteFileBytes(Path("HDR"), "");
  AnswerAll("2");
  ASSERT_TRUE(reports::RACERLBL());
  std::vector<std::string> offered;
  for (const auto& v : dialogs.Views())
    if (v.hasInput) offered.push_back(v.inputText);
  // Without a header the date box shows its pattern instead of a date, while event and location
  // are offered empty. The run still succeeds, because all three are typed in.
  EXPECT_EQ(offered, (std::vector<std::string>{"DD-MM-YY", "", ""}));
}

TEST_F(TimeCardLabelsTest, AnEmptyEventOrCancelEndsTheRunAndKeepsTheEarlierFile) {
  testsupport::WriteFileBytes(Path("LBL"), "EARLIER LABELS\r\n");
  // Given before AnswerAll so that it wins over the event name there. An empty event ends the run
  // before the location is asked.
  dialogs.Answer("ENTER EVENT NAME", "", 1);
  AnswerAll("2");
  EXPECT_FALSE(reports::RACERLBL());
  EXPECT_FALSE(dialogs.WasAsked("ENTER RACER LOCATION"));
  for (const std::string cancelAt :
       {"LABEL SIZE", "ENTER RACE DATE", "ENTER RACER LOCATION", "SORTED BY", "PRINT ALL RACERS"}) {
    testsupport::ScriptedDialogs script;
    // The ENTER questions are input boxes, so they are cancelled by button 0 even though a text is
    // filled in; the others are cancelled by the answer 0. Either way it has to be set before the
    // general answers below, or those would match first.
    if (cancelAt.rfind("ENTER", 0) == 0) script.AnswerInput(cancelAt, "X", 0);
    else script.Answer(cancelAt, "0");
    script.Answer("LABEL SIZE", "2");
    script.Answer("ENTER", "X");
    script.Answer("SORTED BY", "3");
    script.Answer("PRINT ALL RACERS", "2");
    EXPECT_FALSE(reports::RACERLBL()) << cancelAt;
  }
  testsupport::ScriptedDialogs picked;
  picked.Answer("LABEL SIZE", "2");
  picked.Answer("ENTER", "X");
  picked.Answer("SORTED BY", "3");
  // Picking is chosen but nobody is ticked, so the run ends with a message instead of a file
  // without labels.
  picked.Answer("PRINT ALL RACERS", "1");
  picked.Answer("No Racers Chosen", "1");
  EXPECT_FALSE(reports::RACERLBL());
  // Checked after all the runs, so a single one that touched the earlier file would fail here. The
  // labels are built in SL1~.LBL, which must not be left behind either.
  EXPECT_EQ(File(), "EARLIER LABELS\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir.file("SL1~.LBL")));
}

TEST_F(TimeCardLabelsTest, AFailedWriteIsReportedAndNoLabelsAreShown) {
  testsupport::WriteFileBytes(Path("LBL"), "EARLIER LABELS\r\n");
  // A directory of that name makes opening the working file fail, so the error comes before the
  // first line is written.
  std::filesystem::create_directory(dir.file("SL1~.LBL"));  // the new file cannot be made
  AnswerAll("2");
  dialogs.Answer("Error #", "0");  // Ignore
  EXPECT_FALSE(reports::RACERLBL());
  EXPECT_TRUE(dialogs.WasAsked("Error #"));
  EXPECT_EQ(File(), "EARLIER LABELS\r\n");
  // The failed run must not leave a file number in use.
  EXPECT_EQ(common::OpenFileCount(), 0);
}

TEST_F(TimeCardLabelsTest, AFullDiskLeavesTheEarlierFile) {
  testsupport::WriteFileBytes(Path("LBL"), "EARLIER LABELS\r\n");
  AnswerAll("2");
  dialogs.Answer("Error #", "0");  // Ignore
  // Here the working file can be opened and the failure comes while writing. The unfinished file
  // therefore has to be closed and deleted, and the earlier labels are replaced only after a
  // complete write.
  common::SetWriteFailure("SL1~.LBL");
  EXPECT_FALSE(reports::RACERLBL());
  // The failure setting is global, so it is switched off before anything else writes.
  common::SetWriteFailure("");
  EXPECT_TRUE(dialogs.WasAsked("Error #  61"));
  EXPECT_EQ(File(), "EARLIER LABELS\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir.file("SL1~.LBL")));
  EXPECT_EQ(common::OpenFileCount(), 0);
}

// Picked racers take the places that all racers would: every racer ticked gives the same
// file, and a single one fills a row (or two labels) with the empty label beside it.
TEST_F(TimeCardLabelsTest, PickedRacersFillTheLabelsInPickListOrder) {
  // Set before AnswerAll, which would otherwise answer this question with 2 for all racers.
  dialogs.Answer("PRINT ALL RACERS", "1");
  Tick({"ADAMS", "BAKER", "CARTER"});
  AnswerAll("2");
  ASSERT_TRUE(reports::RACERLBL());
  ExpectGolden(Path("LBL"), "three-racers-2up.LBL");

  struct Case {
    std::string layout;
    size_t labelLines;  // after the three top lines, before the form feed
  };
  for (const Case& c : {Case{"2", 6u}, Case{"1", 12u}}) {
    testsupport::ScriptedDialogs script;
    script.Answer("PRINT ALL RACERS", "1");
    script.Answer("LABEL SIZE", c.layout);
    script.Answer("ENTER", "X");
    script.Answer("SORTED BY", "3");
    Tick({"BAKER"});
    ASSERT_TRUE(reports::RACERLBL()) << c.layout;
    const std::string file = File();
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file.back(), '\f') << c.layout;
    const auto lines = Lines(file.substr(0, file.size() - 1));
    ASSERT_EQ(lines.size(), 3u + c.labelLines) << c.layout;
    EXPECT_EQ(lines[7].substr(0, 15), "Name: BAKER Bea") << c.layout;
    for (const std::string& line : lines) {
      EXPECT_EQ(line.find("ADAMS"), std::string::npos) << c.layout;
      EXPECT_EQ(line.find("CARTER"), std::string::npos) << c.layout;
    }
    // Beside or under the one label, the empty label: blank lines only.
    if (c.layout == "2") {
      EXPECT_EQ(lines[7].substr(41), "     ");
    } else {
      for (size_t k = 9; k < 15; ++k) EXPECT_EQ(lines[k], " ") << k;
    }
  }
}

}  // namespace
