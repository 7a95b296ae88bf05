/*
 * Checks the debug log by comparing the bytes of the file it writes under the HOME folder.
 * DebugLog() gives access to one shared object, so the fixture resets it before and after each
 * test and fixes the clock to make the time stamps predictable. CreateLogFile has to come before
 * writeDebug, and the tests then follow what happens when the file cannot be created or its file
 * number is lost.
 */
#include "common/DebugLog.h"

#include <cstdlib>
#include <filesystem>

#include "CommonFixture.h"

using namespace common;
namespace fs = std::filesystem;

namespace {

class LibDebugLog : public libtest::LibTest {
 protected:
  void SetUp() override {
    LibTest::SetUp();
    // Kept so that TearDown can put it back, because one test changes and then removes the
    // variable. HOME has to be set when the tests start.
    home_ = std::getenv("HOME");
    platform::SetClockOverride({2025, 1, 31, 8, 15, 2});
    DebugLog().Reset();
  }
  void TearDown() override {
    DebugLog().Reset();
    setenv("HOME", home_.c_str(), 1);
    LibTest::TearDown();
  }
  std::string LogFile() const { return home_ + "/debug_Trivenko.txt"; }
  std::string home_;
};

}  // namespace

TEST_F(LibDebugLog, OneLinePerEntryRewrittenAtEveryStart) {
  DebugLog().CreateLogFile("Trivenko");
  EXPECT_EQ(DebugLog().LogPath(), LogFile());
  DebugLog().writeDebug("Trivenko Started");
  // Moving the clock between two entries shows that the stamp is taken at each write, not once
  // when the file is created.
  platform::SetClockOverride({2025, 12, 1, 23, 5, 9});
  DebugLog().writeDebug("6.27.1");
  // Written through at once: a start that dies still leaves its steps.
  EXPECT_EQ(testsupport::ReadFileBytes(LogFile()),
            "2025/01/31 08:15:02 - Trivenko Started\r\n"
            "2025/12/01 23:05:09 - 6.27.1\r\n");

  DebugLog().CreateLogFile("Trivenko");  // the next start
  DebugLog().writeDebug("again");
  EXPECT_EQ(testsupport::ReadFileBytes(LogFile()), "2025/12/01 23:05:09 - again\r\n");
  EXPECT_TRUE(Prompts().empty());
}

TEST_F(LibDebugLog, UnwritableFolderTurnsLoggingOff) {
  // Both ways of having no usable folder are tried: a path that does not exist, then no HOME at
  // all. Each leaves the number at -99, and later writes are dropped without an error or a
  // message.
  setenv("HOME", tmp.file("no/such/folder").c_str(), 1);
  DebugLog().CreateLogFile("Trivenko");
  EXPECT_EQ(DebugLog().FileNumber(), -99);
  DebugLog().writeDebug("lost");
  unsetenv("HOME");
  DebugLog().CreateLogFile("Trivenko");
  EXPECT_EQ(DebugLog().FileNumber(), -99);
  DebugLog().writeDebug("lost");
  EXPECT_EQ(OpenFileCount(), 0);
  EXPECT_TRUE(Prompts().empty());
}

TEST_F(LibDebugLog, FailedWriteReopensForAppending) {
  DebugLog().CreateLogFile("Trivenko");
  DebugLog().writeDebug("one");
  // Remembered so the test can close the log's file behind its back and later give the same number
  // to another file.
  const int number = DebugLog().FileNumber();
  (void)CloseFile(number);  // the log's file is gone from under it
  DebugLog().writeDebug("two");
  EXPECT_EQ(testsupport::ReadFileBytes(LogFile()),
            "2025/01/31 08:15:02 - one\r\n"
            "2025/01/31 08:15:02 - Reopening the Trivenko Debug File\r\n"
            "2025/01/31 08:15:02 - two\r\n");

  // Another routine took the number meanwhile: its file is left alone.
  (void)CloseFile(number);
  // The reopened log is expected to have received the same number again, so closing it frees that
  // number for this file.
  const std::string other = tmp.file("other.txt");
  OpenFile(number, other, FileMode::Output);
  DebugLog().writeDebug("three");
  (void)CloseFile(number);
  EXPECT_EQ(testsupport::ReadFileBytes(other), "");
  // Finding its number in use by a different file, the log must move to a new one instead of
  // writing into "other.txt".
  EXPECT_NE(DebugLog().FileNumber(), number);
  EXPECT_NE(testsupport::ReadFileBytes(LogFile()).find("- three\r\n"), std::string::npos);
}
