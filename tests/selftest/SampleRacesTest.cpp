// The sample races the self-test recalculates, built by the program itself from inputs
// written here (a points list, the timing program's file for run 1, a described file for
// run 2): race created, header, jury, forerunner and weather files, racers picked from the
// list, the draw with a fixed random source, both start lists, both runs loaded, the
// calculation, the official results, the XML files and the timing program's racer file.
// The league race is entered as a national race (a league race's menus write no jury,
// forerunner or weather file), then made a league race in its header; the league draw
// from a registration file takes the place of the draw, and after the outputs the league
// branch of the official results scores the teams and writes the team report (RGR).
// The committed races in tests/data/selftest must be what a rebuild gives, byte for byte;
// TRIV_UPDATE_GOLDEN=1 writes them instead (the command that makes them).
// The officials' files and the calculation's report state come from SampleRaceFiles.h, which the
// sample-chain benchmark uses too. The international slalom GSFIS is drawn with bibs from 3 and bib
// 6 skipped, so no bib equals its start position, and one racer is not permitted to start run 2
// ("NPS", stored as run-time entry does after the run-2 load), so its international XML file
// carries both cases. A league race's result data carry the national card fields, so the national
// XML writer serves SLLGR.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "SampleRaceFiles.h"
#include "SampleRaceSteps.h"
#include "common/DialogScript.h"
#include "common/Dialogs.h"
#include "common/ProgramExit.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "league/League.h"
#include "league/LeagueDraw.h"
#include "league/LeagueFile.h"
#include "league/LeagueReport.h"
#include "output/RacerCsvFile.h"
#include "output/ResultDataFiles.h"
#include "output/WebResults.h"
#include "output/XmlResults.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "points/PointsImport.h"
#include "racefile/FValues.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceChooser.h"
#include "racefile/RaceState.h"
#include "racefile/RaceStateFile.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racers/PickedRacers.h"
#include "racers/RacerIndex.h"
#include "reports/ReportOptionFiles.h"
#include "reports/ReportOptions.h"
#include "reports/ReportState.h"
#include "reports/SortOptions.h"
#include "reports/SortSettings.h"
#include "results/CsvLoad.h"
#include "results/KalvoLoad.h"
#include "results/OfficialResults.h"
#include "results/RaceCalc.h"
#include "selftest/RaceChecks.h"
#include "session/CalcState.h"
#include "session/ShellState.h"
#include "shell/RaceOpen.h"
#include "startorder/AutomaticDraw.h"
#include "startorder/StartList1.h"
#include "startorder/StartList2.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace rf = racefile::rf;

namespace hf = racefile::hf;

