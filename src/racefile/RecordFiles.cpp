#include "racefile/RecordFiles.h"

#include <filesystem>

#include "common/Errors.h"

namespace racefile {

long long OpenRecordsIfPresent(int fileNumber, const std::string& path, int recordLength,
                               common::FileAccess access) {
  std::error_code ec;
  if (!std::filesystem::exists(std::filesystem::path(common::NativePath(path)), ec)) {
    // A read-only open never creates; its error tells a missing file (no records) from a
    // missing folder or a refused access, which stay errors for the caller's trap.
    try {
      common::OpenFile(fileNumber, path, common::FileMode::Random, recordLength,
                       common::FileAccess::Read);
    } catch (const common::RunError& e) {
      if (e.number == common::kErrFileNotFound) return 0;
      throw;
    }
    common::CloseFile(fileNumber);  // made meanwhile: opened below as asked
  }
  common::OpenFile(fileNumber, path, common::FileMode::Random, recordLength, access);
  try {
    return common::RecordCount(fileNumber);
  } catch (...) {
    common::CloseFile(fileNumber);  // a retried step takes a new number; leave none open
    throw;
  }
}

}  // namespace racefile
