// The ski cross sample race SXLADDER, built by the program itself: race created, header,
// jury, forerunner and weather files, 16 racers picked from a national points list by
// their ski cross points, the draw, the start list, the seeding run loaded (one DNS), the
// qualification results with a ladder of 16 and the ladder bibs form's No Change and Save;
// the race as it stands then is what the self-test's ski cross checks read. The chain goes
// on to the ladder output, a result file of the timing program written here from it, the
// ladder results load, the ski cross points, the official results and the ladder report
// page; those outputs are golden files of their own. A rebuild gives the committed files
// byte for byte; TRIV_UPDATE_GOLDEN=1 writes them instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "SampleRaceFiles.h"
#include "SampleRaceSteps.h"
#include "common/Dialogs.h"
#include "common/ProgramExit.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "points/PointsImport.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceChooser.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racers/PickedRacers.h"
#include "racers/RacerIndex.h"
#include "reports/ReportOptionFiles.h"
#include "reports/ReportOptions.h"
#include "reports/ReportState.h"
#include "reports/SortOptions.h"
#include "results/KalvoLoad.h"
#include "results/OfficialResults.h"
#include "results/UnofficialResults.h"
#include "selftest/RaceChecks.h"
#include "session/CalcState.h"
#include "session/ShellState.h"
#include "shell/RaceOpen.h"
#include "skicross/LadderBibsModel.h"
#include "skicross/LadderFile.h"
#include "skicross/LadderOutput.h"
#include "skicross/LadderReport.h"
#include "skicross/LadderResultsLoad.h"
#include "skicross/SXLadder.h"
#include "skicross/SXRankStore.h"
#include "skicross/SkiCrossPoints.h"
#include "startorder/AutomaticDraw.h"
#include "startorder/StartList1.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace rf = racefile::rf;

namespace {

namespace fs = std::filesystem;

constexpr const char* kRace = "SXLADDER";

struct SkiCrossRacer {
  const char* last;
  const char* first;
  const char* club;
  const char* card;
  const char* points;  // ski cross points: the more, the better the seed
  const char* run1;    // the seeding time; "" with the status
  const char* status1;
};

// Alphabetical, so record N of the racer file is racer N whatever the pick order; the
// self-test's checks name some of them by record number. KEATING (record 11) is the one
// non-starter of the seeding: the rank check gives record 11 what a non-starter holds after
// the points (rank 999, no points), so its expected ranks hold only with him out.
// clang-format off
const std::vector<SkiCrossRacer>& Racers() {
  static const std::vector<SkiCrossRacer> racers = {
      {"ARSENAULT", "Marc", "QC/MS", "4000401", "812.40", "41.22", ""},
      {"BOUCHARD", "Eric", "QC/TR", "4000402", "655.10", "42.05", ""},
      {"CLOUTIER", "Remi", "ON/CA", "4000403", "790.25", "41.87", ""},
      {"DESJARDINS", "Luc", "QC/ST", "4000404", "540.00", "43.10", ""},
      {"EMOND", "Felix", "QC/MS", "4000405", "701.75", "41.56", ""},
      {"FRASER", "Owen", "ON/CA", "4000406", "610.30", "42.77", ""},
      {"GIROUX", "Simon", "QC/TR", "4000407", "598.80", "42.64", ""},
      {"HARVEY", "Noah", "ON/CA", "4000408", "744.60", "41.40", ""},
      {"IMBEAULT", "Jacob", "QC/ST", "4000409", "505.25", "43.58", ""},
      {"JACQUES", "Hugo", "QC/MS", "4000410", "677.00", "42.31", ""},
      {"KEATING", "Liam", "ON/CA", "4000411", "488.90", "", "DNS"},
      {"LAPOINTE", "Theo", "QC/TR", "4000412", "721.15", "41.98", ""},
      {"MCLEAN", "Adam", "ON/CA", "4000413", "566.45", "42.87", ""},
      {"NADEAU", "Paul", "QC/ST", "4000414", "632.70", "43.33", ""},
      {"OUIMET", "Leo", "QC/MS", "4000415", "579.95", "42.49", ""},
      {"PARADIS", "Yves", "QC/TR", "4000416", "455.50", "44.41", ""},
  };
  return racers;
}
// clang-format on

using samplerace::Fit;
std::string Trim(const std::string& text) { return common::TrimStr(text); }

// One heat-slot record of a ladder file.
struct Slot {
  int heat = 0;
  int slot = 0;
  skicross::LadderFields fields;
  int Seed() const { return std::atoi(Trim(fields[1]).c_str()); }
  bool Dns() const { return Trim(fields[4]) == "DNS"; }
};

class SkiCrossRaceBuilder {
 public:
  explicit SkiCrossRaceBuilder(const std::string& folder) : folder_(folder) {}

