/*
 * Runs outside programs to a bounded end and hands documents to the desktop. RunProgram fills its
 * result step by step, so the flags already set show how far the program got when it returns
 * early. OpenDocument first looks for a replacement opener, held in a function-local static that
 * SetDocumentOpener writes; only without one does it ask the desktop whether a viewer exists and
 * then open the file.
 */
#include "platform/Process.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>
#include <cstdlib>

#include "platform/QtApplication.h"
#include "platform/QtText.h"

namespace platform {

namespace {

// Empty means no replacement is set, and OpenDocument then uses the desktop.
std::function<bool(const std::string&)>& DocumentOpener() {
  static std::function<bool(const std::string&)> opener;
  return opener;
}

// The desktop's opener starts apart from the program and reports nothing when no program
// takes the file's type; the desktop's own table says beforehand whether one does. Where
// that table cannot be asked, the opener's answer stands.
bool DesktopHasViewerFor(const QString& file) {
  const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  // True here means "not known to be missing": a lacking tool, a timeout or a failed query must
  // not block the opening.
  if (query.isEmpty()) return true;
  const QString type = QMimeDatabase().mimeTypeForFile(file).name();
  QProcess process;
  process.setStandardInputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  process.start(query, {QStringLiteral("query"), QStringLiteral("default"), type});
  if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0)
    return true;
  // The query prints the default application's entry, or nothing when the type has none.
  return !process.readAllStandardOutput().trimmed().isEmpty();
}

}  // namespace

ProcessResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         int timeoutMs,
                         const std::vector<std::pair<std::string, std::string>>& extraEnvironment) {
  // Has to come before the QProcess waits below.
  EnsureCoreApplication();
  ProcessResult result;
  QProcess process;
  process.setProgram(ToQString(program));
  QStringList args;
  for (const auto& a : arguments) args << ToQString(a);
  process.setArguments(args);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const auto& [name, value] : extraEnvironment) env.insert(ToQString(name), ToQString(value));
  process.setProcessEnvironment(env);
  // With the null device as input, a program that reads its input meets the end of file at once
  // instead of waiting for an operator.
  process.setStandardInputFile(QProcess::nullDevice());
  process.setStandardOutputFile(QProcess::nullDevice());
  process.setStandardErrorFile(QProcess::nullDevice());
  process.start();
  // The start and the run are each given timeoutMs.
  if (!process.waitForStarted(timeoutMs)) {
    result.error = FromQString(process.errorString());
    return result;
  }
  result.started = true;
  if (!process.waitForFinished(timeoutMs)) {
    // The wait can also fail for a process no longer running, so the state decides between a
    // timeout and another error.
    result.timedOut = process.state() != QProcess::NotRunning;
    if (result.timedOut) {
      process.kill();
      // Waits for the killed process to be gone before its QProcess object is destroyed.
      process.waitForFinished(5000);
      result.error = "no answer within " + std::to_string(timeoutMs / 1000) + " seconds";
    } else {
      result.error = FromQString(process.errorString());
    }
    return result;
  }
  if (process.exitStatus() != QProcess::NormalExit) {
    result.error = "it stopped abnormally";
    return result;
  }
  // A non-zero exit code still counts as finished; callers tell success by exitCode being 0.
  result.finished = true;
  result.exitCode = process.exitCode();
  if (result.exitCode != 0) result.error = "exit code " + std::to_string(result.exitCode);
  return result;
}

std::string FindProgram(const std::string& name) {
  if (name.empty()) return {};
  return FromQString(QStandardPaths::findExecutable(ToQString(name)));
}

bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

bool OpenDocument(const std::string& path) {
  // A replacement gets the path as given, and neither the viewer check nor the desktop is
  // involved.
  if (DocumentOpener()) return DocumentOpener()(path);
  EnsureCoreApplication();
  const QString file = ToQString(path);
  if (!DesktopHasViewerFor(file)) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

void SetDocumentOpener(std::function<bool(const std::string&)> opener) {
  DocumentOpener() = std::move(opener);
}

}  // namespace platform
