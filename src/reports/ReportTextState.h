#pragma once
// The reset of the state the report-side text helpers keep between calls, for tests.

namespace reports {

// The finish elevations and the entry-form hook back to their start (tests).
void ResetReportTextState();

}  // namespace reports
