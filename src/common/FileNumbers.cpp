#include "common/FileNumbers.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/Errors.h"
#include "platform/Text.h"

namespace fs = std::filesystem;

namespace common {

namespace {

// Record positions beyond this do not fit a file offset.
constexpr long long kMaxRecordNumber = std::numeric_limits<long>::max();

// What was read of one record file, in pages, shared by every number open on that file (by
// device and inode) while any is open: a loop over many records pays one read per page, and
// a write through any number is seen at once by the others. A page is as long as the file
// was when it was read; the bytes after it read as NUL, as the file's own would.
struct SharedPages {
  // The pages of the first stretch of a file by their number, those far beyond it by key:
  // a record loop finds its page without a search, and a far record number costs no room.
  std::string* Find(long long index) {
    if (index < kNear)
      return static_cast<size_t>(index) < near.size() && near[index] ? &*near[index] : nullptr;
    const auto found = far.find(index);
    return found == far.end() ? nullptr : &found->second;
  }
  std::string& Keep(long long index, std::string bytes) {
    if (index >= kNear) return far[index] = std::move(bytes);
    if (static_cast<size_t>(index) >= near.size()) near.resize(static_cast<size_t>(index) + 1);
    return near[index].emplace(std::move(bytes));
  }
  void Drop(long long index) {
    if (index >= kNear) far.erase(index);
    else if (static_cast<size_t>(index) < near.size()) near[index].reset();
  }
  static constexpr long long kNear = 1 << 16;
  std::vector<std::optional<std::string>> near;
  std::map<long long, std::string> far;
  int users = 0;
  bool written = false;  // a number wrote to the file: the last close syncs it
};

using PagesKey = std::pair<dev_t, ino_t>;

std::map<PagesKey, std::shared_ptr<SharedPages>>& SharedFiles() {
  static std::map<PagesKey, std::shared_ptr<SharedPages>> files;
  return files;
}

constexpr long long kPageBytes = 16 * 1024;

struct OpenEntry {
  std::FILE* fp = nullptr;
  // Random files are read and written by position on the descriptor (nothing is buffered
  // in the stream, so a write is in the file when it returns), through the shared block.
  std::shared_ptr<SharedPages> shared;
  PagesKey key{};
  long long position = 0;
  FileMode mode = FileMode::Input;
  int recordLength = 0;
  std::string path;
  bool writable = false;
  bool readable = false;
  std::string temporary;    // native path of an Output file's temporary; "" written in place
  std::string target;       // native path the temporary replaces (a link's target)
  int lockFd = -1;          // holds the writers' lock on the temporary until it is gone
  int failed = 0;           // the error number of the first failed write
  bool injected = false;    // the test hook fails every write
  bool closeFails = false;  // ... and the close
  bool written = false;
};

std::string& InjectedFailure() {
  static std::string path;
  return path;
}

WriteFailureScope& InjectedScope() {
  static WriteFailureScope scope = WriteFailureScope::WritesAndClose;
  return scope;
}

// The writes the hook still lets through before it fails them.
int& InjectedPassing() {
  static int passing = 0;
  return passing;
}

// A one-shot refusal has been spent: the disk goes on as its own.
bool& InjectedSpent() {
  static bool spent = false;
  return spent;
}

bool OneShot() {
  return InjectedScope() == WriteFailureScope::OneWrite ||
         InjectedScope() == WriteFailureScope::OneFlush;
}

// The error the hook gives this write or flush, 0 to let it through.
int InjectedError(bool flush) {
  if (!OneShot()) {
    if (flush) return InjectedPassing() <= 0 ? kErrDiskFull : 0;
    int& passing = InjectedPassing();
    if (passing <= 0) return kErrDiskFull;
    --passing;
    return 0;
  }
  if (flush != (InjectedScope() == WriteFailureScope::OneFlush) || InjectedSpent()) return 0;
  int& passing = InjectedPassing();
  if (passing > 0) {
    --passing;
    return 0;
  }
  InjectedSpent() = true;
  return kErrDeviceIO;
}

bool IsInjected(const std::string& native) {
  const std::string& hook = InjectedFailure();
  if (hook.empty()) return false;
  const std::string wanted = NativePath(hook);
  if (wanted.ends_with(".~")) {
    const fs::path file(native), stem(wanted);
    const std::string name = file.filename().string();
    return IsWriterTemporaryName(name) && name.starts_with(stem.filename().string()) &&
           (wanted.find('/') == std::string::npos ||
            file.parent_path().lexically_normal() == stem.parent_path().lexically_normal());
  }
  if (wanted.find('/') == std::string::npos) return fs::path(native).filename() == wanted;
  return fs::path(native).lexically_normal() == fs::path(wanted).lexically_normal();
}

// The file a name stands for: a symbolic link's target, so that a whole-file write replaces
// the target's bytes and the link stays a link.
std::string LinkTarget(const std::string& native) {
  std::error_code ec;
  if (!fs::is_symlink(native, ec)) return native;
  const fs::path resolved = fs::weakly_canonical(native, ec);
  return ec ? native : resolved.string();
}

// Makes what was written through the descriptor durable. A device that has nothing to sync
// (a terminal, /dev/full) is not a failure.
bool SyncDescriptor(int fd) {
  while (::fsync(fd) != 0) {
    if (errno == EINTR) continue;
    return errno == EINVAL || errno == EROFS;
  }
  return true;
}

// A rename is durable only once its folder is: best effort, since the file is already in
// place when this runs and the old one is gone.
void SyncFolderOf(const std::string& native) {
  fs::path folder = fs::path(native).parent_path();
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)SyncDescriptor(fd);
  ::close(fd);
}

int RenameErrorNumber(int err) {
  return err == EACCES || err == EPERM ? kErrPermissionDenied : kErrPathFileAccess;
}

// A name beside the target that no other file has.
std::string TemporaryBeside(const std::string& native) {
  static std::mt19937_64 generator{std::random_device{}()};
  const char* hex = "0123456789abcdef";
  std::string suffix;
  for (int i = 0; i < 12; ++i) suffix += hex[generator() % 16];
  return native + ".~" + suffix + ".tmp";
}

// The writers' lock: an open-file-description lock on the first byte, so that it belongs to
// the open file, not the process (another copy of the program sees it, and closing another
// descriptor does not drop it), and a table database being built keeps its own locks, which
// lie far beyond that byte.
bool TakeWriterLock(int fd, short type, bool wait) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = 0;
  lock.l_len = 1;
  while (::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &lock) != 0) {
    if (errno == EINTR) continue;
    return false;
  }
  return true;
}

