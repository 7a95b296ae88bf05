#pragma once
// The windows that opening or copying a race shows, installed by the program.
#include <functional>

namespace racefile {

// Windows of later subsystems that opening shows; installed by the program. Not
// installed: the race options are not shown, and the copy options copy nothing.
extern std::function<void()> ShowRaceOptionsDialog;  // frmOptRace, modal
extern std::function<void()> ShowCopyOptionsDialog;  // frmOptCpy, modal

}  // namespace racefile