  // The caller has reset every piece of shared state before this builder was made.
  // Everything up to the ladder bibs: the race the self-test's checks read.
  void BuildRace() {
    shell::SetFileDialogHandler([this](const shell::FileDialogRequest&) { return chosen_; });
    platform::SetClockOverride({2025, 2, 8, 9, 30, 0});
    platform::SeedRandom(31);
    shell::VersionText = "1.0.0";
    racefile::OpenRaceFile(Path("RCR"), 0);
    ASSERT_TRUE(racefile::RaceOpen) << Prompts();
    WriteRaceFiles();
    PickRacers();
    Draw();
    startorder::StartList1Report(nullptr, nullptr, "N", "Y");
    LoadSeedingRun();
    QualificationResults();
  }

  // The rest of the chain, on the race BuildRace left.
  void BuildOutputs() {
    LadderOutput();
    TimingProgramResults();
    LoadResults();
    Points();
    OfficialResults();
    LadderReport();
  }

  std::string Prompts() const {
    std::string all;
    const auto& prompts = dialogs_.Prompts();
    for (size_t i = prompts.size() > 60 ? prompts.size() - 60 : 0; i < prompts.size(); ++i)
      all += prompts[i] + "\n";
    return all;
  }
  std::string Path(const std::string& extension) const { return folder_ + kRace + "." + extension; }
  std::string Exchange() const { return folder_ + "exchange/"; }
  std::string Program() const { return folder_ + "program/"; }

 private:
  void WriteRaceFiles() {
    std::string header =
        testsupport::ReadFileBytes(std::string(TRIV_TEST_DATA) + "/reports/SL1.HDR");
    header.replace(0, 65, Fit("SKI CROSS CLUB MONT-SAINTE-ANNE", 65));
    header.replace(65, 65, Fit("PROVINCIAL CUP - SKI CROSS", 65));
    header.replace(4 * 65, 65, Fit("SEEDING AND LADDER", 65));
    const size_t param = header.find("XXX");
    header.replace(param + 3, 43, Fit("08-02-2025/MONT-SAINTE-ANNE/QC", 43));
    header.replace(param + 46, 2, "SX");
    header.replace(param + 48, 1, "M");
    header.replace(param + 49, 3, "NAT");
    // Record 10, the ladder code: none until the qualification results set it.
    header.replace(9 * 65, 65, std::string(65, ' '));
    testsupport::WriteFileBytes(Path("HDR"), header);
    racefile::HDRREAD(Path("HDR"), racefile::HeaderMode::Read);

    testsupport::WriteFileBytes(Path("JRY"),
                                samplerace::JuryRecords(10200, 600, 400, "23456.02.08", "NAT6120"));
    testsupport::WriteFileBytes(Path("FOR"),
                                samplerace::ForerunnerRecords({{"MARC BUILDER CAN", ""},
                                                               {"ALEX FIRST CAN", ""},
                                                               {"SAM SECOND CAN", ""},
                                                               {"", ""},
                                                               {"", ""},
                                                               {"", ""},
                                                               {"", ""},
                                                               {"24/23", ""},
                                                               {"10:00", ""}}));
    testsupport::WriteFileBytes(Path("WTH"),
                                samplerace::WeatherRecords("SUNNY", "PACKED", "-8", "-6", ""));
  }

