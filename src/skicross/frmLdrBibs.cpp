/*
 * Builds the bib grid in code and keeps it in step with the model. Typed text goes box by box into
 * model_ and button clicks go to its Click; after a click ShowModel writes the model's texts and
 * enabled states back into the boxes. The window closes once the model is no longer open and takes
 * its dialog result from LadderBibsSaved. Install puts it behind the ShowLadderBibsForm hook.
 */
#include "skicross/frmLdrBibs.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include "common/QtDialogScaling.h"
#include "common/QtFormTranslation.h"
#include "common/QtKeyFilter.h"
#include "common/StringTable.h"
#include "platform/QtText.h"
#include "skicross/SXRankStore.h"

namespace skicross {

namespace {

QString Q(const std::string& s) { return platform::ToQString(s); }

// clang-format off
constexpr int kWidth = 7300, kHeight = 5310;
constexpr int kPairWidth = 1800, kGridLeft = 50, kTitlesTop = 1080, kRowsTop = 1380, kRowHeight = 360;
constexpr int kButtonWidth = 1500, kButtonHeight = 372, kTopButtons = 600, kBottomButtons = 4380;
// Buttons 0 to 3 form the top row; 4 and 5 stand in the bottom row under 2 and 3, so their left
// values repeat.
constexpr int kButtonLeft[6] = {264, 2028, 3792, 5556, 3792, 5556};
constexpr int kButtonTag[6] = {2603, 2604, 2605, 2606, 2611, 1013};
// clang-format on

}  // namespace

frmLdrBibs::frmLdrBibs(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("frmLdrBibs");
  setModal(true);
  setProperty(common::kTagProperty, "2600");
  common::SetDesignFont(this, "Arial", 7.5);
  common::SetDesignSize(this, kWidth, kHeight, 90, 450);

  header_ = new QLabel(Q(common::GetResString(9795)), this);
  header_->setObjectName("lblHeader");
  header_->setAlignment(Qt::AlignCenter);
  common::PlaceTwips(header_, 0, 120, kWidth, 375);

  for (int index = 0; index < 6; ++index) {
    auto* b = new QPushButton(this);
    b->setObjectName(QString("setBibs(%1)").arg(index));
    b->setProperty(common::kTagProperty, QString::number(kButtonTag[index]));
    // Without this, Enter typed in a bib box could press a button, since push buttons in a QDialog
    // are auto-default.
    b->setAutoDefault(false);
    common::PlaceTwips(b, kButtonLeft[index], index < 4 ? kTopButtons : kBottomButtons,
                       kButtonWidth, kButtonHeight);
    connect(b, &QPushButton::clicked, this, [this, index] { Clicked(index); });
    buttons_[static_cast<size_t>(index)] = b;
  }

  for (int pair = 0; pair < 4; ++pair) {
    const int left = kGridLeft + pair * kPairWidth;
    for (const auto& [text, offset] : {std::pair{9796, 150}, std::pair{1905, 900}}) {
      auto* title = new QLabel(Q(common::GetResString(text)), this);
      // Rank titles get even numbers and bib titles odd ones: pair 2 gives 4 and 5.
      title->setObjectName(QString("lblTitles(%1)").arg(pair * 2 + (offset == 150 ? 0 : 1)));
      title->setAlignment(Qt::AlignCenter);
      common::PlaceTwips(title, left + offset, kTitlesTop, 600, 285);
    }
    if (pair > 0) {
      auto* line = new QFrame(this);
      line->setFrameShape(QFrame::VLine);
      common::PlaceTwips(line, left - 15, kTitlesTop, 30, 8 * kRowHeight + 300);
    }
  }

  for (int place = 1; place <= kPlaces; ++place) {
    // The division picks the column and the remainder the row: place 10 lands in column 1, row 1,
    // so left is 50 + 1800 = 1850 and top is 1380 + 360 = 1740.
    const int left = kGridLeft + (place - 1) / 8 * kPairWidth;
    const int top = kRowsTop + (place - 1) % 8 * kRowHeight;
    auto* rank = new QLabel(QString::number(place), this);
    rank->setObjectName(QString("lblRank(%1)").arg(place));
    rank->setAlignment(Qt::AlignCenter);
    common::PlaceTwips(rank, left + 150, top, 600, 300);
    auto* box = new QLineEdit(this);
    box->setObjectName(QString("bibFld(%1)").arg(place));
    box->setAlignment(Qt::AlignCenter);
    common::PlaceTwips(box, left + 900, top, 600, 300);
    auto* keys = new common::FieldKeyFilter(box, 4, 3, 0);
    connect(keys, &common::FieldKeyFilter::moveRequested, this, [this, place](int code) {
      if (code == 1) boxes_[static_cast<size_t>(model_.NextPlace(place))]->setFocus();
    });
    connect(box, &QLineEdit::textChanged, this, [this, place](const QString& text) {
      // setText also emits textChanged, so without the flag ShowModel would feed the model's own
      // texts back to it as typing.
      if (!showing_) model_.TypeBox(place, platform::FromQString(text));
    });
    // Places beyond the ladder's size are hidden but still created, so the arrays hold a widget
    // for each place from 1 to 32.
    const bool inLadder = place <= model_.Places();
    rank->setVisible(inLadder);
    box->setVisible(inLadder);
    ranks_[static_cast<size_t>(place)] = rank;
    boxes_[static_cast<size_t>(place)] = box;
  }

  common::TranslateForm(this);
  setWindowTitle(Q(common::GetResString(2600)));
  // Set after TranslateForm so that the model's captions are the ones that stay.
  for (int index = 0; index < 6; ++index)
    buttons_[static_cast<size_t>(index)]->setText(Q(model_.ButtonCaption(index)));
  common::ApplyFontText(header_, "Bold_12");
  for (QPushButton* b : buttons_) common::ApplyFontText(b, "Bold_10");
  for (QLabel* title : findChildren<QLabel*>(QRegularExpression("^lblTitles")))
    common::ApplyFontText(title, "Bold_10");
  for (int place = 1; place <= kPlaces; ++place) {
    common::ApplyFontText(ranks_[static_cast<size_t>(place)], "Bold_10");
    common::ApplyFontText(boxes_[static_cast<size_t>(place)], "Bold_Italic_9");
  }
  ShowModel();
}

frmLdrBibs::~frmLdrBibs() { common::ForgetFormLayout("frmLdrBibs"); }

void frmLdrBibs::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  common::FitDialog(this, layout_);
}

void frmLdrBibs::ShowModel() {
  showing_ = true;
  for (int place = 1; place <= model_.Places(); ++place) {
    QLineEdit* box = boxes_[static_cast<size_t>(place)];
    box->setText(Q(model_.Box(place)));
    box->setEnabled(model_.BoxEnabled(place));
  }
  showing_ = false;
  // A focus place of 0 leaves the focus where it is.
  if (model_.FocusPlace() > 0) boxes_[static_cast<size_t>(model_.FocusPlace())]->setFocus();
}

void frmLdrBibs::Clicked(int index) {
  model_.Click(index);
  // The boxes are refreshed before the open check, so a click that keeps the window open shows its
  // effect at once.
  ShowModel();
  if (model_.IsOpen()) return;
  hide();
  // Calls done directly because reject is overridden to do nothing, which also keeps Escape from
  // closing the window.
  done(LadderBibsSaved ? QDialog::Accepted : QDialog::Rejected);
}

void frmLdrBibs::ShowModal() {
  frmLdrBibs window(common::MainWindow());
  window.exec();
}

void frmLdrBibs::Install() {
  ShowLadderBibsForm = [] { ShowModal(); };
}

}  // namespace skicross
