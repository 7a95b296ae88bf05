// The import of a points list into the pick database: the file choice and its name checks,
// the rows and the picker's lines, and what is left behind when the import gives up.
#include "points/PointsImport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "common/FileNumbers.h"
#include "common/NumberText.h"
#include "common/Progress.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/Text.h"
#include "points/ParaFactors.h"
#include "points/SeriesOptions.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceChooser.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racers/PickedRacers.h"
#include "racers/RacerState.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

using points::LoadPointsListToDatabase;

std::string Fixture(const std::string& name) {
  return testsupport::ReadFileBytes(std::string(TRIV_TEST_DATA) + "/points/" + name);
}

const std::string kNatAcaHeader =
    "Cat,LastName,FirstName,Club,Card,SXCard,Gender,Birth,DHPoints,SLPoints,GSPoints,"
    "SGPoints,SCPoints,SXPoints,SXRank,KKPoints\r\n";

class PointsImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetAllState();
    platform::SetClockOverride({2025, 1, 15, 10, 0, 0});
    dialogs_ = std::make_unique<testsupport::ScriptedDialogs>();
    dialogs_->Answer("Calculate Category", "1");
    racefile::RaceFolder = race_.folder();
    racefile::RaceName = "SL1";
    racefile::RaceOpen = true;
    racefile::RaceLevel = "NAT";
    racefile::RaceDiscipline = " S";
    racefile::RaceGender = "B";
    // The chooser answers the queued paths one after the other, then cancels.
    shell::SetFileDialogHandler([this](const shell::FileDialogRequest& request) {
      requests_.push_back(request);
      if (chosen_.empty()) return std::string();
      const std::string next = chosen_.front();
      chosen_.erase(chosen_.begin());
      return next;
    });
  }
  void TearDown() override {
    dialogs_.reset();
    testsupport::ResetAllState();
  }

  std::string Put(const std::string& name, const std::string& bytes) {
    const std::string path = lists_.file(name);
    testsupport::WriteFileBytes(path, bytes);
    return path;
  }
  void Choose(const std::string& path) { chosen_.push_back(path); }
  std::string PickDb() const { return race_.file("PickRacers.mdb"); }
  bool PickDbLeft() const { return std::filesystem::exists(PickDb()); }
  long long Rows() const { return points::PointsRecordset->RecordCount(); }
  // The row of a name and card.
  bool Seek(const std::string& name, const std::string& card) {
    points::PointsRecordset->SetIndex("PrimaryKey");
    return points::PointsRecordset->Seek(
        {platform::DbValue::Text(name), platform::DbValue::Text(card)});
  }
  std::string Text(const char* field) { return points::PointsRecordset->Value(field).AsText(); }
  double Number(const char* field) { return points::PointsRecordset->Value(field).AsNumber(); }

  testsupport::TempDir race_, lists_;
  std::unique_ptr<testsupport::ScriptedDialogs> dialogs_;
  std::vector<std::string> chosen_;
  std::vector<shell::FileDialogRequest> requests_;
};

TEST_F(PointsImportTest, ImportsTheListAndBuildsThePickerLines) {
  Choose(Put("FIS-academy.csv", Fixture("FISACA-academy-list.csv")));
  ASSERT_EQ(LoadPointsListToDatabase(), "Okay");
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_EQ(requests_[0].title, "Select Points File");
  EXPECT_EQ(
      requests_[0].filter,
      "Points File (*.txt,*.csv)|*.txt;*.csv|DOS Points File (*.pts)|*.pts|All Files (*.*)|*.*");
  // The second line of the same name and card is dropped without a message.
  EXPECT_EQ(Rows(), 1);
  ASSERT_EQ(points::PickRacerLines.size(), 1u);
  EXPECT_EQ(points::PickRacerLines[0], std::string("ROY Marc") + std::string(32, ' ') +
                                           "QC          U18 M 2008 1100001   90.00");
  EXPECT_EQ(points::PickRacerLines[0].size(), 78u);
  ASSERT_TRUE(Seek("ROY Marc", "1100001"));
  EXPECT_EQ(Text("Nam"), "ROY Marc" + std::string(32, ' '));
  EXPECT_EQ(Text("Clb"), " ");
  EXPECT_EQ(Text("rSX"), "0003.000");
  EXPECT_EQ(Text("Crd2"), "1200001");
  EXPECT_EQ(Number("pSX"), 50);
  EXPECT_TRUE(PickDbLeft());
  EXPECT_FALSE(common::ProgressShowing);
  EXPECT_EQ(common::OpenFileCount(), 0);
  EXPECT_EQ(platform::GetSetting("Trivenko", "Paths", "Points Path"), lists_.path().string());
}

