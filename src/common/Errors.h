#pragma once
// The error state every routine shares, the common error dialog, the numbered operator
// messages, and the one error trap every routine runs its failing steps through.
// TrapErrors runs a step, fills ErrNum, ErrDesc and ErrSource from what it threw, asks HandleError
// and loops on Retry; no routine writes its own copy of that loop. Abort first asks text 2010 ("ARE
// YOU SURE YOU WISH TO EXIT TRIVENKO"), then common::MayEndProgram (common/ProgramExit), and ends
// through the one exit routine; a refusal shows the error dialog again. The dialog names the
// run-time error's own description in the language in force (texts 7010-7027).
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace common {

// Run-time error numbers as the race files and the error dialog know them.
enum ErrorNumber {
  // clang-format off
  kErrInvalidCall = 5, kErrOverflow = 6, kErrSubscript = 9, kErrTypeMismatch = 13,
  kErrBadFileName = 52, kErrFileNotFound = 53, kErrBadFileMode = 54, kErrFileAlreadyOpen = 55,
  kErrDeviceIO = 57, kErrDiskFull = 61, kErrBadRecordNumber = 63, kErrTooManyFiles = 67,
  kErrPermissionDenied = 70, kErrPathFileAccess = 75, kErrPathNotFound = 76,
  // clang-format on
};

extern int ErrNum;
extern std::string ErrDesc;
extern std::string ErrSource;
extern int ErrState;
extern int ErrAnswer;
extern bool MessageShowing;
// The file of the error last stored, when it was a file's, and the system's error code of
// the failure (0 when not known): the dialog names the file and says what went wrong.
extern std::string ErrFile;
extern int ErrOsError;

// What a failing step throws; the trap turns it into the error state and the dialog. A
// failure of a file carries the file's path and the system's error code.
struct RunError : std::runtime_error {
  RunError(int number, const std::string& description)
      : std::runtime_error(description), number(number) {}
  RunError(int number, const std::string& description, std::string file, int osError)
      : std::runtime_error(description), number(number), file(std::move(file)), osError(osError) {}
  int number;
  std::string file;
  int osError = 0;
};

// The last failure of a file that no error dialog showed (a line file's result code, a
// whole-file write that answered false): the message that reports the command's end names it.
struct FileFailure {
  std::string path;
  int number = 0;   // the run-time error number
  int osError = 0;  // the system's error code, 0 when not known
};
extern FileFailure LastFileFailure;
void NoteFileFailure(const RunError& error);
void ClearFileFailure();

// "The file <path>: the disk is full" and so on, in the language in force: what went wrong
// in words, from the system's code or else from the error number. "" without a path.
std::string FileFailureText(const std::string& path, int number, int osError);

// Message n (ShowMsgNo), followed by the line of the file failure noted since the last
// ClearFileFailure, if any; the failure is then forgotten.
void ShowMsgNoAboutFile(int messageNumber);

// Shows the error dialog for ErrNum/ErrDesc/ErrSource: 4 Retry, 5 Ignore; Abort ends the
// program through EndProgram and does not return.
int HandleError();

// Runs one step under the error trap: a RunError (or any std::exception, as error 5)
// fills the error state and asks HandleError; Retry runs the step again, Ignore returns
// false so the caller goes on with the next step. Returns true when the step completed.
bool TrapErrors(const std::string& source, const std::function<void()>& step);

// For a caller that caught a std::exception itself (the windows' last net): fills the error
// state from the exception being handled, as TrapErrors does, and asks HandleError. True for
// Retry. Only inside a catch block.
bool RetryCaughtError(const std::string& source);

// The 123 numbered messages in the current language (texts 1201..1323).
extern std::vector<std::string> MsgTable;  // index 1..123; index 0 unused
void LoadMessageTable();
// Message n when n > 0, else the text itself; with its warning sound.
void ShowMsgNo(int messageNumber, const std::string& text = "");
void PlaySystemSound(const std::string& soundName, bool play = true);

// The one message of a numbered message or a free text, in the query box with one Okay
// button (only ShowMsgNo calls it).
void ShowMessageBox(const std::string& text);

// Exit code of the program when the operator chooses Abort in the error dialog.
constexpr int kAbortExitCode = 1;

// Like TrapErrors, but an error number for which expected() answers true is handled
// quietly: the error state is filled, ErrState becomes 1 and no dialog is shown.
bool TrapErrors(const std::string& source, const std::function<void()>& step,
                const std::function<bool(int)>& expected);

// The system beep, the given number of times (nothing audible in a headless run).
void Beep(int times);

// What was sounded, newest last ("Windows XP Exclamation", "Beep"...; a beep is "beep"),
// so tests can tell; kept short.
extern std::vector<std::string> SoundLog;

// Back to a clean error state (tests call it between cases).
void ResetErrorState();

}  // namespace common
