#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "CommonFixture.h"
#include "common/FileNumbers.h"
#include "common/FileTests.h"
#include "support/ReadOnlyFolder.h"
#include "support/TracedRun.h"

using namespace common;
namespace fs = std::filesystem;

namespace {
class LibFileNumbers : public libtest::LibTest {};
}  // namespace

TEST_F(LibFileNumbers, FileExistsResults) {
  testsupport::WriteFileBytes(tmp.file("empty.RCR"), "");
  testsupport::WriteFileBytes(tmp.file("data.RCR"), "x");
  fs::create_directory(tmp.path() / "folder.RCR");
  struct Case {
    std::string path;
    int result;
    int errState;
  };
  const Case cases[] = {
      {tmp.file("data.RCR"), 1, 0},
      {tmp.file("empty.RCR"), -1, 0},
      {tmp.file("missing.RCR"), 0, -1},
      {tmp.file("nofolder/x.RCR"), 0, -1},
      {tmp.file("folder.RCR"), 0, 2},
      {tmp.file("data.RCR/x"), 0, -1},  // a file used as a folder
      {"", 0, 0},
  };
  for (const auto& c : cases) {
    ErrState = 0;
    EXPECT_EQ(FileExists(c.path), c.result) << c.path;
    EXPECT_EQ(ErrState, c.errState) << c.path;
  }
  EXPECT_TRUE(Prompts().empty());
  EXPECT_EQ(OpenFileCount(), 0) << "every number is closed again";
}

TEST_F(LibFileNumbers, GetFreeFileRangesAndTheLimit) {
  EXPECT_EQ(GetFreeFile(), 1);
  EXPECT_EQ(GetFreeFile(), 1) << "a number is only taken by opening under it";
  const std::string path = tmp.file("shared.txt");
  testsupport::WriteFileBytes(path, "x");
  for (int n = 1; n <= 255; ++n) OpenFile(n, path, FileMode::Input);
  EXPECT_EQ(GetFreeFile(), 256);
  (void)CloseFile(17);
  EXPECT_EQ(GetFreeFile(), 17);
  OpenFile(17, path, FileMode::Input);
  for (int n = 256; n <= 511; ++n) OpenFile(n, path, FileMode::Input);
  EXPECT_TRUE(Prompts().empty());

  EXPECT_EQ(GetFreeFile(), 0);
  EXPECT_EQ(ErrNum, 67);
  EXPECT_EQ(ErrDesc, "Too many files opened");
  ASSERT_EQ(Prompts().size(), 1u);
  EXPECT_NE(Prompts()[0].find("Too many files opened"), std::string::npos);
  EXPECT_EQ(ErrorOf([&] { OpenFile(0, path, FileMode::Input); }), 52);
  CloseAllFiles();
  EXPECT_EQ(OpenFileCount(), 0);
  EXPECT_EQ(GetFreeFile(), 1);
}

TEST_F(LibFileNumbers, OpenErrors) {
  const std::string path = tmp.file("a.txt");
  testsupport::WriteFileBytes(path, "x");
  EXPECT_EQ(ErrorOf([&] { OpenFile(1, tmp.file("missing.txt"), FileMode::Input); }), 53);
  EXPECT_EQ(ErrorOf([&] { OpenFile(1, tmp.file("none/a.txt"), FileMode::Output); }), 76);
  EXPECT_EQ(ErrorOf([&] { OpenFile(1, tmp.folder(), FileMode::Input); }), 75);
  EXPECT_EQ(ErrorOf([&] { OpenFile(512, path, FileMode::Input); }), 52);
  OpenFile(1, path, FileMode::Input);
  // clang-format off
  EXPECT_EQ(ErrorOf([&] { OpenFile(1, path, FileMode::Input); }), 55);
  EXPECT_EQ(ErrorOf([&] { WriteLine(1, "x"); }), 54);
  EXPECT_EQ(ErrorOf([&] { std::string l; ReadLine(2, l); }), 52);
  EXPECT_EQ(ErrorOf([&] { OpenFile(3, tmp.file("missing.RCR"), FileMode::Random, 10, FileAccess::Read); }), 53);
  // clang-format on
  EXPECT_FALSE(fs::exists(tmp.file("missing.RCR")));
}

