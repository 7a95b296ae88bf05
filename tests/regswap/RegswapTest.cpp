/*
 * Checks the installing of a chosen registration file as "LGR Registration.ini" in a program
 * folder. The helper Install writes the chosen file, hands the installer a pair of callbacks in
 * place of the file picker and the message box, and collects the messages shown. The tests then
 * compare three things: the outcome returned, the message, and the bytes found in the folder.
 * Whenever an install is refused or fails, a registration file already there must stay as it was.
 */
#include "regswap/Regswap.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/FileNumbers.h"
#include "support/ResetState.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The [VERSION] section is what makes a file acceptable. The two contents differ, so comparing
// bytes tells which file is installed.
constexpr const char* kNewFile = "[VERSION]\r\nLGR 2026-B\r\n[K1-GROUPS]\r\n07,Red,Blue\r\n";
constexpr const char* kOldFile = "[VERSION]\r\nLGR 2025-A\r\n";

class Regswap : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::ResetAllState(); }
  void TearDown() override { testsupport::ResetAllState(); }

  // Installs the file chosen (written first with the content given) into the folder.
  regswap::Outcome Install(const std::string& folder, const std::string& chosen,
                           const std::string& content = kNewFile) {
    // An empty path stands for a cancelled choice, so no file is written for it.
    if (!chosen.empty()) {
      fs::create_directories(fs::path(chosen).parent_path());
      testsupport::WriteFileBytes(chosen, content);
    }
    // Cleared on each call, so the tests see only the messages of the latest install.
    messages.clear();
    // The first callback answers with the chosen path; the second records a message as "title:
    // text", the form the tests compare with.
    regswap::Edge edge{[&] { return chosen; },
                       [&](const std::string& text, const std::string& title) {
                         messages.push_back(title + ": " + text);
                       }};
    return regswap::InstallRegistration(folder, edge);
  }
  std::string Installed(const std::string& folder) const {
    // The file name is appended directly, so the folder passed in must end with a slash.
    return testsupport::ReadFileBytes(folder + "LGR Registration.ini");
  }

  testsupport::TempDir dir;
  std::vector<std::string> messages;
};

TEST_F(Regswap, TheNameUnderTestStopsAtTheFirstFullStop) {
  struct Case {
    const char* file;
    bool passes;
    const char* name;
  };
  // The name is put in capitals, cut at its first full stop, and must begin with "LGR REG", blank
  // included. "LGR.REG.ini" is cut to "LGR" and fails, while "LGR REG.txt" passes because the
  // extension plays no part.
  const Case cases[] = {
      {"LGR Registration 2025.ini", true, "LGR REGISTRATION 2025"},
      {"lgr registration.INI", true, "LGR REGISTRATION"},
      {"LGR REG.txt", true, "LGR REG"},
      {"Registration LGR.ini", false, "REGISTRATION LGR"},
      {"LGRREG.ini", false, "LGRREG"},
      {"LGR.REG.ini", false, "LGR"},
  };
  for (const Case& c : cases) {
    // The full stop in "new.folder" shows that the cut applies to the file name and not to the
    // whole path.
    const std::string path = dir.folder() + "new.folder/" + c.file;
    EXPECT_EQ(regswap::NameUnderTest(path), c.name) << c.file;
    EXPECT_EQ(regswap::HasRegistrationName(path), c.passes) << c.file;
    const std::string target = dir.folder() + "prog/";
    // Removing the folder keeps an earlier case's file from passing for this one's. It also means
    // an accepted file must be installed into a folder that does not exist yet.
    fs::remove_all(target);
    EXPECT_EQ(Install(target, path),
              c.passes ? regswap::Outcome::Installed : regswap::Outcome::Refused)
        << c.file;
    ASSERT_EQ(messages.size(), 1u) << c.file;
    EXPECT_EQ(messages[0], std::string("Regswap Message: ") +
                               (c.passes ? regswap::kReplacedText : regswap::kRefusedText))
        << c.file;
    EXPECT_EQ(fs::exists(target + "LGR Registration.ini"), c.passes) << c.file;
  }
}

