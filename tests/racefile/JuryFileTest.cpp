/*
 * Covers the jury file and the checks on what is typed for it: codex, officials' names and the
 * jury options. Fields of cFLD go three at a time through BuildJuryRecord into the global JuryRec,
 * WriteJuryFile puts ten such records into JRY, and ReadJuryFile takes them apart again and sets
 * RaceCodex from the last field. CheckCodex and the name functions work on text passed in, report
 * by result code and change their arguments in place. Since fields, unit and codex are global, a
 * test sets what it depends on and clears it before reading back.
 */
#include <gtest/gtest.h>

#include <functional>

#include "RecordsFixture.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/StringTable.h"
#include "platform/Settings.h"
#include "racefile/FieldTables.h"
#include "racefile/ForerunnerFile.h"
#include "racefile/HeaderFile.h"
#include "racefile/JuryFile.h"

using namespace racefile;
using rectest::Left;

namespace {

class RecJuryFile : public rectest::RecordsTest {
 protected:
  // The masked fields are the second and third of jury records 3 to 6, for example 8 and 9 in the
  // record that starts at field 7. The number of # signs sets how wide a number is when it is
  // formatted.
  void PrepareJury(const std::string& mask) {
    RaceDiscipline = "SC";
    RaceLevel = "FIS";
    for (int k : {8, 9, 11, 12, 14, 15, 17, 18}) cFLD[k][3] = mask;
    DefineRecordFields("JRY");
  }
  static std::string Record(const std::string& number, const std::string& name,
                            const std::string& first, const std::string& second) {
    // With the gaps this makes 75 characters: number at 0, name at 21, first value at 42, second
    // value at 59. The substr calls below use these offsets.
    return Left(number, 19) + "  " + Left(name, 19) + "  " + Left(first, 16) + " " +
           Left(second, 16);
  }
};

TEST_F(RecJuryFile, WrittenByteForByteAndReadBack) {
  PrepareJury("####");
  // The part behind the dash is the official's number and moves to the front of the record; the
  // name and nation go into the name columns. The read joins the two again with " - ".
  cFLD[1][1] = "J.DOE CAN - 12345";
  cFLD[2][1] = "GRAND PRIX";
  cFLD[3][1] = "OLYMPIC";
  // Just the first two pieces survive: A becomes the name and B the number, and the C is lost. It
  // therefore reads back as "A - B".
  cFLD[7][1] = "A-B-C";
  cFLD[8][1] = "2150 m";
  cFLD[9][1] = "1980 m";
  cFLD[10][1] = "ABCDEFGHIJKLMNOPQRSTUV CAN - 77";  // name piece of 26: blanks reduced
  cFLD[13][1] = "A  LONG  NAME  OF  AN  OFFICIAL";  // no dash, longer than 18
  cFLD[14][1] = " m";                               // a unit alone is stored blank
  cFLD[15][1] = "   m m";                           // also when it came twice
  cFLD[28][1] = "TIMER T USA";
  cFLD[30][1] = "CAN0012.1";
  WriteJuryFile();
  const std::string expected =
      Record("12345", "J.DOE CAN", "GRAND PRIX", "OLYMPIC") + Record("", "", "", "") +
      Record("B", "A", "2150 m", "1980 m") + Record("77", "ABCDEFGHIJKLMNOPQRS", "", "") +
      Record("", "A LONG NAME OF AN O", "", "") + Record("", "", "", "") + Record("", "", "", "") +
      Record("", "", "", "") + Record("", "", "", "") + Record("", "TIMER T USA", "", "CAN0012.1");
  EXPECT_EQ(testsupport::ReadFileBytes(Path("JRY")), expected);
  // Writing also takes the codex over from field 30 into the race state.
  EXPECT_EQ(RaceCodex, "CAN0012.1");
  EXPECT_EQ(common::OpenFileCount(), 0);

  // The fields and the codex are emptied so that what is checked next can come from the file
  // alone.
  ResetFieldTables();
  RaceCodex.clear();
  EXPECT_EQ(ReadJuryFile(Path("JRY")), 0);
  EXPECT_EQ(cFLD[1][1], "J.DOE CAN - 12345");
  EXPECT_EQ(cFLD[2][1], "GRAND PRIX");
  EXPECT_EQ(cFLD[3][1], "OLYMPIC");
  EXPECT_EQ(cFLD[7][1], "A - B");
  EXPECT_EQ(cFLD[8][1], "2150 m");
  EXPECT_EQ(cFLD[28][1], "TIMER T USA");
  EXPECT_EQ(cFLD[30][1], "CAN0012.1");
  EXPECT_EQ(RaceCodex, "CAN0012.1");
}

TEST_F(RecJuryFile, NamePieceOfTwentyToTwentyFiveIsCut) {
  cFLD[1][1] = "ABCDEFGHIJ KLMNOPQRSTU - 5";  // 21 characters before the dash
  BuildJuryRecord(1);
  // The name columns hold 19 characters: ten letters, the blank and K to R. The number behind the
  // dash is not affected by the cut.
  EXPECT_EQ(JuryRec.substr(21, 19), "ABCDEFGHIJ KLMNOPQR");
  EXPECT_EQ(JuryRec.substr(0, 19), Left("5", 19));
  cFLD[1][1] = "SHORT  NAME";  // no dash, 18 or fewer: kept as typed
  BuildJuryRecord(1);
  EXPECT_EQ(JuryRec.substr(21, 19), Left("SHORT  NAME", 19));
}

// Metres right-aligned in the field's width, as FormatUnitText gives them.
TEST_F(RecJuryFile, FeetAreStoredAsMetres) {
  PrepareJury("#####");
  // With feet as the unit, typed elevations are converted on their way into the record, whether or
  // not the foot sign was typed.
  LengthUnit = "'";
  struct Case {
    const char* typed;
    const char* stored;
  };
  // One foot is 0.3048 m, and the result is rounded to whole metres: 650 gives 198.12, stored as
  // 198, and 9999 gives 3047.7, stored as 3048. The five-place mask and the unit make seven
  // characters. Zero is stored blank, like an empty field.
  const Case cases[] = {
      {" 3281 '", " 1000 m"}, {"3281", " 1000 m"},   {"0 '", ""}, {"", ""},
      {"  650 '", "  198 m"}, {"9999 '", " 3048 m"},
  };
  for (const Case& c : cases) {
    cFLD[8][1] = c.typed;
    cFLD[9][1] = "";
    // Record 3 starts at field 7, so field 8 is its first value, at column 42.
    BuildJuryRecord(7);
    EXPECT_EQ(JuryRec.substr(42, 16), Left(c.stored, 16)) << c.typed;
    // Storing metres must not switch the unit the user works in.
    EXPECT_EQ(LengthUnit, "'");
  }
  // Course names are not converted.
  cFLD[2][1] = "3281";
  BuildJuryRecord(1);
  EXPECT_EQ(JuryRec.substr(42, 16), Left("3281", 16));
}

TEST_F(RecJuryFile, OlderLabelledLayout) {
  // In this layout the first value column holds a caption and the second the value. The course
  // name is therefore taken from the second column into field 2, and field 3 is left with one
  // blank.
  std::string bytes = Record("", "J.DOE CAN", "NAME OF COURSE:", "GRAND PRIX");
  for (int r = 2; r <= 8; ++r) bytes += Record("", "", "CAPTION", "V" + std::to_string(r));
  // The codex stands in the ninth record here, not the tenth. It must end up in field 30 all the
  // same, in place of the old text there, and fields 25 to 29 must come out empty.
  bytes += Record("", "ADMIN A CAN", "CODEX:", "CAN0012.1");
  testsupport::WriteFileBytes(Path("JRY"), bytes);
  cFLD[30][1] = "left over";
  EXPECT_EQ(ReadJuryFile(Path("JRY")), 0);
  EXPECT_EQ(cFLD[1][1], "J.DOE CAN");
  EXPECT_EQ(cFLD[2][1], "GRAND PRIX");
  EXPECT_EQ(cFLD[3][1], " ");
  EXPECT_EQ(cFLD[8][1], "V3");
  for (int k = 25; k <= 29; ++k) EXPECT_EQ(cFLD[k][1], "") << k;
  EXPECT_EQ(cFLD[30][1], "CAN0012.1");
  EXPECT_EQ(RaceCodex, "CAN0012.1");
}

TEST_F(RecJuryFile, CodexOnlyFromATenRecordFile) {
  std::string bytes;
  for (int r = 1; r <= 9; ++r) bytes += Record("", "", "", "");
  // The first read has to leave a codex behind, so that the second, with nine records, can show
  // that it is cleared.
  testsupport::WriteFileBytes(Path("JRY"), bytes + Record("", "", "", "NAT26.0001"));
  ReadJuryFile(Path("JRY"));
  EXPECT_EQ(RaceCodex, "NAT26.0001");
  testsupport::WriteFileBytes(Path("JRY"), bytes);
  cFLD[30][1] = "kept";
  ReadJuryFile(Path("JRY"));
  EXPECT_EQ(RaceCodex, "");
  EXPECT_EQ(cFLD[30][1], "kept");  // fields beyond the records present stay
}

TEST_F(RecJuryFile, MissingJuryFileGivesOneAndIsNotCreated) {
  // A missing file and an empty one both give 1, and neither leaves a file number open.
  EXPECT_EQ(ReadJuryFile(Path("JRY")), 1);
  EXPECT_FALSE(std::filesystem::exists(Path("JRY")));
  testsupport::WriteFileBytes(Path("JRY"), "");
  EXPECT_EQ(ReadJuryFile(Path("JRY")), 1);
  EXPECT_TRUE(std::filesystem::exists(Path("JRY")));  // an empty file stays
  EXPECT_EQ(common::OpenFileCount(), 0);
}

TEST_F(RecJuryFile, CheckCodexTable) {
  struct Case {
    const char* level;
    const char* codex;
    int result;
    bool message;
  };
  // Result 0 accepts, 1 refuses with a message, and -1 stands for a blank codex, which passes
  // without one. The national form takes four digits, or two, a point and four, in either letter
  // case. The FIS form wants four digits, a point and one digit, and neither number may be zero:
  // CAN0000.1 and CAN0012.0 are refused.
  const Case cases[] = {
      {"NAT", "NAT1234", 0, false},    {"NAT", "nat26.0001", 0, false},
      {"SRS", "REC26.0001", 0, false}, {"NAT", "QVX1234", 0, false},
      {"NAT", "NAT12", 1, true},       {"NAT", "ABC1234", 1, true},
      {"NAT", "NAT12-34", 1, true},    {"NAT", "NAT-1234", 1, true},
      {"NAT", "NAT12.3.4", 1, true},   {"FIS", "CAN0012.1", 0, false},
      {"FIS", "CAN0000.1", 1, true},   {"FIS", "CAN0012.0", 1, true},
      {"FIS", "CAN012.12", 1, true},   {"FIS", "CAN0012.", 1, true},
      {"NAT", "   ", -1, false},       {"FIS", "", -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.level) + " '" + c.codex + "'");
    testsupport::ResetAllState();
    // Each case gets its own dialogs, so a message shown for an earlier codex cannot satisfy this
    // one. Level and gender are set after the reset.
    testsupport::ScriptedDialogs local;
    RaceLevel = c.level;
    RaceGender = "M";
    std::string codex = c.codex;
    EXPECT_EQ(CheckCodex(codex, 0), c.result);
    EXPECT_EQ(codex, c.codex);
    EXPECT_EQ(local.WasAsked("CODEX FORMAT ERROR for a " + std::string(c.level) + " Level Race"),
              c.message);
    // The message names the form the level wants.
    const char* form = std::string(c.level) == "FIS" ? "(CCCnnnn.TD#)" : "(NATnnnn)";
    EXPECT_EQ(local.WasAsked(form), c.message);
  }
}

