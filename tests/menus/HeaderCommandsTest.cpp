// The race header menu's commands: refusals of league races and races without a complete
// header, and what reaches the entry form (record type, title, captions); the jury
// screen's unit labels, masks and values in metres and in feet.
#include "menus/HeaderCommands.h"

#include "menus/MenusFixture.h"
#include "platform/Settings.h"
#include "racefile/FieldTables.h"
#include "racefile/JuryFile.h"
#include "racefile/RecordFields.h"

namespace jf = racefile::jf;

namespace {

using menustest::MenusTest;
using racefile::cFLD;
using shell::MenuForm;

using Command = void (*)(shell::MenuForm);

// One row for each command of the header menu. The record type and title are read from shared
// state after the call, and the entry item is the one caption that differs between the rows.
struct HeaderCase {
  const char* name;
  Command command;
  const char* recType;
  const char* title;
  const char* entryItem;
};
const HeaderCase kCommands[] = {
    {"titles", menus::MenuEnterRaceTitles, "HDR", "Race Titles and Parameters Entry",
     "Race &Titles And Parameters"},
    {"jury", menus::MenuEnterJury, "JRY", "Jury and Technical Data Entry",
     "&Jury And Technical Data"},
    {"forerunners", menus::MenuEnterForerunners, "FOR", "Course Setters and Fore Runner Entry",
     "&Course Setter And Fore Runners"},
    {"weather", menus::MenuEnterWeather, "WTH", "Weather, Snow Conditions and Factor Entry",
     "&Weather, Snow And Factors"},
};

class HeaderCommands : public MenusTest {
 protected:
  void OpenHeaderMenu() { shell::ShowForm(MenuForm::frmMenuHdr); }
};

TEST_F(HeaderCommands, EachCommandReachesTheEntryFormWithItsRecordTypeAndCaptions) {
  UseHeader();
  for (const HeaderCase& c : kCommands) {
    SCOPED_TRACE(c.name);
    // The menu is opened in each round because the command before has unloaded it.
    OpenHeaderMenu();
    const int shows = entryShows;
    c.command(MenuForm::frmMenuHdr);
    EXPECT_EQ(entryShows, shows + 1);
    EXPECT_EQ(entry::RecType, c.recType);
    EXPECT_EQ(shell::EntryTitle, c.title);
    EXPECT_FALSE(Loaded(MenuForm::frmMenuHdr)) << "the calling window is unloaded";
    const shell::MenuFormState& form = shell::FormState(MenuForm::frmEntry);
    EXPECT_EQ(form.mnuMain, "&Main Menu");
    EXPECT_EQ(form.mnuMainRtn, "&Return to &Main Menu");
    EXPECT_EQ(form.mnuSub, "&Race Header Menu");
    EXPECT_EQ(form.mnuSubRtn, "&Return to &Race Header Menu");
    EXPECT_EQ(form.mnuEntry, c.entryItem);
    // The mode flags belong to the racer commands; a header command is told apart by its record
    // type alone.
    EXPECT_FALSE(AnyModeSet());
  }
}

TEST_F(HeaderCommands, RefusalsLeaveTheMenuAndEveryFlagAsTheyWere) {
  struct Refusal {
    const char* name;
    // A step to run and not a fixed value, because it has to act after each round's reset, which
    // would wipe out anything prepared earlier.
    std::function<void()> prepare;
    const char* message;
  } refusals[] = {
      {"no header file", [] {}, "RACE HEADER INFORMATION MISSING"},
      {"header without gender",
       [this] {
         // The fixture's header with its gender blanked: it counts as missing.
         UseHeader();
         std::string bytes = testsupport::ReadFileBytes(Path("HDR"));
         const size_t s = bytes.find("SMFIS");  // discipline " S", gender "M", level "FIS"
         ASSERT_NE(s, std::string::npos);
         // The search stops at the S of the discipline, so the next byte is the gender.
         // Overwriting it with a blank keeps the length, and all later fields stay at their
         // offsets.
         bytes[s + 1] = ' ';
         Write("HDR", bytes);
       },
       "RACE HEADER INFORMATION MISSING"},
      {"league race", [] { racefile::RaceLevel = "LGR"; }, "Not Required for League Racing"},
  };
  for (const Refusal& r : refusals) {
    for (const HeaderCase& c : kCommands) {
      // The titles command is left out because it must open without a header and for a league race
      // too, as the test after this one shows.
      if (c.command == menus::MenuEnterRaceTitles) continue;
      SCOPED_TRACE(std::string(r.name) + ", " + c.name);
      // The reset also clears what the fixture had set up, so the menus, the race and the form
      // hook have to be put back after it and before the row's own preparation.
      testsupport::ResetAllState();
      menus::InstallMenus();
      racefile::RaceFolder = dir.folder();
      racefile::RaceName = "SL1";
      racefile::RaceOpen = true;
      std::filesystem::remove(Path("HDR"));
      testsupport::ScriptedDialogs asked;
      int shows = 0;
      // Replaces the fixture's hook, so this test counts in its own variable and not in
      // entryShows.
      shell::Windows.showEntryForm = [&shows] { ++shows; };
      r.prepare();
      OpenHeaderMenu();
      // Set after the menu was opened, to a type that no header command uses; finding it unchanged
      // proves that the refusal comes before the record type is written.
      entry::RecType = "RCR";
      c.command(MenuForm::frmMenuHdr);
      EXPECT_TRUE(asked.WasAsked(r.message));
      EXPECT_EQ(shows, 0);
      EXPECT_TRUE(OnView(MenuForm::frmMenuHdr));
      EXPECT_EQ(entry::RecType, "RCR");
      EXPECT_FALSE(AnyModeSet());
    }
  }
}

TEST_F(HeaderCommands, RaceTitlesOpenAnEmptyHeaderScreenForANewRace) {
  OpenHeaderMenu();
  menus::MenuEnterRaceTitles(MenuForm::frmMenuHdr);
  EXPECT_EQ(entryShows, 1);
  EXPECT_TRUE(dialogs.Prompts().empty());
  EXPECT_EQ(entry::RecType, "HDR");
  // A league race still gets its header screen.
  racefile::RaceLevel = "LGR";
  OpenHeaderMenu();
  menus::MenuEnterRaceTitles(MenuForm::frmMenuHdr);
  EXPECT_EQ(entryShows, 2);
}

// The jury file of a combined race with both courses: elevations, drops, lengths.
class JuryScreen : public HeaderCommands {
 protected:
  // Writes the jury file through the shared field table. The whole range is cleared first, so
  // fields not set here, such as the second course's drop, are empty in the file. The first drop
  // is a parameter so that a test can store a wrong one or none.
  void WriteJury(const std::string& drop1) {
    UseHeader();
    for (int k = jf::TechnicalDelegate; k <= jf::Codex; ++k) cFLD[k][1].clear();
    cFLD[jf::StartElevation][1] = "1234";
    cFLD[jf::StartElevation2][1] = "900";
    cFLD[jf::FinishElevation][1] = "1100";
    cFLD[jf::FinishElevation2][1] = "1000";
    cFLD[jf::VerticalDrop][1] = drop1;
    cFLD[jf::CourseLength][1] = "1850";
    cFLD[jf::CourseLength2][1] = "HOMOLOGATED";
    cFLD[jf::Codex][1] = "SUI1234.5678";
    racefile::WriteJuryFile();
  }
  void Options(bool feet) {
    platform::SaveSetting(common::kProgramTitle, "OptJry", "OptMeas", feet ? "'" : "m");
  }
};

TEST_F(JuryScreen, MetresRecomputeTheDropAndLabelTheUnits) {
  // The stored drop of 777 is wrong on purpose: 1234 - 1100 gives 134, so the two sources cannot
  // be confused.
  WriteJury("777");
  Options(false);
  OpenHeaderMenu();
  menus::MenuEnterJury(MenuForm::frmMenuHdr);
  ASSERT_EQ(entryShows, 1);
  EXPECT_EQ(racefile::LengthUnit, "m");
  EXPECT_EQ(cFLD[jf::StartElevation][3], "####");
  // The mask and the field length must agree: four places in metres, five in feet, as 1234 m
  // already needs four digits and higher starts pass 9999 feet.
  EXPECT_EQ(racefile::iFLD[jf::StartElevation][3], 4);
  EXPECT_EQ(cFLD[jf::StartElevation][1], "1234 m");
  EXPECT_EQ(cFLD[jf::FinishElevation][1], "1100 m");
  EXPECT_EQ(cFLD[jf::VerticalDrop][1], " 134 m") << "the drop is recomputed, not read";
  EXPECT_EQ(cFLD[jf::CourseLength][1], "1850 m");
  EXPECT_EQ(racefile::cLBL[25], "m");
  // The unit label moves with the width of the mask: 68 behind four places here, 69 behind five in
  // feet.
  EXPECT_EQ(racefile::iLBL[25][2], 68);
  // A slalom: the second course is shown as read.
  EXPECT_EQ(cFLD[jf::StartElevation2][1].substr(0, 3), "900");
}

TEST_F(JuryScreen, FeetConvertEveryValueOfBothCoursesOfACombinedRace) {
  WriteJury("");
  Options(true);
  racefile::RaceDiscipline = "SC";
  // The header says slalom; the check reads it again, so the combined race is its own.
  std::string bytes = testsupport::ReadFileBytes(Path("HDR"));
  const size_t s = bytes.find("SMFIS");
  ASSERT_NE(s, std::string::npos);
  // The discipline takes two bytes, a blank and the S that was found, so the replacement starts
  // one byte earlier. Length and gender are unchanged.
  bytes.replace(s - 1, 2, "SC");
  Write("HDR", bytes);
  OpenHeaderMenu();
  menus::MenuEnterJury(MenuForm::frmMenuHdr);
  ASSERT_EQ(entryShows, 1);
  ASSERT_EQ(racefile::RaceDiscipline, "SC");
  EXPECT_EQ(racefile::LengthUnit, "'");
  EXPECT_EQ(cFLD[jf::StartElevation][3], "#####");
  EXPECT_EQ(racefile::iFLD[jf::StartElevation][3], 5);
  // 1234 m x 3.2808 = 4048.51 ft, rounded half up.
  EXPECT_EQ(cFLD[jf::StartElevation][1], " 4049 '");
  EXPECT_EQ(cFLD[jf::FinishElevation][1], " 3609 '");
  // The file holds no drop, so this one comes from the elevations: 134 m x 3.2808 = 439.63,
  // rounded to 440 and padded to five places.
  EXPECT_EQ(cFLD[jf::VerticalDrop][1], "  440 '");
  // Rounds down this time: 1850 x 3.2808 = 6069.48.
  EXPECT_EQ(cFLD[jf::CourseLength][1], " 6069 '");
  // Second course: 900 m over 1000 m gives no drop; a word that is no number shows empty,
  // without a unit.
  EXPECT_EQ(cFLD[jf::StartElevation2][1], " 2953 '");
  EXPECT_EQ(cFLD[jf::FinishElevation2][1], " 3281 '");
  EXPECT_EQ(cFLD[jf::VerticalDrop2][1], "");
  EXPECT_EQ(cFLD[jf::CourseLength2][1], "");
  EXPECT_EQ(racefile::cLBL[29], "'");
  EXPECT_EQ(racefile::iLBL[29][2], 79);
  EXPECT_EQ(racefile::iLBL[25][2], 69);
}

TEST_F(HeaderCommands, WeatherTakesTheDisciplineFValueAndDropsAnEmptyWeatherFile) {
  UseHeader();
  // The file exists but has no bytes; the command still opens the form, and the empty file is gone
  // afterwards.
  Write("WTH", "");
  OpenHeaderMenu();
  menus::MenuEnterWeather(MenuForm::frmMenuHdr);
  EXPECT_EQ(entryShows, 1);
  // The value that goes with the fixture's slalom header.
  EXPECT_DOUBLE_EQ(racefile::DisciplineFValue, 730);
  EXPECT_FALSE(std::filesystem::exists(Path("WTH")));
}

}  // namespace
