// Paged report files: report codes, page heads, the five-line foot and page breaks.
#include "reports/PageWriter.h"

#include <algorithm>
#include <filesystem>

#include "ReportsFixture.h"
#include "platform/Settings.h"
#include "session/CalcState.h"

namespace {

using reportstest::Lines;
using reportstest::SplitPages;
using testsupport::ReadFileBytes;

class PageWriterTest : public reportstest::ReportsTest {};

TEST_F(PageWriterTest, ReportIdsPickTheirCodes) {
  // clang-format off
  struct Case { const char* id; bool unofficial; const char* codex; const char* code; bool label; };
  // The part in brackets matters for RACERSLT, where (T) gives TRN and (N) or nothing gives OFC.
  // RACERUFC turns from UFC to OFC with the codex REC12 unless the unofficial mode is on. An empty
  // or unlisted id falls back to TMP.
  const Case cases[] = {
      {"RACECALC", false, "1234", "CLC", false},  {"RACESTR1(N,Y)", false, "1234", "RN1", false},
      {"RACESTR2", false, "1234", "RN2", false},  {"RACERSLT(T)", false, "1234", "TRN", false},
      {"RACERSLT(N)", false, "1234", "OFC", false}, {"RACERSLT", false, "1234", "OFC", false},
      {"RACERUFC(N)", false, "1234", "UFC", false}, {"RACERUFC(N)", false, "REC12", "OFC", false},
      {"RACERUFC(N)", true, "REC12", "UFC", false}, {"RACERLST", false, "1234", "LST", false},
      {"RACERPTS", false, "1234", "PTS", false},  {"RACERLBL", false, "1234", "LBL", true},
      {"RACERSDW", false, "1234", "SDW", true},   {"RACERCRD", false, "1234", "CRD", true},
      {"RACERSMF", false, "1234", "SMF", false},  {"RACERBIB", false, "1234", "TMP", false},
      {"OFCOUT", false, "1234", "TMP", false},    {"", false, "1234", "TMP", false},
  };
  // clang-format on
  for (const Case& c : cases) {
    results::UnofficialMode = c.unofficial;
    racefile::RaceCodex = c.codex;
    // Starts as the opposite of the expected value, so a call that leaves it unset fails.
    bool label = !c.label;
    EXPECT_EQ(reports::ReportCodeFor(c.id, label), c.code) << c.id << " " << c.codex;
    EXPECT_EQ(label, c.label) << c.id;
  }
}

TEST_F(PageWriterTest, ThreePageReportMatchesItsGoldenFile) {
  // One full first page, one full later page and a part page: 57 - 11 = 46 lines, 72 - 5 = 67
  // lines, and 10 more.
  WriteReport("RACERLST", 46 + 67 + 10);
  const std::string bytes = ReadFileBytes(Path("LST"));
  EXPECT_EQ(bytes, ReadFileBytes(reportstest::DataFile("three-page-list.LST")));
  EXPECT_EQ(reports::RptPath, Path("LST"));
  // Page 1 is limited to 57 and later pages to 72, so after three pages the later limit is in
  // force.
  EXPECT_EQ(reports::RptPageLen, 72);

  const auto pages = SplitPages(bytes);
  ASSERT_EQ(pages.size(), 4u);  // three form feeds
  EXPECT_EQ(pages[3], "");      // the file ends with the last page's form feed
  // Page 1: 3 top lines + head 8 + 46 body + 1 filling + 5 foot lines (57 counted + 1).
  const auto page1 = Lines(pages[0]);
  ASSERT_EQ(page1.size(), 63u);
  // The 30 characters are centred in the width 83: (83 - 30) / 2 gives 26 with the half dropped,
  // after the 4 blanks of left column 5.
  EXPECT_EQ(page1[3],
            std::string(4, ' ') + std::string(26, ' ') + "ALPINE SKI CLUB MONT-TREMBLANT");
  EXPECT_EQ(page1[6], std::string(4 + 41, ' '));  // a blank title: width / 2 blanks
  EXPECT_EQ(page1[9], std::string(4, ' ') + std::string(34, ' ') + "COMPETITOR LIST");
  EXPECT_EQ(page1[10], std::string(4, ' ') + std::string(83, '-'));
  EXPECT_EQ(page1[11], "    LINE 1");
  EXPECT_EQ(page1[56], "    LINE 46");
  EXPECT_EQ(page1[57], "");
  EXPECT_EQ(page1[58].substr(4, 29), "12-01-2025 MONT-TREMBLANT, QC");
  EXPECT_EQ(page1[58].size(), 4u + 83u);
  // Codex, discipline and page number are set against the right edge; with a one-digit page they
  // take 23 characters.
  EXPECT_EQ(page1[58].substr(4 + 83 - 23), "1234           IM0 /  1");
  // The last foot line keeps the 65 characters of its header field and is not filled to the width
  // 83.
  EXPECT_EQ(page1[62], "    OFFICIAL RESULTS SUBJECT TO JURY APPROVAL" + std::string(65 - 41, ' '));
  // Page 2 opens with the line end of page 1's last line, then its own head.
  const auto page2 = Lines(pages[1]);
  // Later pages are filled up to the counter 74. Page 2 stands at 5 + 67 = 72 and needs 2 empty
  // lines, page 3 at 5 + 10 = 15 and needs 59, so both come out equally long.
  ASSERT_EQ(page2.size(), 1u + 2 + 2 + 67 + 2 + 5);
  EXPECT_EQ(page2[0], "");
  EXPECT_EQ(page2[4], "    " + std::string(83, '-'));
  EXPECT_EQ(page2[5], "    LINE 47");
  EXPECT_EQ(page2[71], "    LINE 113");
  EXPECT_NE(page2[74].find("IM0 /  2"), std::string::npos);
  const auto page3 = Lines(pages[2]);
  EXPECT_EQ(page3[5], "    LINE 114");
  EXPECT_EQ(page3[14], "    LINE 123");
  ASSERT_EQ(page3.size(), 1u + 2 + 2 + 10 + (74 - 15) + 5);
  EXPECT_NE(page3[page3.size() - 5].find("IM0 /  3"), std::string::npos);
}

TEST_F(PageWriterTest, OnePageReportEndsWithOneFormFeedAndNoEmptyPage) {
  WriteReport("RACERLST", 10);
  const std::string bytes = ReadFileBytes(Path("LST"));
  // A second form feed would make a printer put out an empty sheet after the report.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\f'), 1);
  ASSERT_FALSE(bytes.empty());
  EXPECT_EQ(bytes.back(), '\f');
  // 3 top lines, head 8, 10 body lines, filling to 58 counted, foot 5.
  EXPECT_EQ(Lines(SplitPages(bytes)[0]).size(), 3u + 8 + 10 + (57 + 1 - 21) + 5);
}

TEST_F(PageWriterTest, EmptyHeaderEndsTheReportWithoutFile) {
  testsupport::WriteFileBytes(dir.file("SL1.HDR"), "");
  reports::RptId = "RACERLST";
  int count = 0;
  // The result 1 means that no page was started, 0 that it was. A caller must stop on 1, since
  // there is no open file to write to.
  EXPECT_EQ(reports::StartReportPage("T", 1, 5, 83, count), 1);
  EXPECT_FALSE(std::filesystem::exists(Path("LST")));
  EXPECT_FALSE(common::IsFileOpen(reports::RptFileNo));
}

TEST_F(PageWriterTest, LaterPagesCountFiveAndPageOneEleven) {
  reports::RptId = "RACECALC";
  int count = 0;
  ASSERT_EQ(reports::StartReportPage("T", 1, 3, 86, count), 0);
  EXPECT_EQ(count, 11);
  // Page 2 goes on in the file that page 1 opened, so nothing may close it between the two calls.
  ASSERT_EQ(reports::StartReportPage("T", 2, 3, 86, count), 0);
  EXPECT_EQ(count, 5);
  (void)common::CloseFile(reports::RptFileNo);
  // Three top lines on page 1 (CLC's default), the page-2 head after them.
  const auto lines = Lines(ReadFileBytes(Path("CLC")));
  // No foot was written in between, so the two heads follow each other directly: 3 + 8 lines, then
  // 3 empty ones, one more line and the rule.
  ASSERT_EQ(lines.size(), 3u + 8 + 3 + 2);
  EXPECT_EQ(lines[15], "  " + std::string(86, '-'));
}

TEST_F(PageWriterTest, TitlesAreCentredWithTheOddLengthCorrection) {
  // Header titles: (width - L) / 2, one more for odd L; the report title without it.
  racefile::HeaderTitles = {};
  // Fields of 65 characters again: the first title has 20 letters and the second 21, one even and
  // one odd length for the same width.
  const std::string header = std::string(20, 'A') + std::string(45, ' ') + std::string(21, 'B') +
                             std::string(44, ' ') + std::string(65 * 3, ' ') + "XXX" +
                             std::string(62, ' ');
  testsupport::WriteFileBytes(dir.file("SL1.HDR"), header);
  reports::RptId = "RACECALC";
  int count = 0;
  ASSERT_EQ(reports::StartReportPage(std::string(21, 'T'), 1, 1, 86, count), 0);
  (void)common::CloseFile(reports::RptFileNo);
  const auto lines = Lines(ReadFileBytes(Path("CLC")));
  // (86 - 20) / 2 = 33 for the even title. The odd one gets 32 and one more, also 33, while the
  // report title of the same length stays at 32.
  EXPECT_EQ(lines[3], std::string(33, ' ') + std::string(20, 'A'));
  EXPECT_EQ(lines[4], std::string(33, ' ') + std::string(21, 'B'));
  EXPECT_EQ(lines[9], std::string(32, ' ') + std::string(21, 'T'));
}

TEST_F(PageWriterTest, NoTopLinesPutsTheFirstBodyLineNinth) {
  // Saved before the report starts, because the top lines are written with page 1. Without the
  // usual three, the body begins right after the 8 head lines.
  platform::SaveSetting("Trivenko", "Settings", "LSTTopPge", "0");
  WriteReport("RACERLST", 1);
  const auto lines = Lines(ReadFileBytes(Path("LST")));
  EXPECT_EQ(lines[0],
            std::string(4, ' ') + std::string(26, ' ') + "ALPINE SKI CLUB MONT-TREMBLANT");
  EXPECT_EQ(lines[8], "    LINE 1");
}

TEST_F(PageWriterTest, WideReportsUseFontSizeEight) {
  reports::RptId = "RACECALC";
  int count = 0;
  ASSERT_EQ(reports::StartReportPage("T", 1, 1, 104, count), 0);
  // 104 is the last width that keeps the stored size 9.5; from 105 on the size is 8 whatever is
  // stored.
  EXPECT_FLOAT_EQ(reports::RptFontSize, 9.5f);
  (void)common::CloseFile(reports::RptFileNo);
  ASSERT_EQ(reports::StartReportPage("T", 1, 1, 105, count), 0);
  EXPECT_FLOAT_EQ(reports::RptFontSize, 8.0f);
  (void)common::CloseFile(reports::RptFileNo);
}

TEST_F(PageWriterTest, LabelReportsGetOnlyTheirTopLines) {
  reports::RptId = "RACERLBL";
  // A label report has no head to count, so this value has to come back unchanged.
  int count = 42;
  ASSERT_EQ(reports::StartReportPage("T", 1, 1, 80, count), 0);
  EXPECT_EQ(count, 42);
  EXPECT_TRUE(reports::RptLabelMode);
  (void)common::CloseFile(reports::RptFileNo);
  EXPECT_EQ(ReadFileBytes(Path("LBL")), "\r\n\r\n\r\n");
}

TEST_F(PageWriterTest, TrainingIdGivesTrnOnALaterPageToo) {
  reports::RptId = "RACERSLT(N)";
  int count = 0;
  ASSERT_EQ(reports::StartReportPage("T", 1, 1, 80, count), 0);
  EXPECT_EQ(reports::RptExt, "OFC");
  // The id changes while the file of page 1 is still open. The code is worked out again for page 2
  // and not carried over from page 1.
  reports::RptId = "RACERSLT(T)";
  reports::StartReportPage("T", 2, 1, 80, count);
  EXPECT_EQ(reports::RptExt, "TRN");
  (void)common::CloseFile(reports::RptFileNo);
}

// The foot of one page written alone (count well below the page length).
std::vector<std::string> FootOf(const std::string& path) {
  auto lines = Lines(ReadFileBytes(path));
  // The foot is the last five lines, so the file must hold at least that many.
  return std::vector<std::string>(lines.end() - 5, lines.end());
}

TEST_F(PageWriterTest, FootOfUnofficialResultsStrikesDisciplineAndGender) {
  WriteReport("RACERUFC(N)", 1, 80, 1);
  const auto foot = FootOf(Path("UFC"));
  // Two backspaces move back over SM and two dashes strike it out. These four characters lengthen
  // the string to 84, but on paper the line still ends at column 80.
  EXPECT_EQ(foot[0].size(), 84u);  // four wider: the marks are not printed
  EXPECT_EQ(foot[0].substr(84 - 26), std::string("1234           SM\b\b-- /  1"));
  EXPECT_EQ(foot[1], std::string(80, '-'));
}

TEST_F(PageWriterTest, FootOfPageTwelveAndOfTheCompetitorList) {
  reports::RptId = "RACERLST";
  reports::RptWidth = 83;
  // Set by hand because the foot is written here for a page number that no earlier page led up to.
  reports::RptPageLen = 57;
  int page = 12, count = 0;
  ASSERT_EQ(reports::StartReportPage("T", 1, 1, 83, count), 0);
  count = 100;  // beyond the page: no filling lines
  reports::EndReportPage("RACERLST", page, 1, 83, count);
  (void)common::CloseFile(reports::RptFileNo);
  EXPECT_EQ(page, 13);
  // The foot's five lines are counted even when the page is already over its length.
  EXPECT_EQ(count, 105);
  const auto lines = Lines(ReadFileBytes(Path("LST")));
  ASSERT_EQ(lines.size(), 3u + 8 + 5);
  // A two-digit page makes this part 24 characters long. It grows to the left, so the right edge
  // stays at 83.
  EXPECT_EQ(lines[11].substr(83 - 24), "1234           IM0 /  12");
  EXPECT_EQ(lines[13].substr(0, 23), "TIMING BY ALGE TDC 8001");
  EXPECT_EQ(lines[13].substr(83 - 14), "Trivenko 1.0.0");
  EXPECT_EQ(lines[14].substr(83 - 3), "SL1");
  // The form feed ends the last foot line directly, without a line end before it.
  EXPECT_EQ(lines[15].back(), '\f');
}

TEST_F(PageWriterTest, LongFirstFooterLeavesOutProgramAndVersion) {
  // Emptied so that the footer can only come from the header file written below.
  racefile::HeaderFooters = {};
  std::string header(65 * 5, ' ');
  header += "XXX" + std::string(62, ' ') + std::string(65, 'F') + std::string(65 * 3, ' ');
  testsupport::WriteFileBytes(dir.file("SL1.HDR"), header);
  WriteReport("RACECALC", 1, 72, 1);
  const auto foot = FootOf(Path("CLC"));
  // In the width 72 program and version would start after 58, inside the 65 characters of the
  // footer. They are left out and the line is filled with 7 blanks; an information report prints
  // the footer over them instead.
  EXPECT_EQ(foot[2], std::string(65, 'F') + std::string(7, ' '));
}

}  // namespace
