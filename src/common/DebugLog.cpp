#include "common/DebugLog.h"

#include <cstdio>
#include <cstdlib>

#include "common/FileNumbers.h"
#include "platform/Clock.h"

namespace common {

namespace {

std::string Stamp() {
  const platform::LocalDateTime now = platform::Now();
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d:%02d", now.year, now.month, now.day,
                now.hour, now.minute, now.second);
  return buf;
}

// One line, pushed to the disk at once so that a start that dies still left its steps.
void WriteLogLine(int fileNumber, const std::string& text) {
  WriteLine(fileNumber, Stamp() + " - " + text);
  FlushFile(fileNumber);
}

}  // namespace

void DebugLogging::CreateLogFile(const std::string& name) {
  Reset();
  const char* home = std::getenv("HOME");
  // Without a home folder there is nowhere to keep the log: logging stays off.
  if (!home || !*home) return;
  logPath_ = MemoryPath(home) + "/debug_" + name + ".txt";
  const int n = GetFreeFile();
  try {
    // Written in place, line by line, so that a start that dies still leaves its log.
    std::remove(NativePath(logPath_).c_str());
    OpenFile(n, logPath_, FileMode::Append);
    fileNumber_ = n;
  } catch (const std::exception&) {
    fileNumber_ = -99;
  }
}

void DebugLogging::writeDebug(const std::string& text) {
  if (fileNumber_ == -99) return;
  // The number is ours only while it holds the log (after a failed reopening another
  // routine may have taken it).
  const bool ours = IsFileOpen(fileNumber_) && OpenFilePath(fileNumber_) == logPath_;
  if (ours) {
    try {
      WriteLogLine(fileNumber_, text);
      return;
    } catch (const std::exception&) {
    }
  }
  // One reopening attempt per line; when it fails the line is lost and the next one tries.
  try {
    if (ours) (void)CloseFile(fileNumber_);  // the log's own failure has nowhere to go
    else if (IsFileOpen(fileNumber_)) {
      if (OpenFileCount() >= kMaxFileNumber) return;
      fileNumber_ = GetFreeFile();
    }
    OpenFile(fileNumber_, logPath_, FileMode::Append);
    WriteLogLine(fileNumber_, "Reopening the Trivenko Debug File");
    WriteLogLine(fileNumber_, text);
  } catch (const std::exception&) {
  }
}

void DebugLogging::Reset() {
  if (fileNumber_ != -99 && IsFileOpen(fileNumber_) && OpenFilePath(fileNumber_) == logPath_)
    (void)CloseFile(fileNumber_);  // every line was flushed when written
  fileNumber_ = -99;
  logPath_.clear();
}
DebugLogging& DebugLog() {
  static DebugLogging instance;
  return instance;
}

}  // namespace common
