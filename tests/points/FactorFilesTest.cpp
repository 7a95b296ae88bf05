// Factor files imported into the race's factor table: the header checks and their
// messages, the rows (a repeated class replaces its row), the file choice, the safe column
// names, and the column tests of the table.
#include "points/FactorFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/FileNumbers.h"
#include "platform/Settings.h"
#include "platform/TableDb.h"
#include "points/ParaFixture.h"
#include "racefile/RaceChooser.h"
#include "support/TracedRun.h"

namespace {

using paratest::Fixture;
using platform::DbValue;

class FactorFilesTest : public paratest::ParaTest {
 protected:
  // Every row of the factor table in key order, each as "FIELD=value;..." with the values
  // as stored.
  std::vector<std::string> Rows() {
    auto db = platform::TableDatabase::Open(common::NativePath(FacFile()));
    platform::TableRecordset rows(*db, "Factors");
    rows.SetIndex("PrimaryKey");
    std::vector<std::string> out;
    for (rows.MoveFirst(); !rows.EndOfFile(); rows.MoveNext()) {
      std::string row;
      for (const auto& f : rows.Fields()) row += f.name + "=" + rows.Value(f.name).AsText() + ";";
      out.push_back(row);
    }
    return out;
  }
  platform::DbTableDef Table() {
    auto db = platform::TableDatabase::Open(common::NativePath(FacFile()));
    return db->Describe("Factors");
  }
  bool Import(const std::string& fileName, const std::string& bytes) {
    std::vector<points::ImportFieldDef> fields;
    return points::ImportTextToTable(PutFile(fileName, bytes), points::kFactorDescription,
                                     FacFile(), "Factors", points::kFactorColumns, "Class", fields);
  }
  std::string LastPrompt() const {
    return dialogs->Prompts().empty() ? "" : dialogs->Prompts().back();
  }
  // What an import left in the folder: work copies, temporaries, journals.
  static std::vector<std::string> LeftoversIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      if (common::IsWriterTemporaryName(name) || name.find("~import") != std::string::npos ||
          name.find("-journal") != std::string::npos)
        names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  std::vector<std::string> Leftovers() const { return LeftoversIn(race.folder()); }
};

TEST_F(FactorFilesTest, TheTableHoldsOneTextColumnPerHeaderColumnWithTheIndexes) {
  ASSERT_TRUE(Import("f.txt", "class,dh,sl,gs,sg,SC\r\nLW2,0.8,0.85,0.82,0.84,0.83\r\n"));
  const platform::DbTableDef def = Table();
  std::vector<std::string> names;
  for (const auto& f : def.fields) {
    names.push_back(f.name);
    EXPECT_EQ(f.type, platform::DbFieldType::Text);
    EXPECT_EQ(f.size, 50);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"CLASS", "DH", "SL", "GS", "SG", "SC"}));
  std::vector<std::string> indexes;
  for (const auto& i : def.indexes) {
    indexes.push_back(i.name + (i.primary ? "*" : "") + (i.unique ? "!" : ""));
    EXPECT_EQ(i.fields, std::vector<std::string>{i.primary ? "CLASS" : i.name});
  }
  EXPECT_EQ(indexes, (std::vector<std::string>{"PrimaryKey*!", "DH", "SL", "GS", "SG"}));
  EXPECT_EQ(Rows(), std::vector<std::string>{"CLASS=LW2;DH=0.8;SL=0.85;GS=0.82;SG=0.84;SC=0.83;"});
}

TEST_F(FactorFilesTest, ARepeatedClassReplacesItsRowAndShortLinesAreFilledWithBlanks) {
  ASSERT_TRUE(Import("f.txt", Fixture("factors-repeated-class-and-blank-lines.txt")));
  EXPECT_EQ(Rows(), (std::vector<std::string>{
                        "CLASS=B1;DH=0.70;SL= ;GS= ;SG= ;",
                        "CLASS=LW2;DH=0.81;SL=0.86;GS=0.83;SG=0.85;",
                    }));
  EXPECT_TRUE(dialogs->Prompts().empty());
}

TEST_F(FactorFilesTest, TheKeyIsTakenFromItsPlaceInTheHeader) {
  // Class stands third: a repeated class must still find its row.
  ASSERT_TRUE(Import("f.txt", Fixture("factors-class-in-third-column.txt")));
  EXPECT_EQ(Rows(), std::vector<std::string>{"DH=0.81;SL=0.86;CLASS=LW2;GS=0.83;SG=0.85;"});
}

