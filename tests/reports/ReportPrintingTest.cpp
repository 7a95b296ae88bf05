// Printing report files: page ends at form feeds and full sheets, struck-through
// overstrike marks, copies as documents of their own, Cancel printing nothing, every
// report inside the printable area of A4 and Letter, beside a left margin and under more top
// lines, the label and card stock at the edges of their sheets, and a print without the dialog
// going to the printer. Documents go to PDF files, counted
// with pdfinfo and measured word by word with pdftotext -bbox (poppler-utils).
#include "reports/ReportPrinting.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <vector>

#include "CardRaces.h"
#include "ReportsFixture.h"
#include "platform/Settings.h"
#include "platform/Text.h"
#include "racefile/RecordFiles.h"
#include "reports/EntryCards.h"
#include "reports/PageSettings.h"
#include "reports/SmallDrawLabels.h"
#include "reports/TimeCardLabels.h"
#include "support/CommandOutput.h"

namespace {

using testsupport::WriteFileBytes;

using testsupport::CommandOutput;

int PdfPages(const std::string& pdf) {
  const std::string info = CommandOutput({"pdfinfo", pdf});
  const size_t at = info.find("Pages:");
  return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
}

// The words of a PDF file sheet by sheet, in points from the sheet's top left corner.
struct PrintedWord {
  double left = 0, top = 0, right = 0, bottom = 0;
  std::string text;
};
struct PrintedSheet {
  double width = 0, height = 0;
  std::vector<PrintedWord> words;
};

std::vector<PrintedSheet> PrintedSheets(const std::string& pdf) {
  std::vector<PrintedSheet> sheets;
  std::istringstream html(CommandOutput({"pdftotext", "-bbox", pdf, "-"}));
  static const std::regex page(R"re(<page width="([0-9.]+)" height="([0-9.]+)")re");
  static const std::regex word(
      R"re(<word xMin="([0-9.-]+)" yMin="([0-9.-]+)" xMax="([0-9.-]+)" yMax="([0-9.-]+)">(.*)</word>)re");
  std::smatch m;
  for (std::string line; std::getline(html, line);) {
    if (std::regex_search(line, m, page)) {
      sheets.push_back({std::stod(m[1]), std::stod(m[2]), {}});
    } else if (std::regex_search(line, m, word) && !sheets.empty()) {
      std::string text = m[5];
      for (const auto& [entity, character] : {std::pair<std::string, std::string>{"&lt;", "<"},
                                              {"&gt;", ">"},
                                              {"&quot;", "\""},
                                              {"&apos;", "'"},
                                              {"&amp;", "&"}})
        for (size_t at; (at = text.find(entity)) != std::string::npos;)
          text.replace(at, entity.size(), character);
      sheets.back().words.push_back(
          {std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), text});
    }
  }
  return sheets;
}

// The printed lines of a sheet, top down: words that share their top.
struct PrintedRow {
  double top = 0, bottom = 0;
  std::vector<std::string> words;
};

std::vector<PrintedRow> PrintedRows(const PrintedSheet& sheet) {
  std::vector<PrintedWord> words = sheet.words;
  std::stable_sort(words.begin(), words.end(), [](const PrintedWord& a, const PrintedWord& b) {
    return std::abs(a.top - b.top) > 0.5 ? a.top < b.top : a.left < b.left;
  });
  std::vector<PrintedRow> rows;
  for (const PrintedWord& w : words) {
    if (rows.empty() || std::abs(rows.back().top - w.top) > 0.5)
      rows.push_back({w.top, w.bottom, {}});
    rows.back().bottom = std::max(rows.back().bottom, w.bottom);
    rows.back().words.push_back(w.text);
  }
  return rows;
}

// What a sheet breaks: a word outside the sheet less its quarter-inch margins, or a line
// whose glyph boxes reach into the next one.
constexpr double kMarginPoints = 18;

