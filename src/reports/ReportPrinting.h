#pragma once
// Printing a report file: the printer dialog (a printer or a PDF file), the number of
// copies, then each copy as a document of its own in a fixed-pitch font. A page ends at a
// line holding a form feed or where the next line would not fit the sheet: a form-fed page
// longer than the sheet tightens its pitch by printing its font a little smaller, the lines
// never touching; a file without form feeds runs on from sheet to sheet. Entry cards (CRD) and
// time-card labels (LBL) keep their stock's six lines to the inch, a label page its top lines and
// ten rows of six lines, a sheet of cards as many whole cards as it holds. A report wider or taller
// than the sheet is printed in the next smaller font size that fits. A run of backspaces followed
// by "-" strikes through the characters before the run (as many as backspaces) and is not printed
// itself, nor are the dashes. The printer is chosen for the job only; the system's default printer
// stays as it was.
#include <string>
#include <vector>

#include "platform/Printer.h"

namespace reports {

// One line of a report file as printed.
struct PrintedLine {
  std::string before;     // printed normally
  std::string struck;     // printed struck through, after `before`
  std::string after;      // printed normally, after `struck`
  bool endsPage = false;  // the line held a form feed
};

// The lines of a report file's bytes (CR LF, CR or LF line ends) as printed. Only the
// first backspace run of a line is turned into a strike-through.
std::vector<PrintedLine> PrintedLines(const std::string& bytes);

// The PDF file the dialog offers for a report: beside it, named after it
// ("/races/SL1.CRD" gives "/races/SL1-CRD.pdf").
std::string SuggestedPdfFile(const std::string& reportPath);

// Shows the dialog, asks the copies (text 2024; an empty answer gives message 20 and asks
// again) and prints. orientation 0 keeps the dialog's choice, 1 portrait, 2 landscape;
// bold 2 prints bold, any other value normal. The file holds its top lines; topLines
// only tells the label pages of a time-card labels file (LBL), which has no form feed
// between them. A PDF file chosen in the dialog takes the first copy, the later ones go
// beside it numbered ("-2.pdf" ...). True when printed; false on Cancel in the dialog or
// the copies box, or on a copies value not above 0.
bool PrintReportFile(const std::string& path, const platform::PrinterDialog& dialog, float fontSize,
                     float leftMargin, int topLines, int orientation, int bold, bool underline);

}  // namespace reports
