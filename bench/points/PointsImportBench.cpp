// Import of a 50,000-racer points list in the published web layout (saved in UTF-8, as the
// international body's web lists are) into the pick database, against `sqlite3 .import` of
// the same file where the sqlite3 program is installed. Each side runs in a child process
// of its own, so that its peak memory (ru_maxrss) is its own; each figure is the least of
// five runs. The program's time is that of the import alone (its process start is not the
// import's), sqlite3's that of the whole process. Targets: at most 1.5 times sqlite3's
// time, and a peak memory under 25 MB.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/Headless.h"
#include "BenchSupport.h"

#include "common/DialogHost.h"
#include "common/TextHelpers.h"
#include "platform/Text.h"
#include "points/PointsImport.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceChooser.h"
#include "racefile/RaceState.h"

namespace {

constexpr int kRacers = 50000;

// Answers the reader's one question: No, the categories stay as the list gives them.
class Answers : public common::DialogHost {
 public:
  int MessageBox(const std::string&, int, const std::string&) override { return 1; }
  std::string InputBox(const std::string&, const std::string&, const std::string&) override {
    return "";
  }
  int QueryBox(const common::QueryBoxView& view, std::string*) override {
    return view.prompt.find("Calculate Category") != std::string::npos ? 1 : 0;
  }
  std::string QueryList(const std::string&, const std::vector<std::string>&, int) override {
    return "";
  }
};

std::string ListText() {
  std::string text =
      "\xEF\xBB\xBF"
      "Listid,Listname,Listpublished,Published,Sectorcode,Status,Competitorid,Fiscode,Lastname,"
      "Firstname,Nationcode,Gender,Birthdate,Skiclub,Nationalcode,Competitorname,Birthyear,"
      "Calculationdate,DHpoints,DHpos,DHSta,SLpoints,SLpos,SLSta,GSpoints,GSpos,GSSta,SGpoints,"
      "SGpos,SGSta,ACpoints,ACpos,ACSta\r\n";
  const char* last[] = {"B\xC3\x89LANGER", "M\xC3\x9CLLER", "SMITH", "ODERMATT",
                        "C\xC3\x94T\xC3\x89"};
  const char* first[] = {"\xC3\x89milie", "J\xC3\xBCrgen", "John", "Marco", "Anne"};
  for (int i = 0; i < kRacers; ++i) {
    const std::string n = std::to_string(i);
    const std::string points = std::to_string(i % 990) + "." + std::to_string(i % 100);
    text += "301,FIS list,1,1,AL,O," + n + "," + std::to_string(100000 + i) + "," + last[i % 5] +
            n + "," + first[i % 5] + ",CAN," + (i % 2 ? "M" : "W") + ",2000-01-01,Club,," +
            last[i % 5] + n + " " + first[i % 5] + "," + std::to_string(1980 + i % 30) +
            ",2025-01-10," + points + ",1,," + points + ",1,," + points + ",1,," + points + ",1,," +
            points + ",1,\r\n";
  }
  return text;
}

// What a child process gave: its time in ms, its peak memory in kB, its output, whether it
// ended well.
struct ChildRun {
  double ms = 0;
  long maxRssKb = 0;
  std::string output;
  bool ok = false;
};

// Runs program with arguments (no shell) and waits for it; its standard output is kept.
ChildRun RunChild(const std::vector<std::string>& args) {
  ChildRun run;
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return run;
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const auto start = bench::Clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(pipeFds[1], STDOUT_FILENO);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(pipeFds[1]);
  char buffer[4096];
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
    run.output.append(buffer, static_cast<size_t>(n));
  ::close(pipeFds[0]);
  int status = 0;
  struct rusage usage {};
  if (pid > 0 && ::wait4(pid, &status, 0, &usage) == pid) {
    run.ms = bench::Milliseconds(start);
    run.maxRssKb = usage.ru_maxrss;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  return run;
}

bool HasSqlite3() {
  const char* path = std::getenv("PATH");
  std::string rest = path ? path : "/usr/bin";
  for (size_t at = 0; at <= rest.size();) {
    const size_t end = std::min(rest.find(':', at), rest.size());
    if (::access((rest.substr(at, end - at) + "/sqlite3").c_str(), X_OK) == 0) return true;
    at = end + 1;
  }
  return false;
}

// The child: imports list into the pick database of a race in its folder, and prints the
// import's time in ms first, then what it made and its peak memory before the import.
int ImportOnce(const std::string& list) {
  namespace fs = std::filesystem;
  common::Headless = true;
  Answers answers;
  common::SetDialogHost(&answers);
  racefile::RaceFolder = fs::path(list).parent_path().string() + "/";
  racefile::RaceName = "BENCH";
  racefile::RaceOpen = true;
  racefile::RaceLevel = "FIS";
  racefile::RaceDiscipline = " S";
  racefile::RaceGender = "B";
  shell::SetFileDialogHandler([&list](const shell::FileDialogRequest&) { return list; });

  struct rusage usage {};
  ::getrusage(RUSAGE_SELF, &usage);
  const long baselineKb = usage.ru_maxrss;
  const auto start = bench::Clock::now();
  const std::string answer = points::LoadPointsListToDatabase();
  const double ms = bench::Milliseconds(start);
  const long long rows = points::PointsRecordset ? points::PointsRecordset->RecordCount() : 0;
  std::printf("%.3f ms, %lld rows, %zu picker lines, %s, peak before the import %.1f MB\n", ms,
              rows, points::PickRacerLines.size(), answer.c_str(), baselineKb / 1024.0);
  points::ReleasePickDatabase(true);
  common::SetDialogHost(nullptr);
  return answer == "Okay" && rows == kRacers ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (argc == 3 && std::string(argv[1]) == "--import") return ImportOnce(argv[2]);

  char pattern[] = "/tmp/triv-bench.XXXXXX";
  const fs::path dir = mkdtemp(pattern);
  const std::string list = (dir / "FIS-web-list.csv").string();
  std::ofstream(list, std::ios::binary) << ListText();

  bench::Least import, importRss;
  double wholeProcess = 0;
  bool failed = false;
  for (int run = 0; run < bench::kRuns; ++run) {
    const ChildRun child = RunChild({"/proc/self/exe", "--import", list});
    if (!child.ok) failed = true;
    if (run == 0) std::printf("program: %s", child.output.c_str());
    import.Add(std::atof(child.output.c_str()));
    importRss.Add(static_cast<double>(child.maxRssKb));
    wholeProcess = run == 0 ? child.ms : std::min(wholeProcess, child.ms);
  }
  bench::Least sqlite, sqliteRss;
  if (HasSqlite3()) {
    for (int run = 0; run < bench::kRuns; ++run) {
      const std::string db = (dir / "sqlite3.db").string();
      fs::remove(db);
      const ChildRun child = RunChild({"sqlite3", db, ".import --csv " + list + " PointsList"});
      if (!child.ok) failed = true;
      sqlite.Add(child.ms);
      sqliteRss.Add(static_cast<double>(child.maxRssKb));
    }
  }
  std::printf(
      "PointsImport: %d racers imported in %.1f ms (whole process %.1f ms), peak %.1f MB%s\n",
      kRacers, import.ms, wholeProcess, importRss.ms / 1024, failed ? "  FAILED" : "");
  if (sqlite.any) {
    std::printf("sqlite3 .import of the same file: %.1f ms, peak %.1f MB\n", sqlite.ms,
                sqliteRss.ms / 1024);
  } else {
    std::printf("sqlite3 not installed: no floor\n");
  }
  bench::Row("points import", kRacers, import.ms, sqlite.ms, 1.5);
  const double mb = importRss.ms / 1024;
  bench::Row("points import, peak MB", kRacers, mb, sqliteRss.ms / 1024, 0, "< 25 MB", mb < 25);
  fs::remove_all(dir);
  return failed ? 1 : 0;
}