namespace {

namespace fs = std::filesystem;

// One racer of a sample: list fields and both runs ("" time with a status).
struct SampleRacer {
  const char* last;
  const char* first;
  const char* club;  // nation in a FIS race
  const char* card;
  const char* points;
  const char* run1;
  const char* status1;
  const char* run2;
  const char* status2;
  const char* team = "";  // a league racer's team; his points are his order within it
};

struct SampleRace {
  const char* name;
  const char* level;       // NAT or FIS
  const char* discipline;  // " S", " G"
  const char* codex;
  const char* fValue;
  const char* include;  // report column letters of the INC file
  std::vector<SampleRacer> racers;
  const char* category = "U21";  // the points list's category of every racer
  bool league = false;           // made a league race after its entry
  const char* firstBib = "1";    // the draw's bib at start position 1
  std::vector<std::string> skippedBibs{};
};

// clang-format off
const std::vector<SampleRace>& Samples() {
  static const std::vector<SampleRace> samples = {
      {"SLNAT", "NAT", " S", "NAT1234", "730", "", {
          {"Tremblay", "Louis", "QC/MS", "1000101", "20.00", "50.12", "", "51.30", ""},
          {"Gagnon", "Marc", "QC/MS", "1000102", "25.50", "50.50", "", "50.92", ""},  // tie
          {"Roy", "Simon", "QC/TR", "1000103", "31.10", "51.01", "", "52.44", ""},
          {"Cote", "Felix", "ON/CA", "1000104", "35.00", "52.10", "", "51.90", ""},
          {"Bouchard", "Eric", "QC/TR", "1000105", "40.20", "52.44", "", "52.06", ""},
          {"Gauthier", "Leo", "ON/CA", "1000106", "44.75", "53.02", "", "52.80", ""},
          {"Morin", "Paul", "QC/MS", "1000107", "50.00", "", "DNF", "", ""},
          {"Lavoie", "Noah", "QC/ST", "1000108", "55.25", "", "DNS", "", ""},
          {"Fortin", "Jacob", "QC/ST", "1000109", "60.00", "", "DSQ", "", ""},
          {"Gagne", "Adam", "ON/CA", "1000110", "65.40", "53.20", "", "", "DNF"},
          {"Ouellet", "Theo", "QC/MS", "1000111", "70.00", "53.44", "", "", "DNS"},
          {"Pelletier", "Liam", "QC/TR", "1000112", "75.10", "53.61", "", "", "DSQ"},
      }},
      {"GSNAT", "NAT", " G", "NAT5123", "1010", "", {
          {"Arsenault", "Guy", "QC/MS", "3000301", "12.10", "1:10.25", "", "1:11.02", ""},
          {"Belanger", "Remi", "QC/TR", "3000302", "14.80", "1:10.88", "", "1:10.61", ""},
          {"Lacroix", "Yves", "ON/CA", "3000303", "18.30", "1:11.40", "", "1:11.95", ""},
          {"Demers", "Luc", "QC/ST", "3000304", "21.00", "1:11.52", "", "1:12.10", ""},
          {"Fournier", "Max", "ON/CA", "3000305", "24.60", "1:12.03", "", "1:11.77", ""},
          {"Hebert", "Olivier", "QC/MS", "3000306", "27.25", "1:12.40", "", "1:12.62", ""},
          {"Jacques", "Hugo", "QC/TR", "3000307", "30.10", "", "DNF", "", ""},
          {"Lambert", "Eli", "QC/ST", "3000308", "33.40", "1:12.95", "", "", "DNF"},
      }},
      {"SLINC", "NAT", " S", "QVX2025", "730", "NCDBX", {
          {"Lemieux", "Anne", "QC/MS", "2000201", "15.00", "48.50", "", "49.10", ""},
          {"Caron", "Julie", "QC/TR", "2000202", "18.40", "48.95", "", "49.02", ""},
          {"Paquette", "Ines", "ON/CA", "2000203", "22.10", "49.30", "", "49.88", ""},
          {"Girard", "Maude", "QC/ST", "2000204", "26.00", "49.71", "", "50.15", ""},
          {"Dube", "Lea", "ON/CA", "2000205", "29.90", "50.02", "", "50.40", ""},
          {"Boucher", "Rose", "QC/MS", "2000206", "33.30", "50.66", "", "50.91", ""},
          {"Lachance", "Zoe", "QC/TR", "2000207", "37.50", "", "DNS", "", ""},
          {"Poirier", "Alice", "QC/ST", "2000208", "41.00", "51.20", "", "", "DSQ"},
      }},
      {"GSFIS", "FIS", " G", "CAN0271.5342", "1010", "N", {
          {"Kellerman", "Jonas", "SUI", "512201", "18.42", "1:08.71", "", "1:09.40", ""},
          {"Brandvold", "Erik", "NOR", "422305", "21.06", "1:09.02", "", "1:09.09", ""},  // tie
          {"Ferrand", "Hugo", "FRA", "196710", "23.88", "1:09.35", "", "1:08.90", ""},
          {"Pichler", "Lukas", "AUT", "54327", "26.15", "1:09.80", "", "1:10.12", ""},
          {"Leblanc", "Samuel", "CAN", "104471", "29.40", "1:10.04", "", "1:09.95", ""},
          {"Moretti", "Luca", "ITA", "6292410", "31.77", "1:10.51", "", "1:10.66", ""},
          {"Sorensen", "Mads", "NOR", "422417", "34.02", "", "DNF", "", ""},
          {"Walker", "Owen", "USA", "6533190", "36.90", "", "DNS", "", ""},
          {"Huber", "Felix", "AUT", "54411", "39.25", "1:11.20", "", "", "DSQ"},
          {"Tanaka", "Ren", "JPN", "301822", "42.60", "1:11.48", "", "", "DNF"},
          {"Novak", "Jan", "CZE", "155031", "44.85", "1:11.90", "", "", "NPS"},
      }, "U21", false, "3", {"6"}},  // bibs from 3, bib 6 missing
      // Category EL, group 3: ASH v BIRCH, then CEDAR v DOGWOOD; the points are the order
      // within the team. A tie on the better run (Bergeron, Savard), a racer scoring with
      // one run (Vachon), no bib 7.
      {"SLLGR", "NAT", " S", "NAT2468", "730", "G", {
          {"Leduc", "Marc", "QC/MS", "4000401", "1.00", "47.10", "", "47.80", "", "ASH"},
          {"Simard", "Paul", "QC/MS", "4000402", "2.00", "49.02", "", "49.50", "", "ASH"},
          {"Nadeau", "Eric", "QC/TR", "4000403", "1.00", "46.95", "", "48.01", "", "BIRCH"},
          {"Poulin", "Felix", "QC/TR", "4000404", "2.00", "", "DNF", "", "", "BIRCH"},
          {"Vachon", "Hugo", "QC/TR", "4000405", "3.00", "48.40", "", "", "DNF", "BIRCH"},
          {"Giroux", "Leo", "ON/CA", "4000406", "1.00", "47.55", "", "47.60", "", "CEDAR"},
          {"Bergeron", "Noah", "ON/CA", "4000407", "2.00", "48.10", "", "48.22", "", "CEDAR"},
          {"Lapointe", "Theo", "ON/CA", "4000408", "3.00", "49.80", "", "", "DSQ", "CEDAR"},
          {"Cloutier", "Adam", "ON/CA", "4000409", "4.00", "", "DNS", "", "", "CEDAR"},
          {"Dufour", "Liam", "QC/ST", "4000410", "1.00", "47.33", "", "47.00", "", "DOGWOOD"},
          {"Martel", "Jacob", "QC/ST", "4000411", "2.00", "48.75", "", "", "DNS", "DOGWOOD"},
          {"Savard", "Louis", "QC/ST", "4000412", "3.00", "48.30", "", "48.10", "", "DOGWOOD"},
      }, "EL", true},
  };
  return samples;
}
// clang-format on

// The league's registration file: two groups of category EL, their race days and clubs.
const char* const kRegistration =
    "[VERSION]\r\nQVX LEAGUE 2025-01\r\n\r\n"
    "[EL-GROUPS]\r\n03,ASH,BIRCH,CEDAR,DOGWOOD\r\n05,ELM,FIR\r\n\r\n"
    "[EL-SCHEDULE]\r\n"
    "3,2025-01-05,MONT-SAINTE-ANNE,09:30,B 1 V A 2 - D 3 V C 4\r\n"
    "3,2025-01-12,MONT-SAINTE-ANNE,09:30,A 1 V B 2 - C 3 V D 4\r\n"
    "5,2025-01-12,STONEHAM,10:00,A 1 V B 2\r\n\r\n"
    "[EL-TEAM-CLUB]\r\nASH,Club Alpin Ash\r\nBIRCH,Birch Hill Racers\r\n"
    "CEDAR,Cedar Valley Ski Club\r\nDOGWOOD,Dogwood Alpine\r\n";

using samplerace::Fit;

class SampleRaceBuilder {
 public:
  SampleRaceBuilder(const SampleRace& race, const std::string& folder)
      : race_(race), folder_(folder) {}

