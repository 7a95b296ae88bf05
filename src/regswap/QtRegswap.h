#pragma once
// Regswap's edge on Qt: the file-open dialog and the message box. The program shows no
// window of its own.
#include <string>

#include "regswap/Regswap.h"

namespace regswap {

// The file-open dialog: ".ini" files in any case, starting in the home folder; "" on
// Cancel.
std::string ChooseRegistrationFile();

// A message box with one OK button.
void ShowRegswapMessage(const std::string& text, const std::string& title);

// One installation into programFolder with these dialogs.
Outcome RunRegswap(const std::string& programFolder);

}  // namespace regswap
