/*
 * Checks that reading a race's record files has no side effects on disk, and that writing them
 * does create them or reports why not. The readers run in an empty race folder and must give their
 * answer for no records without making a file, asking the user or leaving a file number open. The
 * shared opening routine is then tested on its own, to separate an absent file from other
 * failures. The last tests run the writers, first normally and then against a device that is
 * always full.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "RecordsFixture.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "racefile/AgeCategory.h"
#include "racefile/FValues.h"
#include "racefile/ForerunnerFile.h"
#include "racefile/HeaderFile.h"
#include "racefile/JuryFile.h"
#include "racefile/RaceFileSet.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFiles.h"
#include "racefile/WeatherFile.h"

using namespace racefile;
namespace fs = std::filesystem;

namespace {

// Uses the fixture's open race SL1, whose temporary folder starts empty; any name that turns up in
// it was put there by the code under test or by the test itself.
class ReadersCreateNothing : public rectest::RecordsTest {
 protected:
  std::vector<std::string> FolderContents() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path()))
      names.push_back(entry.path().filename().string());
    return names;
  }
};

// Every reader of the race record files, run on a race folder that holds no file: each
// answers as for a file without records, shows nothing and leaves the folder empty.
TEST_F(ReadersCreateNothing, EveryReaderLeavesAnEmptyRaceFolderEmpty) {
  struct Case {
    const char* reader;
    std::function<long long()> run;
    long long expected;
  };
  // The expected value differs by reader: the header, jury, forerunner and weather readers answer
  // 1 when there is nothing to read, while the record readers and counters answer 0.
  const Case cases[] = {
      {"HDRREAD READ", [&] { return HDRREAD(Path("HDR"), racefile::HeaderMode::Read); }, 1},
      {"HDRREAD ENTRY", [&] { return HDRREAD(Path("HDR"), racefile::HeaderMode::Entry); }, 1},
      {"HDRREAD CHECK", [&] { return HDRREAD(Path("HDR"), racefile::HeaderMode::Check); }, 1},
      {"ReadJuryFile", [&] { return ReadJuryFile(Path("JRY")); }, 1},
      {"ReadForerunnerFile", [&] { return ReadForerunnerFile(Path("FOR")); }, 1},
      {"ReadWeatherFile", [&] { return ReadWeatherFile(Path("WTH")); }, 1},
      {"GetFValue",
       [&] {
         // With no weather file the value comes from the discipline, 1010 for this one. Starting f
         // at -1 shows that the call really assigned it.
         RaceDiscipline = " G";
         double f = -1;
         points::GetFValue(Path("WTH"), f);
         return static_cast<long long>(f);
       },
       1010},
      {"ReadRacerRecord", [] { return ReadRacerRecord(1); }, 0},
      {"LoadSortedRacers",
       [&] {
         // Starts from a wrong count, so the expected 0 proves that the load resets it and does
         // not merely leave it alone.
         RacerCount = 7;
         LoadSortedRacers(Path("RCR"), 5, "SORT", "D", SortGrouping{true});
         return RacerCount;
       },
       0},
      {"SortRacersByValue", [&] { return SortRacersByValue(Path("RCR"), "N"); }, 0},
      {"AllRacersHaveField", [] { return AllRacersHaveField(35); }, 1},
      {"RacerFileRecordCount", [&] { return RacerFileRecordCount(Path("RCR")); }, 0},
      {"ReadRacerFileRecord",
       [&] {
         RacerRecord record;
         return ReadRacerFileRecord(Path("RCR"), 1, record);
       },
       0},
      {"CheckRecordFiles T", [] { return CheckRecordFiles("T"); }, 1},
      {"CheckRecordFiles T SILENT", [] { return CheckRecordFiles("t", "SILENT"); }, 1},
      {"CalcGroupWidth",
       [] {
         entry::CalcGroupWidth();
         return entry::GroupWidth;
       },
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reader);
    // Prompts pile up over the whole table, so each case compares with the count taken just before
    // it ran.
    const size_t asked = dialogs.Prompts().size();
    EXPECT_EQ(c.run(), c.expected);
    EXPECT_TRUE(FolderContents().empty());
    EXPECT_EQ(dialogs.Prompts().size(), asked);
    EXPECT_EQ(common::OpenFileCount(), 0);
  }
  // A check that asks for a racer file with data still says it is missing.
  EXPECT_FALSE(CheckRecordFiles("RT"));
  EXPECT_TRUE(dialogs.WasAsked("RACER FILE IS EMPTY"));
  EXPECT_TRUE(FolderContents().empty());
}

// The shared opening: only a missing file in an existing folder reads as no records.
TEST_F(ReadersCreateNothing, OpenRecordsIfPresentKeepsOtherFailures) {
  struct Case {
    const char* what;
    std::string path;
    int error;  // 0: opened or absent without error
    long long records;
  };
  // 180 bytes hold two whole records of 75; the 30 left over do not count as a third.
  testsupport::WriteFileBytes(Path("JRY"), std::string(75 * 2 + 30, 'j'));
  fs::create_directories(Path("FOR"));  // a folder where the file would be
  const Case cases[] = {
      {"missing file", Path("HDR"), 0, 0},
      {"file with records", Path("JRY"), 0, 2},
      {"missing folder", dir.file("gone/SL1.HDR"), common::kErrPathNotFound, 0},
      {"folder of that name", Path("FOR"), common::kErrPathFileAccess, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int number = common::GetFreeFile();
    int error = 0;
    // Stays at -1 when the call throws, which the check on the open file number below relies on.
    long long records = -1;
    try {
      records = OpenRecordsIfPresent(number, c.path, 75);
    } catch (const common::RunError& e) {
      error = e.number;
    }
    EXPECT_EQ(error, c.error);
    if (c.error == 0) {
      EXPECT_EQ(records, c.records);
    }
    // The number is open only when records were found: 2 records leave it open, while 0 records or
    // an error must leave it closed. A caller therefore has nothing to close after an absent file.
    EXPECT_EQ(common::IsFileOpen(number), c.records > 0);
    (void)common::CloseFile(number);
  }
  EXPECT_FALSE(fs::exists(Path("HDR")));
  EXPECT_FALSE(fs::exists(dir.file("gone")));
  EXPECT_EQ(testsupport::ReadFileBytes(Path("JRY")).size(), 75u * 2 + 30);
}

// The race's writers still make the files the readers leave alone.
TEST_F(ReadersCreateNothing, WritersStillCreateTheirFiles) {
  // Blank fields are enough: even a race with nothing entered must produce files that are not
  // empty.
  for (int k = 1; k <= 30; ++k) cFLD[k][1].clear();
  WriteHeaderFile();
  WriteJuryFile();
  WriteForerunnerFile();
  WriteWeatherFile();
  WriteRacerFileRecord(Path("RCR"), 1, RacerRecord());
  for (const char* ext : {"HDR", "JRY", "FOR", "WTH", "RCR"}) {
    SCOPED_TRACE(ext);
    EXPECT_TRUE(fs::exists(Path(ext)));
    EXPECT_GT(fs::file_size(Path(ext)), 0u);
  }
}

// A record file written to a full disk is an error for the trap, not a quiet success.
TEST_F(ReadersCreateNothing, AFullDiskReachesTheWritersErrorTrap) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  // Every write to /dev/full fails with "no space left", so a link under the file's name fakes a
  // full disk without filling one.
  fs::create_symlink("/dev/full", Path("JRY"));
  int error = 0;
  try {
    WriteJuryFile();
  } catch (const common::RunError& e) {
    error = e.number;
  }
  EXPECT_EQ(error, common::kErrDiskFull);
  // The writer must close its file on the way out, or the number would stay taken after the error.
  EXPECT_EQ(common::OpenFileCount(), 0);

  fs::create_symlink("/dev/full", Path("RCR"));
  // Cleared so that the jury file's error can't satisfy the check for the racer file.
  error = 0;
  try {
    WriteRacerFileRecord(Path("RCR"), 1, RacerRecord());
  } catch (const common::RunError& e) {
    error = e.number;
  }
  EXPECT_EQ(error, common::kErrDiskFull);
}

}  // namespace
