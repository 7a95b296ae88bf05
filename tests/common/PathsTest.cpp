/*
 * Checks the path helpers first on tables of literal paths and then on real folders. The tables
 * mix Windows and Linux spellings, and each row hands its input to the failure message so that a
 * bad row can be told apart. The later tests make folders under the fixture's temporary folder or
 * under HOME, call the helpers on them and look at the disk through std::filesystem. One rule runs
 * through the tables: a last part with a full stop is a file name, while in the splitting and
 * folder functions one without it counts as a folder.
 */
#include "common/Paths.h"

#include <cstdlib>
#include <filesystem>

#include "CommonFixture.h"

using namespace common;
namespace fs = std::filesystem;

namespace {
class LibPaths : public libtest::LibTest {};
}  // namespace

// Both kinds of separator end the folder part, so the full stop in MY.RACES or j.doe starts no
// extension. Within the file name the extension runs from the first full stop to the end:
// race.old.rcr has the extension OLD.RCR, and AddExt replaces that whole run, giving race.HDR.
TEST_F(LibPaths, ExtensionStartsAtTheFirstFullStopOfTheFileName) {
  struct Case {
    const char* path;
    const char* ext;
    // AddExt takes ext with or without its own full stop. An empty ext still leaves the full stop,
    // so SL1 becomes "SL1.". A path without a file name (closing separator, bare drive, empty
    // text) comes back unchanged.
    const char* added;
    // Upper case and without the full stop: sl1.rcr gives RCR, although AddExt and StripExtension
    // keep the case of the name.
    const char* getExt;
    // A name that begins with its full stop is all extension, so .RCR strips to an empty text.
    const char* stripped;
  };
  const Case cases[] = {
      {"C:\\RACES\\SL1.RCR", "HDR", "C:\\RACES\\SL1.HDR", "RCR", "C:\\RACES\\SL1"},
      {"C:\\RACES\\SL1", ".HDR", "C:\\RACES\\SL1.HDR", "", "C:\\RACES\\SL1"},
      {"C:\\MY.RACES\\SL1.RCR", "HDR", "C:\\MY.RACES\\SL1.HDR", "RCR", "C:\\MY.RACES\\SL1"},
      {"/home/j.doe/races/SL1", "HDR", "/home/j.doe/races/SL1.HDR", "", "/home/j.doe/races/SL1"},
      {"/home/j.doe/races/sl1.rcr", "HDR", "/home/j.doe/races/sl1.HDR", "RCR",
       "/home/j.doe/races/sl1"},
      {"race.old.rcr", "HDR", "race.HDR", "OLD.RCR", "race"},
      {"/races/SL1.OLD.RCR", "HDR", "/races/SL1.HDR", "OLD.RCR", "/races/SL1"},
      {"/home/j.doe/SL1.OLD.RCR", "", "/home/j.doe/SL1.", "OLD.RCR", "/home/j.doe/SL1"},
      {"C:\\RACES\\", "RCR", "C:\\RACES\\", "", "C:\\RACES\\"},
      {"/tmp/triv.x1/", "RCR", "/tmp/triv.x1/", "", "/tmp/triv.x1/"},
      {"C:", "RCR", "C:", "", "C:"},
      {"", "RCR", "", "", ""},
      {"SL1.RCR", "", "SL1.", "RCR", "SL1"},
      {"SL1", "", "SL1.", "", "SL1"},
      {".RCR", "HDR", ".HDR", "RCR", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AddExt(c.path, c.ext), c.added) << c.path;
    EXPECT_EQ(GetExtension(c.path), c.getExt) << c.path;
    EXPECT_EQ(StripExtension(c.path), c.stripped) << c.path;
  }
}

TEST_F(LibPaths, GetPathFolderNormalises) {
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\Races\\SL1.RCR", "C:/Races/"},
      {"C:\\Races\\Events", "C:/Races/Events/"},
      {"C:", "C:"},
      {".x", ""},
      {"", ""},
      {"C:\\A.B\\C\\D.TXT", "C:/A.B/C/"},
      {"q-v-x-consulting-ltd.timing_software\\App\\x.ini",
       "q-v-x-consulting-ltd.timing_software/App/"},
      {"/home/j.doe/races/SL1.RCR", "/home/j.doe/races/"},
      {"/home/j.doe/races/", "/home/j.doe/races/"},
      {"/home/j.doe/races", "/home/j.doe/races/"},
      {"/home/j.doe/races  ", "/home/j.doe/races/"},
      {"C:SL1.RCR", "C:"},
      {"SL1.RCR", ""},  // a bare file name lies in no folder of its own
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(GetPathFolder(in), out) << in;
}

