#include "reports/ReportPrinting.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/LineFiles.h"
#include "common/NumberText.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "racefile/RecordFiles.h"

namespace reports {
namespace {

// A printed page: lines up to and including one that ends a page, or so many lines of a
// stock page. A designed page (one of a file of form-fed pages) keeps its sheet; the lines
// of a file without form feeds run on from sheet to sheet.
struct PrintedPage {
  std::vector<PrintedLine> lines;
  bool designed = false;
};

// The pages of the file. A file printed on stock (pageLines > 0: time-card labels, entry
// cards) also ends a page after so many lines.
std::vector<PrintedPage> PrintPages(const std::vector<PrintedLine>& lines, int pageLines) {
  const bool formFed = std::any_of(lines.begin(), lines.end(),
                                   [](const PrintedLine& line) { return line.endsPage; });
  std::vector<PrintedPage> pages(1);
  for (const PrintedLine& line : lines) {
    pages.back().lines.push_back(line);
    if (line.endsPage ||
        (pageLines > 0 && static_cast<int>(pages.back().lines.size()) == pageLines))
      pages.emplace_back();
  }
  // A last page of empty lines only (the top lines of a next label page, a line end after
  // the last form feed) prints nothing.
  const auto& last = pages.back().lines;
  const bool blank = std::all_of(last.begin(), last.end(), [](const PrintedLine& line) {
    return !line.endsPage && common::TrimStr(line.before + line.struck + line.after).empty();
  });
  if (blank) pages.pop_back();
  for (PrintedPage& page : pages) page.designed = formFed && pageLines <= 0;
  return pages;
}

// Cards and labels are printed on stock: six lines to the inch, a label page of the top
// lines and ten rows of six lines, as many whole cards of 3.5 inches as a sheet holds.
constexpr double kStockPitch = 1.0 / 6;
constexpr int kCardLines = 21;

std::string ReportCode(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  const size_t dot = path.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  return common::UCase(path.substr(dot + 1));
}

bool PrintedOnStock(const std::string& code) { return code == "LBL" || code == "CRD"; }

int StockPageLines(const std::string& code, int topLines, double sheetHeight) {
  if (code == "LBL") return std::max(topLines, 0) + 60;
  if (code != "CRD") return 0;
  const int cards = static_cast<int>((sheetHeight + 0.01) / (kCardLines * kStockPitch));
  return kCardLines * std::max(cards, 1);
}

// The printed width of a line in characters: its trailing blanks print nothing.
size_t PrintedWidth(const PrintedLine& line) {
  const std::string text = line.before + line.struck + line.after;
  const size_t last = text.find_last_not_of(' ');
  return last == std::string::npos ? 0 : last + 1;
}

// The report's font size, or the next smaller one in half points that lets its widest line
// fit the sheet beside the left margin and its stock lines keep the stock's pitch. A
// form-fed page longer than the sheet then tightens its pitch by printing the font as
// little smaller as it needs: the lines keep the font's own pitch, so they never touch.
constexpr float kSmallestFontSize = 4;

float FittingFontSize(platform::PrintJob& job, float fontSize, double leftMargin,
                      const std::vector<PrintedPage>& pages, bool onStock) {
  size_t widest = 0;
  size_t tallest = 0;
  for (const PrintedPage& page : pages) {
    for (const PrintedLine& line : page.lines) widest = std::max(widest, PrintedWidth(line));
    if (page.designed) tallest = std::max(tallest, page.lines.size());
  }
  constexpr double kSlack = 0.001;  // inches
  float size = fontSize > 0 ? fontSize : 10;
  for (; size > kSmallestFontSize; size -= 0.5f) {
    job.SetFontSize(size);
    const bool wide =
        leftMargin + static_cast<double>(widest) * job.CharWidth() > job.PrintableWidth() + kSlack;
    const bool overStock = onStock && job.NaturalPitch() > kStockPitch + kSlack;
    if (!wide && !overStock) break;
  }
  job.SetFontSize(size);
  const double height = job.PrintableHeight();
  if (tallest > 0 && static_cast<double>(tallest) * job.NaturalPitch() > height + kSlack) {
    // The pitch grows with the size: the size in tenths of a point that fits, checked.
    const double exact = size * height / (static_cast<double>(tallest) * job.NaturalPitch());
    size = std::max(kSmallestFontSize, static_cast<float>(std::floor(exact * 10) / 10));
    job.SetFontSize(size);
    while (size > kSmallestFontSize &&
           static_cast<double>(tallest) * job.NaturalPitch() > height + kSlack) {
      size -= 0.1f;
      job.SetFontSize(size);
    }
  }
  return size;
}

// The file a copy goes to when the dialog chose a PDF file: the first copy to its name,
// each later one beside it with its number.
std::string CopyPdfFile(const std::string& chosen, int copy) {
  if (chosen.empty() || copy == 1) return chosen;
  std::string stem = chosen;
  std::string suffix;
  if (stem.size() > 4 && common::UCase(stem.substr(stem.size() - 4)) == ".PDF") {
    suffix = stem.substr(stem.size() - 4);
    stem.resize(stem.size() - 4);
  }
  return stem + "-" + std::to_string(copy) + suffix;
}

// Copies asked of the operator: > 0, or 0 when cancelled or not above zero.
int AskCopies() {
  for (;;) {
    std::string answer;
    const int button = common::QueryInput(common::GetResString(2024), "1", 4, 2, 0, answer,
                                          common::GetResString(1100), common::GetResString(1082));
    if (button == 0) return 0;
    if (common::TrimStr(answer).empty()) {
      common::ShowMsgNo(20);
      continue;
    }
    const double copies = common::LeadingNumber(answer);
    return copies >= 1 ? static_cast<int>(std::min(copies, 99.0)) : 0;
  }
}

}  // namespace

std::vector<PrintedLine> PrintedLines(const std::string& bytes) {
  std::vector<PrintedLine> out;
  for (std::string text : common::SplitLines(bytes)) {
    PrintedLine line;
    if (text.find('\f') != std::string::npos) {
      text.erase(std::remove(text.begin(), text.end(), '\f'), text.end());
      line.endsPage = true;
    }
    const size_t b = text.find('\b');
    if (b == std::string::npos) {
      line.before = text;
    } else {
      size_t k = 0;
      while (b + k < text.size() && text[b + k] == '\b') ++k;
      size_t d = 0;
      while (b + k + d < text.size() && text[b + k + d] == '-') ++d;
      const size_t struckStart = b >= k ? b - k : 0;
      line.before = text.substr(0, struckStart);
      line.struck = text.substr(struckStart, b - struckStart);
      line.after = text.substr(b + k + d);
    }
    out.push_back(std::move(line));
  }
  return out;
}

std::string SuggestedPdfFile(const std::string& reportPath) {
  const size_t slash = reportPath.find_last_of("/\\");
  const std::string folder = slash == std::string::npos ? "" : reportPath.substr(0, slash + 1);
  std::string name = slash == std::string::npos ? reportPath : reportPath.substr(slash + 1);
  const size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0) name = name.substr(0, dot) + "-" + name.substr(dot + 1);
  if (name.empty()) name = "report";
  return folder + name + ".pdf";
}

