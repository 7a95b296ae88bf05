#include "racers/frmViewRCR.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTableView>

#include "common/QtDialogScaling.h"
#include "common/QtFormTranslation.h"
#include "common/StringTable.h"
#include "platform/QtText.h"
#include "racers/RacerState.h"
#include "racers/RacerViewer.h"
#include "session/EntryModes.h"
#include "session/ShellState.h"

namespace racers {

// The grid's rows in the order of the sort keys: the current column first, ties broken by
// the columns to its right as they stand on screen.
class ViewerModel : public QSqlTableModel {
 public:
  ViewerModel(QObject* parent, const QSqlDatabase& db) : QSqlTableModel(parent, db) {}
  void SetSortColumns(const QList<int>& columns, bool descending) {
    columns_ = columns;
    descending_ = descending;
  }

 protected:
  QString orderByClause() const override {
    QStringList keys;
    const QString direction = descending_ ? " DESC" : " ASC";
    const QSqlRecord fields = record();
    for (int column : columns_) {
      QString name = fields.fieldName(column);
      name.replace("\"", "\"\"");
      const QString quoted = "\"" + name + "\"";
      // Texts in a reader's order (BÉLANGER before BOUCHARD); the stored text decides ties.
      if (fields.field(column).metaType().id() == QMetaType::QString)
        keys << QString::fromLatin1(kViewerSortFunction) + "(" + quoted + ")" + direction;
      keys << quoted + direction;
    }
    if (keys.isEmpty()) return {};
    return "ORDER BY " + keys.join(", ") + ", rowid" + direction;
  }

 private:
  QList<int> columns_;
  bool descending_ = false;
};

namespace {

QPointer<frmViewRCR> OpenViewer;

QString Q(const std::string& s) { return platform::ToQString(s); }

}  // namespace

frmViewRCR::frmViewRCR(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("frmViewRCR");
  setAttribute(Qt::WA_DeleteOnClose);
  common::SetDesignFont(this, "MS Sans Serif", 8.25);
  common::SetDesignSize(this, 11730, 7425, 90, 450);
  // The design size is where the layout is recorded; the window itself fills the main window.
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

  flex_ = new QTableView(this);
  flex_->setObjectName("Flex");
  common::PlaceTwips(flex_, 0, 0, 11745, 6668);
  flex_->setSelectionBehavior(QAbstractItemView::SelectRows);
  flex_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  flex_->horizontalHeader()->setSectionsMovable(true);
  flex_->horizontalHeader()->setSectionsClickable(true);
  flex_->horizontalHeader()->setSortIndicatorShown(false);

  command1_ = new QPushButton(this);
  command1_->setObjectName("Command1");
  command1_->setProperty(common::kTagProperty, "1006");
  common::PlaceTwips(command1_, 10460, 6715, 1215, 495);
  command2_ = new QPushButton("Sort Order", this);
  command2_->setObjectName("Command2");
  common::PlaceTwips(command2_, 8780, 6715, 1575, 495);
  label1_ = new QLabel(this);
  label1_->setProperty(common::kTagProperty, "1131");
  common::PlaceTwips(label1_, 495, 6715, 5235, 300);
  label2_ = new QLabel(this);
  label2_->setProperty(common::kTagProperty, "1132");
  common::PlaceTwips(label2_, 495, 7001, 5235, 300);
  label3_ = new QLabel(this);
  label3_->setProperty(common::kTagProperty, "1130");
  label3_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  common::PlaceTwips(label3_, 5540, 6858, 3135, 360);
  common::TranslateForm(this);
  common::SaveControlLayout(this, layout_);

  shell::MainWindow.toolbarVisible = true;
  shell::RacerViewerOpen = true;
  if (shell::MainWindowChanged) shell::MainWindowChanged();

  connect(command1_, &QPushButton::clicked, this, [this] { ExitViewer(); });
  connect(command2_, &QPushButton::clicked, this, [this] { ToggleSortOrder(); });
  // A click on a heading makes its column the first sort key; a heading dropped elsewhere
  // sorts again from the current column.
  connect(flex_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    currentColumn_ = column;
    DoSort();
  });
  connect(flex_->horizontalHeader(), &QHeaderView::sectionMoved, this,
          [this](int, int, int) { DoSort(); });
}

frmViewRCR::~frmViewRCR() {
  ReleaseDatabase();
  if (OpenViewer == this) OpenViewer = nullptr;
  // The main window's menus and toolbar come back; the toolbar stays hidden where the
  // entry form does not allow it.
  shell::MainWindow.fileMenuEnabled = true;
  shell::MainWindow.prefMenuEnabled = true;
  shell::MainWindow.toolbarEnabled = true;
  if (!shell::MainToolbarAllowed) shell::MainWindow.toolbarVisible = false;
  shell::RacerViewerOpen = false;
  if (shell::MainWindowChanged) shell::MainWindowChanged();
}