TEST_F(LibPaths, SplitPathAndSplitFilePath) {
  struct Case {
    const char* path;
    const char* drive;
    const char* folder;
    // SplitFilePath differs from SplitPath in this part alone: it turns the slashes and closes the
    // folder with one, /Races/ against \Races. A bare word such as Races gets no slash from
    // either.
    const char* fileFolder;
    // The return value of both functions, empty when the last part has no full stop, as with
    // Events or SL1.
    const char* file;
  };
  const Case cases[] = {
      {"C:\\Races\\SL1.RCR", "C:", "\\Races", "/Races/", "SL1.RCR"},
      {"C:\\Races\\Events", "C:", "\\Races\\Events", "/Races/Events/", ""},
      {"C:\\Races\\", "C:", "\\Races", "/Races/", ""},
      {"SL1.RCR", "", "", "", "SL1.RCR"},
      {"Races", "", "Races", "Races", ""},
      {"C:", "C:", "", "", ""},
      {"  /home/j.doe/races/SL1.RCR ", "", "/home/j.doe/races", "/home/j.doe/races/", "SL1.RCR"},
      {"/home/j.doe/races/SL1", "", "/home/j.doe/races/SL1", "/home/j.doe/races/SL1/", ""},
  };
  for (const auto& c : cases) {
    // The outputs start as x so that a row fails if an empty drive or folder is left unassigned.
    std::string drive = "x", folder = "x";
    EXPECT_EQ(SplitPath(c.path, drive, folder), c.file) << c.path;
    EXPECT_EQ(drive, c.drive) << c.path;
    EXPECT_EQ(folder, c.folder) << c.path;
    // Set back to x, since otherwise a drive left over from SplitPath would pass as the result of
    // SplitFilePath.
    drive = folder = "x";
    EXPECT_EQ(SplitFilePath(c.path, drive, folder), c.file) << c.path;
    EXPECT_EQ(drive, c.drive) << c.path;
    EXPECT_EQ(folder, c.fileFolder) << c.path;
  }
}

