// Copying race files from one race to another with the copy options.
#include <gtest/gtest.h>

#include <filesystem>

#include "RaceFixtures.h"
#include "common/FileNumbers.h"
#include "racefile/CopyOptions.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceCopy.h"
#include "support/ScriptedDialogs.h"

using namespace openfix;
namespace fs = std::filesystem;

namespace {

// Source and target differ in folder and in base name, so a copy that kept the old name would be
// noticed. Both are given as RCR paths, and the extension passed to the copy picks the file of the
// race it works on.
class OpenCopy : public ::testing::Test {
 protected:
  void SetUp() override {
    CleanState();
    fs::create_directories(dir.path() / "src");
    fs::create_directories(dir.path() / "dst");
    source = dir.file("src/SL1.RCR");
    target = dir.file("dst/NEW.RCR");
  }
  void TearDown() override { CleanState(); }

  std::string Src(const std::string& ext) { return dir.file("src/SL1." + ext); }
  std::string Dst(const std::string& ext) { return dir.file("dst/NEW." + ext); }
  void Write(const std::string& path, const std::string& bytes) {
    testsupport::WriteFileBytes(path, bytes);
  }
  std::string Read(const std::string& path) { return testsupport::ReadFileBytes(path); }

  // A national race with three racers, one of a league category, and every file.
  void MakeSourceRace(const std::string& level = "NAT") {
    Write(Src("HDR"), HeaderFile("S", "M", level, "0000.00", " 2 07 "));
    // The three racers cover the ways a category is treated: one that has to be worked out again,
    // a league category and an empty one.
    Racer a;
    a.category = "XX";
    a.statuses = "   DSQ";
    a.gate2 = "14";
    a.paraFactor = 0.75f;
    Racer b;
    b.name = "LEAGUE Kid";
    b.category = "K1";
    Racer c;
    c.name = "OLDER Racer";
    c.birthYear = "1960";
    c.category = "";
    Write(Src("RCR"), CurrentRecord(a) + CurrentRecord(b) + CurrentRecord(c));
    // Ten, three and two whole records of 75, 61 and 75 bytes. The contents are filler, which
    // shows that these files are copied without being interpreted.
    Write(Src("JRY"), std::string(75 * 10, 'J'));
    Write(Src("FOR"), std::string(61 * 3, 'F'));
    Write(Src("WTH"), std::string(75 * 2, 'W'));
    Write(Src("SNS"), "001AA\r\n002BB\r\n");
    // The first line ends in a bare newline and the second in CR LF, so a copy by lines can be
    // told from a copy by bytes.
    Write(Src("DRW"), "DRAW LINE\nSECOND\r\n");
    Write(Src("INC"), "INC\r\n");
    // The length is given because the text holds a NUL, at which a plain string would end: six
    // letters and three control bytes make 9.
    Write(Src("LGR"), std::string("LEAGUE\x00\x01\n", 9));
  }

