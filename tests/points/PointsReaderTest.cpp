// The points-list reader on a fixture of every list type (with CR LF and with LF line
// ends), its refusals, its racer rules and the text it reads.
#include "points/PointsReader.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "common/FileNumbers.h"
#include "common/Progress.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "platform/Clock.h"
#include "platform/Text.h"
#include "racefile/HeaderFile.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace {

using points::ReaderState;
using points::ReadRacerRec;

// This is the prompt of a refusal. Tests that compare a box with it for equality also prove that
// no detail follows it, while the header checks expect a blank line and one sentence more after
// it.
const std::string kUnrecognised = "FILE FORMAT WAS NOT RECOGNIZABLE";

// Reads the raw bytes, so the line ends and the encoding of the list reach the reader just as they
// stand on disk.
std::string Fixture(const std::string& name) {
  return testsupport::ReadFileBytes(std::string(TRIV_TEST_DATA) + "/points/" + name);
}

// Drops a CR only when an LF comes right after it, so "a\r\nb\rc" becomes "a\nb\rc": a lone CR is
// a line end of its own and has to stay. The test on i + 1 keeps a CR that is the last byte from
// looking past the end.
std::string WithLfEnds(std::string bytes) {
  std::string out;
  for (size_t i = 0; i < bytes.size(); ++i)
    if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')) out += bytes[i];
  return out;
}

// The literals in this source are UTF-8 but the reader answers in Windows-1252, so an expected
// text with accents must pass through here before it is compared. Plain ASCII comes out unchanged.
std::string Cp(const std::string& utf8) { return platform::Utf8ToCp1252(utf8); }

// The reader keeps the open list, its layout and its counters in state outside the fixture,
// reached through ReaderState(), and racefile and common hold more of it. Each test therefore
// starts and ends with a reset, and it works through Put, Open and ReadAll on one list at a time.
class PointsReaderTest : public ::testing::Test {
 protected:
  // The clock is pinned to 15 January 2025 because results depend on the day: a birth year of "25"
  // widens to 2025 but "26" to 1926, and categories are worked out for the 2024 season. With the
  // real clock these expectations would change from year to year.
  void SetUp() override {
    testsupport::ResetAllState();
    platform::SetClockOverride({2025, 1, 15, 10, 0, 0});
    FreshDialogs();
    // The text need only be a part of the prompt, which is longer in the box itself. The answer
    // belongs to this host, so a test that calls FreshDialogs loses it and has to script its own.
    dialogs_->Answer("Calculate Category", "1");  // No: keep the list's categories
  }
  // A new scripted host in place of the last one (the old one goes first: each restores
  // the host that was there before it).
  void FreshDialogs() {
    // Assigning straight away would build the new host before destroying the old one, and the old
    // one, on its way out, would put back the host before it and so displace the new one.
    dialogs_.reset();
    dialogs_ = std::make_unique<testsupport::ScriptedDialogs>();
  }
  // Runs before the members are destroyed, so the state is reset, with whatever list a test left
  // open, while the temporary folder still exists.
  void TearDown() override {
    dialogs_.reset();
    testsupport::ResetAllState();
  }

  // Writes the bytes under name in the temporary folder and returns the path.
  std::string Put(const std::string& name, const std::string& bytes) {
    // The name is part of the input, not just a place to write: the reader draws the list type and
    // the gender from it. The first line "ParaClass" is NATOLD in NAT.csv, SRSOLD in SRS.csv and
    // refused in x.csv. Using a name again replaces the earlier content.
    const std::string path = dir_.file(name);
    testsupport::WriteFileBytes(path, bytes);
    return path;
  }

  // Answers "*OPN*" or "*ERR*". With noCategory at 1 the reader does not ask whether to calculate
  // categories and keeps the codes of the list; with 0 it may ask.
  std::string Open(const std::string& path, int16_t noCategory = 0) {
    return ReadRacerRec(path, "Open", 1229, ",", noCategory);
  }

  // Every answer of READ up to and including "*EOF*" or "*ERR*".
  std::vector<std::string> ReadAll(const std::string& path) {
    // The closing "*EOF*" or "*ERR*" stays in the result, so comparing the whole vector also
    // checks how the reading ended. The guard ends the loop if a reader never answers either word.
    // It also limits the result to 100000 answers, so a longer list needs a loop of its own.
    std::vector<std::string> lines;
    for (int guard = 0; guard < 100000; ++guard) {
      lines.push_back(ReadRacerRec(path, "Read", 1229, ",", 0));
      if (lines.back() == "*EOF*" || lines.back() == "*ERR*") break;
    }
    return lines;
  }

  // Declared before dialogs_ and therefore destroyed after it.
  testsupport::TempDir dir_;
  std::unique_ptr<testsupport::ScriptedDialogs> dialogs_;
};

// One fixture with what OPEN must find in it and what READ must answer. Each racer is 18 fields
// joined by commas: last name, first name, a value such as SUI or QC, club, category, card,
// gender, birth year, the points for DH, SL, GS, SG, SC and SX, the SX rank, KK, the group and a
// second card. A card the list lacks reads 0000000. The fixed-column list has no delimited
// columns, so its number and column count are 0 and its second card stays empty.
struct ListCase {
  const char* file;
  const char* type;
  int16_t number;
  const char* format;
  int16_t columns;
  int32_t headerLines;
  std::vector<std::string> racers;  // UTF-8 here, Windows-1252 in the reader
};

// Shared by the two tests that walk through every list type, so a new type added here is covered
// by both ways of reading. The academy list holds the same racer twice and must give him twice:
// the reader does not drop duplicates.
const std::vector<ListCase>& ListCases() {
  // Built at the first call and kept until the program ends, which is what makes returning a
  // reference valid.
  static const std::vector<ListCase> cases = {
      {"FISALP-alpine-list.csv",
       "FISALP",
       7,
       "COMMA",
       21,
       1,
       {"ODERMATT,Marco,SUI,,SR,512345,M,1997,25.50,0.00,0.00,12.30,40.00,,,,,0000000",
        "BÉLANGER,Émilie,CAN,,U21,6190123,F,2005,120.00,45.67,60.10,,,,,,,0000000"}},
      {"FISSKX-skicross-list.csv",
       "FISSKX",
       1,
       "COMMA",
       26,
       1,
       {"SMITH,John,USA,,SR,0000000,M,2001,,,,,,150.25,12,,,2530001",
        "LINDQVIST,Anna,SWE,,SR,0000000,F,1999,,,,,,80.00,30,,,2530502"}},
      {"FISORG-men-list.csv",
       "FISORG",
       6,
       "COMMA",
       21,
       3,
       {"MUELLER,Hans Peter,AUT,,SR,200123,M,1998,0,,15.20,,,,,,,0000000",
        "DUPONT,Jean,FRA,,SR,200456,M,2003,30.00,12.00,0,,,,,,,0000000"}},
      {"NATACA-national-list.csv",
       "NATACA",
       3,
       "COMMA",
       17,
       1,
       {"TREMBLAY,Léa,QC,MS,U16,1234567,F,2010,999.99,45.50,60.00,,120.00,0,0,12.30,a1,7654321",
        "SMITH,John,,,U14,0000000,F,2012,,,,,,,,,,0000000"}},
      {"FISACA-academy-list.csv",
       "FISACA",
       4,
       "COMMA",
       15,
       1,
       {"ROY,Marc,QC,,U18,1100001,M,2008,100.00,90.00,80.00,70.00,60.00,50.00,3,,,1200001",
        "ROY,Marc,QC,,U18,1100001,M,2008,100.00,90.00,80.00,70.00,60.00,50.00,3,,,1200001"}},
      {"LGRACA-league-list.csv",
       "LGRACA",
       8,
       "COMMA",
       17,
       1,
       {"GAGNON,Zoé,QC,MS,K1,2200001,F,2015,,10.00,20.00,,,,,5.00,RED,0000000"}},
      {"REGACA-registration-list.csv",
       "REGACA",
       10,
       "COMMA",
       11,
       1,
       {"CÔTÉ,Anne-Marie,CA,MS,U16,C54321,F,2009,,,,,,,,,,0000000",
        "LEE,Sam,,ABC,U16,12345,M,2010,,,,,,,,,,0000000"}},
      {"REGOLD-registration-list.csv",
       "REGOLD",
       9,
       "COMMA",
       9,
       1,
       {"MARTIN,Paul,,ABC,U14,C123,M,2011,,,,,,,,,,0000000"}},
      {"FISWEBCALC-web-list.csv",
       "FISWEBCALC",
       15,
       "COMMA",
       32,
       1,
       {"SHIFFRIN,Mikaela,USA,,SR,6532198,F,1995,,0.00,0.00,25.10,30.00,,,,,0000000"}},
      {"FISWEBPUB-published-web-list.csv",
       "FISWEBPUB",
       17,
       "COMMA",
       33,
       1,
       {"BÉLANGER,Émilie,CAN,,U21,104531,F,2004,45.00,,60.50,,,,,,,0000000",
        "MÜLLER,Jürgen,GER,,SR,54321,M,1996,,12.00,,,,,,,,0000000"}},
      {"ALPPNTSWEBREG-national-web-list.csv",
       "ALPPNTSWEBREG",
       14,
       "COMMA",
       15,
       1,
       {"LAVOIE,Félix,CAN,MSA,U16,1300001,M,2010,40.00,10.00,20.00,30.00,50.00,,,,,0000000"}},
      {"ALPPNTSWEBPARA-para-web-list.csv",
       "ALPPNTSWEBPARA",
       16,
       "COMMA",
       15,
       1,
       {"HÉBERT,Marie,CAN,MSA,SR,1400001,F,1990,45.00,15.00,25.00,35.00,55.00,,,,,0000000"}},
      {"NATOLD-list.csv",
       "NATOLD",
       5,
       "COMMA",
       14,
       1,
       {"FORTIN,Luc,CA,MS,U21,1500001,M,2005,100.00,200.00,300.00,400.00,500.00,,,7.50,lw3,"
        "0000000"}},
      {"SRSOLD-F-list.csv",
       "SRSOLD",
       5,
       "COMMA",
       14,
       1,
       {"OUELLET,Julie,,AB,SR,1600001,F,1988,,,,,,,,,,0000000"}},
      {"NAT-fixed-columns-list.pts",
       "FISWEBPUB",
       0,
       "FLAT",
       0,
       1,
       {"SMITH,John,,ABC,SR,123456,M,1998,100.00,200.00,,50.00,,,,,,",
        "ROY,Anne,,QC,MSA,U18,126789,F,2007,10.00,,,,,,,,,",
        "GAUTHIER,Marc,,MONTTREMBLA,SR,131313,M,1999,12.50,,,,,,,,,"}},
  };
  return cases;
}