TEST_F(RecJuryFile, NationalCodexInARaceOfBothGenders) {
  RaceLevel = "NAT";
  RaceGender = "B";
  std::string codex = "NAT1234";
  // Cancel keeps the race: the codex becomes recreational and keeps its number.
  EXPECT_EQ(CheckCodex(codex, 0), 0);
  EXPECT_EQ(codex, "REC1234");
  EXPECT_TRUE(dialogs.WasAsked("WARNING: Only RECREATIONAL Races"));
  EXPECT_TRUE(dialogs.WasAsked("Do you wish to CHANGE the GENDER"));

  // With the question answered by 1 the user wants to change the gender: the codex is emptied and
  // -1 tells the caller that none was accepted.
  dialogs.Answer("WARNING: Only RECREATIONAL", "1");
  codex = "NAT1234";
  EXPECT_EQ(CheckCodex(codex, 0), -1);
  EXPECT_EQ(codex, "");

  // With 1 as second argument a national codex in such a race ends the same way, emptied and with
  // -1, instead of being turned into a recreational one.
  codex = "NAT26.0001";
  EXPECT_EQ(CheckCodex(codex, 1), -1);  // silent
  EXPECT_EQ(codex, "");
}

TEST_F(RecJuryFile, RefusedCodexKeepsWhatWasTyped) {
  RaceLevel = "NAT";
  RaceGender = "B";
  // Cancel makes the codex recreational, but its number is no number: refused as typed.
  std::string codex = "NAT12A45";
  // Cancel would give REC12A45, which still fails the format check. The caller must get its own
  // text back, not the half-changed one.
  EXPECT_EQ(CheckCodex(codex, 0), 1);
  EXPECT_EQ(codex, "NAT12A45");
  EXPECT_TRUE(dialogs.WasAsked("WARNING: Only RECREATIONAL Races"));
  EXPECT_TRUE(dialogs.WasAsked("CODEX FORMAT ERROR for a NAT Level Race"));
  EXPECT_EQ(RaceCodex, "");
}

