#include "reports/ReportPrinting.h"

#include <algorithm>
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

// The pages of the file: lines up to and including each one that ends a page. A file whose
// pages part by line count alone (pageLines > 0: the time-card labels) also ends a page
// after so many lines; a last page of empty lines only is not printed.
std::vector<std::vector<PrintedLine>> Pages(const std::vector<PrintedLine>& lines, int pageLines) {
  std::vector<std::vector<PrintedLine>> pages(1);
  for (const PrintedLine& line : lines) {
    pages.back().push_back(line);
    if (line.endsPage || (pageLines > 0 && static_cast<int>(pages.back().size()) == pageLines))
      pages.emplace_back();
  }
  if (pageLines > 0) {
    const auto& last = pages.back();
    const bool blank = std::all_of(last.begin(), last.end(), [](const PrintedLine& line) {
      return !line.endsPage && common::TrimStr(line.before + line.struck + line.after).empty();
    });
    if (blank) pages.pop_back();
  }
  if (!pages.empty() && pages.back().empty()) pages.pop_back();
  return pages;
}

// Label pages of the time-card labels: the top lines and ten rows of six lines.
int LabelPageLines(const std::string& path, int topLines) {
  const size_t slash = path.find_last_of("/\\");
  const size_t dot = path.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return 0;
  return common::UCase(path.substr(dot + 1)) == "LBL" ? std::max(topLines, 0) + 60 : 0;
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

bool PrintReportFile(const std::string& path, const platform::PrinterDialog& dialog, float fontSize,
                     float leftMargin, int topLines, int orientation, int bold, bool underline) {
  platform::PrinterChoice choice;
  choice.orientation = orientation == 2 ? 2 : 1;
  if (dialog && !dialog(choice)) return false;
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

  for (int copy = 1; copy <= copies; ++copy) {
    std::vector<std::vector<PrintedLine>> pages;
    if (!common::TrapErrors("PrintReportFile", [&] {
          pages =
              Pages(PrintedLines(racefile::ReadWholeFile(path)), LabelPageLines(path, topLines));
        }))
      continue;
    std::unique_ptr<platform::PrintJob> job;
    if (!common::TrapErrors("PrintReportFile", [&] {
          job = std::make_unique<platform::PrintJob>(options);
          if (!job->IsOpen()) throw common::RunError(common::kErrDeviceIO, "Device I/O error");
        }))
      continue;
    for (const std::vector<PrintedLine>& page : pages) {
      job->FitLines(static_cast<int>(page.size()));
      for (const PrintedLine& line : page) {
        job->SetX(leftMargin);
        job->Print(line.before);
        job->Print(line.struck, true);
        job->Print(line.after);
        job->EndLine();
        if (line.endsPage) job->NewPage();
      }
    }
    common::TrapErrors("PrintReportFile", [&] {
      if (!job->EndDocument()) throw common::RunError(common::kErrDeviceIO, "Device I/O error");
    });
  }
  return true;
}

}  // namespace reports
