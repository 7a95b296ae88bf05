/*
 * Builds a tab strip over a stack of page widgets that share one place, with buttons and warnings
 * set on them from the TabMenu tables. The constructor fills the widget maps, which are only read
 * afterwards, then sizes the tabs and calls Refresh. Input leaves through eventFilter and the
 * button connections to the tab rules; what they decide comes back through the shared form state,
 * which Refresh copies to the widgets.
 */
#include "menus/frmMenuTab.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>

#include "common/QtDialogScaling.h"
#include "common/QtFormTranslation.h"
#include "common/TextHelpers.h"
#include "menus/TabMenu.h"
#include "platform/QtText.h"
#include "shell/TabMenuState.h"

namespace menus {

namespace {

constexpr const char* kIndex = "index";
constexpr int kTabHeight = 350;

QString Stripped(const std::string& text) {
  return platform::ToQString(common::StripHotKeys(text));
}

}  // namespace

frmMenuTab::frmMenuTab(QWidget* parent) : frmMenuBase(MenuForm::frmMenuTab, parent) {
  // The window takes the keyboard focus itself and the strip takes none, which fits FirstControl
  // returning the window.
  setFocusPolicy(Qt::StrongFocus);
  tabStrip_ = new QTabBar(Client());
  tabStrip_->setObjectName("TabStrip");
  tabStrip_->setFocusPolicy(Qt::NoFocus);
  tabStrip_->setExpanding(false);
  tabStrip_->setDrawBase(false);
  // Tabs start with the texts 6001 to 6008, also kept as tab data; Refresh replaces a text once
  // the form state holds a caption for it.
  for (int tab = 1; tab <= 8; ++tab) {
    const int index = tabStrip_->addTab(QString::number(6000 + tab));
    tabStrip_->setTabData(index, QString::number(6000 + tab));
  }
  common::PlaceTwips(tabStrip_, 0, 0, 12375, kTabHeight);
  tabStrip_->installEventFilter(this);

  for (int frame : TabPageFrames()) {
    auto* widget = new QWidget(Client());
    widget->setObjectName("Frame");
    widget->setProperty(kIndex, frame);
    common::PlaceTwips(widget, 50, 400, 11781, 8880);
    widget->hide();
    frames_[frame] = widget;
    // Frame 0 has no title label, so Title(0) returns null.
    if (frame == 0) continue;
    QLabel* title = AddTitle(widget, "lblTitle", 3950, 200);
    title->setProperty(kIndex, frame);
    titles_[frame] = title;
  }
  for (const TabButton& b : TabButtons()) {
    // The pages must exist before this loop, because at() throws for a frame that TabPageFrames
    // did not list.
    QPushButton* button =
        AddButton(frames_.at(b.frame), b.name, b.text, b.frame == 7 ? 4000 : 3950, b.top);
    buttons_[b.name] = button;
    // The handler keeps its own copy of the name, so it does not depend on the table row after the
    // loop.
    const std::string name = b.name;
    connect(button, &QPushButton::clicked, this, [name] { TabButtonClick(name); });
  }
  for (const TabWarning& w : TabWarnings()) {
    auto* label = new QLabel(frames_.at(w.frame));
    label->setObjectName(w.name);
    label->setProperty(common::kTagProperty, "1055");
    label->setWordWrap(true);
    // Without this the label would not paint the grey Window colour set below.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    palette.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(palette);
    common::PlaceTwips(label, w.left, w.top, 3375, 975);
  }

  common::TranslateForm(this);
  for (auto& [frame, title] : titles_) common::ApplyFontText(title, "Bold 10");
  for (const TabWarning& w : TabWarnings())
    if (w.fontText) common::ApplyFontText(Warning(w.name), "Bold Italic 10 Red");
  installEventFilter(this);
  // This must follow the creation of all controls, or later ones would miss F5. The strip already
  // has the filter; Qt moves a repeated filter instead of calling it twice.
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
  FinishLayout();
  FixTabSize();
  Refresh();
}

QWidget* frmMenuTab::Frame(int frame) const {
  auto it = frames_.find(frame);
  return it == frames_.end() ? nullptr : it->second;
}

QLabel* frmMenuTab::Title(int frame) const {
  auto it = titles_.find(frame);
  return it == titles_.end() ? nullptr : it->second;
}

QPushButton* frmMenuTab::Button(const std::string& name) const {
  auto it = buttons_.find(name);
  return it == buttons_.end() ? nullptr : it->second;
}

QLabel* frmMenuTab::Warning(const char* name) const { return findChild<QLabel*>(name); }

QWidget* frmMenuTab::FirstControl() const { return const_cast<frmMenuTab*>(this); }

// Captions missing from the form state leave the present text alone, while a frame with no state
// or no visible value is hidden.
void frmMenuTab::Refresh() {
  const MenuForm form = Form();
  for (int tab = 1; tab <= 8; ++tab)
    if (const shell::ControlState* c = shell::FindControl(form, shell::TabControl(tab));
        c && c->caption)
      tabStrip_->setTabText(tab - 1, platform::ToQString(*c->caption));
  const int selected = shell::FormState(form).selectedTab;
  if (selected >= 1 && selected <= 8 && tabStrip_->currentIndex() != selected - 1) {
    // Showing the stored selection must not be announced as a tab change.
    const QSignalBlocker block(tabStrip_);
    tabStrip_->setCurrentIndex(selected - 1);
  }
  for (auto& [frame, widget] : frames_) {
    const shell::ControlState* c = shell::FindControl(form, shell::FrameControl(frame));
    widget->setVisible(c && c->visible.value_or(false));
    if (widget->isVisible()) widget->raise();
  }
  for (auto& [frame, title] : titles_)
    if (const shell::ControlState* c = shell::FindControl(form, shell::TitleControl(frame));
        c && c->caption)
      title->setText(Stripped(*c->caption));
  for (const TabButton& b : TabButtons()) {
    QPushButton* button = buttons_.at(b.name);
    // The stored state goes first, so that the check below can still disable a button which that
    // state enables.
    ApplyState(button, b.name);
    // A command that cannot run for the race (CommandOffered) is offered disabled.
    if (!TabButtonOffered(b)) button->setEnabled(false);
  }
}

void frmMenuTab::FixTabSize() {
  // Eight tabs of equal width across the window, 350 twips high.
  const double width = common::PixelsToTwips(Client()->width()) / 8 - 50;
  // At a client width of 12375 twips a tab gets 12375 / 8 - 50 = 1496.875 twips; a very narrow
  // window still gives one pixel.
  tabStrip_->setStyleSheet(QString("QTabBar::tab { width: %1px; height: %2px; }")
                               .arg(std::max(1, common::TwipsToPixels(width)))
                               .arg(common::TwipsToPixels(kTabHeight)));
  tabStrip_->setGeometry(0, 0, Client()->width(), common::TwipsToPixels(kTabHeight) + 4);
}

void frmMenuTab::resizeEvent(QResizeEvent* event) {
  frmMenuBase::resizeEvent(event);
  FixTabSize();
}

bool frmMenuTab::eventFilter(QObject* watched, QEvent* event) {
  // The filter sits on the child widgets too, so F5 works whichever of them has the focus, and is
  // consumed here.
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F5) {
    TabMenuKeyF5();
    return true;
  }
  // A click on a tab goes to the tab rules, which decide the selection (a refused tab
  // falls back to Home); the strip only shows it.
  if (watched == tabStrip_ &&
      (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    const int index = tabStrip_->tabAt(mouse->position().toPoint());
    // tabAt gives -1 beside the tabs, which is ignored; the tab rules count from 1, hence the
    // added 1.
    if (index >= 0 && mouse->button() == Qt::LeftButton) TabStripClick(index + 1);
    // Consuming the press keeps the strip from switching tabs by itself.
    return true;
  }
  // The strip never saw the press, so it must not see the release either.
  if (watched == tabStrip_ && event->type() == QEvent::MouseButtonRelease) return true;
  return frmMenuBase::eventFilter(watched, event);
}

}  // namespace menus
