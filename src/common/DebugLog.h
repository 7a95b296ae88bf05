#pragma once
// The start-up log: "debug_" + name + ".txt" in the home folder, rewritten at every start,
// one line per entry: "yyyy/mm/dd hh:mm:ss - text". Its failures never reach anyone.
#include <string>

namespace common {

class DebugLogging {
 public:
  // Opens (empties) the log; logging is off for the run when that fails.
  void CreateLogFile(const std::string& name);
  void writeDebug(const std::string& text);

  int FileNumber() const { return fileNumber_; }
  const std::string& LogPath() const { return logPath_; }
  // Closes the log and turns logging off (tests between cases).
  void Reset();

 private:
  int fileNumber_ = -99;  // -99: logging off
  std::string logPath_;
};

// The program's one log, created on first use.
DebugLogging& DebugLog();

}  // namespace common
