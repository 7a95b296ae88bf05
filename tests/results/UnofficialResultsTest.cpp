// The unofficial results: the unofficial total, the ranked order by sort keys and time
// with its groups, the best-of report, the recreational race's results with their data
// file, training times, refusals, and the results command's unofficial path.
#include "results/UnofficialResults.h"

#include <cstdlib>

#include "RaceCalcFixture.h"
#include "common/LineFiles.h"
#include "common/NumberText.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "racefile/AgeCategory.h"
#include "racefile/FieldTables.h"
#include "reports/ReportOptions.h"
#include "reports/ReportState.h"
#include "reports/SortSettings.h"
#include "reports/ViewerState.h"
#include "results/ResultsCommand.h"
#include "session/CalcState.h"
#include "skicross/LadderBibsModel.h"
#include "skicross/SXRankStore.h"

namespace {

struct Entrant {
  std::string name;
  float run1 = 0, run2 = 0;
  std::string status1{}, status2{};
  std::string gate1{}, gate2{};
  std::string category = "U10";
  std::string nation = "CAN";
  int start = 0;  // 0: the racer's place in the list
  std::string gender = "F";
};

class UnofficialResultsTest : public calctest::CalcTest {
 protected:
  void SetUp() override {
    CalcTest::SetUp();
    WriteForerunners();
    reports::RptMargin = 1;
    reports::RptIncCardNo = true;
    reports::RptIncCategory = true;
    reports::RptIncNation = true;
    reports::RptIncClub = false;
    entry::GroupWidth = 3;
    results::UnofficialMode = true;
  }

  void WriteForerunners() {
    std::string bytes;
    for (int r = 1; r <= 3; ++r) {
      std::string record(61, ' ');
      record.replace(0, 12, "FORERUNNER " + std::to_string(r));
      record.replace(21, 16, "RUN ONE PERSON " + std::to_string(r));
      record.replace(42, 16, "RUN TWO PERSON " + std::to_string(r));
      bytes += record;
    }
    testsupport::WriteFileBytes(Path("FOR"), bytes);
  }

  // Bib k and card 100000 + k for the k-th racer.
  void WriteEntrants(const std::vector<Entrant>& racers) {
    std::string bytes;
    int k = 0;
    for (const Entrant& e : racers) {
      ++k;
      loadtest::Racer base{k, e.name, e.run1, e.run2, e.status1, e.status2, e.gate1, e.gate2};
      base.category = e.category;
      racefile::RacerRecord record = loadtest::MakeRecord(base, k);
      record.SetText(2, std::to_string(100000 + k));
      record.SetText(3, "CLUB" + std::to_string(k));
      record.SetText(4, "25.00");
      record.SetText(6, std::to_string(e.start == 0 ? k : e.start));
      record.SetText(19, "2014");
      record.SetText(20, e.nation);
      record.SetText(21, e.gender);
      bytes += record.Bytes();
    }
    testsupport::WriteFileBytes(RacerPath(), bytes);
  }

  // The race codex as the jury file holds it (record 10, second value).
  void Codex(const std::string& codex) {
    std::string jury = File("JRY");
    jury.replace(9 * 75 + 59, 16, std::string(16, ' '));
    jury.replace(9 * 75 + 59, codex.size(), codex);
    testsupport::WriteFileBytes(Path("JRY"), jury);
    racefile::RaceCodex = codex;
  }

  void SortKeys(const std::string& letters, const std::string& directions) {
    testsupport::WriteFileBytes(Path("SRT"), letters + "\r\n" + directions + "\r\n");
    shell::LoadSortSettings();
  }

  void ExpectGolden(const std::string& extension, const std::string& name) const {
    const std::string golden = loadtest::DataFile("unofficial/" + name);
    if (std::getenv("TRIV_UPDATE_GOLDEN") != nullptr)
      testsupport::WriteFileBytes(golden, File(extension));
    EXPECT_EQ(File(extension), testsupport::ReadFileBytes(golden)) << name;
  }

