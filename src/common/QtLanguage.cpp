#include "common/QtLanguage.h"

#include <QCoreApplication>
#include <QEvent>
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
  if (language == 0) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    return true;
  }
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(language == 1 ? "qtbase_fr" : "qtbase_de",
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  installed = translator;
  // Installing posts a language change to the open windows; delivered later, it would reach a
  // Qt dialog made now under one of them and set its own captions back (Print to "OK").
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  return true;
}

}  // namespace common
