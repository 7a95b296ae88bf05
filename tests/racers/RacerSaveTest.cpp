// Saving a racer: the discipline seed points by mode, the ski cross rank, the run-time
// save, the stored name form and the duplicate-bib check.
#include "racers/RacerSave.h"

#include "racefile/AgeCategory.h"
#include "racefile/RecordFields.h"
#include "racers/RacerIndex.h"
#include "racers/RacerState.h"
#include "racers/RacersFixture.h"
#include "session/EntryModes.h"

using namespace racers;
using racefile::cFLD;
namespace rf = racefile::rf;
using racerstest::Racer;

namespace {

class RacerSaveTest : public racerstest::RacersTest {};

// The mode flags are shared globals, so each pass clears them and then sets one. The record saved
// is a new one for add and the existing one for the other modes.
TEST_F(RacerSaveTest, SlalomSeedPointsGoToField28InAddAndEditModeOnly) {
  struct Case {
    const char* mode;
    bool copied;
  };
  const Case cases[] = {{"add", true}, {"edit", true}, {"delete", false}, {"rename", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    entry::ResetEntryModes();
    // Writing the file anew leaves exactly one record at the start of each pass, so an add must
    // land on record 2 and the other modes on record 1.
    WriteRacers({{"SMITH John", "12345"}});
    BuildRacerIndex(RacerFile());
    const std::string mode = c.mode;
    entry::AddRacerMode = mode == "add";
    entry::EditRacerMode = mode == "edit";
    entry::DeleteRacerMode = mode == "delete";
    entry::ChangeNameMode = mode == "rename";
    cFLD[1][1] = mode == "add" ? "JONES Ann" : "SMITH John";
    cFLD[2][1] = mode == "add" ? "777" : "12345";
    // An existing racer has to be looked up first, because the save takes its record from the
    // position the lookup leaves in IndexPos.
    if (mode != "add") {
      FindRacerInIndex();
      ASSERT_EQ(IndexPos, 1);
    }
    cFLD[4][1] = "0012.50";
    // With field 28 blank on the form, 12.5 in the saved record can only come from field 4,
    // "0012.50".
    cFLD[28][1] = "";
    SaveRacerRecord();
    const racefile::RacerRecord saved = ReadBack(mode == "add" ? 2 : 1);
    EXPECT_EQ(saved.Text(4), "0012.50");
    // The fixture fills the singles 27 to 33 with -1, so a mode that does not copy the points
    // still shows -1 here.
    EXPECT_EQ(saved.Single(28), c.copied ? 12.5f : -1.0f);
  }
}

TEST_F(RacerSaveTest, OtherDisciplinesAndTheSkiCrossRank) {
  struct Case {
    const char* discipline;
    int field;
  };
  // " D" and "DH" both lead to field 27. An empty or unknown discipline gives 0, which is no field
  // number.
  const Case cases[] = {{" D", 27}, {"DH", 27}, {"S", 28},  {"GS", 29}, {"SG", 30},
                        {"AC", 31}, {"SX", 32}, {"KK", 33}, {"", 0},    {"XX", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.discipline);
    EXPECT_EQ(DisciplinePointsField(c.discipline), c.field);
  }
  racefile::RaceDiscipline = "SX";
  entry::AddRacerMode = true;
  // No racer file has been written in this test, so the index is built from nothing and the add
  // creates record 1.
  BuildRacerIndex(RacerFile());
  cFLD[1][1] = "CROSS Kim";
  cFLD[4][1] = "0045.00";
  cFLD[34][1] = "  ";
  SaveRacerRecord();
  const racefile::RacerRecord saved = ReadBack(1);
  // The blank rank is stored as a zero in number form, filled with blanks to ten characters, and
  // SxSeedRank holds it as "0".
  EXPECT_EQ(saved.Text(34), "0000.000  ");
  EXPECT_EQ(saved.Single(32), 45.0f);
  EXPECT_EQ(racers::SxSeedRank, "0");
}

TEST_F(RacerSaveTest, ARunTimeSaveWritesTheValueSortsRecord) {
  // The bibs in field 5 run against the record order: record 1 has bib 2 and record 2 has bib 1. A
  // save that took the list position for a record number would therefore hit the wrong racer.
  WriteRacers({{"A Aa", "1", {{5, "  2"}}}, {"B Bb", "2", {{5, "  1"}}}});
  racefile::SortRacersByValue(RacerFile(), "");
  ASSERT_EQ(racefile::SortRecNo[1], 2);  // bib 1 first
  RunTimeSaved = true;
  // With RunTimeSaved set, this is a position in the sorted list. Position 1 leads through
  // SortRecNo[1] to record 2.
  IndexPos = 1;
  bool cleared = false;
  ClearEntryForm = [&] { cleared = true; };
  racefile::ReadRacerRecord(2);
  cFLD[15][1] = "45.10";
  SaveRacerRecord();
  EXPECT_EQ(ReadBack(2).Single(15), 45.1f);
  // The other racer's time must still be the fixture's 0, which shows that only the sorted
  // position's record was written.
  EXPECT_EQ(ReadBack(1).Single(15), 0.0f);
  EXPECT_TRUE(cleared);
  EXPECT_TRUE(cFLD[1][1].empty());
  // A position the lists do not have is an error for the caller, not a write elsewhere.
  RunTimeSaved = false;
  IndexPos = 500;
  EXPECT_THROW(SaveRacerRecord(), common::RunError);
}

TEST_F(RacerSaveTest, ATeamSavedWidensTheGroupColumnOfTheListsPrintedNext) {
  // The lists size their group column when the race opens; racers typed since must print
  // with their whole team name in the same session.
  WriteRacers({{"SMITH John", "12345"}});
  entry::CalcGroupWidth();
  ASSERT_EQ(entry::GroupWidth, 3);
  BuildRacerIndex(RacerFile());
  entry::AddRacerMode = true;
  struct Case {
    const char* team;
    int width;
  };
  // The width only grows within a session: "RED" keeps the 3 already there, "BLUEJAY" raises it to
  // 7, the shorter "REDS" leaves it at 7, and "NORTH STAR CLUB" with its 15 characters stops at
  // 10.
  const Case cases[] = {{"RED", 3}, {"BLUEJAY", 7}, {"REDS", 7}, {"NORTH STAR CLUB", 10}};
  int number = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.team);
    cFLD[1][1] = "JONES Ann";
    // The cards run 2, 3, 4, 5, so the four racers of the same name differ by card.
    cFLD[2][1] = std::to_string(++number);
    cFLD[rf::Group][1] = c.team;
    SaveRacerRecord();
    EXPECT_EQ(entry::GroupWidth, c.width);
  }
  // Reopened, the race's width comes out the same.
  entry::CalcGroupWidth();
  EXPECT_EQ(entry::GroupWidth, 10);
}