  // Page 1's list: the printed rank and the name of each racer line, "|" for the empty
  // line of a new group.
  std::vector<std::string> Listed(const std::string& extension,
                                  const std::vector<Entrant>& racers) const {
    std::vector<std::string> listed;
    const std::string report = File(extension);
    const std::string page1 = report.substr(0, report.find('\f'));
    bool inList = false;
    for (const std::string& line : common::SplitLines(page1)) {
      if (line.find("SURNAME, NAME") != std::string::npos) {
        inList = true;
        continue;
      }
      if (!inList) continue;
      if (line.empty()) {
        if (!listed.empty() && listed.back() != "|") listed.push_back("|");
        continue;
      }
      for (const Entrant& e : racers) {
        if (line.find(e.name) == std::string::npos) continue;
        const std::string rank =
            common::TrimStr(line.substr(static_cast<size_t>(reports::RptMargin) - 1, 3));
        listed.push_back(rank + " " + e.name);
      }
    }
    while (!listed.empty() && listed.back() == "|") listed.pop_back();
    return listed;
  }

  std::vector<std::vector<std::string>> Sd6() const {
    std::vector<std::vector<std::string>> lines;
    for (const std::string& l : common::SplitLines(File("SD6")))
      if (!l.empty()) lines.push_back(common::SplitAt(l, ';'));
    return lines;
  }

