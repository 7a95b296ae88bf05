#pragma once
// The page cycle of every paged report: StartReportPage opens the report file on page 1
// (race folder + race name + "." + report code) and writes the head of each page;
// EndReportPage pads the page, writes the five-line foot and ends the page with a form
// feed. Report files are Windows-1252 text with CR LF line ends; every line starts in
// the writer's margin column. Writers count their lines and break pages themselves:
//   set RptId, RptWidth, RptMargin, RptPageLen (= RptFirstPageLen);
//   StartReportPage(title, 1, ...); body lines (count += 1 each);
//   at count >= RptPageLen: EndReportPage, StartReportPage(title, page, ...);
//   after the last line: EndReportPage, close RptFileNo, show the viewer.
// Neither routine traps errors: a file that cannot be written throws common::RunError to
// the writer's own error trap.
#include <string>

namespace reports {

// The report code of a report id: its first 8 characters by the code table ("RACECALC"
// CLC, "RACERSLT" OFC or TRN for the whole id "RACERSLT(T)", "RACERUFC" UFC, or OFC for a
// recreational race outside the unofficial mode, ...); any other id TMP. labelMode tells
// LBL, SDW and CRD.
std::string ReportCodeFor(const std::string& reportId, bool& labelMode);

// Starts page `page` of the report of RptId (see above). Sets lineCount to what the head
// counts (11 on page 1, 5 later; label reports leave it alone). 1 when the race header
// holds no record: the report file is closed and deleted and the caller abandons the
// report; 0 otherwise.
int StartReportPage(const std::string& title, int page, int margin, int width, int& lineCount);

// Pads the page to RptPageLen + 2 lines (+ 1 on page 1), writes the foot (date and
// location with the race identification and "/ page", a rule, footer lines 1 to 3 with
// the program title and version and the race name) and a form feed after the last foot
// line, without a line end. Adds 5 to lineCount and 1 to page; RptPageLen becomes
// RptNextPageLen.
void EndReportPage(const std::string& reportId, int& page, int margin, int width, int& lineCount);

// One report line: margin - 1 blanks (at least none), the text and CR LF.
void WriteReportLine(int fileNumber, int margin, const std::string& text);
// An empty line: CR LF alone.
void WriteEmptyLine(int fileNumber);

}  // namespace reports
