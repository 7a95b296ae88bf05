// Saving on the entry form without its window: the menus open the form on a race in a
// temporary folder, the boxes are typed and left as the window does it, and the files the
// save writes are compared byte for byte.
#include <filesystem>
#include <string>
#include <utility>

#include "EntryFixture.h"
#include "EntryFormDriver.h"
#include "common/NumberText.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "entry/EntryForm.h"
#include "entry/EntryLeave.h"
#include "entry/EntrySave.h"
#include "league/LeagueFile.h"
#include "menus/EntryCommands.h"
#include "menus/HeaderCommands.h"
#include "menus/MenuInstall.h"
#include "racefile/ForerunnerFile.h"
#include "racefile/JuryFile.h"
#include "racefile/WeatherFile.h"
#include "racers/RacerState.h"
#include "reports/EntryFormRacerLoad.h"
#include "reports/ViewerState.h"
#include "session/ShellState.h"
#include "shell/MenuNavigation.h"
#include "shell/MenuState.h"
#include "support/LeagueStateText.h"

namespace {

using entrytest::EntryFormDriver;
using racerstest::Racer;
using shell::MenuForm;

// Cuts text longer than the width and fills shorter text with spaces on the right, so the result
// has exactly the given width. Empty text gives a blank field: Left("DOE", 5) is "DOE" and two
// spaces.
std::string Left(const std::string& text, size_t width) {
  std::string s = text.substr(0, width);
  s.resize(width, ' ');
  return s;
}

// A header of ten 65-character records with the given parameter record.
std::string HeaderBytes(const std::string& title1, const std::string& parameters) {
  // The records count 1 + 1 + 3 + 1 + 1 + 3, which makes 650 bytes. The parameter record is the
  // sixth, so it starts at byte 5 * 65 = 325, the offset the tests below cut at.
  return Left(title1, 65) + Left("SPRING CUP", 65) + Left("", 65 * 3) + Left(parameters, 65) +
         Left("FOOTER 1", 65) + Left("", 65 * 3);
}

// The discipline must be passed two characters wide, as in " S". Three characters and the 43 of
// date and place come before it, so it sits at offset 46, the gender at 48 and the level at 49; a
// one-letter discipline would shift what follows.
std::string Parameters(const std::string& discipline, const std::string& level = "NAT") {
  return "XXX" + Left("12-03-2026/ MONT TREMBLANT", 43) + discipline + "M" + level + "1000.00" +
         " 0 00";
}

// Drives the form through the real menu commands while the window's part is taken by callbacks and
// by the form driver. Results are read back from the files in the temporary folder, so a value
// that changed just in memory does not pass for a saved one.
class EntrySave : public entrytest::EntryTest {
 protected:
  // The base set-up resets the shared state first, so the menus and callbacks are installed after
  // it. Showing the entry form runs its activation directly, and a report that would open the
  // viewer is counted instead.
  void SetUp() override {
    EntryTest::SetUp();
    menus::InstallMenus();
    shell::TabLook = false;
    shell::Windows.showEntryForm = [] { entry::EntryFormActivate(); };
    reports::ShowReportViewer = [this] { ++viewerShows; };
  }

  std::string Path(const std::string& extension) const { return dir.file("SL1." + extension); }
  std::string Bytes(const std::string& extension) const {
    return testsupport::ReadFileBytes(Path(extension));
  }
  // The header is read back right after writing, so the race state in memory agrees with the file
  // before a form is opened on it.
  void WriteHeader(const std::string& discipline = " S") {
    testsupport::WriteFileBytes(Path("HDR"),
                                HeaderBytes("ALPINE SKI CLUB", Parameters(discipline)));
    racefile::HDRREAD(Path("HDR"), racefile::HeaderMode::Read);
  }
  // Twenty racers, racer n with bib n and start position n.
  void WriteTwentyRacers() {
    std::vector<Racer> racers;
    // Names run from RACERA to RACERT and codes from 100001 to 100020. Racer n is also record n of
    // the file, which lets the tests address a racer by record number: racer 5 is "RACERE Ann",
    // code 100005.
    for (int n = 1; n <= 20; ++n)
      racers.push_back({"RACER" + std::string(1, static_cast<char>('A' + n - 1)) + " Ann",
                        std::to_string(100000 + n),
                        {{5, common::RightAlignInt(n)}, {6, common::RightAlignInt(n)}}});
    WriteRacers(racers);
  }
  // Reads the start position from the racer file and not from the field values in memory, so it
  // shows what a renumbering really wrote.
  int StartOf(int recNo) const {
    racefile::RacerRecord record;
    EXPECT_TRUE(racefile::ReadRacerFileRecord(RacerFile(), recNo, record));
    return static_cast<int>(common::LeadingNumber(common::TrimStr(record.Text(6))));
  }
  // The driver has no window to give the first focus, so it moves to box 1 itself and then follows
  // whatever focus requests that raises.
  void OpenHeaderEntry() {
    menus::MenuEnterRaceTitles(MenuForm::frmMenuHdr);
    form.MoveTo(1);  // the window focuses its first box when it comes up
    form.Follow();
  }
  bool FormLoaded() const { return shell::FormState(MenuForm::frmEntry).loaded; }