  // The caller has reset every piece of shared state before this builder was made.
  void Build() {
    shell::SetFileDialogHandler([this](const shell::FileDialogRequest&) { return chosen_; });
    platform::SetClockOverride({2025, 1, 12, 9, 30, 0});
    platform::SeedRandom(27);
    shell::VersionText = "1.0.0";
    output::InstallResultDataStep();
    league::InstallLeagueHooks();
    racefile::OpenRaceFile(Path("RCR"), 0);
    ASSERT_TRUE(racefile::RaceOpen) << Prompts();
    WriteRaceFiles();
    PickRacers();
    if (race_.league) {
      MakeLeagueRace();
      LeagueDraw();
    } else {
      Draw();
    }
    startorder::StartList1Report(nullptr, nullptr, "N", "Y");
    LoadRun1();
    startorder::StartList2Report(nullptr, nullptr);
    LoadRun2();
    Calculate();
    Results();
    Outputs();
    TimingCsv();
    if (race_.league) LeagueResults();
  }

  std::string Prompts() const {
    std::string all;
    // The last prompts (a dialog asked in a loop would fill the memory).
    const auto& prompts = dialogs_.Prompts();
    for (size_t i = prompts.size() > 60 ? prompts.size() - 60 : 0; i < prompts.size(); ++i)
      all += prompts[i] + "\n";
    return all;
  }
  std::string Path(const std::string& extension) const {
    return folder_ + race_.name + "." + extension;
  }

