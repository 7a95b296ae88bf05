// The ski cross rank store: the ladder size and run kind, the order questions of tied
// times and of a seeding's DNF and DNS racers, the ranks, heat-slot codes and ladder bibs
// written into the racers with the ladder code once the form is saved, and every cancel
// leaving the race files as they were.
#include "skicross/SXRankStore.h"

#include <algorithm>
#include <cstring>

#include "SkiCrossFixture.h"
#include "common/DialogScript.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceFixtures.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "skicross/LadderBibsModel.h"

namespace {

using skicross::LadderBibsModel;

// One racer of the timed run: bib, run-1 start position, ranking key, run-1 status.
struct Entrant {
  int bib;
  int start;
  // Times keep three digits before the point, such as 041.00. The tests use 997.00 for DNF, 998.00
  // for DSQ and 999.00 for DNS, which places those racers behind the timed ones.
  std::string key;
  std::string status{};
};

// A test writes the header and the field, queues its answers and calls Store. It then checks two
// results: the table, which Store reorders in place, and the racer records, which are read back
// from disk.
class SXRankStoreTest : public sxtest::SkiCrossTest {
 protected:
  void SetUp() override {
    SkiCrossTest::SetUp();
    racefile::RaceFolder = tmp.folder();
    racefile::RaceName = "SX1";
    Header("M08");
    // The real form is replaced by a model that receives the scripted clicks. The list is read
    // when the form opens, so a test may change clicks after SetUp, and a run that never opens the
    // form leaves formShown at 0.
    skicross::ShowLadderBibsForm = [this] {
      ++formShown;
      LadderBibsModel form;
      for (const int button : clicks) form.Click(button);
    };
  }

  // A ski cross header whose record 10 holds the ladder code given.
  void Header(const std::string& ladderCode) {
    // Header records are 65 bytes, so record 10 starts at offset 9 * 65 = 585. The code overwrites
    // as many bytes as it is long, which keeps the file length; an empty code changes nothing.
    std::string header = openfix::HeaderFile("SX", "M", "FIS");
    header.replace(9 * 65, ladderCode.size(), ladderCode);
    testsupport::WriteFileBytes(racefile::RaceFilePath("HDR"), header);
    // The header is read back at once so that the program's race state agrees with the file before
    // Store runs.
    racefile::HDRREAD(racefile::RaceFilePath("HDR"), racefile::HeaderMode::Read);
  }

  // The racer file (record i for entrant i, in the racer order) and the table the
  // unofficial results hand over.
  void Race(const std::vector<Entrant>& entrants) {
    std::string bytes;
    // Slot 0 is a filler here and in the table below, because racers and ranks count from 1.
    racefile::SortRecNo.assign(1, 0);
    table.assign(1, std::vector<std::string>(5));
    for (size_t i = 0; i < entrants.size(); ++i) {
      const Entrant& e = entrants[i];
      openfix::Racer r;
      r.name = "RACER " + std::to_string(i + 1);
      r.bib = std::to_string(e.bib);
      r.start1 = std::to_string(e.start);
      // Two three-character statuses stand side by side, run 1 and then run 2. "DNF" becomes "DNF"
      // plus three blanks, and an empty status gives six blanks.
      r.statuses = (e.status + "   ").substr(0, 3) + "   ";
      bytes += openfix::CurrentRecord(r);
      racefile::SortRecNo.push_back(static_cast<int32_t>(i + 1));
      // Columns 1 to 4 hold start position, bib, ranking key and record number. The record number
      // ties a row to its racer even when two racers wear the same bib.
      table.push_back({"", Right3(e.start), Right3(e.bib), e.key, std::to_string(i + 1)});
    }
    testsupport::WriteFileBytes(racefile::RaceFilePath("RCR"), bytes);
    racefile::RacerCount = static_cast<int32_t>(entrants.size());
  }
  // Entrants 1..count with bib and start i and the times 041.00, 042.00, ...
  static std::vector<Entrant> Field(int count) {
    std::vector<Entrant> field;
    // Adding 40 keeps two digits behind the leading zero: i = 1 gives 041.00 and i = 18 gives
    // 058.00. From i = 60 the text would grow to 0100.00 and no longer have the width of a key.
    for (int i = 1; i <= count; ++i) field.push_back({i, i, "0" + std::to_string(40 + i) + ".00"});
    return field;
  }
  static std::string Right3(int n) {
    std::string text = std::to_string(n);
    // The min keeps the unsigned subtraction from wrapping when the number has more than three
    // digits; such a number comes back unpadded.
    return std::string(3 - std::min<size_t>(3, text.size()), ' ') + text;
  }

