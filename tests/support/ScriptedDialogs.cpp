/*
 * Stands in for the operator: each dialog call records its prompt, then takes its reply from the
 * scripted answers through Find. A prompt without an answer gets a fallback, such as Cancel or an
 * empty text, so the run goes on. The object is the dialog host from constructor to destructor, so
 * nested ones must end in reverse order.
 */
#include "support/ScriptedDialogs.h"

#include <cstdlib>
#include <sstream>

namespace testsupport {

ScriptedDialogs::ScriptedDialogs() : previous_(common::GetDialogHost()) {
  common::SetDialogHost(this);
}

ScriptedDialogs::~ScriptedDialogs() { common::SetDialogHost(previous_); }

void ScriptedDialogs::Answer(const std::string& substring, const std::string& reply, int times) {
  entries_.push_back({substring, reply, -1, times});
}

void ScriptedDialogs::AnswerInput(const std::string& substring, const std::string& typed,
                                  int button, int times) {
  entries_.push_back({substring, typed, button, times});
}

bool ScriptedDialogs::WasAsked(const std::string& substring) const {
  for (const auto& p : prompts_)
    if (p.find(substring) != std::string::npos) return true;
  return false;
}

// Counts a limited answer down as it hands it out and skips a spent one: with "Save" added once as
// "6" and again as "7", the first match gets 6 and later ones 7. The pointer holds only until
// another answer is added.
const ScriptedDialogs::Entry* ScriptedDialogs::Find(const std::string& prompt) {
  for (auto& e : entries_) {
    if (e.times == 0 || prompt.find(e.substring) == std::string::npos) continue;
    if (e.times > 0) --e.times;
    return &e;
  }
  return nullptr;
}

int ScriptedDialogs::MessageBox(const std::string& prompt, int buttons, const std::string&) {
  prompts_.push_back(prompt);
  if (const Entry* e = Find(prompt)) return std::atoi(e->reply.c_str());
  // The low three bits choose the button set: 48 & 7 is 0, which gives 1; 36 & 7 is 4, which gives
  // 2.
  return (buttons & 7) == 0 ? 1 : 2;  // OK, else Cancel
}

std::string ScriptedDialogs::InputBox(const std::string& prompt, const std::string&,
                                      const std::string& defaultText) {
  prompts_.push_back(prompt);
  if (const Entry* e = Find(prompt)) return e->reply;
  return "";
}

int ScriptedDialogs::QueryBox(const common::QueryBoxView& view, std::string* typed) {
  prompts_.push_back(view.prompt);
  views_.push_back(view);
  if (typed) *typed = view.inputText;
  const Entry* e = Find(view.prompt);
  if (!e) return 0;
  if (view.hasInput) {
    if (typed) *typed = e->reply;
    // An answer added without a button holds -1 and closes with 1; a 0 from AnswerInput is
    // returned as it is.
    return e->button >= 0 ? e->button : 1;
  }
  return std::atoi(e->reply.c_str());
}

std::string ScriptedDialogs::QueryList(const std::string& prompt, const std::vector<std::string>&,
                                       int) {
  prompts_.push_back(prompt);
  if (const Entry* e = Find(prompt)) return e->reply;
  return "";
}

void ScriptedDialogs::ShowDialog(common::ControlDialog& dialog) {
  prompts_.push_back(dialog.FormName());
  if (const Entry* e = Find(dialog.FormName())) {
    std::istringstream clicks(e->reply);
    // Clicks listed after the one that closes the dialog are dropped.
    for (std::string control; dialog.IsOpen() && clicks >> control;) dialog.Click(control);
  }
  if (dialog.IsOpen()) dialog.Cancel();
}

}  // namespace testsupport