  testsupport::ScriptedDialogs dialogs;
};

// A two-run field: a tie, racers out in each run and one out in both.
std::vector<Entrant> TwoRunField() {
  return {
      {"ALPHA, ANNA", 45.10f, 46.25f},
      {"BRAVO, BEA", 45.60f, 45.75f},  // 91.35 as ALPHA, started later: listed first
      {"CHARLIE, CLARA", 44.00f, 45.00f},
      {"DELTA, DORA", 46.00f, 0, "", "DNF"},
      {"ECHO, EVA", 0, 0, "DSQ", "", "12"},
      {"FOXTROT, FAY", 0, 0, "DNF", "DNS"},  // counted in run 2's DNS, not listed there
      {"GOLF, GINA", 47.00f, 0, "", "DSQ", "", "33"},
      {"HOTEL, HANNA", 0, 0, "DNS", "DNS"},
  };
}

TEST_F(UnofficialResultsTest, TotalReportOfTwoRuns) {
  const std::vector<Entrant> field = TwoRunField();
  WriteEntrants(field);
  results::UfcTitleUnofficial = true;
  results::RACERUFC("N", false);
  ASSERT_FALSE(results::RptCancel);
  EXPECT_EQ(Field(1, 38), "091.35");
  EXPECT_EQ(Field(2, 38), "091.35");
  EXPECT_EQ(Field(4, 38), "000.00");             // did not finish run 2: not ranked
  EXPECT_EQ(common::TrimStr(Field(1, 10)), "");  // the official total stays as it was
  EXPECT_EQ(Listed("UFC", field),
            (std::vector<std::string>{"1 CHARLIE, CLARA", "2 BRAVO, BEA", " ALPHA, ANNA"}));
  EXPECT_FALSE(Exists("SD6"));
  ExpectGolden("UFC", "total-two-runs.UFC");
}

// The title "UN-OFFICIAL RESULTS" reads as French in French ("NON OFFICIELS RÉSULTATS" put the
// words in the English order); without the choice the title is the one word.
TEST_F(UnofficialResultsTest, TitleInEachLanguage) {
  WriteEntrants(TwoRunField());
  struct Case {
    int language;
    bool unofficial;
    const char* title;
  };
  for (const Case& c :
       {Case{0, true, "UN-OFFICIAL RESULTS"}, Case{1, true, "R\xc9SULTATS NON OFFICIELS"},
        Case{0, false, "RESULTS"}, Case{1, false, "R\xc9SULTATS"}}) {
    common::LangIndex = c.language;
    results::UfcTitleUnofficial = c.unofficial;
    results::RACERUFC("N", false);
    ASSERT_FALSE(results::RptCancel);
    const std::string bytes = File("UFC");
    std::string titleLine;
    for (const std::string& line : common::SplitLines(bytes))
      if (line.find("SULTATS") != std::string::npos || line.find("RESULTS") != std::string::npos) {
        titleLine = line;
        break;
      }
    EXPECT_EQ(common::TrimStr(titleLine), c.title) << c.language << c.unofficial;
  }
}

// One run: a technical race shows run 1 again as its total; a speed race shows its one
// time in the middle column, headed "RACE" over "TIME".
TEST_F(UnofficialResultsTest, OneRunLayouts) {
  const std::vector<Entrant> field = {{"ALPHA, ANNA", 45.10f}, {"BRAVO, BEA", 46.20f}};
  WriteEntrants(field);
  for (const char* kind : {"N", "Y"}) {
    reports::RptMargin = 1;
    results::RACERUFC(kind, true);
    ASSERT_FALSE(results::RptCancel) << kind;
    const auto lines = common::SplitLines(File("UFC"));
    std::string heading, line;
    for (const std::string& l : lines) {
      if (heading.empty() && l.find("COMPETITOR") != std::string::npos) heading = l;
      if (l.find("ALPHA, ANNA") != std::string::npos) line = l;
    }
    const bool speed = std::string(kind) == "Y";
    const size_t first = line.find("0:45.10");
    ASSERT_NE(first, std::string::npos) << kind;
    EXPECT_EQ(line.find("0:45.10", first + 1) != std::string::npos, !speed) << line;
    EXPECT_EQ(heading.find("RACE") != std::string::npos, speed) << heading;
    EXPECT_EQ(heading.find("TOTAL") != std::string::npos, !speed) << heading;
    // A technical line's run 1 stands 16 columns before its total; a speed line ends with
    // its one time.
    EXPECT_EQ(line.size() - first, speed ? 7u : 23u) << line;
  }
}

TEST_F(UnofficialResultsTest, SortKeysGroupTheList) {
  std::vector<Entrant> field = {
      {"ALPHA, ANNA", 45.10f, 46.25f, "", "", "", "", "U8", "CAN"},      // 91.35
      {"BRAVO, BEA", 45.00f, 45.00f, "", "", "", "", "U08", "CAN"},      // 90.00
      {"CHARLIE, CLARA", 44.00f, 45.00f, "", "", "", "", "U10", "ZZZ"},  // 89.00
      {"DELTA, DORA", 47.00f, 48.00f, "", "", "", "", "U08", "ZZZ"},     // 95.00
      {"ECHO, EVA", 44.00f, 44.00f, "", "", "", "", "U10", "ZZZ"},       // 88.00
      {"FOXTROT, FAY", 44.00f, 0, "", "DNF", "", "", "U08", "AAA"},      // not ranked
      {"GOLF, GINA", 46.00f, 46.00f, "", "", "", "", "U12", "AAA"},      // 92.00
  };
  WriteEntrants(field);
  struct Case {
    const char *letters, *directions;
    std::vector<std::string> listed;
  } cases[] = {
      // Category, then nation: "U8" groups with "U08"; a new group where the nation
      // changes, not where only the category does.
      {"DN",
       "A,A",
       {"1 BRAVO, BEA", "2 ALPHA, ANNA", "|", "1 DELTA, DORA", "2 ECHO, EVA", "3 CHARLIE, CLARA",
        "|", "1 GOLF, GINA"}},
      // Nation descending: ZZZ first.
      {"N",
       "D",
       {"1 ECHO, EVA", "2 CHARLIE, CLARA", "3 DELTA, DORA", "|", "1 BRAVO, BEA", "2 ALPHA, ANNA",
        "|", "1 GOLF, GINA"}},
      // A key without direction sorts the same way.
      {"N",
       "",
       {"1 ECHO, EVA", "2 CHARLIE, CLARA", "3 DELTA, DORA", "|", "1 BRAVO, BEA", "2 ALPHA, ANNA",
        "|", "1 GOLF, GINA"}},
      // No key: one list by time.
      {"",
       "",
       {"1 ECHO, EVA", "2 CHARLIE, CLARA", "3 BRAVO, BEA", "4 ALPHA, ANNA", "5 GOLF, GINA",
        "6 DELTA, DORA"}},
  };
  for (const Case& c : cases) {
    reports::RptMargin = 1;
    SortKeys(c.letters, c.directions);
    results::RACERUFC("N", false);
    ASSERT_FALSE(results::RptCancel) << c.letters;
    EXPECT_EQ(Listed("UFC", field), c.listed) << c.letters << "/" << c.directions;
  }
}

// The first racer of a group is ranked 1 even when his total equals the last total of the
// group before: a tie never reaches across a group.
TEST_F(UnofficialResultsTest, EqualTotalsAcrossAGroupBoundary) {
  const std::vector<Entrant> field = {
      {"ALPHA, ANNA", 45.00f, 45.00f, "", "", "", "", "U10", "AAA"},     // 90.00
      {"BRAVO, BEA", 46.00f, 46.00f, "", "", "", "", "U10", "AAA"},      // 92.00
      {"CHARLIE, CLARA", 46.00f, 46.00f, "", "", "", "", "U10", "CAN"},  // 92.00
      {"DELTA, DORA", 46.50f, 46.50f, "", "", "", "", "U10", "CAN"},     // 93.00
  };
  WriteEntrants(field);
  SortKeys("N", "A");
  results::RACERUFC("N", false);
  ASSERT_FALSE(results::RptCancel);
  EXPECT_EQ(Listed("UFC", field), (std::vector<std::string>{"1 ALPHA, ANNA", "2 BRAVO, BEA", "|",
                                                            "1 CHARLIE, CLARA", "2 DELTA, DORA"}));
}

// A crowded field grouped by category: several racers in each list of both runs, equal
// and blank start positions inside a list, a deleted record, racers out in run 1 with a
// run-2 status, two not qualified for run 2, and every column filled.
TEST_F(UnofficialResultsTest, CrowdedFieldListsEveryRacerOutInStartOrder) {
  const std::vector<loadtest::CrowdedRacer> field = {
      {"ALPHA, ANNA", 45.10f, 46.25f, "", "", "", "", "3", "5"},
      {"BRAVO, BEA", 45.60f, 45.75f, "", "", "", "", "9", "1"},  // tied with ALPHA
      {"DELTA, DORA", 0, 0, "DNF", "", "", "", "7", ""},
      {"CHARLIE, CLARA", 46.00f, 46.50f, "", "", "", "", "1", "3", "", "U14", "G2"},
      {"ECHO, EVA", 0, 0, "DNF", "", "", "", "7", ""},
      {"FOXTROT, FAY", 0, 0, "DNF", "", "", "", "", ""},
      {"", 0, 0, "", "", "", "", "", "", "", "", "", true},
      {"GOLF, GINA", 0, 0, "DNS", "DNS", "", "", "12", "12"},
      {"HOTEL, HANNA", 0, 0, "DNS", "", "", "", "", ""},
      {"INDIA, IDA", 0, 0, "DSQ", "", "12", "", "15", ""},
      {"JULIET, JO", 0, 0, "DSQ", "", "7", "", "15", ""},
      {"NOVEMBER, NEL", 46.20f, 46.60f, "", "", "", "", "6", "2", "", "U14", "G2"},
      {"OSCAR, OLA", 46.40f, 0, "", "DNF", "", "", "8", "4"},
      {"PAPA, PIA", 46.50f, 0, "", "DNF", "", "", "10", "4"},
      {"QUEBEC, QUI", 46.70f, 0, "", "DSQ", "", "33", "11", "6"},
      {"SIERRA, SUE", 47.90f, 0, "", "DNQ", "", "", "14", ""},
      {"TANGO, TIA", 47.95f, 0, "", "DNQ", "", "", "14", ""},
      {"UNIFORM, UMA", 46.90f, 0, "", "DNS", "", "", "17", "8"},
      {"VICTOR, VAL", 0, 0, "DSQ", "DSQ", "3", "9", "18", "9"},
      {"WHISKEY, WYN", 45.90f, 46.10f, "", "", "", "", "19", "10", "", "U14", "G2"},
  };
  const std::string bytes = loadtest::CrowdedFieldBytes(
      field, [](racefile::RacerRecord& record, const loadtest::CrowdedRacer&) {
        record.SetText(21, "F");
      });
  testsupport::WriteFileBytes(RacerPath(), bytes);
  reports::RptIncGroup = true;
  reports::RptIncClub = true;
  reports::RptIncBirthYear = true;
  SortKeys("D", "A");
  results::RACERUFC("N", false);
  ASSERT_FALSE(results::RptCancel);
  ExpectGolden("UFC", "crowded-field.UFC");
  const std::string ufc = File("UFC");
  EXPECT_LT(ufc.find("SIERRA, SUE"), ufc.find("DID NOT START"));
  EXPECT_EQ(ufc.find("DELETED"), std::string::npos);
}

TEST_F(UnofficialResultsTest, LeagueBestOfRanksEveryoneByTheBetterRun) {
  Race("LGR");
  std::filesystem::remove(Path("JRY"));  // a league race needs no jury file
  results::UfcBestOfReport = true;
  const std::vector<Entrant> field = {
      {"ALPHA, ANNA", 45.00f, 50.00f},        // best 45.00, sum 95.00
      {"BRAVO, BEA", 47.00f, 45.00f},         // best 45.00, sum 92.00: tied by the best run
      {"CHARLIE, CLARA", 46.00f, 49.00f},     // best 46.00, sum 95.00 as ALPHA: not tied
      {"DELTA, DORA", 0, 44.00f, "DNF", ""},  // best 44.00
      {"ECHO, EVA", 0, 0, "DNF", "DSQ"},      // no run: last, no best-of time
  };
  WriteEntrants(field);
  results::RACERUFC("N", false);
  ASSERT_FALSE(results::RptCancel);
  EXPECT_EQ(Field(4, 22), "044.00");
  EXPECT_EQ(Field(2, 22), "045.00");
  EXPECT_EQ(Listed("UFC", field),
            (std::vector<std::string>{"1 DELTA, DORA", "2 BRAVO, BEA", " ALPHA, ANNA",
                                      "4 CHARLIE, CLARA", "5 ECHO, EVA"}));
  const std::string report = File("UFC");
  EXPECT_EQ(report.find("JURY:"), std::string::npos);
  EXPECT_EQ(report.find("DID NOT"), std::string::npos);
  EXPECT_NE(report.find("BEST OF RUN 1 OR RUN 2 TIME REPORT"), std::string::npos);
  ExpectGolden("UFC", "league-best-of.UFC");
}

TEST_F(UnofficialResultsTest, OneRunBestOfRanksAMissingRunLast) {
  Race("LGR");
  results::UfcBestOfReport = true;
  const std::vector<Entrant> field = {
      {"ALPHA, ANNA", 0, 0, "DNF"}, {"BRAVO, BEA", 47.00f}, {"CHARLIE, CLARA", 46.00f}};
  WriteEntrants(field);
  results::RACERUFC("N", true);
  ASSERT_FALSE(results::RptCancel);
  EXPECT_EQ(Listed("UFC", field),
            (std::vector<std::string>{"1 CHARLIE, CLARA", "2 BRAVO, BEA", "3 ALPHA, ANNA"}));
  for (const std::string& line : common::SplitLines(File("UFC")))
    if (line.find("ALPHA, ANNA") != std::string::npos) EXPECT_TRUE(line.ends_with("CAN    DNF"));
}

TEST_F(UnofficialResultsTest, RecreationalRaceResultsAndDataFile) {
  Codex("REC12345");
  results::UnofficialMode = false;
  for (const char* ext : {"CLC", "SD2", "SD3", "SD7", "UFC"})
    testsupport::WriteFileBytes(Path(ext), "OLD\r\n");
  results::CalcRunsDone = 2;
  std::vector<Entrant> field = TwoRunField();
  field[0].gender = "M";
  field[2].name = "CHAR;LIE, CLARA";
  WriteEntrants(field);
  results::RACERUFC("N", false);
  ASSERT_FALSE(results::RptCancel);
  for (const char* ext : {"CLC", "SD2"}) EXPECT_FALSE(Exists(ext)) << ext;
  for (const char* ext : {"SD3", "SD7"}) {  // the result data step writes them anew
    ASSERT_TRUE(Exists(ext)) << ext;
    EXPECT_EQ(File(ext).find("OLD"), std::string::npos) << ext;
  }
  EXPECT_EQ(results::CalcRunsDone, 0);
  EXPECT_TRUE(Exists("UFC"));         // not this run's report
  EXPECT_EQ(Field(1, 10), "091.35");  // the official total written
  // Bib order; the racers without a time only among their run's racers out.
  EXPECT_EQ(Listed("OFC", field),
            (std::vector<std::string>{"1 ALPHA, ANNA", " BRAVO, BEA", "3 CHAR;LIE, CLARA"}));
  const auto sd6 = Sd6();
  ASSERT_EQ(sd6.size(), 3u);
  for (size_t i = 0; i < sd6.size(); ++i) {
    const auto& l = sd6[i];
    ASSERT_EQ(l.size(), 19u) << i;
    EXPECT_EQ(l[3], std::to_string(i + 1));
    EXPECT_GT(common::TimeToSeconds(l[12]), 0);
    EXPECT_NEAR(common::TimeToSeconds(l[14]) + common::TimeToSeconds(l[15]),
                common::TimeToSeconds(l[12]), 0.011);
    EXPECT_EQ(l[13], "") << i;
  }
  EXPECT_EQ(sd6[0][1], "M");  // the racer's own gender
  EXPECT_EQ(sd6[1][1], "F");
  EXPECT_EQ(sd6[0][12], "1:31.35");
  // A national race: the national fields.
  EXPECT_EQ(sd6[0][6], "");
  EXPECT_EQ(sd6[0][10], "CAN");
  EXPECT_EQ(sd6[0][11], "");
  EXPECT_EQ(sd6[0][16], "100001");
  EXPECT_EQ(sd6[0][17], "25.00");
  EXPECT_EQ(sd6[0][18], "CLUB1");
  EXPECT_EQ(sd6[2][7], "CHAR LIE");  // the name's comma goes
  ExpectGolden("OFC", "recreational.OFC");
  ExpectGolden("SD6", "recreational.SD6");
}

TEST_F(UnofficialResultsTest, TrainingTimesListByBibWithStatuses) {
  const std::vector<Entrant> field = TwoRunField();
  WriteEntrants(field);
  results::RACERUFC("T", false);
  ASSERT_FALSE(results::RptCancel);
  const std::string report = File("UFC");
  EXPECT_NE(report.find("RESULTS - TRAINING TIMES"), std::string::npos);
  EXPECT_EQ(report.find("DID NOT"), std::string::npos);
  const auto lines = common::SplitLines(report);
  const auto line = [&](const std::string& name) {
    for (const std::string& l : lines)
      if (l.find(name) != std::string::npos) return l;
    return std::string();
  };
  EXPECT_NE(line("DELTA, DORA").find("0:46.00 DNF"), std::string::npos);
  EXPECT_NE(line("HOTEL, HANNA").find("DNS     DNS"), std::string::npos);
  EXPECT_LT(report.find("ALPHA, ANNA"), report.find("HOTEL, HANNA"));

  // A recreational race's training times write no data file.
  Codex("REC12345");
  results::UnofficialMode = false;
  reports::RptMargin = 1;
  results::RACERUFC("T", false);
  ASSERT_FALSE(results::RptCancel);
  EXPECT_TRUE(Exists("OFC"));
  EXPECT_FALSE(Exists("SD6"));
}

TEST_F(UnofficialResultsTest, Refusals) {
  // Nobody ranked: message 3.
  WriteEntrants({{"ALPHA, ANNA", 45.0f, 0, "", "DNF"}, {"BRAVO, BEA", 0, 0, "DNS", "DNS"}});
  results::RACERUFC("N", false);
  EXPECT_TRUE(results::RptCancel);
  EXPECT_TRUE(dialogs.WasAsked("RACER FILE IS EMPTY"));
  EXPECT_FALSE(Exists("UFC"));

  // A run time missing: message 10, no total written.
  WriteEntrants({{"ALPHA, ANNA", 45.0f, 46.0f}, {"BRAVO, BEA", 45.0f}});
  results::RACERUFC("N", false);
  EXPECT_TRUE(results::RptCancel);
  EXPECT_TRUE(dialogs.WasAsked("RACER TIME MISSING"));
  EXPECT_EQ(Field(1, 38), "000.00");

  // No jury: message 9 outside league races.
  WriteEntrants({{"ALPHA, ANNA", 45.0f, 46.0f}});
  testsupport::WriteFileBytes(Path("JRY"), "");
  results::RACERUFC("N", false);
  EXPECT_TRUE(results::RptCancel);
  EXPECT_TRUE(dialogs.WasAsked("JURY & TECH. DATA MISSING"));
  WriteJury();

  // Ski cross: the totals are written, then the ranking is cancelled at its first question.
  Race("NAT", "SX");
  results::RACERUFC("N", false);
  EXPECT_TRUE(results::RptCancel);
  EXPECT_TRUE(dialogs.WasAsked("Indicate the Number of Competitors"));
  EXPECT_EQ(Field(1, 38), "091.00");
  EXPECT_FALSE(Exists("UFC"));
}

TEST_F(UnofficialResultsTest, SkiCrossQualificationListsByTheStoredRanks) {
  struct Case {
    const char* name;
    bool oneRun;
    bool total;  // the basis of a two-run result
    std::vector<Entrant> field;
    const char* tie;  // the answer to the tie question
    std::vector<std::string> listed;
    std::vector<std::string> ranks;  // field 23 of each racer
  } cases[] = {
      {"one run: the operator breaks the tie, DNF and DNS last",
       true,
       false,
       {{"ALPHA, ANNA", 45.00f},
        {"BRAVO, BEA", 45.00f},
        {"CHARLIE, CLARA", 44.00f},
        {"DELTA, DORA", 0, 0, "DNS"},
        {"ECHO, EVA", 0, 0, "DNF"}},
       "1,2",
       {"1 CHARLIE, CLARA", "2 ALPHA, ANNA", " BRAVO, BEA"},  // a shared time shows no rank
       {"2", "3", "1", "5", "4"}},
      {"two-run total: out in run 2 ranks after the finishers",
       false,
       true,
       {{"ALPHA, ANNA", 45.00f, 46.00f},
        {"BRAVO, BEA", 44.00f, 0, "", "DNF"},
        {"CHARLIE, CLARA", 46.00f, 44.50f}},
       "",
       {"1 CHARLIE, CLARA", "2 ALPHA, ANNA"},
       {"2", "3", "1"}},
      {"two-run best of: the good run counts",
       false,
       false,
       {{"ALPHA, ANNA", 45.00f, 46.00f},
        {"BRAVO, BEA", 44.00f, 0, "", "DNF"},
        {"CHARLIE, CLARA", 46.00f, 44.50f}},
       "",
       {"1 BRAVO, BEA", "2 CHARLIE, CLARA", "3 ALPHA, ANNA"},
       {"3", "1", "2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Race("NAT", "SX");
    WriteEntrants(c.field);
    // The best-of time as loading the run times leaves it.
    for (int recNo = 1; recNo <= static_cast<int>(c.field.size()); ++recNo) {
      const Entrant& e = c.field[static_cast<size_t>(recNo) - 1];
      racefile::RacerRecord record;
      racefile::ReadRacerFileRecord(RacerPath(), recNo, record);
      const float best = e.run1 > 0 && (e.run2 <= 0 || e.run1 < e.run2) ? e.run1
                         : e.run2 > 0                                   ? e.run2
                                                                        : 999.99f;
      record.SetSingle(22, best);
      racefile::WriteRacerFileRecord(RacerPath(), recNo, record);
    }
    results::UfcTotalReport = c.total;
    results::UfcBestOfReport = !c.total && !c.oneRun;
    testsupport::ScriptedDialogs answers;
    answers.Answer("Indicate the Number of Competitors", "1");
    answers.Answer("Please Pick The Correct Type", "1");
    answers.Answer("More then one Time", c.tie);
    int forms = 0;
    skicross::ShowLadderBibsForm = [&forms] {
      ++forms;
      skicross::LadderBibsModel form;
      form.Click(skicross::LadderBibsModel::kOneToN);
      form.Click(skicross::LadderBibsModel::kSave);
    };
    results::RACERUFC("N", c.oneRun);
    ASSERT_FALSE(results::RptCancel);
    EXPECT_EQ(forms, 1);
    EXPECT_EQ(Listed("UFC", c.field), c.listed);
    for (size_t i = 0; i < c.ranks.size(); ++i)
      EXPECT_EQ(common::TrimStr(Field(static_cast<int>(i) + 1, 23)), c.ranks[i]) << i + 1;
    EXPECT_NE(File("UFC").find("QUALIFICATION ROUND REPORT"), std::string::npos);
  }
}

TEST_F(UnofficialResultsTest, ResultsCommandCleansUpOnlyItsReport) {
  results::ShowResultsColumnOptions = [] {};
  results::ShowResultsSortOptions = [] {};
  results::ShowResultsSortOrder = [] {};
  int viewed = 0;
  reports::ShowReportViewer = [&viewed] { ++viewed; };
  testsupport::WriteFileBytes(Path("SRT"), "C\r\nA\r\n");
  const std::string srt = File("SRT");
  for (const char* ext : {"CLC", "OFC", "SD2", "SD6"})
    testsupport::WriteFileBytes(Path(ext), "KEEP\r\n");
  WriteEntrants(TwoRunField());
  results::ResultsReport({}, "N", false, true);
  EXPECT_FALSE(results::RptCancel);
  EXPECT_TRUE(Exists("UFC"));
  EXPECT_EQ(viewed, 1);
  EXPECT_EQ(File("SRT"), srt);
  EXPECT_FALSE(reports::RptActive);

  // Nobody ranked: the begun report goes, the calculation stays, no viewer.
  WriteEntrants({{"ALPHA, ANNA", 45.0f, 0, "", "DNF"}});
  results::ResultsReport({}, "N", false, true);
  EXPECT_TRUE(results::RptCancel);
  EXPECT_FALSE(Exists("UFC"));
  for (const char* ext : {"CLC", "OFC", "SD2", "SD6"}) EXPECT_EQ(File(ext), "KEEP\r\n") << ext;
  EXPECT_EQ(viewed, 1);
  EXPECT_EQ(File("SRT"), srt);
  EXPECT_FALSE(reports::RptActive);
  reports::ShowReportViewer = nullptr;
}

}  // namespace