 private:
  void WriteRaceFiles() {
    std::string header =
        testsupport::ReadFileBytes(std::string(TRIV_TEST_DATA) + "/reports/SL1.HDR");
    const size_t param = header.find("XXX");
    header.replace(param + 3, 43, Fit("12-01-2025/MONT-SAINTE-ANNE/QC", 43));
    header.replace(param + 46, 2, race_.discipline);
    header.replace(param + 48, 1, "M");
    header.replace(param + 49, 3, race_.level);
    testsupport::WriteFileBytes(Path("HDR"), header);
    racefile::HDRREAD(Path("HDR"), racefile::HeaderMode::Read);

    testsupport::WriteFileBytes(
        Path("JRY"), samplerace::JuryRecords(10100, 500, 300, "12345.01.12", race_.codex));
    testsupport::WriteFileBytes(Path("FOR"), samplerace::TwoRunForerunnerRecords());
    testsupport::WriteFileBytes(
        Path("WTH"), samplerace::WeatherRecords("CLOUDY", "HARD", "-5", "-2", race_.fValue));
    if (*race_.include) reports::WriteIncludeOptions(race_.include);
  }

  void PickRacers() {
    const bool fis = std::string(race_.level) == "FIS";
    std::string list =
        fis ? "Gender,Fiscode,Lastname,Firstname,Birthyear,Nationcode,DHpoints,DHpos,DHSta,"
              "SLpoints,SLpos,SLSta,GSpoints,GSpos,GSSta,SGpoints,SGpos,SGSta,SCpoints,SCpos,"
              "SCSta\r\n"
            : "Cat,LastName,FirstName,Club,Card,SXCard,Gender,Birth,DHPoints,SLPoints,GSPoints,"
              "SGPoints,SCPoints,SXPoints,SXRank,KKPoints,Group\r\n";
    for (const SampleRacer& r : race_.racers) {
      if (fis)
        list += std::string("M,") + r.card + "," + r.last + "," + r.first + ",2003," + r.club +
                ",,,," + r.points + ",,," + r.points + ",,,,,,,,\r\n";
      else
        list += std::string(race_.category) + "," + r.last + "," + r.first + "," + r.club + "," +
                r.card + ",,M,2005,999.99," + r.points + "," + r.points + ",,,,,," + r.team +
                "\r\n";
    }
    const std::string listPath = folder_ + (fis ? "FISALP-sample.csv" : "NATACA-sample.csv");
    testsupport::WriteFileBytes(listPath, list);
    chosen_ = listPath;
    // The league category stays as the list gives it (button 1, "No").
    if (race_.league) dialogs_.Answer(common::GetResString(2007), "1");
    ASSERT_EQ(points::LoadPointsListToDatabase(), "Okay") << Prompts();
    samplerace::ClearRacerFields();
    racers::AddPickedRacers(*points::PointsRecordset, points::PickRacerLines);
    points::ReleasePickDatabase(true);
    fs::remove(listPath);
  }

  // The start lists with the columns and sort they offer, and the run-2 order.
  void StartListAnswers() {
    dialogs_.Answer("frmOptRpt", "cmdOkay");
    dialogs_.Answer("frmOptSrt", "cmdOkay");
    dialogs_.Answer("frmOptR2Ord", "cmdOkay");
    dialogs_.Answer("ENTER The Number of TOP RACERS to REVERSE", "15");
    dialogs_.Answer("The Correct Number of Racers to Reverse is", "0");
    dialogs_.Answer("Add DSQ's", "1");
    dialogs_.Answer("Has the JURY", "1");
    dialogs_.Answer("WHERE THE DISQUALIFICATION OCCURRED", "12");
  }

