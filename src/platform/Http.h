#pragma once
// The HTTP client of the update check: one GET, synchronous, bounded in time and size, and
// the desktop's default action on an address (the browser for a web address).
// On QNetworkAccessManager. Its caller is the update check (shell/UpdateStatus), whose
// addresses are settings, empty by default, so nothing is sent unless configured.
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct HttpResult {
  bool ok = false;    // a complete answer with a 2xx status arrived in time
  int status = 0;     // HTTP status, 0 when none arrived
  std::string body;   // the answer's body, UTF-8 turned into Windows-1252
  std::string error;  // why it failed, for the log
};

inline constexpr size_t kHttpMaxBody = 1024 * 1024;

// GET of the address with the given request headers. Gives up after timeoutMs (no
// answer, or an answer that stops), and on a body longer than kHttpMaxBody. Runs its own
// event loop, so it may be called before any window exists; creates the application object
// a headless run lacks.
HttpResult HttpGet(const std::string& address,
                   const std::vector<std::pair<std::string, std::string>>& headers, int timeoutMs);

// Hands the address to the desktop (a web address opens in the browser); false when no
// handler took it. Never starts a program of its own.
bool OpenAddress(const std::string& address);

}  // namespace platform
