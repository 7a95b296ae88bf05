// Import of a 50,000-racer points list in the published web layout (saved in UTF-8, as the
// international body's web lists are) into the pick database, timed. With an argument
// naming a file, the imported rows are also written there as comma-separated values with
// a heading line (UTF-8, as the table keeps its texts), so that the same rows can be timed
// through `sqlite3 <db> ".import --csv --skip 1 <file> PickRacers"`.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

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

std::string Csv(const std::string& text) {
  return "\"" + text + "\"";  // the texts hold no double quote
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  common::Headless = true;
  Answers answers;
  common::SetDialogHost(&answers);

  char pattern[] = "/tmp/triv-bench.XXXXXX";
  const fs::path dir = mkdtemp(pattern);
  const std::string list = (dir / "FIS-web-list.csv").string();
  std::ofstream(list, std::ios::binary) << ListText();
  racefile::RaceFolder = dir.string() + "/";
  racefile::RaceName = "BENCH";
  racefile::RaceOpen = true;
  racefile::RaceLevel = "FIS";
  racefile::RaceDiscipline = " S";
  racefile::RaceGender = "B";
  shell::SetFileDialogHandler([&list](const shell::FileDialogRequest&) { return list; });

  const auto start = std::chrono::steady_clock::now();
  const std::string answer = points::LoadPointsListToDatabase();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const long long rows = points::PointsRecordset ? points::PointsRecordset->RecordCount() : 0;
  std::printf(
      "PointsImport: %d racers read and imported in %.3f s (%s, %lld rows, %zu picker lines)\n",
      kRacers, seconds, answer.c_str(), rows, points::PickRacerLines.size());

  if (argc > 1 && points::PointsRecordset) {
    std::ofstream out(argv[1], std::ios::binary);
    out << "Nam,Nat,Clb,Cat,Crd,Gdr,BYr,pDH,pSL,pGS,pSG,pSC,pSX,rSX,pKK,Grp,Crd2\n";
    auto& t = *points::PointsRecordset;
    for (t.MoveFirst(); !t.EndOfFile(); t.MoveNext()) {
      std::string line;
      for (const auto& f : t.Fields()) {
        const auto v = t.Value(f.name);
        if (!line.empty()) line += ",";
        line += f.type == platform::DbFieldType::Text ? Csv(platform::Cp1252ToUtf8(v.AsText()))
                                                      : v.AsText();
      }
      out << line << "\n";
    }
  }
  points::ReleasePickDatabase(true);
  common::SetDialogHost(nullptr);
  fs::remove_all(dir);
  return answer == "Okay" && rows == kRacers ? 0 : 1;
}
