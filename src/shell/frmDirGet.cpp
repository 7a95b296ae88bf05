/*
 * Lets the operator choose a folder in a modal dialog built around one current folder, which the
 * tree and the file list both follow. Pick sets title, start folder and pattern, waits in exec and
 * returns Path. A move in the tree stores its folder and refills the list; SetCurrentFolder goes
 * the other way, storing the folder first and selecting its row once the model knows it. Accept
 * copies the current folder to Path, while cancelling or closing leaves Path empty.
 */
#include "shell/frmDirGet.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QTreeView>

#include "common/FileNumbers.h"
#include "common/QtDialogScaling.h"
#include "common/QtFormTranslation.h"
#include "platform/QtText.h"

namespace shell {

namespace {

// Makes a child control, named and placed in twips. A null tag leaves the tag property unset, as
// for the tree and the file list.
template <typename T>
T* Control(QWidget* parent, const char* name, const char* tag, int left, int top, int width,
           int height) {
  auto* control = new T(parent);
  control->setObjectName(name);
  if (tag) control->setProperty(common::kTagProperty, tag);
  common::PlaceTwips(control, left, top, width, height);
  return control;
}

QString Native(const std::string& path) { return QString::fromStdString(common::NativePath(path)); }

std::string Memory(const QString& path) { return common::MemoryPath(path.toStdString()); }

}  // namespace

frmDirGet::frmDirGet(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      model_(new QFileSystemModel(this)) {
  setObjectName("frmDirGet");
  setModal(true);
  setWindowTitle("Indicate Folder");
  common::SetDesignFont(this, "MS Sans Serif", 8.25);
  common::SetDesignSize(this, 8115, 4755, 90, 450);

  toolbar_ = new QToolBar(this);
  toolbar_->setObjectName("Toolbar1");
  common::PlaceTwips(toolbar_, 0, 0, 8025, 420);
  QAction* newFolder =
      toolbar_->addAction(style()->standardIcon(QStyle::SP_FileDialogNewFolder), "");
  newFolder->setObjectName("NewFolder");
  newFolder->setToolTip("Create New Folder");
  connect(newFolder, &QAction::triggered, this, [this] { NewFolder(); });

  // Only drives and directories enter the tree; files appear in the list beside it, which
  // ShowFiles reads separately.
  model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  model_->setRootPath("/");
  tree_ = Control<QTreeView>(this, "TvDir", nullptr, 120, 480, 4095, 3600);
  tree_->setModel(model_);
  for (int column = 1; column < model_->columnCount(); ++column) tree_->hideColumn(column);
  tree_->header()->hide();
  // This has to follow setModel, which creates the selection model. Moves by the operator and by
  // FollowCurrent both arrive here; an invalid index leaves the last folder in force.
  connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& index) {
            if (!index.isValid()) return;
            current_ = Memory(model_->filePath(index));
            ShowFiles();
          });

  // The model reads folders in the background, and every folder read above the chosen one
  // pushes it down: the tree follows it until the operator moves himself.
  // Rows come in batches and the model sorts them later, which moves them too.
  const auto follow = [this] {
    // Queued, so that the tree has handled the same model change before its row is looked up and
    // scrolled to.
    QMetaObject::invokeMethod(
        this, [this] { FollowCurrent(); }, Qt::QueuedConnection);
  };
  connect(model_, &QFileSystemModel::directoryLoaded, this, follow);
  connect(model_, &QAbstractItemModel::rowsInserted, this, follow);
  connect(model_, &QAbstractItemModel::layoutChanged, this, follow);
  // Keys reach the tree itself, but mouse presses and wheel turns reach its viewport, so both are
  // watched.
  tree_->installEventFilter(this);
  tree_->viewport()->installEventFilter(this);

