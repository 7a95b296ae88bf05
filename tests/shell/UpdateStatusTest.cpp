// The update check against a small HTTP server of the test's own on 127.0.0.1: what is
// asked, when the update is offered and what Yes does.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "common/ProgramExit.h"
#include "common/StringTable.h"
#include "platform/Settings.h"
#include "session/ShellState.h"
#include "shell/UpdateStatus.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"

namespace {

// Serves one connection on 127.0.0.1 with a fixed answer, or keeps silent until the client
// goes; gives up by itself after a few seconds.
class LocalServer {
 public:
  // Binding to port 0 lets the system pick a free port, so tests do not collide on a fixed one.
  // The socket is already listening when the constructor returns, so a client can connect even
  // before the thread has reached accept.
  explicit LocalServer(std::string response, bool silent = false)
      : response_(std::move(response)), silent_(silent) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(fd_, 1) != 0)
      throw std::runtime_error("no local server");
    // Reads back the port the system chose; it arrives in network byte order.
    socklen_t length = sizeof address;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started in the body and not in the initialiser list, because Run uses the mutex and the
    // atomics, which are declared after thread_ and would not be constructed yet.
    thread_ = std::thread([this] { Run(); });
  }
  // The order matters: the flag ends a wait within about one 50 ms slice, the join waits for Run
  // to finish, and only then is the listening socket closed, so the thread never polls a closed
  // descriptor.
  ~LocalServer() {
    stop_ = true;
    thread_.join();
    close(fd_);
  }
  int Port() const { return port_; }
  // Run stores the text before it sends the answer, so a client that has received the answer will
  // find the whole request here. The lock is needed because the server thread writes it.
  std::string Request() {
    std::lock_guard<std::mutex> lock(mutex_);
    return request_;
  }
  int Connections() const { return connections_; }

 private:
  // Waits up to ms for the socket to be readable, in short slices so that stop_ counts.
  bool Readable(int fd, int ms) {
    // A wait of 5000 ms is at most 100 slices of 50 ms. A poll error counts like silence; a closed
    // connection counts as readable, and the recv that follows then returns 0.
    for (int waited = 0; waited < ms && !stop_; waited += 50) {
      pollfd p{fd, POLLIN, 0};
      if (poll(&p, 1, 50) > 0) return true;
    }
    return false;
  }
  void Run() {
    if (!Readable(fd_, 5000)) return;
    const int client = accept(fd_, nullptr, nullptr);
    if (client < 0) return;
    ++connections_;
    std::string received;
    char buffer[4096];
    // A request may arrive in several pieces, so reading goes on until the blank line that ends
    // the headers. A GET has no body, so nothing more is expected.
    while (received.find("\r\n\r\n") == std::string::npos && Readable(client, 2000)) {
      const ssize_t n = recv(client, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      received.append(buffer, static_cast<size_t>(n));
    }
    {
      std::lock_guard<std::mutex> lock(mutex_);
      request_ = received;
    }
    if (silent_) {
      // Says nothing until the client gives up (its read then ends) or the test ends.
      while (Readable(client, 3000) && recv(client, buffer, sizeof buffer, 0) > 0) {
      }
    } else {
      // MSG_NOSIGNAL turns a write to a client that has already gone into an error return;
      // otherwise SIGPIPE could end the whole test program.
      send(client, response_.data(), response_.size(), MSG_NOSIGNAL);
    }
    close(client);
  }

  std::string response_;
  bool silent_;
  int fd_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::string request_;
  // Atomic because the test thread and the server thread both use them without the mutex.
  std::atomic<bool> stop_{false};
  std::atomic<int> connections_{0};
};

