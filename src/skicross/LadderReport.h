#pragma once
// The ski cross ladder report: the template of the ladder's size from the folder "SXRpt"
// beside the program, filled from CurrentLadder, written as HTML beside the race and turned
// into a PDF by wkhtmltopdf, which the operator then sees in the desktop's PDF viewer.
// The entry points are SXLadder::PrintLadder and SXLadder::PrintLadderMemory.
// wkhtmltopdf comes from Debian (on PATH, or the setting "Settings"/"PDF Converter") and draws on
// Qt's offscreen platform when there is no display.
// The template is filled in one pass from a table of placeholder values, each converted to UTF-8
// and HTML-escaped once and never searched again; the page is <base>-TMPLDRRPT.HTML and the
// converter writes <base>-LDRRPT.pdf. The notice and the viewer come only after the converter ended
// with 0 and left a non-empty PDF (an old PDF of that name is removed first, a failed run's output
// after it); a missing template or converter or a failed run is a message. The report menu's
// command is menus/LadderReportCommand, whose ladder result copy name takes only a safe ladder code
// (IsSafeLadderCode).
#include <string>

namespace skicross {

// Setting of section "Settings": the converter's path; when empty, wkhtmltopdf on PATH.
inline constexpr const char* kPdfConverterSetting = "PDF Converter";

// Seconds the converter may take before it is stopped and the report given up.
extern int PdfConverterTimeoutSeconds;

// The templates' folder: the program folder's "SXRpt/".
std::string LadderTemplateFolder();

// The default timeout again (tests).
void ResetLadderReportState();

}  // namespace skicross