  EntryFormDriver form;
  int viewerShows = 0;
};

TEST_F(EntrySave, HeaderTypedAndSavedWritesHeaderLeagueAndRaceState) {
  WriteHeader();
  const std::string before = Bytes("HDR");
  // The league state is filled before the form opens, because the save is expected to write this
  // same text to the race's LGR file.
  league::CurrentLeague().Unserialize(testsupport::kLeagueFile);
  OpenHeaderEntry();
  ASSERT_TRUE(FormLoaded());
  EXPECT_EQ(form.focused, 1);
  EXPECT_EQ(entry::BoxText(1), "ALPINE SKI CLUB");  // centring taken off for editing
  form.TypeAndEnter("WINTER CUP");
  EXPECT_EQ(form.focused, 2);
  // Clicking away from box 2 leaves the second title untouched, so its check further down proves
  // that passing over a box does not alter it.
  form.Click(Box(6));
  form.Type("14-03-2026/ MONT TREMBLANT");
  // The date box still has the focus here. The driver moves the focus to Save first, which runs
  // that box's check before the save command.
  form.ClickSave();

  EXPECT_FALSE(FormLoaded());
  EXPECT_TRUE(shell::FormState(MenuForm::frmMenuHdr).visible);
  const std::string header = Bytes("HDR");
  ASSERT_EQ(header.size(), 650u);
  // Trimmed before comparing, because the header stores its titles centred in their 65 characters
  // while the form edits them without that centring.
  EXPECT_EQ(common::TrimStr(header.substr(0, 65)), "WINTER CUP");
  // The writer keeps no national pad of its own.
  EXPECT_EQ(header.substr(5 * 65, 65),
            Left("XXX" + Left("14-03-2026/ MONT TREMBLANT", 43) + " SMNAT0000.00 0 00", 65));
  EXPECT_EQ(common::TrimStr(header.substr(65, 65)), "SPRING CUP");
  // Records 3 to 5 and, below, 7 to 10 were not typed in, so they must come back byte for byte.
  EXPECT_EQ(header.substr(2 * 65, 3 * 65), before.substr(2 * 65, 3 * 65));
  EXPECT_EQ(header.substr(6 * 65), before.substr(6 * 65));
  EXPECT_EQ(Bytes("LGR"), testsupport::kLeagueFile);
  EXPECT_TRUE(std::filesystem::exists(Path("MSR")));
}

// Box 1 is the lower end for Shift+Tab, while Enter on the last box goes round to box 1. With n
// boxes, n - 1 Enters lead from the first to the last, and one more wraps.
TEST_F(EntrySave, EnterWrapsOnTheHeaderAndShiftTabStaysOnBoxOne) {
  WriteHeader();
  OpenHeaderEntry();
  const int last = racefile::ActiveFieldCount;
  form.ShiftTab();
  EXPECT_EQ(form.focused, 1);
  for (int i = 1; i < last; ++i) form.Enter();
  EXPECT_EQ(form.focused, last);
  form.Enter();
  EXPECT_EQ(form.focused, 1);
}

// The box text and the stored field value are separate: a refused text may stand in the box, but
// the value stays at the last accepted one, here still S.
TEST_F(EntrySave, RefusedBoxKeepsTheFocusAndItsValue) {
  WriteHeader();
  OpenHeaderEntry();
  form.Click(Box(7));
  dialogs.Answer("", "1");
  form.TypeAndEnter("XX");
  EXPECT_EQ(form.focused, Box(7));
  EXPECT_EQ(common::TrimStr(Value(7)), "S");
}

TEST_F(EntrySave, ExitQuestionYesWithAFailingBoxStaysNoLeavesDisciplineAndRacersAlone) {
  WriteHeader();
  // Field 4 holds the seed points in use, 12.50, equal to the number in field 28. Field 29 holds
  // 30.0, the figure that takes its place when the discipline goes from S to G, so a rewrite of
  // the racers is visible.
  WriteRacers({{"SMITH John", "1234567", {{4, "0012.50"}}, {{28, 12.5f}, {29, 30.0f}}}});
  const std::string racersBefore = testsupport::ReadFileBytes(RacerFile());
  const std::string headerBefore = Bytes("HDR");
  OpenHeaderEntry();
  form.Click(Box(7));
  form.TypeAndEnter("G");  // accepted: the discipline box now holds a new discipline
  EXPECT_TRUE(entry::DisciplineChanged);
  EXPECT_EQ(testsupport::ReadFileBytes(RacerFile()), racersBefore);  // not before a save

  // A box holding a refused date: Yes tries to save and stays on the form.
  form.Click(Box(6));
  form.Type("99-99-2026/ NOWHERE");
  dialogs.Answer(common::GetResString(2022), "1", 1);
  dialogs.Answer("", "1");
  // The answer Yes runs the save, and the save is stopped by the refused date. The form must then
  // stay loaded with the header file untouched, or the accepted discipline would be written
  // without the rest.
  form.ClickExit();
  EXPECT_TRUE(FormLoaded());
  EXPECT_EQ(Bytes("HDR"), headerBefore);

  // Cancel stays on the form with the typing kept (a host of its own: the one above
  // answers every later question with its first button).
  testsupport::ScriptedDialogs later;
  later.Answer(common::GetResString(2022), "0", 1);
  form.ClickExit();
  EXPECT_TRUE(FormLoaded());
  EXPECT_TRUE(entry::DisciplineChanged);

  // No: nothing written, the racers keep their seed points.
  later.Answer(common::GetResString(2022), "2", 1);
  form.ClickExit();
  EXPECT_FALSE(FormLoaded());
  EXPECT_EQ(Bytes("HDR"), headerBefore);
  EXPECT_EQ(testsupport::ReadFileBytes(RacerFile()), racersBefore);
  // The discipline in memory must be the old one as well. If G stayed behind after No, later work
  // on the race would no longer match its header file.
  EXPECT_EQ(common::TrimStr(racefile::RaceDiscipline), "S");
}

// The counterpart of the unsaved exit above: the same typing, but saved. The header gets its new
// discipline at byte 5 * 65 + 46 = 371, and the racer's seed points go from 12.50 to the 30.0 of
// field 29.
TEST_F(EntrySave, SavedDisciplineChangeRewritesTheRacersSeedPoints) {
  WriteHeader();
  WriteRacers({{"SMITH John", "1234567", {{4, "0012.50"}}, {{28, 12.5f}, {29, 30.0f}}}});
  OpenHeaderEntry();
  form.Click(Box(7));
  form.TypeAndEnter("G");
  form.ClickSave();
  EXPECT_FALSE(FormLoaded());
  EXPECT_EQ(Bytes("HDR").substr(5 * 65 + 46, 2), " G");
  racefile::RacerRecord record;
  ASSERT_TRUE(racefile::ReadRacerFileRecord(RacerFile(), 1, record));
  EXPECT_DOUBLE_EQ(common::LeadingNumber(common::TrimStr(record.Text(4))), 30.0);
}

// A discipline change on each of its three ways (the discipline box left and the header
// saved, a weather save whose F-value is another discipline's, the form left unsaved) over a
// race with a weather file: the header keeps every byte but its discipline.
TEST_F(EntrySave, DisciplineChangeKeepsTheHeaderOnEveryPath) {
  enum class Way { HeaderSaved, WeatherSaved, LeftUnsaved };
  const std::string weather =
      testsupport::ReadFileBytes(std::string(TRIV_TEST_DATA) + "/selftest/races/SLNAT.WTH");
  // The size is 3 * 75 bytes. The F-value is read below at 75 + 71 = 146, so its four characters
  // close the second stretch of 75; a sample of another size would make that offset meaningless.
  ASSERT_EQ(weather.size(), 225u);
  // The three ways share one fixture, so each pass writes the header, weather and racer files anew
  // and starts from S, whatever the pass before it left.
  for (const Way way : {Way::HeaderSaved, Way::WeatherSaved, Way::LeftUnsaved}) {
    SCOPED_TRACE(static_cast<int>(way));
    WriteHeader();
    testsupport::WriteFileBytes(Path("WTH"), weather);
    // The header as a save without a change writes it (titles centred, no pad).
    OpenHeaderEntry();
    // This save without typing brings the header into the form the writer gives it. Without it,
    // the comparison below would also show centred titles and the changed parameter record, and
    // not just the discipline.
    form.ClickSave();
    ASSERT_FALSE(FormLoaded());
    const std::string header = Bytes("HDR");
    ASSERT_EQ(header.substr(5 * 65 + 46, 2), " S");
    WriteRacers({{"SMITH John", "1234567", {{4, "0012.50"}}, {{28, 12.5f}, {29, 30.0f}}}});
    const std::string racers = testsupport::ReadFileBytes(RacerFile());
    dialogs.Answer(common::GetResString(2022), "2", 1);  // the exit question: No

    if (way == Way::WeatherSaved) {
      menus::MenuEnterWeather(MenuForm::frmMenuHdr);
      form.Follow();
      // The box is found by the sample's F-value and not by a fixed number. If the value is not on
      // the screen, fBox stays 0 and the assertion stops the test before a click on a box that
      // does not exist.
      int fBox = 0;
      for (int i = 1; i <= racefile::ActiveFieldCount; ++i)
        if (common::TrimStr(entry::BoxText(i)) == "730") fBox = i;
      ASSERT_GT(fBox, 0);
      form.Click(fBox);
      // An F-value of 1010 belongs to discipline G, so saving the weather has to change the header
      // and the racers just as typing G in the header does.
      form.Type("1010");
      form.ClickSave();
    } else {
      OpenHeaderEntry();
      form.Click(Box(7));
      form.TypeAndEnter("G");
      if (way == Way::HeaderSaved) form.ClickSave();
      else form.ClickExit();
    }
    ASSERT_FALSE(FormLoaded());

    // The expected header is a copy of the saved one with two characters exchanged, so a shift or
    // change at any other byte fails the comparison.
    std::string expected = header;
    if (way != Way::LeftUnsaved) expected.replace(5 * 65 + 46, 2, " G");
    EXPECT_EQ(Bytes("HDR"), expected);
    racefile::RacerRecord record;
    ASSERT_TRUE(racefile::ReadRacerFileRecord(RacerFile(), 1, record));
    if (way == Way::LeftUnsaved) {
      EXPECT_EQ(testsupport::ReadFileBytes(RacerFile()), racers);
      EXPECT_EQ(Bytes("WTH"), weather);
      EXPECT_EQ(common::TrimStr(racefile::RaceDiscipline), "S");
    } else {
      EXPECT_DOUBLE_EQ(common::LeadingNumber(common::TrimStr(record.Text(4))), 30.0);
      EXPECT_EQ(Bytes("WTH").substr(75 + 71, 4), "1010");
      EXPECT_EQ(common::TrimStr(racefile::RaceDiscipline), "G");
      // The header read again is the one typed.
      racefile::HDRREAD(Path("HDR"), racefile::HeaderMode::Read);
      EXPECT_EQ(common::TrimStr(racefile::HeaderTitles[1]), "ALPINE SKI CLUB");
      EXPECT_EQ(common::TrimStr(racefile::RaceGender), "M");
    }
    // The header menu is unloaded so that the next pass opens its form from a fresh menu.
    shell::UnloadForm(MenuForm::frmMenuHdr);
  }
}

// A gate field such as "45/12" is one value in the file but two boxes on the form: field 15 splits
// into boxes 15 and 19, field 16 into 16 and 20. The save has to put the halves together again
// without changing the file's length.
TEST_F(EntrySave, ForerunnerGatesSplitOnLoadAndJoinedOnSave) {
  WriteHeader();
  entry::RecType = "FOR";
  racefile::DefineRecordFields("FOR");
  racefile::cFLD[15][1] = "45/12";
  // One field with both halves and one without a slash, so the split is tried with a second half
  // and without; the latter must leave box 20 empty.
  racefile::cFLD[16][1] = "45";
  racefile::cFLD[1][1] = "";
  racefile::WriteForerunnerFile();
  const std::string before = Bytes("FOR");
  menus::MenuEnterForerunners(MenuForm::frmMenuHdr);
  form.Follow();
  EXPECT_EQ(entry::BoxText(Box(15)), "45");
  EXPECT_EQ(entry::BoxText(Box(19)), "12");
  EXPECT_EQ(entry::BoxText(Box(16)), "45");
  EXPECT_EQ(entry::BoxText(Box(20)), "");
  form.ClickSave();
  EXPECT_FALSE(FormLoaded());
  const std::string after = Bytes("FOR");
  EXPECT_EQ(after.size(), before.size());
  // Run 1 keeps "45/12"; run 2 gets the slash of its empty turning gates.
  EXPECT_NE(after.find("45/12"), std::string::npos);
  EXPECT_NE(after.find("45/ "), std::string::npos);
}

// The file keeps metres while the form shows feet. Opening converts one way and saving converts
// back, and a save without typing must bring back the same metres in spite of the rounding to
// whole feet.
TEST_F(EntrySave, JuryInFeetSavedUnchangedKeepsItsMetres) {
  WriteHeader();
  racefile::DefineRecordFields("JRY");
  racefile::cFLD[8][1] = "1234 m";
  racefile::cFLD[11][1] = "1000 m";
  racefile::cFLD[14][1] = " 234 m";
  racefile::cFLD[30][1] = "NAT26.0001";
  racefile::WriteJuryFile();
  const std::string before = Bytes("JRY");
  // Switched after the file is written, so the file is in metres and the form has a real
  // conversion to do.
  racefile::ApplyJuryOptions(false, true);  // feet
  ASSERT_EQ(racefile::LengthUnit, "'");
  menus::MenuEnterJury(MenuForm::frmMenuHdr);
  form.Follow();
  ASSERT_TRUE(FormLoaded());
  // 1234 m is about 4048.6 ft, shown rounded as 4049. Converted back, 4049 ft is about 1234.1 m,
  // which rounds to 1234 again.
  EXPECT_EQ(common::TrimStr(racefile::cFLD[8][1]).substr(0, 4), "4049");
  form.ClickSave();
  EXPECT_FALSE(FormLoaded());
  // The same metres, right-aligned in the feet field's width of 5 as FormatUnitText gives them.
  std::string expected = before;
  // Both texts of a pair are seven characters long, so the exchange keeps the length of the file.
  // The leading space in " 234 m " keeps the search from stopping inside "1234 m ".
  for (const auto& [metres, feetWidth] : {std::pair<std::string, std::string>{"1234 m ", " 1234 m"},
                                          {"1000 m ", " 1000 m"},
                                          {" 234 m ", "  234 m"}}) {
    const size_t at = expected.find(metres);
    ASSERT_NE(at, std::string::npos) << metres;
    expected.replace(at, metres.size(), feetWidth);
  }
  EXPECT_EQ(Bytes("JRY"), expected);

  // A rewrite outside the form (read, then written again) never divides metres again.
  racefile::ReadJuryFile(Path("JRY"));
  // If the write treated the metres just read as feet, 1234 would become 376. The feet setting is
  // still on here, so the unit setting alone must not trigger a conversion.
  racefile::WriteJuryFile();
  EXPECT_EQ(Bytes("JRY"), expected);
  EXPECT_EQ(racefile::LengthUnit, "'");
}

// With metres on both sides no conversion takes place, so the file must be identical, alignment
// included. The drop of 234 is the 1234 of field 8 less the 1000 of field 11.
TEST_F(EntrySave, JuryInMetresSavedUnchangedKeepsItsDrop) {
  WriteHeader();
  racefile::DefineRecordFields("JRY");
  racefile::cFLD[8][1] = "1234 m";
  racefile::cFLD[11][1] = "1000 m";
  racefile::cFLD[14][1] = " 234 m";
  racefile::cFLD[30][1] = "NAT26.0001";
  racefile::WriteJuryFile();
  const std::string before = Bytes("JRY");
  menus::MenuEnterJury(MenuForm::frmMenuHdr);
  form.Follow();
  form.ClickSave();
  EXPECT_FALSE(FormLoaded());
  EXPECT_EQ(Bytes("JRY"), before);
}

TEST_F(EntrySave, JuryElevationsCarryTheirUnitOnceAndEmptyOnesNone) {
  WriteHeader();
  racefile::DefineRecordFields("JRY");
  racefile::cFLD[30][1] = "NAT26.0001";
  racefile::WriteJuryFile();
  // Typed and saved, then opened and saved again as it stands.
  for (int pass = 1; pass <= 2; ++pass) {
    // The second pass opens what the first one saved. A unit left in the box on loading would be
    // added again on saving, which a single pass could not show.
    menus::MenuEnterJury(MenuForm::frmMenuHdr);
    form.Follow();
    ASSERT_TRUE(FormLoaded());
    if (pass == 1) {
      form.Click(Box(8));
      form.TypeAndEnter("650");
    }
    // The box holds the number; its unit is the caption beside it.
    EXPECT_EQ(entry::BoxText(Box(8)), "650") << pass;
    EXPECT_EQ(entry::BoxText(Box(11)), "") << pass;
    form.ClickSave();
    ASSERT_FALSE(FormLoaded());
    racefile::ReadJuryFile(Path("JRY"));
    EXPECT_EQ(common::TrimStr(racefile::cFLD[8][1]), "650 m") << pass;
    // An elevation left empty must stay entirely empty in the file; a unit without a number would
    // fail here.
    for (int k : {11, 17}) EXPECT_EQ(common::TrimStr(racefile::cFLD[k][1]), "") << k;
  }
}

// An F-value that fits no discipline is no reason to refuse the save: the user is warned, the form
// closes, and neither the header nor the racers are rewritten. Compare the value 1010 above, which
// changes both.
TEST_F(EntrySave, WeatherFValueOfNoDisciplineWarnsAndChangesNothingElse) {
  WriteHeader();
  WriteRacers({{"SMITH John", "1234567", {{4, "0012.50"}}, {{28, 12.5f}}}});
  const std::string header = Bytes("HDR"), racers = testsupport::ReadFileBytes(RacerFile());
  menus::MenuEnterWeather(MenuForm::frmMenuHdr);
  form.Follow();
  ASSERT_TRUE(FormLoaded());
  // The F-value is the last box of the weather screen's second record.
  int fBox = 0;
  for (int i = 1; i <= racefile::ActiveFieldCount; ++i)
    if (common::TrimStr(entry::BoxText(i)) == "730") fBox = i;
  ASSERT_GT(fBox, 0);
  form.Click(fBox);
  form.Type("999");
  form.ClickSave();
  EXPECT_TRUE(dialogs.WasAsked("is UNKNOWN"));
  EXPECT_EQ(Bytes("HDR"), header);
  EXPECT_EQ(testsupport::ReadFileBytes(RacerFile()), racers);
  EXPECT_FALSE(FormLoaded());
}

TEST_F(EntrySave, DeletingStartPositionFiveRenumbersTheLaterOnesAndDropsTheDraw) {
  WriteHeader();
  WriteTwentyRacers();
  // A start list of the old order must not outlive the deletion, so one is placed here to be
  // removed.
  testsupport::WriteFileBytes(Path("RN1"), "START LIST");
  entry::RecType = "RCR";
  entry::DeleteRacerMode = true;
  racefile::SetFieldLabels("RCR");
  racefile::DefineRecordFields("RCR");
  racers::BuildRacerIndex(RacerFile());
  // The picked racer is set by hand in place of a pick from the list: the name filled to 40
  // characters and the code right-aligned in 7. The field values below carry the same racer.
  racers::PickedRacerName = Left("RACERE Ann", 40);
  racers::PickedRacerCode = " 100005";
  Value(1) = "RACERE Ann";
  Value(2) = "100005";
  dialogs.Answer("DELETED from the Race", "1");
  entry::WriteEntryFlds();
  racefile::RacerRecord fifth;
  ASSERT_TRUE(racefile::ReadRacerFileRecord(RacerFile(), 5, fifth));
  // The record is marked and keeps its place in the file, so racer 6 is still record 6. Its start
  // position becomes 5, and so on up to record 20 with 19.
  EXPECT_TRUE(fifth.IsDeleted());
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(StartOf(n), n);
  for (int n = 6; n <= 20; ++n) EXPECT_EQ(StartOf(n), n - 1) << n;
  EXPECT_EQ(racefile::RacerCount, 19);
  EXPECT_FALSE(std::filesystem::exists(Path("RN1")));
}

TEST_F(EntrySave, LateEntryAtSevenMovesTheOthersBack) {
  WriteHeader();
  WriteTwentyRacers();
  // A deleted racer is never touched.
  racefile::RacerRecord deleted =
      racerstest::RecordOf({racefile::kDeletedRacerName, "", {{6, "  9"}}});
  // Start 9 lies within the range that moves back, so this record would show 10 at the end if the
  // renumbering did not pass over deleted racers.
  racefile::WriteRacerFileRecord(RacerFile(), 21, deleted);
  testsupport::WriteFileBytes(Path("DRW"), "DRAW");
  entry::RecType = "RCR";
  entry::LateEntryMode = true;
  racefile::SetFieldLabels("RCR");
  racefile::DefineRecordFields("RCR");
  racers::BuildRacerIndex(RacerFile());
  // The late racer is racer 20 (start 20), moved to 7 with bib 20.
  entry::ClearFieldValues("ALL", 45);
  Value(1) = "RACERT Ann";
  Value(2) = "100020";
  // The racer is looked up by the name and code just set. A position above 0 means found, which
  // the save needs in order to change record 20 instead of adding a racer.
  racers::FindRacerInIndex();
  ASSERT_GT(racers::IndexPos, 0);
  racefile::ReadRacerFileRecord(RacerFile(), 20, racefile::RacerRec);
  racefile::UnpackRacerRecord();
  // Set after the unpacking, which fills the field values from the record and would put the old
  // start position 20 back.
  Value(6) = "  7";
  entry::WriteEntryFlds();
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(StartOf(n), n);
  // Starts 7 to 19 become 8 to 20. The late racer gives up 20 as he takes 7, so the positions stay
  // without gap or double.
  for (int n = 7; n <= 19; ++n) EXPECT_EQ(StartOf(n), n + 1) << n;
  EXPECT_EQ(StartOf(20), 7);
  EXPECT_EQ(StartOf(21), 9);
  EXPECT_FALSE(std::filesystem::exists(Path("DRW")));
}

// Unlike a header save, saving an added racer keeps the form open. The record goes to the end of
// the file, the boxes are emptied, and the name dialog is asked for the next racer.
TEST_F(EntrySave, AddedRacerIsAppendedAndTheFormEmptiedForTheNext) {
  WriteHeader();
  WriteRacers({{"SMITH John", "1234567"}});
  dialogs.Answer(common::GetResString(2004), "1");  // typed in, not from a points file
  dialogs.Answer(common::GetResString(2007), "1");
  racefile::RaceCodex = "NAT26.0001";
  shell::PointsEntryWanted = false;
  menus::MenuAddRacerToRace(MenuForm::frmMenuEnt);
  ASSERT_TRUE(FormLoaded());
  entry::EnteredName = "";
  Value(1) = "";
  entry::SetBoxText(1, "DOE Jane");
  // Disarmed so that the click into the name box below does not call for the name dialog while the
  // first racer is still being typed.
  racers::NameDialogArmed = false;
  form.Follow();
  form.Click(1);
  form.Type("DOE Jane");
  form.Click(Box(2));
  form.Type("7654321");
  form.Click(Box(21));
  form.Type("M");
  // The next racer's name comes from the name dialog as soon as the name box has the focus.
  int nameDialogs = 0;
  // Installed just before the save, so the count covers the one dialog for the next racer. The
  // name it supplies fills box 1, and the focus then goes on to box 2.
  entry::EntryLinks.showNameDialog = [&nameDialogs] {
    ++nameDialogs;
    entry::EnteredName = "ROE Ann";
  };
  form.ClickSave();
  EXPECT_TRUE(FormLoaded());
  EXPECT_EQ(nameDialogs, 1);
  EXPECT_EQ(entry::BoxText(1), "ROE Ann");
  EXPECT_EQ(form.focused, 2);
  racefile::RacerRecord added;
  ASSERT_TRUE(racefile::ReadRacerFileRecord(RacerFile(), 2, added));
  EXPECT_EQ(common::TrimStr(added.Text(1)), "DOE Jane");
  EXPECT_EQ(common::TrimStr(added.Text(2)), "7654321");
}

// The pick list as the window keeps it: lines with their racers, a selection, a caption.
struct FakePickList {
  std::vector<std::pair<std::string, int32_t>> lines;
  // Zero-based index of the selected line; -1 stands for no selection.
  int selected = -1;
  std::string caption;
  // The callbacks hold a pointer to this object, so it has to stay alive and in place for as long
  // as the form may call them.
  void Install() {
    entry::EntryLinks.pickListSelected = [this] { return selected; };
    entry::EntryLinks.pickListCount = [this] { return static_cast<int>(lines.size()); };
    entry::EntryLinks.replacePickListLine = [this](int line, const std::string& text) {
      lines.at(static_cast<size_t>(line)).first = text;
    };
    // Lines are removed by the racer's record number and not by position, since the list may be in
    // another order than the file. It expects a record number on one line at most, as erasing
    // moves the next line into the slot just passed.
    entry::EntryLinks.removePickListLine = [this](int32_t recordNo) {
      for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].second == recordNo) lines.erase(lines.begin() + static_cast<long>(i));
    };
    entry::EntryLinks.pickListCaption = [this] { return caption; };
    entry::EntryLinks.setPickListCaption = [this](const std::string& text) { caption = text; };
  }
};

