// What both run-time loaders refuse, as one table of files: a bad line is named with its
// line and its racer keeps no time from it; a file that cannot be loaded as a whole is
// refused before anything is stored; no text from a file goes into a message longer than
// its excerpt.
#include "results/RunTimeLoad.h"

#include <filesystem>

#include <sys/stat.h>

#include "LoadFixture.h"
#include "results/CsvLoad.h"
#include "results/KalvoLoad.h"

namespace {

using loadtest::Racer;

enum class Format { Timing, Described };

struct BadFile {
  const char* name;
  Format format;
  std::string bytes;
  std::vector<std::string> shown;  // texts of the prompts, in this order
  bool refused;                    // the whole file: the racer file stays as it was
  const char* misleading = "";     // a text no prompt may hold
};

// The timing program's line start, and a good line of bib 1.
const std::string kLine = "MG 1,12-01-2025,";
const std::string kGoodTiming = kLine + "  1,45.10,,0,,,0\r\n";

// The text in UTF-16, low byte first, with or without its byte-order mark.
std::string Utf16(const std::string& text, bool mark) {
  std::string out = mark ? "\xFF\xFE" : "";
  for (const char c : text) {
    out += c;
    out += '\0';
  }
  return out;
}

const std::string kLong(1 << 20, 'x');

class RunTimeLoadTest : public loadtest::LoadTest, public ::testing::WithParamInterface<BadFile> {
 protected:
  void SetUp() override {
    LoadTest::SetUp();
    results::ShowCsvDescription = [] { results::ConfirmCsvDescription("1", "2", "3"); };
  }
};

TEST_P(RunTimeLoadTest, NamesWhatItRefusesAndStoresNothingOfIt) {
  const BadFile& file = GetParam();
  WriteRacers({{1}, {2}, {3}});
  dialogs.Answer("UPDATE RUN number", "2");  // run 1
  dialogs.Answer("Skipping Record", "1");    // &Okay: the next line
  dialogs.Answer("DATE CHECK FAILED", "1");  // &Load
  if (file.format == Format::Timing) {
    ChooseFile("Run1.dat", file.bytes);
    results::LoadKalvoRunTimes();
  } else {
    ChooseFile("times.csv", file.bytes);
    results::LoadCsvRunTimes();
  }
  size_t at = 0;
  for (const std::string& text : file.shown) {
    bool found = false;
    for (; at < dialogs.Prompts().size() && !found; ++at)
      found = dialogs.Prompts()[at].find(text) != std::string::npos;
    EXPECT_TRUE(found) << text.substr(0, 200);
  }
  for (const std::string& prompt : dialogs.Prompts()) {
    EXPECT_LT(prompt.size(), 400u) << prompt.substr(0, 200);
    if (*file.misleading) {
      EXPECT_EQ(prompt.find(file.misleading), std::string::npos) << prompt;
    }
  }
  if (file.refused) {
    ExpectUntouched();
  } else {
    EXPECT_EQ(Field(1, 15), "045.10");
    EXPECT_EQ(Field(2, 15), "      ");  // nothing from the bad line
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, RunTimeLoadTest,
    ::testing::Values(
        BadFile{"TimingSecondsOfSixty",
                Format::Timing,
                kGoodTiming + kLine + "  2,1:60.00,,0,,,0\r\n",
                {"Run Time is Not Valid - Skipping Record\r\nLine 2: MG 1,12-01-2025,  2,1:60.00,"},
                false},
        BadFile{"TimingMinutesOfSixty",
                Format::Timing,
                kGoodTiming + kLine + "  2,1:60:00,,0,,,0\r\n",
                {"Run Time is Not Valid - Skipping Record\r\nLine 2:"},
                false},
        BadFile{"TimingLastLineCutInItsTime",
                Format::Timing,
                kGoodTiming + kLine + "  2,46.",
                {"Line has too few Fields - Skipping Record\r\nLine 2: MG 1,12-01-2025,  2,46."},
                false},
        BadFile{"TimingLineCutAfterItsTime",
                Format::Timing,
                kGoodTiming + kLine + "  2,46.10,,0\r\n",
                {"Line has too few Fields - Skipping Record\r\nLine 2:"},
                false},
        BadFile{"TimingBibTwice",
                Format::Timing,
                kGoodTiming + kLine + "  2,46.00,,0,,,0\r\n" + kLine + "001,47.00,,0,,,0\r\n",
                {"Bib 1 is in the file more than once (lines 1 and 3): which time is right cannot "
                 "be told - nothing was loaded"},
                true},
        // A field longer than any a timing file has makes a bad line, named with its length.
        BadFile{"TimingLongFields",
                Format::Timing,
                kGoodTiming + "MG 1," + std::string(1 << 20, '9') + ",  2,45.10,,0,,,0\r\n" +
                    kLine + "  2," + kLong + ",,0,,,0\r\n",
                {"Field 2 of the line is 1048576 characters long, and no field of a timing file "
                 "has more than 40 - Skipping Record\r\nLine 2: MG 1," +
                     std::string(55, '9') + "...",
                 "Field 4 of the line is 1048576 characters long, and no field of a timing file "
                 "has more than 40 - Skipping Record\r\nLine 3: " +
                     kLine + "  2," + std::string(40, 'x') + "..."},
                false,
                "DATE CHECK FAILED"},
        BadFile{"TimingUtf16",
                Format::Timing,
                Utf16(kGoodTiming, true),
                {"The file is in an encoding the program does not read (UTF-16) - save it as plain "
                 "text (ANSI or UTF-8) and load it again - nothing was loaded\r\nRun1.dat"},
                true,
                "WRONG GENDER"},
        BadFile{"TimingUtf16WithoutMark",
                Format::Timing,
                Utf16(kGoodTiming, false),
                {"encoding the program does not read (UTF-16)"},
                true,
                "WRONG GENDER"},
        BadFile{"DescribedSecondsOfSixty",
                Format::Described,
                "Bib,Time,Status\r\n1,45.10,\r\n2,1:60.00,\r\n",
                {"Run Time is Not Valid - Skipping Record\r\nLine 3: 2,1:60.00,"},
                false},
        BadFile{"DescribedLastLineCutInItsTime",
                Format::Described,
                "1,45.10,\r\n2,46.",
                {"Line has too few Fields - Skipping Record\r\nLine 2: 2,46."},
                false},
        BadFile{"DescribedBibTwice",
                Format::Described,
                "1,45.10,\r\n2,46.00,\r\n01,47.00,\r\n",
                {"Bib 1 is in the file more than once (lines 1 and 3)"},
                true},
        BadFile{"DescribedLongFields",
                Format::Described,
                "1,45.10,\r\n" + std::string(1 << 20, '0') + "2,,\r\n2," + kLong + ",\r\n",
                {"Bib " + std::string(60, '0') + "... has no Time or Status - Skipping Record",
                 "Run Time is Not Valid - Skipping Record\r\nLine 3: 2," + std::string(58, 'x') +
                     "..."},
                false},
        BadFile{"DescribedEmpty",
                Format::Described,
                "",
                {"Indicated CSV FILE IS EMPTY\r\ntimes.csv"},
                true,
                "Kalvo"},
        BadFile{"DescribedBlankLinesOnly",
                Format::Described,
                "\r\n   \r\n",
                {"Indicated CSV FILE IS EMPTY\r\ntimes.csv"},
                true,
                "Kalvo"},
        BadFile{"DescribedUtf16",
                Format::Described,
                Utf16("1,45.10,\r\n2,46.00,\r\n", true),
                {"encoding the program does not read (UTF-16)"},
                true,
                "Greater than the number of fields"}),
    [](const auto& info) { return std::string(info.param.name); });

// A racer file linked onto another file system (a tmpfs): the work copy is made beside the
// link's target, so its rename stays on that file system; the link stays a link.
class RunTimeLoadThroughALink : public loadtest::LoadTest {};

TEST_F(RunTimeLoadThroughALink, LoadsOntoTheTargetOnAnotherFileSystem) {
  struct stat here {
  }, shm{};
  if (::stat(std::filesystem::path(RacerPath()).parent_path().c_str(), &here) != 0 ||
      ::stat("/dev/shm", &shm) != 0 || here.st_dev == shm.st_dev)
    GTEST_SKIP() << "no other file system beside the test folder";
  const std::filesystem::path store =
      std::filesystem::path("/dev/shm") /
      ("triv-link-" + std::filesystem::path(RacerPath()).parent_path().filename().string());
  std::filesystem::create_directories(store);
  struct Cleanup {
    std::filesystem::path folder;
    ~Cleanup() {
      std::error_code ec;
      std::filesystem::remove_all(folder, ec);
    }
  } cleanup{store};
  WriteRacers({{1}, {2}});
  const std::filesystem::path target = store / "SL1.RCR";
  std::filesystem::copy_file(RacerPath(), target);
  std::filesystem::remove(RacerPath());
  std::filesystem::create_symlink(target, RacerPath());
  ChooseFile("Run1.dat", kGoodTiming);
  dialogs.Answer("UPDATE RUN number", "2");  // run 1
  results::LoadKalvoRunTimes();
  EXPECT_EQ(Count("Error #"), 0);
  EXPECT_EQ(Field(1, 15), "045.10");
  EXPECT_TRUE(results::RecalcNeeded);
  EXPECT_TRUE(std::filesystem::is_symlink(RacerPath()));
  EXPECT_EQ(std::filesystem::read_symlink(RacerPath()), target);
  EXPECT_EQ(WorkCopyLeft(), "");
  std::vector<std::string> inStore;
  for (const auto& entry : std::filesystem::directory_iterator(store))
    inStore.push_back(entry.path().filename().string());
  EXPECT_EQ(inStore, std::vector<std::string>{"SL1.RCR"});
}

}  // namespace
