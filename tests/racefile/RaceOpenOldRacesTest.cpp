// Races written by every older version open, convert and keep every racer.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/NumberText.h"
#include "common/TextHelpers.h"
#include "RaceFixtures.h"
#include "racefile/HeaderFile.h"
#include "support/ScriptedDialogs.h"

using namespace openfix;
namespace fs = std::filesystem;

namespace {

// Opens races whose racer files use eight older record lengths and checks what the conversion
// leaves on disk. The record length selects the layout: OldRecord places the fields of one racer
// at that layout's offsets, and OldRacerFile joins three such records. Each case writes the files,
// scripts the operator's answers, calls OpenRaceFile and then reads the shared RaceOpen flag, the
// prompts and the file bytes. The refusal and failure cases compare the racer file with the bytes
// first written, since an attempt that stops must leave it unchanged.
struct OldRacer {
  std::string name, birthYear2;
  float points;
};
// The row named DELETED RECORD must come through like the others, and its zero points cover the
// blank points field of the 128-byte layout. The points are exact in binary and need at most two
// decimals, so they can be compared for equality even after passing through text.
const OldRacer kRacers[] = {
    {"ALPHA One", "75", 12.5f}, {"BRAVO Two", "82", 20.25f}, {"DELETED RECORD", "90", 0.0f}};

// Also cuts a text longer than the width, so a name can't push the fields after it out of place.
std::string Padded(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

// One racer in an old layout, at the offsets of that layout.
std::string OldRecord(int length, const OldRacer& r) {
  std::string rec = BlankRecord(length);
  switch (length) {
    case 128: {  // text layout, variant A
      // The widths add up to 21 + 7 + 5 + 7 = 40, which is where the next field starts.
      Put(rec, 0, Padded(r.name, 21) + "0012345" + "CLB  " + "0010.00");
      Put(rec, 40, "  1  1  1");
      Put(rec, 49, " 45.50");
      // Zero points are written as blanks here, and the converted record must read them as 0.
      Put(rec, 67, r.points == 0 ? "       " : common::STRNUM(r.points, 4, 2));
      Put(rec, 82, "U1");
      Put(rec, 84, r.birthYear2);
      // This layout has a line end at 86, long before the record's own at 126.
      Put(rec, 86, "\r\n");
      break;
    }
    case 138:
      Put(rec, 0, Padded(r.name, 21) + "0012345" + "CLB  " + "0010.00");
      Put(rec, 49, "U1");
      Put(rec, 51, r.birthYear2);
      PutF(rec, 57, r.points);
      PutF(rec, 70, 45.5f);
      break;
    case 149:  // version 6.0: a 32-character name; the version reads 0
      Put(rec, 0, Padded(r.name, 32) + "0012345" + "CLB  " + "0010.00");
      Put(rec, 62, r.birthYear2);
      PutF(rec, 68, r.points);
      PutF(rec, 81, 45.5f);
      // The version sits in the four bytes before the closing CR LF, so at 149 - 6 = 143; the
      // 157-byte layout follows the same rule with 151.
      PutF(rec, 143, 0.0f);
      break;
    case 157:
      Put(rec, 0, Padded(r.name, 40) + "0012345" + "CLB  " + "0010.00");
      Put(rec, 70, r.birthYear2);
      PutF(rec, 76, r.points);
      PutF(rec, 89, 45.5f);
      PutF(rec, 151, 6.6f);
      break;
    default: {  // versions 6.7 to 7.0
      Put(rec, 0, Padded(r.name, 40) + "0012345" + "CLB  " + "0010.00");
      Put(rec, 68, "U1");
      Put(rec, 70, r.birthYear2);
      PutF(rec, 76, r.points);
      PutF(rec, 89, 45.5f);
      Put(rec, 105, "19" + r.birthYear2 + "CAN  ");
      // Any length without a case of its own ends up here as version 7.0, so a new layout needs
      // its own entry.
      const float version = length == 165 ? 6.7f : length == 179 ? 6.8f : length == 236 ? 6.9f : 7.0f;
      PutF(rec, length - 6, version);
      break;
    }
  }
  return rec;
}

// Nothing separates the records, so the file size is three times the length, 384 bytes for 128.
std::string OldRacerFile(int length) {
  std::string out;
  for (const OldRacer& r : kRacers) out += OldRecord(length, r);
  return out;
}

class OpenOldRaces : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { CleanState(); }
  void TearDown() override { CleanState(); }
  std::string F(const std::string& name) { return dir.file(name); }
  void Write(const std::string& name, const std::string& bytes) { testsupport::WriteFileBytes(F(name), bytes); }
  std::string Read(const std::string& name) { return testsupport::ReadFileBytes(F(name)); }

  testsupport::TempDir dir;
  testsupport::ScriptedDialogs dialogs;
};

TEST_P(OpenOldRaces, ConvertsKeepingEveryRacer) {
  const int length = GetParam();
  const std::string old = OldRacerFile(length);
  Write("SL1.RCR", old);
  Write("SL1.HDR", HeaderFile("G", "F", "NAT"));
  Write("SL1.JRY", std::string(75, 'J'));
  Write("SL1.FOR", std::string(61, 'F'));
  Write("SL1.WTH", std::string(75, 'W'));
  Write("SL1.SNS", "001AA\r\n");
  // Answers are matched by a piece of the prompt text. Without this line the conversion counts as
  // declined, as a later case shows.
  dialogs.Answer("CONVERT Racer File to NEW Format", "1");

  racefile::OpenRaceFile(F("SL1.RCR"), 0);
  ASSERT_TRUE(racefile::RaceOpen) << length;
  EXPECT_TRUE(dialogs.WasAsked("CONVERT Racer File to NEW Format"));
  EXPECT_FALSE(dialogs.WasAsked("No Race File Opened"));
  const std::string now = Read("SL1.RCR");
  // An assertion that stops the test, because the loop below cuts 243-byte pieces out of the file
  // by position.
  ASSERT_EQ(now.size(), 3u * 243u) << length;
  for (int i = 0; i < 3; ++i) {
    const std::string r = now.substr(static_cast<size_t>(i) * 243, 243);
    EXPECT_EQ(common::TrimStr(FieldText(r, 1)), kRacers[i].name) << length << " " << i;
    EXPECT_EQ(FieldText(r, 2), "0012345") << length;
    EXPECT_EQ(FieldSingle(r, 11), kRacers[i].points) << length << " " << i;
    // Some of the old layouts hold just two digits of the year; "75" has to come out as "1975".
    EXPECT_EQ(FieldText(r, 19), "19" + kRacers[i].birthYear2) << length << " " << i;
    EXPECT_EQ(FieldSingle(r, 15), 45.5f) << length;
    // The converted record ends like the old ones, with the version at 243 - 6 = 237 and then CR
    // LF.
    EXPECT_EQ(r.substr(237, 6), F32(7.1f) + "\r\n") << length;
  }
  if (length == 165) {
    EXPECT_EQ(FieldText(now, 21), "F");  // the gender of the header
  }
  if (length == 138) {
    // The 138-byte race keeps its old files under "Old SL1".
    EXPECT_EQ(Read("Old SL1.RCR"), old);
    for (const char* ext : {"HDR", "FOR", "JRY", "WTH", "SNS"})
      EXPECT_EQ(Read(std::string("Old SL1.") + ext), Read(std::string("SL1.") + ext)) << ext;
    EXPECT_FALSE(fs::exists(F("SL1.OLD")));
  } else {
    // The other lengths keep the old racer file as SL1.OLD and make no "Old SL1" copy.
    EXPECT_EQ(Read("SL1.OLD"), old) << length;
    EXPECT_FALSE(fs::exists(F("Old SL1.RCR")));
  }
  // Opening again finds a current file and asks nothing.
  testsupport::ScriptedDialogs again;
  racefile::OpenRaceFile(F("SL1.RCR"), 0);
  EXPECT_TRUE(racefile::RaceOpen);
  EXPECT_TRUE(again.Prompts().empty());
}

// Each length runs as a test of its own; the last four share the default branch of OldRecord.
INSTANTIATE_TEST_SUITE_P(OpenLayouts, OpenOldRaces,
                         ::testing::Values(128, 138, 149, 157, 165, 179, 236, 242));

// Gives the cases without a parameter the same helpers. GetParam must not be called in them; they
// pass the length themselves.
class OpenOldRace : public OpenOldRaces {};

TEST_F(OpenOldRace, DecliningTheConversionLeavesTheRaceClosed) {
  const std::string old = OldRacerFile(242);
  Write("SL1.RCR", old);
  // No answer is scripted, which counts as declining. No backup may exist afterwards, so it must
  // not be made before the operator agrees.
  racefile::OpenRaceFile(F("SL1.RCR"), 0);
  EXPECT_TRUE(dialogs.WasAsked("CONVERT Racer File to NEW Format"));
  EXPECT_TRUE(dialogs.WasAsked("No Race File Opened or Created"));
  EXPECT_FALSE(racefile::RaceOpen);
  EXPECT_EQ(Read("SL1.RCR"), old);
  EXPECT_FALSE(fs::exists(F("SL1.OLD")));
}

TEST_F(OpenOldRace, WithoutHeaderTheGenderIsAsked) {
  Write("SL1.RCR", OldRacerFile(165));
  dialogs.Answer("CONVERT", "1");
  racefile::OpenRaceFile(F("SL1.RCR"), 0);  // gender window aborted
  EXPECT_TRUE(dialogs.WasAsked("Select Gender or Abort"));
  const int msg118 = [&] {
    const auto& p = dialogs.Prompts();
    for (size_t i = 0; i < p.size(); ++i)
      if (p[i].find("Gender is Required") != std::string::npos) return static_cast<int>(i);
    return -1;
  }();
  ASSERT_GE(msg118, 0);
  // The closing message must be the last one, after the gender prompts. The assertion above also
  // makes sure that the list is not empty.
  EXPECT_NE(dialogs.Prompts().back().find("No Race File Opened or Created"), std::string::npos);
  EXPECT_FALSE(racefile::RaceOpen);
  EXPECT_FALSE(fs::exists(F("SL1.HDR")));  // the header check made no file

  testsupport::ScriptedDialogs male;
  // The aborted attempt left the old layout in place, so the conversion is offered again and needs
  // its own answer.
  male.Answer("CONVERT", "1");
  male.Answer("Select Gender or Abort", "1");
  racefile::OpenRaceFile(F("SL1.RCR"), 0);
  ASSERT_TRUE(racefile::RaceOpen);
  EXPECT_EQ(FieldText(Read("SL1.RCR"), 21), "M");
}

TEST_F(OpenOldRace, AFailedBackupStopsTheConversionAndKeepsTheRace) {
  const std::string old = OldRacerFile(179);
  Write("SL1.RCR", old);
  // The header supplies the gender, so the backup is the one thing that can stop this conversion.
  Write("SL1.HDR", HeaderFile("G", "F", "NAT"));
  fs::create_directories(F("SL1.OLD"));  // the backup cannot be written
  dialogs.Answer("CONVERT", "1");
  racefile::OpenRaceFile(F("SL1.RCR"), 0);
  EXPECT_FALSE(racefile::RaceOpen);
  EXPECT_TRUE(dialogs.WasAsked("Could Not Be Converted Safely"));
  EXPECT_TRUE(dialogs.WasAsked("No Race File Opened or Created"));
  EXPECT_EQ(Read("SL1.RCR"), old);
}

TEST_F(OpenOldRace, AnUnknownLayoutIsMessage29) {
  // 500 is no multiple of the eight old lengths or of 243, and the bytes hold no line end.
  Write("SL1.RCR", std::string(500, 'z'));
  racefile::OpenRaceFile(F("SL1.RCR"), 0);
  EXPECT_TRUE(dialogs.WasAsked("FILE FORMAT WAS NOT RECOGNIZABLE"));
  EXPECT_FALSE(racefile::RaceOpen);
}

// The converted file cannot be written; the operator ignores the error and the converted
// file comes out short: nothing of the race may change.
TEST_F(OpenOldRace, AShortConvertedFileStopsTheConversionAndKeepsTheRacerFile) {
  for (const int length : {128, 179}) {
    SCOPED_TRACE(length);
    const std::string old = OldRacerFile(length);
    Write("SL1.RCR", old);
    Write("SL1.HDR", HeaderFile("G", "F", "NAT"));
    // A directory takes the name of the converted file, and the entry inside keeps a plain remove
    // from clearing it away.
    fs::create_directories(F("SL1~conversion.RCR/inside"));
    testsupport::ScriptedDialogs ignoring;
    ignoring.Answer("CONVERT", "1");
    ignoring.Answer("Error #", "0");  // Ignore
    racefile::OpenRaceFile(F("SL1.RCR"), 0);
    EXPECT_TRUE(ignoring.WasAsked("Error #"));
    EXPECT_TRUE(ignoring.WasAsked("Could Not Be Converted Safely"));
    EXPECT_TRUE(ignoring.WasAsked("No Race File Opened or Created"));
    EXPECT_FALSE(racefile::RaceOpen);
    EXPECT_EQ(Read("SL1.RCR"), old);
    // Both leftovers must go before the next length, which needs a clean folder for its own backup
    // and blocked file.
    fs::remove_all(F("SL1~conversion.RCR"));
    fs::remove(F("SL1.OLD"));
  }
}

}  // namespace
