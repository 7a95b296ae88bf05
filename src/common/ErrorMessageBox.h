#pragma once
// The one-button error message box that the entry screens, the race files and the points
// import show.
#include <string>

namespace common {

// The message (a text, or a text number given as a number) in the query box with title
// text 1101 and the single button text 1082.
void ShowErrorMessage(const std::string& message);
void ShowErrorMessage(int textNumber);

}  // namespace common