// Takes each list through its whole life: OPEN, the state it leaves, every READ, the end, a READ
// after the end and CLOSE. It does so once with the fixture's own bytes and once with each CR LF
// cut to LF, and both must give the same state and the same racers.
TEST_F(PointsReaderTest, RecognisesEveryListTypeAndReadsItsRacers) {
  for (const ListCase& c : ListCases()) {
    for (bool lf : {false, true}) {
      SCOPED_TRACE(std::string(c.file) + (lf ? " with LF ends" : " with CR LF ends"));
      const std::string bytes = Fixture(c.file);
      const std::string path = Put(c.file, lf ? WithLfEnds(bytes) : bytes);
      // An assertion rather than an expectation, because the state read below describes this list
      // only if it was opened.
      ASSERT_EQ(Open(path), "*OPN*");
      // A reference to the live state, not a copy, so these checks have to come before the reading
      // moves it on.
      const points::PointsReaderState& s = ReaderState();
      EXPECT_EQ(s.ListType, c.type);
      EXPECT_EQ(s.ListTypeNo, c.number);
      EXPECT_EQ(s.Format, c.format);
      EXPECT_EQ(s.Delimiter, ",");
      EXPECT_EQ(s.ColumnCount, c.columns);
      EXPECT_EQ(s.HeaderLines, c.headerLines);
      // OPEN leaves the position just behind the heading, so the first READ gives the first racer.
      // For the printed FISORG list that means three lines are already passed.
      EXPECT_EQ(s.LineNo, c.headerLines);
      EXPECT_GT(s.FileNo, 0);
      EXPECT_TRUE(common::ProgressShowing);

      std::vector<std::string> expected;
      for (const std::string& r : c.racers) expected.push_back(Cp(r));
      expected.push_back("*EOF*");
      EXPECT_EQ(ReadAll(path), expected);
      // Reaching the end closes the file and takes the progress display down by itself; a caller
      // that reads to "*EOF*" owes no CLOSE.
      EXPECT_EQ(ReaderState().FileNo, 0);
      EXPECT_EQ(common::OpenFileCount(), 0);
      EXPECT_FALSE(common::ProgressShowing);
      EXPECT_EQ(ReadRacerRec(path, "Read", 1229, ",", 0), "*EOF*");  // again after the end
      // A CLOSE after the list has closed itself still answers "*CLS*", so callers can close on
      // every path.
      EXPECT_EQ(ReadRacerRec(path, "Close", 1229, ",", 0), "*CLS*");
      // The file is read, never written.
      EXPECT_EQ(testsupport::ReadFileBytes(path), lf ? WithLfEnds(bytes) : bytes);
    }
  }
}

// The import's READ hands over the same racers, field for field, as READ with its line.
TEST_F(PointsReaderTest, ReadingRacersWithoutTheirLineGivesTheSameRacers) {
  // Reads each list twice, first with ReadRacerRec, which also builds the text line, then with
  // ReadRacer, which fills only the fields, and compares all slots of all racers.
  for (const ListCase& c : ListCases()) {
    SCOPED_TRACE(c.file);
    const std::string path = Put(c.file, Fixture(c.file));
    std::vector<std::array<std::string, points::kSlotCount>> withLine, without;
    ASSERT_EQ(Open(path), "*OPN*");
    for (;;) {
      points::RacerLine racer;
      const std::string answer = ReadRacerRec(path, "Read", 1229, ",", 0, &racer);
      if (answer == "*EOF*" || answer == "*ERR*") break;
      // An answer that is empty is no racer and is left out, just as the second loop keeps only
      // what comes back as ReadResult::Racer.
      if (!answer.empty()) withLine.push_back(racer.Field);
    }
    // The first pass ran to the end and so closed the list; opening again starts from the first
    // racer.
    ASSERT_EQ(Open(path), "*OPN*");
    // Sharing one object shows that each read clears what the racer before left. In the NATACA
    // list TREMBLAY has 999.99 for DH and SMITH after her has nothing, so a slot that was not
    // emptied would give SMITH her points.
    points::RacerLine racer;  // one for every racer, as the import reads
    points::ReadResult read;
    while ((read = points::ReadRacer(1229, racer)) != points::ReadResult::End) {
      ASSERT_NE(read, points::ReadResult::Error);
      if (read == points::ReadResult::Racer) without.push_back(racer.Field);
    }
    EXPECT_EQ(without, withLine);
    // Two empty results would also be equal. The count from the table makes sure that both passes
    // really read the racers, and it catches a first pass that stopped at "*ERR*".
    EXPECT_EQ(without.size(), c.racers.size());
    EXPECT_EQ(ReaderState().FileNo, 0);
    EXPECT_EQ(points::ReadRacer(1229, racer), points::ReadResult::End);  // again after the end
  }
}

TEST_F(PointsReaderTest, ReadingRacersWithoutAnOpenListIsRefused) {
  points::RacerLine racer;
  // With no list ever opened the answer is Error and a box appears, whereas after a list has been
  // read to its end the same call answers End without complaint.
  EXPECT_EQ(points::ReadRacer(1229, racer), points::ReadResult::Error);
  EXPECT_TRUE(dialogs_->WasAsked(kUnrecognised));
}

// Fields split into a list kept from line to line: each line's fields alone, whatever the
// line before held.
TEST_F(PointsReaderTest, SplittingLinesIntoTheSameFields) {
  using V = std::vector<std::string>;
  struct Case {
    std::string line;
    int columns;
    std::string delimiter;
    bool quoted;
    V expected;
  };
  // Results start with an unused empty entry, so column n is at index n and the vector has columns
  // + 1 entries however many fields the line holds. In "a; ,b ;c,,d" the middle field " ,b " loses
  // its comma and then its blanks and leaves "b". A tab list keeps a comma as a decimal point, so
  // "12,5" is "12.5". The byte A0 is not trimmed as a blank, while the text &nbsp; is removed.
  const std::vector<Case> cases = {
      {"Aa , Bb,  Cc  ,Dd,Ee,Ff", 6, ",", false, {"", "Aa", "Bb", "Cc", "Dd", "Ee", "Ff"}},
      {"x,y", 6, ",", false, {"", "x", "y", "", "", "", ""}},  // the longer line's are gone
      {",,", 3, ",", false, {"", "", "", ""}},
      {"  ,   ,", 3, ",", false, {"", "", "", ""}},
      {"a\t12,5\t c,d \t1,000,5", 4, "\t", false, {"", "a", "12.5", "c.d", "1.000.5"}},
      {"a; ,b ;c,,d", 3, ";", false, {"", "a", "b", "cd"}},  // commas go, then the blanks
      {"\"A\",\"SMITH, John\",\"x&nbsp;y\"", 3, ",", true, {"", "A", "SMITH John", "xy"}},
      {"a,b", 1, ",", false, {"", "a"}},
      {"", 2, ",", false, {"", "", ""}},
      {"\xC9mile,B\xC9LANGER ,\xA0", 3, ",", false, {"", "\xC9mile", "B\xC9LANGER", "\xA0"}},
  };
  // Starts with more entries than any case produces, and each case then inherits the result of the
  // one before, so both shrinking and overwriting are exercised.
  V fields = {"", "left", "over", "from", "before", "x", "y", "z", "w"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    points::SplitListLine(c.line, c.columns, c.delimiter, c.quoted, fields);
    EXPECT_EQ(fields, c.expected);
    // The overload that returns a new vector must agree with the one that fills a given vector.
    EXPECT_EQ(points::SplitListLine(c.line, c.columns, c.delimiter, c.quoted), c.expected);
  }
}