  void Draw() {
    samplerace::AnswerAutomaticDraw(dialogs_, race_.firstBib, race_.skippedBibs);
    StartListAnswers();
    reports::RptId = "RACERBIB";
    racers::BuildRacerIndex(Path("RCR"));
    ASSERT_EQ(startorder::AssignStartPositions(Path("RCR")), 0) << Prompts();
  }

  // The registration file in the program folder, and the race level "LGR" written into the
  // header as the header form writes it (the league file follows every header write).
  void MakeLeagueRace() {
    shell::ProgramFolder = folder_ + "program/";
    fs::create_directory(shell::ProgramFolder);
    testsupport::WriteFileBytes(shell::ProgramFolder + "LGR Registration.ini", kRegistration);
    ASSERT_EQ(racefile::HDRREAD(Path("HDR"), racefile::HeaderMode::Entry), 0);
    racefile::cFLD[hf::Level][1] = "LGR";
    racefile::WriteHeaderFile();
    league::SaveLeagueFile();
    ASSERT_EQ(racefile::RaceLevel, "LGR");
  }

  // The category came with the picked racers; the group code is typed, the draw of the
  // race day found in the schedule.
  void LeagueDraw() {
    dialogs_.Answer(common::GetResString(7501), "3");
    dialogs_.Answer(common::GetResString(7515), "7");
    dialogs_.Answer(common::GetResString(7506), "1");
    StartListAnswers();
    racers::BuildRacerIndex(Path("RCR"));
    std::string path;
    ASSERT_EQ(league::DrawLeagueRace(path), 1) << Prompts();
  }

  // The official-results command's league branch: the teams checked, then scored and
  // reported.
  void LeagueResults() {
    ASSERT_TRUE(league::CurrentLeague().ValidateLeagueRace()) << Prompts();
    ASSERT_TRUE(league::LeagueReport()) << Prompts();
  }

  void LoadRun1() {
    const std::map<std::string, std::string> bibs = samplerace::BibsByCard(Path("RCR"));
    std::string file;
    for (const SampleRacer& r : race_.racers) {
      const std::string bib = bibs.at(r.card);
      file += std::string("M") + common::TrimStr(race_.discipline) + " 1,01-12-2025," +
              std::string(3 - bib.size(), ' ') + bib + "," + r.run1 + ",   " + r.status1 +
              ",0,,,0\r\n";
    }
    chosen_ = folder_ + "run1.dat";
    testsupport::WriteFileBytes(chosen_, file);
    dialogs_.Answer("UPDATE RUN number", "2", 1);
    results::LoadKalvoRunTimes();
    fs::remove(chosen_);
  }

  void LoadRun2() {
    const std::map<std::string, std::string> bibs = samplerace::BibsByCard(Path("RCR"));
    std::string file;
    for (const SampleRacer& r : race_.racers)
      if (!*r.status1 && !TypedStatus(r.status2))
        file += bibs.at(r.card) + "," + r.run2 + "," + r.status2 + "\r\n";
    chosen_ = folder_ + "run2.csv";
    testsupport::WriteFileBytes(chosen_, file);
    results::ShowCsvDescription = [] { results::ConfirmCsvDescription("1", "2", "3"); };
    dialogs_.Answer("UPDATE RUN number", "1", 1);
    results::LoadCsvRunTimes();
    fs::remove(chosen_);
    EnterTypedRun2Statuses();
  }

  // "NPS" comes from no timing file: the operator types it in run-time entry, which keeps
  // the status and a zero time of the run.
  static bool TypedStatus(const char* status) { return std::string(status) == "NPS"; }
  void EnterTypedRun2Statuses() {
    const int count = racefile::RacerFileRecordCount(Path("RCR"));
    for (const SampleRacer& r : race_.racers) {
      if (!TypedStatus(r.status2)) continue;
      for (int rec = 1; rec <= count; ++rec) {
        racefile::RacerRecord record;
        racefile::ReadRacerFileRecord(Path("RCR"), rec, record);
        if (common::TrimStr(record.Text(rf::Card)) != r.card) continue;
        record.SetText(rf::Run2Status, r.status2);
        record.SetSingle(rf::Run2Time, 0.0f);
        record.SetSingle(rf::Run2Entered, 0.0f);
        racefile::WriteRacerFileRecord(Path("RCR"), rec, record);
      }
    }
  }