  void PickRacers() {
    std::string list =
        "Cat,LastName,FirstName,Club,Card,SXCard,Gender,Birth,DHPoints,SLPoints,GSPoints,"
        "SGPoints,SCPoints,SXPoints,SXRank,KKPoints,Group\r\n";
    int rank = 0;
    for (const SkiCrossRacer& r : Racers())
      list += std::string("U21,") + r.last + "," + r.first + "," + r.club + "," + r.card + "," +
              r.card + ",M,2004,,,,,," + r.points + "," + std::to_string(++rank) + ",,\r\n";
    const std::string listPath = folder_ + "NATSX-sample.csv";
    testsupport::WriteFileBytes(listPath, list);
    chosen_ = listPath;
    ASSERT_EQ(points::LoadPointsListToDatabase(), "Okay") << Prompts();
    samplerace::ClearRacerFields();
    racers::AddPickedRacers(*points::PointsRecordset, points::PickRacerLines);
    points::ReleasePickDatabase(true);
    fs::remove(listPath);
    // The contract with the self-test's checks: record N is racer N.
    for (size_t i = 0; i < Racers().size(); ++i) {
      racefile::RacerRecord record;
      ASSERT_TRUE(racefile::ReadRacerFileRecord(Path("RCR"), static_cast<int>(i) + 1, record));
      EXPECT_EQ(Trim(record.Text(rf::Name)).rfind(std::string(Racers()[i].last) + " ", 0), 0u)
          << record.Text(rf::Name);
    }
  }

  // Five top seeds drawn among themselves, the others in order of their points.
  void Draw() {
    samplerace::AnswerAutomaticDraw(dialogs_);
    dialogs_.Answer("frmOptRpt", "cmdOkay");
    dialogs_.Answer("frmOptSrt", "cmdOkay");
    reports::RptId = "RACERBIB";
    racers::BuildRacerIndex(Path("RCR"));
    ASSERT_EQ(startorder::AssignStartPositions(Path("RCR")), 0) << Prompts();
  }

  // The timing program's file of the seeding run.
  void LoadSeedingRun() {
    const std::map<std::string, std::string> bibs = samplerace::BibsByCard(Path("RCR"));
    std::string file;
    for (const SkiCrossRacer& r : Racers()) {
      const std::string bib = bibs.at(r.card);
      file += std::string("MSX1,02-08-2025,") + std::string(3 - bib.size(), ' ') + bib + "," +
              r.run1 + ",   " + r.status1 + ",0,,,0\r\n";
    }
    chosen_ = folder_ + "run1.dat";
    testsupport::WriteFileBytes(chosen_, file);
    dialogs_.Answer("UPDATE RUN number", "2", 1);
    results::LoadKalvoRunTimes();
    fs::remove(chosen_);
  }

  void ReportState() { samplerace::SetCalcReportState(true); }

  // The qualification round report on the total time of the one run: a ladder of 16, a
  // seeding, and the ladder bibs form left as it opens and saved.
  void QualificationResults() {
    ReportState();
    results::UnofficialMode = true;
    results::UfcTotalReport = true;
    results::UfcBestOfReport = false;
    dialogs_.Answer("Indicate the Number of Competitors", "2");
    dialogs_.Answer("Please Pick The Correct Type of Timed Run", "2");
    skicross::ShowLadderBibsForm = [this] {
      ++formsShown_;
      skicross::LadderBibsModel form;
      form.Click(skicross::LadderBibsModel::kNoChange);
      form.Click(skicross::LadderBibsModel::kSave);
    };
    results::RACERUFC("N", true);
    ASSERT_FALSE(results::RptCancel) << Prompts();
    EXPECT_EQ(formsShown_, 1);
    EXPECT_EQ(racefile::LadderCode, "M16");
    // A seeding keeps its non-starter in the ladder: all 16 ranks hold a ladder bib.
    std::vector<bool> ranked(17, false);
    for (int rec = 1; rec <= 16; ++rec) {
      racefile::RacerRecord record;
      ASSERT_TRUE(racefile::ReadRacerFileRecord(Path("RCR"), rec, record));
      const int rank = std::atoi(Trim(record.Text(rf::Place)).c_str());
      ASSERT_TRUE(rank >= 1 && rank <= 16 && !ranked[static_cast<size_t>(rank)]) << rec;
      ranked[static_cast<size_t>(rank)] = true;
      EXPECT_FALSE(Trim(record.Text(rf::LadderBib)).empty()) << rec;
    }
    skicross::ShowLadderBibsForm = nullptr;
    results::UnofficialMode = false;
    reports::RptActive = false;
  }

