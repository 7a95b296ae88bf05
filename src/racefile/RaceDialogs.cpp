/*
 * Defines the window hooks, which start empty and must be tested before a call.
 */
#include "racefile/RaceDialogs.h"

namespace racefile {

std::function<void()> ShowRaceOptionsDialog;
std::function<void()> ShowCopyOptionsDialog;

}  // namespace racefile
