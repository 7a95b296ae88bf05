// The page frame both results runs print on: the racer columns follow each other by the
// report options with one blank between them, the gender column only where the report
// offers it; the SD6 identity fields move the card, the seed points and the club into the
// national fields for races whose racers hold national cards.
#include "results/ResultsPage.h"

#include <gtest/gtest.h>

#include <string>

#include "common/FileNumbers.h"
#include "common/StringTable.h"
#include "racefile/AgeCategory.h"
#include "racefile/FieldTables.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "reports/ReportOptions.h"
#include "reports/ReportState.h"
#include "support/ResetState.h"
#include "support/TempDir.h"

namespace {

class ResultsPageTest : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::ResetAllState(); }
  void TearDown() override { testsupport::ResetAllState(); }

  static void Options(bool on) {
    reports::RptIncCategory = on;
    reports::RptIncGender = on;
    reports::RptIncGroup = on;
    reports::RptIncNation = on;
    reports::RptIncClub = on;
    reports::RptIncBirthYear = on;
  }
  static std::string& Fld(int field) { return racefile::cFLD[static_cast<size_t>(field)][1]; }
};

TEST_F(ResultsPageTest, ColumnsFollowTheOptionsWithOneBlankBetween) {
  entry::GroupWidth = 5;
  struct Case {
    bool options;
    bool withGender;
    results::RacerColumns want;
  };
  // clang-format off
  const Case cases[] = {
      // all off: the name at the start, the times after it
      {false, true,  {0, 0, 0, 17, 0, 0, 0, 50, 58, 66}},
      // all on: category 3, gender 1, group 5, name 32, nation 5, club 5, birth year 4
      {true,  true,  {17, 21, 23, 29, 62, 68, 74, 79, 87, 95}},
      // the official results have no gender column, whatever the option says
      {true,  false, {17, 0, 21, 27, 60, 66, 72, 77, 85, 93}},
  };
  // clang-format on
  for (const Case& c : cases) {
    Options(c.options);
    const results::RacerColumns got = results::LayRacerColumns(17, 32, c.withGender);
    EXPECT_EQ(got.category, c.want.category);
    EXPECT_EQ(got.gender, c.want.gender);
    EXPECT_EQ(got.group, c.want.group);
    EXPECT_EQ(got.name, c.want.name);
    EXPECT_EQ(got.nation, c.want.nation);
    EXPECT_EQ(got.club, c.want.club);
    EXPECT_EQ(got.birthYear, c.want.birthYear);
    EXPECT_EQ(got.t1, c.want.t1);
    EXPECT_EQ(got.t2, c.want.t2);
    EXPECT_EQ(got.t3, c.want.t3);
  }
}

TEST_F(ResultsPageTest, Sd6IdentityKeepsFisFieldsOrMovesThemToTheNationalOnes) {
  Fld(1) = "SMITH, John";
  Fld(2) = "104567";
  Fld(3) = "  MSC Club  ";
  Fld(4) = "1234.5";  // past 999.99: taken as 999
  Fld(9) = "85";
  Fld(19) = "    ";  // no four-digit year: the two-digit one stands
  Fld(20) = " SUI ";

  const results::Sd6Identity fis = results::Sd6IdentityOf(false);
  EXPECT_FALSE(fis.code.empty());
  EXPECT_EQ(fis.fisCode, fis.code);
  EXPECT_EQ(fis.nationalCode, "");
  EXPECT_EQ(fis.seedText, "999.00");
  EXPECT_EQ(fis.nationalPoints, "");
  EXPECT_EQ(fis.nation, "SUI");
  EXPECT_EQ(fis.club, "");
  EXPECT_EQ(fis.birthYear, "1985");
  // The comma that ends the last name would split the field in the files made from SD6.
  EXPECT_EQ(results::Sd6NameFields(fis), "SMITH;John;1985;SUI;999.00;");

  const results::Sd6Identity national = results::Sd6IdentityOf(true);
  EXPECT_EQ(national.code, fis.code);
  EXPECT_EQ(national.fisCode, "");
  EXPECT_EQ(national.nationalCode, fis.code);
  EXPECT_EQ(national.seedText, "");
  EXPECT_EQ(national.nationalPoints, "999.00");
  EXPECT_EQ(national.nation, "CAN");
  EXPECT_EQ(national.club, "MSC Club");

  // A nation holding the separators of SD6 or of the files made from it keeps the line's
  // fields where they are.
  Fld(20) = "S;U,I";
  EXPECT_EQ(results::Sd6NameFields(results::Sd6IdentityOf(false)), "SMITH;John;1985;S UI;999.00;");
}

