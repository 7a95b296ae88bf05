// The racer screen's checks: names against the racer index in every mode, card codes, seed
// points, bibs and start positions with their automatic numbering, birth years and the
// category window, nation and gender, disqualification gates and typed run times.
#include "entry/RacerChecks.h"

#include "EntryFixture.h"
#include "common/Dialogs.h"
#include "common/TextHelpers.h"
#include "entry/FieldPreparation.h"
#include "racefile/AgeCategory.h"
#include "racefile/RecordFiles.h"
#include "racers/RacerSave.h"
#include "racers/RacerState.h"
#include "session/CalcState.h"

namespace {

using entrytest::EntryTest;
using entrytest::Racer;

const Racer kSmith{"SMITH John", "12345", {{5, "7"}, {6, "3"}, {3, "ABC"}, {19, "2008"}}};
const Racer kMiller{"MILLER Anna", "222", {{5, "8"}, {6, "1"}, {3, "XYZ"}}};
const Racer kSmith2{"SMITH John", "54321", {{5, "9"}, {6, "2"}}};

class RacerChecksTest : public EntryTest {
 protected:
  // What the pick list leaves for the entry form when a racer is chosen.
  void Pick(int recordNo, const Racer& racer) {
    racers::PickedRacerName = racefile::Fit(racer.name, 40);
    racers::PickedRacerCode = std::string(7 - racer.card.size(), ' ') + racer.card;
    racers::PickedRecordNo = recordNo;
    racers::EnteredCardCode = racers::PickedRacerCode;
    racefile::ReadRacerRecord(recordNo);
    entry::ShowEntryFields(1, racefile::ActiveFieldCount);
  }
  std::string Record(int recNo) {
    racefile::RacerRecord record;
    EXPECT_TRUE(racefile::ReadRacerFileRecord(RacerFile(), recNo, record));
    return record.Bytes();
  }
};

TEST_F(RacerChecksTest, AddModeRefusesARacerAlreadyOnFile) {
  entry::AddRacerMode = true;
  PrepareRacers({kSmith});
  Value(3) = "CLUB";
  entry::SetBoxText(Box(3), "CLUB");
  EXPECT_EQ(Leave(1, "SMITH JOHN", "12345"), entry::kEntryError);
  EXPECT_TRUE(dialogs.WasAsked("RACER ALREADY ON FILE"));
  EXPECT_FALSE(entry::ShowCheckedValue);
  EXPECT_EQ(Value(3), "");
  EXPECT_EQ(entry::BoxText(Box(3)), "");
  EXPECT_EQ(Value(1), "");

  testsupport::ScriptedDialogs other;
  EXPECT_EQ(Leave(1, " SMITH John ", "54321"), "SMITH John");
  EXPECT_TRUE(entry::ShowCheckedValue);
  EXPECT_TRUE(other.Prompts().empty());
  // A compound name from the name dialog is stored with blanks.
  EXPECT_EQ(Leave(1, "VAN~DER~BERG Anna~Lena", "1"), "VAN DER BERG Anna Lena");
}

TEST_F(RacerChecksTest, AddModeWithAnEmptyRacerFile) {
  entry::AddRacerMode = true;
  PrepareRacers({});
  EXPECT_EQ(Leave(1, "NEW Racer", ""), "NEW Racer");
  EXPECT_EQ(Leave(1, "NEWRACER", ""), entry::kEntryError);
  EXPECT_TRUE(dialogs.WasAsked("MUST ENTER- LAST AND FIRST NAMES"));
  EXPECT_EQ(Leave(1, "  ", ""), "");  // an empty name passes
}

TEST_F(RacerChecksTest, EditModeLoadsTheRacerOrRefusesAnUnknownName) {
  entry::EditRacerMode = true;
  PrepareRacers({kSmith, kMiller});
  entry::RacerReloadPending = false;
  EXPECT_EQ(Leave(1, "VAN DER BERG Anna", ""), entry::kEntryError);
  EXPECT_TRUE(dialogs.WasAsked("RACER NOT ON FILE"));
  EXPECT_EQ(entry::BoxText(1), "VAN~DER~BERG Anna");
  EXPECT_EQ(Value(1), "");
  EXPECT_TRUE(entry::RacerReloadPending);

  // A name on file loads that racer into every box, also the one already shown.
  racers::RecordChanged = true;
  EXPECT_EQ(Leave(1, "miller anna", "    222"), "miller anna");
  EXPECT_EQ(common::TrimStr(Value(3)), "XYZ");
  EXPECT_EQ(entry::BoxText(Box(3)), "XYZ");
  EXPECT_FALSE(entry::RacerReloadPending);
  EXPECT_FALSE(racers::RecordChanged);
}

TEST_F(RacerChecksTest, ANameTypedWithoutItsCardFindsTheOnlyRacerOfThatName) {
  entry::EditRacerMode = true;
  PrepareRacers({kSmith, kMiller, kSmith2});
  // The pick list was left with Exit: nothing picked, or the card of the racer picked last.
  for (const char* card : {"", "  12345"}) {
    const size_t asked = dialogs.Prompts().size();
    entry::RacerReloadPending = true;
    EXPECT_EQ(Leave(1, "miller anna", card), "miller anna") << card;
    EXPECT_EQ(dialogs.Prompts().size(), asked);
    EXPECT_EQ(common::TrimStr(Value(3)), "XYZ");
    EXPECT_EQ(common::TrimStr(Value(2)), "222");
  }
  // Two racers of one name: the card tells them apart, the name alone does not.
  entry::RacerReloadPending = true;
  EXPECT_EQ(Leave(1, "SMITH John", ""), entry::kEntryError);
  EXPECT_TRUE(dialogs.WasAsked("RACER NOT ON FILE"));
  // A longer name that starts with a racer's name is another name.
  entry::RacerReloadPending = true;
  EXPECT_EQ(Leave(1, "MILLER Ann", ""), entry::kEntryError);
}

TEST_F(RacerChecksTest, EveryModeButAddNeedsRacers) {
  entry::DeleteRacerMode = true;
  PrepareRacers({});
  EXPECT_EQ(Leave(1, "SMITH John", ""), entry::kEntryError);
  EXPECT_TRUE(dialogs.WasAsked("RACER FILE IS EMPTY"));
}

TEST_F(RacerChecksTest, RenameTakesANewName) {
  entry::ChangeNameMode = true;
  PrepareRacers({kSmith, kMiller});
  Pick(1, kSmith);
  EXPECT_EQ(Leave(1, "SMYTHE John", racers::PickedRacerCode), "SMYTHE John");
  EXPECT_TRUE(dialogs.Prompts().empty());
}

TEST_F(RacerChecksTest, RenameCanNeverTakeAnotherRacersNameAndCard) {
  entry::ChangeNameMode = true;
  // MILLER Anna is renamed; another racer SMITH John has her card code.
  const Racer millerCard{"MILLER Anna", "12345", {{3, "XYZ"}}};
  PrepareRacers({kSmith, millerCard});
  const std::string smithBytes = Record(1);
  Pick(2, millerCard);
  entry::RacerReloadPending = false;
  EXPECT_EQ(Leave(1, "SMITH John", racers::PickedRacerCode), entry::kEntryError);
  EXPECT_TRUE(dialogs.WasAsked("RACER ALREADY ON FILE"));
  EXPECT_TRUE(entry::RenameBlocked);
  EXPECT_EQ(racers::IndexPos, 0);
  // The form still holds the racer being renamed, not the other one.
  EXPECT_EQ(Value(1), "MILLER Anna");
  EXPECT_EQ(common::TrimStr(Value(3)), "XYZ");
  EXPECT_EQ(racers::PickedRecordNo, 2);
  EXPECT_EQ(Record(1), smithBytes);
  // His record is not loaded even when a reload is pending.
  entry::RacerReloadPending = true;
  EXPECT_EQ(Leave(1, "smith john", racers::PickedRacerCode), entry::kEntryError);
  EXPECT_EQ(common::TrimStr(Value(3)), "XYZ");
}

TEST_F(RacerChecksTest, EditedCardCodeOfAnotherRacerOfTheSameName) {
  entry::EditRacerMode = true;
  PrepareRacers({kSmith, kSmith2});
  Pick(1, kSmith);
  entry::RacerReloadPending = false;
  // The card of the other SMITH John typed: the same name, the other racer's card.
  racers::EnteredCardCode = "  54321";
  racers::PickListReload = true;
  EXPECT_EQ(Leave(1, "SMITH John", "54321"), entry::kEntryError);
  EXPECT_TRUE(dialogs.WasAsked("RACER ALREADY ON FILE"));
  EXPECT_TRUE(entry::RenameBlocked);

  // Back to his own card: accepted, no reload pending any more.
  testsupport::ScriptedDialogs own;
  Value(1) = "SMITH John";
  racers::EnteredCardCode = racers::PickedRacerCode;
  EXPECT_EQ(Leave(1, "SMITH John", "12345"), "SMITH John");
  EXPECT_FALSE(racers::PickListReload);
  EXPECT_TRUE(own.Prompts().empty());
}

TEST_F(RacerChecksTest, CardCodes) {
  entry::AddRacerMode = true;
  Prepare("RCR");
  struct Case {
    const char* typed;
    const char* stored;
    const char* entered;
  };
  const Case cases[] = {{"", "0000000", "0000000"},           {"ABC", "0000000", "0000000"},
                        {"9", "999999", " 999999"},           {"99999", "999999", " 999999"},
                        {"9999999", "999999", " 999999"},     {"12345", "12345", "  12345"},
                        {"123456789", "123456789", "3456789"}};
  Value(1) = "SMITH John";
  racers::PickedRacerCode = "  12345";
  for (const Case& c : cases) {
    EXPECT_EQ(Leave(2, c.typed), c.stored) << c.typed;
    EXPECT_EQ(racers::EnteredCardCode, c.entered) << c.typed;
    EXPECT_EQ(racers::PickListReload, std::string(c.entered) != "  12345") << c.typed;
  }
  Value(1).clear();
  EXPECT_EQ(Leave(2, " "), " ");
  EXPECT_FALSE(entry::ShowCheckedValue);
}

TEST_F(RacerChecksTest, SeedPoints) {
  entry::AddRacerMode = true;
  Prepare("RCR");
  Value(1) = "SMITH John";
  struct Case {
    const char* level;
    const char* typed;
    const char* stored;
    bool shown;
  };
  const Case cases[] = {{"FIS", "", "0999.00", true},      {"NAT", " ", "0999.00", true},
                        {"LGR", "", "0999.00", true},      {"SRS", "", "", false},
                        {"FIS", "12.5", "0012.50", false}, {"SRS", "7", "0007.00", false},
                        {"LGR", "12.5", "12.5", false}};
  for (const Case& c : cases) {
    racefile::RaceLevel = c.level;
    Value(28).clear();
    EXPECT_EQ(Leave(4, c.typed), c.stored) << c.level << " " << c.typed;
    EXPECT_EQ(entry::ShowCheckedValue, c.shown) << c.level << " " << c.typed;
  }
  // Stored for the race discipline (slalom).
  racefile::RaceLevel = "FIS";
  EXPECT_EQ(Leave(4, "45.1"), "0045.10");
  EXPECT_EQ(Value(28), "0045.10");
  // A racer without name keeps no points.
  Value(1).clear();
  EXPECT_EQ(Leave(4, ""), "");
}

TEST_F(RacerChecksTest, BibsAndStartPositions) {
  // Outside the modes that need a bib, a blank one passes.
  Prepare("RCR");
  std::string bib = "007";
  EXPECT_FALSE(entry::CheckBibField(bib));
  EXPECT_EQ(bib, "  7");
  bib = "";
  EXPECT_FALSE(entry::CheckBibField(bib));
  EXPECT_TRUE(dialogs.Prompts().empty());

  entry::BibEntryMode = true;
  PrepareRacers({kSmith, kMiller, {"BERG Eva", "333"}});
  EXPECT_EQ(Leave(5, ""), entry::kEntryError);
  EXPECT_TRUE(dialogs.WasAsked("MUST ENTER A VALUE"));
  EXPECT_EQ(Leave(5, "012"), " 12");
  EXPECT_EQ(Leave(6, "2"), "  2");
  EXPECT_EQ(Leave(6, "2.4"), "  2");
  EXPECT_EQ(Leave(6, "5"), entry::kEntryError);
  EXPECT_TRUE(dialogs.WasAsked("START POSITION. GREATER THAN # OF RACERS"));

  // Another racer's bib or start position is refused; the racer's own are not.
  Value(1) = "SMITH John";
  racers::PickedRacerName = racefile::Fit("SMITH John", 40);
  racers::PickedRacerCode = "  12345";
  EXPECT_EQ(Leave(5, "8"), entry::kEntryError);
  EXPECT_TRUE(dialogs.WasAsked("BIB NUMBER ALREADY ASSIGNED"));
  EXPECT_EQ(Leave(6, "1"), entry::kEntryError);
  EXPECT_TRUE(dialogs.WasAsked("START POSITION ALREADY ASSIGNED"));
  EXPECT_EQ(Leave(5, "7"), "  7");
  EXPECT_EQ(Leave(6, "3"), "  3");
}

TEST_F(RacerChecksTest, AutomaticBibNumbering) {
  entry::BibEntryMode = true;
  PrepareRacers({{"SMITH John", "12345"}, {"MILLER Anna", "222"}, {"BERG Eva", "333"}});
  Pick(1, {"SMITH John", "12345"});
  dialogs.Answer("Auto Generate Bib Numbers", "1");
  EXPECT_EQ(Leave(5, "21"), " 21");
  ASSERT_EQ(dialogs.Views().size(), 1u);
  EXPECT_EQ(dialogs.Views()[0].prompt, "Auto Generate Bib Numbers\rStarting at  21");
  EXPECT_EQ(dialogs.Views()[0].title, "Trivenko Query");
  EXPECT_EQ(racers::LastAutoBib, 21);
  EXPECT_TRUE(entry::AutoBibAsked);

  // The next racer's empty bib box offers 22 when it gets the focus.
  Pick(2, {"MILLER Anna", "222"});
  std::string box = "";
  EXPECT_EQ(entry::PrepareEntryField(Box(5), box), "22");
  EXPECT_EQ(box, "22");
  EXPECT_EQ(racers::LastAutoBib, 22);
  // A bib that does not follow right after the question only clears the flag.
  EXPECT_EQ(Leave(5, "30"), " 30");
  EXPECT_EQ(dialogs.Views().size(), 1u);
  EXPECT_FALSE(entry::AutoBibAsked);
  EXPECT_EQ(racers::LastAutoBib, 22);
  // The focus on a box that holds a bib hands out nothing.
  box = " 30";
  EXPECT_EQ(entry::PrepareEntryField(Box(5), box), "30");
  EXPECT_EQ(racers::LastAutoBib, 22);

  // A save checks the boxes without asking.
  Pick(3, {"BERG Eva", "333"});
  entry::ValidatingAllFields = true;
  EXPECT_EQ(Leave(5, "40"), " 40");
  EXPECT_EQ(dialogs.Views().size(), 1u);
}

TEST_F(RacerChecksTest, AutomaticStartPositionsCancelled) {
  entry::BibEntryMode = true;
  PrepareRacers({{"SMITH John", "12345"}, {"MILLER Anna", "222"}});
  Pick(1, {"SMITH John", "12345"});
  EXPECT_EQ(Leave(6, "2"), "  2");
  EXPECT_TRUE(dialogs.WasAsked("Auto Generate Start Positions\rStarting at   2"));
  EXPECT_EQ(racers::LastAutoStart, 0);
  std::string box;
  Pick(2, {"MILLER Anna", "222"});
  EXPECT_EQ(entry::PrepareEntryField(Box(6), box), "");
}

TEST_F(RacerChecksTest, BirthYearWithTheSpecialCategoryWindow) {
  entry::AddRacerMode = true;
  entry::CategoryFromBirthYear = true;
  Prepare("RCR");
  Value(1) = "SMITH John";
  Value(8) = "MA";
  std::string shownFor;
  entry::SpecialCategoryTicks answer;
  entry::ShowSpecialCategoryDialog = [&](const std::string& category) {
    shownFor = category;
    EXPECT_TRUE(common::DialogOpen);
    return answer;
  };
  struct Case {
    entry::SpecialCategoryTicks ticks;
    const char* year;
    const char* category;
  };
  // The clock says 15 March 2025: season 2024.
  const Case cases[] = {
      {{false, false, false}, "2010", "U16"}, {{true, false, false}, "2010", "R16"},
      {{false, true, false}, "2005", "M9"},   {{true, true, false}, "2005", "MM"},
      {{false, true, false}, "2007", "U18"},  {{false, false, true}, "2005", "DJ"},
      {{true, true, true}, "2004", "DM"}};
  for (const Case& c : cases) {
    answer = c.ticks;
    common::DialogOpen = false;
    EXPECT_EQ(Leave(19, c.year), c.year);
    EXPECT_FALSE(entry::ShowCheckedValue);
    EXPECT_EQ(Value(8), c.category) << c.year;
    EXPECT_EQ(entry::BoxText(Box(8)), c.category);
    EXPECT_EQ(Value(9), std::string(c.year).substr(2));
    EXPECT_EQ(entry::FocusRequest, Box(3));
  }
  EXPECT_EQ(shownFor, "DJ");  // the window opens on the racer's current category
  // Closed, the window leaves the next box's check to run: what is typed there is stored.
  EXPECT_FALSE(common::DialogOpen);
  // A blank year of a named racer is required when categories come from it.
  EXPECT_EQ(Leave(19, ""), entry::kEntryError);
  EXPECT_TRUE(dialogs.WasAsked("MUST ENTER FOUR DIGITS"));
  entry::CategoryFromBirthYear = false;
  EXPECT_EQ(Leave(19, ""), "");
  EXPECT_EQ(Value(9), "");
}

TEST_F(RacerChecksTest, BirthYearsOnlyOfFourDigitsUpToThisYear) {
  entry::AddRacerMode = true;
  Prepare("RCR");
  Value(1) = "SMITH John";
  struct Case {
    const char* typed;
    const char* message;
  };
  const Case cases[] = {{"85", "MUST ENTER FOUR DIGITS"},
                        {"19a5", "MUST ENTER FOUR DIGITS"},
                        {"-198", "MUST ENTER FOUR DIGITS"},
                        {"198.", "MUST ENTER FOUR DIGITS"},
                        {"0000", "BIRTH DATE INVALID"},
                        {"1899", "BIRTH DATE INVALID"},
                        {"2026", "BIRTH DATE INVALID"},
                        {"1900", ""},
                        {" 2025 ", ""}};
  for (const Case& c : cases) {
    testsupport::ScriptedDialogs local;
    const std::string result = Leave(19, c.typed);
    if (*c.message) {
      EXPECT_EQ(result, entry::kEntryError) << c.typed;
      EXPECT_TRUE(local.WasAsked(c.message)) << c.typed;
    } else {
      EXPECT_EQ(result, common::TrimStr(c.typed)) << c.typed;
      EXPECT_TRUE(local.Prompts().empty()) << c.typed;
    }
  }
}

TEST_F(RacerChecksTest, NationAndGender) {
  entry::AddRacerMode = true;
  Prepare("RCR");
  Value(1) = "SMITH John";
  EXPECT_EQ(Leave(20, ""), "");  // national race
  racefile::RaceLevel = "FIS";
  EXPECT_EQ(Leave(20, " "), entry::kEntryError);
  EXPECT_EQ(Leave(20, "CAN"), "CAN");

  racefile::RaceGender = "M";
  EXPECT_EQ(Leave(21, "m"), entry::kEntryError);
  EXPECT_TRUE(dialogs.WasAsked("VALID GENDER: M=MEN, F=FEMALE"));
  EXPECT_EQ(Leave(21, "F"), entry::kEntryError);
  EXPECT_TRUE(dialogs.WasAsked("Gender must be the same as the File Gender"));
  EXPECT_EQ(Leave(21, "M"), "M");
  racefile::RaceLevel = "LGR";
  EXPECT_EQ(Leave(21, "F"), "F");
  // A race of both genders takes either.
  racefile::RaceLevel = "NAT";
  racefile::RaceGender = "B";
  EXPECT_EQ(Leave(21, "F"), "F");
  EXPECT_EQ(Leave(21, "M"), "M");
  EXPECT_EQ(Leave(21, "B"), entry::kEntryError);
}

class RunTimeEntryTest : public RacerChecksTest {
 protected:
  void StartRun(int run, const std::vector<Racer>& racers) {
    entry::RunTimeMode = true;
    entry::RunNumber = run;
    PrepareRacers(racers);
    // The run-time command's bib table.
    racefile::SortRacersByValue(RacerFile(), "");
  }
  // A bib typed after the last box: the racer with it comes onto the form.
  std::string NextBib(const std::string& bib) {
    entry::LastFieldPassed = true;
    return Leave(5, bib);
  }
};

TEST_F(RunTimeEntryTest, DsqGate) {
  StartRun(1, {kSmith});
  ASSERT_EQ(Box(14), 4);
  struct Case {
    const char* status;
    const char* gate;
    const char* result;
  };
  const Case cases[] = {{"DNS", "12", ""},   {"DNF", "12", ""},         {"", "12", ""},
                        {"DSQ", "12", "12"}, {"DSQ", "0", "!!ERROR!!"}, {"DSQ", "", "!!ERROR!!"},
                        {"NPS", "5", "5"}};
  for (const Case& c : cases) {
    testsupport::ScriptedDialogs local;
    Value(12) = c.status;
    EXPECT_EQ(Leave(14, c.gate), c.result) << c.status << " " << c.gate;
    EXPECT_EQ(local.WasAsked("MUST ENTER GATE # WHERE  DISQUALIFICATION OCCURRED"),
              std::string(c.result) == entry::kEntryError);
  }
}

TEST_F(RunTimeEntryTest, TypedRunTimes) {
  StartRun(1, {kSmith});
  ASSERT_EQ(Box(17), 2);
  NextBib("7");
  EXPECT_EQ(Value(1), "SMITH John");
  Value(12) = "DNF";
  Value(14) = "3";
  entry::SetBoxText(3, "DNF");
  entry::SetBoxText(4, "3");
  EXPECT_EQ(Leave(17, "1:23.45"), "0083.45");
  EXPECT_EQ(Value(15), "0083.45");
  EXPECT_EQ(Value(12), "");
  EXPECT_EQ(Value(14), "");
  EXPECT_EQ(entry::BoxText(3), "");
  EXPECT_EQ(entry::BoxText(4), "");
  EXPECT_EQ(Value(22), "083.45");  // the best-of time follows
  EXPECT_TRUE(results::RecalcNeeded);

  // A zero time needs a status, unless the operator is moving to another box.
  EXPECT_EQ(Leave(17, "0"), entry::kEntryError);
  EXPECT_TRUE(dialogs.WasAsked("RUN TIME CAN NOT BE ZERO"));
  entry::FocusTarget = 1;
  EXPECT_EQ(Leave(17, ""), "");
  entry::FocusTarget = 0;
  Value(12) = "DNS";
  EXPECT_EQ(Leave(17, "0"), "0000.00");
}

TEST_F(RunTimeEntryTest, BibNotFoundEmptiesTheForm) {
  StartRun(1, {kSmith, kMiller});
  EXPECT_EQ(NextBib("8"), "  8");
  EXPECT_EQ(Value(1), "MILLER Anna");
  entry::SetBoxText(2, "0083.45");
  EXPECT_EQ(NextBib("55"), entry::kEntryError);
  EXPECT_TRUE(dialogs.WasAsked("BIB NUMBER NOT FOUND"));
  EXPECT_EQ(entry::BoxText(1), "55");
  EXPECT_EQ(entry::BoxText(2), "");
  // The bib typed over the refused one loads its racer at once: a time typed next is his.
  EXPECT_TRUE(entry::LastFieldPassed);
  EXPECT_EQ(Leave(5, "8"), "  8");
  EXPECT_EQ(Value(1), "MILLER Anna");
  EXPECT_FALSE(entry::LastFieldPassed);
  // The run-time command asks for no message on the first empty bib.
  entry::SkipBlankBibMessage = true;
  testsupport::ScriptedDialogs quiet;
  EXPECT_EQ(Leave(5, ""), entry::kEntryError);
  EXPECT_TRUE(quiet.Prompts().empty());
  EXPECT_FALSE(entry::SkipBlankBibMessage);
}

TEST_F(RunTimeEntryTest, RunTwoIsBarredAfterARunOneStatusWithD) {
  const Racer dnf{"SMITH John", "12345", {{5, "7"}, {12, "DNF"}, {45, "4"}}};
  StartRun(2, {dnf, kMiller});
  ASSERT_EQ(Box(18), 2);
  EXPECT_EQ(NextBib("7"), "  7");
  EXPECT_EQ(entry::BlockedRun2Bib, 7);
  EXPECT_EQ(Value(45), "");
  for (int box = 2; box <= 4; ++box) EXPECT_FALSE(entry::BoxEnabled(box)) << box;
  // The run-2 time is refused without message.
  EXPECT_EQ(Leave(18, "45.10"), entry::kEntryError);
  EXPECT_TRUE(dialogs.Prompts().empty());
  EXPECT_EQ(Value(18), "");

  // The next racer enables the boxes again and takes his time.
  EXPECT_EQ(NextBib("8"), "  8");
  EXPECT_EQ(entry::BlockedRun2Bib, 0);
  for (int box = 2; box <= 4; ++box) EXPECT_TRUE(entry::BoxEnabled(box)) << box;
  EXPECT_EQ(Leave(18, "45.10"), "0045.10");
}

TEST_F(RunTimeEntryTest, LeagueRacesAndTrainingRunsBarNobody) {
  const Racer dnf{"SMITH John", "12345", {{5, "7"}, {12, "DNF"}}};
  racefile::RaceLevel = "LGR";
  StartRun(2, {dnf});
  NextBib("7");
  EXPECT_EQ(entry::BlockedRun2Bib, 0);
  EXPECT_EQ(Leave(18, "45.1"), "0045.10");

  racefile::RaceLevel = "NAT";
  entry::TrainingRun2Mode = true;
  NextBib("7");
  EXPECT_EQ(entry::BlockedRun2Bib, 0);
  EXPECT_TRUE(entry::BoxEnabled(2));
}

}  // namespace