bool PrintReportFile(const std::string& path, const platform::PrinterDialog& dialog, float fontSize,
                     float leftMargin, int topLines, int orientation, int bold, bool underline) {
  platform::PrinterChoice choice;
  choice.orientation = orientation == 2 ? 2 : 1;
  choice.pdfFile = SuggestedPdfFile(path);
  if (dialog && !dialog(choice)) return false;
  if (!dialog) choice.pdfFile.clear();
  if (orientation != 0) choice.orientation = orientation;

  const int copies = AskCopies();
  if (copies <= 0) return false;

  platform::PrintJobOptions options;
  options.printerName = choice.printerName;
  options.orientation = choice.orientation;
  options.fontName = "Courier New";
  options.fontSize = fontSize;
  options.bold = bold == 2;
  options.underline = underline;
  options.documentName = path;
  options.paperWidth = choice.paperWidth;
  options.paperHeight = choice.paperHeight;
  const std::string code = ReportCode(path);
  const bool onStock = PrintedOnStock(code);

  for (int copy = 1; copy <= copies; ++copy) {
    options.pdfFile = CopyPdfFile(choice.pdfFile, copy);
    std::unique_ptr<platform::PrintJob> job;
    if (!common::TrapErrors("PrintReportFile", [&] {
          job = std::make_unique<platform::PrintJob>(options);
          if (!job->IsOpen()) throw common::RunError(common::kErrDeviceIO, "Device I/O error");
        }))
      continue;
    std::vector<PrintedPage> pages;
    if (!common::TrapErrors("PrintReportFile", [&] {
          pages = PrintPages(PrintedLines(racefile::ReadWholeFile(path)),
                             StockPageLines(code, topLines, job->PrintableHeight()));
        }))
      continue;
    FittingFontSize(*job, fontSize, leftMargin, pages, onStock);
    for (const PrintedPage& page : pages) {
      job->SetPitch(onStock ? kStockPitch : 0);
      for (const PrintedLine& line : page.lines) {
        job->SetX(leftMargin);
        job->Print(line.before);
        job->Print(line.struck, true);
        job->Print(line.after);
        job->EndLine();
      }
      job->NewPage();
    }
    common::TrapErrors("PrintReportFile", [&] {
      if (!job->EndDocument()) throw common::RunError(common::kErrDeviceIO, "Device I/O error");
    });
  }
  return true;
}

}  // namespace reports
