#pragma once
// Outside programs and documents: a program started with an argument list (never a shell
// string) and awaited for a bounded time, and a document handed to the desktop's viewer.
// On QProcess (argument lists only) and QDesktopServices. RunProgram tells the outcomes apart: not
// started, an exit code, a hang (killed at the timeout), a crash. OpenDocument goes through an
// opener that tests replace.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct ProcessResult {
  bool started = false;   // the program could be started
  bool finished = false;  // it ended by itself within the time allowed
  bool timedOut = false;  // it was still running at the end of the time and was killed
  int exitCode = -1;      // its exit code when it finished normally, else -1
  std::string error;      // why it did not finish well, for the operator
};

// Runs the program with its arguments and waits at most timeoutMs for it; a program that
// is still running then is killed. extraEnvironment adds or replaces variables of the
// program's environment. Its output is discarded. Texts are Windows-1252.
ProcessResult RunProgram(
    const std::string& program, const std::vector<std::string>& arguments, int timeoutMs,
    const std::vector<std::pair<std::string, std::string>>& extraEnvironment = {});

// The full path of an executable program of that name on PATH; empty when there is none.
std::string FindProgram(const std::string& name);

// True when the program has a display to draw on (X11 or Wayland).
bool HasDisplay();

// Opens the document with the desktop's default application, without waiting; false when
// no application takes its type or nothing took it. Tests replace the opener to see what would have
// been opened.
bool OpenDocument(const std::string& path);
void SetDocumentOpener(std::function<bool(const std::string&)> opener);

}  // namespace platform
