#include "common/ProgramExit.h"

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
  std::fflush(nullptr);
  std::_Exit(exitCode);
}

void SetEndProgramHandler(std::function<void(int)> handler) { Handler() = std::move(handler); }

}  // namespace common
