/*
 * Places text lines and whole laid-out pages on a printer or PDF sheet through one painter per
 * job. The constructor sets up the sheet before it starts painting; a job that fails there stays
 * closed, and its drawing calls do nothing. Line output and DrawPage share the position and one
 * flag for an owed page, and whichever draws next begins that page. Callers give inches or twips,
 * which become device units here. EndDocument, or else the destructor, finishes the document.
 */
#include "platform/Printer.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/QtText.h"
#include "platform/Settings.h"

namespace platform {
namespace {

// Printing needs the font database of a GUI application; headless callers (tests, the
// self-test) get one on the platform the environment names, offscreen by default.
bool EnsureGuiApplication() {
  // Qt allows one application object per process. An existing one is used as it is, and a plain
  // QCoreApplication, which brings no font support, makes the answer false.
  if (QCoreApplication::instance())
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Qt keeps references to argc and argv, so they must live as long as the application object.
  static int argc = 1;
  static char name[] = "trivenko";
  static char* argv[] = {name, nullptr};
  // Kept for the rest of the process, like the program's own application object.
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  return app != nullptr;
}

// The Liberation families have the same character widths as the Windows fonts they replace, so
// columns and line ends stay where they were. Other names go to Qt unchanged.
QString FontFamily(const std::string& windowsName) {
  if (windowsName == "Courier New") return QStringLiteral("Liberation Mono");
  if (windowsName == "Arial" || windowsName == "MS Sans Serif")
    return QStringLiteral("Liberation Sans");
  if (windowsName == "Times New Roman") return QStringLiteral("Liberation Serif");
  return ToQString(windowsName);
}

// The first name of base, base-2, base-3 ... (before its ".pdf") that is not taken.
QString FreePdfName(const QString& base) {
  if (!QFileInfo::exists(base)) return base;
  QString stem = base;
  QString suffix;
  // The ending is cut off in its own letter case and put back after the number: with "Day.PDF"
  // taken, the next name tried is "Day-2.PDF". A name without the ending gets the number at its
  // end.
  if (stem.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
    suffix = stem.right(4);
    stem.chop(4);
  }
  for (int n = 2;; ++n) {
    QString name = stem + QLatin1Char('-') + QString::number(n) + suffix;
    if (!QFileInfo::exists(name)) return name;
  }
}

constexpr double kMarginInches = 0.25;

}  // namespace

// Position and font measures are in device units; dividing them by dpi gives inches. The painter
// is declared after the printer so that it is destroyed first, while the device it paints on still
// exists.
struct PrintJob::Impl {
  std::unique_ptr<QPrinter> printer;
  QPainter painter;
  QFont font;
  // Set only once the painter has begun on the printer; every drawing call checks it.
  bool open = false;
  bool ended = false;
  bool pendingPage = false;  // a new page is owed before the next text
  // A job that never opened answers from these defaults: a character of 6 / 72 inch and a pitch of
  // 12 / 72 inch.
  double dpi = 72;
  double pitch = 12;  // line pitch in device units
  double naturalPitch = 12;
  double ascent = 10;
  double charWidth = 6;
  double x = 0;  // device units from the printable area's left edge
  double y = 0;  // top of the current line
  QString outputFile;

  double PageHeight() const {
    return printer->pageLayout().paintRectPixels(printer->resolution()).height();
  }
  double PageWidth() const {
    return printer->pageLayout().paintRectPixels(printer->resolution()).width();
  }

  // Must run after each change of the job's font. It also drops a pitch set by SetPitch.
  void Measure() {
    painter.setFont(font);
    // Measured against the printer, not the screen, so that the results are in the units of x and
    // y.
    const QFontMetricsF metrics(font, printer.get());
    naturalPitch = metrics.lineSpacing();
    pitch = naturalPitch;
    ascent = metrics.ascent();
    charWidth = metrics.horizontalAdvance(QLatin1Char('M'));
  }

