/*
 * RunRegswap hands InstallRegistration two functions bundled in an Edge, one to choose a file and
 * one to show a message. Both are modal and return only once the user has closed the dialog.
 */
#include "regswap/QtRegswap.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

#include "platform/QtText.h"

namespace regswap {

std::string ChooseRegistrationFile() {
  // The pattern spells each letter both ways, so that ".INI", ".ini" and ".Ini" all show.
  QFileDialog dialog(nullptr, QString::fromLatin1(kDialogTitle), QDir::homePath(),
                     QStringLiteral("LGR Registration.ini File Only (*.[Ii][Nn][Ii])"));
  dialog.setObjectName(QStringLiteral("dlgFileOpen"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // The bracket pattern relies on the wildcard matching of Qt's own dialog, which a native one
  // need not share.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // An empty result stands for both Cancel and an empty selection.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return "";
  return platform::FromQString(dialog.selectedFiles().constFirst());
}

void ShowRegswapMessage(const std::string& text, const std::string& title) {
  QMessageBox box(QMessageBox::Information, platform::ToQString(title), platform::ToQString(text),
                  QMessageBox::Ok);
  box.exec();
}

Outcome RunRegswap(const std::string& programFolder) {
  return InstallRegistration(programFolder, Edge{ChooseRegistrationFile, ShowRegswapMessage});
}

}  // namespace regswap
