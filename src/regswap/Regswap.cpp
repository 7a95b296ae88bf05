#include "regswap/Regswap.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "common/Errors.h"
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

// Copies the file over the target as one whole-file write; false (target untouched) when
// any step fails.
bool ReplaceFile(const std::string& source, const std::string& target) {
  std::ifstream in(fs::path(common::NativePath(source)), std::ios::binary);
  if (!in) return false;
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return false;
  try {
    common::WriteWholeFile(target, bytes);
  } catch (const common::RunError&) {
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
