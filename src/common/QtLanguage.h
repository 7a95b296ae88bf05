#pragma once
// Qt's own texts (the file dialog's buttons, columns and questions, the input box's OK and
// Cancel) in the program's language, from Qt's translation of it where the machine has one.
// FollowQtLanguage loads that translation before such a window shows.

namespace common {

// Installs Qt's translation for the language in use (LangIndex), or takes it away for
// English; called before a window of Qt's own is shown. True when Qt speaks that language
// afterwards (English always does).
bool FollowQtLanguage();

}  // namespace common
