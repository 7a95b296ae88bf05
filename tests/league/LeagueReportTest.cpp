// The league team report: the RGR file of a scored league race against golden files (EL
// and J1, each with a two- and a three-team competition), its page layout, and what the
// command does without a header or without competitions.
#include "league/LeagueReport.h"

#include <filesystem>
#include <string>
#include <vector>

#include "LeagueFixture.h"
#include "common/TextHelpers.h"
#include "league/League.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "reports/PageSettings.h"
#include "reports/ReportState.h"
#include "reports/ViewerState.h"
#include "session/ShellState.h"

namespace rf = racefile::rf;

namespace {

using leaguetest::LeagueTest;

// One row of the racer table. Three spaces as a status mean that the run counts, and the fields
// after run2 have defaults, so a row goes past run2 only where it differs from them.
struct ReportRacer {
  std::string name;
  std::string team;
  std::string gender;
  float run1, run2;
  std::string status1 = "   ", status2 = "   ";
  std::string card = "1234567";
  std::string club = "NAL";
};

// Lays one racer out as the bytes of a racer file record, so that Race can join the results into a
// file. The bib doubles as the run 1 start number.
std::string Record(const ReportRacer& r, int bib) {
  racefile::RacerRecord record;
  record.SetText(rf::Name, r.name);
  record.SetText(rf::Card, r.card);
  record.SetText(rf::Club, r.club);
  record.SetText(rf::Bib, std::to_string(bib));
  record.SetText(rf::Run1Start, std::to_string(bib));
  record.SetText(rf::Run1Status, r.status1);
  record.SetText(rf::Run2Status, r.status2);
  record.SetSingle(rf::Run1Time, r.run1);
  record.SetSingle(rf::Run2Time, r.run2);
  record.SetText(rf::Gender, r.gender);
  // The better run, as loading run times keeps it.
  const float a = r.status1 == "   " && r.run1 > 0 ? r.run1 : 999.99f;
  const float b = r.status2 == "   " && r.run2 > 0 ? r.run2 : 999.99f;
  // ELM's second run is DNF, so b becomes 999.99 and 50.10 is kept; LARCH's DNF in the first run
  // leaves 51.50. Without a time in either run the field would hold 999.99.
  record.SetSingle(rf::BestOfTime, std::min(a, b));
  record.SetText(rf::Group, r.team);
  for (int f = 27; f <= 33; ++f) record.SetSingle(f, -1.0f);
  record.SetVersion(racefile::kRacerRecordVersion);
  record.SetLineEnd();
  return record.Bytes();
}

// Header records are found by position, 65 bytes apart, so a shorter text is padded with spaces
// and a longer one cut. An empty text gives a blank record that still holds its place.
std::string HeaderRecord(std::string text) {
  text.resize(65, ' ');
  return text;
}

// Red v Blue, and Lynx v Otters v Gold (Gold has no club line).
const std::vector<ReportRacer> kRacers = {
    {"ALDER Anna", "Red", "F", 50.10f, 51.00f},
    {"BIRCH Ben", "Red", "M", 48.00f, 49.50f},
    {"CEDAR Carl", "Blue", "M", 48.50f, 48.20f},
    {"DUNE Dora", "Blue", "F", 52.00f, 50.10f},
    {"ELM Eric", "Red", "M", 50.10f, 0.0f, "   ", "DNF"},
    {"FERN Fay", "Blue", "F", 53.00f, 52.50f},
    {"GROVE Gus", "Blue", "M", 47.90f, 0.0f, "   ", "DSQ"},
    {"HAZEL Hal", "Red", "M", 40.00f, 40.00f, "   ", "   ", "0000000"},
    {"IVY Ines", "Lynx", "F", 55.00f, 54.00f},
    {"JUNIPER Jon", "Lynx", "M", 51.00f, 52.00f},
    {"KALE Kim", "Otters", "F", 54.50f, 56.00f},
    {"LARCH Leo", "Otters", "M", 0.0f, 51.50f, "DNF", "   "},
    {"MAPLE Mia", "Gold", "F", 57.00f, 56.80f},
    {"NUTMEG Ned", "Gold", "M", 50.80f, 51.90f},
    {"OAK Olga", "Gold", "F", 54.00f, 55.00f, "   ", "DNQ"},
    {"PINE Pete", "Lynx", "M", 52.30f, 53.10f, "   ", "   ", "1234567", "LYNXC"},
};

// The fixture shares its name with the command under test, so the tests must call the command as
// league::LeagueReport.
class LeagueReport : public LeagueTest {
 protected:
  void SetUp() override {
    LeagueTest::SetUp();
    shell::ProgramFolder = dir.folder();
    shell::VersionText = "4.2.17";
    // Red, Blue and Otters have different clubs in the two sections, so a report that names clubs
    // depends on the section of the race's category being read.
    testsupport::WriteFileBytes(dir.file("LGR Registration.ini"),
                                "[EL-TEAM-CLUB]\r\nRed,Red Deer Ski Club\r\nBlue,Bluewater "
                                "Racers\r\nLynx,Lynx Valley\r\nOtters,Otter Creek Alpine\r\n"
                                "[J1-TEAM-CLUB]\r\nRed,Red Deer Juniors\r\nBlue,Bluewater "
                                "Juniors\r\nLynx,Lynx Valley\r\nOtters,Otter Creek\r\n");
    // Takes the viewer's place and notes the report path at the time of the call; an empty list
    // afterwards means that no report was shown.
    reports::ShowReportViewer = [this] { viewed.push_back(reports::RptPath); };
  }