  // Leaves x alone, so that a SetX made between NewPage and the first text still counts on the new
  // page.
  void StartOwedPage() {
    if (!pendingPage) return;
    printer->newPage();
    pendingPage = false;
    y = 0;
  }
};

PrintJob::PrintJob(const PrintJobOptions& options) : impl_(std::make_unique<Impl>()) {
  if (!EnsureGuiApplication()) return;
  Impl& d = *impl_;
  d.printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  const std::string pdf = PrintToPdfPath();
  // The path from PrintToPdfPath wins over the job's own PDF file, and both win over a printer
  // name. Only the first is moved on to a free name; the job's own file is used exactly as given.
  if (!pdf.empty() || !options.pdfFile.empty()) {
    d.outputFile = pdf.empty() ? ToQString(options.pdfFile) : FreePdfName(ToQString(pdf));
    d.printer->setOutputFormat(QPrinter::PdfFormat);
    d.printer->setOutputFileName(d.outputFile);
  } else if (!options.printerName.empty()) {
    d.printer->setPrinterName(ToQString(options.printerName));
  }
  d.printer->setDocName(ToQString(options.documentName));
  // Both sides must be positive, or the printer keeps its own paper. The size is given upright,
  // and the orientation set next turns the sheet.
  if (options.paperWidth > 0 && options.paperHeight > 0)
    d.printer->setPageSize(
        QPageSize(QSizeF(options.paperWidth, options.paperHeight), QPageSize::Point));
  d.printer->setPageOrientation(options.orientation == 2 ? QPageLayout::Landscape
                                                         : QPageLayout::Portrait);
  d.printer->setPageMargins(QMarginsF(kMarginInches, kMarginInches, kMarginInches, kMarginInches),
                            QPageLayout::Inch);
  // Beginning the painter starts the document, so output, paper and margins have to be settled
  // above. On failure open stays false.
  if (!d.painter.begin(d.printer.get())) return;
  d.open = true;
  d.dpi = d.printer->resolution();
  d.font = QFont(FontFamily(options.fontName));
  d.font.setStyleHint(QFont::TypeWriter);
  d.font.setFixedPitch(true);
  d.font.setPointSizeF(options.fontSize > 0 ? options.fontSize : 10);
  d.font.setBold(options.bold);
  d.font.setUnderline(options.underline);
  d.Measure();
}

PrintJob::~PrintJob() {
  // A job that never opened has nothing to finish, and one already ended must not end twice.
  if (impl_ && impl_->open && !impl_->ended) EndDocument();
}

bool PrintJob::IsOpen() const { return impl_->open; }

std::string PrintJob::OutputFile() const { return FromQString(impl_->outputFile); }

double PrintJob::PrintableWidth() const {
  return impl_->open ? impl_->PageWidth() / impl_->dpi : 0;
}

double PrintJob::PrintableHeight() const {
  return impl_->open ? impl_->PageHeight() / impl_->dpi : 0;
}

double PrintJob::CharWidth() const { return impl_->charWidth / impl_->dpi; }

double PrintJob::NaturalPitch() const { return impl_->naturalPitch / impl_->dpi; }

void PrintJob::SetFontSize(float points) {
  Impl& d = *impl_;
  if (!d.open || points <= 0) return;
  d.font.setPointSizeF(points);
  d.Measure();
}

void PrintJob::SetPitch(double inches) {
  Impl& d = *impl_;
  // The new pitch holds until the next Measure, which SetFontSize triggers.
  d.pitch = inches > 0 ? inches * d.dpi : d.naturalPitch;
}

void PrintJob::SetX(double inches) { impl_->x = inches * impl_->dpi; }

void PrintJob::Print(const std::string& text, bool strikeThrough) {
  Impl& d = *impl_;
  if (!d.open || text.empty()) return;
  d.StartOwedPage();
  // The strike-out goes on a copy, so the job's font stays plain for the next piece of the line.
  QFont font = d.font;
  font.setStrikeOut(strikeThrough);
  d.painter.setFont(font);
  const QString s = ToQString(text);
  // drawText takes the baseline, while y is the top of the line; the ascent makes up the
  // difference.
  d.painter.drawText(QPointF(d.x, d.y + d.ascent), s);
  d.x += QFontMetricsF(font, d.printer.get()).horizontalAdvance(s);
  d.painter.setFont(d.font);
}

void PrintJob::EndLine() {
  Impl& d = *impl_;
  if (!d.open) return;
  // A blank line also begins an owed page, so its space is taken at the top of the new sheet and
  // not lost.
  d.StartOwedPage();
  d.x = 0;
  // With a page height of 1000, a pitch of 100 and a natural pitch of 120, a line ending at y =
  // 900 owes a page, since 900 + 120 is above 1000.5. The half unit allows for rounding.
  d.y += d.pitch;
  // The next line's glyphs reach the font's own pitch below its top, whatever the pitch.
  if (d.y + d.naturalPitch > d.PageHeight() + 0.5) d.pendingPage = true;
}

void PrintJob::NewPage() {
  Impl& d = *impl_;
  if (!d.open) return;
  // Only a flag is set, so repeated calls before any output still give one new page.
  d.pendingPage = true;
  d.x = 0;
}

void PrintJob::DrawPage(int designWidth, int designHeight, const std::vector<PageText>& texts,
                        const std::vector<PageRule>& rules) {
  Impl& d = *impl_;
  if (!d.open) return;
  d.StartOwedPage();
  // At 1200 dpi a twip is 1200 / 1440 = 0.833 units. A design 12240 twips wide on an area of 9600
  // units needs 9600 / 12240 = 0.784, so the smaller factor is used. The minimum includes the true
  // scale, so a small design is never enlarged.
  const QRectF area = d.printer->pageLayout().paintRectPixels(d.printer->resolution());
  // Device units per twip, scaled down when the design page is larger than the paper.
  double scale = d.dpi / 1440.0;
  if (designWidth > 0 && designHeight > 0)
    scale = std::min({scale, area.width() / designWidth, area.height() / designHeight});
  d.painter.save();
  d.painter.scale(scale, scale);
  QPen pen(Qt::black);
  pen.setWidthF(15);  // one pixel at 96 dpi
  d.painter.setPen(pen);
  for (const PageRule& rule : rules) d.painter.drawLine(QLineF(rule.x1, rule.y1, rule.x2, rule.y2));
  for (const PageText& piece : texts) {
    if (piece.text.empty()) continue;
    // Sizes are set in pixels because a point size would be converted by the printer's resolution
    // and then scaled again. Here 10 points become 200 units, which are twips, and widths measured
    // with this font compare directly with the box.
    auto fontAt = [&piece](float points) {
      QFont font(FontFamily(piece.fontName));
      // Point sizes in twips: 20 to a point, under the page's scale.
      font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 20))));
      font.setBold(piece.bold);
      return font;
    };
    const FittedText fitted = FitPageText(piece, [&](const std::string& text, float points) {
      return QFontMetricsF(fontAt(points), d.printer.get()).horizontalAdvance(ToQString(text));
    });
    if (fitted.text.empty()) continue;
    d.painter.setFont(fontAt(fitted.fontSize));
    const QRectF box(piece.left, piece.top, piece.width, piece.height);
    // The inner save and restore confine the clip to this piece; without them it would also cut
    // the pieces after it.
    d.painter.save();
    d.painter.setClipRect(box);
    d.painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                       ToQString(fitted.text));
    d.painter.restore();
  }
  d.painter.restore();
  d.painter.setFont(d.font);
  d.pendingPage = true;
  d.x = 0;
}

