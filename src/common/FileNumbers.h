#pragma once
// Open files by number (1..511), as every routine that reads or writes a file uses them:
// take a number from GetFreeFile just before opening, open under it, close before return.
// Failures throw common::RunError with the run-time error numbers of Errors.h
// (52 bad file number, 53 file not found, 54 bad file mode, 55 file already open,
// 61 disk full, 63 bad record number, 67 too many files, 70 permission denied,
// 75 path/file access error, 76 path not found), so TrapErrors can handle them.
//
// A file opened for Output is a whole-file write: the lines go to a temporary beside the
// target (beside a symbolic link's target, which it replaces: the link stays), and only a
// close that flushed and synced every byte puts it in the target's place, with the old
// file's mode, and syncs the folder; any failure removes the temporary and leaves the old
// file byte for byte. The temporary is held under the writers' lock (an open-file lock on its
// first byte) until it is in place or removed, so that opening a race, in another copy of
// the program too, never takes it for a leftover. Append, Random and Binary files are written
// in place; a file written in place is synced when the last number open on it closes.
//
// This is the one safe writer: WriteWholeFile serves every writer of a whole file without a
// number (the UTF-8 writer, the league file, the copy of a race's files, the ladder output
// and report page, regswap), and a work copy (WorkCopy: a held writer's temporary beside the
// target, a link's target included, used by the time load and the factor import; the
// conversion's "<race>~conversion.RCR"; the card and label reports' "<race>~.<ext>") goes in
// place through PutFileInPlace by the same rules. The commands turn a failed write into a
// failure: the calculation keeps the old CLC and SD2, counts no runs done and marks the race
// for recalculation; the official results keep the old OFC and SD files and the calculation's
// (RptCancel with RptCancelKeepFiles); the draw file, the include options, the league save and
// the copy of a race report false or RptCancel. Record files (RCR, HDR, JRY, FOR, WTH, the
// ladder file) and the debug log are written in place, and a failed write or close is
// reported all the same. Opening a race (shell/RaceOpen) removes the work copies and
// temporaries a killed write left beside it, only those no writer holds. Tests inject a full
// disk with SetWriteFailure, and /dev/full through a link in the test's own folder where a
// path can be given.
//
// Records of a Random file are read and written by position on the descriptor, never through
// a stream buffer: a write is in the file when PutRecord returns (a failure is its error
// there, and again at the close), and reads go through 16 KB pages that every number open on
// the same file (device and inode) shares while any is open, so a loop over the records pays
// one read per page and a number sees at once what another wrote.
#include <exception>
#include <string>

namespace common {

inline constexpr int kMaxFileNumber = 511;

// Paths are Windows-1252 in memory like every text; the file system spells them in UTF-8.
// Every file access converts with these (plain ASCII paths are the same in both).
std::string NativePath(const std::string& path);
std::string MemoryPath(const std::string& nativePath);

enum class FileMode {
  Input,   // lines, reading; a missing file is error 53
  Output,  // lines, writing a new whole file (through a temporary, see above)
  Append,  // lines, writing at the end; a missing file is created
  Random,  // fixed-length records numbered from 1; a missing file is created (unless Read)
  Binary,  // bytes by position from 1; a missing file is created (unless Read)
};
enum class FileAccess { ReadWrite, Read, Write };

// The lowest free number of 1..255, else of 256..511. With all 511 in use: the error
// dialog with 67 "Too many files opened" and 0 whatever the answer.
int GetFreeFile();

void OpenFile(int fileNumber, const std::string& path, FileMode mode, int recordLength = 0,
              FileAccess access = FileAccess::ReadWrite);
// Does nothing for a number that is not open. Never throws: returns 0, or the run-time
// error number when what was written could not be put in the file (61 disk full ...);
// the number is free afterwards either way. An Output file whose write, flush or close
// failed is not put in place.
[[nodiscard]] int CloseFile(int fileNumber);
// CloseFile, throwing the RunError of a failed close.
void CloseChecked(int fileNumber);
// CloseFile; a failed close shows the error dialog through the one error trap (as coming
// from source) and answers false.
bool CloseTrapped(int fileNumber, const std::string& source);
// Closes without putting an Output file in place (its temporary is removed, the old file
// stays); other files are simply closed. Never throws.
void DiscardFile(int fileNumber);
// The description of a run-time error number of file access (61 "Disk full" ...).
const char* FileErrorText(int number);

// A whole file written at once: the bytes through an Output file, CloseChecked.
void WriteWholeFile(const std::string& path, const std::string& bytes);

// A test hook of the file layer: every write, flush and close of the file at this path (a
// path without "/" names a file name in any folder) fails as a full disk (61), the files
// written in place as much as the whole files; WritesOnly lets the close succeed, and the
// first passingWrites writes (of any open of the path) succeed. OneWrite refuses only the
// write after the passing ones, and OneFlush only the flush after passingWrites flushes, as
// a device I/O error (57): every other write, flush and the close go on as the disk's own
// (a whole file with the refused write still never goes in place). A path ending in ".~"
// stands for the writer's temporaries of that file, work copies included, whose names are
// made anew each time. "" ends it.
enum class WriteFailureScope { WritesAndClose, WritesOnly, OneWrite, OneFlush };
void SetWriteFailure(const std::string& path,
                     WriteFailureScope scope = WriteFailureScope::WritesAndClose,
                     int passingWrites = 0);

// Puts a finished file written under another name beside the target (a work copy) in the
// target's place as the Output files go: synced first, the old file's mode kept, a link's
// target replaced (the link stays), the folder synced after. 0, or the run-time error number
// with errno left at the system's cause (the temporary is then left to the caller).
[[nodiscard]] int PutFileInPlace(const std::string& temporaryPath, const std::string& path);
// A name of the temporaries Output files write before they go in place ("SL1.CLC.~" twelve
// hex digits ".tmp"); one left in a folder is what a killed write left.
bool IsWriterTemporaryName(const std::string& name);
// A work copy: a new empty file under a writer's temporary name beside the file at path
// (beside a link's target), held under the writers' lock until it is put in place or
// dropped, so that a race opened meanwhile, by another copy of the program too, leaves it
// alone. Making it fails with the open's RunError. Left without PutInPlace it is removed,
// with a table database's journal beside it.
class WorkCopy {
 public:
  explicit WorkCopy(const std::string& path);
  ~WorkCopy();
  WorkCopy(const WorkCopy&) = delete;
  WorkCopy& operator=(const WorkCopy&) = delete;
  // The copy's own path (memory spelling), to be written by any means.
  const std::string& Path() const { return path_; }
  // The file it replaces, as given.
  const std::string& Target() const { return target_; }
  // PutFileInPlace onto the file it replaces; 0, or the error number (the copy then stays
  // held, and goes with Drop or the end of its scope).
  [[nodiscard]] int PutInPlace();
  void Drop();