// A file's failure carries the file and the system's code, so the error dialog can name the
// file and say what went wrong.
TEST_F(LibFileNumbers, FailuresCarryTheFileAndTheSystemsCode) {
  auto failure = [](const std::function<void()>& step) {
    try {
      step();
    } catch (const RunError& e) {
      return FileFailure{e.file, e.number, e.osError};
    }
    return FileFailure{};
  };
  const std::string missing = tmp.file("none/a.txt");
  FileFailure f = failure([&] { OpenFile(1, missing, FileMode::Output); });
  EXPECT_EQ(f.path, missing);
  EXPECT_EQ(f.number, 76);
  EXPECT_EQ(f.osError, ENOENT);
  f = failure([&] { OpenFile(1, tmp.folder(), FileMode::Input); });
  EXPECT_EQ(f.path, tmp.folder());
  EXPECT_EQ(f.osError, EISDIR);
  // A refused write and a refused close name the file written.
  const std::string path = tmp.file("full.txt");
  SetWriteFailure(path);
  OpenFile(1, path, FileMode::Output);
  f = failure([&] { WriteLine(1, "x"); });
  EXPECT_EQ(f.path, path);
  EXPECT_EQ(f.number, 61);
  f = failure([&] { CloseChecked(1); });
  EXPECT_EQ(f.path, path);
  EXPECT_EQ(f.number, 61);
  SetWriteFailure("");
  // A read-only disk: its own words, whatever the error number.
  const std::string folder = tmp.file("ro/");
  fs::create_directories(folder);
  testsupport::WriteFileBytes(folder + "old.txt", "old");
  testsupport::ReadOnlyFolder readOnly(folder);
  if (!readOnly.Made()) GTEST_SKIP() << "no right to mount a folder read-only";
  for (const std::string name : {"old.txt", "new.txt"}) {
    f = failure([&] { OpenFile(1, folder + name, FileMode::Output); });
    EXPECT_EQ(f.path, folder + name);
    EXPECT_EQ(f.osError, EROFS) << name;
    EXPECT_EQ(FileFailureText(f.path, f.number, f.osError),
              "The file " + folder + name + ": the disk or folder is read-only");
  }
  EXPECT_EQ(testsupport::ReadFileBytes(folder + "old.txt"), "old");
}

TEST_F(LibFileNumbers, RandomRecordsFromOne) {
  const std::string path = tmp.file("SL1.JRY");
  {
    FileNumberGuard file(GetFreeFile());
    OpenFile(file.get(), path, FileMode::Random, 5);  // a missing record file is created
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(RecordCount(file.get()), 0);
    PutRecord(file.get(), 1, "AAAAA");
    PutRecord(file.get(), 3, "CC");          // filled with blanks
    PutRecord(file.get(), 2, "BBBBBBBBBB");  // cut to the record length
    EXPECT_EQ(RecordCount(file.get()), 3);
    EXPECT_EQ(GetRecord(file.get(), 2), "BBBBB");
    EXPECT_EQ(GetRecord(file.get(), 4), std::string(5, '\0'));
    EXPECT_EQ(ErrorOf([&] { GetRecord(file.get(), 0); }), 63);
  }
  EXPECT_EQ(OpenFileCount(), 0);
  EXPECT_EQ(testsupport::ReadFileBytes(path), "AAAAABBBBBCC   ");

  // The count is the length over the record length, rounded to the nearest (halves even).
  struct Count {
    size_t bytes;
    int recordLength;
    long long count;
  };
  const Count counts[] = {{12, 5, 2}, {13, 5, 3}, {2, 5, 0},  {3, 5, 1},
                          {6, 4, 2},  {10, 4, 2}, {14, 4, 4}, {2, 4, 0}};
  for (const auto& [bytes, recordLength, count] : counts) {
    testsupport::WriteFileBytes(path, std::string(bytes, 'x'));
    OpenFile(1, path, FileMode::Random, recordLength, FileAccess::Read);
    EXPECT_EQ(RecordCount(1), count) << bytes;
    (void)CloseFile(1);
  }
}

