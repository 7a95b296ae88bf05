/*
 * Asks a configured service for the current version and offers a download when it is newer than
 * VersionText. CheckforUpdate runs the whole path: read the service address, check it, request,
 * walk the JSON answer, compare versions, read and check the download address, ask the operator,
 * open it and end the program. Each stage returns quietly when its input is unusable, so the start
 * of the program goes on. SetProgram must come before the check, since it selects the product data
 * used in both addresses.
 */
#include "shell/UpdateStatus.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "common/DebugLog.h"
#include "common/DialogScript.h"
#include "common/FileNumbers.h"
#include "common/ProgramExit.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "common/Utf8Json.h"
#include "platform/Http.h"
#include "platform/Settings.h"
#include "session/ShellState.h"

namespace shell {

std::function<bool(const std::string&)> OpenDownloadAddress = platform::OpenAddress;

namespace {

constexpr const char* kUserAgent =
    "Mozilla/4.0 (compatible; MSIE 8.0; Windows NT 6.0; Trident/4.0; SLCC1; .NET CLR "
    "2.0.50727; Media Center PC 5.0; .NET CLR 1.1.4322; .NET CLR 3.5.30729; .NET CLR "
    "3.0.30618; .NET4.0C; .NET4.0E; BCD2000; BCD2000)";

struct Product {
  const char* productId;
  const char* pluginName;
  const char* downloadFolder;
};

// The selector starts at 0, so the second entry applies until SetProgram(1) is called.
const Product& ProductOf(int selector) {
  static const Product timing{"180", "Kalvo", "Kalvo/Kalvo-"};
  static const Product trivenko{"208", "Trivenko", "Trivenko/Trivenko-"};
  return selector == 1 ? timing : trivenko;
}

// Splits without checking, so callers must test the text with IsVersionText first; another
// character would give a meaningless number. "6.27.1" becomes 6, 27, 1.
std::vector<long long> VersionParts(const std::string& text) {
  std::vector<long long> parts;
  long long value = 0;
  for (char c : text) {
    if (c == '.') {
      parts.push_back(value);
      value = 0;
    } else {
      // Parts beyond any real version number stop growing instead of overflowing.
      if (value < 1000000000LL) value = value * 10 + (c - '0');
    }
  }
  parts.push_back(value);
  return parts;
}

std::string Setting(const char* key) {
  return common::TrimStr(platform::GetSetting(common::kProgramTitle, "Settings", key));
}

void Log(const std::string& text) { common::DebugLog().writeDebug("Update check: " + text); }

}  // namespace

UpdateStatus& TheUpdateStatus() {
  static UpdateStatus instance;
  return instance;
}

void ResetUpdateStatus() {
  // Assigns into the existing object, so references handed out earlier stay valid while the
  // timeout and selector return to their defaults.
  TheUpdateStatus() = UpdateStatus{};
  OpenDownloadAddress = platform::OpenAddress;
}

// A dot is accepted only straight after a digit and the text must end in one, so ".5", "6..1" and
// "6." all fail. CheckforUpdate relies on this to keep slashes and other signs out of the download
// address.
bool IsVersionText(const std::string& text) {
  if (text.empty() || text.size() > 40) return false;
  bool digitBefore = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      digitBefore = true;
    } else if (c == '.' && digitBefore) {
      digitBefore = false;
    } else {
      return false;
    }
  }
  return digitBefore;
}

// Parts compare as numbers from the left: "6.10" is newer than "6.9". The shorter list is filled
// with zeros, so "6.27" and "6.27.0" are equal and neither is newer.
bool IsNewerVersion(const std::string& offered, const std::string& running) {
  if (!IsVersionText(offered) || !IsVersionText(running)) return false;
  std::vector<long long> a = VersionParts(offered), b = VersionParts(running);
  const size_t n = std::max(a.size(), b.size());
  a.resize(n, 0);
  b.resize(n, 0);
  for (size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return a[i] > b[i];
  return false;
}

bool IsAllowedUpdateAddress(const std::string& address) {
  const std::string lower = common::LCase(address);
  // The scheme alone has 8 characters, so something must follow it.
  if (lower.rfind("https://", 0) == 0) return lower.size() > 8;
  for (const char* local : {"http://127.0.0.1", "http://localhost"}) {
    const std::string prefix = local;
    // After the local name only the end, a port or a path may follow; a longer host name that
    // merely begins with "localhost" does not match.
    if (lower.rfind(prefix, 0) == 0 && (lower.size() == prefix.size() ||
                                        lower[prefix.size()] == ':' || lower[prefix.size()] == '/'))
      return true;
  }
  return false;
}

// The failure is logged here, as the caller sees only an empty text and cannot tell it from an
// empty body.
std::string UpdateStatus::WebRequest(const std::string& address) {
  const platform::HttpResult result =
      platform::HttpGet(address, {{"User-Agent", kUserAgent}}, TimeoutMs);
  if (!result.ok) {
    Log(result.error);
    return "";
  }
  return result.body;
}

void UpdateStatus::CheckforUpdate() {
  const std::string service = Setting(kUpdateServiceKey);
  // Nothing is sent unless an operator named the service.
  if (service.empty()) return;
  if (!IsAllowedUpdateAddress(service)) {
    Log("address refused");
    return;
  }
  const Product& product = ProductOf(selector_);
  // A service address that already holds a query gets the parameters added with "&" instead of
  // starting a second query.
  const std::string request =
      service + (service.find('?') == std::string::npos ? "?" : "&") +
      "wc-api=wc-am-api&request=information&product_id=" + product.productId +
      "&plugin_name=" + product.pluginName;
  const std::string answer = WebRequest(request);
  const std::optional<common::JsonValue> json = common::ParseJsonText(answer);
  if (!json || !json->IsObject()) return;
  // The version sits at data, info, version; each level's kind is checked before going deeper.
  const common::JsonValue& data = (*json)["data"];
  if (!data.IsObject()) return;
  const common::JsonValue& info = data["info"];
  if (!info.IsObject()) return;
  const common::JsonValue& version = info["version"];
  // A version sent as a bare number is accepted too; its text is then judged like a string.
  if (version.kind != common::JsonValue::Kind::String &&
      version.kind != common::JsonValue::Kind::Number)
    return;
  const std::string offered = common::TrimStr(version.text);
  // Only a well-formed, newer version is offered; it is the only part of the answer that
  // enters the download address.
  if (!IsNewerVersion(offered, VersionText)) return;

  std::string base = Setting(kUpdateDownloadKey);
  // The download address passes the same test as the service address, and without a usable one the
  // operator is not asked at all.
  if (base.empty() || !IsAllowedUpdateAddress(base)) return;
  // The slash is added when absent so the folder name does not run into the base. For selector 1
  // and version 6.28 the base is followed by "Kalvo/Kalvo-6.28.exe".
  if (base.back() != '/') base += '/';
  const int answerButton =
      selftest::MsgBox("There is an update for the software please update.",
                       selftest::MB_YESNO | selftest::MB_ICONSTOP, "Software Update");
  if (answerButton != selftest::IDYES) return;
  if (OpenDownloadAddress) OpenDownloadAddress(base + product.downloadFolder + offered + ".exe");
  // After Yes the program ends whatever the opener returned, and the open files are closed before
  // that.
  common::CloseAllFiles();
  common::EndProgram(0);
}

}  // namespace shell