TEST_F(EntrySave, BibEntrySaveRewritesTheRacersPickListLine) {
  WriteHeader();
  entry::RecType = "RCR";
  entry::BibEntryMode = true;
  PrepareRacers({{"SMITH John", "1234567", {{4, "0012.50"}, {5, "  4"}}},
                 {"DOE Jane", "7654321", {{4, "0045.20"}, {5, "  5"}}}});
  racers::PickListActive = true;
  FakePickList list{{{"  1  012.50 SMITH John ... old", 1}, {"  2  045.20 DOE Jane ... old", 2}},
                    0,
                    "Pick Racer ( 2 )"};
  list.Install();
  ASSERT_TRUE(reports::LoadRacerByKey(Left("SMITH John", 40), "1234567"));
  racers::PickedRacerName = Left("SMITH John", 40);
  racers::PickedRacerCode = "1234567";
  // A new bib and a new start position, the two values that have to appear both at the end of the
  // racer's line and in his saved record.
  Value(5) = "  7";
  Value(6) = "  2";
  entry::ShowEntryFields(1, racefile::ActiveFieldCount);
  entry::CurrentField = 1;
  entry::SaveCommand(true);
  ASSERT_FALSE(entry::SaveFailed);
  // The first twelve characters, place and points, are taken over from the old line. After them
  // come the name in 40 characters, the code in 7, and the bib and start position in 4 each.
  EXPECT_EQ(list.lines[0].first,
            "  1  012.50 " + Left("SMITH John", 40) + "1234567" + "   7" + "   2");
  EXPECT_EQ(list.lines[0].second, 1);
  EXPECT_EQ(list.lines[1].first, "  2  045.20 DOE Jane ... old");
  EXPECT_EQ(list.caption, "Pick Racer ( 2 )");
  racefile::RacerRecord saved;
  ASSERT_TRUE(racefile::ReadRacerFileRecord(RacerFile(), 1, saved));
  EXPECT_EQ(saved.Text(5), "  7");
  EXPECT_EQ(saved.Text(6), "  2");

  // In name order the name leads; a ski cross racer of 1000 points keeps the stored text.
  racers::PickListByName = true;
  racefile::RaceDiscipline = "SX";
  Value(4) = "1000";
  // With the name leading, the twelve characters that stood before it move behind the code; the
  // bib and start position still close the line.
  EXPECT_EQ(entry::BibEntryPickLine(1002),
            Left("SMITH John", 40) + "1234567" + "   2    1000" + "   7" + "   2");
}

