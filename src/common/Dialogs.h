#pragma once
// The operator's questions: query box, buttons by caption, masked input, choice by letter,
// and the drop-down list. Each honours the self-test script first, then asks the host.
#include <string>
#include <vector>

#include "common/DialogHost.h"

namespace common {

extern bool DialogOpen;
extern bool QueryBoxLoaded;
// The button last pressed in the query box ("1".."4", empty after cancel) and the input
// field's text when it closed.
extern std::string QueryAnswer;
extern std::string QueryText;

// The button pressed, 1..4, or 0 for the cancel button.
int QueryBox(const std::string& prompt, const std::string& title = "",
             const std::string& button1 = "", const std::string& button2 = "",
             const std::string& button3 = "", const std::string& button4 = "",
             const std::string& cancelCaption = "");

// The caption of the button pressed, hot-key marks included ("" for cancel).
std::string QueryButtons(const std::string& prompt, const std::string& title,
                         const std::string& caption1, const std::string& caption2 = "",
                         const std::string& caption3 = "", const std::string& caption4 = "",
                         const std::string& cancelCaption = "");

// Masked input; answer receives the field's text whichever button closed the window.
int QueryInput(const std::string& prompt, const std::string& defaultText, float format,
               int maxLength, int decimals, std::string& answer, const std::string& title = "",
               const std::string& button1 = "", const std::string& button2 = "",
               const std::string& button3 = "", const std::string& button4 = "");

// Asks until the answer is one of the "/"-separated choices ("/F/N/S"); "" on cancel.
std::string AskChoice(const std::string& prompt, const std::string& choices);

// choices[1..] are offered (index 0 unused); default is a position, 0 for none. In the
// self-test a scripted answer that is one of the choices is chosen; otherwise the list is
// logged unanswered and "" returned.
std::string QueryList(const std::string& prompt, const std::vector<std::string>& choices,
                      int defaultIndex = 0);

// The icon a query box title selects: text 1102 the error icon, text 1101 the message
// icon, any other title the question icon.
DialogIcon QueryIconFor(const std::string& title);

// What the query box shows for these arguments: captions, visible buttons, the cancel
// button's caption and visibility, and where the focus starts. forInput applies the
// input box's shorter set of cancel rules.
QueryBoxView BuildQueryBoxView(const std::string& prompt, const std::string& title,
                               const std::string& button1, const std::string& button2,
                               const std::string& button3, const std::string& button4,
                               const std::string& cancelCaption, bool forInput = false);

// The prompt as the query box shows it: split at carriage returns, empty pieces dropped,
// line feeds removed, lines longer than 80 characters cut at a blank (or at 80 when a word
// is longer than the line); every line ends in a carriage return. lineCount is at least 1.
std::string WrapPrompt(const std::string& prompt, int& lineCount);

// Dialog flags and answers back to their start (tests call it between cases).
void ResetDialogState();

}  // namespace common
