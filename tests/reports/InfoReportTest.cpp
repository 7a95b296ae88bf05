// Information reports: one ready-made line at a time, paged at 57 and 63 lines.
#include "reports/InfoReport.h"

#include <algorithm>

#include "ReportsFixture.h"
#include "common/StringTable.h"

namespace {

using reportstest::Lines;
using reportstest::SplitPages;
using testsupport::ReadFileBytes;

// Writes whole information reports through PrintInfoLine and EndInfoPage and keeps the line
// counter after each line, so the tests can check page breaks by number as well as by file
// content.
class InfoReportTest : public reportstest::ReportsTest {
 protected:
  // A report of n lines "PROBLEM n" under the standard banners (fifth banner given).
  void WriteInfo(int n, const std::string& heading = "BIB  NAME",
                 const std::string& fifth = "01-12-2025 10:15") {
    // RACERBIB has the report code TMP, which is why the tests below read Path("TMP").
    reports::RptId = "RACERBIB";
    const reports::InfoBanners banners = reports::StandardInfoBanners(fifth);
    // The page number stays 0 until the first line opens page 1. PrintInfoLine changes page and
    // count, so the same two variables must go through the whole report.
    int page = 0, count = 0;
    for (int i = 1; i <= n; ++i) {
      reports::PrintInfoLine(banners, "BIB CHECK", heading, "PROBLEM " + std::to_string(i), page, 5,
                             74, count);
      counts.push_back(count);
    }
    // The last page gets its foot only here; with n = 0 no page was opened and there is none to
    // end.
    if (page > 0) reports::EndInfoPage("BIB CHECK", page, 5, 74, count);
    (void)common::CloseFile(reports::RptFileNo);
  }
  std::vector<int> counts;  // the counter after each line
};

TEST_F(InfoReportTest, OneLineReportFillsItsPageAndKeepsTheLaterPageLength) {
  WriteInfo(1, "BIB  NAME", "");
  const std::string bytes = ReadFileBytes(Path("TMP"));
  EXPECT_EQ(bytes, ReadFileBytes(reportstest::DataFile("one-line-info.TMP")));
  EXPECT_EQ(reports::RptPath, Path("TMP"));
  EXPECT_EQ(counts, std::vector<int>{14});  // 3 + 4 banners + 1 + title + rule + 1 + 2, line
  EXPECT_EQ(reports::RptNextPageLen, 72);   // regular reports keep their page length

  const auto lines = Lines(bytes);
  // TMP's 3 top lines, 4 banner lines, empty, title, rule, empty, heading, empty, the line,
  // empty lines up to the counter 58, then the foot.
  ASSERT_EQ(lines.size(), 3u + 10 + 1 + (58 - 13 - 1) + 5);
  // Left column 5 gives 4 blanks. The text is then centred in the width 74 with a half dropped: 15
  // characters give (74 - 15) / 2 = 29, 18 give 28 and the 9 of the title 32. A blank banner
  // leaves 74 / 2 = 37 blanks.
  EXPECT_EQ(lines[3], std::string(4, ' ') + std::string(29, ' ') + "T R I V E N K O");
  EXPECT_EQ(lines[5], std::string(4, ' ') + std::string(37, ' '));  // the blank banner
  EXPECT_EQ(lines[6], std::string(4, ' ') + std::string(28, ' ') + "INFORMATION REPORT");
  EXPECT_EQ(lines[8], std::string(4, ' ') + std::string(32, ' ') + "BIB CHECK");
  EXPECT_EQ(lines[9], std::string(4, ' ') + std::string(74, '-'));
  EXPECT_EQ(lines[11], "    BIB  NAME");
  EXPECT_EQ(lines[13], "    PROBLEM 1");
  const size_t foot = lines.size() - 5;
  EXPECT_EQ(lines[foot], "    BIB CHECK");
  EXPECT_EQ(lines[foot + 1], "    " + std::string(74, '-'));
  // Left and right texts share the width 74: 23 and 14 characters leave 37 blanks between them,
  // and 24 and 3 on the next line leave 47.
  EXPECT_EQ(lines[foot + 2],
            "    TIMING BY ALGE TDC 8001" + std::string(74 - 23 - 14, ' ') + "Trivenko 1.0.0");
  EXPECT_EQ(lines[foot + 3],
            "    RESULTS: WWW.EXAMPLE.ORG" + std::string(74 - 24 - 3, ' ') + "SL1");
  EXPECT_EQ(lines[foot + 4],
            "    OFFICIAL RESULTS SUBJECT TO JURY APPROVAL" + std::string(74 - 41, ' ') + "\f");
  // A line end follows the last form feed here, whereas a regular report ends with the form feed
  // itself.
  EXPECT_EQ(bytes.substr(bytes.size() - 3), "\f\r\n");
}

TEST_F(InfoReportTest, FortyFifthLineStartsPageTwo) {
  WriteInfo(45, "BIB  NAME", "");
  const std::string bytes = ReadFileBytes(Path("TMP"));
  EXPECT_EQ(bytes, ReadFileBytes(reportstest::DataFile("forty-five-line-info.TMP")));
  // Four banners, a heading: 13 before the first line, 57 after the 44th.
  EXPECT_EQ(counts[0], 14);
  EXPECT_EQ(counts[43], 57);
  EXPECT_EQ(counts[44], 9);  // later page head with heading: 3 + 1 + 2 + 2, then the line
  EXPECT_EQ(reports::RptNextPageLen, 72);

  const auto pages = SplitPages(bytes);
  // Two pages give three parts, since the line end after the last form feed is a part of its own.
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[2], "\r\n");
  EXPECT_NE(pages[0].find("PROBLEM 44\r\n"), std::string::npos);
  EXPECT_EQ(pages[0].find("PROBLEM 45"), std::string::npos);
  const auto page2 = Lines(pages[1]);
  // The line end of page 1's foot, 3 top lines, empty, rule, empty, heading, empty.
  EXPECT_EQ(page2[0], "");
  EXPECT_EQ(page2[5], "    " + std::string(74, '-'));
  EXPECT_EQ(page2[7], "    BIB  NAME");
  EXPECT_EQ(page2[9], "    PROBLEM 45");
  // Page 2 is padded to the counter 64 (limit 63 + 1) before its foot.
  EXPECT_EQ(page2.size(), 1u + 3 + 5 + 1 + (64 - 9) + 5);
}

