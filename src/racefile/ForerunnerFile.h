#pragma once
// The forerunner file (FOR): nine records of 61 characters: a caption (never read back),
// the run-1 value in columns 22-40 and the run-2 value in 43-61.
#include <cstdint>
#include <string>

namespace racefile {

constexpr int kForerunnerRecordLength = 61;

extern std::string ForerunnerRec;  // record buffer, 61 characters

// Writes the open race's forerunner file from cFLD fields 1..18.
void WriteForerunnerFile();
// Fills ForerunnerRec for the row whose run-1 field is index (1, 3, ..., 17).
void BuildForerunnerRecord(int16_t index);
// Reads a forerunner file into cFLD; 1 when it holds no record (a missing file is not
// created).
int16_t ReadForerunnerFile(const std::string& path);

}  // namespace racefile
