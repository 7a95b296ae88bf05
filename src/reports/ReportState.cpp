/*
 * Holds the globals that describe the report in progress and its page settings, with one function
 * that restores their start values.
 */
#include "reports/ReportState.h"

namespace reports {

std::string RptId;
std::string RptExt;
std::string RptPath;
int RptFileNo = 0;
int RptWidth = 0;
int RptMargin = 0;
int RptPageLen = 0;
int RptFirstPageLen = 57;
int RptNextPageLen = 72;
bool RptLabelMode = false;
bool RptActive = false;

float RptFontSize = 0;
float RptLeftMargin = 0;
int RptTopLines = 0;
int RptOrientation = 0;
int RptBold = 0;

// Repeats the initial values above, so a changed start value has to be changed in both places.
void ResetReportState() {
  RptId.clear();
  RptExt.clear();
  RptPath.clear();
  RptFileNo = 0;
  RptWidth = 0;
  RptMargin = 0;
  RptPageLen = 0;
  RptFirstPageLen = 57;
  RptNextPageLen = 72;
  RptLabelMode = false;
  RptActive = false;
  RptFontSize = 0;
  RptLeftMargin = 0;
  RptTopLines = 0;
  RptOrientation = 0;
  RptBold = 0;
}

}  // namespace reports
