#pragma once
// The operator's questions: query box, buttons by caption, masked input, choice by letter,
// and the drop-down list. Each honours the self-test script first, then asks the host.
#include <string>
#include <vector>

namespace common {

extern bool DialogOpen;
extern bool QueryBoxLoaded;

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

// choices[1..] are offered (index 0 unused); default is a position, 0 for none.
std::string QueryList(const std::string& prompt, const std::vector<std::string>& choices,
                      int defaultIndex = 0);

}  // namespace common
