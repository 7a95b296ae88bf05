/*
 * Shows the preferences for field help, blank lines and language in a modal dialog, with the
 * choices held in a Preferences object. The constructor builds and translates the controls, checks
 * the buttons that match the present settings and only then connects them. Each click passes its
 * index to Preferences, and the button at the bottom calls Confirm and, if the language changed,
 * has the open windows retranslated.
 */
#include "shell/frmPreferences.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "common/QtDialogScaling.h"
#include "common/QtFormTranslation.h"
#include "common/StringTable.h"
#include "session/ShellState.h"
#include "shell/MenuState.h"
#include "shell/StatusCommands.h"

namespace shell {

namespace {

template <typename T>
T* Control(QWidget* parent, const QString& name, const char* tag, int left, int top, int width,
           int height) {
  auto* control = new T(parent);
  control->setObjectName(name);
  control->setProperty(common::kTagProperty, tag);
  common::PlaceTwips(control, left, top, width, height);
  return control;
}

}  // namespace

frmPreferences::frmPreferences(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("frmPreferences");
  setModal(true);
  setProperty(common::kTagProperty, "3000");
  common::SetDesignFont(this, "MS Sans Serif", 8.25);
  common::SetDesignSize(this, 3090, 5220, 90, 450);

  // Radio buttons under one parent exclude each other, so each question has its own group box. The
  // array index is the value passed on, not the position: entryHelp_[1] stands above
  // entryHelp_[0].
  frame1_ = Control<QGroupBox>(this, "Frame1", "3023", 120, 120, 2820, 1095);
  entryHelp_[1] = Control<QRadioButton>(frame1_, "EntryHelp1", "3024", 240, 300, 2460, 300);
  entryHelp_[0] = Control<QRadioButton>(frame1_, "EntryHelp0", "3025", 240, 660, 2460, 300);
  frame3_ = Control<QGroupBox>(this, "Frame3", "1152", 120, 1320, 2820, 1095);
  blankLines_[0] = Control<QRadioButton>(frame3_, "BlankLines0", "1153", 240, 300, 2460, 300);
  blankLines_[1] = Control<QRadioButton>(frame3_, "BlankLines1", "1154", 240, 660, 2460, 300);
  frame2_ = Control<QGroupBox>(this, "Frame2", "1165", 120, 2520, 2820, 1455);
  for (int i = 0; i < 3; ++i)
    trivLang_[i] = Control<QRadioButton>(frame2_, QString("TrivLang%1").arg(i),
                                         i == 0   ? "1166"
                                         : i == 1 ? "1167"
                                                  : "1168",
                                         240, 300 + 360 * i, 2460, 300);
  command1_ = Control<QPushButton>(this, "Command1", "1082", 840, 4140, 1335, 495);

  common::TranslateForm(this);

  // Load: the language in use, the languages offered, field help, blank lines.
  prefs_ = std::make_unique<Preferences>();
  const int language = prefs_->OpeningLanguage();
  // A language outside 0 to 2 leaves all three buttons unchecked.
  if (language >= 0 && language <= 2) trivLang_[language]->setChecked(true);
  for (int i = 0; i < 3; ++i) trivLang_[i]->setEnabled(prefs_->LanguageOffered(i));
  // Any value of FieldHelpOn other than 0 checks button 1.
  entryHelp_[FieldHelpOn != 0 ? 1 : 0]->setChecked(true);
  prefs_->ChooseFieldHelp(FieldHelpOn);
  blankLines_[prefs_->BlankLinesChoice()]->setChecked(true);

  for (int i = 0; i < 2; ++i) {
    // The clicked signal comes from the operator's action and not from setChecked, so checking a
    // button in code does not count as a choice.
    connect(entryHelp_[i], &QRadioButton::clicked, this, [this, i] { prefs_->ChooseFieldHelp(i); });
    connect(blankLines_[i], &QRadioButton::clicked, this,
            [this, i] { prefs_->ChooseBlankLines(i); });
  }
  for (int i = 0; i < 3; ++i) {
    connect(trivLang_[i], &QRadioButton::clicked, this, [this, i] {
      // The result is the language really in use: choosing 2 and getting 0 back checks button 0
      // again and disables button 2.
      const int inUse = prefs_->ChooseLanguage(i);
      if (inUse == i) return;
      // No texts in that language: back to the one in use, and it is offered no more.
      if (inUse >= 0 && inUse <= 2) trivLang_[inUse]->setChecked(true);
      trivLang_[i]->setEnabled(false);
    });
  }
  // The opening language is captured by value, so it can still be compared with LangIndex after
  // Confirm. Leaving with Escape does not come through here, and Confirm is not called.
  connect(command1_, &QPushButton::clicked, this, [this, language] {
    prefs_->Confirm();
    // The windows on screen speak the new language at once; the entry form keeps its
    // captions until it is opened again.
    if (common::LangIndex != language) {
      common::TranslateOpenWindows(this, {"frmEntry"});
      // Captions the menus' rules gave (by race kind, by files) win over the design's.
      NotifyMenuForms();
      if (MainWindowChanged) MainWindowChanged();
    }
    done(1);
  });
}

frmPreferences::~frmPreferences() { common::ForgetFormLayout("frmPreferences"); }

void frmPreferences::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  common::FitDialog(this, layout_);
}

void frmPreferences::ShowModal() {
  frmPreferences window(common::MainWindow());
  window.exec();
}

// Sets the hook whose presence enables the preferences items in the main window's menus.
void frmPreferences::Install() {
  Windows.showPreferences = [] { ShowModal(); };
}

}  // namespace shell
