#include "app/Startup.h"

#include <cmath>
#include <filesystem>

#include "common/DebugLog.h"
#include "common/DialogScaling.h"
#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/FileTests.h"
#include "common/Headless.h"
#include "common/NumberText.h"
#include "common/Paths.h"
#include "common/ProgramExit.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "platform/Settings.h"
#include "points/PointsListPeriods.h"
#include "racefile/HeaderFile.h"
#include "racefile/JuryFile.h"
#include "racefile/RaceChooser.h"
#include "racefile/RaceState.h"
#include "racefile/RaceStateFile.h"
#include "reports/PageSettings.h"
#include "reports/ReportState.h"
#include "reports/SortOptions.h"
#include "selftest/SelfTestRunner.h"
#include "session/CalcState.h"
#include "session/EntryModes.h"
#include "session/ShellState.h"
#include "shell/FieldHelp.h"
#include "shell/MainWindowCommands.h"
#include "shell/RaceOpen.h"
#include "shell/StatusCommands.h"
#include "shell/TabMenuState.h"
#include "shell/UpdateStatus.h"
#include "skicross/LadderOutput.h"
#include "skicross/SkiCrossPoints.h"
#include "startorder/DrawState.h"

namespace shell {

namespace {

namespace fs = std::filesystem;

constexpr const char* kTitle = common::kProgramTitle;

std::string Get(const char* section, const char* key) {
  return platform::GetSetting(kTitle, section, key);
}
void Save(const char* section, const char* key, const std::string& value) {
  platform::SaveSetting(kTitle, section, key, value);
}

void Log(const std::string& text) { common::DebugLog().writeDebug(text); }

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

std::string ChooseDataFolder(const std::string& programFolder, bool eventsFolderExists) {
  if (eventsFolderExists) return HomeDataFolder();
  std::string folder = GetDataFolder(programFolder);
  const std::string upper = common::UCase(folder);
  // A folder among the installed programs is not the user's to write in.
  if (Contains(upper, "FIS/ZEZIZEROZUV/") || Contains(upper, "PROGRAM FILES") ||
      upper.rfind("/USR/", 0) == 0 || upper.rfind("/OPT/", 0) == 0)
    folder.clear();
  return folder.empty() ? HomeDataFolder() : folder;
}

void SettleDataFolder() {
  std::error_code ec;
  const bool events = fs::is_directory(common::NativePath(HomeDataFolder() + "Events"), ec);
  DataFolder = ChooseDataFolder(ProgramFolder, events);
  // The data folder is made on the first start, with its outputs and, in the home data
  // folder, its events folder: from the next start on, the race folder chosen is kept.
  fs::create_directories(common::NativePath(DataFolder + "Outputs"), ec);
  if (DataFolder == HomeDataFolder())
    fs::create_directories(common::NativePath(DataFolder + "Events"), ec);
  if (!events || common::TrimStr(Get("Paths", "Race Path")).empty())
    Save("Paths", "Race Path", DataFolder);
  Save("Paths", "Triv Path", DataFolder);
  Save("Paths", "Triv Outputs", DataFolder + "Outputs/");
}

void SettleLanguages() {
  std::string languages = Get("Settings", "Languages");
  if (!Contains(languages, "0")) {
    languages = "01" + languages;
    Save("Settings", "Languages", languages);
  }
  common::LangList = languages;
}

void SettleLanguage() {
  std::string language = Get("Settings", "Language");
  FirstStartAsked = false;
  if (language.empty()) {
    const auto caption = [](char digit, int text) {
      return Contains(common::LangList, std::string(1, digit)) ? common::GetResString(text)
                                                               : std::string();
    };
    const std::string english = caption('0', 1166);
    const std::string french = caption('1', 1167);
    const std::string german = caption('2', 1168);
    FirstStartAsked = true;
    const int answer = common::QueryBox(common::GetResString(1088), common::GetResString(1100),
                                        german, french, english, "");
    if (answer == 0) {
      Save("Settings", "Language", "0");
      Log("Language question cancelled");
      common::EndProgram(0);
    }
    language = answer == 3 ? "0" : answer == 2 ? "1" : "2";
    Save("Settings", "Language", language);
  }
  common::LangIndex = static_cast<int>(std::nearbyint(common::LeadingNumber(language)));
  common::CheckLanguage(1000);
}

void SettleFieldHelp() {
  std::string help = Get("Settings", "Field Help");
  if (help.empty()) {
    help = "0";
    Save("Settings", "Field Help", help);
  }
  FieldHelpOn = static_cast<int>(common::LeadingNumber(help));
}

void ResetStartFlags() {
  MainToolbarAllowed = true;
  PointsEntryWanted = true;
  results::CalcRunsDone = 0;
  PointsListUsed = "0";
  OvertypeOn = 0;
  entry::ResetEntryModes();
  PointsEntryOpen = false;
  RacerViewerOpen = false;
  common::DialogOpen = false;
  common::QueryBoxLoaded = false;
  racefile::SeriesType = 0;
  racefile::SeriesProvince = 0;
  racefile::TwoRunSpeedRace = false;
  results::RptCancel = false;
  results::UnofficialMode = false;
  reports::RptActive = false;
  reports::ResetSortState();
  skicross::ResetLadderOutputState();
}

void SettleLook() {
  std::string look = Get("Settings", "Look");
  if (look.empty()) look = "Tab";
  Save("Settings", "Look", look);
  // "Lst" is the classic look; any other text keeps the tab look.
  if (look == "Tab") TabLook = true;
  if (look == "Lst") TabLook = false;
  TabCount = 8;
  TabPageLimit = 7;
  InitTabPageMap();
  if (!MainWindow.loaded) {
    if (Windows.loadMainWindow) Windows.loadMainWindow();
    MainWindowLoad();
  }
  if (TabLook) {
    CurrentTab = 1;
    SetMainLook(true);
    ShowMainWindow();
    if (Windows.showTabMenu) Windows.showTabMenu();
  } else {
    SetMainLook(false);
    ShowMainWindow();
  }
}

void OpenCommandLineRace(const std::string& commandLine) {
  const std::string& path = commandLine;
  if (path.empty()) return;
  const int state = common::FileExists(path);
  common::ErrState = 0;
  if (state == 1 || state == -1) {
    if (!racefile::IsKnownRaceExtension(path)) {
      common::ShowMsgNo(29);
      return;
    }
    const std::string racerFile = common::AddExt(path, "RCR");
    const int racer = common::FileExists(racerFile);
    common::ErrState = 0;
    if (racer != 1 && racer != -1) {
      common::ShowMsgNo(29);
      return;
    }
    racefile::OpenRaceFile(racerFile, 0);
  } else if (state == 0) {
    std::error_code ec;
    // A folder, or a file that cannot be reached, is no race to create.
    if (fs::exists(common::NativePath(path), ec) || ec) {
      common::ShowMsgNo(29);
      return;
    }
    racefile::OpenRaceFile(common::AddExt(path, "RCR"), 0);
  } else {
    common::ShowMsgNo(29);
  }
}

void Main(const std::string& commandLine) {
  // 1. The self-test runs without anything below.
  if (selftest::IsSelfTestMode(commandLine)) selftest::RunSelfTest();

  // 2-5. Log, version, scaling.
  common::DebugLog().CreateLogFile("Trivenko");
  Log("Trivenko Started");
  Log(VersionText);
  common::ScaleForms = true;
  TabLook = true;
  common::QueryBoxLoaded = false;

  {
    // The settings of steps 6 to 12 reach the file in one write (a first start saves about a
    // hundred keys); a cancelled language question still writes them as it ends the program.
    const platform::SettingsBatch batch;

    // 6-11. Folders, languages, field help.
    SettleDataFolder();
    SettleLanguages();
    NewLine = "\r\n";
    SettleLanguage();
    SettleFieldHelp();

    // 12. Report page defaults.
    reports::ApplyPageDefaults();

    // The look's default goes into the same write; step 17 finds it stored.
    if (Get("Settings", "Look").empty()) Save("Settings", "Look", "Tab");
  }
  // 13. Page lengths.
  reports::RptFirstPageLen = 57;
  reports::RptNextPageLen = 72;

  // 14. Splash and update check.
  Log("Starting Splash");
  SplashWanted = true;
  // The first windows are built unseen while the pause runs: they show that much sooner.
  common::Pause(0.2f, Windows.buildFirstWindows);
  ShowSplash(1);
  Log("Check for Update");
  TheUpdateStatus().SetProgram(0);
  TheUpdateStatus().CheckforUpdate();
  Log("Update Complete");

  // 15-16. Texts and flags.
  common::LoadMessageTable();
  LoadFieldHelpTexts();
  ResetStartFlags();

  // 17-18. The first window.
  SettleLook();
  if (FirstStartAsked) {
    ShowSplash(1);
    FirstStartAsked = false;
  }

  // 19-20. A race named on the command line.
  OpenCommandLineRace(commandLine);
  if (racefile::RaceOpen) {
    SplashWanted = false;
    ShowSplash(0);
    MainWindowActive = false;
    SetStatusPanel(4, common::GetResString(1127), 2);
    SetToolButton(2, false);
    racefile::TdCandidateLine = false;
    common::TrapErrors("Main", [] {
      racefile::HDRREAD(racefile::RaceFilePath("HDR"), racefile::HeaderMode::Read);
    });
    if (!TabLook && Windows.showMainMenu) Windows.showMainMenu();
  }

  // 21. The remaining tables.
  common::LoadButtonCaptions();
  skicross::InitSkiCrossPercentages();
  ReadPointsListSection();
  startorder::TopSeedCount = 0;
  racefile::SnowSeedActive = false;
}

}  // namespace shell
