// The race's report option files (INC, SRT), the draw file's bibs and stored reports.
#include "reports/ReportOptionFiles.h"

#include <filesystem>

#include "ReportsFixture.h"
#include "racefile/RacerRecord.h"
#include "reports/ViewerState.h"
#include "session/CalcState.h"

namespace {

using testsupport::ReadFileBytes;
using testsupport::WriteFileBytes;

// Checks the race's small text files by writing them through the report functions or byte by byte,
// then reading them back or comparing the exact bytes. The option tests cover the include and sort
// files, where a missing file reads as empty text. A derived fixture adds a bib table indexed by
// start position for the draw file, whose reader reports failure through the shared cancel flag
// and a prompt. The last test replaces the viewer hook to see which stored report is opened.
class ReportOptionFilesTest : public reportstest::ReportsTest {};

TEST_F(ReportOptionFilesTest, IncludeOptionsRoundTrip) {
  EXPECT_EQ(reports::ReadIncludeOptions(), "");  // no file: empty, nothing shown
  EXPECT_TRUE(dialogs.Prompts().empty());
  reports::WriteIncludeOptions("XNP");
  EXPECT_EQ(ReadFileBytes(Path("INC")), "XNP\r\n");
  reports::WriteIncludeOptions("CDS");  // over an existing file
  EXPECT_EQ(reports::ReadIncludeOptions(), "CDS");
  WriteFileBytes(Path("INC"), "\"NC\",rest\nmore\n");  // first item, quotes and LF alone
  EXPECT_EQ(reports::ReadIncludeOptions(), "NC");
}

TEST_F(ReportOptionFilesTest, SortOptionsRoundTrip) {
  reports::WriteSortOptions("NB", "A,D");
  EXPECT_EQ(ReadFileBytes(Path("SRT")), "NB\r\nA,D\r\n");
  // Starts with text that is not in the file, so the check proves the reader overwrites its out
  // parameter.
  std::string directions = "stale";
  EXPECT_EQ(reports::ReadSortOptions(directions), "NB");
  EXPECT_EQ(directions, "A,D");

  // Empty directions leave out the second line altogether. The next read must then clear the "A,D"
  // still held from the previous one.
  reports::WriteSortOptions("NB", "");
  EXPECT_EQ(ReadFileBytes(Path("SRT")), "NB\r\n");
  EXPECT_EQ(reports::ReadSortOptions(directions), "NB");
  EXPECT_EQ(directions, "");
}

TEST_F(ReportOptionFilesTest, EmptyLettersDeleteTheSortFile) {
  reports::WriteSortOptions("C", "D");
  // The letters alone decide: the direction "A" does not keep the file alive.
  reports::WriteSortOptions("", "A");
  EXPECT_FALSE(std::filesystem::exists(Path("SRT")));
  reports::WriteSortOptions("", "");  // nothing there: nothing happens
  std::string directions = "x";
  EXPECT_EQ(reports::ReadSortOptions(directions), "");
  EXPECT_EQ(directions, "");
  WriteFileBytes(Path("SRT"), "");  // an empty file reads as none
  EXPECT_EQ(reports::ReadSortOptions(directions), "");
}

class DrawFileTest : public ReportOptionFilesTest {
 protected:
  void SetUp() override {
    ReportOptionFilesTest::SetUp();
    racefile::RacerCount = 3;
    // Gives indices 0 to 13, so 13 is the highest start position that fits. The -1 marks an
    // untouched entry, distinct from the 0 stored for a racer without a bib.
    bibs.assign(3 + 11, -1);
  }
  std::vector<int> bibs;
};

TEST_F(DrawFileTest, BibsGoToTheirStartPositions) {
  // The last two fields are start position and bib: "2, 12" puts 12 into bibs[2], whatever the
  // order of the lines.
  WriteFileBytes(Path("DRW"),
                 "SMITH John,0001234,  2, 12\r\nBROWN Al,0004567,  1,  7\r\n"
                 "WHITE Bo,0007890,  3,   \r\n");
  reports::ReadDrawFile(bibs);
  EXPECT_FALSE(results::RptCancel);
  EXPECT_EQ(bibs[1], 7);
  EXPECT_EQ(bibs[2], 12);
  EXPECT_EQ(bibs[3], 0);  // a racer without bib
  EXPECT_EQ(bibs[4], -1);
  EXPECT_TRUE(dialogs.Prompts().empty());
}

TEST_F(DrawFileTest, ShortFileStopsAtItsEnd) {
  racefile::RacerCount = 5;
  // Two lines for a racer count of five, the last without a line end; it must still be read.
  WriteFileBytes(Path("DRW"), "A,1,  1,  4\r\nB,2,  2,  5");
  reports::ReadDrawFile(bibs);
  EXPECT_FALSE(results::RptCancel);
  EXPECT_EQ(bibs[1], 4);
  EXPECT_EQ(bibs[2], 5);
}

TEST_F(DrawFileTest, ReadsEveryLineWhateverTheRacerCount) {
  racefile::RacerCount = 1;
  // Position 12 is above the racer count but inside the 14-entry table, so it is stored. The blank
  // last line is not damage.
  WriteFileBytes(Path("DRW"), "A,1,  1,  4\r\nB,2, 12,  5\r\n\r\n");
  reports::ReadDrawFile(bibs);
  EXPECT_FALSE(results::RptCancel);
  EXPECT_EQ(bibs[1], 4);
  EXPECT_EQ(bibs[12], 5);
}

TEST_F(DrawFileTest, NameWithACommaTakesTheLastThreeFieldsFromTheRight) {
  // Counted from the right, the fields are 21, 3 and 1234567; whatever remains, comma included, is
  // the name.
  WriteFileBytes(Path("DRW"), "SMITH, Jr. John,1234567,  3, 21\r\n");
  reports::ReadDrawFile(bibs);
  EXPECT_FALSE(results::RptCancel);
  EXPECT_EQ(bibs[3], 21);
  std::string name, card;
  int position = 0, bib = 0;
  ASSERT_TRUE(reports::ParseDrawLine("A, B, C,0001234,  7, 12", name, card, position, bib));
  EXPECT_EQ(name, "A, B, C");
  EXPECT_EQ(card, "0001234");
  EXPECT_EQ(position, 7);
  EXPECT_EQ(bib, 12);
}

TEST_F(DrawFileTest, MissingFileGivesMessage39AndCancels) {
  reports::ReadDrawFile(bibs);
  EXPECT_TRUE(results::RptCancel);
  EXPECT_TRUE(dialogs.WasAsked("COULD NOT FIND BIB ASSIGNMENTS FOR RACERS"));
  EXPECT_EQ(bibs, std::vector<int>(14, -1));
}

TEST_F(DrawFileTest, DamagedFileChangesNothing) {
  // Each sample opens with a good line that would set bibs[1] to 4. A table still full of -1
  // therefore shows that nothing is stored unless the whole file is valid.
  const char* damaged[] = {
      "A,1,  1,  4\r\nB,2, 14,  5\r\n",    // start position beyond the table
      "A,1,  1,  4\r\nB,2, -1,  5\r\n",    // below it
      "A,1,  1,  4\r\nB,2,  2, 1000\r\n",  // no three-digit bib
      "A,1,  1,  4\r\nB,2,  2, -3\r\n",
      "A,1,  1,  4\r\nB,2, x2,  5\r\n",  // no number
      "A,1,  1,  4\r\nB,2,  2\r\n",      // a field missing
      "A,1,  1,  4\r\nB,2,99999999999,  5\r\n",
      "A,1,  1,  4\r\nB,2,  2.5,  5\r\n",  // no whole number
      "A,1,  1,  4\r\n,,,x\r\n",
  };
  for (const char* content : damaged) {
    // The flag stays set after a failed read, so it is cleared for each sample; prompts
    // accumulate, hence the comparison with the earlier count.
    results::RptCancel = false;
    WriteFileBytes(Path("DRW"), content);
    const size_t asked = dialogs.Prompts().size();
    reports::ReadDrawFile(bibs);
    EXPECT_TRUE(results::RptCancel) << content;
    EXPECT_GT(dialogs.Prompts().size(), asked) << content;
    EXPECT_EQ(bibs, std::vector<int>(14, -1)) << content;
  }
}

TEST_F(ReportOptionFilesTest, StoredReportLoadsItsPageSettingsAndShowsTheViewer) {
  std::string shown;
  bool closed = false;
  // Copies the path at the moment the viewer opens, which proves it was set before the hook ran.
  reports::ShowReportViewer = [&] { shown = reports::RptPath; };
  reports::ShowStoredReport([&] { closed = true; }, "CLC");
  EXPECT_TRUE(closed);
  EXPECT_EQ(shown, Path("CLC"));
  EXPECT_FLOAT_EQ(reports::RptFontSize, 9.5f);
  EXPECT_FLOAT_EQ(reports::RptLeftMargin, 0.5f);
  // The callback may be null.
  reports::ShowStoredReport(nullptr, "BRD");
  EXPECT_EQ(reports::RptOrientation, 2);
  EXPECT_EQ(reports::RptBold, 2);
}

}  // namespace