  // The exchange file for the timing program, standard heat numbers, in the exchange folder.
  void LadderOutput() {
    fs::create_directories(Exchange());
    shell::SetFolderPickerHandler([this](const shell::FolderPickerRequest&) { return Exchange(); });
    dialogs_.Answer(common::GetResString(4525), "1");
    dialogs_.Answer(common::GetResString(2613), "1");
    skicross::LdrOut(false);
    ASSERT_TRUE(skicross::LadderBuildOk) << Prompts();
    ASSERT_TRUE(fs::exists(Exchange() + std::string(kRace) + "-M16.MRC")) << Prompts();
  }

  // The timing program's result file: the exchange file with every heat run. Each heat
  // goes by seed, except that the second seed wins the second and fourth quarter-final,
  // the second semi-final and the big final; the racer who did not start the seeding
  // does not start his quarter-final either and is placed last in it.
  void TimingProgramResults() {
    const std::string mdl = Exchange() + kRace + "-M16.MdL";
    fs::copy_file(Exchange() + kRace + "-M16.MRC", mdl);
    std::vector<Slot> next;
    for (int q = 0; q < 4; ++q) {
      std::vector<Slot> heat = ReadHeat(mdl, 9 + q);
      for (Slot& s : heat)
        if (Trim(s.fields[2]) == DnsBib()) s.fields[4] = "DNS";
      Order(heat, q % 2 == 1);
      const std::string semi = "2_0" + std::to_string(1 + q / 2) + "_";
      const int first = (q % 2) * 2;
      for (size_t p = 0; p < heat.size(); ++p) {
        const std::string code = p < 2
                                     ? semi + std::to_string(first + static_cast<int>(p) + 1)
                                     : "4_0" + std::to_string(p + 1) + "_" + std::to_string(q + 1);
        Finish(mdl, heat[p], static_cast<int>(p) + 1, code);
        if (p < 2) next.push_back(Advance(heat[p], 13 + q / 2, first + static_cast<int>(p) + 1));
      }
    }
    std::vector<Slot> finals;
    for (int h = 13; h <= 14; ++h) {
      std::vector<Slot> heat;
      for (const Slot& s : next)
        if (s.heat == h) heat.push_back(s);
      std::sort(heat.begin(), heat.end(),
                [](const Slot& a, const Slot& b) { return a.slot < b.slot; });
      Order(heat, h == 14);
      const int first = (h - 13) * 2;
      for (size_t p = 0; p < heat.size(); ++p) {
        const int finalSlot = first + static_cast<int>(p % 2) + 1;
        const std::string code = std::string(p < 2 ? "1_01_" : "1_02_") + std::to_string(finalSlot);
        Finish(mdl, heat[p], static_cast<int>(p) + 1, code);
        finals.push_back(Advance(heat[p], p < 2 ? 16 : 15, finalSlot));
      }
    }
    for (int h = 15; h <= 16; ++h) {
      std::vector<Slot> heat;
      for (const Slot& s : finals)
        if (s.heat == h) heat.push_back(s);
      std::sort(heat.begin(), heat.end(),
                [](const Slot& a, const Slot& b) { return a.slot < b.slot; });
      Order(heat, h == 16);
      // The small final's places run 5 to 8.
      const int offset = h == 15 ? 4 : 0;
      for (size_t p = 0; p < heat.size(); ++p) {
        const int place = static_cast<int>(p) + 1 + offset;
        Finish(mdl, heat[p], place,
               std::string(h == 15 ? "2_00_" : "1_00_") + std::to_string(place));
      }
    }
  }