// A new file under the name, held under the writers' lock: its descriptor, or -1 with errno.
// A race opened meanwhile may remove the name between its making and the lock; the lock
// then comes on a removed file, and a new name is taken.
int CreateHeld(const std::string& native, bool exclusive, std::string& made) {
  for (int attempt = 0; attempt < 16; ++attempt) {
    made = exclusive ? TemporaryBeside(native) : native;
    const int fd =
        ::open(made.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | (exclusive ? O_EXCL : 0), 0666);
    if (fd < 0) {
      if (exclusive && errno == EEXIST) continue;
      return -1;
    }
    // A new name is locked at most for a moment by a race being opened; a draft's name may
    // be held by another copy's running write, which is a file in use. A file system without
    // these locks still takes the write; it is only unguarded.
    bool busy = false;
    for (int tries = 0; tries < 20; ++tries) {
      busy = !TakeWriterLock(fd, F_WRLCK, exclusive) && (errno == EAGAIN || errno == EACCES);
      if (!busy) break;
      ::usleep(5000);
    }
    if (busy) {
      ::close(fd);
      errno = EACCES;
      return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_nlink > 0) return fd;
    ::close(fd);
  }
  errno = EEXIST;
  return -1;
}

std::array<OpenEntry, kMaxFileNumber + 1>& Table() {
  static std::array<OpenEntry, kMaxFileNumber + 1> table;
  return table;
}

}  // namespace