TEST_F(LibFileNumbers, LineEndsWhenReading) {
  const std::string path = tmp.file("lines.txt");
  struct Case {
    std::string bytes;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},
      {"a\rb\r\n\r\nc", {"a", "b", "", "c"}},
      {"a\nb\n", {"a\nb\n"}},
      {"", {}},
      {"\r\n", {""}},
  };
  for (const auto& c : cases) {
    testsupport::WriteFileBytes(path, c.bytes);
    OpenFile(1, path, FileMode::Input);
    std::vector<std::string> lines;
    std::string line;
    while (ReadLine(1, line)) lines.push_back(line);
    EXPECT_TRUE(AtEndOfFile(1));
    (void)CloseFile(1);
    EXPECT_EQ(lines, c.lines) << c.bytes;
  }
  OpenFile(1, path, FileMode::Output);
  WriteLine(1, "x\xE9");
  WriteText(1, "y");
  EXPECT_EQ(CloseFile(1), 0);
  EXPECT_EQ(testsupport::ReadFileBytes(path), "x\xE9\r\ny");
  OpenFile(1, path, FileMode::Append);
  WriteLine(1, "z");
  (void)CloseFile(1);
  EXPECT_EQ(testsupport::ReadFileBytes(path), "x\xE9\r\nyz\r\n");
}

TEST_F(LibFileNumbers, BinaryBytesAndCp1252PathsOnDisk) {
  // A name with an accent is Windows-1252 in memory and UTF-8 on disk.
  const std::string memoryPath = tmp.folder() + "Z\xFCrich.DAT";
  OpenFile(1, memoryPath, FileMode::Binary);
  PutBytes(1, 3, "cd");
  PutBytes(1, 1, "ab");
  EXPECT_EQ(GetBytes(1, 2, 10), "bcd");
  EXPECT_EQ(FileLength(1), 4);
  (void)CloseFile(1);
  EXPECT_TRUE(fs::exists(tmp.path() / "Z\xC3\xBCrich.DAT"));
  EXPECT_EQ(FileExists(memoryPath), 1);
}

TEST_F(LibFileNumbers, FourCharsToSingle) {
  const float value = 7.1f;
  std::string bytes(4, '\0');
  std::memcpy(bytes.data(), &value, 4);  // little-endian machine
  bool failed = true;
  EXPECT_EQ(FourCharsToSingle(bytes, failed), 7.1f);
  EXPECT_FALSE(failed);
  EXPECT_EQ(FourCharsToSingle(bytes + "xyz", failed), 7.1f);

  float blanks;
  std::memcpy(&blanks, "AB  ", 4);
  EXPECT_EQ(FourCharsToSingle("AB", failed), blanks);
  EXPECT_FALSE(failed);
  // no scratch file is left in the current folder
  EXPECT_FALSE(fs::exists("MyMemFile.Dat"));
}

TEST_F(LibFileNumbers, RecordNumberBeyondAnyFileOffset) {
  const std::string path = tmp.file("SL1.JRY");
  OpenFile(1, path, FileMode::Random, 75);
  EXPECT_EQ(ErrorOf([&] { GetRecord(1, 4000000000000000000LL); }), 63);
  EXPECT_EQ(ErrorOf([&] { PutRecord(1, 4000000000000000000LL, "x"); }), 63);
  PutRecord(1, 2, "x");
  EXPECT_EQ(GetRecord(1, 2), "x" + std::string(74, ' '));
  (void)CloseFile(1);
}