  // The ladder bib of the racer who did not start the seeding.
  std::string DnsBib() const {
    const int count = racefile::RacerFileRecordCount(Path("RCR"));
    for (int rec = 1; rec <= count; ++rec) {
      racefile::RacerRecord record;
      racefile::ReadRacerFileRecord(Path("RCR"), rec, record);
      if (Trim(record.Text(rf::Run1Status)) == "DNS") return Trim(record.Text(rf::LadderBib));
    }
    return "";
  }
  static std::vector<Slot> ReadHeat(const std::string& path, int heat) {
    std::vector<Slot> slots;
    for (int s = 1; s <= 4; ++s) {
      Slot slot;
      slot.heat = heat;
      slot.slot = s;
      skicross::ReadLadderRecord(path, static_cast<int16_t>(heat), static_cast<int16_t>(s),
                                 slot.fields);
      slots.push_back(slot);
    }
    return slots;
  }
  // Finishing order: by seed, a non-starter last; an upset swaps the first two.
  static void Order(std::vector<Slot>& heat, bool upset) {
    std::stable_sort(heat.begin(), heat.end(), [](const Slot& a, const Slot& b) {
      if (a.Dns() != b.Dns()) return b.Dns();
      return a.Seed() < b.Seed();
    });
    if (upset && heat.size() >= 2) std::swap(heat[0], heat[1]);
  }
  static void Finish(const std::string& path, const Slot& s, int place, const std::string& code) {
    skicross::LadderFields f = s.fields;
    f[3] = std::to_string(place);
    f[9] = code;
    skicross::WriteLadderRecord(path, static_cast<int16_t>(s.heat), static_cast<int16_t>(s.slot),
                                f);
  }
  static Slot Advance(const Slot& from, int heat, int slot) {
    Slot s;
    s.heat = heat;
    s.slot = slot;
    s.fields = from.fields;
    s.fields[3] = "0";
    s.fields[4] = "";
    s.fields[5] = std::to_string(slot);
    s.fields[9] = "";
    return s;
  }

  void LoadResults() {
    chosen_ = Exchange() + kRace + "-M16.MdL";
    dialogs_.Answer(common::GetResString(2279), "1");
    ASSERT_TRUE(skicross::LoadLadderResults()) << Prompts();
  }

  // The ski cross points on the seeding run's times, the default points limit.
  void Points() {
    dialogs_.Answer("Calculate the Points based on", "3");
    dialogs_.Answer("Points will be Calculated", "0");
    dialogs_.Answer("Award no points beyond", "1");
    dialogs_.Answer("National Points List", "2025");
    ReportState();
    std::string flag;
    skicross::CalcSkiCrossPoints(flag);
    ASSERT_FALSE(results::RptCancel) << Prompts();
    EXPECT_EQ(flag, "Y");
    reports::RptActive = false;
  }

  void OfficialResults() {
    selftest::SetOfficialReportState(reports::ReadIncludeOptions());
    results::UnofficialMode = false;
    results::RACERSLT("N", true);
    ASSERT_FALSE(results::RptCancel) << Prompts();
  }

  // The page of the loaded ladder, from templates in a program folder of the build's own;
  // no PDF converter is found.
  void LadderReport() {
    fs::create_directories(Program() + "SXRpt");
    fs::copy(std::string(TRIV_SOURCE_DIR) + "/src/resources/programdata/SXRpt", Program() + "SXRpt",
             fs::copy_options::recursive);
    shell::ProgramFolder = Program();
    platform::SaveSetting(common::kProgramTitle, "Settings", skicross::kPdfConverterSetting,
                          folder_ + "no-converter");
    skicross::CurrentLadder.PrintLadder(folder_ + kRace + "-M16.MRC");
    fs::remove_all(Program());
  }

