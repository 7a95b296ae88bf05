#pragma once
// The printer: one print job per document, text lines in a fixed-pitch font with parts
// struck through, page by page. The printer is chosen per job by name (empty: the system
// default); nothing here ever changes the system's default printer.
// A job may go to a PDF file the operator chose in the dialog (print to file). When the
// environment variable TRIV_PRINT_PDF, or else the setting "Printer"/"PDF File" of the
// settings store, names a file, every document goes to a PDF file there instead: the first
// document to that name, each later one to the first free name of "<name>-2.pdf",
// "<name>-3.pdf" ... (no document replaces another).
// Implemented on QPrinter and QPainter: new pages are begun lazily, when text reaches them. The
// printer dialog is a function the caller passes (the windows pass Qt's print dialog,
// reports/QtPrinterDialog); the layout of a report file on the sheet is reports/ReportPrinting's.
// The PDF mode is how tests check printing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// What the printer dialog chooses; the dialog gets the preset and changes it.
struct PrinterChoice {
  std::string printerName;  // empty: the system default printer
  int orientation = 1;      // 1 portrait, 2 landscape
  int copies = 1;
  // The PDF file chosen in place of a printer; the caller presets the name offered.
  std::string pdfFile;
  // The paper chosen, in points upright; 0 keeps the printer's own.
  double paperWidth = 0;
  double paperHeight = 0;
};
// Shows the printer dialog; false on Cancel. An empty dialog accepts the preset.
using PrinterDialog = std::function<bool(PrinterChoice& choice)>;

struct PrintJobOptions {
  std::string printerName;               // empty: the system default printer
  int orientation = 1;                   // 1 portrait, 2 landscape
  std::string fontName = "Courier New";  // Windows font names map to their metric twins
  float fontSize = 10;                   // points
  bool bold = false;
  bool underline = false;
  std::string documentName = "Trivenko";
  std::string pdfFile;    // set: the document goes to this PDF file, replacing one there
  double paperWidth = 0;  // points, upright; 0: the printer's own paper
  double paperHeight = 0;
};

// A page laid out in twips on a design page: one-line texts in boxes (left-aligned) and
// straight rules. A text wider than its box prints in the next smaller size in half points
// that fits, down to smallestFontSize; what still does not fit is cut at the last whole
// character inside the box, so no character is drawn, even clipped, past the box's edge.
struct PageText {
  int left = 0, top = 0, width = 0, height = 0;  // twips
  std::string text;                              // Windows-1252
  std::string fontName = "Arial";
  float fontSize = 10;  // points
  bool bold = false;
  float smallestFontSize = 0;  // points; 0 or above fontSize: the text is only cut
};

// The size and text a piece prints with, given the printed width of a text at a size (in
// twips): the first size from fontSize down in half points to smallestFontSize whose text
// fits the box, else the smallest size with the text cut to the characters that fit.
struct FittedText {
  float fontSize = 10;
  std::string text;
};
FittedText FitPageText(const PageText& piece,
                       const std::function<double(const std::string&, float)>& widthAt);
struct PageRule {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // twips
};

// One document. Texts are Windows-1252. The position starts at the top of the first page.
class PrintJob {
 public:
  explicit PrintJob(const PrintJobOptions& options);
  ~PrintJob();  // ends the document when EndDocument was not called
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  // False when the printer (or PDF file) could not be opened; nothing is printed then.
  bool IsOpen() const;
  // The file the document goes to in PDF mode, else "".
  std::string OutputFile() const;

  // The printable area (the sheet less its margins) and the font's measures, in inches.
  double PrintableWidth() const;
  double PrintableHeight() const;
  double CharWidth() const;     // one character of the fixed-pitch font
  double NaturalPitch() const;  // the font's own line pitch
  // Changes the font size for the text that follows; the pitch goes back to the font's own.
  void SetFontSize(float points);
  // The line pitch from here on, in inches; 0 or less: the font's own.
  void SetPitch(double inches);
  // Horizontal position in inches from the printable area's left edge.
  void SetX(double inches);
  // Prints text at the position, which moves on by its width.
  void Print(const std::string& text, bool strikeThrough = false);
  // Back to the left edge (the position set by SetX is forgotten) one line lower; a line
  // that would run off the page starts a new page first.
  void EndLine();
  // The next text goes on a new page; a new page with nothing on it is never printed.
  void NewPage();
  // Draws a whole page from its pieces, the design page (width by height twips) scaled
  // down to the printable area when larger; the next output starts a new page.
  void DrawPage(int designWidth, int designHeight, const std::vector<PageText>& texts,
                const std::vector<PageRule>& rules);
  // Finishes the document; false when it could not be written.
  bool EndDocument();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The PDF file documents go to (Windows-1252, like every path in memory), or "" when
// they go to a printer.
std::string PrintToPdfPath();

// The system's default printer ("" when none); read only, never set.
std::string DefaultPrinterName();

}  // namespace platform