// A full disk reaches the one error trap as error 61, whether it shows at the write or at
// the flush that follows it.
TEST_F(LibFileNumbers, AFullDiskIsError61ThroughTheErrorTrap) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  // Through a link of the test's own: a writer that replaced its target wrongly would
  // replace the link, never the machine's device.
  const std::string full = tmp.file("full");
  fs::create_symlink("/dev/full", full);
  dialogs->Answer("Error #", "0");  // Ignore
  const bool ran = TrapErrors("DiskFullTest", [&] {
    FileNumberGuard file(GetFreeFile());
    OpenFile(file.get(), full, FileMode::Output);
    WriteText(file.get(), std::string(100000, 'x'));
    FlushFile(file.get());
  });
  EXPECT_FALSE(ran);
  ASSERT_FALSE(Prompts().empty());
  EXPECT_NE(Prompts().back().find("Error #  61"), std::string::npos) << Prompts().back();
  EXPECT_EQ(OpenFileCount(), 0);
}

namespace {

// The names in the folder, so a test can tell that no temporary was left behind.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

// A whole file reaches its name only at a close that wrote every byte: until then, and after
// any failure, the old file is there byte for byte and no temporary is left.
TEST_F(LibFileNumbers, OutputFilesReplaceTheOldOnlyAtACheckedClose) {
  const std::string path = tmp.file("SL1.CLC");
  const std::string old = "OLD REPORT\r\n";
  struct Case {
    const char* what;
    std::function<void()> write;
    int error;  // 0: the new file is in place
  } cases[] = {
      {"a close after every line",
       [&] {
         FileNumberGuard file(GetFreeFile());
         OpenFile(file.get(), path, FileMode::Output);
         WriteLine(file.get(), "NEW");
         EXPECT_EQ(testsupport::ReadFileBytes(path), old) << "not yet in place";
       },
       0},
      {"a write that fails",
       [&] {
         SetWriteFailure(path);
         FileNumberGuard file(GetFreeFile());
         OpenFile(file.get(), path, FileMode::Output);
         WriteLine(file.get(), "NEW");
       },
       61},
      {"a write that fails while the close succeeds",
       [&] {
         SetWriteFailure(path, WriteFailureScope::WritesOnly);
         FileNumberGuard file(GetFreeFile());
         OpenFile(file.get(), path, FileMode::Output);
         // The routine's own trap went on after the failed write; the close must not put
         // the half-written file in place.
         EXPECT_EQ(ErrorOf([&] { WriteLine(file.get(), "NEW"); }), 61);
       },
       61},
      {"a close that fails (nothing failed before it)",
       [&] {
         SetWriteFailure("SL1.CLC");  // by file name, in any folder
         FileNumberGuard file(GetFreeFile());
         OpenFile(file.get(), path, FileMode::Output);
         file.reset(0);
       },
       61},
      {"an error of the routine half way",
       [&] {
         FileNumberGuard file(GetFreeFile());
         OpenFile(file.get(), path, FileMode::Output);
         WriteLine(file.get(), "HALF");
         throw RunError(kErrSubscript, "Subscript out of range");
       },
       9},
      {"the whole-file writer", [&] { WriteWholeFile(path, "NEW\r\n"); }, 0},
      {"the whole-file writer on a full disk",
       [&] {
         SetWriteFailure(path);
         WriteWholeFile(path, "NEW\r\n");
       },
       61},
  };
  for (const Case& c : cases) {
    testsupport::WriteFileBytes(path, old);
    EXPECT_EQ(ErrorOf(c.write), c.error) << c.what;
    SetWriteFailure("");
    EXPECT_EQ(testsupport::ReadFileBytes(path), c.error == 0 ? "NEW\r\n" : old) << c.what;
    EXPECT_EQ(Names(tmp.path()), std::vector<std::string>{"SL1.CLC"}) << c.what;
    EXPECT_EQ(OpenFileCount(), 0) << c.what;
  }
}

// A small write to a full device fits the buffer: only the close can tell, and the guard
// does not drop what it tells.
TEST_F(LibFileNumbers, TheGuardReportsAFailedClose) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const std::string full = tmp.file("full");
  fs::create_symlink("/dev/full", full);
  {
    const int n = GetFreeFile();
    OpenFile(n, full, FileMode::Output);
    WriteLine(n, "x");
    EXPECT_EQ(CloseFile(n), 61);
  }
  EXPECT_EQ(ErrorOf([&] {
              FileNumberGuard file(GetFreeFile());
              OpenFile(file.get(), full, FileMode::Append);
              WriteLine(file.get(), "x");
            }),
            61);
  EXPECT_EQ(OpenFileCount(), 0);
  EXPECT_TRUE(fs::is_symlink(full)) << "the device is written, not replaced";
}