  void Calculate() {
    samplerace::SetCalcReportState(!racefile::FisRules);
    // As the self-test answers: an empty national list number, the stored FIS one; a
    // league race asks the national list until it gets a number, the stored one too.
    const std::string stored = common::TrimStr(shell::PointsListUsed);
    if (race_.league) dialogs_.Answer(common::GetResString(4460), stored.empty() ? "0" : stored);
    dialogs_.Answer("National Points List", "");
    dialogs_.Answer(common::GetResString(2231), stored.empty() ? "0" : stored);
    ASSERT_TRUE(points::mnuCLC_CHK_Rtns()) << Prompts();
    results::RACECALC(false);
    ASSERT_FALSE(results::RptCancel) << Prompts();
  }

  void Results() {
    selftest::SetOfficialReportState(reports::ReadIncludeOptions());
    results::RACERSLT("N", false);
    ASSERT_FALSE(results::RptCancel) << Prompts();
  }

  // The XML file written as the self-test writes it: its script and its folder; a FIS
  // race's is the international file.
  void Outputs() {
    fs::create_directory(folder_ + "xml");
    selftest::SelfTestMode = true;
    selftest::SelfTestFolder = folder_ + "xml/";
    const bool fis = selftest::WritesFisXml();
    EXPECT_EQ(fis, std::string(race_.level) == "FIS");
    selftest::AddXmlAnswers(fis);
    if (fis) output::XMLOUT_FIS();
    else output::XMLOUT_NAT();
    EXPECT_EQ(selftest::DialogCount, 0) << selftest::DialogLog;
    selftest::ResetState();
    WebResults();
  }

  // The official results for web sites, beside the XML file.
  void WebResults() {
    selftest::SelfTestMode = true;
    selftest::SelfTestFolder = folder_ + "xml/";
    selftest::AddScriptedAnswer(common::GetResString(4476), "1");
    output::OFCOUT();
    EXPECT_EQ(selftest::DialogCount, 0) << selftest::DialogLog;
    selftest::ResetState();
  }

  // The timing program's racer file, written last: it keeps a working total in the racer
  // file, which the committed race does not hold.
  void TimingCsv() {
    const std::string kept = testsupport::ReadFileBytes(Path("RCR"));
    selftest::SelfTestMode = true;
    selftest::SelfTestFolder = folder_ + "xml/";
    selftest::AddScriptedAnswer("Output of Comma Delimited (CSV) File Complete", "1");
    output::OutputCsvFile(true);
    EXPECT_EQ(selftest::DialogCount, 0) << selftest::DialogLog;
    selftest::ResetState();
    testsupport::WriteFileBytes(Path("RCR"), kept);
  }