// Message 1445 lists every required column; like every message about the file, it ends with
// the file's name.
const std::string kMissingColumns =
    "Csv/txt File does not contain the required fields of\r\n\r\nClass DH SL GS SG\r\n\r\n";

// The text in UTF-16, low byte first, with its byte-order mark.
std::string Utf16(const std::string& text) {
  std::string out = "\xFF\xFE";
  for (const char c : text) {
    out += c;
    out += '\0';
  }
  return out;
}

TEST_F(FactorFilesTest, RefusalsNameTheFileKindAndLeaveTheTableAlone) {
  ASSERT_TRUE(Import("old.txt", paratest::kFactors));
  const std::string before = testsupport::ReadFileBytes(FacFile());
  struct Case {
    std::string name, bytes, message;
  };
  const Case cases[] = {
      {"", "", "Para Event Factors FILE NOT LOADED"},
      {"empty.txt", "", "Indicated Para Event Factors FILE IS EMPTY"},
      {"blanks.txt", Fixture("factors-blank-after-each-comma.txt"), kMissingColumns + "blanks.txt"},
      {"blank-first.txt", "\r\nClass,DH,SL,GS,SG\r\nLW2,1,1,1,1\r\n",
       kMissingColumns + "blank-first.txt"},
      {"no-sg.txt", "Class,DH,SL,GS\r\n", kMissingColumns + "no-sg.txt"},
      // Named as the other loaders name it, not as a file without the columns.
      {"wide.txt", Utf16(paratest::kFactors),
       "The file is in an encoding the program does not read (UTF-16) - save it as plain text "
       "(ANSI or UTF-8) and load it again - nothing was loaded\r\n\r\nwide.txt"},
  };
  for (const Case& c : cases) {
    std::vector<points::ImportFieldDef> fields;
    const std::string path = c.name.empty() ? "" : PutFile(c.name, c.bytes);
    EXPECT_FALSE(points::ImportTextToTable(path, points::kFactorDescription, FacFile(), "Factors",
                                           points::kFactorColumns, "Class", fields))
        << c.name;
    EXPECT_EQ(LastPrompt(), c.message) << c.name;
    EXPECT_EQ(testsupport::ReadFileBytes(FacFile()), before) << c.name;
  }
}

TEST_F(FactorFilesTest, AMissingFileGoesToTheErrorDialogAndKeepsTheTable) {
  ASSERT_TRUE(Import("old.txt", paratest::kFactors));
  const std::string before = testsupport::ReadFileBytes(FacFile());
  std::vector<points::ImportFieldDef> fields;
  EXPECT_FALSE(points::ImportTextToTable(files.file("missing.txt"), "Para Event Factors", FacFile(),
                                         "Factors", points::kFactorColumns, "Class", fields));
  EXPECT_EQ(LastPrompt().substr(0, 8), "Error # ");
  EXPECT_EQ(testsupport::ReadFileBytes(FacFile()), before);
}

TEST_F(FactorFilesTest, ImportingAgainReplacesTheWholeTable) {
  ASSERT_TRUE(Import("a.txt", paratest::kFactors));
  ASSERT_TRUE(Import("b.txt", "Class,DH,SL,GS,SG\r\nB2,0.85,0.85,0.85,0.85\r\n"));
  EXPECT_EQ(Rows(), std::vector<std::string>{"CLASS=B2;DH=0.85;SL=0.85;GS=0.85;SG=0.85;"});
  // Only the header: an empty table, and the import counts as done.
  ASSERT_TRUE(Import("c.txt", Fixture("factors-header-only.txt")));
  EXPECT_TRUE(Rows().empty());
}

// The new table is built beside the old one: a bad line after a good header ends the import
// through the error dialog and the old table stays whole, byte for byte.
TEST_F(FactorFilesTest, BadLinesEndTheImportThroughTheErrorDialogKeepingTheOldTable) {
  ASSERT_TRUE(Import("old.txt", "Class,DH,SL,GS,SG\r\nOLD,2,2,2,2\r\n"));
  const std::string before = testsupport::ReadFileBytes(FacFile());
  const std::string longValue(51, '9');
  struct Case {
    std::string bytes, prompt;  // the prompt's start
  } cases[] = {
      // A value too many: named with its line and the file, not as a database's error.
      {"Class,DH,SL,GS,SG\r\nB1,1,1,1,1\r\nLW2,1,1,1,1,1\r\nB3,1,1,1,1\r\n",
       "Line 3 of the factor file holds 6 values, and its header names only 5 columns - the "
       "factors were not loaded and the ones before stay\r\n\r\nLW2,1,1,1,1,1\r\n\r\nbad.txt"},
      {"Class,DH,SL,GS,SG\r\nB1,1,1,1,1\r\nLW2," + longValue + ",1,1,1\r\nB3,1,1,1,1\r\n",
       "Error # "},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(Import("bad.txt", c.bytes));
    EXPECT_EQ(LastPrompt().substr(0, c.prompt.size()), c.prompt);
    EXPECT_EQ(Rows(), std::vector<std::string>{"CLASS=OLD;DH=2;SL=2;GS=2;SG=2;"});
    EXPECT_EQ(testsupport::ReadFileBytes(FacFile()), before);
    EXPECT_EQ(Leftovers(), std::vector<std::string>{});
  }
}