TEST_F(RecJuryFile, SplitNameAndNation) {
  // The name is both input and output. A single word is taken as the nation, so it moves out of
  // the name, replaces the old nation and gives 1.
  std::string name = "SMITH", nation = "x";
  EXPECT_EQ(SplitNameAndNation("", name, nation), 1);
  EXPECT_EQ(nation, "SMITH");
  EXPECT_EQ(name, "");
  EXPECT_TRUE(dialogs.WasAsked("NO NATION / CLUB ENTERED"));
  EXPECT_EQ(dialogs.Prompts().size(), 2u);  // the box and numbered message 73

  // The number behind the dash is dropped, the last word left becomes the nation, and runs of
  // blanks inside the name shrink to one.
  name = "  SMITH   John  CAN - 12 ";
  EXPECT_EQ(SplitNameAndNation("", name, nation), 0);
  EXPECT_EQ(name, "SMITH John");
  EXPECT_EQ(nation, "CAN");

  // A blank entry is no error: both parts come back empty, with 0.
  name = "   ";
  EXPECT_EQ(SplitNameAndNation("", name, nation), 0);
  EXPECT_EQ(name, "");
  EXPECT_EQ(nation, "");
}

TEST_F(RecJuryFile, ParseOfficialName) {
  struct Case {
    const char* entry;
    int result;
    const char* first;
    const char* last;
    const char* nation;
  };
  // The last word before any dash is the nation, and the rest is split at the point or the blank.
  // "DOE CAN" leaves one word, which is not enough for first and last name, so it fails with the
  // nation already filled in. An empty entry is accepted.
  const Case cases[] = {{"J.DOE CAN - 12345", 0, "J", "DOE", "CAN"},
                        {"JOHN DOE CAN", 0, "JOHN", "DOE", "CAN"},
                        {"DOE CAN", -1, "", "", "CAN"},
                        {"", 0, "", "", ""}};
  for (const Case& c : cases) {
    std::string last, first, nation;
    EXPECT_EQ(ParseOfficialName("TECHNICAL DELEGATE", c.entry, last, first, nation, 72), c.result)
        << c.entry;
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(last, c.last);
    EXPECT_EQ(nation, c.nation);
  }
  std::string last, first, nation;
  EXPECT_EQ(ParseOfficialName("TECHNICAL DELEGATE", " - ", last, first, nation, 72), -1);
  EXPECT_TRUE(dialogs.WasAsked("TD NAME MISSING"));

  // The entry form's check never refuses in silence: a name it cannot take apart shows the
  // form it wants (message 116); a missing nation keeps its own message.
  struct Refused {
    const char* entry;
    const char* message;
  } refused[] = {{"DOE CAN", "FIELD ERROR Form  must be J.DOE AFFILIATION"},
                 {" - ", "FIELD ERROR Form  must be J.DOE AFFILIATION"},
                 {"J.DOE", "NO NATION / CLUB ENTERED"}};
  for (const Refused& r : refused) {
    testsupport::ScriptedDialogs local;
    std::string l, f, n;
    // The last argument is 0 here, not 72 as above, and a refused entry then shows the wanted form
    // instead of the TD message.
    EXPECT_EQ(ParseOfficialName(common::GetResString(1394), r.entry, l, f, n, 0), -1) << r.entry;
    EXPECT_TRUE(local.WasAsked(r.message)) << r.entry;
  }
  // The result is trimmed, is empty when there is no dash, and holds no dash itself when two stand
  // together.
  EXPECT_EQ(GetPartAfterDash("J.DOE CAN -  12345 "), "12345");
  EXPECT_EQ(GetPartAfterDash("J.DOE CAN"), "");
  EXPECT_EQ(GetPartAfterDash("A--B"), "B");
}

