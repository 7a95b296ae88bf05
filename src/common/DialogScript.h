#pragma once
// Dialogs that answer by themselves while the self-test runs: the script of expected
// prompts, the log of every dialog met, the two runaway counters and the abort.
// A prompt the script answers (ScriptedAnswers, by substring) gets that answer; any other is logged
// and cancelled. The self-test (src/selftest) sets it up; every dialog honours it.
#include <array>
#include <string>
#include <utility>

namespace selftest {

// Message box styles (lowest three bits) and results, as the system message box has them.
// clang-format off
enum MsgBoxStyle { MB_OK = 0, MB_OKCANCEL = 1, MB_ABORTRETRYIGNORE = 2, MB_YESNOCANCEL = 3,
                   MB_YESNO = 4, MB_RETRYCANCEL = 5,
                   MB_ICONSTOP = 16, MB_ICONQUESTION = 32, MB_ICONEXCLAMATION = 48,
                   MB_ICONINFORMATION = 64 };
enum MsgBoxResult { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6,
                    IDNO = 7 };
// clang-format on

constexpr int kMaxScriptedAnswers = 10;
constexpr int kMaxUnansweredDialogs = 20;
constexpr int kMaxQueryInputs = 50;

extern bool SelfTestMode;
extern std::array<std::pair<std::string, std::string>, kMaxScriptedAnswers> ScriptedAnswers;
extern int ScriptedAnswerCount;
extern std::string DialogLog;
extern int DialogCount;
extern int QueryInputCount;
extern std::string SelfTestInput;
extern std::string SelfTestFolder;

void AddScriptedAnswer(const std::string& substring, const std::string& answer);
void ClearScriptedAnswers();
bool GetScriptedAnswer(const std::string& prompt, std::string& answer);
void RecordDialog(const std::string& text);
void CountQueryInput();
[[noreturn]] void AbortSelfTest(const std::string& reason);

// Every use of the system message box and input box goes through these.
int MsgBox(const std::string& prompt, int buttons = MB_OK, const std::string& title = "",
           const std::string& helpFile = "", int context = 0);
std::string InputBox(const std::string& prompt, const std::string& title = "",
                     const std::string& defaultText = "", int x = -1, int y = -1,
                     const std::string& helpFile = "", int context = 0);

// Back to a normal run with an empty script and log (tests call it between cases).
void ResetState();

}  // namespace selftest