 private:
  void Release();
  std::string path_, target_;
  int lockFd_ = -1;
};

// Holds the writers' lock on a file a write makes under a name of its own (a draft), made
// empty when missing, while the holder lives.
class WriterHold {
 public:
  explicit WriterHold(const std::string& path);
  ~WriterHold();
  WriterHold(const WriterHold&) = delete;
  WriterHold& operator=(const WriterHold&) = delete;

 private:
  int fd_ = -1;
};

// True when a running write (of any copy of the program) holds the file under the writers'
// lock; a file that cannot be looked at counts as held, a missing one as not.
bool IsHeldByWriter(const std::string& path);
// Removes a file a stopped write left, unless a running write still holds it; a link, a
// file that cannot be opened and one held all stay. True when it was removed.
bool RemoveUnheldLeftover(const std::string& path);
// Closes every open number (program end; tests between cases).
void CloseAllFiles();
bool IsFileOpen(int fileNumber);
int OpenFileCount();
std::string OpenFilePath(int fileNumber);

// Line files: a line ends at CR LF or a lone CR; a lone LF stays in the line; a final line
// break gives no extra empty line. False at the end of the file (line unchanged).
bool ReadLine(int fileNumber, std::string& line);
bool AtEndOfFile(int fileNumber);
// Writes the line and CR LF.
void WriteLine(int fileNumber, const std::string& line);
// Writes the bytes as they are.
void WriteText(int fileNumber, const std::string& text);
// Pushes what was written to the file (errors show here, e.g. a full disk: 61).
void FlushFile(int fileNumber);

// Length in bytes of the open file.
long long FileLength(int fileNumber);
int RecordLength(int fileNumber);
// File length / record length, rounded to the nearest whole number (halves to even).
long long RecordCount(int fileNumber);
// The same count for a file of that length that is not open.
long long RecordCountOfLength(long long fileLength, int recordLength);
// Record n (from 1) of a Random file; bytes beyond the end of the file read as NUL.
std::string GetRecord(int fileNumber, long long recordNumber);
// Writes record n: the text filled with blanks or cut to the record length.
void PutRecord(int fileNumber, long long recordNumber, const std::string& record);
// Binary files: count bytes from byte position (from 1); fewer at the end of the file.
std::string GetBytes(int fileNumber, long long position, long long count);
void PutBytes(int fileNumber, long long position, const std::string& bytes);

// Closes its number when it goes out of scope (every path of a routine closes its file).
// Left normally, a failed close throws its RunError, so no close result is dropped; left by
// an exception, an Output file is discarded, so a half-written file never replaces the old.
class FileNumberGuard {
 public:
  explicit FileNumberGuard(int fileNumber = 0)
      : number_(fileNumber), exceptions_(std::uncaught_exceptions()) {}
  // Throws only when left normally: a failed close must reach the caller's error trap.
  // NOLINTNEXTLINE(bugprone-exception-escape)
  ~FileNumberGuard() noexcept(false) { Finish(); }
  FileNumberGuard(const FileNumberGuard&) = delete;
  FileNumberGuard& operator=(const FileNumberGuard&) = delete;
  void reset(int fileNumber) {
    Finish();
    number_ = fileNumber;
    exceptions_ = std::uncaught_exceptions();
  }
  // Lets the number go without closing it (the caller closes it).
  void release() { number_ = 0; }
  int get() const { return number_; }

 private:
  void Finish() {
    const int n = number_;
    number_ = 0;
    if (std::uncaught_exceptions() > exceptions_) DiscardFile(n);
    else CloseChecked(n);
  }
  int number_;
  int exceptions_;
};

}  // namespace common