// A first racer named like a column, a first name "Dh" or a club "NAME", is imported with
// the others: every racer of the list is in the pick table.
TEST_F(PointsImportTest, AFirstRacerNamedLikeAColumnIsImported) {
  const std::string others =
      "U16,Roy,Marc,QC,1234570,,M,2010,1,2,3,4,5,6,7,8\r\n"
      "U16,Gagnon,Luc,QC,1234571,,M,2011,1,2,3,4,5,6,7,8\r\n";
  struct Case {
    const char* name;
    std::string first;
    const char* key;  // the first racer's name in the table
  } cases[] = {
      {"NAT-dh.csv", "U16,Lee,Dh,QC,1234569,,M,2010,1,2,3,4,5,6,7,8\r\n", "LEE Dh"},
      {"NAT-club.csv", "U16,Park,Ji,NAME,1234568,,F,2011,1,2,3,4,5,6,7,8\r\n", "PARK Ji"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Choose(Put(c.name, kNatAcaHeader + c.first + others));
    ASSERT_EQ(LoadPointsListToDatabase(), "Okay");
    EXPECT_EQ(Rows(), 3);
    const std::string card = c.first.substr(c.first.find(",123") + 1, 7);
    EXPECT_TRUE(Seek(c.key + std::string(40 - std::string(c.key).size(), ' '), card));
  }
}

// The picker's lines come in the order the table's key gives its rows: by name, then card,
// as the table compares texts (letters beyond Latin-1 after the accented Latin ones).
TEST_F(PointsImportTest, PickerLinesFollowTheTableKeyOrder) {
  const std::string list = kNatAcaHeader +
                           "U16,\xC5\xBD"
                           "ak,Ana,QC,3,,F,2010,1,2,3,4,5,6,7,8\r\n"
                           "U16,\xC3\x89t\xC3\xA9,Luc,QC,2,,M,2010,1,2,3,4,5,6,7,8\r\n"
                           "U16,Zorro,Don,QC,1,,M,2010,1,2,3,4,5,6,7,8\r\n"
                           "U16,Roy,Marc,QC,20,,M,2010,1,2,3,4,5,6,7,8\r\n"
                           "U16,Roy,Marc,QC,100,,M,2010,1,2,3,4,5,6,7,8\r\n"
                           "U16,Roy,Marc Andr\xC3\xA9,QC,5,,M,2010,1,2,3,4,5,6,7,8\r\n";
  Choose(Put("NAT-order.csv", list));
  ASSERT_EQ(LoadPointsListToDatabase(), "Okay");
  std::vector<std::string> walked;
  auto& table = *points::PointsRecordset;
  table.SetIndex("PrimaryKey");
  for (table.MoveFirst(); !table.EndOfFile(); table.MoveNext())
    walked.push_back(Text("Nam") + "|" + Text("Crd"));
  std::vector<std::string> listed;
  listed.reserve(points::PickRacerLines.size());
  for (const std::string& line : points::PickRacerLines)
    listed.push_back(line.substr(0, 40) + "|" + line.substr(63, 7));
  EXPECT_EQ(listed, walked);
  ASSERT_EQ(listed.size(), 6u);
  EXPECT_EQ(listed[0].substr(0, 8), "ROY Marc");
  EXPECT_EQ(listed[5].substr(0, 3),
            "\x8E"
            "AK");
}

TEST_F(PointsImportTest, RowsFollowTheImportRules) {
  const std::string list = kNatAcaHeader +
                           "Jr,Roy,Marc,QC,123,,M,,999.99,999,990,1200,998.5,1500,,0\r\n"
                           ",Lee,Sam,QC,,,M,,,0,,,,,,\r\n"
                           "U16,Côté,Anne,QC,4567,,F,2010,1,2,3,4,5,6,12,7\r\n";
  Choose(Put("NAT-rules.csv", platform::Utf8ToCp1252(list)));
  ASSERT_EQ(LoadPointsListToDatabase(), "Okay");
  EXPECT_EQ(Rows(), 3);

  ASSERT_TRUE(Seek("ROY Marc", "    123"));
  EXPECT_EQ(Text("Cat"), "J");
  EXPECT_EQ(Text("BYr"), "1900");
  for (const char* f : {"pDH", "pSL", "pGS", "pSG"}) EXPECT_EQ(Number(f), 999) << f;
  EXPECT_FLOAT_EQ(Number("pSC"), 998.5f);
  EXPECT_EQ(Number("pSX"), 1000);
  EXPECT_EQ(Text("rSX"), "0000.000");
  EXPECT_EQ(Number("pKK"), 0);

  ASSERT_TRUE(Seek("LEE Sam", "0000000"));
  EXPECT_EQ(Text("Cat"), "SR");
  EXPECT_EQ(Text("BYr"), "1900");
  EXPECT_EQ(Number("pDH"), 999);  // empty
  EXPECT_EQ(Number("pSL"), 0);

  ASSERT_TRUE(Seek(platform::Utf8ToCp1252("CÔTÉ Anne"), "   4567"));
  EXPECT_EQ(Text("Gdr"), "F");
  EXPECT_EQ(Text("rSX"), "0012.000");
}

// A long list: the keys taken and the number texts kept for reuse fill their tables and
// start again, and still every racer of a new key gets his own line with his own points,
// and each repeat of a name and card is dropped.
TEST_F(PointsImportTest, ALongListKeepsEachKeyOnceWithItsOwnPoints) {
  constexpr int kRacers = 30000;
  std::string list = kNatAcaHeader;
  std::map<std::string, std::string> pointsOf;  // name -> the picker line's points column
  for (int i = 0; i < kRacers; ++i) {
    const bool repeat = i % 10 == 9;  // the name and card of the racer five before
    const int who = repeat ? i - 5 : i;
    const int hundredths = (i * 7919) % 99900;
    const std::string points =
        std::to_string(hundredths / 100) + "." + std::to_string(100 + hundredths % 100).substr(1);
    const std::string name = "Racer" + std::to_string(who);
    list += "U16," + name + ",Ann,QC," + std::to_string(100000 + who) + ",,F,2010,0," + points +
            ",0,0,0,0,0,0\r\n";
    if (!repeat) {
      const std::string text = common::STRNUM(common::LeadingNumber(points), -4, 2);
      pointsOf["RACER" + std::to_string(who) + " Ann"] = std::string(7 - text.size(), ' ') + text;
    }
  }
  Choose(Put("NAT-long.csv", list));
  ASSERT_EQ(LoadPointsListToDatabase(), "Okay");
  EXPECT_EQ(Rows(), kRacers - kRacers / 10);
  ASSERT_EQ(points::PickRacerLines.size(), pointsOf.size());
  int wrong = 0;
  for (const std::string& line : points::PickRacerLines) {
    const std::string name = line.substr(0, line.find_last_not_of(' ', 39) + 1);
    const auto found = pointsOf.find(name);
    if (found == pointsOf.end() || line.substr(71, 7) != found->second) ++wrong;
  }
  EXPECT_EQ(wrong, 0);
}

TEST_F(PointsImportTest, OnlyRacersOfTheRaceGender) {
  racefile::RaceGender = "F";
  Choose(Put("FIS-academy.csv", Fixture("FISACA-academy-list.csv")));
  EXPECT_EQ(LoadPointsListToDatabase(), "");
  EXPECT_TRUE(dialogs_->WasAsked("NO POINTS LOADED- FILE LIKELY CONTAINED WRONG GENDER"));
  EXPECT_FALSE(PickDbLeft());
  EXPECT_FALSE(points::PointsDb);
  EXPECT_EQ(common::OpenFileCount(), 0);

  racefile::RaceGender = "F";
  Choose(Put("NAT.csv", Fixture("NATACA-national-list.csv")));
  ASSERT_EQ(LoadPointsListToDatabase(), "Okay");
  EXPECT_EQ(Rows(), 2);
}

TEST_F(PointsImportTest, SeriesRaces) {
  racefile::RaceLevel = "SRS";
  const std::string list = kNatAcaHeader + "U16,Roy,Marc,QC,1,,M,2010,1200,,990,999.99,5,,,\r\n";
  // A series list: no limits, empty points are 0.
  Choose(Put("SRS-list.csv", list));
  ASSERT_EQ(LoadPointsListToDatabase(), "Okay");
  ASSERT_TRUE(Seek("ROY Marc", "      1"));
  EXPECT_EQ(Number("pDH"), 1200);
  EXPECT_EQ(Number("pSL"), 0);
  EXPECT_EQ(Number("pGS"), 990);

  // A FIS list in a series race of Quebec: the limits give 0; the options are asked first.
  int shown = 0;
  points::ShowSeriesOptions = [&shown] {
    ++shown;
    racefile::SeriesType = 2;
    racefile::SeriesProvince = 11;
  };
  Choose(Put("FIS-list.csv", list));
  ASSERT_EQ(LoadPointsListToDatabase(), "Okay");
  EXPECT_EQ(shown, 1);
  ASSERT_TRUE(Seek("ROY Marc", "      1"));
  for (const char* f : {"pDH", "pSL", "pGS", "pSG"}) EXPECT_EQ(Number(f), 0) << f;
  EXPECT_EQ(Number("pSC"), 5);

  // Any other province refuses FIS points; a set series type is not asked again.
  racefile::SeriesProvince = 1;
  Choose(Put("FIS-list.csv", list));
  EXPECT_EQ(LoadPointsListToDatabase(), "");
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(dialogs_->WasAsked("FIS POINTS NOT ALLOWED IN A SERIES RACE"));
  points::ShowSeriesOptions = nullptr;
}

TEST_F(PointsImportTest, TheNameChecksAskAgain) {
  const std::string list = Fixture("FISACA-academy-list.csv");
  Choose(Put("academy.csv", list));        // no points-list word
  Choose(Put("FIS-empty.csv", ""));        // empty
  Choose(lists_.file("FIS-missing.csv"));  // not there
  Choose(Put("ALFP-Academy.csv", list));   // taken, opened in its real case
  ASSERT_EQ(LoadPointsListToDatabase(), "Okay");
  EXPECT_EQ(requests_.size(), 4u);
  EXPECT_TRUE(
      dialogs_->WasAsked("POINTS FILE NAME MUST CONTAIN  ALFP,ALEX,FSEX,FIS,NAT, LGR or SRS"));
  EXPECT_TRUE(dialogs_->WasAsked("File Empty ! - Try Again"));
  EXPECT_TRUE(dialogs_->WasAsked("No File Opened\r\nFIS-missing.csv"));

  // In a series race NAT must begin the name.
  racefile::RaceLevel = "SRS";
  Choose(Put("XNAT.csv", list));
  Choose(Put("NAT-series.csv", list));
  ASSERT_EQ(LoadPointsListToDatabase(), "Okay");
  EXPECT_TRUE(dialogs_->WasAsked("POINTS FILE ILLEGAL FOR THIS LEVEL OF RACE"));
}

TEST_F(PointsImportTest, CancelTouchesNoDatabase) {
  testsupport::WriteFileBytes(PickDb(), "old");
  EXPECT_EQ(LoadPointsListToDatabase(), "");
  EXPECT_EQ(testsupport::ReadFileBytes(PickDb()), "old");
}

TEST_F(PointsImportTest, AnExistingPickDatabaseOfAnySizeIsReplaced) {
  for (const std::string& old : {std::string(), std::string("not a database")}) {
    testsupport::WriteFileBytes(PickDb(), old);
    Choose(Put("FIS-academy.csv", Fixture("FISACA-academy-list.csv")));
    ASSERT_EQ(LoadPointsListToDatabase(), "Okay");
    EXPECT_EQ(Rows(), 1);
    points::ReleasePickDatabase(false);
  }
}

TEST_F(PointsImportTest, ARefusedOrFailedListLeavesNothing) {
  Choose(Put("FIS-bad.csv", "not a points list at all\r\n"));
  EXPECT_EQ(LoadPointsListToDatabase(), "");
  EXPECT_TRUE(dialogs_->WasAsked("FILE FORMAT WAS NOT RECOGNIZABLE"));
  EXPECT_FALSE(PickDbLeft());

  // A racer with a lower-case gender ends the reading.
  Choose(Put("NAT-m.csv", kNatAcaHeader + "U16,Roy,Marc,QC,1,,M,2010,1,2,3,4,5,6,7,8\r\n" +
                              "U16,Lee,Sam,QC,2,,m,2010,1,2,3,4,5,6,7,8\r\n"));
  EXPECT_EQ(LoadPointsListToDatabase(), "");
  EXPECT_FALSE(PickDbLeft());
  EXPECT_FALSE(points::PointsRecordset);
  EXPECT_EQ(common::OpenFileCount(), 0);
}

TEST_F(PointsImportTest, PickerLineOfAParaEventAndACombinedRace) {
  points::RaceParaFactors().SetParaActive();
  racefile::RaceDiscipline = "AC";
  Choose(Put("NAT-old.csv", Fixture("NATOLD-list.csv")));
  ASSERT_EQ(LoadPointsListToDatabase(), "Okay");
  ASSERT_EQ(points::PickRacerLines.size(), 1u);
  EXPECT_EQ(points::PickRacerLines[0], std::string("FORTIN Luc") + std::string(30, ' ') +
                                           "LW3         U21 M 2005 1500001  500.00");
  EXPECT_EQ(racers::ScSeedDiscipline, "AC");
}

TEST_F(PointsImportTest, PickedRacersOfAUtf8ListKeepTheirAccents) {
  for (const char* file :
       {"FISWEBPUB-published-web-list-utf8.csv", "FISWEBPUB-published-web-list-utf8-bom.csv"}) {
    SCOPED_TRACE(file);
    std::filesystem::remove(race_.file("SL1.RCR"));
    Choose(Put(file, Fixture(file)));
    ASSERT_EQ(LoadPointsListToDatabase(), "Okay");
    ASSERT_EQ(points::PickRacerLines.size(), 3u);
    // In key order: B\xC9LANGER, M\xDCLLER, ZYLA (the list's \xC5\xBBY\xC5\x81A, whose
    // letters Windows-1252 lacks, folded to their nearest).
    racers::AddPickedRacers(*points::PointsRecordset, points::PickRacerLines);
    const std::string racers = testsupport::ReadFileBytes(race_.file("SL1.RCR"));
    ASSERT_EQ(racers.size(), 3 * racefile::kRacerRecordLength);
    EXPECT_NE(racers.find("B\xC9LANGER \xC9milie"), std::string::npos);
    EXPECT_NE(racers.find("M\xDCLLER J\xFCrgen"), std::string::npos);
    EXPECT_NE(racers.find("ZYLA Piotr"), std::string::npos);
    EXPECT_EQ(racers.find('?'), std::string::npos);
    points::ReleasePickDatabase(true);
  }
}

// The published web list read by the names of its header: the list's own header, the public
// header without "Listpublished" and "Calculationdate", one without "Calculationdate" alone
// (whose ranks fell into the points columns when read by position), the columns in another
// order, a title line in place of a header (read by position), and a required column
// missing. Each stores the same racers with their points, or is refused naming the column.
TEST_F(PointsImportTest, PublishedWebListsAreReadByTheirHeaderNames) {
  const std::string own = Fixture("FISWEBPUB-header-own.csv");
  const std::string titled = "FIS points list 2025" + own.substr(own.find("\r\n"));
  struct Case {
    std::string what, file, bytes, discipline, missing;
  };
  const Case cases[] = {
      {"own header", "FISWEBPUB-header-own.csv", "", " D", ""},
      {"public header", "FISWEBPUB-header-public.csv", "", " D", ""},
      {"no Calculationdate", "FISWEBPUB-header-no-calculationdate.csv", "", " S", ""},
      {"another order", "FISWEBPUB-header-other-order.csv", "", " G", ""},
      {"title line, no header", "FIS-titled.csv", titled, " D", ""},
      {"no card", "FISWEBPUB-header-public-no-fiscode.csv", "", " S", "Fiscode"},
      {"no last name", "FISWEBPUB-header-public-no-lastname.csv", "", " S", "Lastname"},
      {"no birth year", "FISWEBPUB-header-public-no-birthyear.csv", "", " S", "Birthyear"},
      {"no points of the race", "FISWEBPUB-header-public-no-dhpoints.csv", "", " D", "DHpoints"},
      {"no points of another discipline", "FISWEBPUB-header-public-no-dhpoints.csv", "", " S", ""},
  };
  struct Row {
    const char* name;
    const char* card;
    const char* nation;
    const char* gender;
    const char* year;
    double dh, sl, gs, sg, sc;
  };
  // Empty points become 999 in a national race.
  const Row rows[] = {
      {"ROY Marc", " 104001", "CAN", "M", "2001", 25.5, 30.1, 40.2, 50.3, 60.4},
      {"BERG Anna", " 505002", "NOR", "F", "1999", 999, 5.75, 8.25, 999, 999},
      {"MEIER Luca", " 204003", "SUI", "M", "2004", 110, 95, 88.88, 120, 140},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dialogs_.reset();  // the old host goes first: each restores the one before it
    dialogs_ = std::make_unique<testsupport::ScriptedDialogs>();
    dialogs_->Answer("Calculate Category", "1");
    racefile::RaceDiscipline = c.discipline;
    Choose(Put(c.file, c.bytes.empty() ? Fixture(c.file) : c.bytes));
    if (!c.missing.empty()) {
      EXPECT_EQ(LoadPointsListToDatabase(), "");
      EXPECT_TRUE(dialogs_->WasAsked("Column <" + c.missing + "> is missing"));
      EXPECT_FALSE(PickDbLeft());
      continue;
    }
    const std::string answer = LoadPointsListToDatabase();
    EXPECT_EQ(answer, "Okay");
    if (answer != "Okay") continue;
    EXPECT_EQ(Rows(), 3);
    for (const Row& r : rows) {
      const bool found = Seek(r.name, r.card);
      EXPECT_TRUE(found) << r.name;
      if (!found) continue;
      EXPECT_EQ(Text("Nat"), r.nation) << r.name;
      EXPECT_EQ(Text("Gdr"), r.gender) << r.name;
      EXPECT_EQ(Text("BYr"), r.year) << r.name;
      const bool dhMissing = c.file.find("no-dhpoints") != std::string::npos;
      EXPECT_FLOAT_EQ(Number("pDH"), dhMissing ? 999 : r.dh) << r.name;
      EXPECT_FLOAT_EQ(Number("pSL"), r.sl) << r.name;
      EXPECT_FLOAT_EQ(Number("pGS"), r.gs) << r.name;
      EXPECT_FLOAT_EQ(Number("pSG"), r.sg) << r.name;
      EXPECT_FLOAT_EQ(Number("pSC"), r.sc) << r.name;
    }
    points::ReleasePickDatabase(true);
  }
}

}  // namespace
