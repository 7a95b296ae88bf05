#pragma once
// A folder made read-only for a test, as a read-only disk is: bound onto itself and remounted
// read-only, so that even a privileged process meets "Read-only file system". Needs the
// right to mount (root); without it, Made() is false and the test skips.
#include <sys/mount.h>

#include <string>

namespace testsupport {

class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::string folder) : folder_(std::move(folder)) {
    if (::mount(folder_.c_str(), folder_.c_str(), nullptr, MS_BIND, nullptr) != 0) return;
    bound_ = true;
    made_ =
        ::mount(nullptr, folder_.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }
  ~ReadOnlyFolder() {
    if (bound_) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
  bool Made() const { return made_; }

 private:
  std::string folder_;
  bool bound_ = false, made_ = false;
};

}  // namespace testsupport