  // Builds the race from its files up to a league ready to report. The racer file must be on disk
  // before validation counts it, and the team list must come before the draw, whose letters stand
  // for the teams in list order.
  void Race(const std::string& category, int topLines) {
    std::string header;
    for (const char* title :
         {"NORTHERN ALPINE LEAGUE", "RACE 3 OF THE WINTER SERIES", "", "HILLTOP", "SLALOM RESULTS"})
      header += HeaderRecord(title);
    std::string parameters = "XXX15-01-2025/ 12 - Hilltop";
    // Padding to 46 characters puts the next part at a fixed column; its 19 characters then fill
    // the record to exactly 65, so HeaderRecord neither pads nor cuts it.
    parameters.resize(46, ' ');
    header += HeaderRecord(parameters + " SBLGR0000.00 0 00 ");
    for (const char* footer : {"  CHIEF OF RACE: J. DOE", "TIMING: KALVO", ""})
      header += HeaderRecord(footer);
    header += HeaderRecord("");
    testsupport::WriteFileBytes(Path("HDR"), header);
    std::string bytes;
    for (size_t k = 0; k < kRacers.size(); ++k)
      bytes += Record(kRacers[k], static_cast<int>(k) + 1);
    testsupport::WriteFileBytes(Path("RCR"), bytes);
    League().SetTeams("Red,Blue,Lynx,Otters,Gold");
    League().SetDraw("A 1 V B 2 - C 3 V D 4 V E 5");
    ASSERT_TRUE(League().SetOrderAndVs());
    League().SetCatagory(category);
    ASSERT_TRUE(League().ValidateLeagueRace());
    reports::SavePageSettings("RGR", 8.0f, 0.0f, topLines, 1, 0);
  }

  // The report against its golden file; a differing report is left beside the race.
  void MatchesGolden(const std::string& name) {
    const std::string actual = testsupport::ReadFileBytes(Path("RGR"));
    const std::string golden = testsupport::ReadFileBytes(leaguetest::DataFile(name));
    if (actual != golden) {
      // The copy goes to the system's temporary directory. The failure is not fatal, so the
      // caller's remaining checks still run.
      const std::string kept = std::filesystem::temp_directory_path() / ("actual-" + name);
      testsupport::WriteFileBytes(kept, actual);
      ADD_FAILURE() << "the report differs from " << name << "; it is in " << kept;
    }
  }

  // A form feed ends a page, so a report of two pages splits into three parts, the last being the
  // text after the final form feed.
  static std::vector<std::string> Pages(const std::string& text) {
    return common::SplitAt(text, '\f');
  }
  static int LineEnds(const std::string& page) {
    int n = 0;
    for (size_t at = page.find("\r\n"); at != std::string::npos; at = page.find("\r\n", at + 2))
      ++n;
    return n;
  }