const char* FileErrorText(int number) {
  switch (number) {
    case 5: return "Invalid procedure call or argument";
    case 52: return "Bad file name or number";
    case 53: return "File not found";
    case 54: return "Bad file mode";
    case 55: return "File already open";
    case 57: return "Device I/O error";
    case 61: return "Disk full";
    case 63: return "Bad record number";
    case 67: return "Too many files";
    case 70: return "Permission denied";
    case 75: return "Path/File access error";
    case 76: return "Path not found";
    default: return "Application-defined or object-defined error";
  }
}

namespace {

[[noreturn]] void Fail(int number) { throw RunError(number, FileErrorText(number)); }

// A failure of the file at path: the error dialog names it and what went wrong (osError, the
// system's code, 0 when not known).
[[noreturn]] void FailOn(int number, const std::string& path, int osError) {
  throw RunError(number, FileErrorText(number), path, osError);
}

[[noreturn]] void FailWrite(OpenEntry& e, int number, int osError = 0) {
  if (e.failed == 0) e.failed = number;
  FailOn(number, e.path, osError);
}

int OpenErrorNumber(int err, const std::string& native) {
  switch (err) {
    case ENOENT: {
      std::error_code ec;
      const fs::path parent = fs::path(native).parent_path();
      return (parent.empty() || fs::is_directory(parent, ec)) ? kErrFileNotFound : kErrPathNotFound;
    }
    case ENOTDIR: return kErrPathNotFound;
    case EACCES:
    case EPERM: return kErrPermissionDenied;
    case EMFILE:
    case ENFILE: return kErrTooManyFiles;
    case ENAMETOOLONG:
    case EINVAL: return kErrBadFileName;
    case ENOSPC: return kErrDiskFull;
    default: return kErrPathFileAccess;
  }
}

int WriteErrorNumber(int err) { return err == ENOSPC ? kErrDiskFull : kErrDeviceIO; }

OpenEntry& Entry(int fileNumber) {
  if (fileNumber < 1 || fileNumber > kMaxFileNumber || !Table()[fileNumber].fp)
    Fail(kErrBadFileName);
  return Table()[fileNumber];
}

bool IsLineMode(FileMode m) {
  return m == FileMode::Input || m == FileMode::Output || m == FileMode::Append;
}

void Seek(OpenEntry& e, long long offset) {
  // A seek writes out what is buffered first, so a full disk can show here.
  errno = 0;
  if (std::fseek(e.fp, static_cast<long>(offset), SEEK_SET) != 0) {
    const int err = errno;
    std::clearerr(e.fp);
    if (e.writable) FailWrite(e, WriteErrorNumber(err), err);
    Fail(WriteErrorNumber(err));
  }
}

void WriteRaw(OpenEntry& e, const std::string& bytes) {
  if (!e.writable) Fail(kErrBadFileMode);
  if (bytes.empty()) return;
  e.written = true;
  if (const int injected = e.injected ? InjectedError(false) : 0; injected != 0)
    FailWrite(e, injected);
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), e.fp) != bytes.size()) {
    const int err = errno;
    std::clearerr(e.fp);
    FailWrite(e, WriteErrorNumber(err), err);
  }
}

