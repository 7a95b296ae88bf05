/*
 * Checks how page settings are kept for each report code: five stored texts for font size, top
 * lines, left margin, orientation and bold. ApplyPageDefaults goes through the default table,
 * writes all five where a key is missing or the font size differs from the default, and otherwise
 * keeps what is stored. LoadPageSettings reads one code's texts back as numbers, or fails as a
 * whole. The tests mostly run the defaults once to fill the store, change single keys, run them
 * again as a later program start would, and look at the stored texts or the settings file itself.
 */
#include "reports/PageSettings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/StringTable.h"
#include "platform/Settings.h"
#include "reports/ReportState.h"
#include "support/ResetState.h"
#include "support/TempDir.h"

namespace {

using reports::ApplyPageDefaults;
using reports::LoadPageSettings;
using reports::SavePageSettings;

// A key is the three-letter code followed by one of these, such as "CLC" + "SzeFnt".
const char* kSuffixes[] = {"SzeFnt", "TopPge", "LftMrg", "PgeOrn", "FntBld"};

std::string Stored(const std::string& key) {
  return platform::GetSetting(common::kProgramTitle, "Settings", key, "<none>");
}
// Stores the text as given, past SavePageSettings, so a test can set a single key or a text that
// is not a plain number.
void Store(const std::string& key, const std::string& value) {
  platform::SaveSetting(common::kProgramTitle, "Settings", key, value);
}

// The settings file's identity: every rewrite puts a new file in place.
ino_t SettingsFileIdentity() {
  struct stat st {};
  // With no file the result is 0, so a test must rule out 0 before it compares two identities.
  if (stat(platform::SettingsFilePath(common::kProgramTitle).c_str(), &st) != 0) return 0;
  return st.st_ino;
}

// The reset on both sides keeps stored settings and the page values in the report state from
// reaching the next test.
class PageSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::ResetAllState(); }
  void TearDown() override { testsupport::ResetAllState(); }
};

TEST_F(PageSettingsTest, EmptyStoreGetsAllFiveKeysOfEveryCode) {
  ApplyPageDefaults();
  // 18 codes with five keys each, 90 stored texts in all. A code added to the table changes this
  // number.
  ASSERT_EQ(reports::PageDefaultTable().size(), 18u);
  for (const auto& d : reports::PageDefaultTable())
    for (const char* s : kSuffixes)
      EXPECT_NE(Stored(std::string(d.code) + s), "<none>") << d.code << s;
  // The stored texts as the settings have always held them.
  EXPECT_EQ(Stored("CLCSzeFnt"), "9.5");
  EXPECT_EQ(Stored("CLCLftMrg"), ".5");
  EXPECT_EQ(Stored("LSTSzeFnt"), "9");
  EXPECT_EQ(Stored("LSTLftMrg"), "0");
  EXPECT_EQ(Stored("BRDSzeFnt"), "40");
  EXPECT_EQ(Stored("BRDPgeOrn"), "2");
  EXPECT_EQ(Stored("BRDFntBld"), "2");
  EXPECT_EQ(Stored("CRDTopPge"), "0");
  EXPECT_EQ(Stored("RGRSzeFnt"), "8");
}

TEST_F(PageSettingsTest, FirstStartFileIsTheOneKeyByKeySavesWrote) {
  ApplyPageDefaults();
  const std::string path = platform::SettingsFilePath(common::kProgramTitle);
  const std::string once = testsupport::ReadFileBytes(path);
  // The second round must start from an empty store as well, or it would only write over the first
  // file.
  testsupport::ClearTemporaryHome();
  for (const auto& d : reports::PageDefaultTable()) {
    const std::string code = d.code;
    Store(code + "SzeFnt", reports::PageSettingText(d.fontSize));
    Store(code + "TopPge", std::to_string(d.topLines));
    Store(code + "LftMrg", reports::PageSettingText(d.leftMargin));
    Store(code + "PgeOrn", std::to_string(d.orientation));
    Store(code + "FntBld", std::to_string(d.bold));
  }
  // Comparing bytes covers key names, number texts and the layout of the file, not just the values
  // read back.
  EXPECT_EQ(testsupport::ReadFileBytes(path), once);
}

TEST_F(PageSettingsTest, LaterStartsLeaveTheFileAsItIs) {
  ApplyPageDefaults();
  // One value away from its default, so the second start has a user's choice to respect.
  Store("RN1TopPge", "0");
  const ino_t written = SettingsFileIdentity();
  // Two missing files would both give 0 and pass the comparison below.
  ASSERT_NE(written, 0u);
  ApplyPageDefaults();
  EXPECT_EQ(SettingsFileIdentity(), written);
  EXPECT_EQ(Stored("RN1TopPge"), "0");
}

TEST_F(PageSettingsTest, ChangedFontSizeIsPutBackWithTheOtherFourDefaults) {
  SavePageSettings("CLC", 10, 0, 0, 2, 2);
  ApplyPageDefaults();
  float size = 0, left = 0;
  int top = 0, orient = 0, bold = 0;
  ASSERT_TRUE(LoadPageSettings("CLC", size, left, top, orient, bold));
  EXPECT_FLOAT_EQ(size, 9.5f);
  EXPECT_FLOAT_EQ(left, 0.5f);
  EXPECT_EQ(top, 3);
  EXPECT_EQ(orient, 1);
  EXPECT_EQ(bold, 0);
}