// Record files are written in place; a failed record write is error 61 and leaves the
// record on disk as it was.
TEST_F(LibFileNumbers, RecordWritesInPlaceReportTheirFailure) {
  const std::string path = tmp.file("SL1.RCR");
  testsupport::WriteFileBytes(path, "AAAABBBB");
  SetWriteFailure(path);
  EXPECT_EQ(ErrorOf([&] {
              FileNumberGuard file(GetFreeFile());
              OpenFile(file.get(), path, FileMode::Random, 4);
              EXPECT_EQ(GetRecord(file.get(), 2), "BBBB") << "reading is not writing";
              PutRecord(file.get(), 2, "CCCC");
            }),
            61);
  EXPECT_EQ(ErrorOf([&] {
              FileNumberGuard file(GetFreeFile());
              OpenFile(file.get(), path, FileMode::Random, 4, FileAccess::Read);
              EXPECT_EQ(GetRecord(file.get(), 1), "AAAA");
            }),
            0)
      << "a file only read closes without error";
  SetWriteFailure("");
  EXPECT_EQ(testsupport::ReadFileBytes(path), "AAAABBBB");
}

// One refused write (or flush) is a device I/O error (57) for that write alone: the routine
// goes on, every later write and flush reaches the file, and the close succeeds. Records
// and appended lines written in place keep all but the refused one; a whole file with a
// refused write or flush still never replaces the old one.
TEST_F(LibFileNumbers, OneRefusedWriteLetsTheFileGoOnAndClose) {
  const std::string path = tmp.file("SL1.RCR");
  const std::string old = "xxxxyyyyzzzz";
  struct Case {
    const char* what;
    FileMode mode;
    WriteFailureScope scope;
    int passing;
    std::vector<int> errors;  // of the three writes (each with its flush for OneFlush)
    int closeError;
    std::string after;
  } cases[] = {
      {"the second of three records",
       FileMode::Random,
       WriteFailureScope::OneWrite,
       1,
       {0, 57, 0},
       0,
       "AAAAyyyyCCCC"},
      {"the first of three records",
       FileMode::Random,
       WriteFailureScope::OneWrite,
       0,
       {57, 0, 0},
       0,
       "xxxxBBBBCCCC"},
      {"the last of three appended",
       FileMode::Append,
       WriteFailureScope::OneWrite,
       2,
       {0, 0, 57},
       0,
       "xxxxyyyyzzzzAAAABBBB"},
      {"the second write of a whole file",
       FileMode::Output,
       WriteFailureScope::OneWrite,
       1,
       {0, 57, 0},
       57,
       old},
      {"the first flush of records",
       FileMode::Random,
       WriteFailureScope::OneFlush,
       0,
       {57, 0, 0},
       0,
       "AAAABBBBCCCC"},
      {"the third flush of a whole file",
       FileMode::Output,
       WriteFailureScope::OneFlush,
       2,
       {0, 0, 57},
       57,
       old},
  };
  const std::string records[] = {"AAAA", "BBBB", "CCCC"};
  for (const Case& c : cases) {
    testsupport::WriteFileBytes(path, old);
    SetWriteFailure(path, c.scope, c.passing);
    const int n = GetFreeFile();
    OpenFile(n, path, c.mode, c.mode == FileMode::Random ? 4 : 0);
    for (int r = 0; r < 3; ++r) {
      const int error = ErrorOf([&] {
        if (c.mode == FileMode::Random) PutRecord(n, r + 1, records[r]);
        else WriteText(n, records[r]);
        if (c.scope == WriteFailureScope::OneFlush) FlushFile(n);
      });
      EXPECT_EQ(error, c.errors[static_cast<size_t>(r)]) << c.what << ", write " << r + 1;
    }
    EXPECT_EQ(CloseFile(n), c.closeError) << c.what;
    SetWriteFailure("");
    EXPECT_EQ(testsupport::ReadFileBytes(path), c.after) << c.what;
    EXPECT_EQ(Names(tmp.path()), std::vector<std::string>{"SL1.RCR"}) << c.what;
    EXPECT_EQ(OpenFileCount(), 0) << c.what;
  }
}

