#pragma once
// A dialog host for tests: answers by prompt substring and records what was asked.
#include <string>
#include <vector>

#include "common/DialogHost.h"

namespace testsupport {

class ScriptedDialogs : public common::DialogHost {
 public:
  ScriptedDialogs();            // installs itself as the dialog host
  ~ScriptedDialogs() override;  // restores the host that was there before

  // The first added answer whose substring occurs in a prompt answers it, once or for
  // every later match (times < 0). Replies by dialog kind:
  //   query box: the button number ("1".."4", "0" cancel);
  //   query input: the typed text, closed with button 1 (AnswerInput for another button);
  //   query list: the chosen entry; message box: the result number ("6" IDYES ...);
  //   input box: the typed text;
  //   control dialog (found by its form name): the controls to click, separated by blanks
  //   ("ChkRpt(3) cmdOkay"); a dialog still open after them is cancelled.
  void Answer(const std::string& substring, const std::string& reply, int times = -1);
  void AnswerInput(const std::string& substring, const std::string& typed, int button,
                   int times = -1);

  const std::vector<std::string>& Prompts() const { return prompts_; }
  const std::vector<common::QueryBoxView>& Views() const { return views_; }
  bool WasAsked(const std::string& substring) const;

  int MessageBox(const std::string& prompt, int buttons, const std::string& title) override;
  std::string InputBox(const std::string& prompt, const std::string& title,
                       const std::string& defaultText) override;
  int QueryBox(const common::QueryBoxView& view, std::string* typed) override;
  std::string QueryList(const std::string& prompt, const std::vector<std::string>& choices,
                        int defaultIndex) override;
  void ShowDialog(common::ControlDialog& dialog) override;

 private:
  struct Entry {
    std::string substring, reply;
    int button = -1;  // for AnswerInput
    int times = -1;
  };
  const Entry* Find(const std::string& prompt);

  common::DialogHost* previous_;
  std::vector<Entry> entries_;
  std::vector<std::string> prompts_;
  std::vector<common::QueryBoxView> views_;
};

}  // namespace testsupport
