#include "common/ProgramExit.h"

#include "common/FileNumbers.h"
#include "platform/Settings.h"

#include <cstdio>
#include <cstdlib>

namespace common {
namespace {
std::function<void(int)>& Handler() {
  static std::function<void(int)> handler;
  return handler;
}
}  // namespace

void EndProgram(int exitCode) {
  if (Handler()) Handler()(exitCode);
  // Ending at once still closes the open files and writes the settings of an open batch, so
  // what was written reaches the disk.
  CloseAllFiles();
  platform::FlushSettings();
  std::fflush(nullptr);
  std::_Exit(exitCode);
}

void SetEndProgramHandler(std::function<void(int)> handler) { Handler() = std::move(handler); }

namespace {
std::function<bool()>& MayEndHook() {
  static std::function<bool()> hook;
  return hook;
}
}  // namespace

void SetMayEndProgramHook(std::function<bool()> hook) { MayEndHook() = std::move(hook); }

bool MayEndProgram() { return !MayEndHook() || MayEndHook()(); }

}  // namespace common
