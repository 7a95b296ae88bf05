#pragma once
// Opening a race record file for a routine that only reads it (or rewrites records it
// found). Opening for random access creates a missing file; a reader must not, since an
// empty file left behind changes what later checks and opens see. Writers open their
// files with common::OpenFile as before and so still create them.
// Also the reading of a whole race file, the writing of a small text record file and the
// fixed-width fields of its records.
#include <functional>
#include <string>

#include "common/FileNumbers.h"

namespace racefile {

// Opens the record file under the number and returns its record count (length / record
// length, halves to even). A missing file in an existing folder is a file without
// records: 0 is returned, the number stays free and nothing is created. Every other
// failure (missing folder, no permission, a folder of that name) is the open's run-time
// error, as before. ReadWrite access is for a reader that writes back records it read.
long long OpenRecordsIfPresent(int fileNumber, const std::string& path, int recordLength,
                               common::FileAccess access = common::FileAccess::Read);

// The bytes of a whole file; a failure (a missing file among them) is the open's run-time
// error. Nothing is created.
std::string ReadWholeFile(const std::string& path);
// The same for a file whose absence or unreadability only means it holds nothing: "".
std::string ReadWholeFileOrEmpty(const std::string& path);
// The size in bytes of a file, -1 when there is none to measure.
long long FileSizeOrNone(const std::string& path);

// Writes records 1..records of the race file with this extension (made when missing),
// record r being build(r), with the progress window over them.
void WriteRecordFile(const std::string& extension, int recordLength, int records,
                     const std::function<std::string(int record)>& build);

// Padded with blanks or cut to the width.
std::string Fit(const std::string& text, size_t width);

// Right-aligned in the width; a longer text keeps its first characters.
std::string FitRight(const std::string& text, size_t width);

// Without its trailing blanks.
std::string RightTrim(const std::string& text);

}  // namespace racefile