  // The count leaves out the filler row 0, so a table holding that row alone is passed as 0
  // racers.
  bool Store() { return skicross::StoreSXRanks(table, static_cast<int>(table.size()) - 1); }
  // Ladder of 8, 16 or 32 and the kind of run ("1" qualification, "2" seeding).
  void Answer(const std::string& size, const std::string& kind) {
    // Both arguments are button numbers, not sizes: "2" chooses the ladder of 16.
    dialogs->Answer("Indicate the Number of Competitors", size);
    dialogs->Answer("Please Pick The Correct Type of Timed Run", kind);
  }

  // The bibs of the ordered table, from the rank given to the last.
  std::string BibsFrom(size_t rank) const {
    // Table rows are in rank order after Store, so BibsFrom(13) on sixteen racers lists the bibs
    // ranked 13 to 16.
    std::string bibs;
    for (size_t r = rank; r < table.size(); ++r)
      bibs += (bibs.empty() ? "" : ",") + common::TrimStr(table[r][2]);
    return bibs;
  }
  // A field as the racer file holds it, fill blanks included.
  static std::string Stored(int recNo, int field) {
    racefile::RacerRecord record;
    racefile::ReadRacerFileRecord(racefile::RaceFilePath("RCR"), recNo, record);
    return record.Text(field);
  }
  static std::string File(const std::string& extension) {
    return testsupport::ReadFileBytes(racefile::RaceFilePath(extension));
  }
  // Gives the first matching view, or null when the question was not shown, so callers assert the
  // pointer before they read it.
  const common::QueryBoxView* ViewOf(const std::string& prompt) const {
    for (const auto& v : dialogs->Views())
      if (v.prompt.find(prompt) != std::string::npos) return &v;
    return nullptr;
  }

  skicross::SXRankTable table;
  // By default the form is accepted as it opens, which leaves the racers their own bibs as ladder
  // bibs.
  std::vector<int> clicks = {LadderBibsModel::kNoChange, LadderBibsModel::kSave};
  int formShown = 0;
};

TEST_F(SXRankStoreTest, SelfTestTieCasesOrderTheLastRanksWithoutTheForm) {
  struct Case {
    const char* name;
    std::vector<int> dnf, dns;
    const char* dnfAnswer;
    const char* dnsAnswer;
    const char* lastBibs;
  } cases[] = {
      {"three DNS", {}, {5, 7, 9}, "", "5,9,7", "5,9,7"},
      {"two DNF two DNS", {3, 4}, {5, 7}, "4,3", "7,5", "4,3,7,5"},
      {"one DNF one DNS", {4}, {5}, "", "", "4,5"},
  };
  selftest::SelfTestMode = true;
  const std::string header = File("HDR");
  // The file contents are taken once before the loop for the header but per case for the racers,
  // because Race rewrites the racer file.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Entrant> field = Field(16);
    for (int bib : c.dnf) field[static_cast<size_t>(bib) - 1].key = "997.00";
    for (int bib : c.dns) field[static_cast<size_t>(bib) - 1].key = "999.00";
    Race(field);
    const std::string racers = File("RCR");
    selftest::DialogLog.clear();
    selftest::ClearScriptedAnswers();
    selftest::AddScriptedAnswer("Indicate the Number of Competitors", "2");
    selftest::AddScriptedAnswer("Please Pick The Correct Type", "2");
    // An empty answer in the case means that the question must not come up: one DNF and one DNS
    // need no order among themselves.
    if (*c.dnfAnswer) selftest::AddScriptedAnswer("More then one DNF", c.dnfAnswer);
    if (*c.dnsAnswer) selftest::AddScriptedAnswer("More then one DNS", c.dnsAnswer);
    ASSERT_TRUE(Store());
    // Commas plus one give the number of racers at the end. "4,3,7,5" has three commas, so k is 4
    // and the comparison starts at rank 17 - 4 = 13.
    const size_t k =
        static_cast<size_t>(std::count(c.lastBibs, c.lastBibs + strlen(c.lastBibs), ',')) + 1;
    EXPECT_EQ(BibsFrom(17 - k), c.lastBibs);
    EXPECT_EQ(selftest::DialogLog.find("More then one DNF") != std::string::npos,
              *c.dnfAnswer != 0);
    EXPECT_EQ(selftest::DialogLog.find("More then one DNS") != std::string::npos,
              *c.dnsAnswer != 0);
    // The questions are found in DialogLog while DialogCount stays 0: they were answered from the
    // script.
    EXPECT_EQ(selftest::DialogCount, 0) << selftest::DialogLog;
    EXPECT_EQ(formShown, 0);
    // Store succeeds in self-test mode and sets the ladder size, yet the form stays closed and
    // both race files keep their bytes.
    EXPECT_EQ(File("RCR"), racers);
    EXPECT_EQ(File("HDR"), header);
    EXPECT_EQ(skicross::LadderSize, 16);
  }
}

