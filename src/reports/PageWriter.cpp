/*
 * Frames the pages of the regular reports around body lines the caller writes. StartReportPage
 * opens the file on the first page and writes the head, WriteReportLine adds lines at the margin,
 * and EndReportPage fills the page up, writes the foot and moves on to the next page number. The
 * calls share RptFileNo, the page settings and RptPageLen, while lineCount is the caller's and
 * must count the body lines for the foot to land in place.
 */
#include "reports/PageWriter.h"

#include <algorithm>

#include "common/FileNumbers.h"
#include "common/LineBuffer.h"
#include "common/Paths.h"
#include "common/RecreationalRace.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "reports/PageSettings.h"
#include "reports/ReportState.h"
#include "session/CalcState.h"
#include "session/ShellState.h"

namespace reports {
namespace {

// A negative count gives no blanks, so a text wider than its line starts at the margin.
std::string Blanks(int n) { return std::string(static_cast<size_t>(std::max(n, 0)), ' '); }

// The footer code after discipline and gender, by the whole report id.
std::string FooterCode(const std::string& reportId) {
  // clang-format off
  static const struct { const char* id; const char* code; } kCodes[] = {
      {"RACESTR1(N,Y)", "3"}, {"RACESTR1(Y,N)", "1"}, {"RACESTR1(N,N)", "3"},
      {"RACESTR2", "5"},      {"RACECALC", "9"},      {"RACERLST", "0"},
      {"RACERPTS", "0"},      {"RACERSLT(T)", "2"},   {"RACERSLT(N)", "8"},
      {"RACERSLT(Y)", "8"},
  };
  // clang-format on
  // Unofficial results: two backspaces and "--" strike through discipline and gender
  // when printed.
  if (reportId.compare(0, 8, "RACERUFC") == 0) return "\b\b--";
  // The whole id has to match, options included, so an id outside the table gets no code.
  for (const auto& c : kCodes)
    if (reportId == c.id) return c.code;
  return "";
}

}  // namespace

void WriteReportLine(int fileNumber, int margin, const std::string& text) {
  // The margin is the column of the first character: 5 gives 4 blanks, and 0 or 1 gives none.
  common::WriteLine(fileNumber, Blanks(margin - 1) + text);
}

void WriteEmptyLine(int fileNumber) { common::WriteLine(fileNumber, ""); }

std::string ReportCodeFor(const std::string& reportId, bool& labelMode) {
  labelMode = false;
  // Options after the eighth character are ignored, so "RACESTR1(N,Y)" and "RACESTR1(Y,N)" share
  // one code. RACERSLT is the exception and looks at the full id.
  const std::string id = reportId.substr(0, 8);
  if (id == "RACECALC") return "CLC";
  if (id == "RACESTR1") return "RN1";
  if (id == "RACESTR2") return "RN2";
  if (id == "RACERSLT") return reportId == "RACERSLT(T)" ? "TRN" : "OFC";
  if (id == "RACERUFC") {
    // A recreational race files its unofficial results as its results.
    if (!results::UnofficialMode && common::IsRecreationalRace(racefile::RaceCodex)) return "OFC";
    return "UFC";
  }
  if (id == "RACERLST") return "LST";
  if (id == "RACERPTS") return "PTS";
  if (id == "RACERSMF") return "SMF";
  if (id == "RACERLBL" || id == "RACERSDW" || id == "RACERCRD") {
    // Label mode makes StartReportPage stop after the top lines, without reading the header or
    // setting lineCount.
    labelMode = true;
    return id == "RACERLBL" ? "LBL" : id == "RACERSDW" ? "SDW" : "CRD";
  }
  return "TMP";
}

int StartReportPage(const std::string& title, int page, int margin, int width, int& lineCount) {
  // Code and file are chosen on the first page and kept for the later ones.
  if (page < 2) {
    RptFileNo = 0;
    RptExt = ReportCodeFor(RptId, RptLabelMode);
  }
  if (RptId == "RACERSLT(T)") RptExt = "TRN";
  // Missing keys leave the values of the code loaded before.
  LoadPageSettings(RptExt, RptFontSize, RptLeftMargin, RptTopLines, RptOrientation, RptBold);
  // Has to follow the load, or the stored size would replace it: a report 120 columns wide prints
  // at size 8 whatever the setting.
  if (width > 104) RptFontSize = 8;
  if (page < 2) {
    RptFileNo = common::GetFreeFile();
    RptPath = common::AddExt(racefile::RaceFolder + racefile::RaceName, RptExt);
    common::OpenFile(RptFileNo, RptPath, common::FileMode::Output);
  }
  for (int i = 0; i < RptTopLines; ++i) WriteEmptyLine(RptFileNo);
  if (RptLabelMode) return 0;

  lineCount = 3;  // the top lines are not counted
  if (page == 1) {
    const std::string header = common::AddExt(racefile::RaceFolder + racefile::RaceName, "HDR");
    // A result of 1 ends the report: the file is discarded before it is deleted, and the caller
    // gets 1 instead of 0.
    if (racefile::HDRREAD(header, racefile::HeaderMode::Read) == 1) {
      common::DiscardFile(RptFileNo);
      racefile::DeleteFileQuietly(RptPath);
      return 1;
    }
    // Blank titles are written too, so the first page's head always counts 3 + 5 + 1 + 1 + 1 = 11
    // lines and a later one 3 + 1 + 1 = 5.
    for (int i = 1; i <= 5; ++i) {
      const std::string t = common::TrimStr(racefile::HeaderTitles[static_cast<size_t>(i)]);
      const int len = static_cast<int>(t.size());
      // An odd length moves the title one column right: at width 80, 11 characters get 34 + 1 = 35
      // blanks, the same as 10 characters.
      const int lead = (width - len) / 2 + (len % 2 == 1 ? 1 : 0);
      WriteReportLine(RptFileNo, margin, Blanks(lead) + t);
      ++lineCount;
    }
  }
  WriteEmptyLine(RptFileNo);
  ++lineCount;
  if (page == 1) {
    WriteReportLine(RptFileNo, margin,
                    Blanks((width - static_cast<int>(title.size())) / 2) + title);
    ++lineCount;
  }
  WriteReportLine(RptFileNo, margin, std::string(static_cast<size_t>(std::max(width, 0)), '-'));
  ++lineCount;
  return 0;
}

void EndReportPage(const std::string& reportId, int& page, int margin, int width, int& lineCount) {
  // With RptPageLen at 60, a count of 50 gets 60 + 2 - 50 - 1 = 11 empty lines on page 1 and 12 on
  // a later page. A page already past that point gets none.
  int fill = RptPageLen + 2 - lineCount - (page == 1 ? 1 : 0);
  for (; fill > 0; --fill) {
    WriteEmptyLine(RptFileNo);
    ++lineCount;
  }

  // The strike-through code is four characters that move the print position by nothing overall, so
  // the line is made four longer to end at the same printed column.
  const bool unofficial = reportId.compare(0, 8, "RACERUFC") == 0;
  // Footer line 1: date and location, and flush right the race identification and page.
  std::string line = Blanks(RptWidth + (unofficial ? 4 : 0));
  line = OverlayText(line, racefile::RaceDateLocation, 1,
                     static_cast<int>(racefile::RaceDateLocation.size()));
  std::string codex = racefile::RaceCodex.substr(0, 14);
  // Cut and padded to 14, so what follows the codex keeps its place.
  codex.resize(14, ' ');
  const std::string discipline = reportId == "RACERLST" ? " I" : racefile::RaceDiscipline;
  const std::string block = codex + discipline + racefile::RaceGender + FooterCode(reportId) +
                            " / " + " " + std::to_string(page);
  line = RightJustify(line, block, 0);
  WriteReportLine(RptFileNo, margin, line);

  WriteReportLine(RptFileNo, margin, std::string(static_cast<size_t>(std::max(width, 0)), '-'));

  // Footer line 3: the first header footer, and the program and version when they fit.
  const std::string footer1 = racefile::HeaderFooters[1];
  const int footer1Len = static_cast<int>(common::TrimStr(footer1).size());
  line = OverlayText(Blanks(RptWidth), footer1, 1, footer1Len);
  const std::string program = std::string(common::kProgramTitle) + " " + shell::VersionText;
  // At least one column must stay free: with RptWidth 80 and a footer of 60 characters, a program
  // text of 19 fits and one of 20 is left out.
  if (static_cast<int>(program.size()) < RptWidth - footer1Len)
    line = RightJustify(line, program, 0);
  WriteReportLine(RptFileNo, margin, line);

  const std::string footer2 = racefile::HeaderFooters[2];
  line = OverlayText(Blanks(RptWidth), footer2, 1, static_cast<int>(footer2.size()));
  line = RightJustify(line, racefile::RaceName, 0);
  WriteReportLine(RptFileNo, margin, line);

  // The last foot line and the form feed end the page without a line end; the next
  // page's first line end closes it.
  common::WriteText(RptFileNo, Blanks(margin - 1) + racefile::HeaderFooters[3] + "\f");

  lineCount += 5;
  ++page;
  // Changed after the fill above has used it, so the page just ended keeps its own length and
  // those after it take the later-page length.
  RptPageLen = RptNextPageLen;
}

}  // namespace reports
