#pragma once
// The draw's work files and the four information reports made from them. The work files
// live in the race folder under the race's own name followed by a fixed name
// ("SL1$CMPDRW$.DAT"), so that two races in one folder never share them:
//   $CMPDRW$  the computed-draw listing: one line per racer placed by a computer draw
//             (WriteComputedDrawLine), read by the COMPUTER DRAW RESULTS report;
//   $SPCDRW$  the special draw of the racers tied at the cut: 43-byte records by slot;
//   $MATCH$   racers with matching seed points beyond the top seed: 37-character lines;
//   $TOP$     the top racers to be drawn by hand: one line per racer, a marker line of 21
//             letters "Z" where the racers tied at the cut begin.
// Every report is an information report of the draw's report id ("RACERBIB", file code
// TMP), margin 5, width 74, with the draw's date-and-time line as its fifth banner text;
// each starts the report file anew and is shown modally (reports::ShowReportViewerModal)
// when written.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace startorder {

// Race folder + race name + "$CMPDRW$.DAT" and the other three.
std::string ComputedDrawListPath();
std::string SpecialDrawPath();
std::string MatchingPointsPath();
std::string TopRacersPath();

constexpr int kSpecialDrawRecordLength = 43;

// "DATE:mm-dd-yyyy  TIME: hh:mm:ss" (texts 2254 and 2182) of this moment.
std::string DrawDateTimeLine();

// A special-draw record: the seed-order index left-aligned in 3, the name cut to 21, a
// blank, the seed points as stored (7), two blanks, the draw order right-aligned in 3,
// three blanks, the slot right-aligned in 3.
std::string SpecialDrawRecord(int32_t index, const std::string& name, const std::string& points,
                              int32_t drawn, int32_t slot);

// A matching-points line: the seed points as stored (7), the name cut to 21, a blank, the
// start text and the bib text each padded to 3 and followed by a blank.
std::string MatchingPointsLine(const std::string& points, const std::string& name,
                               const std::string& startText, const std::string& bibText);

// A top-racers line: the name cut to 21, a blank, the points right-aligned in 7 with two
// decimals (the stored text trimmed when not above 0), five blanks, and when tiedSize > 0
// text 2354 with the top-seed size.
std::string TopRacersLine(const std::string& name, const std::string& points, int32_t tiedSize);
// The line that ends the top-racers list where the racers tied at the cut begin.
std::string TopRacersMarkerLine();

// One information report of the draw or of the bib check, written line by line: the
// first line starts the report file of the report id in force; Finish ends the last page
// and closes the file, and tells whether anything was written.
class DrawInfoReport {
 public:
  DrawInfoReport(std::string title, std::string heading, const std::string& dateTime);
  void Line(const std::string& text);
  bool Finish();

 private:
  std::string title_, heading_;
  std::array<std::string, 5> banners_;
  int page_ = 0;
  int lineCount_ = 0;
};

// Shows the report file just written modally (frmViewPrint), when a viewer is installed.
void ShowDrawReport();

// The text right-aligned in width blanks; a longer text keeps its last characters.
std::string LastChars(const std::string& text, size_t width);

// Seed points as the listings print them: above 0 the value with two decimals
// right-aligned in 7, otherwise the text trimmed.
std::string ListedPoints(const std::string& points);

// START POSN. - BIB # CROSS REFERENCE: "|   START   k = Bib   b   |" for k = 1..count.
void PrintCrossReference(const std::vector<int32_t>& bibs, int32_t count,
                         const std::string& dateTime);

// TOP RACERS REQUIRING DRAW from the top-racers list: up to cutNow - 1 named lines (cutNow
// as the list left it); when the list ended early, the special-draw block with the seed
// points of the racer at the cut and an empty entry line for every further top position
// up to cutAtStart - 1. The list is deleted afterwards.
void PrintTopRacersReport(int32_t cutNow, int32_t cutAtStart, const std::string& cutPoints,
                          const std::string& dateTime);

// RACERS WITH MATCHING SEED POINTS from the matching-points file (left in place).
void PrintMatchingPointsReport(const std::string& dateTime);

// COMPUTER DRAW RESULTS from the computed-draw listing (left in place): a legend before
// each run of lines of one draw code (topSize is the top-seed size, cut the first position
// after it, cutPoints the seed points at the cut), code-4 groups of different points
// apart, each line without its code.
void PrintComputerDrawResults(int32_t topSize, int32_t cut, const std::string& cutPoints,
                              const std::string& dateTime);

// The legend line of a draw code in the COMPUTER DRAW RESULTS report.
std::string DrawCodeLegend(int code, int32_t topSize, int32_t cut, const std::string& cutPoints);

}  // namespace startorder