// The page of a Random file, read from the file when it is not yet kept.
const std::string& Page(OpenEntry& e, long long index) {
  SharedPages& pages = *e.shared;
  if (std::string* found = pages.Find(index)) return *found;
  std::string bytes(static_cast<size_t>(kPageBytes), '\0');
  size_t got = 0;
  const int fd = fileno(e.fp);
  while (got < bytes.size()) {
    errno = 0;
    const ssize_t n = ::pread(fd, bytes.data() + got, bytes.size() - got,
                              static_cast<off_t>(index * kPageBytes) + static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Fail(kErrDeviceIO);
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  bytes.resize(got);
  return pages.Keep(index, std::move(bytes));
}

// A Random file's bytes read by position through its pages; bytes beyond the end of the
// file read as NUL.
void ReadAt(OpenEntry& e, long long offset, std::string& out) {
  const long long end = offset + static_cast<long long>(out.size());
  for (long long at = offset; at < end;) {
    const long long index = at / kPageBytes;
    const long long inPage = at - index * kPageBytes;
    const long long take = std::min(end - at, kPageBytes - inPage);
    const std::string& page = Page(e, index);
    const long long have = std::clamp(static_cast<long long>(page.size()) - inPage, 0LL, take);
    if (have > 0)
      std::memcpy(out.data() + (at - offset), page.data() + inPage, static_cast<size_t>(have));
    at += take;
  }
  e.position = end;
}

// A Random file's bytes written by position, straight to the file (nothing waits in a
// buffer); the pages kept take what was written, and those of a write that failed are
// dropped, since what reached the file is not known.
void WriteAt(OpenEntry& e, long long offset, const std::string& bytes) {
  if (!e.writable) Fail(kErrBadFileMode);
  e.written = true;
  const long long end = offset + static_cast<long long>(bytes.size());
  SharedPages& pages = *e.shared;
  pages.written = true;
  auto dropTouched = [&] {
    for (long long index = offset / kPageBytes; index * kPageBytes < end; ++index)
      pages.Drop(index);
  };
  if (const int injected = e.injected ? InjectedError(false) : 0; injected != 0)
    FailWrite(e, injected);
  const int fd = fileno(e.fp);
  size_t put = 0;
  while (put < bytes.size()) {
    errno = 0;
    const ssize_t n = ::pwrite(fd, bytes.data() + put, bytes.size() - put,
                               static_cast<off_t>(offset) + static_cast<off_t>(put));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int err = n < 0 ? errno : ENOSPC;
      dropTouched();
      FailWrite(e, WriteErrorNumber(err), err);
    }
    put += static_cast<size_t>(n);
  }
  e.position = end;
  for (long long at = offset; at < end;) {
    const long long index = at / kPageBytes;
    const long long inPage = at - index * kPageBytes;
    const long long take = std::min(end - at, kPageBytes - inPage);
    if (std::string* found = pages.Find(index)) {
      std::string& page = *found;
      if (static_cast<long long>(page.size()) < inPage + take)
        page.resize(static_cast<size_t>(inPage + take), '\0');
      std::memcpy(page.data() + inPage, bytes.data() + (at - offset), static_cast<size_t>(take));
    }
    at += take;
  }
}

// Joins the number to the pages of its file.
void JoinShared(OpenEntry& e) {
  struct stat st {};
  if (::fstat(fileno(e.fp), &st) != 0) Fail(kErrPathFileAccess);
  e.key = {st.st_dev, st.st_ino};
  auto& shared = SharedFiles()[e.key];
  if (!shared) shared = std::make_shared<SharedPages>();
  ++shared->users;
  e.shared = shared;
}

void LeaveShared(OpenEntry& e) {
  if (!e.shared) return;
  if (--e.shared->users == 0) SharedFiles().erase(e.key);
  e.shared.reset();
}

}  // namespace

std::string NativePath(const std::string& path) { return platform::Cp1252ToUtf8(path); }

std::string MemoryPath(const std::string& nativePath) { return platform::Utf8ToCp1252(nativePath); }

int GetFreeFile() {
  auto& table = Table();
  // 1..255 come before 256..511 simply by being lower.
  for (int n = 1; n <= kMaxFileNumber; ++n)
    if (!table[n].fp) return n;
  ErrNum = kErrTooManyFiles;
  ErrDesc = "Too many files opened";
  ErrSource = "GetFreeFile";
  ErrState = 1;
  ErrAnswer = HandleError();
  return 0;
}

