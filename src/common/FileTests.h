#pragma once
// Whether a file is there and holds data, and the bytes of an old single-precision number.
#include <string>

#include "common/FileNumbers.h"  // GetFreeFile and the open-file table

namespace common {

// 1 file with data, -1 empty file, 0 missing (ErrState -1) or not accessible / a folder
// (ErrState 2) without a message, -2 other failures answered Ignore in the error dialog.
int FileExists(const std::string& path);

// Four Windows-1252 characters (blank-filled or cut to four) as the little-endian bytes
// of an IEEE single. Four bytes always make one, so failed is always cleared; callers keep
// their check of it.
float FourCharsToSingle(const std::string& text, bool& failed);

}  // namespace common