FittedText FitPageText(const PageText& piece,
                       const std::function<double(const std::string&, float)>& widthAt) {
  const double room = piece.width;
  float size = piece.fontSize;
  // A smallest size of 0 or above the starting size becomes the starting size, which rules out
  // shrinking. From 10 down to 9 the sizes tried are 10, 9.5 and 9; the small tolerance keeps
  // float error from skipping the last.
  const float smallest = piece.smallestFontSize > 0 ? std::min(piece.smallestFontSize, size) : size;
  while (widthAt(piece.text, size) > room && size - 0.5f >= smallest - 0.001f) size -= 0.5f;
  // One byte is one character in Windows-1252, so dropping the last byte never splits one. The
  // text ends up empty when not even its first character fits.
  std::string text = piece.text;
  while (!text.empty() && widthAt(text, size) > room) text.pop_back();
  return {size, text};
}

bool PrintJob::EndDocument() {
  Impl& d = *impl_;
  if (!d.open || d.ended) return false;
  // Set before the painter ends, so that the destructor does not try again even when ending fails.
  d.ended = true;
  return d.painter.end();
}

std::string PrintToPdfPath() {
  // Paths are Windows-1252 in memory like every text.
  if (const char* env = std::getenv("TRIV_PRINT_PDF"); env && *env) return Utf8ToCp1252(env);
  return GetSetting("Trivenko", "Printer", "PDF File", "");
}

std::string DefaultPrinterName() {
  // Without a GUI application the answer is "", the same as for no default printer.
  if (!EnsureGuiApplication()) return "";
  return FromQString(QPrinterInfo::defaultPrinterName());
}

}  // namespace platform
