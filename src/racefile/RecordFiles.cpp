#include "racefile/RecordFiles.h"

#include <filesystem>

#include "common/Errors.h"
#include "common/Progress.h"
#include "racefile/RaceState.h"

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
    common::CloseChecked(fileNumber);  // made meanwhile: opened below as asked
  }
  common::OpenFile(fileNumber, path, common::FileMode::Random, recordLength, access);
  try {
    return common::RecordCount(fileNumber);
  } catch (...) {
    common::DiscardFile(fileNumber);  // a retried step takes a new number; leave none open
    throw;
  }
}

std::string ReadWholeFile(const std::string& path) {
  common::FileNumberGuard file(common::GetFreeFile());
  common::OpenFile(file.get(), path, common::FileMode::Binary, 0, common::FileAccess::Read);
  return common::GetBytes(file.get(), 1, common::FileLength(file.get()));
}

std::string ReadWholeFileOrEmpty(const std::string& path) {
  try {
    return ReadWholeFile(path);
  } catch (const common::RunError&) {
    return "";
  }
}

long long FileSizeOrNone(const std::string& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(common::NativePath(path), ec);
  return ec ? -1 : static_cast<long long>(size);
}

void WriteRecordFile(const std::string& extension, int recordLength, int records,
                     const std::function<std::string(int record)>& build) {
  common::FileNumberGuard file(common::GetFreeFile());
  const std::string path = RaceFilePath(extension);
  common::OpenFile(file.get(), path, common::FileMode::Random, recordLength);
  common::ProgressGuard progress(0, records, 1137, FileNameOf(path));
  for (int record = 1; record <= records; ++record) {
    common::PutRecord(file.get(), record, build(record));
    common::StepProgress();
  }
  // A full disk shows only when the buffer goes out; it must reach the caller's trap.
  common::FlushFile(file.get());
  file.reset(0);
  progress.Unload();
}

std::string Fit(const std::string& text, size_t width) {
  std::string s = text.substr(0, width);
  s.resize(width, ' ');
  return s;
}

std::string FitRight(const std::string& text, size_t width) {
  std::string s = text.substr(0, width);
  return std::string(width - s.size(), ' ') + s;
}

std::string RightTrim(const std::string& text) {
  size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? "" : text.substr(0, end + 1);
}

}  // namespace racefile
