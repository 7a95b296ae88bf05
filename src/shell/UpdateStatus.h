#pragma once
// The update check of every start: asks the update service for the product's current
// version and, when that is newer than the running one, offers the update; on Yes the
// download address opens in the browser and the program ends. The service's addresses are
// settings (section "Settings"), empty unless an operator sets them, so nothing is sent by
// default. Any failure ends the check silently.
#include <functional>
#include <string>

namespace shell {

// Settings keys: the information address (the query is appended after "?") and the base
// of the download address (ending in "/").
inline constexpr const char* kUpdateServiceKey = "Update Service";
inline constexpr const char* kUpdateDownloadKey = "Update Download";
inline constexpr int kUpdateTimeoutMs = 5000;

class UpdateStatus {
 public:
  // 1 selects the timing program's entry of the product table, any other value this one.
  void SetProgram(int selector) { selector_ = selector; }
  void CheckforUpdate();
  // The body of a GET of the address with the update service's header; "" on any failure.
  std::string WebRequest(const std::string& address);

  int TimeoutMs = kUpdateTimeoutMs;

 private:
  int selector_ = 0;
};

// The one instance, created on first use.
UpdateStatus& TheUpdateStatus();

// Opens the download address; the program installs the desktop's default action, tests
// their own. The downloaded file is never run by the program.
extern std::function<bool(const std::string&)> OpenDownloadAddress;

// The instance and the opener back to their start (tests).
void ResetUpdateStatus();

// Digits separated by single dots ("6.27.1").
bool IsVersionText(const std::string& text);
// True when offered is a version text numerically above running (missing parts count 0).
bool IsNewerVersion(const std::string& offered, const std::string& running);
// Addresses the check may use: https, or http to this machine only (127.0.0.1, localhost).
bool IsAllowedUpdateAddress(const std::string& address);

}  // namespace shell
