#include "common/Headless.h"

#include <chrono>
#include <thread>

namespace common {

bool Headless = true;

void Pause(float seconds) {
  if (Headless || !(seconds > 0)) return;
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace common
