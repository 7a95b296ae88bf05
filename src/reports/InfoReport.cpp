/*
 * Writes paged lists line by line, with the caller's page and lineCount carrying the state between
 * calls. PrintInfoLine opens the report when page is 0 and breaks a full page by calling
 * EndInfoPage, then StartInfoPage. Output goes to the shared RptFileNo, and the last page gets its
 * foot only when the caller asks for it.
 */
#include "reports/InfoReport.h"

#include <algorithm>

#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/LineBuffer.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "reports/PageWriter.h"
#include "reports/ReportState.h"
#include "session/ShellState.h"

namespace reports {
namespace {

int PageLimit(int page) { return page <= 1 ? kInfoFirstPageLen : kInfoNextPageLen; }

std::string Rule(int width) { return std::string(static_cast<size_t>(std::max(width, 0)), '-'); }

// A foot line: W blanks with a flush-right text, then a footer text from column 1.
std::string FootLine(int width, const std::string& right, const std::string& footer) {
  // The footer is laid over the finished line, so where the two texts meet it covers the left end
  // of the flush-right one.
  std::string line;
  std::string out = RightJustify(line, right, std::max(width, 0));
  const std::string text = common::TrimStr(footer);
  if (!text.empty()) out = OverlayText(out, text, 1, static_cast<int>(text.size()));
  return out;
}

}  // namespace

InfoBanners StandardInfoBanners(const std::string& fifth) {
  return {common::GetResString(2251), common::GetResString(2252), " ", common::GetResString(2253),
          fifth};
}

void PrintInfoLine(const InfoBanners& banners, const std::string& title, const std::string& heading,
                   const std::string& line, int& page, int margin, int width, int& lineCount,
                   const std::string& file) {
  const auto quietSubscript = [](int number) { return number == common::kErrSubscript; };
  // Page break and line have separate traps, so the line is still tried after a failed break.
  common::TrapErrors(
      "PrintInfoLine",
      [&] {
        if (page != 0 && lineCount < PageLimit(page)) return;
        // EndInfoPage raises page, so the head that follows is written for the new page number.
        if (page != 0) EndInfoPage(title, page, margin, width, lineCount);
        else page = 1;
        const std::string target = common::TrimStr(file).empty() ? std::string() : file;
        StartInfoPage(banners, title, heading, page, margin, width, lineCount, target);
      },
      quietSubscript);
  common::TrapErrors(
      "PrintInfoLine",
      [&] {
        WriteReportLine(RptFileNo, margin, line);
        ++lineCount;
      },
      quietSubscript);
}

void StartInfoPage(const InfoBanners& banners, const std::string& title, const std::string& heading,
                   int page, int margin, int width, int& lineCount, const std::string& file) {
  if (page < 2) {
    if (common::TrimStr(file).empty()) {
      // Chooses the code, loads its page settings, sets RptPath and reads the race header
      // for the foot; what it wrote is thrown away by opening the file again.
      StartReportPage("", page, margin, width, lineCount);
    } else {
      RptPath = file;
    }
    common::DiscardFile(RptFileNo);
    RptFileNo = common::GetFreeFile();
    common::OpenFile(RptFileNo, RptPath, common::FileMode::Output);
  }
  for (int i = 0; i < RptTopLines; ++i) WriteEmptyLine(RptFileNo);
  // Starts at 3 whatever RptTopLines is. With a heading, a later page's head ends at 3 + 1 + 2 + 2
  // = 8, which leaves 63 - 8 = 55 body lines.
  lineCount = 3;
  if (page == 1) {
    int last = 0;
    // Finds the last banner with text, so blank ones before it are kept as spacers and trailing
    // ones dropped. With the fourth filled and the fifth empty, last is 4 and the blank third
    // still prints.
    for (int i = 0; i < 5; ++i)
      if (!common::TrimStr(banners[static_cast<size_t>(i)]).empty()) last = i + 1;
    for (int i = 0; i < last; ++i) {
      WriteReportLine(RptFileNo, margin,
                      common::CenterText(banners[static_cast<size_t>(i)], width, 0));
      ++lineCount;
    }
  }
  WriteEmptyLine(RptFileNo);
  ++lineCount;
  if (page == 1) {
    WriteReportLine(RptFileNo, margin, common::CenterText(title, width, 0));
    ++lineCount;
  }
  WriteReportLine(RptFileNo, margin, Rule(width));
  WriteEmptyLine(RptFileNo);
  lineCount += 2;
  if (!heading.empty()) {
    WriteReportLine(RptFileNo, margin, heading);
    WriteEmptyLine(RptFileNo);
    lineCount += 2;
  }
}

void EndInfoPage(const std::string& title, int& page, int margin, int width, int& lineCount) {
  // Pads to one past the limit, so the foot starts at the same height on a short page. On page 1 a
  // count of 40 gets 58 - 40 = 18 empty lines, and a full 57 gets one.
  for (int fill = PageLimit(page) + 1 - lineCount; fill > 0; --fill) {
    WriteEmptyLine(RptFileNo);
    ++lineCount;
  }
  WriteReportLine(RptFileNo, margin, title);
  WriteReportLine(RptFileNo, margin, Rule(width));
  const std::string program = std::string(common::kProgramTitle) + " " + shell::VersionText;
  WriteReportLine(RptFileNo, margin, FootLine(width, program, racefile::HeaderFooters[1]));
  WriteReportLine(RptFileNo, margin,
                  FootLine(width, racefile::RaceName, racefile::HeaderFooters[2]));
  WriteReportLine(RptFileNo, margin, FootLine(width, "", racefile::HeaderFooters[3]) + "\f");
  // Title, rule and the three footer lines. The form feed shares the last of them and is not
  // counted.
  lineCount += 5;
  ++page;
}

}  // namespace reports
