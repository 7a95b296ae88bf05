#include "regswap/Regswap.h"

#include <filesystem>
#include <system_error>

#include "common/FileNumbers.h"
#include "common/Paths.h"
#include "common/TextHelpers.h"
#include "platform/IniFile.h"

namespace fs = std::filesystem;

namespace regswap {

std::string NameUnderTest(const std::string& chosenPath) {
  std::string drive, folder;
  const std::string file = common::ProperCase(common::SplitFilePath(chosenPath, drive, folder));
  return common::UCase(common::TrimStr(common::StripExtension(file)));
}

bool HasRegistrationName(const std::string& chosenPath) {
  return NameUnderTest(chosenPath).find("LGR REG") != std::string::npos;
}

std::string TargetFolder(const std::string& programFolder) {
  std::string folder = programFolder;
  // A folder named like a file ("regswap.1") is still the folder: only the text before a
  // trailing separator is taken apart.
  if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
  return common::GetPathFolder(folder);
}

namespace {

// Copies the file over the target through a temporary file beside it; false (target
// untouched, temporary file removed) when any step fails.
bool ReplaceFile(const std::string& source, const std::string& target) {
  const fs::path from(common::NativePath(source));
  const fs::path to(common::NativePath(target));
  const fs::path temporary = to.parent_path() / (to.filename().string() + ".new");
  std::error_code ec;
  fs::copy_file(from, temporary, fs::copy_options::overwrite_existing, ec);
  if (!ec) fs::rename(temporary, to, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return false;
  }
  return true;
}

}  // namespace

Outcome InstallRegistration(const std::string& programFolder, const Edge& edge) {
  const std::string target = TargetFolder(programFolder);
  const std::string chosen = edge.chooseFile ? edge.chooseFile() : std::string();
  if (chosen.empty()) return Outcome::Cancelled;
  if (!HasRegistrationName(chosen) || platform::ReadIniSection(chosen, "VERSION").empty()) {
    edge.message(kRefusedText, kMessageTitle);
    return Outcome::Refused;
  }
  const std::string destination = target + kRegistrationFile;
  common::MakeFolderPath(destination);
  if (!ReplaceFile(chosen, destination)) {
    edge.message(kFailedText, kMessageTitle);
    return Outcome::Failed;
  }
  edge.message(kReplacedText, kMessageTitle);
  return Outcome::Installed;
}

}  // namespace regswap