std::vector<std::string> SheetFaults(const PrintedSheet& sheet) {
  std::vector<std::string> faults;
  for (const PrintedWord& w : sheet.words) {
    if (w.left < kMarginPoints - 0.5 || w.top < kMarginPoints - 0.5 ||
        w.right > sheet.width - kMarginPoints + 0.5 ||
        w.bottom > sheet.height - kMarginPoints + 0.5)
      faults.push_back("\"" + w.text + "\" at " + std::to_string(w.left) + "," +
                       std::to_string(w.top) + "-" + std::to_string(w.right) + "," +
                       std::to_string(w.bottom) + " outside the printable area");
  }
  const std::vector<PrintedRow> rows = PrintedRows(sheet);
  for (size_t i = 1; i < rows.size(); ++i)
    if (rows[i - 1].bottom > rows[i].top + 0.01)
      faults.push_back("line \"" + rows[i].words.front() + "\" at " + std::to_string(rows[i].top) +
                       " overlaps the line above, down to " + std::to_string(rows[i - 1].bottom) +
                       " from " + std::to_string(rows[i - 1].top));
  return faults;
}

// The words of a report file as printed, in order (overstrike marks left out).
std::vector<std::string> ReportWords(const std::string& path) {
  std::vector<std::string> words;
  for (const reports::PrintedLine& line : reports::PrintedLines(racefile::ReadWholeFile(path))) {
    std::istringstream text(platform::Cp1252ToUtf8(line.before + line.struck + line.after));
    for (std::string w; text >> w;) words.push_back(w);
  }
  return words;
}

std::vector<std::string> SheetWords(const std::vector<PrintedSheet>& sheets) {
  std::vector<std::string> words;
  for (const PrintedSheet& sheet : sheets)
    for (const PrintedRow& row : PrintedRows(sheet))
      words.insert(words.end(), row.words.begin(), row.words.end());
  return words;
}

// Paper the printer dialog may choose, upright in points.
struct Paper {
  const char* name;
  double width, height;
};
constexpr Paper kA4{"A4", 595.276, 841.89};
constexpr Paper kLetter{"Letter", 612, 792};

platform::PrinterDialog PaperDialog(const Paper& paper) {
  return [paper](platform::PrinterChoice& choice) {
    choice.paperWidth = paper.width;
    choice.paperHeight = paper.height;
    return true;
  };
}

class ReportPrintingTest : public reportstest::ReportsTest {
 protected:
  void SetUp() override {
    ReportsTest::SetUp();
    pdf = dir.file("print.pdf");
    setenv("TRIV_PRINT_PDF", pdf.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("TRIV_PRINT_PDF");
    ReportsTest::TearDown();
  }
  bool Print(const std::string& path, const platform::PrinterDialog& dialog = nullptr,
             int orientation = 1) {
    return reports::PrintReportFile(path, dialog, 9, 0, 3, orientation, 0, false);
  }
  std::string pdf;
};

TEST_F(ReportPrintingTest, LinesEndPagesAtFormFeedsAndStrikeThroughOverstrikes) {
  const auto lines =
      reports::PrintedLines("A\r\nB\fC\r\nDATE 1234  SM\b\b-- /  1\r\nx\b\by\r\n\b-Z\nlast\f");
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0].before, "A");
  EXPECT_FALSE(lines[0].endsPage);
  EXPECT_EQ(lines[1].before, "BC");
  EXPECT_TRUE(lines[1].endsPage);
  EXPECT_EQ(lines[2].before, "DATE 1234  ");
  EXPECT_EQ(lines[2].struck, "SM");
  EXPECT_EQ(lines[2].after, " /  1");
  EXPECT_EQ(lines[3].before, "");  // fewer characters than backspaces: from the start
  EXPECT_EQ(lines[3].struck, "x");
  EXPECT_EQ(lines[3].after, "y");
  EXPECT_EQ(lines[4].struck, "");
  EXPECT_EQ(lines[4].after, "Z");
  EXPECT_EQ(lines[5].before, "last");
  EXPECT_TRUE(lines[5].endsPage);
}

