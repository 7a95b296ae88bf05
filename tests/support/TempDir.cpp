/*
 * Gives tests throwaway folders made by mkdtemp and plain byte access to files. A TempDir removes
 * its folder in its destructor, while the temporary HOME is one folder per process, held in
 * HomeDir and removed at exit. An empty HomeDir means that UseTemporaryHome has not made it yet.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace testsupport {
namespace {
std::filesystem::path& HomeDir() {
  static std::filesystem::path home;
  return home;
}

std::filesystem::path MakeTemp() {
  std::string pattern = (std::filesystem::temp_directory_path() / "triv.XXXXXX").string();
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data())) throw std::runtime_error("mkdtemp failed");
  return std::filesystem::path(buf.data());
}
}  // namespace

TempDir::TempDir() : path_(MakeTemp()) {}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

void UseTemporaryHome() {
  if (HomeDir().empty()) {
    HomeDir() = MakeTemp();
    // Registered after HomeDir's static was built, so it runs before that path is destroyed.
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(HomeDir(), ec);
    });
  }
  setenv("HOME", HomeDir().c_str(), 1);
  // Would take precedence over HOME for code that follows the XDG rules.
  unsetenv("XDG_CONFIG_HOME");
}

void ClearTemporaryHome() {
  if (HomeDir().empty()) return;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(HomeDir(), ec))
    std::filesystem::remove_all(entry.path(), ec);
}

// A file that cannot be opened reads as an empty string.
std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace testsupport
