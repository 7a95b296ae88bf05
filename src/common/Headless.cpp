/*
 * Holds the calling thread up to a deadline unless Headless is set.
 */
#include "common/Headless.h"

#include <chrono>
#include <thread>

namespace common {

bool Headless = true;

void Pause(float seconds) { Pause(seconds, {}); }

void Pause(float seconds, const std::function<void()>& meanwhile) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  if (meanwhile) meanwhile();
  // Written as a negation so that a NaN also returns here.
  if (Headless || !(seconds > 0)) return;
  std::this_thread::sleep_until(end);
}

}  // namespace common