TEST_F(ResultsPageTest, Sd6IdentityTakesTheFourDigitBirthYearFirst) {
  Fld(1) = "DOE, Jane";
  Fld(4) = "12.5";
  Fld(9) = "85";
  Fld(19) = "1990";
  const results::Sd6Identity id = results::Sd6IdentityOf(false);
  EXPECT_EQ(id.birthYear, "1990");
  EXPECT_EQ(id.seedText, "12.50");
}

// The not-classified block's lines of records 1 and 2 of a racer file.
class NotClassifiedPage : public results::ResultsPage {
 public:
  NotClassifiedPage() : ResultsPage("N", false) {}
  void OwnHeadings(std::string& /*h1*/, std::string& /*h2*/) const override {}
  std::string Lines(const testsupport::TempDir& dir, bool fis) {
    racers_.Load(dir.file("RACE.RCR"));
    nameWidth_ = 20;
    reports::RptWidth = 80;
    reports::RptMargin = 1;
    reports::RptPageLen = 1000;
    reports::RptFileNo = common::GetFreeFile();
    common::OpenFile(reports::RptFileNo, dir.file("report.txt"), common::FileMode::Output);
    NotClassifiedLines({1, 2}, false, true, 0, fis);
    common::CloseFile(reports::RptFileNo);
    return testsupport::ReadFileBytes(dir.file("report.txt"));
  }
};

// The card 999999 stands for "no FIS code": FIS results print none; a national race's
// racer may hold it as his card, and it is printed.
TEST_F(ResultsPageTest, TheNoCodeCardIsBlankedInFisRacesOnly) {
  testsupport::TempDir dir;
  for (int n = 1; n <= 2; ++n) {
    racefile::RacerRecord record;
    record.SetText(racefile::rf::Name, n == 1 ? "ONE Racer" : "TWO Racer");
    record.SetText(racefile::rf::Bib, std::to_string(n));
    record.SetText(racefile::rf::Card, n == 1 ? "999999" : "104567");
    racefile::WriteRacerFileRecord(dir.file("RACE.RCR"), n, record);
  }
  Options(false);
  NotClassifiedPage page;
  const std::string fis = page.Lines(dir, true);
  EXPECT_EQ(fis.find("999999"), std::string::npos) << fis;
  EXPECT_NE(fis.find("104567"), std::string::npos) << fis;
  NotClassifiedPage national;
  const std::string nat = national.Lines(dir, false);
  EXPECT_NE(nat.find("999999"), std::string::npos) << nat;
  EXPECT_NE(nat.find("104567"), std::string::npos) << nat;
}

}  // namespace

namespace {

// Every heading the results pages place in a fixed column fits it whole in both languages,
// the run heads (the times and the course setters' block) included.
TEST(ResultsPageHeadings, EveryHeadingFitsItsColumnInBothLanguages) {
  testsupport::ResetAllState();
  // clang-format off
  const struct { int text; size_t width; } headings[] = {
      {2180, 3}, {2110, 3}, {2114, 3}, {2158, 3}, {2122, 3}, {2117, 5}, {2123, 5}, {2118, 5},
      {2120, 4}, {2183, 7}, {2182, 7}, {4202, 7}, {4203, 7}, {2181, 7}, {4513, 7}};
  // clang-format on
  for (int language : {0, 1}) {
    common::LangIndex = language;
    for (const auto& h : headings) {
      const std::string text = common::GetResString(h.text);
      EXPECT_LE(text.size(), h.width) << h.text << " in language " << language << ": " << text;
    }
  }
  testsupport::ResetAllState();
}

}  // namespace