TEST_F(SXRankStoreTest, ASeedingOffersItsDnfAndDnsLaterStartersFirstAndKeepsTheirLadderBibs) {
  std::vector<Entrant> field = Field(16);
  // Indexes are one below the bibs: bibs 3 and 4 become DNF, bibs 5 and 7 DNS. The twelve others
  // fill ranks 1 to 12.
  field[2].key = field[3].key = "997.00";
  field[4].key = field[6].key = "999.00";
  field[2].status = field[3].status = "DNF";
  field[4].status = field[6].status = "DNS";
  Race(field);
  Answer("2", "2");
  // This answer reverses the offered 4,3, which shows that the typed order decides; the DNS answer
  // accepts the order as offered.
  dialogs->Answer("More then one DNF", "3,4");
  dialogs->Answer("More then one DNS", "7,5");
  ASSERT_TRUE(Store());
  const common::QueryBoxView* dnf = ViewOf("More then one DNF");
  const common::QueryBoxView* dns = ViewOf("More then one DNS");
  ASSERT_TRUE(dnf && dns);
  EXPECT_EQ(dnf->inputText, "4,3");
  EXPECT_EQ(dnf->title, "DNF Sorting");
  EXPECT_EQ(dns->inputText, "7,5");
  EXPECT_EQ(dns->title, "DNS Sorting");
  EXPECT_EQ(BibsFrom(13), "3,4,7,5");
  // Ranks 13 to 16 of a ladder of 16: the seeding keeps them in the ladder.
  struct Expect {
    int recNo;
    const char* rank;
    const char* slot;
    const char* ladderBib;
  } expected[] = {
      {1, "   1", "4_01_1  ", "  1"}, {2, "   2", "4_04_1  ", "  2"},
      {3, "  13", "4_02_4  ", "  3"}, {4, "  14", "4_03_4  ", "  4"},
      {7, "  15", "4_04_4  ", "  7"}, {5, "  16", "4_01_4  ", "  5"},
  };
  for (const Expect& e : expected) {
    SCOPED_TRACE(e.recNo);
    EXPECT_EQ(Stored(e.recNo, 23), e.rank);
    EXPECT_EQ(Stored(e.recNo, 24), e.slot);
    EXPECT_EQ(Stored(e.recNo, 42), e.ladderBib);
  }
  EXPECT_EQ(formShown, 1);
}

TEST_F(SXRankStoreTest, TiedTimesAreAskedOnceAndAnOmittedBibRanksAhead) {
  Race({{1, 1, "040.00"},
        {2, 2, "045.23"},
        {5, 5, "045.23"},
        {7, 7, "045.23"},
        {8, 8, "050.00"},
        {9, 9, "997.00", "DNF"}});
  Answer("1", "1");
  // Bib 99 belongs to nobody in the group and is ignored. Bib 5 is left out of the answer and goes
  // ahead of the bibs named, so 7,99,2 gives 5,7,2.
  dialogs->Answer("More then one Time of 045.23", "7,99,2");
  ASSERT_TRUE(Store());
  EXPECT_EQ(PromptCount("More then one Time"), 1) << "one group; the status keys are not tied";
  const common::QueryBoxView* tie = ViewOf("More then one Time of 045.23 Found");
  ASSERT_TRUE(tie);
  EXPECT_EQ(tie->inputText, "7,5,2");
  EXPECT_EQ(tie->title, "Time Sorting");
  EXPECT_EQ(BibsFrom(1), "1,5,7,2,8,9");
  EXPECT_EQ(PromptCount("More then one DNF"), 0) << "a qualification";
}