TEST_F(EntrySave, PickListCaptionCountsItsLines) {
  struct Case {
    const char* caption;
    int count;
    const char* expected;
  } const cases[] = {{"Pick Racer ( 12 )", 11, "Pick Racer ( 11 )"},
                     {"Pick Racer ( 1 )", 0, "Pick Racer ( 0 )"},
                     {"Pick Racer", 3, "Pick Racer"},
                     {"A(", 3, "A("}};
  // The number between the brackets is exchanged whatever its digits, so 12 can become 9 or 0
  // without leftovers. A caption without brackets, or with one that is not closed, must come back
  // unchanged.
  for (const Case& c : cases)
    EXPECT_EQ(entry::PickListCaptionWithCount(c.caption, c.count), c.expected) << c.caption;

  // A delete removes its racer's line, and the caption follows.
  WriteHeader();
  WriteTwentyRacers();
  entry::RecType = "RCR";
  entry::DeleteRacerMode = true;
  PrepareRacers({{"SMITH John", "1234567"}, {"DOE Jane", "7654321"}});
  racers::PickListActive = true;
  FakePickList list{{{"DOE Jane", 2}, {"SMITH John", 1}}, 1, "Pick Racer ( 2 )"};
  list.Install();
  ASSERT_TRUE(reports::LoadRacerByKey(Left("SMITH John", 40), "1234567"));
  racers::PickedRacerName = Left("SMITH John", 40);
  racers::PickedRacerCode = "1234567";
  entry::ShowEntryFields(1, racefile::ActiveFieldCount);
  entry::CurrentField = 1;
  entry::OldName = Value(1);
  dialogs.Answer("DELETED from the Race", "1");
  entry::SaveCommand(true);
  ASSERT_FALSE(entry::SaveFailed);
  ASSERT_EQ(list.lines.size(), 1u);
  EXPECT_EQ(list.lines[0].second, 2);
  EXPECT_EQ(list.caption, "Pick Racer ( 1 )");
}