TEST_F(PageSettingsTest, ChosenTopLinesSurviveTheStart) {
  // The store has to be complete first. With other keys of the code missing, the next start would
  // write all five and lose the chosen top lines.
  ApplyPageDefaults();
  Store("RN1TopPge", "0");
  Store("TMPTopPge", "0");
  ApplyPageDefaults();
  EXPECT_EQ(Stored("RN1TopPge"), "0");
  EXPECT_EQ(Stored("TMPTopPge"), "0");
  EXPECT_EQ(Stored("LSTTopPge"), "3");
}

TEST_F(PageSettingsTest, OneMissingKeyRewritesAllFive) {
  ApplyPageDefaults();
  Store("PTSTopPge", "0");
  platform::DeleteSetting(common::kProgramTitle, "Settings", "PTSFntBld");
  ApplyPageDefaults();
  EXPECT_EQ(Stored("PTSTopPge"), "3");
  EXPECT_EQ(Stored("PTSFntBld"), "0");
}

TEST_F(PageSettingsTest, LoadFailsWithoutChangingAnythingWhenAKeyIsMissing) {
  Store("RN1SzeFnt", "12");
  Store("RN1TopPge", "0");
  Store("RN1LftMrg", "1");
  Store("RN1PgeOrn", "2");
  // Start values that differ from the four stored ones, so a load that copied some of them before
  // it failed would show.
  float size = 7, left = 0.25f;
  int top = 9, orient = 9, bold = 9;
  EXPECT_FALSE(LoadPageSettings("RN1", size, left, top, orient, bold));
  EXPECT_FLOAT_EQ(size, 7);
  EXPECT_FLOAT_EQ(left, 0.25f);
  EXPECT_EQ(top, 9);
  EXPECT_EQ(orient, 9);
  EXPECT_EQ(bold, 9);
  Store("RN1FntBld", "");  // an empty text counts as missing
  EXPECT_FALSE(LoadPageSettings("RN1", size, left, top, orient, bold));
}

TEST_F(PageSettingsTest, StoredTextsReadAsNumbers) {
  // clang-format off
  struct Case { const char* size; const char* left; const char* top; const char* orient;
                const char* bold; float wantSize; float wantLeft; int wantTop; int wantOrient;
                int wantBold; };
  // Whole-number settings are rounded, not cut: "2.5" gives 2, "1.5" gives 2, "3.5" gives 4 and
  // "0.6" gives 1. Sizes and margins keep their fraction.
  const Case cases[] = {
    {"9.5", ".5",  "3",   "1",   "0",   9.5f, 0.5f, 3, 1, 0},
    {"11",  "0.5", "2.5", "1.5", "2",  11.0f, 0.5f, 2, 2, 2},   // halves to even
    {"8.25","0",   "3.5", "2.4", "0.6", 8.25f,0.0f, 4, 2, 1},
    {"10pt","1x",  "0",   "2",   "2",  10.0f, 1.0f, 0, 2, 2},   // leading number only
  };
  // clang-format on
  for (const Case& c : cases) {
    Store("TMPSzeFnt", c.size);
    Store("TMPLftMrg", c.left);
    Store("TMPTopPge", c.top);
    Store("TMPPgeOrn", c.orient);
    Store("TMPFntBld", c.bold);
    float size = 0, left = 0;
    // No case expects -1, so a value that was not loaded cannot pass.
    int top = -1, orient = -1, bold = -1;
    ASSERT_TRUE(LoadPageSettings("TMP", size, left, top, orient, bold)) << c.size;
    EXPECT_FLOAT_EQ(size, c.wantSize) << c.size;
    EXPECT_FLOAT_EQ(left, c.wantLeft) << c.left;
    EXPECT_EQ(top, c.wantTop) << c.top;
    EXPECT_EQ(orient, c.wantOrient) << c.orient;
    EXPECT_EQ(bold, c.wantBold) << c.bold;
  }
}

TEST_F(PageSettingsTest, ValuesAreWrittenWithoutALeadingZero) {
  EXPECT_EQ(reports::PageSettingText(9), "9");
  EXPECT_EQ(reports::PageSettingText(9.5f), "9.5");
  EXPECT_EQ(reports::PageSettingText(0.5f), ".5");
  EXPECT_EQ(reports::PageSettingText(0), "0");
  // The zero is dropped behind a minus sign too, while a plain 0 keeps its only digit.
  EXPECT_EQ(reports::PageSettingText(-0.25f), "-.25");
  EXPECT_EQ(reports::PageSettingText(40), "40");
}

TEST_F(PageSettingsTest, StartLeavesTheLastCodesValuesLoaded) {
  ApplyPageDefaults();
  Store("TMPTopPge", "0");
  ApplyPageDefaults();
  // The start loads each code's values into the same report state in turn, so TMP's size 11 and
  // chosen 0 top lines are what is left there.
  EXPECT_FLOAT_EQ(reports::RptFontSize, 11);
  EXPECT_EQ(reports::RptTopLines, 0);
}

}  // namespace