// A factor that is no number would read as 0 and zero a racer's points: the import is
// refused naming the line, and the old table stays byte for byte.
TEST_F(FactorFilesTest, AFactorThatIsNoNumberIsRefusedNamingItsLine) {
  ASSERT_TRUE(Import("old.txt", "Class,DH,SL,GS,SG\r\nOLD,2,2,2,2\r\n"));
  const std::string before = testsupport::ReadFileBytes(FacFile());
  struct Case {
    std::string bytes, prompt;
  };
  const std::string kNot =
      " factor, which is not a number - the factors were not loaded and the "
      "ones before stay\r\n\r\n";
  const std::string kFile = "\r\n\r\nbad.txt";
  const Case cases[] = {
      {"Class,DH,SL,GS,SG\r\nB1,1,1,1,1\r\nLW5,abc,1,1,1\r\n",
       "Line 3 of the factor file gives abc as its DH" + kNot + "LW5,abc,1,1,1" + kFile},
      {"Class,DH,SL,GS,SG\r\n\r\nLW5,0.8,0.8.1,1,1\r\n",
       "Line 3 of the factor file gives 0.8.1 as its SL" + kNot + "LW5,0.8,0.8.1,1,1" + kFile},
      {"Class,DH,SL,GS,SG,KK\r\nLW5,1,1,1,1,-1\r\n",
       "Line 2 of the factor file gives -1 as its KK" + kNot + "LW5,1,1,1,1,-1" + kFile},
      {"Class,DH,SL,GS,SG\r\nLW5,1,1,1,.\r\n",
       "Line 2 of the factor file gives . as its SG" + kNot + "LW5,1,1,1,." + kFile},
      {"Class,DH,SL,GS,SG,AC\r\nLW5,1,1,1,1,x\r\n",
       "Line 2 of the factor file gives x as its AC" + kNot + "LW5,1,1,1,1,x" + kFile},
      {"Class,DH,SL,GS,SG,SC\r\nLW5,1,1,1,1,0;9\r\n",
       "Line 2 of the factor file gives 0;9 as its SC" + kNot + "LW5,1,1,1,1,0;9" + kFile},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(Import("bad.txt", c.bytes)) << c.bytes;
    EXPECT_EQ(LastPrompt(), c.prompt);
    EXPECT_EQ(testsupport::ReadFileBytes(FacFile()), before);
    EXPECT_EQ(Leftovers(), std::vector<std::string>{});
  }
  // Blank factors, factors with a decimal point and other columns' words are taken.
  EXPECT_TRUE(Import("ok.txt", "Class,DH,SL,GS,SG,Note\r\nLW5,0.85,,1,.9,sit ski\r\n"));
  EXPECT_EQ(Rows(), std::vector<std::string>{"CLASS=LW5;DH=0.85;SL=;GS=1;SG=.9;NOTE=sit ski;"});
}

