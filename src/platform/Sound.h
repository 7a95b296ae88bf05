#pragma once
// System sounds. The program names its sounds as Windows does ("Windows XP Exclamation",
// "Beep"); here they are found in the desktop's freedesktop sound theme and started
// without waiting. Where there is no such sound or nothing to play it with, callers beep.
// The player (pw-play, paplay, ogg123, aplay for WAV) is started with an argument list;
// common::PlaySystemSound beeps twice where nothing plays.
#include <functional>
#include <string>

namespace platform {

// The theme file standing for a Windows sound name; empty when the theme has none.
std::string ThemeSoundFile(const std::string& windowsName);

// True when a sound player and an audio output are available.
bool HasAudioOutput();

// Starts playing the file and returns at once; false when it could not be started.
bool StartSoundFile(const std::string& path);

// One beep of the desktop. The window layer installs the real beep; until then (and in
// tests) a beep only reaches the handler, or nothing.
void Beep();
void SetBeepHandler(std::function<void()> handler);

}  // namespace platform