// Returning from bib entry checks the bibs in the racer file. With bib 3 given twice the report
// opens and the draw menu is flagged as open; with bibs 3 and 4 the menu is shown and the viewer
// count stays at 1.
TEST_F(EntrySave, DuplicateBibAfterBibEntryShowsItsReport) {
  WriteHeader();
  WriteRacers({{"SMITH John", "1234567", {{5, "  3"}, {6, "  1"}}},
               {"DOE Jane", "7654321", {{5, "  3"}, {6, "  2"}}}});
  entry::RecType = "RCR";
  entry::BibEntryMode = true;
  entry::ShowLastMenu();
  EXPECT_EQ(viewerShows, 1);
  EXPECT_TRUE(shell::MenuOpenFlags[MenuForm::frmMenuDrw]);

  WriteRacers({{"SMITH John", "1234567", {{5, "  3"}, {6, "  1"}}},
               {"DOE Jane", "7654321", {{5, "  4"}, {6, "  2"}}}});
  // Cleared so that the second return does not start from the flag the first one set.
  shell::MenuOpenFlags[MenuForm::frmMenuDrw] = false;
  entry::ShowLastMenu();
  EXPECT_EQ(viewerShows, 1);
  EXPECT_TRUE(shell::FormState(MenuForm::frmMenuDrw).visible);
}

