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
// file byte for byte. Append, Random and Binary files are written in place; a file written
// in place is synced when the last number open on it closes.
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
// (a whole file with the refused write still never goes in place). "" ends it.
enum class WriteFailureScope { WritesAndClose, WritesOnly, OneWrite, OneFlush };
void SetWriteFailure(const std::string& path,
                     WriteFailureScope scope = WriteFailureScope::WritesAndClose,
                     int passingWrites = 0);

// Puts a finished file written under another name beside the target (a work copy) in the
// target's place as the Output files go: synced first, the old file's mode kept, a link's
// target replaced (the link stays), the folder synced after. 0, or the run-time error number
// (the temporary is then left to the caller).
[[nodiscard]] int PutFileInPlace(const std::string& temporaryPath, const std::string& path);
// A name of the temporaries Output files write before they go in place ("SL1.CLC.~" twelve
// hex digits ".tmp"); one left in a folder is what a killed write left.
bool IsWriterTemporaryName(const std::string& name);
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