// The length is counted from the body, so an HTML body of 16 characters announces 16. JSON that is
// cut short therefore still arrives as a complete HTTP answer and fails only in parsing.
std::string HttpAnswer(const std::string& body, int status = 200) {
  return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Type: application/json\r\n" +
         "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// The argument is pasted in as raw JSON: a text version must bring its own quotes, which also
// allows a bare number or null.
std::string VersionAnswer(const std::string& versionJson) {
  return HttpAnswer("{\"data\":{\"info\":{\"version\":" + versionJson + ",\"name\":\"x\"}}}");
}

// Thrown by the end-of-program handler so that control returns to the test instead of the process
// ending; it carries the exit code for checking.
struct Ended : std::runtime_error {
  explicit Ended(int code) : std::runtime_error("ended"), code(code) {}
  int code;
};

const char* const kOffer = "There is an update for the software please update.";

// Fixes the running version at 6.27.1, against which the served versions are judged, and records
// download addresses instead of opening them. The service address is left unset, so a test that
// wants a request must call Serve.
class UpdateCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetAllState();
    shell::VersionText = "6.27.1";
    shell::TheUpdateStatus().TimeoutMs = 2000;
    shell::OpenDownloadAddress = [this](const std::string& address) {
      opened.push_back(address);
      return true;
    };
    common::SetEndProgramHandler([](int code) { throw Ended(code); });
    Set(shell::kUpdateDownloadKey, "https://downloads.invalid/files");
  }
  void TearDown() override {
    shell::VersionText = "1.0.0";
    testsupport::ResetAllState();
  }
  void Set(const char* key, const std::string& value) {
    platform::SaveSetting(common::kProgramTitle, "Settings", key, value);
  }
  void Serve(LocalServer& server) {
    Set(shell::kUpdateServiceKey,
        "http://127.0.0.1:" + std::to_string(server.Port()) + "/updates/");
  }
  // Runs the check against a server answering with the response; true when offered.
  bool Offered(const std::string& response) {
    LocalServer server(response);
    Serve(server);
    testsupport::ScriptedDialogs dialogs;
    dialogs.Answer(kOffer, "7");  // No
    shell::TheUpdateStatus().SetProgram(0);
    shell::TheUpdateStatus().CheckforUpdate();
    // Shows that a refusal comes from the answer received and not from a check that never asked.
    EXPECT_EQ(server.Connections(), 1);
    return dialogs.WasAsked(kOffer);
  }
  std::vector<std::string> opened;
};

TEST_F(UpdateCheck, AsksTheServiceWithTheProductQueryAndHeader) {
  LocalServer server(VersionAnswer("\"6.27.1\""));
  Serve(server);
  shell::TheUpdateStatus().CheckforUpdate();
  const std::string request = server.Request();
  // Searching backwards from position 0 can only match at the very start, so this tests the
  // request line as a prefix.
  EXPECT_EQ(request.rfind("GET /updates/?wc-api=wc-am-api&request=information&product_id=208"
                          "&plugin_name=Trivenko HTTP/1.1\r\n",
                          0),
            0u)
      << request;
  EXPECT_NE(request.find("User-Agent: Mozilla/4.0 (compatible; MSIE 8.0; Windows NT 6.0;"),
            std::string::npos);
}

TEST_F(UpdateCheck, OnlyANewerWellFormedVersionIsOffered) {
  EXPECT_FALSE(Offered(VersionAnswer("\"6.27.1\""))) << "same version";
  EXPECT_TRUE(Offered(VersionAnswer("\"6.27.2\""))) << "newer";
  EXPECT_TRUE(Offered(VersionAnswer("\"6.28\""))) << "newer, fewer parts";
  EXPECT_TRUE(Offered(VersionAnswer("7"))) << "a number is read as its text";
  EXPECT_FALSE(Offered(VersionAnswer("\"6.26.9\""))) << "older";
  EXPECT_FALSE(Offered(VersionAnswer("\"6.27.1.0\""))) << "the same, written longer";
  EXPECT_FALSE(Offered(VersionAnswer("\"\""))) << "empty";
  EXPECT_FALSE(Offered(HttpAnswer("{\"data\":{\"info\":{\"name\":\"x\"}}}"))) << "missing";
  EXPECT_FALSE(Offered(VersionAnswer("\"7.0/../../evil\""))) << "not digits and dots";
  EXPECT_FALSE(Offered(VersionAnswer("\"7.0 beta\"")));
  EXPECT_FALSE(Offered(VersionAnswer("null")));
  EXPECT_FALSE(Offered(HttpAnswer("{\"data\":{\"info\":"))) << "cut JSON";
  EXPECT_FALSE(Offered(HttpAnswer("<html>7.0</html>"))) << "no JSON";
  EXPECT_FALSE(Offered(HttpAnswer("{\"data\":[1,2]}"))) << "data no object";
  // The body is valid and 9.0 is newer, so the status alone is the reason for the refusal.
  EXPECT_FALSE(Offered(HttpAnswer("{\"data\":{\"info\":{\"version\":\"9.0\"}}}", 500)))
      << "an error status";
  EXPECT_TRUE(opened.empty());
}

