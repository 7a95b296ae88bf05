/*
 * Lets dialogs answer themselves during a self-test and otherwise passes message and input boxes
 * to the installed host. A query looks for a reply with GetScriptedAnswer and, finding none,
 * reports itself through RecordDialog; MsgBox and InputBox record at once and give a fixed answer.
 * The log and counters are global and grow until ResetState, and passing a limit ends the program
 * through AbortSelfTest.
 */
#include "common/DialogScript.h"

#include <cstdio>
#include <cstdlib>

#include "common/DialogHost.h"
#include "common/ProgramExit.h"

namespace selftest {

bool SelfTestMode = false;
std::array<std::pair<std::string, std::string>, kMaxScriptedAnswers> ScriptedAnswers;
int ScriptedAnswerCount = 0;
std::string DialogLog;
int DialogCount = 0;
int QueryInputCount = 0;
std::string SelfTestInput;
std::string SelfTestFolder;

void AddScriptedAnswer(const std::string& substring, const std::string& answer) {
  // A full script drops further answers without a word.
  if (ScriptedAnswerCount >= kMaxScriptedAnswers) return;
  ScriptedAnswers[ScriptedAnswerCount++] = {substring, answer};
}

// The old texts stay in their slots, but lookups stop at the count.
void ClearScriptedAnswers() { ScriptedAnswerCount = 0; }

bool GetScriptedAnswer(const std::string& prompt, std::string& answer) {
  // The first match in the order of adding wins, so a narrow substring must be added before a
  // wider one. An empty substring matches nothing.
  for (int i = 0; i < ScriptedAnswerCount; ++i) {
    const auto& [substring, reply] = ScriptedAnswers[i];
    if (!substring.empty() && prompt.find(substring) != std::string::npos) {
      answer = reply;
      DialogLog += "[scripted] " + prompt + " -> '" + answer + "'\r\n";
      return true;
    }
  }
  return false;
}

void RecordDialog(const std::string& text) {
  ++DialogCount;
  // Logged before the limit is tested, so the abort report includes the dialog that broke it. 20
  // dialogs pass, the 21st aborts.
  DialogLog += text + "\r\n";
  if (DialogCount > kMaxUnansweredDialogs)
    AbortSelfTest("more than 20 dialogs (probable error loop)");
}

void CountQueryInput() {
  ++QueryInputCount;
  if (QueryInputCount > kMaxQueryInputs)
    AbortSelfTest("more than 50 QueryInput calls (probable ask-until-answered loop)");
}

void AbortSelfTest(const std::string& reason) {
  const char* out = std::getenv("QVX_SELFTEST_OUT");
  // Only the named output folder receives the file: without one ("/abort.txt" would be
  // the root folder) nothing is written.
  const std::string folder = out ? out : "";
  std::FILE* f = nullptr;
  if (!folder.empty()) {
    const bool endsInSeparator = folder.back() == '/' || folder.back() == '\\';
    // Binary mode keeps the "\r\n" line ends as written. When the file cannot be opened, the
    // program still ends with code 4.
    f = std::fopen((folder + (endsInSeparator ? "" : "/") + "abort.txt").c_str(), "wb");
  }
  if (f) {
    std::string text = "Aborted: " + reason + "\r\nMessages so far:\r\n" + DialogLog + "\r\n";
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
  }
  common::EndProgram(4);
}

int MsgBox(const std::string& prompt, int buttons, const std::string& title,
           const std::string& helpFile, int context) {
  if (SelfTestMode) {
    RecordDialog("[MsgBox] " + prompt);
    // The mask drops the icon bits: MB_YESNO + MB_ICONQUESTION = 36, and 36 & 7 = 4, which answers
    // IDNO. Styles with a Cancel button are cancelled.
    switch (buttons & 7) {
      case MB_OKCANCEL:
      case MB_YESNOCANCEL:
      case MB_RETRYCANCEL: return IDCANCEL;
      case MB_ABORTRETRYIGNORE: return IDIGNORE;
      case MB_YESNO: return IDNO;
      default: return IDOK;
    }
  }
  if (common::DialogHost* host = common::GetDialogHost())
    return host->MessageBox(prompt, buttons, title);
  return IDOK;
}

std::string InputBox(const std::string& prompt, const std::string& title,
                     const std::string& defaultText, int x, int y, const std::string& helpFile,
                     int context) {
  if (SelfTestMode) {
    RecordDialog("[InputBox] " + prompt);
    return "";
  }
  if (common::DialogHost* host = common::GetDialogHost())
    return host->InputBox(prompt, title, defaultText);
  return "";
}

void ResetState() {
  SelfTestMode = false;
  ScriptedAnswerCount = 0;
  // Wipes the texts as well, which ClearScriptedAnswers does not.
  for (auto& slot : ScriptedAnswers) slot = {};
  DialogLog.clear();
  DialogCount = 0;
  QueryInputCount = 0;
  SelfTestInput.clear();
  SelfTestFolder.clear();
}

}  // namespace selftest