TEST_F(InfoReportTest, RegularReportAfterAnInformationReportKeepsItsPageBreaks) {
  // 45 lines reach page 2, where information reports use the limit 63. If that limit stayed
  // behind, the regular report would break too early.
  WriteInfo(45);
  // Exactly two full pages: 57 - 11 head lines = 46 on page 1 and 72 - 5 = 67 on page 2. A shorter
  // limit would push lines to a third page.
  WriteReport("RACERLST", 46 + 67);
  const auto pages = SplitPages(ReadFileBytes(Path("LST")));
  ASSERT_EQ(pages.size(), 3u);
  const auto page2 = Lines(pages[1]);
  EXPECT_EQ(page2[5], "    LINE 47");
  EXPECT_EQ(page2[71], "    LINE 113");  // 67 body lines on a later page: the limit is 72
}

TEST_F(InfoReportTest, HeadingOfNoCharacterWritesNothingAndOneBlankWritesBoth) {
  WriteInfo(1, "");
  // The fifth banner is filled here, so the head is 3 + 5 + 1 + title + rule + 1 = 12 and the line
  // is number 13. A heading and the empty line after it add two, which gives the 15 below.
  EXPECT_EQ(counts[0], 13);
  EXPECT_EQ(Lines(ReadFileBytes(Path("TMP")))[12], "    PROBLEM 1");
  // WriteInfo appends to counts, so without this counts[0] would still be the first report's
  // value.
  counts.clear();
  WriteInfo(1, " ");
  EXPECT_EQ(counts[0], 15);
  const auto lines = Lines(ReadFileBytes(Path("TMP")));
  // Four blanks of margin and the heading's single blank.
  EXPECT_EQ(lines[12], "     ");
  EXPECT_EQ(lines[14], "    PROBLEM 1");
}