  const SampleRace& race_;
  std::string folder_;
  std::string chosen_;
  testsupport::ScriptedDialogs dialogs_;
};

// name -> bytes of what a sample race commits: its race files (the information report
// left out) and, under "golden/", its XML file and the timing program's racer file.
std::map<std::string, std::string> BuildSample(const SampleRace& race) {
  testsupport::TempDir dir;
  testsupport::ResetAllState();
  std::map<std::string, std::string> files;
  {
    SampleRaceBuilder builder(race, dir.folder());
    common::SetEndProgramHandler([](int code) {
      throw std::runtime_error("the program ended with " + std::to_string(code));
    });
    try {
      builder.Build();
    } catch (const std::exception& e) {
      ADD_FAILURE() << race.name << ": " << e.what() << "\n" << builder.Prompts();
    }
    if (::testing::Test::HasFailure()) return files;
  }
  const std::string prefix = std::string(race.name) + ".";
  for (const auto& e : fs::directory_iterator(dir.path())) {
    const std::string name = e.path().filename().string();
    if (!e.is_regular_file() || name.rfind(prefix, 0) != 0 || name == prefix + "TMP") continue;
    std::string bytes = testsupport::ReadFileBytes(e.path().string());
    // The race state names the racer file it was written for: without the folder, which
    // changes from build to build.
    for (size_t at; (at = bytes.find(dir.folder())) != std::string::npos;)
      bytes.erase(at, dir.folder().size());
    files["races/" + name] = bytes;
  }
  for (const auto& e : fs::directory_iterator(dir.path() / "xml"))
    files["golden/" + std::string(race.name) + "/" + e.path().filename().string()] =
        testsupport::ReadFileBytes(e.path().string());

  testsupport::ResetAllState();
  return files;
}

TEST(SampleRaces, RebuildGivesTheCommittedFilesByteForByte) {
  const std::string data = std::string(TRIV_TEST_DATA) + "/selftest/";
  const bool update = std::getenv("TRIV_UPDATE_GOLDEN") != nullptr;
  for (const SampleRace& race : Samples()) {
    const std::map<std::string, std::string> files = BuildSample(race);
    ASSERT_FALSE(files.empty()) << race.name;
    EXPECT_TRUE(files.count("races/" + std::string(race.name) + ".SD6")) << race.name;
    const std::string codex = race.codex;  // the file is named after its part before a "."
    EXPECT_EQ(files.count("golden/" + std::string(race.name) + "/" +
                          codex.substr(0, codex.find('.')) + ".xml"),
              1u);
    for (const auto& [name, bytes] : files) {
      if (update) {
        fs::create_directories(fs::path(data + name).parent_path());
        testsupport::WriteFileBytes(data + name, bytes);
      }
      ASSERT_TRUE(fs::exists(data + name)) << name;
      EXPECT_EQ(testsupport::ReadFileBytes(data + name), bytes) << name;
    }
    // Nothing committed for the race that a rebuild does not make.
    for (const auto& e : fs::directory_iterator(data + "races"))
      if (e.path().filename().string().rfind(std::string(race.name) + ".", 0) == 0) {
        EXPECT_TRUE(files.count("races/" + e.path().filename().string())) << e.path();
      }
  }
}

// A list saved in UTF-8 with letters Windows-1252 lacks: each racer's name reaches the racer
// file, the start list, the official results and the XML as its nearest letters, never "?".
TEST(SampleRaces, LettersWindows1252LacksArriveAsTheirNearestLetters) {
  // clang-format off
  const SampleRace race{"SLFOLD", "NAT", " S", "NAT1234", "730", "", {
      {"Łukaszewski", "Michał", "QC/MS", "1000101", "20.00", "50.12", "", "51.30", ""},
      {"Dvořák", "Jiří", "QC/MS", "1000102", "25.50", "50.50", "", "50.92", ""},
      {"Ștefănescu", "Țuțu", "QC/TR", "1000103", "31.10", "51.01", "", "52.44", ""},
      {"Đukić", "Đorđe", "ON/CA", "1000104", "35.00", "52.10", "", "51.90", ""},
      {"Hőgye", "Ádám", "QC/TR", "1000105", "40.20", "52.44", "", "52.06", ""},
      {"Jankauskaitė", "Ūla", "ON/CA", "1000106", "44.75", "53.02", "", "52.80", ""},
  }};
  // clang-format on
  const std::map<std::string, std::string> files = BuildSample(race);
  ASSERT_FALSE(files.empty());
  const char* const names[] = {"LUKASZEWSKI Michal", "DVORÁK Jirí", "STEFANESCU Tutu",
                               "DUKIC Dorde",        "HOGYE Ádám",  "JANKAUSKAITE Ula"};
  const char* const lastNamesInXml[] = {"LUKASZEWSKI", "DVORÁK", "STEFANESCU",
                                        "DUKIC",       "HOGYE",  "JANKAUSKAITE"};
  for (const char* file : {"races/SLFOLD.RCR", "races/SLFOLD.RN1", "races/SLFOLD.OFC"}) {
    ASSERT_TRUE(files.count(file)) << file;
    for (const char* name : names)
      EXPECT_NE(files.at(file).find(platform::Utf8ToCp1252(name)), std::string::npos)
          << file << ": " << name;
  }
  const std::string& xml = files.at("golden/SLFOLD/NAT1234.xml");
  for (const char* name : lastNamesInXml)
    EXPECT_NE(xml.find(std::string("<Lastname>") + name + "</Lastname>"), std::string::npos)
        << name;
  EXPECT_EQ(xml.find('?', xml.find("?>") + 2), std::string::npos);
}

}  // namespace