TEST_F(FactorFilesTest, HeaderNamesBecomeColumnsOnlyAsPlainNames) {
  ASSERT_TRUE(Import("old.txt", paratest::kFactors));
  const std::string before = testsupport::ReadFileBytes(FacFile());
  for (const std::string name :
       {"D\"H", "SL);DROP TABLE Factors;--", "A B", "", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"}) {
    EXPECT_FALSE(Import("odd.txt", "Class,DH,SL,GS,SG," + name + "\r\nLW2,1,1,1,1,1\r\n")) << name;
    EXPECT_EQ(LastPrompt().substr(0, 8), "Error # ") << name;
    EXPECT_EQ(testsupport::ReadFileBytes(FacFile()), before) << name;
  }
  EXPECT_TRUE(Import("ok.txt", "Class,DH,SL,GS,SG,Para_2\r\nLW2,1,1,1,1,1\r\n"));
}

TEST_F(FactorFilesTest, TheChooserStartsInTheFactorFolderAndCancelLoadsNothing) {
  ASSERT_TRUE(Import("old.txt", paratest::kFactors));
  const std::string before = testsupport::ReadFileBytes(FacFile());
  std::vector<shell::FileDialogRequest> requests;
  std::string answer;
  shell::SetFileDialogHandler([&](const shell::FileDialogRequest& r) {
    requests.push_back(r);
    return answer;
  });
  std::vector<points::ImportFieldDef> fields;
  EXPECT_FALSE(points::ChooseFactorFile("Para Event Factors", FacFile(), "Factors",
                                        points::kFactorColumns, "Class", fields));
  EXPECT_EQ(LastPrompt(), "Para Event Factors FILE NOT LOADED");
  EXPECT_EQ(testsupport::ReadFileBytes(FacFile()), before);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].title, "Open Para Event Factor File");
  EXPECT_EQ(requests[0].filter,
            "Points File (*.txt,*.csv)|*.txt;*.csv|DOS Points File (*.pts)|*.pts|"
            "All Files (*.*)|*.*");

  answer = PutFile("Other Factors.txt", "Class,DH,SL,GS,SG\r\nB2,0.85,0.85,0.85,0.85\r\n");
  EXPECT_TRUE(points::ChooseFactorFile("Para Event Factors", FacFile(), "Factors",
                                       points::kFactorColumns, "Class", fields));
  EXPECT_EQ(Rows(), std::vector<std::string>{"CLASS=B2;DH=0.85;SL=0.85;GS=0.85;SG=0.85;"});
  EXPECT_EQ(platform::GetSetting("Trivenko", "Paths", "FACTOR PATH", ""), files.path().string());
  ASSERT_EQ(fields.size(), 5u);
  EXPECT_EQ(fields[4].FieldName, "SG");
  EXPECT_EQ(fields[4].SourceColumn, 4);
}

TEST_F(FactorFilesTest, TableHasFieldComparesTrimmedNamesInAnyCase) {
  ASSERT_TRUE(Import("f.txt", "Class,DH,SL,GS,SG,SC\r\n"));
  EXPECT_TRUE(points::TableHasField(FacFile(), "Factors", " sc "));
  EXPECT_TRUE(points::TableHasField(FacFile(), "Factors", "CLASS"));
  EXPECT_FALSE(points::TableHasField(FacFile(), "Factors", "AC"));
  std::vector<std::string> names;
  ASSERT_TRUE(points::ListTableFields(FacFile(), "Factors", names));
  EXPECT_EQ(names, (std::vector<std::string>{"", "CLASS", "DH", "SL", "GS", "SG", "SC"}));
  // No database: the error dialog, then no field.
  EXPECT_FALSE(points::TableHasField(race.file("none.FAC"), "Factors", "DH"));
  EXPECT_EQ(LastPrompt().substr(0, 8), "Error # ");
}

// The table linked into the race folder from a store of its own, with its mode (and owner,
// when the test may give files away): an import replaces the target's bytes, the link stays,
// the mode and owner stay, and nothing is left in either folder; what a stopped import of an
// earlier run left under the old work name goes too.
TEST_F(FactorFilesTest, AnImportThroughALinkKeepsTheLinkTheModeAndTheOwner) {
  ASSERT_TRUE(Import("old.txt", "Class,DH,SL,GS,SG\r\nOLD,2,2,2,2\r\n"));
  const std::filesystem::path store = std::filesystem::path(files.folder()) / "store";
  std::filesystem::create_directories(store);
  const std::filesystem::path target = store / "SL1.FAC";
  std::filesystem::rename(FacFile(), target);
  std::filesystem::create_symlink(target, FacFile());
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  const bool root = ::geteuid() == 0;
  if (root) ASSERT_EQ(::chown(target.c_str(), 4321, 4321), 0);
  testsupport::WriteFileBytes(FacFile() + "~import", "stopped");
  testsupport::WriteFileBytes(FacFile() + "~import-journal", "stopped");

  ASSERT_TRUE(Import("new.txt", "Class,DH,SL,GS,SG\r\nNEW,1,1,1,1\r\n"));
  EXPECT_TRUE(std::filesystem::is_symlink(FacFile()));
  EXPECT_EQ(std::filesystem::read_symlink(FacFile()), target);
  EXPECT_EQ(Rows(), std::vector<std::string>{"CLASS=NEW;DH=1;SL=1;GS=1;SG=1;"});
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  if (root) {
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 4321u);
  }
  EXPECT_EQ(Leftovers(), std::vector<std::string>{});
  EXPECT_EQ(LeftoversIn(store.string()), std::vector<std::string>{});
}