TEST_F(EntrySave, LeavingTheReportViewerShowsTheEntryFormAgain) {
  WriteHeader();
  OpenHeaderEntry();
  ASSERT_TRUE(FormLoaded());
  shell::HideForm(MenuForm::frmEntry);  // the viewer over it
  // Both toolbar settings are turned on as they may stand while the viewer is up, so that the hook
  // has something to turn off when the entry form comes back.
  shell::MainToolbarAllowed = true;
  shell::MainWindow.toolbarVisible = true;
  ASSERT_TRUE(reports::ViewerReturnHook);
  reports::ViewerReturnHook("RN1", true);
  EXPECT_TRUE(shell::FormState(MenuForm::frmEntry).visible);
  EXPECT_FALSE(shell::MainWindow.toolbarVisible);
  EXPECT_FALSE(shell::MainToolbarAllowed);

  // Without the entry form the viewer returns to its menu alone.
  entry::ReturnToMainMenu();
  shell::MainToolbarAllowed = true;
  reports::ViewerReturnHook("RN1", true);
  EXPECT_FALSE(FormLoaded());
  EXPECT_TRUE(shell::MainToolbarAllowed);
}

TEST_F(EntrySave, UnloadClearsEveryEntryMode) {
  WriteHeader();
  OpenHeaderEntry();
  // Several modes are set together, though an entry command would use them apart, to show that
  // unloading clears them independently. One left on would make the next entry save under the
  // wrong rules.
  entry::EditRacerMode = entry::LateEntryMode = entry::RunTimeMode = true;
  entry::ReturnToMainMenu();
  EXPECT_FALSE(FormLoaded());
  EXPECT_FALSE(entry::EditRacerMode || entry::LateEntryMode || entry::RunTimeMode);
  EXPECT_FALSE(shell::MenuOpenFlags[MenuForm::frmEntry]);
}

}  // namespace