// A file that may not be written may not be replaced; a new file keeps the old one's mode.
TEST_F(LibFileNumbers, ReplacedFilesKeepTheirPermissions) {
  const std::string path = tmp.file("SL1.INC");
  testsupport::WriteFileBytes(path, "C\r\n");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  WriteWholeFile(path, "N\r\n");
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(testsupport::ReadFileBytes(path), "N\r\n");
}

// Two numbers open on one record file see each other's writes at once, across the file's
// read pages (records of 243 bytes straddle them), beyond the end (a hole reads as NUL), and
// the bytes outside the layer match; a failed write is 61 and the next read is the file's.
TEST_F(LibFileNumbers, RecordFilesOpenTwiceSeeEachOthersWrites) {
  const std::string path = tmp.file("SL1.RCR");
  constexpr int kLength = 243;
  std::string bytes;
  for (int r = 1; r <= 200; ++r) bytes += std::string(kLength, static_cast<char>('A' + r % 26));
  testsupport::WriteFileBytes(path, bytes);
  const auto record = [&](int r) { return bytes.substr((r - 1) * kLength, kLength); };
  OpenFile(1, path, FileMode::Random, kLength, FileAccess::Read);
  OpenFile(2, path, FileMode::Random, kLength);
  for (int r : {1, 67, 68, 135, 200}) EXPECT_EQ(GetRecord(1, r), record(r)) << r;
  const std::string changed(kLength, '#');
  for (int r : {67, 68, 135}) {  // 67 and 135 cross a page edge
    PutRecord(2, r, changed);
    EXPECT_EQ(GetRecord(1, r), changed) << r;
    bytes.replace((r - 1) * kLength, kLength, changed);
  }
  EXPECT_EQ(testsupport::ReadFileBytes(path), bytes) << "each write is in the file at once";
  PutRecord(2, 203, changed);  // past the end: records 201 and 202 are a hole
  EXPECT_EQ(RecordCount(1), 203);
  EXPECT_EQ(GetRecord(1, 201), std::string(kLength, '\0'));
  EXPECT_EQ(GetRecord(1, 203), changed);
  EXPECT_EQ(GetRecord(1, 204), std::string(kLength, '\0'));
  EXPECT_EQ(CloseFile(2), 0);

  // A number opened later, while the first is still open, reads what was written.
  SetWriteFailure(path);
  OpenFile(2, path, FileMode::Random, kLength);
  EXPECT_EQ(GetRecord(2, 68), changed);
  EXPECT_EQ(ErrorOf([&] { PutRecord(2, 1, changed); }), 61);
  EXPECT_EQ(GetRecord(1, 1), record(1)) << "a failed write leaves the record as it was";
  EXPECT_EQ(GetRecord(2, 1), record(1));
  EXPECT_EQ(CloseFile(2), 61) << "the failed write is reported again at the close";
  SetWriteFailure("");
  EXPECT_EQ(CloseFile(1), 0);
  EXPECT_EQ(OpenFileCount(), 0);
}