void OpenFile(int fileNumber, const std::string& path, FileMode mode, int recordLength,
              FileAccess access) {
  if (fileNumber < 1 || fileNumber > kMaxFileNumber) Fail(kErrBadFileName);
  OpenEntry& e = Table()[fileNumber];
  if (e.fp) Fail(kErrFileAlreadyOpen);
  if (path.empty()) Fail(kErrBadFileName);
  if (mode == FileMode::Random && recordLength <= 0) Fail(kErrInvalidCall);
  const std::string native = NativePath(path);
  std::error_code ec;
  if (fs::is_directory(native, ec)) FailOn(kErrPathFileAccess, path, EISDIR);

  const char* how = "rb";
  bool readable = true, writable = false;
  std::string temporary;
  switch (mode) {
    // clang-format off
    case FileMode::Input: break;
    case FileMode::Output: how = "wb"; readable = false; writable = true; break;
    case FileMode::Append: how = "ab"; readable = false; writable = true; break;
    // clang-format on
    case FileMode::Random:
    case FileMode::Binary:
      if (access == FileAccess::Read) break;
      writable = true;
      // A missing record file is created empty.
      how = fs::exists(native, ec) ? "r+b" : "w+b";
      break;
  }
  struct stat old {};
  const bool exists = ::stat(native.c_str(), &old) == 0;
  std::string target;
  if (mode == FileMode::Output && (!exists || S_ISREG(old.st_mode))) {
    // A file that may not be written may not be replaced either.
    if (exists && ::access(native.c_str(), W_OK) != 0) {
      const int err = errno;
      FailOn(OpenErrorNumber(err, native), path, err);
    }
    target = LinkTarget(native);
    temporary = TemporaryBeside(target);
  }
  errno = 0;
  std::FILE* fp = nullptr;
  int lockFd = -1;
  if (temporary.empty()) {
    fp = std::fopen(native.c_str(), how);
  } else {
    // The temporary stays under the writers' lock until it is in place or removed: a race
    // opened by another copy of the program leaves it alone.
    const int fd = CreateHeld(target, true, temporary);
    if (fd >= 0) {
      lockFd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
      fp = ::fdopen(fd, how);
      if (!fp) {
        const int err = errno;
        ::unlink(temporary.c_str());
        ::close(fd);
        if (lockFd >= 0) ::close(lockFd);
        lockFd = -1;
        errno = err;
      }
    }
  }
  if (!fp) {
    const int err = errno;
    FailOn(OpenErrorNumber(err, native), path, err);
  }
  // The new file keeps the old one's permissions and owner.
  if (!temporary.empty() && exists) {
    ::fchmod(fileno(fp), old.st_mode & 07777);
    if (::fchown(fileno(fp), old.st_uid, old.st_gid) != 0) {
      // Only a privileged process may give a file away; the old mode still holds.
    }
  }
  e.fp = fp;
  e.mode = mode;
  e.recordLength = mode == FileMode::Random ? recordLength : 0;
  e.path = path;
  e.readable = readable;
  e.writable = writable;
  e.temporary = temporary;
  e.target = target;
  e.lockFd = lockFd;
  e.failed = 0;
  e.injected = writable && IsInjected(native);
  e.closeFails = e.injected && InjectedScope() == WriteFailureScope::WritesAndClose;
  e.position = 0;
  if (mode == FileMode::Random) {
    try {
      JoinShared(e);
    } catch (...) {
      std::fclose(fp);
      e = OpenEntry{};
      throw;
    }
  }
}