  files_ = Control<QListWidget>(this, "filelist", nullptr, 4200, 480, 3800, 3405);
  files_->setSelectionMode(QAbstractItemView::NoSelection);
  help_ = Control<QLabel>(this, "lblHelp", "1428", 150, 4200, 4900, 495);
  help_->setWordWrap(true);
  help_->setStyleSheet("color: red");
  accept_ = Control<QPushButton>(this, "cmdAccept", "1082", 5200, 4200, 1215, 495);
  cancel_ = Control<QPushButton>(this, "cmdCancel", "1013", 6500, 4200, 1215, 495);

  common::TranslateForm(this);

  connect(accept_, &QPushButton::clicked, this, [this] {
    Path = current_;
    done(1);
  });
  connect(cancel_, &QPushButton::clicked, this, [this] {
    Path.clear();
    done(0);
  });
}

frmDirGet::~frmDirGet() { common::ForgetFormLayout("frmDirGet"); }

// Following is switched on again even if the operator had moved in the tree. ShowFiles is called
// directly because the tree's current row may stay the same or not exist yet, and then no signal
// would refill the list.
void frmDirGet::SetCurrentFolder(const std::string& folder) {
  current_ = folder;
  following_ = true;
  FollowCurrent();
  ShowFiles();
}

// An unknown path gives an invalid index and is simply tried again at the model's next signal.
// Scrolling is repeated even when the row is already current, since rows added above may have
// pushed it out of view.
void frmDirGet::FollowCurrent() {
  if (!following_ || current_.empty()) return;
  const QModelIndex index = model_->index(Native(current_));
  if (!index.isValid()) return;
  if (tree_->currentIndex() != index) tree_->setCurrentIndex(index);
  tree_->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

bool frmDirGet::eventFilter(QObject* watched, QEvent* event) {
  // A key or a click in the tree is the operator's own move.
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress || type == QEvent::Wheel)
    following_ = false;
  return QDialog::eventFilter(watched, event);
}

void frmDirGet::Renew() {
  // The model follows the file system by itself; asking for the parent again makes sure a
  // folder made a moment ago is known.
  const QString parent = QFileInfo(Native(current_)).absolutePath();
  model_->index(parent);
}

void frmDirGet::SetPattern(const std::string& pattern) {
  pattern_ = pattern.empty() ? "*.*" : pattern;
  ShowFiles();
}

void frmDirGet::ShowFiles() {
  if (current_.empty()) return;
  QDir dir(Native(current_));
  // A folder the list cannot show is passed over; the list keeps what it showed.
  if (!dir.exists() || !dir.isReadable()) return;
  const QStringList names = dir.entryList(QStringList{platform::ToQString(pattern_)},
                                          QDir::Files | QDir::Hidden, QDir::Name);
  files_->clear();
  files_->addItems(names);
}

// An empty result from MakeNewFolder leaves tree, list and current folder as they were.
void frmDirGet::NewFolder() {
  const std::string parent = current_;
  const std::string created = MakeNewFolder(parent);
  if (created.empty()) return;
  Renew();
  SetCurrentFolder(created);
}

void frmDirGet::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  common::FitDialog(this, layout_);
  // The tree's rows are laid out for its final size only now.
  QMetaObject::invokeMethod(
      this, [this] { FollowCurrent(); }, Qt::QueuedConnection);
}

// Escape and the window's close button come through here, not through the cancel button's handler,
// so Path is cleared here as well.
void frmDirGet::reject() {
  Path.clear();
  QDialog::reject();
}

// With an empty start folder nothing is selected, and accepting without a choice returns an empty
// string.
std::string frmDirGet::Pick(const FolderPickerRequest& request) {
  frmDirGet window(common::MainWindow());
  window.setWindowTitle(platform::ToQString(request.title));
  window.SetCurrentFolder(request.startFolder);
  window.SetPattern(request.pattern);
  window.exec();
  return window.Path;
}

void frmDirGet::Install() { SetFolderPickerHandler(Pick); }

}  // namespace shell
