// Printing report files: page ends at form feeds, struck-through overstrike marks, copies
// as documents of their own, Cancel printing nothing. Documents go to PDF files, counted
// with pdfinfo (poppler-utils).
#include "reports/ReportPrinting.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "CardRaces.h"
#include "ReportsFixture.h"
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

}  // namespace