TEST_F(ReportPrintingTest, ThreePageReportPrintsThreePages) {
  WriteReport("RACERUFC(N)", 46 + 67 + 10);
  dialogs.Answer("Number of Copies", "1");
  ASSERT_TRUE(Print(Path("UFC")));
  EXPECT_EQ(PdfPages(pdf), 3);
  const std::string text = CommandOutput({"pdftotext", "-layout", pdf, "-"});
  EXPECT_NE(text.find("LINE 123"), std::string::npos);
  // The overstrike marks are not printed: discipline and gender are struck through.
  EXPECT_NE(text.find("SM / 3"), std::string::npos);
  EXPECT_EQ(text.find("M--"), std::string::npos);
  EXPECT_EQ(text.find('\b'), std::string::npos);
}

TEST_F(ReportPrintingTest, OnePageReportGivesNoEmptyPage) {
  WriteReport("RACERLST", 10);
  dialogs.Answer("Number of Copies", "1");
  ASSERT_TRUE(Print(Path("LST")));
  EXPECT_EQ(PdfPages(pdf), 1);
}

TEST_F(ReportPrintingTest, TwoCopiesAreTwoDocuments) {
  WriteReport("RACERLST", 46 + 67 + 10);
  dialogs.Answer("Number of Copies", "2");
  ASSERT_TRUE(Print(Path("LST")));
  EXPECT_EQ(PdfPages(pdf), 3);
  EXPECT_EQ(PdfPages(dir.file("print-2.pdf")), 3);
  EXPECT_FALSE(std::filesystem::exists(dir.file("print-3.pdf")));
}

