/*
 * Turns failures into one shared error state and puts them to the operator. A throwing step ends
 * in StoreCaughtError, which copies the exception into the Err variables; HandleError builds its
 * prompt from those and returns the answer that TrapErrors loops on or RetryCaughtError reports. A
 * file's failure is also kept apart from that state, until a closing message uses it up. Numbered
 * messages take a second path, from a table filled on first need to a sound and a one-button box.
 * All of this state is global and unlocked, so a later error overwrites an earlier one.
 */
#include "common/Errors.h"

#include <cerrno>
#include <cstdlib>
#include <new>
#include <utility>

#include "common/DialogScript.h"
#include "common/Dialogs.h"
#include "common/Headless.h"
#include "common/NumberText.h"
#include "common/ProgramExit.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "platform/Sound.h"

namespace common {

int ErrNum = 0;
std::string ErrDesc;
std::string ErrSource;
// 1 after an error that was expected or a message number beyond the table, 0 once the error goes
// to the dialog.
int ErrState = 0;
int ErrAnswer = 0;
bool MessageShowing = false;
std::string ErrFile;
int ErrOsError = 0;
FileFailure LastFileFailure;
std::vector<std::string> MsgTable;
std::vector<std::string> SoundLog;

namespace {

// The table holds one element more, so that a message number is its own index; a size other than
// 124 means not loaded.
constexpr int kMessageCount = 123;
constexpr size_t kMessageWidth = 150;
constexpr size_t kSoundLogLimit = 200;

void LogSound(const std::string& what) {
  if (SoundLog.size() >= kSoundLogLimit) SoundLog.erase(SoundLog.begin());
  SoundLog.push_back(what);
}

// The defaults matter: an error without a file wipes the path and code of the one before, which
// the dialog would otherwise name.
void StoreError(int number, const std::string& description, const std::string& source,
                const std::string& file = "", int osError = 0) {
  ErrNum = number;
  ErrDesc = description;
  ErrSource = source;
  ErrFile = file;
  ErrOsError = osError;
}

// The text number of what went wrong with a file, in words.
int FailureWords(int number, int osError) {
  // The system's code goes first because it tells more. A read-only disk met on opening arrives as
  // number 75, which alone gives 7038; with EROFS it gives 7033.
  switch (osError) {
    case ENOSPC:
    case EDQUOT: return 7032;
    case EROFS: return 7033;
    case ENOENT:
    case ENOTDIR: return 7034;
    case EACCES:
    case EPERM: return 7035;
    case EIO: return 7036;
    case EISDIR: return 7037;
    default: break;
  }
  switch (number) {
    case kErrDiskFull: return 7032;
    case kErrFileNotFound:
    case kErrPathNotFound: return 7034;
    case kErrPermissionDenied: return 7035;
    case kErrDeviceIO: return 7036;
    default: return 7038;
  }
}

}  // namespace

void Beep(int times) {
  for (int i = 0; i < times; ++i) {
    LogSound("beep");
    if (!Headless) platform::Beep();
  }
}

void PlaySystemSound(const std::string& soundName, bool play) {
  if (!play) return;
  std::string name = soundName.empty() ? std::string("Beep") : soundName;
  if (Headless) {
    // Nothing audible in tests and the self-test; what would sound is still told.
    LogSound(name);
    return;
  }
  std::string file = platform::ThemeSoundFile(name);
  // The name is logged only once the file has started; any failure on the way falls back to two
  // beeps, logged as "beep" twice.
  if (!file.empty() && platform::HasAudioOutput() && platform::StartSoundFile(file)) {
    LogSound(name);
    return;
  }
  Beep(2);
}

namespace {

// The run-time errors' own descriptions are English; the dialog names them in the language
// in force. A description of another wording is shown as it stands.
std::string DescriptionInLanguage(const std::string& description) {
  static const std::pair<const char*, int> kDescriptions[] = {
      {"Invalid procedure call or argument", 7011},
      {"Overflow", 7012},
      {"Subscript out of range", 7013},
      {"Type mismatch", 7014},
      {"Bad file name or number", 7015},
      {"File not found", 7016},
      {"Bad file mode", 7017},
      {"File already open", 7018},
      {"Device I/O error", 7019},
      {"Disk full", 7020},
      {"Input past end of file", 7021},
      {"Bad record number", 7022},
      {"Too many files", 7023},
      {"Permission denied", 7024},
      {"Path/File access error", 7025},
      {"Path not found", 7026},
      {"Application-defined or object-defined error", 7027}};
  for (const auto& [english, text] : kDescriptions)
    if (description == english) return GetResString(text);
  return description;
}

}  // namespace

std::string FileFailureText(const std::string& path, int number, int osError) {
  if (path.empty()) return "";
  std::string text = GetResString(7031);
  const std::pair<const char*, std::string> parts[] = {
      {"XfffX", path}, {"XwwwX", GetResString(FailureWords(number, osError))}};
  // Both markers are five characters long, hence the 5. A text lacking a marker stays as it is.
  for (const auto& [marker, value] : parts)
    if (const size_t at = text.find(marker); at != std::string::npos) text.replace(at, 5, value);
  return text;
}

void NoteFileFailure(const RunError& error) {
  if (error.file.empty()) return;
  LastFileFailure = {error.file, error.number, error.osError};
}

void ClearFileFailure() { LastFileFailure = {}; }

void ShowMsgNoAboutFile(int messageNumber) {
  // Copied before the clearing, which empties the global the text below is made from.
  const FileFailure failure = LastFileFailure;
  ClearFileFailure();
  if (failure.path.empty()) return ShowMsgNo(messageNumber);
  if (MsgTable.size() != kMessageCount + 1) LoadMessageTable();
  // A number outside 1..123 leaves this part empty, and the box then shows the file's line alone.
  const std::string text = messageNumber > 0 && messageNumber <= kMessageCount
                               ? TrimStr(MsgTable[static_cast<size_t>(messageNumber)])
                               : std::string();
  ShowMsgNo(0, text + "\r\n" + FileFailureText(failure.path, failure.number, failure.osError));
}

int HandleError() {
  Beep(3);
  // A file's error names the file and says what went wrong, beside the number and source.
  const std::string file = FileFailureText(ErrFile, ErrNum, ErrOsError);
  std::string prompt = GetResString(7010) + " " + SignedText(ErrNum) + " " + GetResString(1103) +
                       " " + ErrSource + "\r" + DescriptionInLanguage(ErrDesc) + "\r" +
                       (file.empty() ? "" : file + "\r") + GetResString(1104);
  for (;;) {
    int pressed = QueryBox(prompt, GetResString(1102), GetResString(2012), GetResString(2011));
    // First button is Retry (4), second is Abort (3), and cancel, which returns 0, is Ignore (5).
    int answer = pressed == 1 ? 4 : pressed == 2 ? 3 : 5;
    if (answer != 3) {
      // The file was this error's: a later error set by number alone names none.
      ErrFile.clear();
      ErrOsError = 0;
      return answer;
    }
    // Abort is one key away from Retry: the operator confirms it, and typing not yet saved
    // is dealt with first. A refusal brings the error dialog back.
    if (selftest::SelfTestMode ||
        (QueryBox(GetResString(2010), GetResString(1100), GetResString(2142)) == 1 &&
         MayEndProgram()))
      EndProgram(kAbortExitCode);
  }
}

namespace {

// The error state of the exception being handled (called inside a catch block).
void StoreCaughtError(const std::string& source) {
  // Rethrowing lets one function sort the exception by type. RunError must come before
  // std::exception, its base, or its number and file would be lost.
  try {
    throw;
  } catch (const RunError& e) {
    StoreError(e.number, e.what(), source, e.file, e.osError);
    // Noted even though the dialog may name the file too, so the message ending the command can
    // still report it.
    NoteFileFailure(e);
  } catch (const std::bad_alloc&) {
    StoreError(7, "Out of memory", source);
  } catch (const std::out_of_range& e) {
    StoreError(kErrSubscript, e.what(), source);
  } catch (const std::exception& e) {
    StoreError(kErrInvalidCall, e.what(), source);
  }
}

}  // namespace

bool RetryCaughtError(const std::string& source) {
  StoreCaughtError(source);
  ErrState = 0;
  ErrAnswer = HandleError();
  return ErrAnswer == 4;
}

bool TrapErrors(const std::string& source, const std::function<void()>& step,
                const std::function<bool(int)>& expected) {
  // Retry runs the whole step again from its start, so a step must bear being repeated after
  // failing halfway. Exceptions not derived from std::exception pass through.
  for (;;) {
    try {
      step();
      return true;
    } catch (const std::exception&) {
      StoreCaughtError(source);
    }
    // Asked before the dialog, with the number just stored; an empty function counts as nothing
    // expected.
    if (expected && expected(ErrNum)) {
      ErrState = 1;
      return false;
    }
    ErrState = 0;
    ErrAnswer = HandleError();
    if (ErrAnswer != 4) return false;
  }
}

bool TrapErrors(const std::string& source, const std::function<void()>& step) {
  return TrapErrors(source, step, nullptr);
}

void LoadMessageTable() {
  // Filled aside and moved in at the end, so an exception on the way leaves the old table whole.
  std::vector<std::string> table(kMessageCount + 1);
  for (int i = 1; i <= kMessageCount; ++i) {
    std::string text = GetResString(1200 + i);
    // Pads short texts with blanks and cuts longer ones at 150 bytes; the blanks are trimmed again
    // before showing.
    text.resize(kMessageWidth, ' ');
    table[i] = text;
  }
  MsgTable = std::move(table);
}

void ShowMessageBox(const std::string& text) {
  QueryBox(text, GetResString(1101), "", GetResString(1082));
}

void ShowMsgNo(int messageNumber, const std::string& text) {
  ErrState = 0;
  std::string shown;
  if (messageNumber > 0) {
    // The table is loaded at start-up; a routine that runs before that still gets its text.
    if (MsgTable.size() != kMessageCount + 1) LoadMessageTable();
    // Message 124, for example, is shown as message 21, with error 9 left in the state for the
    // caller; ErrSource keeps its earlier value.
    if (messageNumber > kMessageCount) {
      ErrNum = kErrSubscript;
      ErrDesc = "Subscript out of range";
      ErrState = 1;
      messageNumber = 21;
    }
    shown = TrimStr(MsgTable[messageNumber]);
  } else {
    shown = TrimStr(text);
  }
  PlaySystemSound("Windows XP Exclamation", true);
  MessageShowing = true;
  ShowMessageBox(shown);
  MessageShowing = false;
}

void ResetErrorState() {
  ErrNum = 0;
  ErrDesc.clear();
  ErrSource.clear();
  ErrState = 0;
  ErrAnswer = 0;
  MessageShowing = false;
  ErrFile.clear();
  ErrOsError = 0;
  ClearFileFailure();
  // Emptying the table makes the next numbered message load it afresh.
  MsgTable.clear();
  SoundLog.clear();
}

}  // namespace common