// Records on both sides of the first gigabyte, where pages are kept by key instead of by
// place: read before they are written, and seen changed through the other number after.
TEST_F(LibFileNumbers, RecordsPastTheFirstGigabyteAreSharedToo) {
  const std::string path = tmp.file("FAR.RCR");
  constexpr int kLength = 243;
  OpenFile(1, path, FileMode::Random, kLength);
  PutRecord(1, 1, "first");
  OpenFile(2, path, FileMode::Random, kLength, FileAccess::Read);
  const long long edge = (1LL << 30) / kLength + 1;  // the record across the first gigabyte
  for (const long long r : {edge - 1, edge, edge + 1}) {
    EXPECT_EQ(GetRecord(2, r), std::string(kLength, '\0')) << r;
    const std::string text = "record " + std::to_string(r);
    PutRecord(1, r, text);
    EXPECT_EQ(GetRecord(2, r), text + std::string(kLength - text.size(), ' ')) << r;
  }
  EXPECT_EQ(GetRecord(2, 1), "first" + std::string(kLength - 5, ' '));
  EXPECT_EQ(RecordCount(2), edge + 1);
  EXPECT_EQ(CloseFile(2), 0);
  EXPECT_EQ(CloseFile(1), 0);
}

// A race file that is a symbolic link stays one: every whole-file writer (an Output file, a
// work copy put in place) replaces the target's bytes, keeps its mode and leaves no
// temporary beside the link or the target.
TEST_F(LibFileNumbers, WholeFilesWrittenThroughALinkReplaceItsTarget) {
  fs::create_directory(tmp.path() / "store");
  fs::create_directory(tmp.path() / "race");
  const std::string target = tmp.file("store/SL1.CLC");
  const std::string link = tmp.file("race/SL1.CLC");
  const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  struct Case {
    const char* what;
    std::function<void()> write;
  } cases[] = {
      {"an Output file", [&] { WriteWholeFile(link, "NEW\r\n"); }},
      {"a work copy put in place",
       [&] {
         const std::string work = tmp.file("race/SL1.CLC.work");
         testsupport::WriteFileBytes(work, "NEW\r\n");
         EXPECT_EQ(PutFileInPlace(work, link), 0);
       }},
  };
  for (const Case& c : cases) {
    testsupport::WriteFileBytes(target, "OLD\r\n");
    fs::permissions(target, mode);
    fs::remove(link);
    fs::create_symlink("../store/SL1.CLC", link);
    c.write();
    EXPECT_TRUE(fs::is_symlink(link)) << c.what;
    EXPECT_EQ(fs::read_symlink(link), "../store/SL1.CLC") << c.what;
    EXPECT_EQ(testsupport::ReadFileBytes(target), "NEW\r\n") << c.what;
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, mode) << c.what;
    EXPECT_EQ(Names(tmp.path() / "store"), std::vector<std::string>{"SL1.CLC"}) << c.what;
    EXPECT_EQ(Names(tmp.path() / "race"), std::vector<std::string>{"SL1.CLC"}) << c.what;
  }
}