TEST_F(SXRankStoreTest, TwelveTiedThreeDigitBibsAreOfferedWhole) {
  std::vector<Entrant> field;
  for (int i = 1; i <= 12; ++i) field.push_back({100 + i, i, "044.00"});
  Race(field);
  Answer("2", "1");
  const std::string reversed = "101,102,103,104,105,106,107,108,109,110,111,112";
  dialogs->Answer("More then one Time", reversed);
  ASSERT_TRUE(Store());
  const common::QueryBoxView* tie = ViewOf("More then one Time");
  ASSERT_TRUE(tie);
  EXPECT_EQ(tie->inputText, "112,111,110,109,108,107,106,105,104,103,102,101");
  // Twelve bibs of three digits and eleven commas need 12 * 3 + 11 = 47 characters, so a shorter
  // input limit would cut the list.
  EXPECT_GE(tie->maxLength, 47);
  EXPECT_EQ(BibsFrom(1), reversed);
}

TEST_F(SXRankStoreTest, LadderBibsFollowTheRunKindAndTheStatus) {
  struct Case {
    const char* kind;  // "1" qualification, "2" seeding
    const char* status;
    const char* key;
    bool keepsBib;
  } cases[] = {
      {"1", "", "043.00", true},     {"1", "DNF", "997.00", false}, {"1", "DNS", "999.00", false},
      {"1", "DSQ", "998.00", false}, {"1", "DNQ", "043.00", false}, {"2", "DNF", "997.00", true},
      {"2", "DNS", "999.00", true},  {"2", "DSQ", "998.00", false},
  };
  // The third racer comes last in each case, so rank 3 and its slot are written whatever the
  // status; what varies is the ladder bib. The DNQ case has an ordinary time, so there the status
  // alone takes the bib away.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + c.status);
    NewDialogs();
    Answer("1", c.kind);
    Race({{11, 1, "041.00"}, {12, 2, "042.00"}, {13, 3, c.key, c.status}});
    ASSERT_TRUE(Store());
    EXPECT_EQ(Stored(3, 23), "   3");
    EXPECT_EQ(Stored(3, 24), "2_02_2  ");
    EXPECT_EQ(Stored(3, 42), c.keepsBib ? " 13" : "   ");
    EXPECT_EQ(Stored(1, 42), " 11");
  }
}

// A French session is asked the kind of run in French; its second button is still the seeding,
// which keeps a DNF's ladder bib.
TEST_F(SXRankStoreTest, TheKindOfRunIsAskedInTheSessionsLanguage) {
  common::LangIndex = 1;
  NewDialogs();
  dialogs->Answer("Indiquez le nombre de concurrents", "1");
  dialogs->Answer("Choisissez le type de la manche", "2");
  Race({{11, 1, "041.00"}, {12, 2, "042.00"}, {13, 3, "997.00", "DNF"}});
  ASSERT_TRUE(Store());
  // The literal is split because a hex escape takes in every hex digit that follows: joined, the
  // last e would become part of the escape.
  const common::QueryBoxView* kind = ViewOf(
      "Choisissez le type de la manche chronom\xe9tr\xe9"
      "e");
  ASSERT_TRUE(kind != nullptr);
  EXPECT_EQ(kind->title, "Type de qualification");
  EXPECT_EQ(kind->buttons[0], "&Qualification");
  EXPECT_EQ(kind->buttons[1], "&Classement");
  EXPECT_EQ(Stored(3, 42), " 13");
}

TEST_F(SXRankStoreTest, SavedRanksCarryTheLadderCodeAndRanksBeyondTheLadderGetTheFiller) {
  Header("");
  const std::string header = File("HDR");
  Race(Field(18));
  Answer("2", "1");
  clicks = {LadderBibsModel::kOneToN, LadderBibsModel::kSave};
  ASSERT_TRUE(Store());
  // The header gains its ladder code and nothing else.
  std::string expected = header;
  expected.replace(9 * 65, 3, "M16");
  // The whole file is compared, so a change outside the three bytes at offset 585 would fail as
  // well.
  EXPECT_EQ(File("HDR"), expected);
  EXPECT_EQ(racefile::LadderCode, "M16");
  EXPECT_EQ(Stored(1, 42), "  1");
  EXPECT_EQ(Stored(16, 42), " 16");
  EXPECT_EQ(Stored(16, 24), "4_01_4  ");
  // The ladder of 16 is full after rank 16. Racers 17 and 18 still get their rank, but the slot is
  // filled with tildes and the ladder bib stays blank.
  for (int recNo : {17, 18}) {
    SCOPED_TRACE(recNo);
    EXPECT_EQ(common::TrimStr(Stored(recNo, 23)), std::to_string(recNo));
    EXPECT_EQ(Stored(recNo, 24), "~~~~~~~~");
    EXPECT_EQ(Stored(recNo, 42), "   ");
  }
}

