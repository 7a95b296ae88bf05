/*
 * Moves the forerunner rows between column 1 of cFLD and fixed-width records, where record k holds
 * fields 2k-1 and 2k. Writing lets WriteRecordFile ask for records 1 to 9 in turn, each built by
 * BuildForerunnerRecord; reading cuts the same columns apart again. Both directions go through
 * ForerunnerRec, which afterwards holds the last record handled.
 */
#include "racefile/ForerunnerFile.h"

#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/NumberText.h"
#include "common/StringTable.h"
#include "racefile/FieldTables.h"
#include "racefile/RaceState.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"

namespace racefile {

std::string ForerunnerRec;

namespace {

// A leading number of 0 gives an empty text, so no formatted zero reaches the record.
std::string StartTime(const std::string& value) {
  const double number = common::LeadingNumber(value);
  return number == 0 ? "" : common::STRNUM(number, -2, 2);
}

}  // namespace

void BuildForerunnerRecord(int16_t index) {
  // The upper limit tests index + 1 because the run-2 field is read too.
  if (index < 1 || index + 1 >= kFieldRows)
    throw common::RunError(common::kErrSubscript, "Subscript out of range");
  std::string run1 = cFLD[static_cast<size_t>(index)][1];
  std::string run2 = cFLD[static_cast<size_t>(index + 1)][1];
  std::string caption = " ";
  switch (index) {
    case ff::CourseSetter: caption = common::GetResString(4204) + ":"; break;
    case ff::Forerunner1: caption = common::GetResString(4205) + ":"; break;
    case ff::Gates: caption = common::GetResString(4206) + ":"; break;
    case ff::StartTime:
      caption = common::GetResString(4207) + ":";
      run1 = StartTime(run1);
      run2 = StartTime(run2);
      break;
    default: break;
  }
  // The widths 19+2+19+2+19 make 61, and put the values at offsets 21 and 42, where
  // ReadForerunnerFile cuts them.
  ForerunnerRec = Fit(caption, 19) + "  " + Fit(run1, 19) + "  " + Fit(run2, 19);
}

void WriteForerunnerFile() {
  WriteRecordFile("FOR", kForerunnerRecordLength, 9, [](int record) {
    // Record 1 gives index 1 and record 9 gives 17.
    BuildForerunnerRecord(static_cast<int16_t>(2 * record - 1));
    return ForerunnerRec;
  });
}

int16_t ReadForerunnerFile(const std::string& path) {
  common::FileNumberGuard file(common::GetFreeFile());
  const long long count = OpenRecordsIfPresent(file.get(), path, kForerunnerRecordLength);
  if (count == 0) return 1;
  // Fields reach 48; records of a longer file beyond them have no place.
  for (long long k = 1; k <= count && 2 * k <= kFieldRows - 1; ++k) {
    ForerunnerRec = GetRecordBlankFilled(file.get(), k);
    cFLD[static_cast<size_t>(2 * k - 1)][1] = RightTrim(ForerunnerRec.substr(21, 19));
    cFLD[static_cast<size_t>(2 * k)][1] = RightTrim(ForerunnerRec.substr(42, 19));
  }
  cFLD[ff::Turns2][1].clear();
  return 0;
}

}  // namespace racefile
