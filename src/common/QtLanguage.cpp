#include "common/QtLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "common/StringTable.h"

namespace common {

bool FollowQtLanguage() {
  static QTranslator* installed = nullptr;
  static int installedFor = 0;
  const int language = LangIndex == 1 || LangIndex == 2 ? LangIndex : 0;
  if (language == installedFor) return language == 0 || installed != nullptr;
  if (installed) {
    QCoreApplication::removeTranslator(installed);
    delete installed;
    installed = nullptr;
  }
  installedFor = language;
  if (language == 0) return true;
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(language == 1 ? "qtbase_fr" : "qtbase_de",
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  installed = translator;
  return true;
}

}  // namespace common
