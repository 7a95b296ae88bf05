// The output menu's copy of the race files: the run-1 list it needs, the target folder
// asked again while it is the race's own, the racer check and its question, and the
// target's race state taken from the race as it stands.
#include "menus/OutputCommands.h"

#include "common/FileTests.h"
#include "menus/CommandAvailability.h"
#include "menus/RaceMenusFixture.h"
#include "points/ParaFactors.h"
#include "racefile/CopyOptions.h"
#include "racefile/RaceChooser.h"
#include "racefile/RaceStateFile.h"
#include "session/CalcState.h"

namespace {

using menustest::RaceMenusTest;
using shell::MenuForm;
// Runs the output menu's commands against a small race and checks what they ask, write or start.
// The copy tests script the folder picker and compare real files in a second temporary folder,
// while the result tests put recorders in place of the writers and so see which writer was chosen,
// not what it would write. Race files, RecalcNeeded and the para state decide each outcome and are
// set before the command. Prompts pile up in one recorder for a whole test, so loops that expect
// the same text more than once look only at the new ones.
constexpr MenuForm kOut = MenuForm::frmMenuOut;

class OutputCopy : public RaceMenusTest {
 protected:
  void SetUp() override {
    RaceMenusTest::SetUp();
    Header("S", "NAT");
    ThreeRacers();
    Write("RN1", "LIST\r\n");
    // Each call takes the next folder from the front of the queue, so a command that asks again
    // gets the following entry. Once the queue is empty the picker returns an empty path, and that
    // call is counted in picks as well.
    shell::SetFolderPickerHandler([this](const shell::FolderPickerRequest&) {
      ++picks;
      if (folders.empty()) return std::string();
      std::string next = folders.front();
      folders.erase(folders.begin());
      return next;
    });
  }
  std::string Target(const std::string& ext) const { return target.file("SL1." + ext); }
  testsupport::TempDir target;
  std::vector<std::string> folders;
  int picks = 0;
};

TEST_F(OutputCopy, NeedsTheRunOneList) {
  // SetUp has written a filled list; emptying it shows that a file of zero length counts as no
  // list. The refusal must come before the folder question, hence no picks.
  Write("RN1", "");
  shell::ShowForm(kOut);
  menus::MenuOutputKalvoFiles(kOut);
  EXPECT_TRUE(dialogs.WasAsked("MUST GENERATE RUN 1 START LIST FIRST"));
  EXPECT_EQ(picks, 0);
  EXPECT_TRUE(OnView(kOut));
}

TEST_F(OutputCopy, TheRacesOwnFolderIsRefusedAndAskedAgain) {
  // The own folder spelled otherwise is still the own folder.
  folders = {dir.folder() + "./", target.folder()};
  results::RecalcNeeded = true;  // pending in memory, not yet on disk
  shell::ShowForm(kOut);
  menus::MenuOutputKalvoFiles(kOut);
  // One pick for the race's own folder, refused although it is spelled with a trailing "./", and
  // one for the target.
  EXPECT_EQ(picks, 2);
  EXPECT_TRUE(dialogs.WasAsked("CAN NOT COPY FILES TO SAME LOCATION"));
  EXPECT_TRUE(dialogs.WasAsked("Copy of Race Files Complete"));
  EXPECT_TRUE(std::filesystem::exists(Target("RCR")));
  EXPECT_EQ(testsupport::ReadFileBytes(Target("HDR")), testsupport::ReadFileBytes(Path("HDR")));
  EXPECT_FALSE(std::filesystem::exists(Target("RN1"))) << "start lists stay behind";
  // The target's state names the target and keeps the pending recalculation.
  const std::string state = testsupport::ReadFileBytes(Target("MSR"));
  EXPECT_NE(state.find(target.folder()), std::string::npos);
  // Cleared in memory so that the true expected after the read can only come from the target's
  // file.
  results::RecalcNeeded = false;
  racefile::ReadRaceStateFile(Target("RCR"));
  EXPECT_TRUE(results::RecalcNeeded);
  EXPECT_TRUE(OnView(kOut));
}

// The backup holds every file the race has: the snow seed whatever copy options an earlier
// race creation left, the para factor table and the sort options as they are.
TEST_F(OutputCopy, TheBackupHoldsEveryFileOfTheRace) {
  Write("SNS", "  1*1\r\n  2  \r\n");
  // The length is given because the text holds a zero byte, at which a plain C string would end:
  // 12 letters and spaces, the zero and one more byte make 14.
  Write("FAC", std::string("FACTOR TABLE\x00\x01", 14));
  Write("SRT", "NB\r\nA,D\r\n");
  racefile::CopyRacerData = false;  // a race created from another without its racers
  folders = {target.folder()};
  menus::MenuOutputKalvoFiles(kOut);
  EXPECT_TRUE(dialogs.WasAsked("Copy of Race Files Complete"));
  for (const char* ext : {"SNS", "FAC", "SRT", "HDR"})
    EXPECT_EQ(testsupport::ReadFileBytes(Target(ext)), testsupport::ReadFileBytes(Path(ext)))
        << ext;
}

TEST_F(OutputCopy, AFolderThatDiffersOnlyByLetterCaseIsAnotherFolder) {
  // The two paths differ in letter case alone, so the test needs a file system that keeps such
  // names apart; elsewhere both calls would name one folder.
  const std::string upper = target.folder() + "SUB/";
  const std::string lower = target.folder() + "sub/";
  std::filesystem::create_directories(upper);
  std::filesystem::create_directories(lower);
  racefile::RaceFolder = upper;
  // Path builds on the temporary folder and not on RaceFolder, so the files have to be brought
  // over by hand after the race has moved to the upper-case folder. RN1 goes along because the
  // copy is refused without it.
  for (const char* ext : {"HDR", "RCR", "RN1"})
    std::filesystem::copy_file(Path(ext), upper + "SL1." + ext);
  folders = {lower};
  menus::MenuOutputKalvoFiles(kOut);
  EXPECT_FALSE(dialogs.WasAsked("CAN NOT COPY FILES TO SAME LOCATION"));
  EXPECT_TRUE(std::filesystem::exists(lower + "SL1.RCR"));
}

TEST_F(OutputCopy, TheRacerCheckAsksAndNoWritesNothing) {
  struct Case {
    const char* name;
    bool para;
    const char* bib;
    const char* group;
    // The first row has neither group nor factor and still expects no question, since both matter
    // only in a para race; a missing bib is asked about without para too.
    const char* warning;  // nullptr: no question
    const char* answer;
    bool copied;
  } cases[] = {
      {"all present", false, "1", "", nullptr, "", true},
      {"a bib missing, No", false, "", "GRP", "Bib numbers are missing", "0", false},
      {"a bib missing, Yes", false, "", "GRP", "Bib numbers are missing", "1", true},
      {"para, group and factor missing", true, "1", "", "Group missing", "0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Empties the target, so that files copied by an earlier case cannot pass for this one's.
    std::filesystem::remove_all(target.folder());
    std::filesystem::create_directories(target.folder());
    openfix::Racer r;
    r.bib = c.bib;
    r.group = c.group;
    r.paraFactor = 0;  // no factor either
    Write("RCR", openfix::CurrentRecord(r));
    // The para state is shared and outlives a case, so it is set one way or the other each time.
    if (c.para) points::RaceParaFactors().SetParaActive();
    else points::RaceParaFactors().SetParaDeactive();
    folders = {target.folder()};
    // The recorder keeps the prompts of the earlier cases, and two of them expect the same bib
    // warning. Only what comes after this count belongs to the case.
    const size_t asked = dialogs.Prompts().size();
    if (c.warning) dialogs.Answer(c.warning, c.answer, 1);
    menus::MenuOutputKalvoFiles(kOut);
    std::vector<std::string> prompts(dialogs.Prompts().begin() + asked, dialogs.Prompts().end());
    if (c.warning) {
      ASSERT_FALSE(prompts.empty());
      EXPECT_NE(prompts[0].find(c.warning), std::string::npos);
      EXPECT_NE(prompts[0].find("Continue with Race Copy"), std::string::npos);
      // Group and factor are both missing in the para row, yet the question names the group alone.
      EXPECT_EQ(prompts[0].find("Factor missing"), std::string::npos);
    }
    EXPECT_EQ(std::filesystem::exists(Target("RCR")), c.copied);
    // After a No the state file must be absent as well, so the question has to come before
    // anything is written.
    EXPECT_EQ(std::filesystem::exists(Target("MSR")), c.copied);
  }
}

}  // namespace

namespace {

class ResultOutputs : public RaceMenusTest {
 protected:
  void SetUp() override {
    RaceMenusTest::SetUp();
    // The recorders replace the real writers and only note their names, so no output file is made.
    menus::OutputWriters.xmlFis = [this] { ran.push_back("XMLOUT_FIS"); };
    menus::OutputWriters.xmlNat = [this] { ran.push_back("XMLOUT_NAT"); };
    menus::OutputWriters.ofcOut = [this] { ran.push_back("OFCOUT"); };
    menus::OutputWriters.ufcOut = [this] { ran.push_back("UFCOUT"); };
    menus::OutputWriters.csv = [this] { ran.push_back("CSV"); };
  }
  void Race(const std::string& level, const std::string& codex) {
    Header("S", level);
    ThreeRacers();
    Weather();
    Jury(codex);
    Write("FOR", std::string(60, ' ') + "X");
  }
  std::string Ran() const { return ran.empty() ? "<none>" : ran.back(); }
  std::vector<std::string> ran;
};

TEST_F(ResultOutputs, TheXmlFileByLevelAndCalculation) {
  struct Case {
    const char* level;
    const char* codex;
    bool recalc;
    // "42" means that no writer runs and the re-calculation message comes instead. With the
    // calculation pending, codex 1234 at level NAT is stopped this way, while REC1 still goes to
    // XMLOUT_NAT.
    const char* runs;  // "42" for the message
  } cases[] = {
      {"FIS", "1234", false, "XMLOUT_FIS"}, {"NAT", "1234", false, "XMLOUT_NAT"},
      {"SRS", "1234", false, "XMLOUT_NAT"}, {"NAT", "1234", true, "42"},
      {"NAT", "REC1", true, "XMLOUT_NAT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.level) + " " + c.codex);
    Race(c.level, c.codex);
    results::RecalcNeeded = c.recalc;
    ran.clear();
    const size_t asked = dialogs.Prompts().size();
    shell::ShowForm(kOut);
    menus::MenuOutputPointsUpload(kOut);
    if (std::string(c.runs) == "42") {
      EXPECT_EQ(Ran(), "<none>");
      ASSERT_GT(dialogs.Prompts().size(), asked);
      EXPECT_NE(dialogs.Prompts().back().find("PLEASE RE-CALCULATE RACE"), std::string::npos);
    } else {
      EXPECT_EQ(Ran(), c.runs);
    }
    EXPECT_TRUE(OnView(kOut));
  }
  EXPECT_TRUE(menus::CommandOffered(menus::MenuOutputPointsUpload));
  // Taking away this one writer is enough to withdraw the command, although the FIS writer is
  // still in place.
  menus::OutputWriters.xmlNat = nullptr;
  EXPECT_FALSE(menus::CommandOffered(menus::MenuOutputPointsUpload));
}

TEST_F(ResultOutputs, WithoutJuryDataTheWindowStaysUntouched) {
  Race("FIS", "1234");
  std::filesystem::remove(Path("JRY"));
  shell::ShowForm(kOut);
  // Set by hand so that its survival shows that the command stopped before its opening touched the
  // menus.
  shell::MenuOpenFlags[MenuForm::frmMenuMain] = true;
  for (auto command : {menus::MenuOutputPointsUpload, menus::MenuOutputWebResults}) {
    command(kOut);
    EXPECT_TRUE(dialogs.WasAsked("JURY & TECH. DATA MISSING"));
    EXPECT_TRUE(OnView(kOut));
    EXPECT_TRUE(shell::MenuOpenFlags[MenuForm::frmMenuMain]) << "no opening either";
  }
  EXPECT_EQ(Ran(), "<none>");
  // A missing weather file stops both after the opening, with its own message.
  Jury("1234");
  // The jury data is back at this point, so the weather is the one thing missing and its message
  // cannot be hidden by the jury's.
  std::filesystem::remove(Path("WTH"));
  menus::MenuOutputWebResults(kOut);
  EXPECT_TRUE(dialogs.WasAsked("WEATHER INFORMATION MISSING"));
  EXPECT_EQ(Ran(), "<none>");
  EXPECT_TRUE(OnView(kOut));
}

TEST_F(ResultOutputs, TheWebCopiesByCalculationAndCodex) {
  struct Case {
    const char* codex;
    bool recalc;
    // With a calculation pending, REC12345 goes to UFCOUT, but REC1234, one digit shorter, gets
    // the message just as 1234 does. Without one, the codex makes no difference and OFCOUT runs.
    const char* runs;
  } cases[] = {
      {"REC12345", false, "OFCOUT"}, {"1234", false, "OFCOUT"}, {"REC1234", true, "42"},
      {"REC12345", true, "UFCOUT"},  {"1234", true, "42"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.codex) + (c.recalc ? " recalc" : ""));
    Race("NAT", c.codex);
    results::RecalcNeeded = c.recalc;
    ran.clear();
    menus::MenuOutputWebResults(kOut);
    if (std::string(c.runs) == "42") {
      EXPECT_EQ(Ran(), "<none>");
      EXPECT_NE(dialogs.Prompts().back().find("PLEASE RE-CALCULATE RACE"), std::string::npos);
    } else {
      EXPECT_EQ(Ran(), c.runs);
    }
    EXPECT_TRUE(OnView(kOut));
  }
}

TEST_F(ResultOutputs, TheCommaSeparatedFileAfterTheRacerCheck) {
  Race("NAT", "1234");
  menus::MenuOutputCsvFiles(kOut);
  EXPECT_EQ(Ran(), "CSV");
  // A para event whose racer has neither group nor factor: the group is reported alone.
  ran.clear();
  openfix::Racer r;
  r.group = "";
  Write("RCR", openfix::CurrentRecord(r));
  points::RaceParaFactors().SetParaActive();
  // The scripted "0" declines the question, as in the copy's racer check, and the writer must then
  // not run.
  dialogs.Answer("Group missing", "0", 1);
  menus::MenuOutputCsvFiles(kOut);
  EXPECT_EQ(Ran(), "<none>");
  EXPECT_TRUE(dialogs.WasAsked("Group missing from this PARA EVENT"));
  EXPECT_FALSE(dialogs.WasAsked("Factor missing"));
  EXPECT_TRUE(OnView(kOut));
  // Without racers: message 3 once.
  Write("RCR", "");
  menus::MenuOutputCsvFiles(kOut);
  EXPECT_TRUE(dialogs.WasAsked("RACER FILE IS EMPTY"));
  // ran was cleared before the para case and nothing has run since, so this covers the empty racer
  // file too.
  EXPECT_EQ(Ran(), "<none>");
}

}  // namespace