// In the text line this racer's club "QC,MSA" cannot be told from two fields, and splitting that
// line again would shift everything after it by one place. The RacerLine keeps the club whole, and
// the checks on the slots after it show that nothing has moved.
TEST_F(PointsReaderTest, AFixedColumnValueHoldingTheDelimiterStaysOneField) {
  const std::string path = Put("NAT-fixed.pts", Fixture("NAT-fixed-columns-list.pts"));
  ASSERT_EQ(Open(path), "*OPN*");
  points::RacerLine racer;
  // The first racer is read only to get past it; the one with the comma in its club is second.
  ReadRacerRec(path, "Read", 1229, ",", 0, &racer);
  ReadRacerRec(path, "Read", 1229, ",", 0, &racer);
  EXPECT_EQ(racer.Field[points::kSlotClub], "QC,MSA");
  EXPECT_EQ(racer.Field[points::kSlotCategory], "U18");
  EXPECT_EQ(racer.Field[points::kSlotCard], "126789");
  EXPECT_EQ(racer.Field[points::kSlotDH], "10.00");
}

// The discipline decides which card counts as the racer's own. For "SX" the ski cross card takes
// the card field and the other card goes to the last field, the reverse of the table above: ROY
// has 1200001 first and 1100001 last. If a list has no ski cross card, as with GAGNON, the card
// field reads 0000000 rather than falling back on the other card.
TEST_F(PointsReaderTest, TheSkiCrossRaceTakesTheSkiCrossCard) {
  // The reader takes the discipline from this global, not from an argument, so it is set before
  // the lists are opened.
  racefile::RaceDiscipline = "SX";
  struct Case {
    const char* file;
    const char* firstRacer;
  } cases[] = {
      {"FISSKX-skicross-list.csv", "SMITH,John,USA,,SR,2530001,M,2001,,,,,,150.25,12,,,0000000"},
      {"FISACA-academy-list.csv",
       "ROY,Marc,QC,,U18,1200001,M,2008,100.00,90.00,80.00,70.00,60.00,50.00,3,,,1100001"},
      {"LGRACA-league-list.csv",
       "GAGNON,Zoé,QC,MS,K1,0000000,F,2015,,10.00,20.00,,,,,5.00,RED,2200001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = Put(c.file, Fixture(c.file));
    ASSERT_EQ(Open(path), "*OPN*");
    EXPECT_EQ(ReadRacerRec(path, "Read", 1229, ",", 0), Cp(c.firstRacer));
    // Only one racer was read, so the list is still open and needs an explicit close.
    ReadRacerRec(path, "Close", 1229, ",", 0);
  }
}

// Expects CR LF ends. Without one the find gives npos and the whole text comes back.
std::string FirstLine(const std::string& bytes) { return bytes.substr(0, bytes.find("\r\n")); }

// A list of one header and one sample line, for the layout and check cases.
std::string TwoLines(const std::string& header, const std::string& sample) {
  return header + "\r\n" + sample + "\r\n";
}

// Sixteen columns, KKPoints last. The layout also allows a seventeenth for the group, which this
// header does not name.
const std::string kNatAcaHeader =
    "Cat,LastName,FirstName,Club,Card,SXCard,Gender,Birth,DHPoints,SLPoints,GSPoints,"
    "SGPoints,SCPoints,SXPoints,SXRank,KKPoints";
const std::string kRegAcaHeader =
    "Last Name,First Name,Card,SXCard,Gender,Birth,Category,FIS Card,NAT Card,Club,FSX Card";
// The NATACA header without its KKPoints column, fifteen columns in all.
const std::string kFisAcaHeader =
    "Cat,LastName,FirstName,Club,Card,SXCard,Gender,Birth,DHPoints,SLPoints,GSPoints,"
    "SGPoints,SCPoints,SXPoints,SXRank";
// Two lines, a title and the column names, so TwoLines makes a list of three lines from it. Each
// discipline takes three columns, of which the first holds the points.
const std::string kFisOrgHead =
    "FIS - INTERNATIONAL SKI FEDERATION,,,\r\nCode,Name,Club,Div,Born,Nation,DH,DHpos,DHst,"
    "SL,SLpos,SLst,GS,GSpos,GSst,SG,SGpos,SGst,SC,SCpos,SCst";

// OPEN looks at the first racer's line as a sample and refuses the list if a value cannot belong
// to its column. The file name is the same for all cases, so the header alone decides which rules
// apply: "C12345" is a good card under the registration header and a bad one under the academy
// header. A birth year of more than four characters is judged by its last four, and "1995a" is
// therefore reported as <995A>. An SX rank may have decimals, as 12.5 does, but "1-2" is refused.
TEST_F(PointsReaderTest, HeaderChecksRefuseWithTheirExactTexts) {
  struct Case {
    std::string header, sample;
    std::string refusal;  // "" when the list is accepted
  } cases[] = {
      {kRegAcaHeader, "Cote,Anne,C12345,,F,2009,U16,,,AB,", ""},
      {kRegAcaHeader, "Cote,Anne,C1,,F,2009,U16,,,AB,", "Card Number <C1> is Invalid"},
      {kFisAcaHeader, "U18,Roy,Marc,QC,C12345,1,M,2008,1,2,3,4,5,6,7",
       "Card Number <C12345> is Invalid"},
      {kFisAcaHeader, "U18,Roy,Marc,QC,12-345,1,M,XX/XX/1995,1,2,3,4,5,6,7", ""},
      {kFisAcaHeader, "U18,Roy,Marc,QC,12345,1,M,19a5,1,2,3,4,5,6,7",
       "Birth Year <19a5> is Invalid"},
      {kFisAcaHeader, "U18,Roy,Marc,QC,12345,1,M,1995a,1,2,3,4,5,6,7",
       "Birth Year <995A> is Invalid"},
      {kFisAcaHeader, "U18,Roy,Marc,QC,12345,1,M,1995,---,2,3,4,5,6,7",
       "Racers Points <---> are Invalid"},
      {kFisAcaHeader, "U18,Roy,Marc,QC,12345,1,M,1995,0,2,3,4,5,6,12.5", ""},
      {kFisAcaHeader, "U18,Roy,Marc,QC,12345,1,M,1995,0,2,3,4,5,6,1-2",
       "Racers SXRank <1-2> is Invalid"},
      {kNatAcaHeader, "U18,Roy,Marc,QC,12345,1,M,1995,0,2,3,4,5,6,7,1a",
       "Racers Points <1a> are Invalid"},
      {kFisOrgHead, "200123,MUELLER Hans,,,1998,AUT,0,,1,0,,2,---,,0,,,,,,", ""},
      {kFisOrgHead, "200123,MUELLER Hans,,,1998,AUT,---,,1,,,,,,,,,,,,",
       "Racers Points <---> are Invalid"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sample);
    // A new host for each case starts with no boxes, so the count below belongs to this list
    // alone.
    FreshDialogs();
    const std::string path = Put("FIS-check.csv", TwoLines(c.header, c.sample));
    const std::string answer = Open(path);
    if (c.refusal.empty()) {
      EXPECT_EQ(answer, "*OPN*");
      ReadRacerRec(path, "Close", 1229, ",", 0);
      continue;
    }
    EXPECT_EQ(answer, "*ERR*");
    // Exactly one box: the user must not be told twice. The assertion also protects the access to
    // the first view.
    ASSERT_EQ(dialogs_->Views().size(), 1u);
    const common::QueryBoxView& box = dialogs_->Views()[0];
    EXPECT_EQ(box.prompt, kUnrecognised + "\r\n\r\n" + c.refusal);
    EXPECT_EQ(box.title, "Load Racer Error");
    EXPECT_EQ(box.buttons[1], "&Okay");
    // A refused OPEN leaves nothing behind: no file number, no open file and no progress display.
    EXPECT_EQ(ReaderState().FileNo, 0);
    EXPECT_EQ(common::OpenFileCount(), 0);
    EXPECT_FALSE(common::ProgressShowing);
  }
}

TEST_F(PointsReaderTest, ShortFilesAreRefusedFromNineteenBytesDown) {
  // Three bytes for the first line and seventeen for the racer with its line end, which is the
  // smallest size accepted.
  const std::string twenty = "T\r\n123456 SR SMITH\r\n";
  ASSERT_EQ(twenty.size(), 20u);
  EXPECT_EQ(Open(Put("twenty.pts", twenty)), "*OPN*");
  EXPECT_EQ(ReaderState().Format, "FLAT");
  // CLOSE works on the list that is open, so it needs no path.
  ReadRacerRec("", "Close", 1229, ",", 0);

  // Cuts off just the final LF. The text is otherwise the same, so the size alone makes the
  // difference.
  const std::string path = Put("nineteen.pts", twenty.substr(0, 19));
  EXPECT_EQ(Open(path), "*ERR*");
  ASSERT_FALSE(dialogs_->Views().empty());
  EXPECT_EQ(dialogs_->Views().back().prompt, kUnrecognised);
  // READ after a refused OPEN refuses too.
  EXPECT_EQ(ReadRacerRec(path, "Read", 1229, ",", 0), "*ERR*");
  EXPECT_EQ(dialogs_->Views().back().prompt, kUnrecognised);
}

// A list of its header line alone (and perhaps blank lines) is refused as a list without
// racers, whatever its type; a file of blank lines stays an unrecognised one.
TEST_F(PointsReaderTest, AListOfItsHeaderAloneHasNoRacers) {
  // The box must hold this text alone, without the general sentence about the format, because the
  // type of the list was recognised.
  const std::string noRacers = "The points list holds no racers: it has only its header line";
  const std::string web = FirstLine(Fixture("FISWEBPUB-header-own.csv"));
  const std::string alp = FirstLine(Fixture("FISALP-alpine-list.csv"));
  // The blank file has 28 bytes, well above the size limit, so it is refused for its content.
  // Blank lines after a header, even lines with spaces in them, do not count as racers.
  struct Case {
    std::string name, bytes, prompt;
  } cases[] = {
      {"FIS-web.csv", web + "\r\n", noRacers},
      {"FIS-web-lf.csv", web + "\n\n", noRacers},
      {"FIS-alp.csv", alp + "\r\n", noRacers},
      {"NAT-aca.csv", kNatAcaHeader + "\r\n\r\n  \r\n", noRacers},
      {"FIS-org.csv", kFisOrgHead + "\r\n", noRacers},
      {"FIS-blank.csv", std::string(12, ' ') + "\r\n" + std::string(12, ' ') + "\r\n",
       kUnrecognised},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshDialogs();
    EXPECT_EQ(Open(Put(c.name, c.bytes)), "*ERR*");
    ASSERT_EQ(dialogs_->Views().size(), 1u);
    EXPECT_EQ(dialogs_->Views()[0].prompt, c.prompt);
    EXPECT_EQ(dialogs_->Views()[0].title, "Load Racer Error");
    EXPECT_EQ(common::OpenFileCount(), 0);
  }
}

// A heading line is told by the line as a whole: it names the racer's name, card and birth
// year columns. Racers named like a column, wholly ("Dh", a club "NAME") or in part (DHILLON,
// NAMESNIK), are racers, first in the list or the whole of it; headings in any case, with
// blanks, tabs or a name column called "Name" are headings.
TEST_F(PointsReaderTest, HeadingsAreToldByTheWholeLineAndRacersNamedLikeAColumnAreRead) {
  // Each of these lines carries a value that is also a column name or begins like one, in the last
  // name, the first name or the club. Looking at single words would take such a racer for a
  // heading and lose him without a message.
  const std::string dhillon = "U16,DHILLON,Raj,QC,1234567,,M,2010,1,2,3,4,5,6,7,8";
  const std::string namesnik = "U16,Namesnik,Ana,QC,1234568,,F,2011,1,2,3,4,5,6,7,8";
  const std::string dh = "U16,Dh,Li,QC,1234569,,M,2010,1,2,3,4,5,6,7,8";
  const std::string roy = "U16,Roy,Marc,QC,1234570,,M,2010,1,2,3,4,5,6,7,8";
  const std::string firstDh = "U16,Lee,Dh,QC,1234571,,M,2010,1,2,3,4,5,6,7,8";
  const std::string clubName = "U16,Park,Ji,NAME,1234572,,F,2011,1,2,3,4,5,6,7,8";
  const std::string upperFirstDh = "U16,Kaur,DH,QC,1234573,,F,2011,1,2,3,4,5,6,7,8";
  // Split at commas, this line would be a single field. It must still be told as a heading inside
  // a comma-delimited list.
  std::string tabs = kNatAcaHeader;
  for (char& c : tabs)
    if (c == ',') c = '\t';
  std::string named = kNatAcaHeader;
  // Eight is the length of "LastName".
  named.replace(named.find("LastName"), 8, "Name");
  const std::string blanks =
      "cat, Last Name ,first name,CLUB, card ,sxcard,GENDER, Birth ,dhpoints,slpoints,"
      "gspoints,sgpoints,scpoints,sxpoints,sxrank,kkpoints";
  const std::string web = Fixture("FISWEBPUB-published-web-list.csv");
  std::string webNamed = web;
  for (const char* last : {"Bélanger", "Müller"}) {
    const std::string cp = Cp(last);
    // Searching with a comma on each side finds the name only as a whole field. The replacement
    // starts one byte further on to keep the leading comma, and the later search for the second
    // name starts afresh, so the different length does no harm.
    if (const size_t at = webNamed.find("," + cp + ","); at != std::string::npos)
      webNamed.replace(at + 1, cp.size(), cp == Cp("Bélanger") ? "Dhillon" : "Namesnik");
  }
  std::string webFirstDh = web;
  // Eight bytes are replaced: É is one byte in Windows-1252, which makes six for the name and two
  // for the commas. Measured in UTF-8 it would be nine.
  webFirstDh.replace(webFirstDh.find(Cp(",Émilie,")), 8, ",Dh,");
  auto list = [](const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
  };
  // A second heading line raises headerLines to 2 and adds no racer; a racer named like a column
  // leaves it at 1 and must appear among the last names.
  struct Case {
    std::string name, bytes;
    int32_t headerLines;
    std::vector<std::string> lastNames;
  } cases[] = {
      {"N-first.csv",
       list({kNatAcaHeader, dhillon, namesnik, roy}),
       1,
       {"DHILLON", "NAMESNIK", "ROY"}},
      {"N-only.csv",
       list({kNatAcaHeader, namesnik, dhillon, dh}),
       1,
       {"NAMESNIK", "DHILLON", "DH"}},
      {"N-first-name-dh.csv", list({kNatAcaHeader, firstDh, roy}), 1, {"LEE", "ROY"}},
      {"N-first-name-DH.csv", list({kNatAcaHeader, upperFirstDh, roy}), 1, {"KAUR", "ROY"}},
      {"N-club-name.csv", list({kNatAcaHeader, clubName, roy}), 1, {"PARK", "ROY"}},
      {"N-named-name.csv", list({kNatAcaHeader, named, roy}), 2, {"ROY"}},
      {"N-tabs.csv", list({kNatAcaHeader, tabs, roy}), 2, {"ROY"}},
      {"N-blanks.csv", list({kNatAcaHeader, blanks, roy}), 2, {"ROY"}},
      {"FIS-web.csv", webNamed, 1, {"DHILLON", "NAMESNIK"}},
      {"FIS-web-dh.csv", webFirstDh, 1, {Cp("BÉLANGER"), Cp("MÜLLER")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshDialogs();
    dialogs_->Answer("Calculate Category", "1");
    const std::string path = Put(c.name, c.bytes);
    ASSERT_EQ(Open(path), "*OPN*");
    EXPECT_EQ(ReaderState().HeaderLines, c.headerLines);
    std::vector<std::string> lastNames;
    // The last name runs up to the first comma. Only "*EOF*" is left out, so an "*ERR*" would land
    // among the names and fail the comparison.
    for (const std::string& line : ReadAll(path))
      if (line != "*EOF*") lastNames.push_back(line.substr(0, line.find(',')));
    EXPECT_EQ(lastNames, c.lastNames);
  }
}

// A list in an encoding of two bytes a character, or with a line longer than any list has,
// is refused for what it is, not as an unknown format or a list of its header alone.
TEST_F(PointsReaderTest, WideTextAndOverlongLinesAreRefusedAsSuch) {
  // Widens each byte to two by adding a zero byte, behind it for little endian and before it for
  // big endian: "Ca" becomes 43 00 61 00 or 00 43 00 61. With mark set, the byte-order mark goes
  // in front; without it the reader has only the zero bytes to go by.
  auto utf16 = [](const std::string& text, bool mark, bool bigEndian) {
    std::string out = mark ? (bigEndian ? std::string("\xFE\xFF") : std::string("\xFF\xFE")) : "";
    for (const char c : text) {
      if (bigEndian) out += '\0';
      out += c;
      if (!bigEndian) out += '\0';
    }
    return out;
  };
  const std::string list = Fixture("FISACA-academy-list.csv");
  const std::string wide =
      "The file is in an encoding the program does not read (UTF-16) - save it as plain text "
      "(ANSI or UTF-8) and load it again - nothing was loaded";
  const std::string header = FirstLine(Fixture("FISWEBPUB-header-own.csv"));
  const std::string racers = list.substr(list.find("\r\n") + 2);
  auto repeated = [](const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
  };
  struct Case {
    std::string name, bytes, prompt;
  } cases[] = {
      {"FIS-le.csv", utf16(list, true, false), wide},
      {"FIS-be.csv", utf16(list, true, true), wide},
      {"FIS-nomark.csv", utf16(list, false, false), wide},
      {"FIS-one-line.csv", header + std::string(5'000'000, '1'),
       "Line 1 of the points list is " + std::to_string(header.size() + 5'000'000) +
           " characters long, and no points list has lines of more than 4096 characters - "
           "nothing was loaded"},
      {"FIS-third.csv", FirstLine(list) + "\r\n" + racers + std::string(4097, ',') + "\r\n",
       "Line 4 of the points list is 4097 characters long, and no points list has lines of "
       "more than 4096 characters - nothing was loaded"},
      // Counted again from its converted lines (a last line of one UTF-8 letter), the list
      // forgets the byte lengths of the first count: line 2 is 3000 letters, not 6000 bytes.
      {"FIS-recounted.csv",
       FirstLine(list) + "\r\n" + repeated("\xC3\x89", 3000) + "\r\n" + std::string(5000, 'x') +
           "\r\n\xC3\x89",
       "Line 3 of the points list is 5000 characters long, and no points list has lines of "
       "more than 4096 characters - nothing was loaded"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshDialogs();
    EXPECT_EQ(Open(Put(c.name, c.bytes)), "*ERR*");
    ASSERT_EQ(dialogs_->Views().size(), 1u);
    EXPECT_EQ(dialogs_->Views()[0].prompt, c.prompt);
    EXPECT_EQ(dialogs_->Views()[0].title, "Load Racer Error");
    EXPECT_EQ(ReaderState().FileNo, 0);
    EXPECT_EQ(common::OpenFileCount(), 0);
  }
  // The longest line a list may have is read.
  FreshDialogs();
  // The fresh host has lost the answer given in SetUp.
  dialogs_->Answer("Calculate Category", "1");
  const std::string longest = FirstLine(list) + "\r\n" + racers + std::string(4096, ' ') + "\r\n";
  EXPECT_EQ(Open(Put("FIS-longest.csv", longest)), "*OPN*");
}

// A header's columns go by the names the lists give them: "Year of Birth" is the birth year.
TEST_F(PointsReaderTest, OtherNamesOfAColumnAreItsName) {
  // The same list is read under two headings for one column. Only the heading changes, so the
  // racers must be identical.
  const std::string own = Fixture("FISWEBPUB-header-other-order.csv");
  std::string other = own;
  other.replace(other.find("Birthyear"), 9, "Year of Birth");
  const std::string ownPath = Put("FIS-own.csv", own);
  ASSERT_EQ(Open(ownPath), "*OPN*");
  const std::vector<std::string> expected = ReadAll(ownPath);
  const std::string otherPath = Put("FIS-other.csv", other);
  ASSERT_EQ(Open(otherPath), "*OPN*");
  EXPECT_EQ(ReadAll(otherPath), expected);
  // If the birth year were lost under both names, the two readings would still be equal. Looking
  // for a real year rules that out.
  EXPECT_NE(expected.front().find(",2001,"), std::string::npos) << expected.front();
}

// A file that does not exist, a name without a folder and a folder in place of a file all end in
// "*ERR*" with the plain prompt and no file left open.
TEST_F(PointsReaderTest, MissingFilesAndPathsWithoutFolderAreRefused) {
  EXPECT_EQ(Open(dir_.file("no-such-list.csv")), "*ERR*");
  EXPECT_EQ(Open("FIS-list.csv"), "*ERR*");
  EXPECT_EQ(Open(dir_.folder()), "*ERR*");
  EXPECT_EQ(common::OpenFileCount(), 0);
  for (const auto& view : dialogs_->Views()) EXPECT_EQ(view.prompt, kUnrecognised);
}

TEST_F(PointsReaderTest, CommandWordsAnyCaseButNoBlanks) {
  const std::string path = Put("FIS.csv", Fixture("FISACA-academy-list.csv"));
  EXPECT_EQ(ReadRacerRec(path, "oPeN", 1229, ",", 0), "*OPN*");
  // An unknown command is not simply ignored: it shows a box and also closes the list that the
  // line above opened.
  EXPECT_EQ(ReadRacerRec(path, " OPEN", 1229, ",", 0), "*ERR*");
  EXPECT_TRUE(dialogs_->WasAsked("Unknown ReadRacerRec Command"));
  EXPECT_EQ(ReaderState().FileNo, 0);
  EXPECT_EQ(common::OpenFileCount(), 0);
  EXPECT_EQ(ReadRacerRec(path, "CLOSE", 1229, ",", 0), "*CLS*");  // nothing open: harmless
}

// A gender given in the list wins over the card: W and L both mean F. If the field is empty, the
// card decides, and a card of 1234 is refused where an empty one gives M. These rules apply at
// READ, so OPEN accepts every one of these lists.
TEST_F(PointsReaderTest, GenderRules) {
  struct Case {
    const char* card;
    const char* gender;
    const char* answer;  // the racer's gender, or what READ answers
  } cases[] = {
      {"1234567", "", "M"},   // third digit of the last six: 3
      {"1255555", "", "F"},   // 5
      {"15345", "", "F"},     // padded to 015345: 5
      {"12345", "", "M"},     // padded to 012345: 2
      {"", "", "M"},          // no card: 0000000
      {"1234", "", "*ERR*"},  // too short to tell
      {"1234567", "W", "F"}, {"1234567", "L", "F"}, {"1234567", "m", "*ERR*"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.card) + "/" + c.gender);
    FreshDialogs();
    dialogs_->Answer("Calculate Category", "1");
    const std::string sample =
        std::string("U16,Roy,Marc,QC,") + c.card + ",," + c.gender + ",2010,1,2,3,4,5,6,7,8";
    const std::string path = Put("FIS-gender.csv", TwoLines(kNatAcaHeader, sample));
    ASSERT_EQ(Open(path), "*OPN*");
    points::RacerLine racer;
    const std::string line = ReadRacerRec(path, "Read", 1229, ",", 0, &racer);
    // A racer whose gender cannot be settled ends the whole reading: the box names the racer and
    // the list is closed.
    if (std::string(c.answer) == "*ERR*") {
      EXPECT_EQ(line, "*ERR*");
      EXPECT_TRUE(dialogs_->WasAsked("There was an error loading the following Racer: ROY Marc"));
      EXPECT_EQ(ReaderState().FileNo, 0);
      EXPECT_EQ(common::OpenFileCount(), 0);
    } else {
      EXPECT_EQ(racer.Field[points::kSlotGender], c.answer);
    }
    ReadRacerRec(path, "Close", 1229, ",", 0);
  }
}

// A digit as gender is treated more mildly than the letter "m": the box appears, but the same READ
// goes on to the next line and answers with LEE, and the list stays open.
TEST_F(PointsReaderTest, ANumberAsGenderDropsTheRacerAfterTheErrorBox) {
  const std::string path = Put(
      "FIS-num.csv", TwoLines(kNatAcaHeader, "U16,Roy,Marc,QC,1234567,,2,2010,1,2,3,4,5,6,7,8") +
                         "U16,Lee,Sam,QC,1234567,,M,2010,1,2,3,4,5,6,7,8\r\n");
  ASSERT_EQ(Open(path), "*OPN*");
  EXPECT_EQ(ReadRacerRec(path, "Read", 1229, ",", 0),
            "LEE,Sam,QC,,U16,1234567,M,2010,1,2,3,4,5,6,7,8,,0000000");
  EXPECT_TRUE(dialogs_->WasAsked("There was an error loading the following Racer: ROY Marc"));
}

TEST_F(PointsReaderTest, TheGenderQuestionComesOnceAndAbortGivesUp) {
  // A printed international list whose name tells no gender.
  const std::string bytes = Fixture("FISORG-men-list.csv");
  // This is the answer that selects F. The question arises because neither the file name nor the
  // list tells the gender, which leaves the default at "U".
  dialogs_->Answer("Select Gender or Abort", "2");
  std::string path = Put("FISORG-list.csv", bytes);
  ASSERT_EQ(Open(path), "*OPN*");
  EXPECT_EQ(ReaderState().DefaultGender, "U");
  const std::vector<std::string> lines = ReadAll(path);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].substr(0, 27), "MUELLER,Hans Peter,AUT,,SR,");
  // Position 34 follows from the 27 characters checked above and the card "200123," with its
  // comma. The second racer's fields before the card take 20 characters, so his gender is at 27.
  EXPECT_EQ(lines[0].substr(34, 1), "F");
  EXPECT_EQ(lines[1].substr(27, 1), "F");
  int asked = 0;
  // Adds 1 for each prompt that is equal. Both racers needed the gender, so a count of 1 shows
  // that the answer was kept for the rest of the list.
  for (const std::string& p : dialogs_->Prompts()) asked += p == "Select Gender or Abort";
  EXPECT_EQ(asked, 1);

  FreshDialogs();
  // Aborting makes the READ that asked answer "*ERR*" and closes the list; the racers after it are
  // not tried.
  dialogs_->Answer("Select Gender or Abort", "0");
  ASSERT_EQ(Open(path), "*OPN*");
  EXPECT_EQ(ReadRacerRec(path, "Read", 1229, ",", 0), "*ERR*");
  EXPECT_TRUE(dialogs_->WasAsked("There was an error loading the following Racer: MUELLER"));
  EXPECT_EQ(common::OpenFileCount(), 0);

  // The gender of the file name: W gives F, both W and M give M.
  for (auto [name, gender] : {std::pair{"FISORG-W.csv", "F"}, {"FISORG-WM.csv", "M"}}) {
    ASSERT_EQ(Open(Put(name, bytes)), "*OPN*");
    EXPECT_EQ(ReaderState().DefaultGender, gender);
    ReadRacerRec("", "Close", 1229, ",", 0);
  }
}

TEST_F(PointsReaderTest, TheCategoryQuestionComesOncePerList) {
  // Yes: each category follows the level of its own code.
  FreshDialogs();
  dialogs_->Answer("Calculate Category", "0");
  const std::string path = Put("NAT.csv", Fixture("NATACA-national-list.csv"));
  ASSERT_EQ(Open(path), "*OPN*");
  std::vector<std::string> lines = ReadAll(path);
  ASSERT_EQ(lines.size(), 3u);
  // U16 born 2010 is 14 in the 2024 season; U14 born 2012 is 12.
  EXPECT_EQ(lines[0].rfind(Cp("TREMBLAY,Léa,QC,MS,U16,"), 0), 0u);
  EXPECT_EQ(lines[1].rfind("SMITH,John,,,U14,", 0), 0u);
  const std::string prompt =
      "Calculate Category (ie: U12, U21) from Birth Year\r\n( NORMALLY ANSWER 'N' )";
  int asked = 0;
  for (const std::string& p : dialogs_->Prompts()) asked += p == prompt;
  EXPECT_EQ(asked, 1);

  // A caller that wants no categories is not asked; the list's own codes stay.
  FreshDialogs();
  ASSERT_EQ(Open(path, 1), "*OPN*");
  EXPECT_FALSE(ReaderState().CalcCategory);
  lines = ReadAll(path);
  EXPECT_FALSE(dialogs_->WasAsked("Calculate Category"));
}

// Both racers were born in 2010, so the difference between R16 and U16 can come only from the
// codes KA and K1.
TEST_F(PointsReaderTest, TheCategoryComesFromTheCodesLevelWhenAsked) {
  FreshDialogs();
  dialogs_->Answer("Calculate Category", "0");
  // A recreational code gets the recreational class, a national one the U class.
  const std::string path =
      Put("NAT.csv", TwoLines(kNatAcaHeader, "KA,Roy,Marc,QC,1234567,,M,2010,1,2,3,4,5,6,7,8") +
                         "K1,Lee,Sam,QC,1234567,,M,2010,1,2,3,4,5,6,7,8\r\n");
  ASSERT_EQ(Open(path), "*OPN*");
  points::RacerLine racer;
  ReadRacerRec(path, "Read", 1229, ",", 0, &racer);
  EXPECT_EQ(racer.Field[points::kSlotCategory], "R16");
  ReadRacerRec(path, "Read", 1229, ",", 0, &racer);
  EXPECT_EQ(racer.Field[points::kSlotCategory], "U16");
}

// A date keeps its last four characters and a year of four digits stays as it is. "0" and an empty
// field are not widened, since they stand for no year rather than for 2000. One or two digits get
// the century that does not lie in the future.
TEST_F(PointsReaderTest, BirthYears) {
  struct Case {
    const char* written;
    const char* read;
  } cases[] = {
      {"XX/XX/1995", "1995"}, {"12/03/1998", "1998"}, {"1995", "1995"}, {"0", "0"}, {"", ""},
      {"98", "1998"},         {"05", "2005"},         {"7", "2007"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    const std::string path =
        Put("FIS-by.csv", TwoLines(kNatAcaHeader, std::string("U16,Roy,Marc,QC,1234567,,M,") +
                                                      c.written + ",1,2,3,4,5,6,7,8"));
    ASSERT_EQ(Open(path), "*OPN*");
    points::RacerLine racer;
    ReadRacerRec(path, "Read", 1229, ",", 0, &racer);
    EXPECT_EQ(racer.Field[points::kSlotBirthYear], c.read);
    ReadRacerRec(path, "Close", 1229, ",", 0);
  }
  // The two sides of the turn under the pinned clock: 25 is the current year and still counts as
  // 2025, while 2026 has not come yet.
  EXPECT_EQ(points::WidenBirthYear("25"), "2025");
  EXPECT_EQ(points::WidenBirthYear("26"), "1926");
}

// Columns[slot][0] is the position of a column, 0 when the list does not have it. The layout gives
// the places, and the number of fields in the sample line says which of the optional ones are
// there: under the NATOLD header 12 fields leave out KK and the group, 13 bring KK and 14 bring
// both, although the header names all 14 every time.
TEST_F(PointsReaderTest, OptionalColumnsFollowTheSampleLine) {
  const std::string kNatOldHeader =
      "Cat,Last,First,Club,Card,Gender,YOB,DH,SL,GS,SG,SC,KK,ParaClass";
  struct Case {
    std::string name, header, sample;
    int kk, group;
    bool hasGroup;
  } cases[] = {
      {"N.csv", kNatAcaHeader, "U16,Roy,Marc,QC,1234567,,M,2010,1,2,3,4,5,6,7,8", 16, 0, false},
      {"N.csv", kNatAcaHeader, "U16,Roy,Marc,QC,1234567,,M,2010,1,2,3,4,5,6,7,8,G1", 16, 17, true},
      {"NAT-a.csv", kNatOldHeader, "U16,Roy,Marc,QC,1,M,2010,1,2,3,4,5", 0, 0, false},
      {"NAT-b.csv", kNatOldHeader, "U16,Roy,Marc,QC,1,M,2010,1,2,3,4,5,6", 13, 0, false},
      {"NAT-c.csv", kNatOldHeader, "U16,Roy,Marc,QC,1,M,2010,1,2,3,4,5,6,7", 13, 14, true},
      // The header's names decide: a class column where the layout reads KK is the class.
      {"NAT-d.csv", "Cat,Last,First,Club,Card,Gender,YOB,DH,SL,GS,SG,SC,ParaClass",
       "U16,Roy,Marc,QC,1,M,2010,1,2,3,4,5,LW2", 0, 13, true},
      // A header that names none of the layout's columns leaves the layout's positions.
      {"NAT-e.csv", "ParaClass list 2025", "U16,Roy,Marc,QC,1,M,2010,1,2,3,4,5,6,7", 13, 14, true},
      // Nor does a title line that names one: it is no header.
      {"NAT-f.csv", "ParaClass", "U16,Roy,Marc,QC,1,M,2010,1,2,3,4,5,6,7", 13, 14, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sample);
    ASSERT_EQ(Open(Put(c.name, TwoLines(c.header, c.sample))), "*OPN*");
    EXPECT_EQ(ReaderState().Columns[points::kSlotKK][0], c.kk);
    EXPECT_EQ(ReaderState().Columns[points::kSlotGroup][0], c.group);
    // A global outside ReaderState that each OPEN must set anew. The second case leaves it true
    // and the third expects false, so a value left over from the list before would show.
    EXPECT_EQ(points::ListHasGroup, c.hasGroup);
    ReadRacerRec("", "Close", 1229, ",", 0);
  }
}

// The list type a first line (and file name) is taken for.
TEST_F(PointsReaderTest, DetectionTable) {
  // Has no delimiter and no column values that could help, so the type has to come from the first
  // line and the file name.
  const std::string flatRacer = "123456 SR SMITH John";
  const std::string alp =
      "gender,fiscode,nationcode,dhpoints,slpoints,gspoints,sgpoints,scpoints,sxpoints,a,b,c,d,e,f,"
      "g";
  // The rows show which word wins. With "PtsO" present, "ListPublished" makes it FISWEBPUB,
  // "ListId" makes it ALPPNTSWEBREG, and alone it is ALPPNTSWEBPARA. A FISALP header stays FISALP
  // even when it also carries the title of the printed list. The gender is "B" when the list needs
  // no single default, a letter when the file name gives one, and "U" when it is still unknown.
  struct Case {
    std::string file, firstLine, type, gender;
  } cases[] = {
      {"x.csv", alp, "FISALP", "B"},
      {"x.csv", alp + ",FIS - INTERNATIONAL SKI FEDERATION", "FISALP", "B"},
      {"x.csv", "", "FISWEBPUB", "B"},
      {"NAT.csv", "no keywords here", "FISWEBPUB", "B"},
      {"NAT.csv", "ParaClass", "NATOLD", "B"},
      {"SRS-F.csv", "ParaClass", "SRSOLD", "F"},
      {"SRS.csv", "ParaClass", "SRSOLD", "U"},
      {"x.csv", "ListPublished,PtsO", "FISWEBPUB", "B"},
      {"x.csv", "PtsO,ListId", "ALPPNTSWEBREG", "B"},
      {"x.csv", "PtsO", "ALPPNTSWEBPARA", "B"},
      {"x.csv", "CalculationDate,ListId", "FISWEBCALC", "B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file + ": " + c.firstLine);
    ASSERT_EQ(Open(Put(c.file, c.firstLine + "\r\n" + flatRacer + "\r\n")), "*OPN*");
    EXPECT_EQ(ReaderState().ListType, c.type);
    EXPECT_EQ(ReaderState().DefaultGender, c.gender);
    ReadRacerRec("", "Close", 1229, ",", 0);
  }
  // A first line that none of the rows takes is refused.
  EXPECT_EQ(Open(Put("x.csv", "ParaClass\r\n" + flatRacer + "\r\n")), "*ERR*");
}

TEST_F(PointsReaderTest, TheInternationalHeaderChoosesTheDelimiter) {
  // Separated by blanks so that the words themselves add no delimiters: the tabs and commas
  // appended below are the only ones counted.
  const std::string words =
      "GENDER FISCODE NATIONCODE DHPOINTS SLPOINTS GSPOINTS SGPOINTS SCPOINTS";
  // Points stand in every third column from the seventh on, so the two empty fields after each
  // value must be skipped.
  const std::string racer =
      "M\t512345\tODERMATT\tMarco\t1997\tSUI\t25,50\t\t\t1,00\t\t\t2\t\t\t3\t\t\t4\t\t";
  // 19 tabs: a tab-delimited list, decimal commas read as points.
  std::string path = Put("FIS.txt", words + std::string(19, '\t') + "\r\n" + racer + "\r\n");
  ASSERT_EQ(Open(path), "*OPN*");
  EXPECT_EQ(ReaderState().Delimiter, "\t");
  EXPECT_TRUE(ReaderState().IsFisAlp);
  EXPECT_EQ(ReadRacerRec(path, "Read", 1229, ",", 0),
            "ODERMATT,Marco,SUI,,SR,512345,M,1997,25.50,1.00,2,3,4,,,,,0000000");

  // 14 commas and 18 tabs: still FISALP, but no longer marked so, and comma-delimited.
  path = Put("FIS.txt", words + std::string(14, ',') + std::string(18, '\t') + "\r\n" +
                            "123456 SR SMITH John\r\n");
  ASSERT_EQ(Open(path), "*OPN*");
  EXPECT_EQ(ReaderState().ListType, "FISALP");
  EXPECT_FALSE(ReaderState().IsFisAlp);
  EXPECT_EQ(ReaderState().Delimiter, ",");
}

TEST_F(PointsReaderTest, SplittingALine) {
  using points::SplitListLine;
  std::vector<std::string> f = SplitListLine("\"A\",\"SMITH, John\",\"x&nbsp;y\"", 3, ",", true);
  EXPECT_EQ(f, (std::vector<std::string>{"", "A", "SMITH John", "xy"}));
  f = SplitListLine("a\t12,5\t c \td", 3, "\t", false);  // a fourth field is dropped
  EXPECT_EQ(f, (std::vector<std::string>{"", "a", "12.5", "c"}));
  // The comma at the end opens an empty third field, and the fourth is filled up to reach the
  // column count.
  f = SplitListLine("a,b,", 4, ",", false);
  EXPECT_EQ(f, (std::vector<std::string>{"", "a", "b", "", ""}));

  // Quoted fields are marked only when every field of the sample line is quoted.
  const std::string header =
      "\"Cat\",\"LastName\",\"FirstName\",\"Club\",\"Card\",\"SXCard\","
      "\"Gender\",\"Birth\",\"SXPoints\"";
  ASSERT_EQ(
      Open(Put("FIS.csv", header + "\r\n\"U16\",\"Roy\",\"Marc\",\"QC\",\"1\",\"2\",\"M\"\r\n")),
      "*OPN*");
  EXPECT_TRUE(ReaderState().QuotedFields);
  // Only the gender lacks its quotes, and that is enough to treat the whole list as unquoted.
  ASSERT_EQ(Open(Put("FIS.csv", header + "\r\n\"U16\",\"Roy\",\"Marc\",\"QC\",\"1\",\"2\",M\r\n")),
            "*OPN*");
  EXPECT_FALSE(ReaderState().QuotedFields);
}

// The lines counted at OPEN are the lines the list converts to, where a letter that converts
// to nothing stands between a CR and its LF or alone on the last line too.
TEST_F(PointsReaderTest, LinesCountedAsConverted) {
  // The list without a final line end, so that each tail decides how its second line closes.
  const std::string list =
      "\"Cat\",\"LastName\",\"FirstName\",\"Club\",\"Card\",\"SXCard\","
      "\"Gender\",\"Birth\",\"SXPoints\"\r\n\"U16\",\"Roy\",\"Marc\",\"QC\",\"1\",\"2\",\"M\"";
  // CC 81 is a combining accent that converts to nothing. Between a CR and an LF it leaves a plain
  // CR LF, one line end and not two. The tail with "z" gives five lines: the header, the sample,
  // "z" and two empty ones.
  for (const std::string& tail :
       {std::string("\r\n"), std::string("\r\nx\r\xCC\x81\ny\r\n"),
        std::string("\r\n\xC3\x89\r\n\xCC\x81"), std::string("\r\n\xC3\x89"),
        std::string("\rz\r\r\n\n"), std::string("\n\xCC\x81\r\xCC\x81")}) {
    for (const std::string& start : {std::string("\xEF\xBB\xBF"), std::string()}) {
      const std::string bytes = start + list + tail;
      ASSERT_EQ(Open(Put("FIS.csv", bytes)), "*OPN*");
      // OPEN counts without keeping the converted lines, so its number is held against the lines
      // that ListTextLines really makes from the same bytes.
      EXPECT_EQ(ReaderState().LineCount, static_cast<int32_t>(points::ListTextLines(bytes).size()))
          << bytes;
    }
  }
  // A list in Windows-1252 whose last line is a letter above 127 alone.
  const std::string bytes = list + "\r\n\xC9";
  ASSERT_EQ(Open(Put("FIS.csv", bytes)), "*OPN*");
  EXPECT_EQ(ReaderState().LineCount, 3);
}

TEST_F(PointsReaderTest, TextOfTheListInMemory) {
  using points::ListTextLines;
  using V = std::vector<std::string>;
  EXPECT_EQ(ListTextLines("a\r\nb\nc\rd"), (V{"a", "b", "c", "d"}));
  EXPECT_EQ(ListTextLines("a\nb\r\nc\r\n"), (V{"a", "b", "c"}));  // mixed, nothing lost
  EXPECT_EQ(ListTextLines("a\n\nb\n"), (V{"a", "", "b"}));
  // An empty text has no lines at all, not one empty line.
  EXPECT_EQ(ListTextLines(""), V{});
  // UTF-8, with or without byte-order mark, becomes Windows-1252.
  EXPECT_EQ(ListTextLines("B\xC3\x89LANGER\r\n"), V{"B\xC9LANGER"});
  EXPECT_EQ(ListTextLines("\xEF\xBB\xBF"
                          "B\xC3\x89LANGER\r\n"),
            V{"B\xC9LANGER"});
  EXPECT_EQ(ListTextLines("\xEF\xBB\xBF"
                          "plain\r\n"),
            V{"plain"});
  // A letter Windows-1252 lacks becomes its nearest letter there.
  EXPECT_EQ(ListTextLines("\xC5\xBByla"), V{"Zyla"});
  // Windows-1252 text is not valid UTF-8 and stays as it is.
  EXPECT_EQ(ListTextLines("B\xC9LANGER\r\n"), V{"B\xC9LANGER"});
  // One invalid byte at the end decides for the whole text: C3 89 stays as two characters and is
  // not turned into É.
  EXPECT_EQ(ListTextLines("\xC3\x89 \xC9"), V{"\xC3\x89 \xC9"});
}

// The two files must give the same racers, so a byte-order mark may not stick to the first heading
// or disturb the detection. The last racer starts with a letter that Windows-1252 lacks and is
// read with a plain Z.
TEST_F(PointsReaderTest, UTF8ListsKeepTheirAccents) {
  for (const char* file :
       {"FISWEBPUB-published-web-list-utf8.csv", "FISWEBPUB-published-web-list-utf8-bom.csv"}) {
    SCOPED_TRACE(file);
    const std::string path = Put(file, Fixture(file));
    ASSERT_EQ(Open(path), "*OPN*");
    EXPECT_EQ(ReaderState().ListType, "FISWEBPUB");
    EXPECT_EQ(ReadAll(path),
              (std::vector<std::string>{
                  Cp("BÉLANGER,Émilie,CAN,,U21,104531,F,2004,45.00,,60.50,,,,,,,0000000"),
                  Cp("MÜLLER,Jürgen,GER,,SR,54321,M,1996,,12.00,,,,,,,,0000000"),
                  "ZYLA,Piotr,POL,,SR,434343,M,1987,,,,,,,,,,0000000", "*EOF*"}));
  }
}

TEST_F(PointsReaderTest, AHundredThousandLinesReadWhole) {
  std::string bytes = "Last Name,First Name,Card,Gender,Birth,Category,FIS Card,NAT Card,Club\r\n";
  const int racers = 100000;
  for (int i = 1; i <= racers; ++i)
    bytes +=
        "Racer,N" + std::to_string(i) + "," + std::to_string(1000000 + i) + ",M,2000,SR,,,AB\r\n";
  const std::string path = Put("REG-long.csv", bytes);
  ASSERT_EQ(Open(path), "*OPN*");
  // The header counts as a line too. The number is far beyond what 16 bits hold.
  EXPECT_EQ(ReaderState().LineCount, racers + 1);
  int read = 0;
  std::string last, line;
  // Loops by itself because ReadAll stops after 100000 answers and would miss the "*EOF*" that
  // follows the last racer.
  while ((line = ReadRacerRec(path, "Read", 1229, ",", 0)) != "*EOF*") {
    ASSERT_NE(line, "*ERR*");
    ++read;
    last = line;
  }
  EXPECT_EQ(read, racers);
  // The sixteen characters reach into the club, the third field being empty: six for the last name
  // with its comma, eight for the first name, one comma and the "A".
  EXPECT_EQ(last.substr(0, 16), "RACER,N100000,,A");
}

}  // namespace

// The list is read a chunk at a time: wherever a chunk ends (inside a CR LF, inside a
// letter of several UTF-8 bytes, inside a run of them), the lines are those of the whole text.
TEST(PointsListText, LinesDoNotDependOnWhereAChunkEnds) {
  using V = std::vector<std::string>;
  struct Case {
    const char* what;
    std::string bytes;
    V lines;
  };
  // The encoding must be settled before the first line is converted: in the Windows-1252 case the
  // byte that decides comes last, yet the first line depends on it. A sign with no near letter,
  // such as the four-byte one, becomes "?", and a combining accent leaves no trace in the result.
  const std::vector<Case> cases = {
      {"CR LF, lone CR, lone LF", "ab\r\ncd\ref\ngh", {"ab", "cd", "ef", "gh"}},
      {"CR only, last line without end", "a\rbb\rccc", {"a", "bb", "ccc"}},
      {"empty lines kept, final end gives none", "a\r\n\r\n\rb\r\n", {"a", "", "", "b"}},
      {"UTF-8 letters cut anywhere",
       "B\xC3\x89LANGER\r\nC\xC3\x94T\xC3\x89\r\n",
       {"B\xC9LANGER", "C\xD4T\xC9"}},
      {"a run of letters, a four-byte sign and a folded letter",
       "\xC3\x89\xC3\x9C\xF0\x9F\x98\x80\xC5\xBB|\r\n",
       {"\xC9\xDC?Z|"}},
      {"a mark joins only the letter of its own run", "e\xCC\x81 \xC3\xA0\xCC\x81", {"e \xE0"}},
      {"byte-order mark", "\xEF\xBB\xBFplain\r\nB\xC3\x89\r\n", {"plain", "B\xC9"}},
      // One byte that is no UTF-8 far into the file keeps the whole file Windows-1252.
      {"Windows-1252 decided over the whole file",
       "B\xC3\x89LANGER\r\n" + std::string(40, 'x') + "\r\n\xC9",
       {"B\xC3\x89LANGER", std::string(40, 'x'), "\xC9"}},
      {"a sequence cut by the end of the file is no UTF-8",
       "B\xC3\x89\r\n\xC3",
       {"B\xC3\x89", "\xC3"}},
  };
  for (const Case& c : cases) {
    // A chunk of 1 ends after every byte and so cuts each CR LF and each letter. The small odd
    // sizes move the cut from place to place, and the last size takes each text in one piece, as a
    // reference.
    for (size_t chunk :
         {size_t{1}, size_t{2}, size_t{3}, size_t{5}, size_t{7}, size_t{64 * 1024}}) {
      SCOPED_TRACE(std::string(c.what) + ", chunk " + std::to_string(chunk));
      EXPECT_EQ(points::ListTextLines(c.bytes, chunk), c.lines);
    }
  }
}

// A list longer than one read of the file: an accented letter cut by the end of the first
// chunk, a CR LF cut by the end of the second, and a last line without a line end.
TEST_F(PointsReaderTest, AListLongerThanOneChunkReadsLikeAShortOne) {
  // The positions below are worked out from this size. They fall on the ends of chunks only while
  // the reader takes this many bytes at a time.
  constexpr size_t kChunk = 64 * 1024;
  for (const std::string end : {"\r\n", "\r"}) {
    SCOPED_TRACE(end == "\r" ? "CR only" : "CR LF");
    std::string bytes =
        "Last Name,First Name,Card,Gender,Birth,Category,FIS Card,NAT Card,Club" + end;
    std::vector<std::string> expected;
    // Gives each racer the card number 1000000 plus the count of racers so far. It captures by
    // reference, so it must be called before the racer is added to expected. The result always has
    // 30 bytes, which the padding further down relies on.
    auto rest = [&] {
      return ",\xC3\x89mile," + std::to_string(1000000 + expected.size()) + ",M,2000,SR,,,AB";
    };
    // Writes the racer first and records the expected answer after, so both use the same number.
    // The expected last name is converted before it is put in capitals, because the reader's text
    // is Windows-1252.
    auto add = [&](const std::string& last, const std::string& lineEnd) {
      bytes += last + rest() + lineEnd;
      expected.push_back(common::UCase(Cp(last)) + ",\xC9mile,,AB,SR," +
                         std::to_string(1000000 + expected.size()) + ",M,2000,,,,,,,,,,0000000");
    };
    while (bytes.size() < kChunk - 200) add("RACER", end);
    // The two bytes of this racer's last letter lie on both sides of the first chunk's end.
    add(std::string(kChunk - 1 - bytes.size(), 'Y') + "\xC3\x89", end);
    // Confirms the padding: C3 must be byte 65535, the last of the first chunk, and 89 the first
    // of the second. The loop above stops at least 163 bytes short of that, since a usual line has
    // at most 37, so the number of Ys cannot fall below zero.
    ASSERT_EQ(bytes.substr(kChunk - 1, 2), "\xC3\x89");
    while (bytes.size() < 2 * kChunk - 200) add("RACER", end);
    // This racer's line end starts on the second chunk's last byte.
    add(std::string(2 * kChunk - 1 - bytes.size() - rest().size(), 'Z'), end);
    // With CR LF the CR is byte 131071 and its LF opens the third chunk, which must not count as a
    // second line end. With CR alone the line ends exactly where the chunk does.
    ASSERT_EQ(bytes.substr(2 * kChunk - 1, end.size()), end);
    while (bytes.size() < 3 * kChunk) add("RACER", end);
    // The racer on the last line has no line end and must be read like the others.
    add("LAST", "");
    const std::string path = Put("REG-chunks.csv", bytes);
    ASSERT_EQ(Open(path), "*OPN*");
    EXPECT_EQ(ReaderState().LineCount, static_cast<int32_t>(expected.size()) + 1);
    std::vector<std::string> read = ReadAll(path);
    // The end is checked and taken off first, so that what remains can be compared with the racers
    // alone.
    ASSERT_EQ(read.back(), "*EOF*");
    read.pop_back();
    EXPECT_EQ(read, expected);
  }
}