TEST_F(UpdateCheck, YesOpensTheDownloadAddressAndEnds) {
  LocalServer server(VersionAnswer("\"6.30.0\""));
  Serve(server);
  testsupport::ScriptedDialogs dialogs;
  dialogs.Answer(kOffer, "6");
  // Yes leaves CheckforUpdate through the Ended exception, so FAIL is reached only if the call
  // returns normally.
  try {
    shell::TheUpdateStatus().CheckforUpdate();
    FAIL() << "Yes ends the program";
  } catch (const Ended& e) {
    EXPECT_EQ(e.code, 0);
  }
  ASSERT_EQ(opened.size(), 1u);
  // The address is the configured base followed by the product folder and a file name containing
  // the offered version, which is why a version may hold only digits and dots.
  EXPECT_EQ(opened[0], "https://downloads.invalid/files/Trivenko/Trivenko-6.30.0.exe");
}

TEST_F(UpdateCheck, ASilentServerTimesOut) {
  LocalServer server("", true);
  Serve(server);
  // Shorter than the 2000 that SetUp sets again for each test.
  shell::TheUpdateStatus().TimeoutMs = 300;
  testsupport::ScriptedDialogs dialogs;
  const auto start = std::chrono::steady_clock::now();
  shell::TheUpdateStatus().CheckforUpdate();
  const auto took = std::chrono::steady_clock::now() - start;
  // A margin of over thirty times the timeout: a busy or sanitized run still passes, a
  // missing timeout (a wait for the server's answer that never comes) does not.
  EXPECT_LT(took, std::chrono::seconds(10));
  EXPECT_TRUE(dialogs.Prompts().empty());
  EXPECT_EQ(server.Connections(), 1);
}

// The first check runs without a service address, the second with plain http to a host that is not
// loopback. The server gets no client, so its thread is still waiting when the destructor stops
// it.
TEST_F(UpdateCheck, NothingIsSentUnlessTheServiceIsSet) {
  LocalServer server(VersionAnswer("\"9.0\""));
  testsupport::ScriptedDialogs dialogs;
  shell::TheUpdateStatus().CheckforUpdate();
  Set(shell::kUpdateServiceKey, "http://192.0.2.1:" + std::to_string(server.Port()) + "/");
  shell::TheUpdateStatus().CheckforUpdate();  // plain http elsewhere is refused
  EXPECT_TRUE(dialogs.Prompts().empty());
  EXPECT_EQ(server.Connections(), 0);
}

// These functions work on their arguments alone, so the test uses neither the fixture nor a
// server.
TEST(UpdateRules, VersionsAndAddresses) {
  EXPECT_TRUE(shell::IsNewerVersion("6.27.10", "6.27.9")) << "numbers, not texts";
  EXPECT_FALSE(shell::IsNewerVersion("6.27.9", "6.27.10"));
  EXPECT_TRUE(shell::IsNewerVersion("10", "9.99.99"));
  // An empty part makes the whole version malformed, so the answer is false although 6 is greater
  // than 1. The same holds for a leading or trailing dot.
  EXPECT_FALSE(shell::IsNewerVersion("6..1", "1"));
  EXPECT_FALSE(shell::IsNewerVersion(".7", "1"));
  EXPECT_FALSE(shell::IsNewerVersion("7.", "1"));
  // The first part has 20 digits and is larger than an unsigned 64-bit integer can hold, yet it
  // must still compare as greater than 6.
  EXPECT_TRUE(shell::IsNewerVersion("99999999999999999999.1", "6.27.1")) << "no overflow";
  EXPECT_TRUE(shell::IsAllowedUpdateAddress("https://updates.example/api"));
  EXPECT_TRUE(shell::IsAllowedUpdateAddress("http://127.0.0.1:8080/x"));
  EXPECT_TRUE(shell::IsAllowedUpdateAddress("HTTP://localhost/x"));
  EXPECT_FALSE(shell::IsAllowedUpdateAddress("http://updates.example/api"));
  // The host is compared as a whole; a longer name that merely begins with the loopback address
  // does not qualify for plain http.
  EXPECT_FALSE(shell::IsAllowedUpdateAddress("http://127.0.0.1.evil.example/"));
  EXPECT_FALSE(shell::IsAllowedUpdateAddress("file:///etc/passwd"));
  // The scheme alone is not enough, a host must follow.
  EXPECT_FALSE(shell::IsAllowedUpdateAddress("https://"));
}

}  // namespace
