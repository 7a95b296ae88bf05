#pragma once
// A fresh folder under the system temporary folder, named like mktemp names them
// ("triv.XXXXXX": a dotted path), removed with everything in it at the end.
#include <filesystem>
#include <string>

namespace testsupport {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The folder with a trailing "/", as race folders are held.
  std::string folder() const { return path_.string() + "/"; }
  std::string file(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// Points HOME at a new temporary folder for the rest of the process (the settings store
// and the debug log follow HOME), and empties it again on request.
void UseTemporaryHome();
void ClearTemporaryHome();

// Whole file as bytes, and writing bytes to a file.
std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);

}  // namespace testsupport
