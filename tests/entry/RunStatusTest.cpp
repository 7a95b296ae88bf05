// Run statuses typed in run-time entry, the Enter key's next box, the boxes a save checks,
// and the run-1 status that clears the racer's run 2.
#include "entry/RunStatus.h"

#include "EntryFixture.h"
#include "entry/RacerChecks.h"
#include "points/FactorFiles.h"
#include "points/ParaFactors.h"

namespace {

using entrytest::EntryTest;
using entrytest::Racer;

// The tests put values and box texts in place, leave a box through Leave, and compare the returned
// text with the field values, box texts and dialogs that the check leaves behind. StartRun has to
// come first in run-time tests, because Status picks its field from the run number set there. The
// entry state is global, so a test that changes FocusTarget, the race level or a mode midway
// affects its own later steps.
class RunStatusTest : public EntryTest {
 protected:
  // Mode and run number are set before Prepare, since the boxes depend on them. In run 1 the four
  // boxes are 1 bib, 2 time, 3 status and 4 gate, and the tests address them by these numbers.
  void StartRun(int run) {
    entry::RunTimeMode = true;
    entry::RunNumber = run;
    Prepare("RCR");
    ASSERT_EQ(racefile::ActiveFieldCount, 4);
    Value(5) = "  7";
    Value(1) = "SMITH John";
  }
  // The status box left with text: the check's result and what the boxes then show.
  std::string Status(const std::string& text) {
    return Leave(entry::RunNumber == 1 ? 12 : 13, text);
  }
};

// A status wipes the time to 0000.00, and only DSQ keeps the gate. A shortcut key is replaced in
// the box by its status, so "/" becomes DSQ with gate 12 still there.
TEST_F(RunStatusTest, StatusKeysAndWhatTheyDoToTimeAndGate) {
  StartRun(1);
  struct Case {
    const char* typed;
    const char* status;
    const char* gateAfter;
    bool shown;
  };
  const Case cases[] = {{"-", "DNS", "", true},    {"*", "DNF", "", true},
                        {"/", "DSQ", "12", true},  {"+", "NPS", "", true},
                        {"DNS", "DNS", "", false}, {" DSQ ", "DSQ", "12", false},
                        {"NPS", "NPS", "", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Time and gate are filled again for each case, because the case before has zeroed the time
    // and may have emptied the gate.
    Value(17) = "0083.45";
    Value(14) = "12";
    entry::SetBoxText(2, "0083.45");
    entry::SetBoxText(4, "12");
    EXPECT_EQ(Status(c.typed), c.status);
    EXPECT_EQ(entry::ShowCheckedValue, c.shown);
    // A typed-out status is not written back: " DSQ " returns DSQ, but the box keeps its blanks.
    EXPECT_EQ(entry::BoxText(3), c.shown ? c.status : c.typed);
    EXPECT_EQ(Value(17), "0000.00");
    EXPECT_EQ(entry::BoxText(2), "0000.00");
    EXPECT_EQ(Value(14), c.gateAfter);
    EXPECT_EQ(entry::BoxText(4), c.gateAfter);
  }
  EXPECT_TRUE(dialogs.Prompts().empty());
}

TEST_F(RunStatusTest, DnqOnlyInRunTwo) {
  StartRun(1);
  Value(17) = "0083.45";
  EXPECT_EQ(Status("DNQ"), entry::kEntryError);
  ASSERT_EQ(dialogs.Views().size(), 1u);
  EXPECT_EQ(dialogs.Views()[0].prompt, "Do not attempt to DNQ Racers in Run 1 - DNS these Racers");
  EXPECT_EQ(dialogs.Views()[0].title, "Error Message");
  // The refusal puts the suggested DNS into the box but does not apply it, so the time stays at
  // 0083.45.
  EXPECT_EQ(entry::BoxText(3), "DNS");
  EXPECT_EQ(Value(17), "0083.45");

  StartRun(2);
  Value(18) = "0045.10";
  Value(45) = "3";
  EXPECT_EQ(Status("DNQ"), "DNQ");
  EXPECT_EQ(Value(18), "0000.00");
  EXPECT_EQ(Value(45), "");
}

// A blank status is accepted only beside a real time. With 0000.00 or no time at all, the racer
// must get a status.
TEST_F(RunStatusTest, BlankAndUnknownStatuses) {
  StartRun(1);
  Value(17) = "0083.45";
  EXPECT_EQ(Status(""), "");
  EXPECT_FALSE(entry::ShowCheckedValue);
  EXPECT_TRUE(dialogs.Prompts().empty());
  for (const char* time : {"0000.00", ""}) {
    testsupport::ScriptedDialogs local;
    Value(17) = time;
    EXPECT_EQ(Status(" "), entry::kEntryError) << time;
    EXPECT_TRUE(
        local.WasAsked("MUST ENTER < - or DNS >, < / or DSQ >, < * or DNF >, < + or NPS >"));
  }
  // Shift+Tab back to the time box: no message, the text stays for the moment.
  testsupport::ScriptedDialogs back;
  entry::FocusTarget = 2;
  EXPECT_EQ(Status("XX"), "XX");
  EXPECT_TRUE(back.Prompts().empty());
  // The save checks the box again with the focus elsewhere.
  entry::FocusTarget = 0;
  EXPECT_EQ(Status("XX"), entry::kEntryError);
  EXPECT_TRUE(back.WasAsked("MUST ENTER < - or DNS >"));
  // Statuses are compared case-sensitively, so lower-case dns counts as unknown.
  EXPECT_EQ(Status("dns"), entry::kEntryError);
}

TEST_F(RunStatusTest, RunOneStatusClearsRunTwoOnlyWhenAccepted) {
  StartRun(1);
  // The run-2 fields that a run-1 status clears. Each gets its own marker, such as x18 for field
  // 18, so a cleared or swapped value shows up.
  const int runTwo[] = {7, 13, 16, 18, 45};
  auto fillRunTwo = [&] {
    for (int k : runTwo) Value(k) = "x" + std::to_string(k);
  };
  auto runTwoKept = [&] {
    for (int k : runTwo)
      if (Value(k) != "x" + std::to_string(k)) return false;
    return true;
  };
  // Refused or blank statuses leave run 2 as it was.
  fillRunTwo();
  Value(17) = "0000.00";
  EXPECT_EQ(Status("XX"), entry::kEntryError);
  EXPECT_TRUE(runTwoKept());
  EXPECT_EQ(Status("DNQ"), entry::kEntryError);
  EXPECT_TRUE(runTwoKept());
  Value(17) = "0083.45";
  EXPECT_EQ(Status(""), "");
  EXPECT_TRUE(runTwoKept());
  // With the focus heading for box 2 the unknown text is returned without an error, yet that does
  // not count as accepting it, so run 2 must survive.
  entry::FocusTarget = 2;
  EXPECT_EQ(Status("XX"), "XX");
  EXPECT_TRUE(runTwoKept());
  entry::FocusTarget = 0;
  // An accepted status that ends run 1 clears run 2.
  for (const char* status : {"DNF", "-", "/", "+"}) {
    // Refilled on each pass, as the previous status has just emptied these fields.
    fillRunTwo();
    EXPECT_NE(Status(status), entry::kEntryError);
    for (int k : runTwo) EXPECT_EQ(Value(k), "") << status << " " << k;
  }
  // League races keep run 2.
  racefile::RaceLevel = "LGR";
  fillRunTwo();
  EXPECT_EQ(Status("DNF"), "DNF");
  EXPECT_TRUE(runTwoKept());
}

// Without a para event the time goes unchanged into field 15 and the stored factor in field 37 is
// left alone.
TEST_F(RunStatusTest, FactoredRunTimeOutsideParaEvents) {
  StartRun(1);
  Value(37) = "01.0000000";
  EXPECT_EQ(entry::FactoredRunTime("0083.45", 2), "0083.45");
  EXPECT_EQ(Value(15), "0083.45");
  EXPECT_EQ(Value(37), "01.0000000");
}

TEST_F(RunStatusTest, ParaEventTimesAreFactoredByTheRacersClass) {
  // The import must succeed before a time is entered, because the racer's class is looked up in
  // the table it fills. The race is a slalom, so LW2 takes 0.8 from the SL column.
  testsupport::WriteFileBytes(dir.file("factors.txt"),
                              "Class,DH,SL,GS,SG\r\nLW2,0.9,0.8,0.7,0.6\r\n");
  std::vector<points::ImportFieldDef> fields;
  ASSERT_TRUE(points::ImportTextToTable(dir.file("factors.txt"), points::kFactorDescription,
                                        points::FactorDbPath(), points::kFactorTable,
                                        points::kFactorColumns, points::kFactorKey, fields));
  points::RaceParaFactors().SetParaActive();
  StartRun(1);
  const int label = racefile::FindShownField(15);
  ASSERT_GT(label, 0);
  Value(35) = "LW2";
  EXPECT_EQ(Leave(17, "83.45"), "0083.45");
  EXPECT_EQ(Value(17), "0083.45");
  // 83.45 x 0.8 = 66.76. Field 17 keeps the raw time, while field 15, its label and the best-of
  // time in field 22 take the factored one.
  EXPECT_EQ(Value(15), "066.76");
  EXPECT_EQ(entry::LabelText(label), "066.76");
  EXPECT_EQ(Value(37), "00.8000000");
  EXPECT_EQ(Value(22), "066.76");
  EXPECT_TRUE(dialogs.Prompts().empty());

  // A class without a factor: the time keeps the focus, nothing is factored.
  Value(35) = "XX";
  // Reset to a known time, so the check below can tell that the refused 90.00 was not stored.
  Value(17) = "0083.45";
  EXPECT_EQ(Leave(17, "90.00"), entry::kEntryError);
  EXPECT_EQ(Value(17), "0083.45");
  // The failed lookup puts the factor back to 1.0, but the label still shows the last factored
  // time.
  EXPECT_EQ(Value(37), "1.0");
  EXPECT_EQ(entry::LabelText(label), "066.76");

  // The class box of a racer refuses a group without factor.
  entry::ResetEntryModes();
  entry::AddRacerMode = true;
  Prepare("RCR");
  EXPECT_EQ(Leave(35, "XX"), entry::kEntryError);
  ASSERT_EQ(dialogs.Views().size(), 1u);
  EXPECT_EQ(dialogs.Views()[0].prompt, "No factor could be found for this Group");
  EXPECT_EQ(dialogs.Views()[0].title, "Error Message");
  // The accepted class is trimmed and padded to ten characters, and its factor is stored along
  // with it.
  EXPECT_EQ(Leave(35, " LW2"), "LW2       ");
  EXPECT_EQ(Value(37), "00.8000000");
}

// IsPastLastField takes the box about to be entered and decides by the text of the box before it.
// For a nextBox of 4 holding DNS it answers true, as no gate is needed. Passing true as second
// argument gives the opposite answer in these cases.
TEST_F(RunStatusTest, EnterAfterEachBox) {
  StartRun(1);
  struct Case {
    int nextBox;
    const char* typed;
    bool past;
    bool notJustPast;
  };
  // clang-format off
  const Case cases[] = {
      {2, "7",       false, true},   // bib: on to the time
      {3, "0083.45", true,  false},  // a time: straight to Save
      {3, "",        false, true},   // no time: on to the status
      {4, "DNS",     true,  false},  {4, "-", true, false}, {4, "*", true, false},
      {4, "DNF",     true,  false},  {4, "DNQ", true, false},
      {4, "DSQ",     false, true},   {4, "/", false, true},  // on to the gate
      {4, "NPS",     false, true},   {4, "+", false, true},  {4, "", false, true},
      {5, "12",      true,  false},  // gate: to Save
  };
  // clang-format on
  for (const Case& c : cases) {
    entry::SetBoxText(c.nextBox - 1, c.typed);
    EXPECT_EQ(entry::IsPastLastField(c.nextBox, false), c.past) << c.nextBox << c.typed;
    EXPECT_EQ(entry::IsPastLastField(c.nextBox, true), c.notJustPast) << c.nextBox << c.typed;
  }
  // Outside run-time entry the last box is the record's last.
  entry::ResetEntryModes();
  Prepare("HDR");
  EXPECT_FALSE(entry::IsPastLastField(racefile::ActiveFieldCount, false));
  EXPECT_TRUE(entry::IsPastLastField(racefile::ActiveFieldCount + 1, false));
  EXPECT_FALSE(entry::IsPastLastField(racefile::ActiveFieldCount + 1, true));
}

// The count is how many boxes, from the first on, a save has to check. A bib with a time and no
// status needs 2, and DNS without a gate needs 3. DNF with gate 4 filled in needs all 4, so that
// the gate is checked too, and so does an entry without a bib.
TEST_F(RunStatusTest, BoxesASaveChecks) {
  StartRun(1);
  struct Case {
    const char* bib;
    const char* time;
    const char* status;
    const char* gate;
    int n;
  };
  const Case cases[] = {
      {"7", "0083.45", "", "", 2}, {"7", "", "DNS", "", 3}, {"7", "", "-", "", 3},
      {"7", "0", "DNF", "4", 4},   {"7", "", "DSQ", "", 4}, {"7", "", "NPS", "", 4},
      {"7", "", "DNQ", "", 4},     {"7", "", "", "", 4},    {"", "0083.45", "", "", 4}};
  for (const Case& c : cases) {
    Value(5) = c.bib;
    Value(17) = c.time;
    Value(12) = c.status;
    Value(14) = c.gate;
    EXPECT_EQ(entry::CheckedFieldCount(), c.n)
        << c.bib << "/" << c.time << "/" << c.status << "/" << c.gate;
  }
  entry::RunTimeMode = false;
  Value(17) = "0083.45";
  EXPECT_EQ(entry::CheckedFieldCount(), 4);
}

}  // namespace