  std::string folder_;
  std::string chosen_;
  int formsShown_ = 0;
  testsupport::ScriptedDialogs dialogs_;
};

// The folder (which changes from build to build) taken out of a file's bytes.
std::string WithoutFolder(std::string bytes, const std::string& folder) {
  for (size_t at; (at = bytes.find(folder)) != std::string::npos;) bytes.erase(at, folder.size());
  return bytes;
}

// name -> bytes: "races/" the race files as the qualification results leave them (the
// information report left out), "golden/SXLADDER/" the outputs of the rest of the chain:
// the exchange folder whole, the result copy, the ski cross points and official results
// files and the ladder report page.
std::map<std::string, std::string> BuildSkiCrossSample() {
  testsupport::TempDir dir;
  testsupport::ResetAllState();
  std::map<std::string, std::string> files;
  const std::string prefix = std::string(kRace) + ".";
  const std::string golden = std::string("golden/") + kRace + "/";
  auto take = [&](const std::string& name, const fs::path& path) {
    EXPECT_TRUE(fs::is_regular_file(path)) << path;
    if (fs::is_regular_file(path))
      files[name] = WithoutFolder(testsupport::ReadFileBytes(path.string()), dir.folder());
  };
  {
    SkiCrossRaceBuilder builder(dir.folder());
    common::SetEndProgramHandler([](int code) {
      throw std::runtime_error("the program ended with " + std::to_string(code));
    });
    try {
      builder.BuildRace();
      if (!::testing::Test::HasFailure()) {
        for (const auto& e : fs::directory_iterator(dir.path())) {
          const std::string name = e.path().filename().string();
          if (e.is_regular_file() && name.rfind(prefix, 0) == 0 && name != prefix + "TMP")
            take("races/" + name, e.path());
        }
        builder.BuildOutputs();
      }
      if (!::testing::Test::HasFailure()) {
        for (const auto& e : fs::directory_iterator(dir.path() / "exchange"))
          take(golden + "exchange/" + e.path().filename().string(), e.path());
        for (const std::string& name :
             {prefix + "CLC", prefix + "OFC", prefix + "SD3", prefix + "SD6", prefix + "SD7",
              std::string(kRace) + "-M16.MRC", std::string(kRace) + "-M16-TMPLDRRPT.HTML"})
          take(golden + name, dir.path() / name);
      }
    } catch (const std::exception& e) {
      ADD_FAILURE() << kRace << ": " << e.what();
    }
    if (::testing::Test::HasFailure()) {
      ADD_FAILURE() << builder.Prompts();
      files.clear();
    }
  }
  testsupport::ResetAllState();
  return files;
}

TEST(SampleSkiCrossRace, RebuildGivesTheCommittedFilesByteForByte) {
  const std::string data = std::string(TRIV_TEST_DATA) + "/selftest/";
  const bool update = std::getenv("TRIV_UPDATE_GOLDEN") != nullptr;
  const std::map<std::string, std::string> files = BuildSkiCrossSample();
  ASSERT_FALSE(files.empty());
  // Not a race of the race checks: no alpine calculation beside it.
  const std::string race = std::string("races/") + kRace + ".";
  EXPECT_FALSE(files.count(race + "SD2"));
  EXPECT_FALSE(files.count(race + "SD6"));
  EXPECT_TRUE(files.count(race + "RCR"));
  EXPECT_TRUE(files.count(race + "HDR"));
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
    if (e.path().filename().string().rfind(std::string(kRace) + ".", 0) == 0) {
      EXPECT_TRUE(files.count("races/" + e.path().filename().string())) << e.path();
    }
  const std::string golden = data + "golden/" + kRace;
  if (fs::exists(golden))
    for (const auto& e : fs::recursive_directory_iterator(golden))
      if (e.is_regular_file()) {
        EXPECT_TRUE(files.count(fs::relative(e.path(), data).generic_string())) << e.path();
      }
}

}  // namespace
