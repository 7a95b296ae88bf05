// A document handed to the desktop, in the program's own kind of application object, with a
// stand-in on PATH for the desktop's table of types (xdg-mime) and a test opener for files in
// place of the desktop's: a type a program takes is opened, a type no program takes is refused
// and never opened, and where the table cannot be asked (no xdg-mime, or it fails) the opener
// decides.
#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QtTest>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Process.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

// Takes every file URL the program opens.
class TestOpener : public QObject {
  Q_OBJECT
 public:
  std::vector<QUrl> opened;
 public slots:
  void Open(const QUrl& url) { opened.push_back(url); }
};

class OpenDocumentTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    savedPath = qgetenv("PATH");
    // Only the stand-ins: no real viewer may open anything.
    fs::create_directories(dir.path() / "bin");
    qputenv("PATH", QByteArray::fromStdString(dir.file("bin")));
    QDesktopServices::setUrlHandler("file", &opener, "Open");
    testsupport::WriteFileBytes(dir.file("ladder.pdf"), "%PDF-1.4\n");
  }
  void cleanupTestCase() {
    QDesktopServices::unsetUrlHandler("file");
    qputenv("PATH", savedPath);
  }
  void init() {
    opener.opened.clear();
    fs::remove(dir.file("asked"));
    fs::remove(dir.path() / "bin" / "xdg-mime");
  }

  void aTypeAProgramTakesIsOpened() {
    TypeTable("printf '%s\\n' \"$*\" > \"" + dir.file("asked") + "\"\necho viewer.desktop\n");
    QVERIFY(platform::OpenDocument(dir.file("ladder.pdf")));
    QCOMPARE(Read("asked"), std::string("query default application/pdf\n"));
    ExpectOpened();
  }

  void aTypeNoProgramTakesIsNotOpened() {
    TypeTable("printf '%s\\n' \"$*\" > \"" + dir.file("asked") + "\"\n");
    QVERIFY(!platform::OpenDocument(dir.file("ladder.pdf")));
    QVERIFY(fs::exists(dir.file("asked")));
    QVERIFY(opener.opened.empty());
  }

  void withoutTheTableTheOpenerDecides() {
    QVERIFY(platform::OpenDocument(dir.file("ladder.pdf")));
    ExpectOpened();
  }

  void aTableThatFailsLeavesItToTheOpener() {
    TypeTable("exit 4\n");
    QVERIFY(platform::OpenDocument(dir.file("ladder.pdf")));
    ExpectOpened();
  }

 private:
  void ExpectOpened() {
    QCOMPARE(opener.opened.size(), size_t{1});
    QCOMPARE(opener.opened.front(),
             QUrl::fromLocalFile(QString::fromStdString(dir.file("ladder.pdf"))));
  }
  void Script(const std::string& name, const std::string& body) {
    const std::string path = (dir.path() / "bin" / name).string();
    testsupport::WriteFileBytes(path, "#!/bin/sh\n" + body);
    fs::permissions(path, fs::perms::owner_all);
  }
  void TypeTable(const std::string& body) { Script("xdg-mime", body); }
  std::string Read(const std::string& name) const {
    return testsupport::ReadFileBytes(dir.file(name));
  }

  testsupport::TempDir dir;
  QByteArray savedPath;
  TestOpener opener;
};

QTEST_MAIN(OpenDocumentTest)
#include "OpenDocumentTest.moc"