frmViewRCR* frmViewRCR::Open() {
  if (!OpenViewer) OpenViewer = new frmViewRCR(common::MainWindow());
  // The viewer is the main window's child window, maximised in it: it lies over the main
  // window, not at the screen's corner.
  QWidget* main = common::MainWindow();
  if (main && main->isVisible()) {
    OpenViewer->setGeometry(main->geometry());
    OpenViewer->show();
  } else {
    OpenViewer->showMaximized();
  }
  OpenViewer->raise();
  OpenViewer->activateWindow();
  return OpenViewer;
}

frmViewRCR* frmViewRCR::Current() { return OpenViewer; }

void frmViewRCR::ReleaseDatabase() {
  if (model_) {
    flex_->setModel(nullptr);
    model_->clear();
    delete model_;
    model_ = nullptr;
  }
  database_.reset();
}

bool frmViewRCR::event(QEvent* e) {
  const bool result = QWidget::event(e);
  if (e->type() == QEvent::WindowActivate && shown_ && !activating_) Activate();
  return result;
}

void frmViewRCR::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // The design layout scaled to the window, so the buttons below the grid stay in view.
  const common::TwipsRect own{0, 0, common::PixelsToTwips(width()),
                              common::PixelsToTwips(height())};
  common::ScaleControls(this, layout_, own);
}

void frmViewRCR::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (shown_) return;
  shown_ = true;
  Activate();
}

void frmViewRCR::Activate() {
  if (activating_) return;
  activating_ = true;
  savedRecordChanged_ = RecordChanged;
  shell::SetStatusPanel(4, common::GetResString(shell::MainWindowActive ? 1164 : 1127), 1);
  ReleaseDatabase();
  int32_t copied = 0;
  const ViewerBuild build = BuildViewerDatabase(database_, copied);
  if (build == ViewerBuild::Refused) {
    activating_ = false;
    ReleaseDatabase();
    close();
    return;
  }
  setWindowTitle(Q(ViewerCaption(copied)));
  if (database_ && database_->IsOpen()) {
    model_ = new ViewerModel(
        this, QSqlDatabase::database(QString::fromStdString(database_->ConnectionName())));
    model_->setEditStrategy(QSqlTableModel::OnManualSubmit);
    model_->setTable("Racers");
    flex_->setModel(model_);
    DoInitialSettings();
    currentColumn_ = 0;
    sortOrder_ = 2;
    ToggleSortOrder();
  }
  activating_ = false;
}

int frmViewRCR::DoColWidth(int width) const {
  common::TwipsRect main;
  const int mainWidth = common::MainWindowTwips(main) ? static_cast<int>(main.width) : 0;
  return racers::DoColWidth(width, mainWidth);
}

void frmViewRCR::DoInitialSettings() {
  const int columns = model_->columnCount();
  const std::vector<int> widths = ViewerDesignWidths(columns);
  QFont heading = flex_->horizontalHeader()->font();
  heading.setPointSizeF(14);
  flex_->horizontalHeader()->setFont(heading);
  flex_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
  flex_->verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
  flex_->verticalHeader()->setFixedWidth(common::TwipsToPixels(DoColWidth(widths[0])));
  for (int c = 1; c <= columns; ++c)
    flex_->setColumnWidth(c - 1, common::TwipsToPixels(DoColWidth(widths[static_cast<size_t>(c)])));
}

void frmViewRCR::ToggleSortOrder() {
  if (sortOrder_ == 1) {
    sortOrder_ = 2;
    command2_->setText(Q(common::GetResString(1129)));
  } else {
    sortOrder_ = 1;
    command2_->setText(Q(common::GetResString(1128)));
  }
  DoSort();
}

void frmViewRCR::DoSort() {
  if (!model_) return;
  QHeaderView* header = flex_->horizontalHeader();
  QList<int> keys;
  for (int visual = header->visualIndex(currentColumn_); visual >= 0 && visual < header->count();
       ++visual)
    keys << header->logicalIndex(visual);
  model_->SetSortColumns(keys, sortOrder_ == 2);
  model_->select();
  while (model_->canFetchMore()) model_->fetchMore();
}

void frmViewRCR::ExitViewer() {
  ReleaseDatabase();
  hide();
  RecordChanged = savedRecordChanged_;
  if (QWidget* main = common::MainWindow(); main && !main->isVisible()) main->show();
  if (entry::AddRacerMode) NameDialogArmed = true;
  close();
  // The main window takes the keyboard back, so the entry form under the viewer goes on
  // in the box it was left in.
  if (QWidget* main = common::MainWindow()) main->activateWindow();
}

}  // namespace racers
