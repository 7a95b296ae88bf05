#include "common/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "common/FileNumbers.h"
#include "common/TextHelpers.h"

namespace fs = std::filesystem;

namespace common {

namespace {

bool IsSep(char c) { return c == '/' || c == '\\'; }

size_t LastSep(const std::string& path) { return path.find_last_of("/\\"); }

// Length of a drive ("C:") at the start: a colon before the first separator.
size_t DriveLength(const std::string& path) {
  const size_t colon = path.find(':');
  if (colon == std::string::npos) return 0;
  const size_t sep = path.find_first_of("/\\");
  return (sep == std::string::npos || colon < sep) ? colon + 1 : 0;
}

// Start of the last path component (after the last separator or the drive).
size_t LastComponentStart(const std::string& path) {
  const size_t sep = LastSep(path);
  if (sep != std::string::npos) return sep + 1;
  return DriveLength(path);
}

// The full stop that starts the extension: the first one of the last component, so that
// "race.old.rcr" has the extension "OLD.RCR"; a full stop in a folder name never counts.
size_t ExtensionDot(const std::string& path) { return path.find('.', LastComponentStart(path)); }

std::string Slashes(std::string path) {
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  return home ? MemoryPath(home) : std::string();
}

// The entry of folder whose name matches name, the exact spelling first, else ignoring
// case; "" when there is none.
std::string MatchEntry(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  if (fs::is_directory(folder / NativePath(name), ec)) return name;
  const std::string wanted = UCase(name);
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string entry = MemoryPath(it->path().filename().string());
    if (UCase(entry) == wanted && it->is_directory(ec)) return entry;
  }
  return "";
}

// The folder levels under root, each matched ignoring case; "" when one is missing.
std::string ResolveFolder(const std::string& root, const std::vector<std::string>& levels) {
  fs::path p = root.empty() ? fs::path("/") : fs::path(NativePath(root));
  std::error_code ec;
  if (!fs::is_directory(p, ec)) return "";
  for (const std::string& level : levels) {
    const std::string entry = MatchEntry(p, level);
    if (entry.empty()) return "";
    p /= NativePath(entry);
  }
  return MemoryPath(p.string());
}

}  // namespace

std::string AddExt(const std::string& path, const std::string& extension) {
  if (path.empty()) return path;
  const char last = path.back();
  if (IsSep(last) || last == ':') return path;
  const size_t dot = ExtensionDot(path);
  if (!extension.empty()) {
    const std::string ext = extension.find('.') == std::string::npos ? "." + extension : extension;
    return (dot == std::string::npos ? path : path.substr(0, dot)) + ext;
  }
  return dot == std::string::npos ? path + "." : path.substr(0, dot + 1);
}

std::string GetExtension(const std::string& path) {
  const size_t dot = ExtensionDot(path);
  return dot == std::string::npos ? "" : UCase(path.substr(dot + 1));
}

std::string StripExtension(const std::string& path) {
  const size_t dot = ExtensionDot(path);
  return dot == std::string::npos ? path : path.substr(0, dot);
}

std::string GetPathFolder(const std::string& path) {
  if (path.empty()) return "";
  std::string p = path;
  const size_t dot = ExtensionDot(p);
  if (dot == 0) return "";
  if (dot != std::string::npos) {
    // The last component is a file name: the folder is what stands before it (a bare
    // file name lies in no folder of its own).
    p = p.substr(0, LastComponentStart(p));
    if (p.empty()) return "";
  }
  if (!IsSep(p.back())) {
    if (p.find_first_of("/\\") == std::string::npos) return Slashes(p);
    const size_t last = p.find_last_not_of(' ');
    p.resize(last == std::string::npos ? 0 : last + 1);
    p += "/";
  }
  return Slashes(p);
}