namespace {

// Closes the number; an Output file goes in place only when asked and nothing failed.
int Close(int fileNumber, bool putInPlace) {
  if (fileNumber < 1 || fileNumber > kMaxFileNumber) return 0;
  OpenEntry& e = Table()[fileNumber];
  if (!e.fp) return 0;
  OpenEntry closing = e;
  e = OpenEntry{};
  // Records written in place are synced once, when the last number on the file closes (a
  // command's pass), not at every record.
  const bool recordsWritten =
      closing.shared ? closing.shared->users == 1 && closing.shared->written : closing.written;
  LeaveShared(closing);
  int error = closing.closeFails && InjectedPassing() <= 0 &&
                      (closing.written || !closing.temporary.empty())
                  ? kErrDiskFull
                  : 0;
  errno = 0;
  if (closing.writable && std::fflush(closing.fp) != 0 && error == 0)
    error = WriteErrorNumber(errno);
  if (std::ferror(closing.fp) != 0 && error == 0) error = kErrDeviceIO;
  // A whole file with a failed write never goes in place, whatever the close says.
  if (error == 0 && !closing.temporary.empty()) error = closing.failed;
  const bool replacing = !closing.temporary.empty() && putInPlace;
  // A new file takes the old one's place only once its bytes are on the disk.
  errno = 0;
  if (error == 0 && closing.writable && (replacing || recordsWritten) &&
      !SyncDescriptor(fileno(closing.fp)))
    error = WriteErrorNumber(errno);
  errno = 0;
  if (std::fclose(closing.fp) != 0 && error == 0) error = WriteErrorNumber(errno);
  if (closing.temporary.empty()) return error;
  // The lock goes only once the temporary has its place or is removed.
  struct Release {
    int fd;
    ~Release() {
      if (fd >= 0) ::close(fd);
    }
  } release{closing.lockFd};
  std::error_code ec;
  if (error == 0 && putInPlace) {
    fs::rename(closing.temporary, closing.target, ec);
    if (!ec) {
      SyncFolderOf(closing.target);
      return 0;
    }
    error = RenameErrorNumber(ec.value());
  }
  fs::remove(closing.temporary, ec);
  return error;
}

}  // namespace

int CloseFile(int fileNumber) { return Close(fileNumber, true); }

void CloseChecked(int fileNumber) {
  const std::string path = OpenFilePath(fileNumber);
  if (const int error = Close(fileNumber, true); error != 0) FailOn(error, path, 0);
}

bool CloseTrapped(int fileNumber, const std::string& source) {
  const std::string path = OpenFilePath(fileNumber);
  const int error = Close(fileNumber, true);
  if (error == 0) return true;
  // The temporary is gone: a retry meets the same error until the operator goes on.
  TrapErrors(source, [error, &path] { FailOn(error, path, 0); });
  return false;
}

void DiscardFile(int fileNumber) { (void)Close(fileNumber, false); }

void WriteWholeFile(const std::string& path, const std::string& bytes) {
  FileNumberGuard file(GetFreeFile());
  OpenFile(file.get(), path, FileMode::Output);
  WriteText(file.get(), bytes);
  file.reset(0);
}

void SetWriteFailure(const std::string& path, WriteFailureScope scope, int passingWrites) {
  InjectedFailure() = path;
  InjectedScope() = scope;
  InjectedPassing() = path.empty() ? 0 : passingWrites;
  InjectedSpent() = false;
}

int PutFileInPlace(const std::string& temporaryPath, const std::string& path) {
  const std::string temporary = NativePath(temporaryPath);
  const std::string target = LinkTarget(NativePath(path));
  const int fd = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return OpenErrorNumber(errno, temporary);
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    ::fchmod(fd, old.st_mode & 07777);
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
      // Only a privileged process may give a file away; the old mode still holds.
    }
  }
  errno = 0;
  const bool synced = SyncDescriptor(fd);
  const int syncError = errno;
  ::close(fd);
  errno = syncError;
  if (!synced) return WriteErrorNumber(syncError);
  if (::rename(temporary.c_str(), target.c_str()) != 0) return RenameErrorNumber(errno);
  SyncFolderOf(target);
  return 0;
}

