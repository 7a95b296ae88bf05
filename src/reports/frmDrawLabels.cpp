/*
 * Lays out the label page, fills it and prints it, with one table of positions behind both the
 * line edits and the printed texts. InstallPrintedLists connects this to the labels run: the
 * dialog hook stores the printer choice, each page hook fills the edits and prints what they hold,
 * and the end hook closes the document. The print job is opened by the first page after the dialog
 * and shared by the pages that follow. The same function installs the pick list, which returns its
 * lines and their check marks.
 */
#include "reports/frmDrawLabels.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPointer>

#include "common/Errors.h"
#include "common/QtDialogScaling.h"
#include "common/QtFormTranslation.h"
#include "platform/QtText.h"
#include "racefile/RaceState.h"
#include "racers/RacerState.h"
#include "racers/frmPickMany.h"
#include "reports/QtPrinterDialog.h"
#include "reports/RacerChoice.h"
#include "reports/ReportPrinting.h"

namespace reports {
namespace {

constexpr int kPageWidth = 15240;
constexpr int kPageHeight = 11400;

// One field of the page in twips; its three copies differ only in their top, one entry for each
// block.
struct FieldPlace {
  const char* name;  // block 1's name; blocks 2 and 3 change the digit
  int left, width, height;
  int top[3];
  float fontSize;
  bool bold;
  // A name longer than its box prints smaller down to this size, then cut; other fields cut.
  float smallestFontSize = 0;
};

// clang-format off
constexpr FieldPlace kFields[] = {
    {"txtDisc1(1)", 9960, 5097, 630, {0, 4066, 8039},     27.75f, false},
    {"txtDisc1(2)", 9960, 5097, 630, {840, 4907, 8880},   27.75f, false},
    {"lblCard1",    196,  1470, 600, {902, 4982, 8941},   20.25f, false},
    {"txtCard1",    196,  2294, 630, {1560, 5639, 9599},  27.75f, false},
    {"txtCountry1", 196,  2745, 840, {2280, 6359, 10319}, 36.0f,  true},
    {"lblName1",    2640, 1215, 600, {902, 4982, 8940},   20.25f, false},
    {"txtName1",    2640, 12449, 840, {1440, 5518, 9478}, 36.0f,  true, 18.0f},
};
constexpr platform::PageRule kRules[] = {
    {0, 3666, 15120, 3666}, {0, 7687, 18480, 7687}, {9960, 828, 9960, 1301},
};
// clang-format on

// The field's name in block k: the block digit follows the word ("txtDisc2(1)", "lblCard2").
std::string BlockName(const char* name, int block) {
  std::string s = name;
  // Only the first 1 is replaced, so "txtDisc1(1)" in block 3 becomes "txtDisc3(1)" and the index
  // in brackets stays. A name in kFields must therefore contain a 1, and its block digit must be
  // the first.
  const size_t digit = s.find('1');
  s[digit] = static_cast<char>('0' + block);
  return s;
}

}  // namespace

frmDrawLabels::frmDrawLabels(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("frmDrawLabels");
  // The page serves as a holder of fields, so it must not appear on the screen even if it is
  // shown.
  setAttribute(Qt::WA_DontShowOnScreen);
  common::SetDesignSize(this, kPageWidth, kPageHeight);
  for (const FieldPlace& f : kFields) {
    for (int block = 1; block <= 3; ++block) {
      auto* edit = new QLineEdit(this);
      // Field finds the edits by this name, so it has to match the names used by the labels run.
      edit->setObjectName(platform::ToQString(BlockName(f.name, block)));
      edit->setFrame(false);
      edit->setAlignment(Qt::AlignLeft);
      common::PlaceTwips(edit, f.left, f.top[block - 1], f.width, f.height);
      common::SetDesignFont(edit, "Arial", f.fontSize, f.bold);
    }
  }
  CommonDialog1 = QtPrinterDialog(common::MainWindow());
}

frmDrawLabels::~frmDrawLabels() = default;

QLineEdit* frmDrawLabels::Field(const std::string& name) const {
  return findChild<QLineEdit*>(platform::ToQString(name));
}

bool frmDrawLabels::ShowPrinterDialog() {
  // Each run starts from a fresh choice, so nothing chosen for an earlier run carries over.
  choice_ = platform::PrinterChoice{};
  choice_.orientation = 2;
  choice_.pdfFile = SuggestedPdfFile(racefile::RaceFilePath("DLB"));
  // Drops a job left from an earlier run; otherwise PrintPage would go on with it and ignore the
  // new choice.
  job_.reset();
  // Without a dialog installed the run goes ahead with the preset choice.
  return !CommonDialog1 || CommonDialog1(choice_);
}

void frmDrawLabels::Fill(const DrawLabelFields& page) {
  // The same edits serve each page, so a block not filled on a last, shorter page would otherwise
  // repeat the labels of the page before.
  for (QLineEdit* edit : findChildren<QLineEdit*>()) edit->clear();
  for (const auto& [name, text] : page)
    if (QLineEdit* edit = Field(name)) edit->setText(platform::ToQString(text));
}

void frmDrawLabels::PrintPage() {
  // Opening the job here and not in the dialog means that a run without pages creates no document.
  if (!job_) {
    platform::PrintJobOptions options;
    options.printerName = choice_.printerName;
    options.pdfFile = choice_.pdfFile;
    options.paperWidth = choice_.paperWidth;
    options.paperHeight = choice_.paperHeight;
    options.orientation = 2;  // every page landscape
    options.documentName = "Draw Board Labels";
    job_ = std::make_unique<platform::PrintJob>(options);
  }
  // Tested for each page, so a job that could not be opened stops the run with an error instead of
  // losing pages silently.
  if (!job_->IsOpen()) throw common::RunError(common::kErrDeviceIO, "Device I/O error");
  std::vector<platform::PageText> texts;
  for (const FieldPlace& f : kFields) {
    for (int block = 1; block <= 3; ++block) {
      platform::PageText piece;
      piece.left = f.left;
      piece.top = f.top[block - 1];
      piece.width = f.width;
      piece.height = f.height;
      // The text comes from the edits, so Fill has to run before this. Field cannot return null
      // here, since the constructor made an edit for each of these names.
      piece.text = platform::FromQString(Field(BlockName(f.name, block))->text());
      piece.fontName = "Arial";
      piece.fontSize = f.fontSize;
      piece.bold = f.bold;
      piece.smallestFontSize = f.smallestFontSize;
      texts.push_back(piece);
    }
  }
  job_->DrawPage(kPageWidth, kPageHeight, texts,
                 std::vector<platform::PageRule>(std::begin(kRules), std::end(kRules)));
}

void frmDrawLabels::EndDocument() {
  // Without a printed page there is no document to end, and that is no error.
  if (!job_) return;
  const bool written = job_->EndDocument();
  // The job is released before the error is raised, so a failed document is not used again by a
  // later page.
  job_.reset();
  if (!written) throw common::RunError(common::kErrDeviceIO, "Device I/O error");
}

frmDrawLabels* frmDrawLabels::Page() {
  // The main window owns the page and deletes it with its children; the QPointer then turns null,
  // and the next call makes a new page instead of using a deleted one.
  static QPointer<frmDrawLabels> page;
  if (!page) page = new frmDrawLabels(common::MainWindow());
  return page.data();
}

void InstallPrintedLists() {
  // Looks the page up at each call and keeps no pointer, so installing the hooks does not yet
  // create the page.
  auto labelPage = [] { return frmDrawLabels::Page(); };
  DrawLabelPrinter.showDialog = [labelPage] { return labelPage()->ShowPrinterDialog(); };
  DrawLabelPrinter.printPage = [labelPage](const DrawLabelFields& fields) {
    frmDrawLabels* p = labelPage();
    p->Fill(fields);
    p->PrintPage();
  };
  DrawLabelPrinter.endDocument = [labelPage] { labelPage()->EndDocument(); };

  ShowPickMany = [] {
    PickManySelection selection;
    QWidget* owner = common::MainWindow();
    // The command has loaded the list; without it one is made for this showing.
    racers::frmPickMany* list =
        owner ? owner->findChild<racers::frmPickMany*>("frmPickMany") : nullptr;
    // Owns a list made only for this showing and deletes it on return; a list found under the main
    // window is left alone.
    std::unique_ptr<racers::frmPickMany> made;
    if (!list) {
      made = std::make_unique<racers::frmPickMany>(owner);
      // A list that cannot be loaded gives an empty selection and is not shown.
      if (!made->Load()) return selection;
      list = made.get();
    }
    list->exec();
    QListWidget* lines = list->List1();
    // Both vectors grow together, so the same index means the same line in each.
    for (int i = 0; i < lines->count(); ++i) {
      selection.lines.push_back(platform::FromQString(lines->item(i)->text()));
      selection.selected.push_back(lines->item(i)->checkState() == Qt::Checked);
    }
    return selection;
  };
}

}  // namespace reports