namespace {

// The quoted names of a trace line, in order.
std::vector<std::string> Quoted(const std::string& line) {
  std::vector<std::string> names;
  for (size_t at = line.find('"'); at != std::string::npos; at = line.find('"', at + 1)) {
    const size_t end = line.find('"', at + 1);
    if (end == std::string::npos) break;
    names.push_back(line.substr(at + 1, end - at - 1));
    at = end;
  }
  return names;
}

// The descriptor a trace line's open returned, -1 when it is no open.
int Opened(const std::string& line) {
  const size_t result = line.rfind("= ");
  if (line.find("open") == std::string::npos || result == std::string::npos) return -1;
  return std::atoi(line.c_str() + result + 2);
}

bool Synced(const std::string& line, int fd) {
  const std::string f = "(" + std::to_string(fd) + ")";
  return (line.find("fsync" + f) != std::string::npos ||
          line.find("fdatasync" + f) != std::string::npos) &&
         line.find("= 0") != std::string::npos;
}

}  // namespace

// What the traced run does: one import into the traced folder's factor table.
TEST_F(FactorFilesTest, TracedImport) {
  const char* folder = std::getenv("TRIV_TRACED_FOLDER");
  if (!folder) GTEST_SKIP() << "run under strace by AnImportIsSyncedBeforeAndAfterItsRename";
  std::vector<points::ImportFieldDef> fields;
  ASSERT_TRUE(points::ImportTextToTable(
      PutFile("f.txt", "Class,DH,SL,GS,SG\r\nB1,1,1,1,1\r\n"), points::kFactorDescription,
      std::string(folder) + "/SL1.FAC", "Factors", points::kFactorColumns, "Class", fields));
}

// The factor table goes in place as every whole file does: the work copy synced, renamed over
// the table, the folder synced after the rename.
TEST_F(FactorFilesTest, AnImportIsSyncedBeforeAndAfterItsRename) {
  if (std::getenv("TRIV_TRACED_FOLDER")) GTEST_SKIP() << "the traced run itself";
  const std::string folder = files.folder() + "traced";
  std::filesystem::create_directories(folder);
  testsupport::WriteFileBytes(folder + "/SL1.FAC", "old table");
  const std::vector<std::string> trace = testsupport::TracedRun(
      "FactorFilesTest.TracedImport", folder + "/strace.log",
      "openat,open,fsync,fdatasync,rename,renameat,renameat2", "TRIV_TRACED_FOLDER", folder);
  if (trace.empty()) GTEST_SKIP() << "strace is missing or may not trace here";
  EXPECT_NE(testsupport::ReadFileBytes(folder + "/SL1.FAC"), "old table");
  std::map<int, std::string> names;  // what each open descriptor names
  std::string work;
  bool workSynced = false, renamed = false, folderSynced = false;
  int renames = 0;
  for (const std::string& line : trace) {
    const std::vector<std::string> quoted = Quoted(line);
    if (const int fd = Opened(line); fd >= 0 && !quoted.empty()) {
      names[fd] = quoted.front();
    } else if (line.find("fsync(") != std::string::npos ||
               line.find("fdatasync(") != std::string::npos) {
      for (const auto& [fd, name] : names) {
        if (!Synced(line, fd)) continue;
        if (!renamed && !work.empty() && name == work) workSynced = true;
        if (renamed && name == folder && line.find("= 0") != std::string::npos) folderSynced = true;
      }
    } else if (line.find("rename") != std::string::npos && quoted.size() == 2 &&
               quoted[1] == folder + "/SL1.FAC") {
      ++renames;
      EXPECT_EQ(quoted[0], work) << "the work copy named before is what is renamed: " << line;
      EXPECT_TRUE(workSynced) << "renamed before the work copy was synced: " << line;
      renamed = true;
    }
    // The work copy is the first file made beside the table under another name.
    if (work.empty() && !quoted.empty() && line.find("O_CREAT") != std::string::npos &&
        quoted.front().rfind(folder + "/SL1.FAC", 0) == 0 && quoted.front() != folder + "/SL1.FAC")
      work = quoted.front();
  }
  EXPECT_EQ(renames, 1);
  EXPECT_TRUE(folderSynced) << "the folder is not synced after the rename";
}

}  // namespace
