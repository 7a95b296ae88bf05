#include "racefile/QtFileChooser.h"

#include <QFileDialog>
#include <QStringList>

#include "common/QtDialogScaling.h"
#include "common/QtLanguage.h"
#include "platform/QtText.h"
#include "racefile/RaceChooser.h"

namespace shell {

namespace {

// "Race Files (*.rcr)|*.rcr" -> "Race Files (*.rcr) (*.rcr *.RCR)": one entry per pair;
// Linux names are case-sensitive, so each pattern is offered in both cases.
QStringList QtFilters(const std::string& filter) {
  const QStringList parts = platform::ToQString(filter).split('|');
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    for (const QString& p : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
      const QString pattern = p.trimmed();
      patterns << pattern;
      if (pattern.toUpper() != pattern) patterns << pattern.toUpper();
      if (pattern.toLower() != pattern) patterns << pattern.toLower();
    }
    filters << parts[i].trimmed() + " (" + patterns.join(' ') + ")";
  }
  return filters;
}

std::string ShowDialog(const FileDialogRequest& request) {
  common::FollowQtLanguage();
  QFileDialog dialog(common::MainWindow(), platform::ToQString(request.title),
                     platform::ToQString(request.startFolder));
  const QStringList filters = QtFilters(request.filter);
  // The list shows each filter's own text ("Kalvo Output (?*.Dat)"), not the patterns of
  // every case behind it; set before the filters, which it strips as they are added.
  dialog.setOption(QFileDialog::HideNameFilterDetails, true);
  dialog.setNameFilters(filters);
  if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
    dialog.selectNameFilter(filters[request.filterIndex - 1]);
  if (request.save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The chooser itself refuses a race that already has data.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return "";
  return platform::FromQString(dialog.selectedFiles().first());
}

}  // namespace

void InstallQtFileDialog() { SetFileDialogHandler(ShowDialog); }

}  // namespace shell
