// The program's start to its first idle moment, on a real X display (tools/bench.sh runs it
// under xvfb-run): a first start, its settings holding only the language, and a normal
// start on the settings that start left, each against the smallest Qt window program. The
// first idle moment is the first answer to a _NET_WM_PING sent to one of its windows: Qt
// answers it only from its event loop, once the start-up is done. Each figure is the least
// of five runs. Targets: a first start under 400 ms, a normal start within the start-up
// pause (200 ms) plus 100 ms.

#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "BenchSupport.h"

namespace {

namespace fs = std::filesystem;

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
  std::free(reply);
  return atom;
}

// Starts program with HOME at home and times it to its first answered ping (ms), then ends
// it; a negative time is a start that never answered within 20 s.
double StartToIdle(const std::string& program, const fs::path& home) {
  // The server sometimes refuses a connection right after the last program's went away;
  // that is the bench's own, so it tries again before the clock starts.
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  for (int retry = 0; xcb_connection_has_error(c) && retry < 100; ++retry) {
    xcb_disconnect(c);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    c = xcb_connect(nullptr, nullptr);
  }
  if (xcb_connection_has_error(c)) return -1;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
  const xcb_atom_t protocols = Atom(c, "WM_PROTOCOLS");
  const xcb_atom_t ping = Atom(c, "_NET_WM_PING");
  // Windows already there are not the program's.
  std::set<xcb_window_t> before;
  if (xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr)) {
    const xcb_window_t* kids = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) before.insert(kids[i]);
    std::free(tree);
  }
  xcb_flush(c);

  const auto start = bench::Clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
      ::unsetenv(name);
    if (::freopen("/dev/null", "w", stderr) == nullptr) ::_exit(126);
    ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  double ms = -1;
  while (pid > 0 && ms < 0 && bench::Milliseconds(start) < 20000) {
    if (xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr)) {
      const xcb_window_t* kids = xcb_query_tree_children(tree);
      for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        if (before.count(kids[i])) continue;
        xcb_get_window_attributes_reply_t* a =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, kids[i]), nullptr);
        const bool viewable = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(a);
        if (!viewable) continue;
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = kids[i];
        event.type = protocols;
        event.data.data32[0] = ping;
        event.data.data32[1] = XCB_CURRENT_TIME;
        event.data.data32[2] = kids[i];
        xcb_send_event(c, 0, kids[i], XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<char*>(&event));
      }
      std::free(tree);
    }
    xcb_flush(c);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
      if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
        const auto* m = reinterpret_cast<xcb_client_message_event_t*>(e);
        if (m->type == protocols && m->data.data32[0] == ping && ms < 0)
          ms = bench::Milliseconds(start);
      }
      std::free(e);
    }
  }
  if (pid > 0) {
    ::kill(pid, SIGTERM);
    int status = 0;
    ::waitpid(pid, &status, 0);
  }
  xcb_disconnect(c);
  return ms;
}

// A home whose settings hold only the language (English).
void LanguageOnly(const fs::path& home) {
  fs::remove_all(home);
  fs::create_directories(home / ".config" / "Trivenko");
  std::ofstream(home / ".config" / "Trivenko" / "Trivenko.conf") << "[Settings]\nLanguage=0\n";
}

}  // namespace

int main(int argc, char** argv) {
  const std::string program = argc > 1 ? argv[1] : TRIV_PROGRAM;
  const std::string floorProgram = argc > 2 ? argv[2] : TRIV_QT_FLOOR;
  if (!std::getenv("DISPLAY")) {
    std::printf("StartUp: no X display (run it under xvfb-run): no figures\n");
    bench::Row("first start (no display)", 0, 0, 0, 0);
    bench::Row("normal start (no display)", 0, 0, 0, 0);
    return 0;
  }
  const fs::path home =
      fs::temp_directory_path() / ("triv.bench.home." + std::to_string(::getpid()));
  bench::Least floor, first, normal;
  bool failed = false;
  const auto add = [&failed](bench::Least& least, double ms) {
    if (ms < 0) failed = true;
    else least.Add(ms);
  };
  for (int run = 0; run < bench::kRuns; ++run) {
    LanguageOnly(home);
    add(floor, StartToIdle(floorProgram, home));
    LanguageOnly(home);
    add(first, StartToIdle(program, home));
    add(normal, StartToIdle(program, home));
  }
  fs::remove_all(home);
  std::printf("smallest Qt window program to idle  %.1f ms\n", floor.ms);
  std::printf("first start to idle                 %.1f ms\n", first.ms);
  std::printf("normal start to idle                %.1f ms%s\n", normal.ms,
              failed ? "  (SOME STARTS NEVER ANSWERED)" : "");
  bench::Row("first start (ms)", 0, first.ms, floor.ms, 0, "< 400 ms", !failed && first.ms < 400);
  // The floor of a normal start is the start-up pause the program keeps on purpose.
  bench::Row("normal start (ms)", 0, normal.ms, 200, 0, "< 300 ms", !failed && normal.ms < 300);
  return failed ? 1 : 0;
}