// The root, the last folder and the file name stay, and one "..." stands for all the folders
// between. C:\Races\2024\SL1.RCR loses Races, /home/j.doe/races/SL1.RCR loses two folders, and
// C:\Races\SL1.RCR has nothing to lose.
TEST_F(LibPaths, ShortPathForDisplay) {
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\Races\\2024\\SL1.RCR", "C:/.../2024/SL1.RCR"},
      {"C:\\Races\\SL1.RCR", "C:/Races/SL1.RCR"},
      {"C:\\SL1.RCR", "C:/SL1.RCR"},
      {"SL1.RCR", "SL1.RCR"},
      {"", ""},
      {"/home/j.doe/races/SL1.RCR", "/.../races/SL1.RCR"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(ShortPathForDisplay(in), out) << in;
}

TEST_F(LibPaths, RaceFolderUnderDottedTemporaryPath) {
  // mktemp names the folder "triv.XXXXXX": the full stop must not count as an extension.
  const std::string folder = tmp.folder();
  // Guards the test itself: without a full stop in the folder name the checks below would miss the
  // case they are for.
  ASSERT_NE(folder.find('.'), std::string::npos);
  // The name is joined without a separator, so folder() has to end in one.
  const std::string race = folder + "SL1";
  EXPECT_EQ(AddExt(race, "RCR"), folder + "SL1.RCR");
  EXPECT_EQ(AddExt(race + ".RCR", "HDR"), folder + "SL1.HDR");
  EXPECT_EQ(GetExtension(race + ".RCR"), "RCR");
  EXPECT_EQ(GetExtension(folder), "");
  EXPECT_EQ(StripExtension(race + ".RCR"), race);
  EXPECT_EQ(GetPathFolder(race + ".RCR"), folder);
  EXPECT_EQ(GetPathFolder(folder), folder);
  std::string drive, f;
  EXPECT_EQ(SplitFilePath(race + ".RCR", drive, f), "SL1.RCR");
  EXPECT_EQ(f, folder);
  // With a temporary folder /tmp/triv.x1 this expects /.../triv.x1/SL1.RCR. The folder must lie at
  // least one level below the root for the dots to appear.
  EXPECT_EQ(ShortPathForDisplay(race + ".RCR"),
            "/.../" + tmp.path().filename().string() + "/SL1.RCR");

  // The last part has a full stop and is left out as a file name. Races.2024 has one too but is
  // not last, so it is made as a folder.
  MakeFolderPath(folder + "Races.2024/Slalom/SL1.RCR");
  EXPECT_TRUE(fs::is_directory(tmp.path() / "Races.2024" / "Slalom"));
  EXPECT_FALSE(fs::exists(tmp.path() / "Races.2024" / "Slalom" / "SL1.RCR"));
  // Needs the folders made just above. The search ignores case and returns the spelling found on
  // the disk, without a closing slash.
  EXPECT_EQ(FindFolderOnDrives(folder + "races.2024/SLALOM"), folder + "Races.2024/Slalom");
  // The ".." step is resolved before comparing, and the files need not exist: this test never
  // writes SL1.RCR.
  EXPECT_TRUE(SamePath(folder + "Races.2024/../SL1.RCR", race + ".RCR"));
  EXPECT_FALSE(SamePath(folder + "SL1.RCR", folder + "SL2.RCR"));
}

TEST_F(LibPaths, MakeFolderPathCreatesEveryLevel) {
  const std::string base = tmp.folder();
  // Mixed separators are accepted, and 2024 is made as well because it has no full stop.
  MakeFolderPath(base + "Races\\2024");
  EXPECT_TRUE(fs::is_directory(tmp.path() / "Races" / "2024"));
  MakeFolderPath("  " + base + "Races/2024/New/  ");  // existing levels are passed over
  EXPECT_TRUE(fs::is_directory(tmp.path() / "Races" / "2024" / "New"));
  MakeFolderPath(base + "plain.txt");  // a file name is not created
  EXPECT_FALSE(fs::exists(tmp.path() / "plain.txt"));
  MakeFolderPath("");
  // a level that cannot be created (a file stands there) is passed over quietly
  testsupport::WriteFileBytes(tmp.file("blocker"), "x");
  MakeFolderPath(base + "blocker/inner");
  EXPECT_FALSE(fs::exists(tmp.path() / "blocker" / "inner"));
  // Covers all the calls above: neither the empty path nor the blocked level may raise a prompt.
  EXPECT_TRUE(Prompts().empty());
}

TEST_F(LibPaths, FindFolderOnDrivesLooksInHomeAndDataFolder) {
  const std::string home = std::getenv("HOME");
  fs::create_directories(fs::path(home) / "Races" / "Events");
  // Seasons exists only below Trivenko, so the row \Seasons\2025 passes only if that folder is
  // searched as well as the home folder itself.
  fs::create_directories(fs::path(home) / "Trivenko" / "Seasons" / "2025");
  struct Case {
    std::string path;
    std::string found;
  };
  // The drive is dropped and the rest is sought under home in any case, so c:\RACES\events finds
  // Races/Events. A path that ends in a file name is answered with its folder, and a failed search
  // gives an empty text.
  const Case cases[] = {
      {"\\Races\\Events", home + "/Races/Events"},
      {"c:\\RACES\\events", home + "/Races/Events"},
      {"Races/Events/SL1.RCR", home + "/Races/Events"},
      {"\\Seasons\\2025", home + "/Trivenko/Seasons/2025"},
      {home + "/Races", home + "/Races"},
      {"\\Races\\Missing", ""},
      {"ab:\\Races", ""},  // a colon after the second character is no drive
      {"C:\\", ""},        // a root is never reported
      {"/", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FindFolderOnDrives(c.path, "C"), c.found) << c.path;
  // Both trees are removed whole so that a later search under the same HOME does not find them.
  fs::remove_all(fs::path(home) / "Races");
  fs::remove_all(fs::path(home) / "Trivenko");
}