TEST_F(RacerSaveTest, FormatRacerNameJoinsTheLastNameWords) {
  struct Case {
    const char* typed;
    const char* stored;
  };
  // Blanks inside the last name become "~", so the first plain blank marks where the first names
  // begin. Outer blanks are dropped, and a name of blanks alone becomes empty.
  const Case cases[] = {{"VAN DER BERG Anna Maria", "VAN~DER~BERG Anna Maria"},
                        {"  SMITH John  ", "SMITH John"},
                        {"", ""},
                        {"   ", ""},
                        {"MADONNA", "MADONNA"},
                        {"DE LA CRUZ Ana", "DE~LA~CRUZ Ana"}};
  for (const Case& c : cases) EXPECT_EQ(FormatRacerName(c.typed), c.stored) << c.typed;
}

TEST_F(RacerSaveTest, CheckDuplicateBibAcceptsTheRacersOwnBib) {
  WriteRacers({{"SMITH John", "12345", {{5, "  7"}}},
               {"DELETED RECORD", "", {{5, "  9"}}},
               {"JONES Ann", "  222", {{5, " 12"}}}});
  // The picked racer is held in padded form, the name filled to 40 and the card right-aligned in
  // 7, while the record was written with "12345". The check has to see both as the same racer, or
  // his own bib 7 would count as taken.
  PickedRacerName = racefile::Fit("SMITH John", 40);
  PickedRacerCode = "  12345";
  EXPECT_FALSE(CheckDuplicateBib("7"));
  EXPECT_FALSE(CheckDuplicateBib(" 9 "));  // only a deleted record has it
  // This is tested before the first real duplicate, which brings the message up.
  EXPECT_FALSE(dialogs.WasAsked("BIB NUMBER ALREADY ASSIGNED"));
  EXPECT_TRUE(CheckDuplicateBib("12"));
  EXPECT_TRUE(dialogs.WasAsked("BIB NUMBER ALREADY ASSIGNED"));
  EXPECT_TRUE(CheckDuplicateBib("11.6"));  // rounded to 12
  EXPECT_EQ(common::OpenFileCount(), 0);
}

}  // namespace