TEST_F(RecJuryFile, RecordBuildersRefuseIndexesBeyondTheFields) {
  // Indexes whose fields lie outside 1..48: error 9 for the caller's trap, no stray read.
  struct Case {
    const char* builder;
    std::function<void()> run;
  };
  // A jury record reads three fields from its index, so 47 would need field 49. A forerunner
  // record reads two, so 47 still fits there and 48 does not.
  const Case cases[] = {{"jury 0", [] { BuildJuryRecord(0); }},
                        {"jury 47", [] { BuildJuryRecord(47); }},
                        {"jury -2", [] { BuildJuryRecord(-2); }},
                        {"forerunner 48", [] { BuildForerunnerRecord(48); }},
                        {"forerunner 0", [] { BuildForerunnerRecord(0); }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.builder);
    try {
      c.run();
      // Reached when the builder returns normally, which would otherwise let the case pass
      // unnoticed.
      ADD_FAILURE() << "no error";
    } catch (const common::RunError& e) {
      EXPECT_EQ(e.number, common::kErrSubscript);
    }
  }
  cFLD[46][1] = "LAST";
  BuildJuryRecord(46);  // fields 46 to 48 are still fields
  EXPECT_EQ(JuryRec.substr(21, 19), Left("LAST", 19));
  cFLD[47][1] = "RUN 1";
  BuildForerunnerRecord(47);
  EXPECT_EQ(ForerunnerRec.substr(21, 19), Left("RUN 1", 19));
}

TEST_F(RecJuryFile, JuryOptionsLiveInTheSettings) {
  // With nothing saved, both options are off and lengths are in metres.
  JuryOptionChecks checks = LoadJuryOptions();
  EXPECT_FALSE(checks.tdCandidate);
  EXPECT_FALSE(checks.feet);
  // The first argument is the TD candidate line, the second feet. Both go into the globals and
  // into the settings, as YES or NO and as the unit sign itself.
  ApplyJuryOptions(true, true);
  EXPECT_TRUE(TdCandidateLine);
  EXPECT_EQ(LengthUnit, "'");
  EXPECT_EQ(platform::GetSetting("Trivenko", "OptJry", "OptTD"), "YES");
  EXPECT_EQ(platform::GetSetting("Trivenko", "OptJry", "OptMeas"), "'");
  checks = LoadJuryOptions();
  EXPECT_TRUE(checks.tdCandidate);
  EXPECT_TRUE(checks.feet);
  ApplyJuryOptions(false, false);
  EXPECT_EQ(LengthUnit, "m");
  EXPECT_EQ(platform::GetSetting("Trivenko", "OptJry", "OptTD"), "NO");
  EXPECT_FALSE(LoadJuryOptions().feet);
}

}  // namespace