  std::vector<std::string> viewed;
};

TEST_F(LeagueReport, ELRaceAgainstItsGoldenFile) {
  Race("EL", 3);
  ASSERT_TRUE(league::LeagueReport());
  EXPECT_EQ(viewed, std::vector<std::string>{Path("RGR")});
  MatchesGolden("league-EL.RGR");

  const std::string text = testsupport::ReadFileBytes(Path("RGR"));
  const std::vector<std::string> pages = Pages(text);
  ASSERT_EQ(pages.size(), 3u) << "two pages and the final line end";
  EXPECT_EQ(pages[2], "\r\n");
  // 89 lines a page less the 3 top lines.
  for (int k = 0; k < 2; ++k) EXPECT_EQ(LineEnds(pages[static_cast<size_t>(k)]), 86) << k;
  const std::vector<std::string> lines = common::SplitAt(pages[0], '\n');
  EXPECT_EQ(lines[0], "\r");  // the blank top lines
  // Three top lines and five titles put the empty third title at index 5 and the last title at 7.
  // Splitting at the line feed leaves the carriage return on the line.
  EXPECT_EQ(lines[5], std::string(60, ' ') + "\r") << "an empty title";
  EXPECT_EQ(lines[7], std::string(52, ' ') + "SLALOM RESULTS\r");
  EXPECT_EQ(lines[10], std::string(54, ' ') + "TEAM LEGEND:\r");
  EXPECT_EQ(lines[13], std::string(6, ' ') + std::string(107, '-') + "\r");
  // Gold is the third team of the second competition and has no club line, so the notice stands on
  // the second page.
  EXPECT_NE(pages[1].find("TEAM 3 = NOT FOUND!"), std::string::npos);
  EXPECT_NE(pages[0].find(std::string(70, ' ') + "Participation Points: 13     13     \r"),
            std::string::npos);
}

TEST_F(LeagueReport, J1RaceAgainstItsGoldenFileWithAPageOverrun) {
  // 30 blank lines at the top leave 59 lines a page: the three-team page runs over.
  Race("J1", 30);
  ASSERT_TRUE(league::LeagueReport());
  MatchesGolden("league-J1.RGR");
  const std::vector<std::string> pages = Pages(testsupport::ReadFileBytes(Path("RGR")));
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(LineEnds(pages[0]), 59);
  // One line more than the page holds; the overrun stays in the same part instead of starting a
  // new page.
  EXPECT_EQ(LineEnds(pages[1]), 60);
  // J1 gives no participation points, so the line that the EL report prints is absent.
  EXPECT_EQ(pages[0].find("Participation Points"), std::string::npos);
}

TEST_F(LeagueReport, PagesHold89LinesLessTheTopLines) {
  for (int top : {0, 3, 10}) {
    SCOPED_TRACE(top);
    league::ResetState();
    Race("EL", top);
    ASSERT_TRUE(league::LeagueReport());
    const std::vector<std::string> pages = Pages(testsupport::ReadFileBytes(Path("RGR")));
    // The bound leaves out the part after the last form feed, which is not a page.
    for (size_t k = 0; k + 1 < pages.size(); ++k) EXPECT_EQ(LineEnds(pages[k]), 89 - top);
  }
}

TEST_F(LeagueReport, NoHeaderOrNoCompetitionsWriteAndShowNothing) {
  Race("EL", 3);
  const std::string racers = testsupport::ReadFileBytes(Path("RCR"));
  // Emptied after a complete set-up, so the header is all that is lacking. The unchanged racer
  // file below shows that the refusal comes before scoring writes anything.
  testsupport::WriteFileBytes(Path("HDR"), "");
  EXPECT_FALSE(league::LeagueReport());
  EXPECT_TRUE(dialogs.WasAsked("RACE HEADER INFORMATION MISSING"));
  EXPECT_FALSE(std::filesystem::exists(Path("RGR")));
  EXPECT_TRUE(viewed.empty());
  EXPECT_EQ(testsupport::ReadFileBytes(Path("RCR")), racers) << "nothing scored";

  league::ResetState();
  Race("EL", 3);
  // Race has written the header again, so here only the competitions are lacking.
  League().ResetTeamAndVs();
  EXPECT_FALSE(league::LeagueReport());
  EXPECT_TRUE(dialogs.WasAsked("has no versus competitions"));
  EXPECT_FALSE(std::filesystem::exists(Path("RGR")));
  EXPECT_TRUE(viewed.empty());
}

}  // namespace