bool IsWriterTemporaryName(const std::string& name) {
  // "<file>.~" twelve lower hex digits ".tmp", as TemporaryBeside makes them.
  constexpr size_t kTail = 2 + 12 + 4;
  if (name.size() <= kTail) return false;
  const std::string tail = name.substr(name.size() - kTail);
  if (tail.compare(0, 2, ".~") != 0 || tail.compare(kTail - 4, 4, ".tmp") != 0) return false;
  return std::all_of(tail.begin() + 2, tail.end() - 4,
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

WorkCopy::WorkCopy(const std::string& path) : target_(path) {
  std::string made;
  lockFd_ = CreateHeld(LinkTarget(NativePath(path)), true, made);
  if (lockFd_ < 0) {
    const int err = errno;
    FailOn(OpenErrorNumber(err, made), path, err);
  }
  path_ = MemoryPath(made);
}

WorkCopy::~WorkCopy() { Drop(); }

int WorkCopy::PutInPlace() {
  if (lockFd_ < 0) return kErrPathFileAccess;
  const int error = PutFileInPlace(path_, target_);
  if (error == 0) Release();
  return error;
}

void WorkCopy::Drop() {
  if (lockFd_ < 0) return;
  std::error_code ec;
  fs::remove(NativePath(path_), ec);
  fs::remove(NativePath(path_) + "-journal", ec);
  Release();
}

void WorkCopy::Release() {
  if (lockFd_ >= 0) ::close(lockFd_);
  lockFd_ = -1;
}

WriterHold::WriterHold(const std::string& path) {
  std::string made;
  fd_ = CreateHeld(NativePath(path), false, made);
  if (fd_ < 0) {
    const int err = errno;
    FailOn(OpenErrorNumber(err, made), path, err);
  }
}

WriterHold::~WriterHold() {
  if (fd_ >= 0) ::close(fd_);
}

bool IsHeldByWriter(const std::string& path) {
  const int fd = ::open(NativePath(path).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno != ENOENT;
  const bool free = TakeWriterLock(fd, F_RDLCK, false);
  ::close(fd);
  return !free;
}

bool RemoveUnheldLeftover(const std::string& path) {
  const std::string native = NativePath(path);
  // Only a file the probe could lock is taken: one a running write holds stays, and so does
  // one that cannot be looked at.
  const int fd = ::open(native.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat held {
  }, named{};
  const bool removed = TakeWriterLock(fd, F_RDLCK, false) && ::fstat(fd, &held) == 0 &&
                       ::lstat(native.c_str(), &named) == 0 && S_ISREG(named.st_mode) &&
                       held.st_dev == named.st_dev && held.st_ino == named.st_ino &&
                       ::unlink(native.c_str()) == 0;
  ::close(fd);
  return removed;
}

void CloseAllFiles() {
  for (int n = 1; n <= kMaxFileNumber; ++n) (void)CloseFile(n);
}

bool IsFileOpen(int fileNumber) {
  return fileNumber >= 1 && fileNumber <= kMaxFileNumber && Table()[fileNumber].fp != nullptr;
}

int OpenFileCount() {
  int count = 0;
  for (int n = 1; n <= kMaxFileNumber; ++n)
    if (Table()[n].fp) ++count;
  return count;
}

std::string OpenFilePath(int fileNumber) {
  return IsFileOpen(fileNumber) ? Table()[fileNumber].path : "";
}

bool ReadLine(int fileNumber, std::string& line) {
  OpenEntry& e = Entry(fileNumber);
  if (e.mode != FileMode::Input) Fail(kErrBadFileMode);
  int c = std::getc(e.fp);
  if (c == EOF) {
    if (std::ferror(e.fp)) {
      std::clearerr(e.fp);
      Fail(kErrDeviceIO);
    }
    return false;
  }
  std::string text;
  while (c != EOF && c != '\r') {
    text += static_cast<char>(c);
    c = std::getc(e.fp);
  }
  if (c == '\r') {
    const int next = std::getc(e.fp);
    if (next != '\n' && next != EOF) std::ungetc(next, e.fp);
  } else if (std::ferror(e.fp)) {
    std::clearerr(e.fp);
    Fail(kErrDeviceIO);
  }
  line = std::move(text);
  return true;
}

bool AtEndOfFile(int fileNumber) {
  OpenEntry& e = Entry(fileNumber);
  if (e.mode == FileMode::Input) {
    const int c = std::getc(e.fp);
    if (c == EOF) return true;
    std::ungetc(c, e.fp);
    return false;
  }
  const long long pos = e.mode == FileMode::Random ? e.position : std::ftell(e.fp);
  return pos >= FileLength(fileNumber);
}

void WriteLine(int fileNumber, const std::string& line) { WriteText(fileNumber, line + "\r\n"); }

void WriteText(int fileNumber, const std::string& text) {
  OpenEntry& e = Entry(fileNumber);
  if (!IsLineMode(e.mode)) Fail(kErrBadFileMode);
  WriteRaw(e, text);
}

void FlushFile(int fileNumber) {
  OpenEntry& e = Entry(fileNumber);
  if (const int injected = e.injected ? InjectedError(true) : 0; injected != 0)
    FailWrite(e, injected);
  errno = 0;
  if (std::fflush(e.fp) != 0) {
    const int err = errno;
    std::clearerr(e.fp);
    FailWrite(e, WriteErrorNumber(err), err);
  }
}

long long FileLength(int fileNumber) {
  OpenEntry& e = Entry(fileNumber);
  if (e.mode == FileMode::Random) {
    struct stat st {};
    if (::fstat(fileno(e.fp), &st) != 0) Fail(kErrDeviceIO);
    return static_cast<long long>(st.st_size);
  }
  const long pos = std::ftell(e.fp);
  if (std::fseek(e.fp, 0, SEEK_END) != 0) Fail(kErrDeviceIO);
  const long end = std::ftell(e.fp);
  std::fseek(e.fp, pos, SEEK_SET);
  return end;
}

int RecordLength(int fileNumber) { return Entry(fileNumber).recordLength; }

long long RecordCount(int fileNumber) {
  OpenEntry& e = Entry(fileNumber);
  if (e.mode != FileMode::Random) Fail(kErrBadFileMode);
  return RecordCountOfLength(FileLength(fileNumber), e.recordLength);
}

long long RecordCountOfLength(long long fileLength, int recordLength) {
  if (recordLength <= 0 || fileLength <= 0) return 0;
  long long q = fileLength / recordLength;
  const long long twice = 2 * (fileLength % recordLength);
  if (twice > recordLength || (twice == recordLength && q % 2 == 1)) ++q;
  return q;
}

std::string GetRecord(int fileNumber, long long recordNumber) {
  OpenEntry& e = Entry(fileNumber);
  if (e.mode != FileMode::Random) Fail(kErrBadFileMode);
  if (recordNumber < 1 || recordNumber > kMaxRecordNumber / e.recordLength)
    Fail(kErrBadRecordNumber);
  std::string record(static_cast<size_t>(e.recordLength), '\0');
  ReadAt(e, (recordNumber - 1) * e.recordLength, record);
  return record;
}

void PutRecord(int fileNumber, long long recordNumber, const std::string& record) {
  OpenEntry& e = Entry(fileNumber);
  if (e.mode != FileMode::Random) Fail(kErrBadFileMode);
  if (recordNumber < 1 || recordNumber > kMaxRecordNumber / e.recordLength)
    Fail(kErrBadRecordNumber);
  std::string bytes = record;
  bytes.resize(static_cast<size_t>(e.recordLength), ' ');
  WriteAt(e, (recordNumber - 1) * e.recordLength, bytes);
}

std::string GetBytes(int fileNumber, long long position, long long count) {
  OpenEntry& e = Entry(fileNumber);
  if (e.mode != FileMode::Binary) Fail(kErrBadFileMode);
  if (position < 1 || count < 0) Fail(kErrBadRecordNumber);
  std::string bytes(static_cast<size_t>(count), '\0');
  Seek(e, position - 1);
  const size_t got = std::fread(bytes.data(), 1, bytes.size(), e.fp);
  if (got < bytes.size() && std::ferror(e.fp)) {
    std::clearerr(e.fp);
    Fail(kErrDeviceIO);
  }
  std::clearerr(e.fp);
  bytes.resize(got);
  return bytes;
}

void PutBytes(int fileNumber, long long position, const std::string& bytes) {
  OpenEntry& e = Entry(fileNumber);
  if (e.mode != FileMode::Binary) Fail(kErrBadFileMode);
  if (position < 1) Fail(kErrBadRecordNumber);
  Seek(e, position - 1);
  WriteRaw(e, bytes);
}

}  // namespace common