TEST_F(LibFileNumbers, WriterTemporaryNames) {
  struct Case {
    const char* name;
    bool temporary;
  };
  const Case cases[] = {
      {"SL1.CLC.~0123456789ab.tmp", true},  {"SL1.~fedcba987654.tmp", true},
      {"SL1.CLC.~0123456789a.tmp", false},  {"SL1.CLC.~0123456789AB.tmp", false},
      {"SL1.CLC.0123456789ab.tmp", false},  {"SL1.CLC.~0123456789ab.txt", false},
      {".~0123456789ab.tmp", false},        {"SL1.CLC", false},
      {"SL1.CLC.~0123456789ag.tmp", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsWriterTemporaryName(c.name), c.temporary) << c.name;
}

namespace {

constexpr const char* kDurableCalls = "openat,open,fsync,fdatasync,rename,renameat,renameat2";

// The descriptor an open of a name ending so returned in the trace, -1 when none.
int OpenedDescriptor(const std::string& line, const std::string& nameEnd) {
  if (line.find("open") == std::string::npos) return -1;
  const size_t name = line.find(nameEnd + "\"");
  const size_t result = line.rfind("= ");
  if (name == std::string::npos || result == std::string::npos) return -1;
  return std::atoi(line.c_str() + result + 2);
}

bool SyncOf(const std::string& line, int fd) {
  const std::string f = "(" + std::to_string(fd) + ")";
  return (line.find("fsync" + f) != std::string::npos ||
          line.find("fdatasync" + f) != std::string::npos) &&
         line.find("= 0") != std::string::npos;
}

}  // namespace

// What the traced run writes: a whole file twice and records through two numbers.
TEST_F(LibFileNumbers, TracedWrites) {
  const char* folder = std::getenv("TRIV_TRACED_FOLDER");
  if (!folder) GTEST_SKIP() << "run under strace by WritesAreSyncedBeforeTheyCount";
  const std::string base = std::string(folder) + "/";
  WriteWholeFile(base + "SL1.CLC", "FIRST\r\n");
  WriteWholeFile(base + "SL1.CLC", "SECOND\r\n");
  FileNumberGuard one(GetFreeFile());
  OpenFile(one.get(), base + "SL1.RCR", FileMode::Random, 4);
  FileNumberGuard two(GetFreeFile());
  OpenFile(two.get(), base + "SL1.RCR", FileMode::Random, 4);
  for (int r = 1; r <= 20; ++r) PutRecord(r % 2 ? one.get() : two.get(), r, "AAAA");
}

// Every rename of a whole file comes after its temporary was synced and is followed by a
// sync of the folder; records written in place are synced once, at the last close.
TEST_F(LibFileNumbers, WritesAreSyncedBeforeTheyCount) {
  if (std::getenv("TRIV_TRACED_FOLDER")) GTEST_SKIP() << "the traced run itself";
  const std::vector<std::string> trace =
      testsupport::TracedRun("LibFileNumbers.TracedWrites", tmp.file("strace.log"), kDurableCalls,
                             "TRIV_TRACED_FOLDER", tmp.path().string());
  if (trace.empty()) GTEST_SKIP() << "strace is missing or may not trace here";
  EXPECT_EQ(testsupport::ReadFileBytes(tmp.file("SL1.CLC")), "SECOND\r\n");
  const std::string folderName = tmp.path().filename().string();
  int temporary = -1, folder = -1, racer = -1, renames = 0, folderSyncs = 0, racerSyncs = 0;
  bool temporarySynced = false;
  for (const std::string& line : trace) {
    if (const int fd = OpenedDescriptor(line, ".tmp"); fd >= 0) {
      temporary = fd;
      temporarySynced = false;
    } else if (temporary >= 0 && SyncOf(line, temporary)) {
      temporarySynced = true;
    } else if (line.find("rename") != std::string::npos &&
               line.find("SL1.CLC\"") != std::string::npos) {
      ++renames;
      EXPECT_TRUE(temporarySynced) << "renamed before its bytes were synced: " << line;
      temporary = -1;
    } else if (const int dir = OpenedDescriptor(line, folderName);
               dir >= 0 && line.find("O_DIRECTORY") != std::string::npos) {
      EXPECT_EQ(folderSyncs, renames - 1) << "the folder is synced after its rename: " << line;
      folder = dir;
    } else if (folder >= 0 && SyncOf(line, folder)) {
      ++folderSyncs;
      folder = -1;
    } else if (const int fd = OpenedDescriptor(line, "SL1.RCR"); fd >= 0 && racer < 0) {
      racer = fd;
    } else if (racer >= 0 && SyncOf(line, racer)) {
      ++racerSyncs;
    }
  }
  EXPECT_EQ(renames, 2);
  EXPECT_EQ(folderSyncs, 2);
  // Both numbers on the racer file share its pages; twenty records, one sync, at the close
  // of the last number (the first one opened).
  EXPECT_EQ(racerSyncs, 1);
}
