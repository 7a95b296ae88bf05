// Printing report files: page ends at form feeds, struck-through overstrike marks, copies
// as documents of their own, Cancel printing nothing. Documents go to PDF files, counted
// with pdfinfo (poppler-utils).
#include "reports/ReportPrinting.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "ReportsFixture.h"

namespace {

using testsupport::WriteFileBytes;

// The standard output of a program started with an argument list (pdfinfo, pdftotext).
std::string CommandOutput(const std::vector<std::string>& args) {
  // Built before the fork: the child only calls what is safe there.
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int fds[2];
  if (pipe(fds) != 0) return "";
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    close(fds[1]);
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, STDERR_FILENO);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  close(fds[1]);
  std::string out;
  char buf[4096];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  if (pid > 0) waitpid(pid, &status, 0);
  return out;
}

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

}  // namespace
