/*
 * Tests a path by opening it for input and measuring it, giving a return code plus a detail in
 * ErrState, and rebuilds a float from four stored bytes.
 */
#include "common/FileTests.h"

#include <bit>
#include <cstdint>

#include "common/Errors.h"

namespace common {

int FileExists(const std::string& path) {
  // Leaves before ErrState is reset, so for an empty path ErrState keeps its earlier value.
  if (path.empty()) return 0;
  FileNumberGuard file(GetFreeFile());
  ErrState = 0;
  const bool opened = TrapErrors(
      "FileExists", [&] { OpenFile(file.get(), path, FileMode::Input); },
      [](int number) {
        return number == kErrFileNotFound || number == kErrPathNotFound ||
               number == kErrPathFileAccess;
      });
  if (!opened) {
    if (ErrNum == kErrFileNotFound || ErrNum == kErrPathNotFound) {
      ErrState = -1;
      return 0;
    }
    if (ErrNum == kErrPathFileAccess) {
      ErrState = 2;
      return 0;
    }
    ErrState = 1;  // answered Ignore in the error dialog
    return -2;
  }
  ErrState = 0;
  long long length = 0;
  TrapErrors("FileExists", [&] { length = FileLength(file.get()); });
  const int closeError = CloseFile(file.get());
  if (closeError != 0) {
    TrapErrors("FileExists", [&] { throw RunError(closeError, "Device I/O error"); });
  }
  ErrState = 0;
  return length == 0 ? -1 : 1;
}

float FourCharsToSingle(const std::string& text, bool& failed) {
  failed = false;
  std::string bytes = text.substr(0, 4);
  bytes.resize(4, ' ');
  std::uint32_t bits = 0;
  // Runs from the last byte to the first, so the first character ends up lowest: 00 00 80 3F gives
  // 0x3F800000, which is 1.0.
  for (int i = 3; i >= 0; --i)
    bits = (bits << 8) | static_cast<unsigned char>(bytes[static_cast<size_t>(i)]);
  return std::bit_cast<float>(bits);
}

}  // namespace common