  testsupport::TempDir dir;
  testsupport::ScriptedDialogs dialogs;
  std::string source, target;
};

TEST_F(OpenCopy, RacerOptionsBlankWhatTheyName) {
  MakeSourceRace();
  racefile::RaceLevel = "NAT";
  struct Case {
    std::string option, bibs;
    bool timesKept;
  } cases[] = {
      // clang-format off
      {"N", " 12  3  9", true},
      {"", " 12  3  9", true},
      {"O", " 12  3   ", false},
      {"S", " 12      ", false},
      {"Y", "         ", false},
      // clang-format on
  };
  for (const Case& c : cases) {
    // The target is written anew for each option, so what one case blanked does not reach the
    // next.
    racefile::CopyRaceComponent(source, target, "RCR", c.option);
    const std::string out = Read(Dst("RCR"));
    ASSERT_EQ(out.size(), 3u * 243u) << c.option;
    const std::string r = out.substr(0, 243);
    // A dropped number is stored as 0 and a dropped text as blanks. The record keeps its 243
    // bytes, so the fields behind stay in place.
    EXPECT_EQ(FieldText(r, 5) + FieldText(r, 6) + FieldText(r, 7), c.bibs) << c.option;
    EXPECT_EQ(FieldSingle(r, 15), c.timesKept ? 45.5f : 0.0f) << c.option;
    EXPECT_EQ(FieldSingle(r, 18), c.timesKept ? 46.25f : 0.0f) << c.option;
    EXPECT_EQ(FieldSingle(r, 10), c.timesKept ? 91.75f : 0.0f) << c.option;
    EXPECT_EQ(FieldSingle(r, 11), c.timesKept ? 12.5f : 0.0f) << c.option;
    EXPECT_EQ(FieldSingle(r, 22), c.timesKept ? 1.5f : 0.0f) << c.option;
    EXPECT_EQ(FieldText(r, 13), c.timesKept ? "DSQ" : "   ") << c.option;
    EXPECT_EQ(FieldText(r, 45), c.timesKept ? "14 " : "   ") << c.option;
    // What is no result stays.
    EXPECT_EQ(FieldText(r, 1).substr(0, 10), "SMITH John") << c.option;
    EXPECT_EQ(FieldSingle(r, 37), 0.75f) << c.option;
    EXPECT_EQ(FieldSingle(r, 27), 27.0f) << c.option;
    // The end of the record, a four-byte number and the line end, comes through untouched with
    // every option.
    EXPECT_EQ(r.substr(237, 6), F32(7.1f) + "\r\n") << c.option;
  }
}

TEST_F(OpenCopy, CategoryIsRecalculatedExceptLeagueCategories) {
  MakeSourceRace();
  // Set by hand, since no header is copied here that would supply the level.
  racefile::RaceLevel = "NAT";
  racefile::CopyRaceComponent(source, target, "RCR", "N");
  const std::string out = Read(Dst("RCR"));
  EXPECT_EQ(FieldText(out.substr(0, 243), 8), "U16");  // born 2010, season 2024
  // The league category must survive, although working it out from the birth year would replace
  // it.
  EXPECT_EQ(FieldText(out.substr(243, 243), 8), "K1 ");
  EXPECT_EQ(FieldText(out.substr(486, 243), 8), "SR ");
  EXPECT_EQ(racefile::RaceLevel, "NAT");
}

TEST_F(OpenCopy, HeaderFirstThenTheFilesThatDependOnItsLevel) {
  MakeSourceRace();
  racefile::CopyRacerData = true;
  // The header has to go first: copying it sets the race level, and that decides which of the
  // files below are copied at all.
  racefile::CopyRaceComponent(source, target, "HDR", "");
  EXPECT_EQ(racefile::RaceLevel, "NAT");
  EXPECT_EQ(racefile::NatRacerPad, "0000.00");
  const std::string header = Read(Dst("HDR"));
  ASSERT_EQ(header.size(), 650u);
  // The series type and province come along.
  EXPECT_EQ(header.substr(5 * 65 + 59, 6), " 2 07 ");
  racefile::CopyRaceComponent(source, target, "JRY", "");
  // With Y the forerunner and weather files are made but left empty, so the new race has the files
  // without the old entries.
  racefile::CopyRaceComponent(source, target, "FOR", "Y");
  racefile::CopyRaceComponent(source, target, "WTH", "Y");
  racefile::CopyRaceComponent(source, target, "DRW", "");
  racefile::CopyRaceComponent(source, target, "INC", "");
  racefile::CopyRaceComponent(source, target, "LGR", "");
  racefile::CopyRaceComponent(source, target, "SNS", "N");
  EXPECT_EQ(Read(Dst("JRY")), Read(Src("JRY")));
  ASSERT_TRUE(fs::exists(Dst("FOR")));
  EXPECT_EQ(fs::file_size(Dst("FOR")), 0u);
  ASSERT_TRUE(fs::exists(Dst("WTH")));
  EXPECT_EQ(fs::file_size(Dst("WTH")), 0u);
  // The draw file is copied line by line, so the bare newline of the source becomes CR LF.
  EXPECT_EQ(Read(Dst("DRW")), "DRAW LINE\r\nSECOND\r\n");
  EXPECT_EQ(Read(Dst("INC")), "INC\r\n");
  // The league file belongs to races of level LGR, and this header says NAT.
  EXPECT_FALSE(fs::exists(Dst("LGR")));
  EXPECT_EQ(Read(Dst("SNS")), "001AA\r\n002BB\r\n");
  EXPECT_FALSE(dialogs.WasAsked("RACE LEVEL"));
}

// The snow-seed marks follow the start positions: option "Y", which blanks them, copies no
// marks; any other option copies them, whatever copy options an earlier race creation left.
TEST_F(OpenCopy, SnowSeedGoesWithTheStartPositions) {
  MakeSourceRace();
  racefile::CopyRacerData = true;
  racefile::CopyRaceComponent(source, target, "SNS", "Y");
  EXPECT_FALSE(fs::exists(Dst("SNS")));
  for (const char* option : {"", "N", "O", "S"}) {
    // Removed first, so that a copy which did nothing could not pass on the file of the option
    // before.
    fs::remove(Dst("SNS"));
    racefile::CopyRacerData = false;  // a race created from another without its racers
    racefile::CopyRaceComponent(source, target, "SNS", option);
    EXPECT_EQ(Read(Dst("SNS")), "001AA\r\n002BB\r\n") << option;
  }
}

// The backup command's copies, after a race was created from another without its racers
// (the copy options left CopyRacerData cleared): every file of the race, the snow seed too.
TEST_F(OpenCopy, ABackupAfterACopyWithoutRacersHoldsTheSnowSeed) {
  MakeSourceRace();
  racefile::CopyHeaderData = true;
  racefile::CopyRacerData = false;
  // The header leads the list because the other copies go by its level. The league file is in the
  // list too, but a national race does not take it, so it is missing from the check below.
  for (const char* ext : {"HDR", "JRY", "FOR", "WTH", "SNS", "RCR", "DRW", "INC", "LGR"})
    racefile::CopyRaceComponent(source, target, ext, "");
  EXPECT_EQ(Read(Dst("SNS")), Read(Src("SNS")));
  for (const char* ext : {"HDR", "JRY", "FOR", "WTH", "RCR", "DRW", "INC"})
    EXPECT_TRUE(fs::exists(Dst(ext))) << ext;
}

TEST_F(OpenCopy, ALeagueRaceTakesOnlyItsLeagueState) {
  MakeSourceRace("LGR");
  racefile::CopyRaceComponent(source, target, "HDR", "");
  ASSERT_EQ(racefile::RaceLevel, "LGR");
  // The level read from the header just copied makes the copy skip the first five files here,
  // although the source has them all.
  for (const char* ext : {"JRY", "FOR", "WTH", "DRW", "INC", "LGR"})
    racefile::CopyRaceComponent(source, target, ext, "");
  for (const char* ext : {"JRY", "FOR", "WTH", "DRW", "INC"})
    EXPECT_FALSE(fs::exists(Dst(ext))) << ext;
  // Compared byte for byte, with the NUL and the bare newline in it.
  EXPECT_EQ(Read(Dst("LGR")), Read(Src("LGR")));
}

TEST_F(OpenCopy, ACopyOntoItselfIsRefusedAndTouchesNothing) {
  MakeSourceRace();
  const std::string racers = Read(Src("RCR"));
  const std::string header = Read(Src("HDR"));
  // Option Y would blank start positions and results, so a copy that went ahead would show in the
  // racer file.
  racefile::CopyRaceComponent(source, source, "RCR", "Y");
  // The same file under another spelling: comparing the two paths as text would miss it, and the
  // source would be overwritten while it is read.
  racefile::CopyRaceComponent(source, dir.file("src/../src/SL1.RCR"), "HDR", "");
  EXPECT_EQ(Read(Src("RCR")), racers);
  EXPECT_EQ(Read(Src("HDR")), header);
  EXPECT_TRUE(dialogs.WasAsked("Source and Target are the Same File"));
  EXPECT_TRUE(dialogs.WasAsked("<SL1.RCR>"));
}

TEST_F(OpenCopy, BlankLevelAndPadAreAskedFor) {
  Write(Src("HDR"), HeaderFile("G", "F", "   ", "       ", " 1 03 "));
  // The letter F stands for FIS and the typed 1000 is stored as 1000.00, in seven columns.
  dialogs.AnswerInput("WHAT IS RACE LEVEL", "F", 1);
  dialogs.AnswerInput("PADDED WITH", "1000", 1);
  racefile::CopyRaceComponent(source, target, "HDR", "");
  EXPECT_EQ(racefile::RaceLevel, "FIS");
  EXPECT_EQ(racefile::NatRacerPad, "1000.00");
  const std::string p = Read(Dst("HDR")).substr(5 * 65, 65);
  EXPECT_EQ(p.substr(49, 3), "FIS");
  EXPECT_EQ(p.substr(52, 7), "1000.00");
  EXPECT_EQ(p.substr(59, 6), " 1 03 ");
  // Only the level and pad columns, from 49 on, may differ from the source; marker, date,
  // discipline and gender stay.
  EXPECT_EQ(p.substr(0, 49), Read(Src("HDR")).substr(5 * 65, 49));
}

TEST_F(OpenCopy, BlankLevelAnswersGiveTheirLevel) {
  struct Case {
    std::string typed;  // "" cancels the question
    std::string level;
  } cases[] = {{"N", "NAT"}, {"", "NAT"}, {"S", "SRS"}, {"F", "FIS"}};
  for (const Case& c : cases) {
    testsupport::ScriptedDialogs local;
    // Without a scripted answer the question counts as cancelled, which gives NAT like the answer
    // N.
    if (!c.typed.empty()) local.AnswerInput("WHAT IS RACE LEVEL", c.typed, 1);
    local.AnswerInput("PADDED WITH", "250", 1);
    Write(Src("HDR"), HeaderFile("S", "M", "   ", "       "));
    racefile::CopyRaceComponent(source, target, "HDR", "");
    EXPECT_EQ(racefile::RaceLevel, c.level) << c.typed;
    EXPECT_EQ(Read(Dst("HDR")).substr(5 * 65 + 49, 3), c.level) << c.typed;
    int asked = 0;
    for (const std::string& p : local.Prompts())
      if (p.find("WHAT IS RACE LEVEL") != std::string::npos) ++asked;
    EXPECT_EQ(asked, 1) << c.typed;  // one parameter record, one question
    // A national race gets zeros without using the typed pad, a FIS race gets 250 as 0250.00, and
    // SRS keeps its blanks.
    EXPECT_EQ(racefile::NatRacerPad, c.level == "NAT"   ? "0000.00"
                                     : c.level == "FIS" ? "0250.00"
                                                        : "       ")
        << c.typed;
  }
}

TEST_F(OpenCopy, PadRules) {
  struct Case {
    std::string level, pad, expectPad;
    bool asked;
  } cases[] = {
      {"NAT", "1234.00", "0000.00", false},
      {"FIS", "0000.00", "0000.00", false},
      {"FIS", "0500.00", "0500.00", false},
      {"SRS", "       ", "       ", false},
  };
  for (const Case& c : cases) {
    testsupport::ScriptedDialogs local;
    Write(Src("HDR"), HeaderFile("S", "M", c.level, c.pad));
    racefile::CopyRaceComponent(source, target, "HDR", "");
    EXPECT_EQ(racefile::NatRacerPad, c.expectPad) << c.level << c.pad;
    EXPECT_EQ(local.WasAsked("PADDED"), c.asked) << c.level << c.pad;
  }
}

TEST_F(OpenCopy, TooShortOrUnknownRacerFiles) {
  // One byte apart: 69 bytes count as no record, while 70 count as one and get as far as the
  // format check. That agrees with the rounding tested further down for a length of 138.
  Write(Src("RCR"), std::string(69, 'x'));
  racefile::CopyRaceComponent(source, target, "RCR", "N");
  EXPECT_TRUE(dialogs.WasAsked("Copy Error on File Named <SL1.RCR> No Records - File Not Copied"));
  EXPECT_FALSE(fs::exists(Dst("RCR")));
  Write(Src("RCR"), std::string(70, 'x'));
  racefile::CopyRaceComponent(source, target, "RCR", "N");
  EXPECT_TRUE(dialogs.WasAsked("FILE FORMAT WAS NOT RECOGNIZABLE"));
  EXPECT_FALSE(fs::exists(Dst("RCR")));
}

TEST_F(OpenCopy, AMissingSourceIsNotCreated) {
  // The target holds something already, to show that a failed copy does not empty it.
  Write(Dst("JRY"), "KEEP");
  racefile::CopyRaceComponent(source, target, "JRY", "");
  EXPECT_TRUE(dialogs.WasAsked("No Records - File Not Copied"));
  // Looking for a source that is missing must not leave an empty file behind.
  EXPECT_FALSE(fs::exists(Src("JRY")));
  EXPECT_EQ(Read(Dst("JRY")), "KEEP");
  racefile::CopyRaceComponent(source, target, "DRW", "");
  EXPECT_FALSE(fs::exists(Src("DRW")));
  EXPECT_FALSE(fs::exists(Dst("DRW")));
}

TEST_F(OpenCopy, ABackupCopiesUnchangedAndAsksNothing) {
  MakeSourceRace("LGR");
  // Written after MakeSourceRace, to replace its header. The blank level and pad would make
  // CopyRaceComponent ask, but a backup has to keep them blank.
  Write(Src("HDR"), HeaderFile("S", "M", "   ", "       "));
  for (const char* ext : {"HDR", "JRY", "FOR", "WTH", "SNS", "RCR", "DRW", "INC", "LGR"})
    racefile::BackupRaceComponent(source, target, ext);
  // Files for league and other races are copied side by side, and the draw file keeps its bare
  // newline, since a backup applies neither the level nor the line rules.
  for (const char* ext : {"HDR", "JRY", "FOR", "WTH", "SNS", "RCR", "DRW", "INC", "LGR"})
    EXPECT_EQ(Read(Dst(ext)), Read(Src(ext))) << ext;
  EXPECT_TRUE(dialogs.Prompts().empty());
}

TEST(OpenCopyCount, RecordCountRoundsHalvesToEven) {
  // 69 / 138 is exactly 0.5 and goes to the even 0, while 1.5 and 2.5 both go to 2. A remainder
  // above half a record thus counts as a record.
  EXPECT_EQ(common::RecordCountOfLength(69, 138), 0);
  EXPECT_EQ(common::RecordCountOfLength(70, 138), 1);
  EXPECT_EQ(common::RecordCountOfLength(207, 138), 2);  // 1.5 -> 2
  EXPECT_EQ(common::RecordCountOfLength(5, 10), 0);
  EXPECT_EQ(common::RecordCountOfLength(15, 10), 2);
  EXPECT_EQ(common::RecordCountOfLength(25, 10), 2);
}

// A file whose last record is cut short copies that record as it is, never filled with NULs.
TEST_F(OpenCopy, ACutLastRecordCopiesAsTheSourceHoldsIt) {
  const std::string header = HeaderFile("S", "M", "NAT");
  struct Case {
    std::string ext, bytes;
  };
  // Each cut leaves more than half a record, such as 40 of 75 bytes or 45 of 65 in the header, so
  // the rounded count includes it.
  const Case cases[] = {
      {"HDR", header.substr(0, header.size() - 20)},
      {"JRY", std::string(75 * 2, 'J') + std::string(40, 'K')},
      {"FOR", std::string(61, 'F') + std::string(35, 'G')},
      {"WTH", std::string(75, 'W') + std::string(50, 'V')},
  };
  for (const Case& c : cases) {
    Write(Src(c.ext), c.bytes);
    racefile::CopyRaceComponent(source, target, c.ext, "");
    EXPECT_EQ(Read(Dst(c.ext)), c.bytes) << c.ext;
  }
  // A cut parameter record is written whole, filled with blanks.
  const std::string cutParameters = header.substr(0, 5 * 65 + 55);
  Write(Src("HDR"), cutParameters);
  racefile::CopyRaceComponent(source, target, "HDR", "");
  const std::string copied = Read(Dst("HDR"));
  ASSERT_EQ(copied.size(), 6u * 65u);
  EXPECT_EQ(copied.substr(0, cutParameters.size()), cutParameters);
  // The filling has to be blanks, because NULs would end up in the header as text.
  EXPECT_EQ(copied.find('\0'), std::string::npos);
}

}  // namespace