TEST_F(SXRankStoreTest, EveryCancelLeavesTheHeaderAndRacersAsTheyWere) {
  struct Case {
    const char* name;
    const char* size;  // nullptr: the question is cancelled
    const char* kind;
    bool tieAnswered;
    bool dnfAnswered;
    std::vector<int> formClicks;
  } cases[] = {
      {"ladder size", nullptr, "2", true, true, {}},
      {"an answer beyond the size buttons", "4", "2", true, true, {}},
      {"tied times", "2", "2", false, true, {}},
      {"DNF order", "2", "2", true, false, {}},
      {"form cancelled",
       "2",
       "2",
       true,
       true,
       {LadderBibsModel::kOneToN, LadderBibsModel::kCancel}},
      {"form with a zero bib left open",
       "2",
       "1",
       true,
       true,
       {LadderBibsModel::kEnterAll, LadderBibsModel::kSave}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewDialogs();
    std::vector<Entrant> field = Field(10);
    // Bibs 1 and 2 now share 042.00 and bibs 9 and 10 are DNF, so a seeding passes through the
    // tie, the DNF order and the form, and can be stopped at each.
    field[0].key = "042.00";
    field[8].key = field[9].key = "997.00";
    Race(field);
    const std::string header = File("HDR");
    const std::string racers = File("RCR");
    if (c.size) Answer(c.size, c.kind);
    if (c.tieAnswered) dialogs->Answer("More then one Time", "1,2");
    if (c.dnfAnswered) dialogs->Answer("More then one DNF", "9,10");
    clicks = c.formClicks;
    // F32 differs from the M08 on file and from the ladder of 16 chosen, so both a reload and a
    // too early assignment would show.
    racefile::LadderCode = "F32";  // what the program held, not what the file holds
    EXPECT_FALSE(Store());
    EXPECT_EQ(File("HDR"), header);
    EXPECT_EQ(File("RCR"), racers);
    EXPECT_EQ(racefile::LadderCode, "F32");
  }
}

TEST_F(SXRankStoreTest, TwoRacersSharingABibKeepTheirOwnRanks) {
  // Records 1 and 3 both wear bib 5 but finish last and first. A lookup by bib alone could not
  // give them ranks 3 and 1.
  Race({{5, 1, "050.00"}, {6, 2, "045.00"}, {5, 3, "040.00"}});
  Answer("1", "1");
  clicks = {LadderBibsModel::kOneToN, LadderBibsModel::kSave};
  ASSERT_TRUE(Store());
  EXPECT_EQ(Stored(3, 23), "   1");
  EXPECT_EQ(Stored(2, 23), "   2");
  EXPECT_EQ(Stored(1, 23), "   3");
  EXPECT_EQ(Stored(1, 24), "2_02_2  ");
}

TEST_F(SXRankStoreTest, OneRacerIsRankedFirstWithoutAnOrderQuestion) {
  Race({{4, 1, "041.00"}});
  Answer("1", "2");
  ASSERT_TRUE(Store());
  EXPECT_EQ(Stored(1, 23), "   1");
  EXPECT_EQ(Stored(1, 24), "2_01_1  ");
  EXPECT_EQ(dialogs->Prompts().size(), 2u) << "the size and the kind of run";
}

TEST_F(SXRankStoreTest, OtherRacesAnEmptyHeaderOrNoRowsAreRefusedUnasked) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
  } cases[] = {
      {"another discipline", [] { racefile::RaceDiscipline = " S"; }},
      {"empty header", [] { testsupport::WriteFileBytes(racefile::RaceFilePath("HDR"), ""); }},
      {"no rows", [this] { table.resize(1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewDialogs();
    Header("M08");
    // The header and racers are restored first and then spoiled by the case, so one refusal
    // doesn't carry over into the next.
    Race(Field(3));
    c.arrange();
    const std::string racers = File("RCR");
    EXPECT_FALSE(Store());
    EXPECT_TRUE(dialogs->Prompts().empty());
    EXPECT_EQ(File("RCR"), racers);
  }
}

}  // namespace
