#pragma once
// The report state every report writer, the information reports, the viewers and printing
// share: which report is being written, its file, its page geometry and the page settings
// of the report code loaded last. Only one report is written at a time.
#include <string>

namespace reports {

extern std::string RptId;    // report id of the writer ("RACECALC", "RACERBIB" ...)
extern std::string RptExt;   // report code chosen for it ("CLC", "TMP" ...)
extern std::string RptPath;  // report file opened last; the viewers load it
extern int RptFileNo;        // file number of the report file (kept after closing)
extern int RptWidth;         // line width in characters
extern int RptMargin;        // column (from 1) at which every line starts
extern int RptPageLen;       // line limit of the current page
extern int RptFirstPageLen;  // line limit of a first page (57)
extern int RptNextPageLen;   // line limit of the pages after it (72)
extern bool RptLabelMode;    // label and card sheets: no page head beyond the top lines
extern bool RptActive;       // a results or calculation command is choosing its options

// Page settings of the code loaded last.
extern float RptFontSize;    // points
extern float RptLeftMargin;  // inches
extern int RptTopLines;      // blank lines at the top of each page
extern int RptOrientation;   // 1 portrait, 2 landscape
extern int RptBold;          // 0 normal, 2 bold

// Back to the state of a fresh start (page lengths 57 and 72, no report).
void ResetReportState();

}  // namespace reports