TEST_F(Regswap, CancelInstallsNothingAndSaysNothing) {
  EXPECT_EQ(Install(dir.folder(), ""), regswap::Outcome::Cancelled);
  EXPECT_TRUE(messages.empty());
  // The whole temporary folder must be empty, so a stray working file would be noticed too.
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST_F(Regswap, ANewFileReplacesTheOldOne) {
  testsupport::WriteFileBytes(dir.file("LGR Registration.ini"), kOldFile);
  EXPECT_EQ(Install(dir.folder(), dir.file("in/LGR Registration.ini")),
            regswap::Outcome::Installed);
  EXPECT_EQ(Installed(dir.folder()), kNewFile);
  // Nothing is left beside it.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.path()))
    names.push_back(entry.path().filename().string());
  // A directory is listed in no fixed order, so the names are sorted before they are compared.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"LGR Registration.ini", "in"}));
  // Choosing the installed file itself keeps it.
  EXPECT_EQ(Install(dir.folder(), dir.file("LGR Registration.ini"), kNewFile),
            regswap::Outcome::Installed);
  EXPECT_EQ(Installed(dir.folder()), kNewFile);
}

TEST_F(Regswap, AFileWithoutAVersionSectionIsRefusedLikeABadName) {
  testsupport::WriteFileBytes(dir.file("LGR Registration.ini"), kOldFile);
  // All three carry a proper name and fail by content alone: no version section, nothing at all,
  // and binary data. The last literal is in two parts because the E of "ELF" is a hex digit and
  // would be drawn into the escape.
  for (const char* content : {"[K1-GROUPS]\r\n07,Red,Blue\r\n", "",
                              "\x7f"
                              "ELF binary"}) {
    EXPECT_EQ(Install(dir.folder(), dir.file("in/LGR Registration.ini"), content),
              regswap::Outcome::Refused);
    EXPECT_EQ(messages,
              std::vector<std::string>{std::string("Regswap Message: ") + regswap::kRefusedText});
    EXPECT_EQ(Installed(dir.folder()), kOldFile);
  }
}

TEST_F(Regswap, TheInstallerInstallsIntoItsOwnFolderEvenWhenItIsDotted) {
  // The temporary folder itself is dotted ("triv.XXXXXX"), as a package's folder may be.
  for (const std::string name : {"regswap-2.1", "regswap.app"}) {
    // The folder is given without its closing slash, so its last part, with a full stop in it,
    // looks like a file name.
    const std::string folder = dir.folder() + name;
    fs::create_directories(folder);
    EXPECT_EQ(regswap::TargetFolder(folder), folder + "/");
    // A slash already there is not doubled.
    EXPECT_EQ(regswap::TargetFolder(folder + "/"), folder + "/");
    EXPECT_EQ(Install(folder, dir.file("in/LGR Registration.ini")), regswap::Outcome::Installed);
    EXPECT_EQ(Installed(folder + "/"), kNewFile) << name;
  }
  // Had the last part of the path been taken for a file name and dropped, the file would have
  // landed here, one level up.
  EXPECT_FALSE(fs::exists(dir.file("LGR Registration.ini")));
}

TEST_F(Regswap, AFailedCopyKeepsTheOldFileAndSaysSo) {
  testsupport::WriteFileBytes(dir.file("LGR Registration.ini"), kOldFile);
  // The disk is full under the new copy.
  common::SetWriteFailure(dir.file("LGR Registration.ini"));
  EXPECT_EQ(Install(dir.folder(), dir.file("in/LGR Registration.ini")), regswap::Outcome::Failed);
  // The failure setting is global, so it is switched off again as soon as the install has
  // returned.
  common::SetWriteFailure("");
  EXPECT_EQ(messages,
            std::vector<std::string>{std::string("Regswap Message: ") + regswap::kFailedText});
  EXPECT_EQ(Installed(dir.folder()), kOldFile);
}

TEST_F(Regswap, AReadOnlyFolderKeepsTheOldFileAndSaysSo) {
  const std::string folder = dir.folder() + "prog/";
  fs::create_directories(folder);
  testsupport::WriteFileBytes(folder + "LGR Registration.ini", kOldFile);
  // Reading and entering stay allowed, but no file can be created or renamed in the folder. The
  // chosen file lies outside it, in "in".
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
  // Permission bits do not hold back the superuser, so the failure could not be brought about. The
  // rights are restored before skipping.
  if (::access(folder.c_str(), W_OK) == 0) {
    fs::permissions(folder, fs::perms::owner_all);
    GTEST_SKIP() << "the superuser writes into read-only folders";
  }
  EXPECT_EQ(Install(folder, dir.file("in/LGR Registration.ini")), regswap::Outcome::Failed);
  // Write permission is given back before the checks, so the folder's contents can be removed
  // whatever their result.
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_EQ(messages,
            std::vector<std::string>{std::string("Regswap Message: ") + regswap::kFailedText});
  EXPECT_EQ(Installed(folder), kOldFile);
}

}  // namespace
