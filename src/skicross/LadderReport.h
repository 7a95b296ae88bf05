#pragma once
// The ski cross ladder report: the template of the ladder's size from the folder "SXRpt"
// beside the program, filled from CurrentLadder, written as HTML beside the race and turned
// into a PDF by wkhtmltopdf, which the operator then sees in the desktop's PDF viewer.
// The entry points are SXLadder::PrintLadder and SXLadder::PrintLadderMemory.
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