TEST_F(ReportPrintingTest, CancelInThePrinterDialogPrintsNothing) {
  WriteReport("RACERLST", 10);
  bool shown = false;
  EXPECT_FALSE(Print(Path("LST"), [&](platform::PrinterChoice&) {
    shown = true;
    return false;
  }));
  EXPECT_TRUE(shown);
  EXPECT_FALSE(dialogs.WasAsked("Number of Copies"));
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST_F(ReportPrintingTest, CopiesCancelledOrNotAboveZeroPrintNothing) {
  WriteReport("RACERLST", 10);
  dialogs.Answer("Number of Copies", "0");
  EXPECT_FALSE(Print(Path("LST")));
  EXPECT_FALSE(std::filesystem::exists(pdf));
  testsupport::ScriptedDialogs cancel;
  cancel.AnswerInput("Number of Copies", "1", 0);
  EXPECT_FALSE(Print(Path("LST")));
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST_F(ReportPrintingTest, EmptyCopiesAnswerIsAskedAgain) {
  WriteReport("RACERLST", 10);
  dialogs.Answer("Number of Copies", "", 1);
  dialogs.Answer("Number of Copies", "1");
  ASSERT_TRUE(Print(Path("LST")));
  EXPECT_TRUE(dialogs.WasAsked("MUST ENTER A VALUE"));
  EXPECT_EQ(PdfPages(pdf), 1);
}

TEST_F(ReportPrintingTest, OrientationOfTheReportOverridesTheDialog) {
  WriteReport("RACERLST", 10);
  dialogs.Answer("Number of Copies", "1");
  auto portraitDialog = [](platform::PrinterChoice& choice) {
    choice.orientation = 1;
    return true;
  };
  ASSERT_TRUE(Print(Path("LST"), portraitDialog, 2));
  const std::string info = CommandOutput({"pdfinfo", pdf});
  double w = 0, h = 0;
  const size_t at = info.find("Page size:");
  ASSERT_NE(at, std::string::npos);
  std::sscanf(info.c_str() + at + 10, " %lf x %lf", &w, &h);
  EXPECT_GT(w, h);
  // Orientation 0 keeps the dialog's choice.
  ASSERT_TRUE(Print(Path("LST"), portraitDialog, 0));
  const std::string second = CommandOutput({"pdfinfo", dir.file("print-2.pdf")});
  std::sscanf(second.c_str() + second.find("Page size:") + 10, " %lf x %lf", &w, &h);
  EXPECT_LT(w, h);
}

// The printed-list fixtures: racers "RACERnn Rita" in name order, printed with the page
// settings of their report code.
class PrintedListsTest : public ReportPrintingTest {
 protected:
  void WriteRace(int count) {
    std::vector<reportstest::FixtureRacer> racers;
    for (int i = 1; i <= count; ++i) {
      const std::string n = (i < 10 ? "0" : "") + std::to_string(i);
      racers.push_back({"RACER" + n + " Rita", "1000" + n, "CLB", "00" + n + ".00", n, n});
    }
    reportstest::WriteRacers(Path("RCR"), racers);
    ASSERT_EQ(racefile::HDRREAD(Path("HDR"), racefile::HeaderMode::Read), 0);
    dialogs.Answer("CARD SIZE", "1");
    dialogs.Answer("LABEL SIZE", "2");
    dialogs.Answer("ENTER", "X");
    dialogs.Answer("NATION OR CLUB", "1");
    dialogs.Answer("SORTED BY", "3");
    dialogs.Answer("PRINT ALL RACERS", "2");
    dialogs.Answer("Number of Copies", "1");
  }
  bool PrintWithPageSettings(const std::string& code) {
    float size = 0, left = 0;
    int top = 0, orientation = 0, bold = 0;
    EXPECT_TRUE(reports::LoadPageSettings(code, size, left, top, orientation, bold));
    return reports::PrintReportFile(Path(code), nullptr, size, left, top, orientation, bold, false);
  }
  std::string PageText(int page) {
    const std::string n = std::to_string(page);
    return CommandOutput({"pdftotext", "-f", n, "-l", n, "-layout", pdf, "-"});
  }
};

TEST_F(PrintedListsTest, SmallDrawBoardLabelsOf31RacersOnTwoPages) {
  WriteRace(31);
  reports::RACERSDW();
  ASSERT_TRUE(PrintWithPageSettings("SDW"));
  ASSERT_EQ(PdfPages(pdf), 2);
  const std::string first = PageText(1), second = PageText(2);
  EXPECT_NE(first.find("RACER01 Rita"), std::string::npos);
  EXPECT_NE(first.find("RACER30 Rita"), std::string::npos);
  EXPECT_EQ(first.find("RACER31"), std::string::npos);
  EXPECT_NE(second.find("RACER31 Rita"), std::string::npos);
  EXPECT_EQ(second.find("RACER30"), std::string::npos);
}

TEST_F(PrintedListsTest, TimeCardLabelsTwoUpOf21RacersEndEachPageWithALabelPage) {
  WriteRace(21);
  ASSERT_TRUE(reports::RACERLBL());
  ASSERT_TRUE(PrintWithPageSettings("LBL"));
  ASSERT_EQ(PdfPages(pdf), 2);
  const std::string first = PageText(1), second = PageText(2);
  for (int i = 1; i <= 20; ++i) {
    const std::string name = std::string("RACER") + (i < 10 ? "0" : "") + std::to_string(i);
    EXPECT_NE(first.find(name), std::string::npos) << name;
  }
  EXPECT_EQ(first.find("RACER21"), std::string::npos);
  EXPECT_NE(second.find("RACER21 Rita"), std::string::npos);
}

TEST_F(PrintedListsTest, TimeCardLabelsOf20RacersPrintOnePage) {
  WriteRace(20);
  ASSERT_TRUE(reports::RACERLBL());
  ASSERT_TRUE(PrintWithPageSettings("LBL"));
  EXPECT_EQ(PdfPages(pdf), 1);  // the top lines of the next label page print nothing
}

TEST_F(PrintedListsTest, EntryCardsOfThreeRacersInOrder) {
  WriteRace(3);
  ASSERT_TRUE(reports::RACERCRD());
  ASSERT_TRUE(PrintWithPageSettings("CRD"));
  const std::string text = CommandOutput({"pdftotext", "-layout", pdf, "-"});
  const size_t one = text.find("NAME: RACER01 Rita");
  const size_t two = text.find("NAME: RACER02 Rita");
  const size_t three = text.find("NAME: RACER03 Rita");
  ASSERT_NE(one, std::string::npos);
  ASSERT_NE(two, std::string::npos);
  ASSERT_NE(three, std::string::npos);
  EXPECT_LT(one, two);
  EXPECT_LT(two, three);
}

// Sheets of a file printed with its code's page settings on the paper: the words in the
// printable area, lines apart, every word of the file printed in its order.
class SheetFitTest : public PrintedListsTest {
 protected:
  void SetUp() override {
    PrintedListsTest::SetUp();
    dialogs.Answer("Number of Copies", "1");
  }
  std::vector<PrintedSheet> PrintOn(const std::string& code, const Paper& paper) {
    float size = 0, left = 0;
    int top = 0, orientation = 0, bold = 0;
    EXPECT_TRUE(reports::LoadPageSettings(code, size, left, top, orientation, bold));
    return PrintWith(code, paper, size, left, top, orientation, bold);
  }
  // The same with page settings of the test's own.
  std::vector<PrintedSheet> PrintWith(const std::string& code, const Paper& paper, float size,
                                      float left, int top, int orientation = 1, int bold = 0) {
    std::filesystem::remove(pdf);
    EXPECT_TRUE(reports::PrintReportFile(Path(code), PaperDialog(paper), size, left, top,
                                         orientation, bold, false));
    const std::vector<PrintedSheet> sheets = PrintedSheets(pdf);
    for (size_t n = 0; n < sheets.size(); ++n)
      for (const std::string& fault : SheetFaults(sheets[n]))
        ADD_FAILURE() << code << " on " << paper.name << " sheet " << n + 1 << ": " << fault;
    EXPECT_EQ(SheetWords(sheets), ReportWords(Path(code))) << code << " on " << paper.name;
    return sheets;
  }
  // The file's pages between form feeds that hold a printed word.
  int FormFedPages(const std::string& code) {
    int pages = 0;
    for (const std::string& page : reportstest::SplitPages(racefile::ReadWholeFile(Path(code))))
      if (page.find_first_not_of(" \r\n") != std::string::npos) ++pages;
    return pages;
  }
  void WriteBoardListing(int racers) {
    std::string bytes;
    for (int i = 1; i <= racers; ++i) {
      char entry[64];
      std::snprintf(entry, sizeof entry, "%3d %-21s %5s", i,
                    ("RACER" + std::to_string(i) + " Rita").c_str(), "CLB");
      bytes += std::string(10, ' ') + "\r\n" + entry + "\r\n";
    }
    WriteFileBytes(Path("BRD"), bytes);
  }
};

// Every kind of report as the race office prints it: form-fed pages keep their page each,
// entry cards three whole cards a sheet, the board listing six racers a sheet.
TEST_F(SheetFitTest, EveryReportFitsA4AndLetter) {
  struct Case {
    const char* file;
    const char* code;
  };
  const std::vector<Case> cases = {
      {"selftest/races/SLINC.RN1", "RN1"},
      {"selftest/races/SLINC.RC1", "RC1"},
      {"selftest/races/SLINC.RN2", "RN2"},
      {"selftest/races/SLINC.RC2", "RC2"},
      {"selftest/races/SLINC.OFC", "OFC"},
      {"selftest/races/SLLGR.CLC", "CLC"},
      {"selftest/races/SLLGR.OFC", "OFC"},
      {"results/unofficial/crowded-field.UFC", "UFC"},
      {"results/official/training.TRN", "TRN"},
      {"selftest/races/SLLGR.RGR", "RGR"},
      {"league/league-J1.RGR", "RGR"},
      {"reports/competitors-by-division-bib.LST", "LST"},
      {"reports/three-page-list.LST", "LST"},
      {"reports/series-entry-list-ties-by-name.PTS", "PTS"},
      {"reports/start-minus-finish.SMF", "SMF"},
      {"reports/three-racers.SDW", "SDW"},
      {"reports/forty-five-line-info.TMP", "TMP"},
      {"reports/three-racers-2up.LBL", "LBL"},
  };
  for (const Case& c : cases) {
    std::filesystem::copy_file(std::string(TRIV_TEST_DATA) + "/" + c.file, Path(c.code),
                               std::filesystem::copy_options::overwrite_existing);
    for (const Paper& paper : {kA4, kLetter}) {
      SCOPED_TRACE(std::string(c.file) + " on " + paper.name);
      const std::vector<PrintedSheet> sheets = PrintOn(c.code, paper);
      if (std::string(c.code) != "LBL")
        EXPECT_EQ(static_cast<int>(sheets.size()), FormFedPages(c.code));
    }
  }
}

TEST_F(SheetFitTest, EntryCardsRunOnThreeWholeCardsASheetAtSixLinesAnInch) {
  WriteRace(12);
  ASSERT_TRUE(reports::RACERCRD());
  for (const Paper& paper : {kA4, kLetter}) {
    SCOPED_TRACE(paper.name);
    const std::vector<PrintedSheet> sheets = PrintOn("CRD", paper);
    ASSERT_EQ(sheets.size(), 4u);
    for (const PrintedSheet& sheet : sheets) {
      const std::vector<PrintedRow> rows = PrintedRows(sheet);
      std::vector<double> names;
      for (const PrintedRow& row : rows)
        if (row.words.front() == "NAME:") names.push_back(row.top);
      ASSERT_EQ(names.size(), 3u);
      // A card is 3.5 inches: 21 lines of a sixth of an inch.
      EXPECT_NEAR(names[1] - names[0], 252, 0.5);
      EXPECT_NEAR(names[2] - names[1], 252, 0.5);
    }
  }
}

TEST_F(SheetFitTest, BoardListingRunsOnSixRacersASheetWithItsBlankLines) {
  WriteBoardListing(16);
  for (const Paper& paper : {kA4, kLetter}) {
    SCOPED_TRACE(paper.name);
    const std::vector<PrintedSheet> sheets = PrintOn("BRD", paper);
    ASSERT_EQ(sheets.size(), 3u);
    EXPECT_GT(sheets[0].width, sheets[0].height);  // landscape
    const std::vector<PrintedRow> rows = PrintedRows(sheets[0]);
    ASSERT_EQ(rows.size(), 6u);
    // The blank line between two racers keeps its place: two lines of the 40-point font.
    EXPECT_GT(rows[1].top - rows[0].top, 2 * 40 * 1.1);
  }
}

TEST_F(SheetFitTest, FileWithoutFormFeedsRunsOnAtTheFontsOwnPitch) {
  std::string bytes;
  for (int i = 1; i <= 150; ++i) bytes += "RUNNING LINE " + std::to_string(i) + "\r\n";
  WriteFileBytes(Path("TMP"), bytes);
  for (const Paper& paper : {kA4, kLetter}) {
    SCOPED_TRACE(paper.name);
    const std::vector<PrintedSheet> sheets = PrintOn("TMP", paper);
    // 11-point lines of 1.133 em: as many as the sheet less its margins holds.
    const int perSheet = static_cast<int>((paper.height - 2 * kMarginPoints) / (11 * 1.1328));
    ASSERT_EQ(static_cast<int>(sheets.size()), (150 + perSheet - 1) / perSheet);
    EXPECT_EQ(static_cast<int>(PrintedRows(sheets[0]).size()), perSheet);
  }
}

// A form-fed page as the report writers write it: a line end of its own first, lines
// "TAG n", and a last line "END TAG" ended by the form feed alone.
std::string FormFedPage(int lines, const std::string& tag) {
  std::string bytes = "\r\n";
  for (int i = 1; i <= lines; ++i) bytes += tag + " " + std::to_string(i) + "\r\n";
  return bytes + "END " + tag + "\f";
}

TEST_F(SheetFitTest, FormFedPageTightensALittleToKeepItsSheet) {
  // 64 lines of the 11-point font fit A4 at its own pitch; on Letter the font shrinks by
  // what they need, for the whole document.
  WriteFileBytes(Path("TMP"), FormFedPage(62, "ONE") + FormFedPage(20, "TWO"));
  const double own = 11 * 1.1328;
  for (const Paper& paper : {kA4, kLetter}) {
    SCOPED_TRACE(paper.name);
    const std::vector<PrintedSheet> sheets = PrintOn("TMP", paper);
    ASSERT_EQ(sheets.size(), 2u);
    const std::vector<PrintedRow> first = PrintedRows(sheets[0]);
    ASSERT_EQ(first.size(), 63u);  // below the empty first line
    const double pitch = (first.back().top - first.front().top) / 62;
    if (paper.height == kA4.height) {
      EXPECT_NEAR(pitch, own, 0.05);
    } else {
      EXPECT_LT(pitch, own - 0.3);
      EXPECT_GT(pitch, own * 0.9);
      EXPECT_GT(first.back().bottom, paper.height - kMarginPoints - pitch);  // the sheet is full
    }
    const std::vector<PrintedRow> second = PrintedRows(sheets[1]);
    EXPECT_NEAR((second.back().top - second.front().top) / 20, pitch, 0.05);
  }
}

TEST_F(SheetFitTest, LongFormFedPageKeepsItsSheetInASmallerFont) {
  WriteFileBytes(Path("TMP"), FormFedPage(99, "ONE"));
  for (const Paper& paper : {kA4, kLetter}) {
    SCOPED_TRACE(paper.name);
    const std::vector<PrintedSheet> sheets = PrintOn("TMP", paper);
    ASSERT_EQ(sheets.size(), 1u);
    const PrintedWord& word = sheets[0].words.front();
    EXPECT_LT(word.bottom - word.top, 11 * 1.1328 * 0.8);  // an 11-point line is taller
  }
}

TEST_F(SheetFitTest, WideReportDropsToTheNextFontSizeThatFits) {
  // 91 characters of 11 points (6.6 points each) are wider than A4 and Letter less their
  // margins; 10.5 points fit Letter, 10 points A4.
  std::string bytes;
  for (int i = 1; i <= 10; ++i)
    bytes += std::string(83, 'W') + " WIDE " + std::to_string(i) + "\r\n";
  WriteFileBytes(Path("SMF"), bytes + "\f");
  for (const Paper& paper : {kA4, kLetter}) {
    SCOPED_TRACE(paper.name);
    const std::vector<PrintedSheet> sheets = PrintOn("SMF", paper);
    ASSERT_EQ(sheets.size(), 1u);
    const PrintedWord& word = sheets[0].words.front();
    EXPECT_NEAR((word.right - word.left) / 83, paper.height == kA4.height ? 6.0 : 6.3, 0.05);
  }
}

// The width fit counts the left margin: 70 characters of 11 points fit A4 and Letter, but not
// beside a margin of two inches; 9.5 points fit A4 there (5.7 points a character), 10 points
// Letter (6.0), and every line starts at the margin.
TEST_F(SheetFitTest, WideReportFitsBesideItsLeftMargin) {
  std::string bytes;
  for (int i = 1; i <= 10; ++i)
    bytes += std::string(62, 'W') + " MARGIN" + std::to_string(i) + "\r\n";
  WriteFileBytes(Path("SMF"), bytes + "\f");
  for (const Paper& paper : {kA4, kLetter}) {
    SCOPED_TRACE(paper.name);
    const std::vector<PrintedSheet> sheets = PrintWith("SMF", paper, 11, 2, 3);
    ASSERT_EQ(sheets.size(), 1u);
    const PrintedWord& word = sheets[0].words.front();
    EXPECT_NEAR(word.left, kMarginPoints + 2 * 72, 0.5);
    EXPECT_NEAR((word.right - word.left) / 62, paper.height == kA4.height ? 5.7 : 6.0, 0.05);
  }
}

// Time-card labels with more top lines than the fixtures' three: each label page of six top
// lines and ten rows keeps a sheet of its own (66 lines of a sixth of an inch fit A4), its
// first row as far down the sheet as the first page's.
TEST_F(SheetFitTest, LabelPagesWithMoreTopLinesKeepTheirSheets) {
  reports::SavePageSettings("LBL", 11, 0, 6, 1, 0);
  WriteRace(41);
  ASSERT_TRUE(reports::RACERLBL());
  const std::vector<PrintedSheet> sheets = PrintWith("LBL", kA4, 11, 0, 6);
  ASSERT_EQ(sheets.size(), 3u);
  for (size_t n = 0; n < sheets.size(); ++n) {
    const std::vector<PrintedRow> rows = PrintedRows(sheets[n]);
    ASSERT_FALSE(rows.empty());
    EXPECT_NEAR(rows.front().top, PrintedRows(sheets[0]).front().top, 0.5) << "sheet " << n + 1;
    const std::vector<std::string> words = SheetWords({sheets[n]});
    for (int i = 1; i <= 41; ++i) {
      const std::string name = std::string("RACER") + (i < 10 ? "0" : "") + std::to_string(i);
      const bool here = std::find(words.begin(), words.end(), name) != words.end();
      EXPECT_EQ(here, static_cast<size_t>((i - 1) / 20) == n) << name << " sheet " << n + 1;
    }
  }
}

// A label page ends where the font's own height, not the stock's pitch, reaches past the
// sheet: on label stock of 576 by 791 points the printable height (755 points) holds 62
// lines of a sixth of an inch and the 9-point glyphs of a 63rd, and each label page of three
// top lines and ten rows keeps its one sheet.
TEST_F(SheetFitTest, LabelPageKeepsASheetWhereOnlyItsLastLinesGlyphsFit) {
  WriteRace(21);
  ASSERT_TRUE(reports::RACERLBL());
  const Paper stock{"label stock", 576, 791};
  const std::vector<PrintedSheet> sheets = PrintWith("LBL", stock, 9, 0, 3);
  ASSERT_EQ(sheets.size(), 2u);
  EXPECT_EQ(sheets[0].height, stock.height);  // no standard paper taken for it
}

// A label file whose last page is cut short ends with a form feed; its pages are still stock
// pages, printed in the stock's font: a label page taller than the sheet (six top lines on
// Letter) does not shrink its font for it. The words of 21 racers' labels (ending in a form
// feed) stand as tall as those of 20 racers' (ending without one).
TEST_F(SheetFitTest, LabelFileEndingInAFormFeedKeepsTheStocksFont) {
  reports::SavePageSettings("LBL", 11, 0, 6, 1, 0);
  std::vector<double> heights;
  for (int racers : {20, 21}) {
    WriteRace(racers);
    ASSERT_TRUE(reports::RACERLBL());
    const std::string bytes = racefile::ReadWholeFile(Path("LBL"));
    EXPECT_EQ(bytes.ends_with("\f"), racers == 21);
    ASSERT_TRUE(reports::PrintReportFile(Path("LBL"), PaperDialog(kLetter), 11, 0, 6, 1, 0, false));
    const std::vector<PrintedSheet> sheets = PrintedSheets(pdf);
    ASSERT_FALSE(sheets.empty());
    const PrintedWord& word = sheets[0].words.front();
    heights.push_back(word.bottom - word.top);
    std::filesystem::remove(pdf);
  }
  EXPECT_NEAR(heights[1], heights[0], 0.05);
}

// Entry cards on Legal paper: 13.5 inches hold three cards of 3.5 inches and most of a
// fourth; a sheet takes the three whole ones only.
TEST_F(SheetFitTest, EntryCardsTakeOnlyTheWholeCardsASheetHolds) {
  WriteRace(7);
  ASSERT_TRUE(reports::RACERCRD());
  const Paper legal{"Legal", 612, 1008};
  const std::vector<PrintedSheet> sheets = PrintOn("CRD", legal);
  ASSERT_EQ(sheets.size(), 3u);
  for (size_t n = 0; n < sheets.size(); ++n) {
    int names = 0;
    for (const PrintedRow& row : PrintedRows(sheets[n]))
      if (row.words.front() == "NAME:") ++names;
    EXPECT_EQ(names, n < 2 ? 3 : 1) << "sheet " << n + 1;
  }
}

// A print without the printer dialog goes to the printer, never to the PDF file the dialog
// would have offered. With no printer on the machine the print fails as a device error; a
// machine with a printer would print for real, so the test does not run there.
TEST_F(ReportPrintingTest, PrintWithoutADialogGoesToThePrinterNotToAFile) {
  unsetenv("TRIV_PRINT_PDF");
  platform::SaveSetting("Trivenko", "Printer", "PDF File", "");
  if (!platform::DefaultPrinterName().empty()) GTEST_SKIP() << "a printer would print the test";
  WriteReport("RACERLST", 10);
  dialogs.Answer("Number of Copies", "1");
  dialogs.Answer("Error #", "0");  // Ignore
  Print(Path("LST"));
  EXPECT_FALSE(std::filesystem::exists(reports::SuggestedPdfFile(Path("LST"))));
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    EXPECT_NE(entry.path().extension().string(), ".pdf") << entry.path();
}

}  // namespace
