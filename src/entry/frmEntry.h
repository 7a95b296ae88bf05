#pragma once
// The one entry screen: its captions, value labels and edit boxes are made at load from the
// field tables of the record type, placed by the entry form's layout in twips and scaled
// with the main window's work area. Every event goes to the entry form's rules
// (entry/EntryForm, EntrySave, EntryLeave); the window then shows their model: texts,
// enabled boxes, the focus they ask for and the Enter key they send.
// Install registers it with menus/QtMenuHost, sets shell::Windows.showEntryForm and the entry
// links, and points the seed-points box at frmPointsEntry (shell::Entry.showPointsEntry). It moves
// the focus the rules ask for only once the routine that asked has ended (as the first platform's
// queued focus events), and while a dialog over it closes only once the main window is active
// again, so each move brings the box check and the preparation; the refocus the activation itself
// brings is no box event, but it uses up a dialog's "skip the next focus". The pick list, the racer
// picker, the name dialog frmGetName and the open-race command reach the rules through
// entry::EntryLinks (entry/EntryForm).
#include <QPointer>
#include <vector>

#include "menus/frmMenuBase.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace entry {

class frmEntry : public menus::frmMenuBase {
  Q_OBJECT
 public:
  explicit frmEntry(QWidget* parent);
  ~frmEntry() override;

  // Registers the window with the menu host and installs the links the entry form's rules
  // and the status commands use (the program calls it once the menu windows exist).
  static void Install();
  // The window while the entry form is loaded, nullptr otherwise.
  static frmEntry* Current();

  void Refresh() override;
  QWidget* FirstControl() const override;

  QLineEdit* Box(int box) const;
  QLabel* ValueLabel(int slot) const;
  QLabel* Caption(int label) const;
  QLabel* Title() const { return lblTitle_; }
  QTextEdit* HelpBox() const { return txtKey_; }
  QPushButton* Command1() const { return command1_; }
  QPushButton* Command2() const { return command2_; }
  QPushButton* Command3() const { return command3_; }
  QAction* MnuSave() const { return mnuSave_; }

  // Shows the model again and moves the focus as it asks.
  void FollowModel();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildMenus();
  void BuildControls();
  void BuildTitle();
  void BuildCaptions();
  void BuildValueLabels();
  void BuildEditBoxes();
  void BuildKeyAndButtons();
  void PlaceHelp(int box);
  void FocusControl(int target);
  void ResumePendingFocus();  // the move asked for while the form was inactive
  int BoxIndex(QObject* object) const;
  void AfterEvent();
  // The box being typed is left for the button, as the original platform does before a
  // button's hot key or a menu command acts: the box's check and store run first.
  void LeaveBoxFor(QPushButton* button);
  void ShowModelTexts();
  void ModelChanged();  // the rules changed the model while they run

  QLabel* lblTitle_;
  QFrame* line1_;
  QFrame* line2_;
  std::vector<QLabel*> captions_;     // 1..LabelCount
  std::vector<QLabel*> valueLabels_;  // 1..ShownFieldCount
  std::vector<QLineEdit*> boxes_;     // 1..ActiveFieldCount
  QTextEdit* txtKey_;
  QLabel* lblColor_;
  QPushButton* command1_;
  QPushButton* command2_;
  QPushButton* command3_;
  QAction* mnuSave_ = nullptr;
  bool following_ = false;
  bool settingText_ = false;
  bool followPosted_ = false;
  int pendingFocus_ = 0;  // a move asked for while a dialog held the activation
};

}  // namespace entry
