#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "CommonFixture.h"
#include "common/FileNumbers.h"
#include "common/FileTests.h"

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
  dialogs->Answer("Error #", "0");  // Ignore
  const bool ran = TrapErrors("DiskFullTest", [] {
    FileNumberGuard file(GetFreeFile());
    OpenFile(file.get(), "/dev/full", FileMode::Output);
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
  {
    const int n = GetFreeFile();
    OpenFile(n, "/dev/full", FileMode::Output);
    WriteLine(n, "x");
    EXPECT_EQ(CloseFile(n), 61);
  }
  EXPECT_EQ(ErrorOf([] {
              FileNumberGuard file(GetFreeFile());
              OpenFile(file.get(), "/dev/full", FileMode::Append);
              WriteLine(file.get(), "x");
            }),
            61);
  EXPECT_EQ(OpenFileCount(), 0);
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
