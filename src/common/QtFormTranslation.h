#pragma once
// Translation of a window's texts from the numbers its controls carry, and fonts from a
// short font text. Carriers: the "tag" property of a window, label or other control; the text of
// a menu action; a tab's data (caption) and tool tip; a tool button's tool tip; a list
// header item's Qt::UserRole data.
// After a change of language the preferences window retranslates the windows on screen
// (TranslateOpenWindows); a carrier's number is kept beside the text that replaced it. The entry
// form keeps its captions until it is opened again; the captions the menus' rules gave come back
// through shell/MenuNavigation's RetranslateMenuForms. Fonts: Arial and MS Sans Serif map to
// Liberation Sans, Courier New to Liberation Mono, Times New Roman to Liberation Serif (Debian
// fonts-liberation: the same metrics; the printer maps them alike), so texts fit as designed.
#include <QFont>
#include <QString>
#include <QStringList>
#include <string>

class QWidget;

namespace common {

inline constexpr const char* kTagProperty = "tag";

void TranslateForm(QWidget* form, const std::string& keepFonts = "");
// After a change of language: the windows on screen take the new texts at once (fonts as
// they are), except the one given and the windows named in keep, with what they hold.
void TranslateOpenWindows(const QWidget* except, const QStringList& keep = {});
void ApplyFontText(QWidget* control, const std::string& fontText);

// The designed fonts are Windows fonts; these are their metric-compatible twins.
QString MapFontFamily(const QString& family);
QFont DesignFont(const QString& family, double pointSize, bool bold = false);

}  // namespace common
