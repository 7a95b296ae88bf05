/*
 * Builds and drives the controls that both report viewers have in common. A window calls Build
 * before anything else here that touches the controls, since these pointers start out null.
 * LoadReport then fills the text box and records the path in loadedFile, and Print uses that
 * record to choose between printing and a message. The screen gets a filtered copy of the text,
 * while printing goes back to the file itself.
 */
#include "reports/QtViewerPane.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/QtDialogScaling.h"
#include "common/QtFormTranslation.h"
#include "common/StringTable.h"
#include "platform/QtText.h"
#include "racefile/RecordFiles.h"
#include "reports/QtPrinterDialog.h"
#include "reports/ReportState.h"
#include "reports/ViewerState.h"
#include "session/ShellState.h"

namespace reports {

QString ViewerText(const std::string& fileBytes) {
  std::string text = fileBytes;
  text.erase(std::remove(text.begin(), text.end(), '\f'), text.end());
  return platform::ToQString(text);
}

void ViewerPane::Build(QWidget* form, int width, int textHeight, int buttonTop) {
  menuBar = new QMenuBar(form);
  menuBar->setObjectName("mnuBar");
  QMenu* file = menuBar->addMenu("1004");
  file->menuAction()->setObjectName("mnuFile");
  mnuPrint = file->addAction("1144");
  mnuPrint->setObjectName("mnuPrint");
  mnuExit = file->addAction("1006");
  mnuExit->setObjectName("mnuExit");
  common::PlaceTwips(menuBar, 0, 0, width, 240);

  richTextBox1 = new QPlainTextEdit(form);
  richTextBox1->setObjectName("RichTextBox1");
  richTextBox1->setReadOnly(true);
  richTextBox1->setLineWrapMode(QPlainTextEdit::NoWrap);
  // The box starts where the placed menu bar ends, at 240 twips; FitMenuBar corrects both once the
  // real bar height is known.
  common::PlaceTwips(richTextBox1, 0, 240, width, textHeight);

  command2 = new QPushButton(form);
  command2->setObjectName("Command2");
  command2->setProperty(common::kTagProperty, "1143");
  common::PlaceTwips(command2, 9120, buttonTop, 975, 495);

  command1 = new QPushButton(form);
  command1->setObjectName("Command1");
  command1->setProperty(common::kTagProperty, "1006");
  common::PlaceTwips(command1, 10320, buttonTop, 975, 495);
}

void ViewerPane::FitMenuBar(const QWidget* form) const {
  const int height = menuBar->sizeHint().height();
  const QRect bar = menuBar->geometry();
  menuBar->setGeometry(0, 0, std::max(form->width(), bar.width()), height);
  const QRect box = richTextBox1->geometry();
  // Only the top edge moves, so the box does not grow down over the buttons. QRect::bottom() is
  // top + height - 1, hence the + 1: a box at 16 with height 400 under a bar of 22 gets height 415
  // + 1 - 22 = 394 and still ends at 416.
  if (box.top() < height)
    richTextBox1->setGeometry(box.left(), height, box.width(),
                              std::max(box.bottom() + 1 - height, 0));
}

void ViewerPane::Connect(QWidget* form, const std::function<void()>& print,
                         const std::function<void()>& exit) const {
  // With form as context object, Qt drops these connections when form is destroyed, so the
  // callbacks may refer to it.
  QObject::connect(command2, &QPushButton::clicked, form, print);
  QObject::connect(mnuPrint, &QAction::triggered, form, print);
  QObject::connect(command1, &QPushButton::clicked, form, exit);
  QObject::connect(mnuExit, &QAction::triggered, form, exit);
}

void ViewerPane::HideSplash() {
  // A splash that was not showing leaves the flag false, so RestoreSplash does not bring up one
  // the user never had.
  if (!shell::SplashVisible) return;
  shell::ShowSplash(0);
  splashWasVisible_ = true;
}

void ViewerPane::RestoreSplash() const {
  if (splashWasVisible_) shell::ShowSplash(1);
}

void ViewerPane::LoadReport() {
  try {
    richTextBox1->setPlainText(ViewerText(racefile::ReadWholeFile(RptPath)));
    // Set only after the read succeeded. Being a copy, it keeps Print on the file shown here even
    // if RptPath later moves to another report.
    loadedFile = RptPath;
  } catch (const common::RunError&) {
    loadedFile.clear();
  }
}

void ViewerPane::Print(QWidget* parent, int orientation, int bold) const {
  if (!loadedFile.empty()) {
    // The font size, margin and top lines are taken from the shared report state at the moment of
    // printing, not from the time of loading.
    PrintFile(loadedFile, QtPrinterDialog(parent), RptFontSize, RptLeftMargin, RptTopLines,
              orientation, bold, false);
    return;
  }
  common::QueryBox(common::GetResString(2006), common::GetResString(1101), "",
                   common::GetResString(1082));
}

void ViewerPane::Clear() {
  richTextBox1->clear();
  loadedFile.clear();
}

bool ViewerPane::FirstUnload() {
  if (unloaded_) return false;
  unloaded_ = true;
  return true;
}

}  // namespace reports
