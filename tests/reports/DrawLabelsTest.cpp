// The large draw-board labels: the pages the run fills (three blocks each), the texts of
// a block by race level and chosen disciplines, picked racers, and the dialogs that end
// the run before a page is printed.
#include "reports/DrawLabels.h"

#include "CardRaces.h"
#include "common/Errors.h"
#include "common/Progress.h"
#include "racefile/FieldTables.h"
#include "racers/PickLists.h"
#include "reports/DrawCardOption.h"
#include "reports/RacerChoice.h"

namespace {

using reportstest::FixtureRacer;

// Runs RACERLDW against a real header and racer file, with scripted answers for its questions and
// a printer replaced by functions that record what they receive. Each printed page arrives as a
// map from field name to text and is kept in pages, where Text looks fields up. The header and
// racer file must be in place before the run starts. Racers are numbered in file order, so a name,
// card, club or nation on a page shows which record filled that block.
std::vector<FixtureRacer> Racers(int count) {
  std::vector<FixtureRacer> racers;
  for (int i = 1; i <= count; ++i) {
    const std::string n = std::to_string(i);
    racers.push_back(
        {"RACER" + n + " Rita", "10000" + n, "CL" + n, "0010.00", "", "", "", "", "NA" + n});
  }
  return racers;
}

class DrawLabelsTest : public reportstest::ReportsTest {
 protected:
  // The base SetUp comes first because Path and the race files are needed by UseRace. The hooks
  // capture this fixture, so each test installs its own.
  void SetUp() override {
    ReportsTest::SetUp();
    UseRace(" S", "NAT");
    reports::DrawLabelPrinter.showDialog = [this] {
      ++dialogShown;
      // Records whether the progress window was already up when the printer dialog opened; it must
      // not be.
      progressAtDialog = common::ProgressShowing;
      return printerChosen;
    };
    reports::DrawLabelPrinter.printPage = [this](const reports::DrawLabelFields& page) {
      pages.push_back(page);
    };
    reports::DrawLabelPrinter.endDocument = [this] { ++documentsEnded; };
  }
  // Changes the header on disk and reads it back, so the globals agree with the file. The texts
  // replace bytes in place: discipline must have two characters and level three, or the rest of
  // the record shifts.
  void UseRace(const std::string& discipline, const std::string& level) {
    reportstest::SetRaceHeader(Path("HDR"), discipline, "M", level);
    ASSERT_EQ(racefile::HDRREAD(Path("HDR"), racefile::HeaderMode::Read), 0);
  }
  // A field the run never set and one set to empty both read as empty here. A page that does not
  // exist throws, so check the page count first.
  std::string Text(size_t page, const std::string& field) {
    const auto it = pages.at(page).find(field);
    return it == pages.at(page).end() ? "" : it->second;
  }
  bool printerChosen = true;
  int dialogShown = 0;
  bool progressAtDialog = false;
  int documentsEnded = 0;
  std::vector<reports::DrawLabelFields> pages;
};

TEST_F(DrawLabelsTest, FourRacersGiveTwoPagesTheSecondWithBlockOneOnly) {
  reportstest::WriteRacers(Path("RCR"), Racers(4));
  // Field 28 holds the SL points. The other racers keep the -1 that RacerBytes writes, which the
  // label shows as blanks.
  reportstest::SetSeedPoints(Path("RCR"), 1, 28, 12.5f);
  dialogs.Answer("frmOptDrw", "cmdOkay");
  dialogs.Answer("PRINT ALL RACERS", "2");
  ASSERT_TRUE(reports::RACERLDW());
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(documentsEnded, 1);
  EXPECT_EQ(Text(0, "txtName1"), "RACER1 Rita");
  EXPECT_EQ(Text(0, "txtName3"), "RACER3 Rita");
  EXPECT_EQ(Text(0, "lblCard2"), "CARD#");
  // Card and club are right-aligned, to seven and five characters.
  EXPECT_EQ(Text(0, "txtCard1"), " 100001");
  EXPECT_EQ(Text(0, "txtCountry1"), "  CL1");
  EXPECT_EQ(Text(0, "lblName1"), "NAME");
  // The discipline line is 14 characters wide: the code, then the points right-aligned, so 12.50
  // gets seven blanks before it and 120.00 would get six.
  EXPECT_EQ(Text(0, "txtDisc1(1)"), "SL       12.50");
  EXPECT_EQ(Text(0, "txtDisc2(1)"), "SL            ");  // no points in the discipline
  EXPECT_EQ(Text(0, "txtDisc1(2)"), "");                // "No Second Discipline"
  EXPECT_EQ(Text(1, "txtName1"), "RACER4 Rita");
  // Unused blocks get no captions either, not just no values.
  for (const std::string& field : {"txtName2", "lblCard2", "lblName3", "txtDisc3(1)"})
    EXPECT_EQ(Text(1, field), "") << field;
  EXPECT_FALSE(common::ProgressShowing);
}

TEST_F(DrawLabelsTest, ThreeRacersOnePageAnEmptyRaceOneEmptyPage) {
  dialogs.Answer("frmOptDrw", "cmdOkay");
  dialogs.Answer("PRINT ALL RACERS", "2");
  reportstest::WriteRacers(Path("RCR"), Racers(3));
  ASSERT_TRUE(reports::RACERLDW());
  // Three racers fill the page exactly, and no blank page follows it.
  EXPECT_EQ(pages.size(), 1u);
  // The hook only appends, so the first run's page has to go before the second run is counted.
  pages.clear();
  testsupport::WriteFileBytes(Path("RCR"), "");
  ASSERT_TRUE(reports::RACERLDW());
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(pages[0].empty());
}

TEST_F(DrawLabelsTest, FisRaceShowsFisNumberAndNationAndASecondDiscipline) {
  UseRace(" G", "FIS");
  reportstest::WriteRacers(Path("RCR"), Racers(1));
  reportstest::SetSeedPoints(Path("RCR"), 1, 29, 33.1f);
  reportstest::SetSeedPoints(Path("RCR"), 1, 30, 120.0f);
  // Option 14 adds SG as second discipline beside the preselected GS; their points come from
  // fields 29 and 30.
  dialogs.Answer("frmOptDrw", "OptDisc(14) cmdOkay");
  dialogs.Answer("PRINT ALL RACERS", "2");
  ASSERT_TRUE(reports::RACERLDW());
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(Text(0, "lblCard1"), "FIS#");
  EXPECT_EQ(Text(0, "txtCountry1"), "NA1  ");
  EXPECT_EQ(Text(0, "txtDisc1(1)"), "GS       33.10");
  EXPECT_EQ(Text(0, "txtDisc1(2)"), "SG      120.00");
}

TEST_F(DrawLabelsTest, CombinedRacesPresetTheirCodeWithField31SkiCrossNothing) {
  racefile::DefineRecordFields("RCR");
  for (const std::string& code : {"SC", "AC"}) {
    UseRace(code, "NAT");
    reportstest::WriteRacers(Path("RCR"), Racers(1));
    reportstest::SetSeedPoints(Path("RCR"), 1, 31, 44.0f);
    pages.clear();
    // A script per pass gives each code its own answers. SC and AC both take their points from
    // field 31.
    testsupport::ScriptedDialogs script;
    script.Answer("frmOptDrw", "cmdOkay");
    script.Answer("PRINT ALL RACERS", "2");
    ASSERT_TRUE(reports::RACERLDW());
    EXPECT_EQ(Text(0, "txtDisc1(1)"), code + "       44.00");
  }
  UseRace("SX", "NAT");
  testsupport::ScriptedDialogs script;
  script.Answer("frmOptDrw", "cmdOkay");  // nothing chosen: the dialog stays open, cancelled
  EXPECT_FALSE(reports::RACERLDW());
  EXPECT_EQ(reports::DP1, "");
}

TEST_F(DrawLabelsTest, PickedSevenWithTwoMissingGivePagesOfThreeAndTwo) {
  reportstest::WriteRacers(Path("RCR"), Racers(5));
  reports::ShowPickMany = [] {
    // The real list supplies the lines of the five racers, so they match the file; the two
    // invented lines have no record behind them.
    reports::PickManySelection s;
    auto lines = racers::LoadPickManyList();
    // Seven lines in list order, the second and the fifth no longer in the race.
    s.lines = {lines[0], racers::PlainPickLine("GONE Al", "      1"), lines[1],
               lines[2], racers::PlainPickLine("GONE Bo", "      2"), lines[3],
               lines[4]};
    // One flag per line, all ticked, so the missing racers are really looked up.
    s.selected.assign(7, true);
    return s;
  };
  dialogs.Answer("frmOptDrw", "cmdOkay");
  dialogs.Answer("PRINT ALL RACERS", "1");
  ASSERT_TRUE(reports::RACERLDW());
  int notOnFile = 0;
  for (const auto& prompt : dialogs.Prompts())
    if (prompt.find("RACER NOT ON FILE") != std::string::npos) ++notOnFile;
  EXPECT_EQ(notOnFile, 2);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(Text(0, "txtName3"), "RACER3 Rita");
  // A missing racer is reported and takes no block: the five found fill three blocks and then two,
  // putting RACER5 in block two of the second page.
  EXPECT_EQ(Text(1, "txtName2"), "RACER5 Rita");
  EXPECT_EQ(Text(1, "txtName3"), "");
}

TEST_F(DrawLabelsTest, DialogsThatEndTheRunBeforeAnyPage) {
  reportstest::WriteRacers(Path("RCR"), Racers(2));
  {
    testsupport::ScriptedDialogs script;
    script.Answer("frmOptDrw", "cmdCancel");
    EXPECT_FALSE(reports::RACERLDW());
    EXPECT_FALSE(script.WasAsked("PRINT ALL RACERS"));
  }
  {
    testsupport::ScriptedDialogs script;
    script.Answer("frmOptDrw", "cmdOkay");
    script.Answer("PRINT ALL RACERS", "0");
    EXPECT_FALSE(reports::RACERLDW());
  }
  {
    testsupport::ScriptedDialogs script;
    script.Answer("frmOptDrw", "cmdOkay");
    script.Answer("PRINT ALL RACERS", "1");
    script.Answer("No Racers Chosen", "1");
    EXPECT_FALSE(reports::RACERLDW());
  }
  // None of the three runs above got as far as the printer dialog.
  EXPECT_EQ(dialogShown, 0);
  // Cancel at the printer dialog: no page, no progress window, ErrState 1.
  printerChosen = false;
  testsupport::ScriptedDialogs script;
  script.Answer("frmOptDrw", "cmdOkay");
  script.Answer("PRINT ALL RACERS", "2");
  EXPECT_FALSE(reports::RACERLDW());
  EXPECT_EQ(dialogShown, 1);
  EXPECT_FALSE(progressAtDialog);
  EXPECT_TRUE(pages.empty());
  EXPECT_EQ(documentsEnded, 0);
  EXPECT_EQ(common::ErrState, 1);
  EXPECT_FALSE(common::ProgressShowing);
  // The flag is also false for a window that opened and closed again, so the caption is searched
  // as well.
  EXPECT_EQ(common::ProgressCaption.find("Printing"), std::string::npos);
}

}  // namespace