TEST_F(InfoReportTest, BannersUpToTheLastNonBlankOne) {
  reports::RptId = "RACERBIB";
  const reports::InfoBanners banners = {"ONE", "TWO", "", "FOUR", "  "};
  int page = 0, count = 0;
  reports::PrintInfoLine(banners, "T", "", "X", page, 1, 10, count);
  reports::EndInfoPage("T", page, 1, 10, count);
  (void)common::CloseFile(reports::RptFileNo);
  // The first line took the page number from 0 to 1, and the foot moved it on to 2.
  EXPECT_EQ(page, 2);
  const auto lines = Lines(ReadFileBytes(Path("TMP")));
  // Width 10 puts (10 - 3) / 2 = 3 blanks before ONE. The empty third banner still takes a line
  // because FOUR follows it, while the blank fifth one is dropped and the empty line comes at
  // once.
  EXPECT_EQ(lines[3], "   ONE");
  EXPECT_EQ(lines[4], "   TWO");
  EXPECT_EQ(lines[5], "     ");
  EXPECT_EQ(lines[6], "   FOUR");
  EXPECT_EQ(lines[7], "");
  EXPECT_EQ(lines[8], "    T");
}

TEST_F(InfoReportTest, LongFirstFooterOverwritesProgramAndVersion) {
  // The header is laid out in fields of 65 characters: five blank ones, the "XXX" one, the first
  // footer with its 26 letters, and three more blank ones.
  std::string header(65 * 5, ' ');
  header += "XXX" + std::string(62, ' ') + "ABCDEFGHIJKLMNOPQRSTUVWXYZ" + std::string(39, ' ') +
            std::string(65 * 3, ' ');
  testsupport::WriteFileBytes(dir.file("SL1.HDR"), header);
  reports::RptId = "RACERBIB";
  int page = 0, count = 0;
  reports::PrintInfoLine(reports::StandardInfoBanners(), "T", "", "X", page, 1, 30, count);
  reports::EndInfoPage("T", page, 1, 30, count);
  (void)common::CloseFile(reports::RptFileNo);
  const auto lines = Lines(ReadFileBytes(Path("TMP")));
  // In the width 30 the 14 characters of program and version start after 30 - 14 = 16. The 26
  // letters of the footer cover the first ten of them, so only the last four, ".0.0", remain.
  EXPECT_EQ(lines[lines.size() - 3], "ABCDEFGHIJKLMNOPQRSTUVWXYZ.0.0");
}

TEST_F(InfoReportTest, NamedFileTakesTheReportAndRptPath) {
  reports::RptId = "RACECALC";
  const std::string file = dir.file("problems.txt");
  int page = 0, count = 0;
  // The file name replaces the path that RACECALC would give, with the extension CLC; the checks
  // below make sure that no such file appears.
  reports::PrintInfoLine(reports::StandardInfoBanners(), "T", "", "X", page, 1, 40, count, file);
  reports::EndInfoPage("T", page, 1, 40, count);
  (void)common::CloseFile(reports::RptFileNo);
  EXPECT_EQ(reports::RptPath, file);
  EXPECT_FALSE(std::filesystem::exists(Path("CLC")));
  EXPECT_NE(ReadFileBytes(file).find("\r\nX\r\n"), std::string::npos);
}

TEST_F(InfoReportTest, EmptyHeaderStillGivesTheReport) {
  testsupport::WriteFileBytes(dir.file("SL1.HDR"), "");
  WriteInfo(2);
  const std::string bytes = ReadFileBytes(Path("TMP"));
  EXPECT_NE(bytes.find("PROBLEM 2"), std::string::npos);
  // One form feed means one complete page with its foot. A regular report with an empty header
  // stops before it creates a file.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\f'), 1);
}

}  // namespace