namespace {

std::string Split(const std::string& path, std::string& drive, std::string& folder,
                  bool normalise) {
  std::string text = TrimStr(path);
  const size_t driveLen = DriveLength(text);
  drive = text.substr(0, driveLen);
  text = text.substr(driveLen);
  folder.clear();
  if (text.empty()) return "";
  const size_t sep = LastSep(text);
  const bool hasDot = ExtensionDot(text) != std::string::npos;
  std::string file;
  if (sep == std::string::npos) {
    if (hasDot) file = text;
    else folder = text;
  } else if (sep + 1 == text.size()) {
    folder = normalise ? text : text.substr(0, sep);
  } else if (!hasDot) {
    folder = text;
  } else {
    folder = normalise ? text.substr(0, sep + 1) : text.substr(0, sep);
    file = text.substr(sep + 1);
  }
  if (normalise) folder = GetPathFolder(folder);
  return file;
}

}  // namespace

std::string SplitPath(const std::string& path, std::string& drive, std::string& folder) {
  return Split(path, drive, folder, false);
}

std::string SplitFilePath(const std::string& path, std::string& drive, std::string& folder) {
  return Split(path, drive, folder, true);
}

void MakeFolderPath(const std::string& path) {
  std::string text = TrimStr(path);
  if (text.empty()) return;
  text = text.substr(DriveLength(text));  // no drives here: a path starts at the root
  if (text.empty()) return;
  if (!IsSep(text[0])) text = "/" + text;
  const std::string folder = ExtensionDot(text) == std::string::npos ? text : GetPathFolder(text);
  std::string built;
  size_t from = 0;
  while (from < folder.size()) {
    size_t next = folder.find_first_of("/\\", from);
    if (next == std::string::npos) next = folder.size();
    const std::string level = folder.substr(from, next - from);
    from = next + 1;
    if (level.empty()) continue;
    built += "/" + level;
    std::error_code ec;
    fs::create_directory(NativePath(built), ec);  // an existing or uncreatable level is passed over
  }
}

std::string FindFolderOnDrives(const std::string& folderPath, const std::string&) {
  std::string text = TrimStr(folderPath);
  if (text.empty()) return "";
  const size_t colon = text.find(':');
  if (colon != std::string::npos && colon > 1) return "";
  if (colon != std::string::npos) text = text.substr(colon + 1);
  if (ExtensionDot(text) != std::string::npos) text = text.substr(0, LastComponentStart(text));
  std::vector<std::string> levels;
  size_t from = 0;
  while (from <= text.size()) {
    size_t next = text.find_first_of("/\\", from);
    if (next == std::string::npos) next = text.size();
    if (next > from) levels.push_back(text.substr(from, next - from));
    from = next + 1;
  }
  if (levels.empty()) return "";  // a root is never reported as found
  const std::string home = HomeFolder();
  std::vector<std::string> roots{"/"};
  if (!home.empty()) {
    roots.push_back(home);
    roots.push_back(home + "/Trivenko");
  }
  for (const std::string& root : roots) {
    try {
      std::string found = ResolveFolder(root, levels);
      if (!found.empty()) return found;
    } catch (const std::exception&) {
      // a place that cannot be looked at does not have the folder
    }
  }
  return "";
}

std::string ShortPathForDisplay(const std::string& path) {
  if (path.empty()) return "";
  std::string drive, folder;
  const std::string file = SplitFilePath(path, drive, folder);
  std::string bare = folder;
  if (!bare.empty() && bare.back() == '/') bare.pop_back();
  int seps = 0;
  for (char c : bare)
    if (c == '/') ++seps;
  if (seps >= 2) folder = "/.../" + bare.substr(bare.rfind('/') + 1) + "/";
  return drive + folder + file;
}

bool SamePath(const std::string& a, const std::string& b) {
  std::error_code ea, eb;
  const fs::path ca = fs::weakly_canonical(fs::path(NativePath(a)), ea);
  const fs::path cb = fs::weakly_canonical(fs::path(NativePath(b)), eb);
  if (ea || eb) return a == b;
  return ca == cb;
}

}  // namespace common
