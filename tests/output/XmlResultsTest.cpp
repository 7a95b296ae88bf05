// The XML results file in both variants: expected files, the document read back with Qt's
// parser (element order and values), the questions and refusals, escaping, and that no
// refusal writes or touches a file.
#include "output/XmlResults.h"

#include <QDomDocument>
#include <QFile>
#include <QString>
#include <filesystem>
#include <regex>

#include "OutputFixture.h"
#include "common/Errors.h"
#include "output/XmlFrame.h"
#include "platform/Settings.h"
#include "points/ParaFactors.h"
#include "racefile/RaceStateFile.h"
#include "support/ReadOnlyFolder.h"

namespace {

std::string Sd6Line(const std::string& gender, const std::string& rank, const std::string& bib,
                    const std::string& start, const std::string& code, const std::string& last,
                    const std::string& first, const std::string& year, const std::string& nation,
                    const std::string& total, const std::string& points, const std::string& run1,
                    const std::string& run2, const std::string& card = "",
                    const std::string& club = "") {
  return "1;" + gender + ";QLF;" + rank + ";" + bib + ";" + start + ";" + code + ";" + last + ";" +
         first + ";" + year + ";" + nation + ";;" + total + ";" + points + ";" + run1 + ";" + run2 +
         ";" + card + ";;" + club;
}

// The element's own text (its first text child), UTF-8.
std::string Text(const QDomElement& e) { return e.text().toStdString(); }

std::vector<std::string> ChildNames(const QDomElement& e) {
  std::vector<std::string> names;
  for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
    names.push_back(c.tagName().toStdString());
  return names;
}

std::vector<QDomElement> Children(const QDomElement& e, const QString& name) {
  std::vector<QDomElement> list;
  for (QDomElement c = e.firstChildElement(name); !c.isNull(); c = c.nextSiblingElement(name))
    list.push_back(c);
  return list;
}

class XmlResultsTest : public outtest::OutputTest {
 protected:
  void SetUp() override {
    OutputTest::SetUp();
    common::LoadMessageTable();
    Forerunners({"A.SETTER CAN", "B.S\xC9TTER CAN", "F.ONE CAN", "F.TWO CAN", "G.THREE CAN", "", "",
                 "", "", "", "", "", "", "", "45/43", "44 / 42", "10:00", "13:00"});
    Weather("SUNNY", "HARD PACKED", "-5", "-2");
    Lines("SD2", {"12.34", "10.00", "1010"});
    Lines("SD3", {"N", "N"});
    dialogs.Answer("Is Save Location Correct", "2");
    dialogs.Answer("TIMER & MODEL", "ALGE S4");
  }

  void FisRace(const std::string& fisChoice = "Command1", bool answerPointsList = true) {
    Header("FIS", " G", "F", "12-11-2025/MONT-TREMBLANT, QC/CANADA");
    racefile::RaceLevel = "FIS";
    Jury({{"J.DOE CAN"},
          {""},
          {"R.REF CAN"},
          {"C.CHIEF CAN"},
          {"A.ASSIST CAN"},
          {"S.START CAN"},
          {"F.FINISH CAN"},
          {"C.COURSE CAN"},
          {"R.ADMIN CAN"},
          {"T.TIMING CAN"}},
         {"", "", "", "", "1650", "", "1300", "", "", "", "", "", "", "", "12.345.01", "", "", ""},
         "CAN1234.567");
    // Bibs from 11 with bib 12 skipped: no bib equals its run-1 start position.
    Lines("SD6", {Sd6Line("F", "1", "14", "3", "105001", "ALPHA", "Anna", "2001", "CAN", "1:31.35",
                          "0.00", "45.10", "46.25"),
                  Sd6Line("F", "2", "11", "1", "105002", "BRAVO", "Bea", "2002", "AUT", "1:32.00",
                          "7.99", "46.00", "46.00"),
                  Sd6Line("F", "3", "13", "2", "105003", "CHARLIE", "Cl.ara", "2003", "SUI",
                          "1:32.00", "7.99", "45.50", "46.50"),
                  Sd6Line("F", "4", "15", "4", "105004", "DELTA", "Dora", "2004", "ITA", "1:33.10",
                          "17.62", "46.10", "47.00")});
    Lines("SD7", {"1;F;DSQ2;17;19;8;105009;GOLF;Gina;2001;CAN;25.00;;;045.50;;;;",
                  "1;F;DNS1;;17;6;105007;ECHO;Eva;2002;AUT;30.00;;;;;;;",
                  "1;F;NPS2;;20;9;105010;HOTEL;Hana;2002;CAN;40.00;;;071.48;;;;",
                  "1;F;DNF1;;18;7;105008;FOXTROT;Fay;2003;USA;35.00;;;;;;;"});
    dialogs.Answer("HOST NATION", "CAN");
    dialogs.Answer("CLASSIFICATION", "FIS");
    dialogs.Answer("frmOptFIS", fisChoice, 1);
    if (answerPointsList) dialogs.Answer("FIS Points List", "7", 1);
  }

  // Racers of the national race: BRAVO did not start run 1 (his run-2 position stays
  // from an earlier order), ECHO is out of run 1 without a run-2 position.
  static std::vector<outtest::Racer> NatRacers() {
    std::vector<outtest::Racer> r(5);
    r[0].name = "ALPHA Al", r[0].bib = "34", r[0].start = "12", r[0].start2 = "2";
    r[1].name = "BRAVO Bo", r[1].bib = "5", r[1].start = "3", r[1].start2 = "3";
    r[1].status1 = "DNS";
    r[2].name = "GONE", r[2].deleted = true;
    r[3].name = "CHARLIE Cy", r[3].bib = "7", r[3].start = "4", r[3].start2 = "1";
    r[3].status2 = "DNS", r[3].run2 = 12.5f;
    r[4].name = "ECHO Ed", r[4].bib = "9", r[4].start = "5", r[4].start2 = " ";
    r[4].status1 = "DNF";
    return r;
  }

  void NatRace(const std::string& codex = "BC.1234") {
    Header("NAT", " S", "M", "05-01-2026/MONT-TREMBLANT, QC");
    Jury({{"J.DOE CAN", "12345"},
          {""},
          {"R.REF CAN"},
          {"C.CHIEF CAN", "222"},
          {"A.ASSIST CAN"},
          {"S.START CAN"},
          {"F.FINISH CAN"},
          {"C.COURSE CAN"},
          {"R.ADMIN CAN"},
          {"T.TIMING CAN"}},
         {"", "", "", "", "0450", "", "0300", "", "", "", "", "", "", "", "12.345.01", "", "", ""},
         codex);
    Racers(NatRacers());
    Lines("SD6", {Sd6Line("M", "1", "34", "12", "", "ALPHA", "Al", "2001", "", "1:28.90", "0.00",
                          "83.40", "05.50", "1000034", "ABC"),
                  Sd6Line("M", "2", "7", "4", "", "CHARLIE", "Cy", "2002", "", "1:30.00", "9.00",
                          "45.00", "45.00", "1000007", "XYZ")});
    Lines("SD7", {"1;M;DNS1;;5;3;;BRAVO;Bo;2003;;;;;;;1000005;;ABC",
                  "1;M;DNF2;;8;8;;DELTA;Di;2004;;;;;044.00;;1000008;;ABC"});
    dialogs.Answer("HOST CLUB", "ABC");
    dialogs.Answer("National Points List", "007");
  }

  std::string Output(const std::string& name) const {
    return testsupport::ReadFileBytes(out.file(name));
  }
  bool OutputExists(const std::string& name) const {
    return std::filesystem::exists(out.file(name));
  }

  QDomElement Parse(const std::string& name) {
    QDomDocument doc;
    const std::string bytes = Output(name);
    QString error;
    int line = 0, column = 0;
    const bool parsed = doc.setContent(QByteArray(bytes.data(), static_cast<int>(bytes.size())),
                                       &error, &line, &column);
    EXPECT_TRUE(parsed) << error.toStdString() << " line " << line;
    document = doc;
    return document.documentElement();
  }

  // The file's form: declaration first, CR LF between lines, tab indentation, no BOM and
  // no line end after the last line.
  void ExpectFileForm(const std::string& bytes) const {
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Fisresults>\r\n", 0), 0u);
    EXPECT_NE(bytes.back(), '\n');
    EXPECT_EQ(bytes.find("\n\r"), std::string::npos);
    for (size_t p = bytes.find('\n'); p != std::string::npos; p = bytes.find('\n', p + 1))
      EXPECT_EQ(bytes[p - 1], '\r');
    EXPECT_NE(bytes.find("\r\n\t\t<"), std::string::npos);
  }

  QDomDocument document;
};

TEST_F(XmlResultsTest, InternationalFileOfAWomensGiantSlalom) {
  FisRace();
  output::XMLOUT_FIS();
  ASSERT_TRUE(OutputExists("CAN1234.xml"))
      << (dialogs.Prompts().empty() ? "" : dialogs.Prompts().back());
  const std::string bytes = Output("CAN1234.xml");
  ExpectGolden(bytes, "CAN1234.xml");
  ExpectFileForm(bytes);
  EXPECT_EQ(Count("End of XML FILE OUTPUT"), 1);
  // Nation, folder, category, frmOptFIS, timer, points list, end: no warning on the way.
  EXPECT_EQ(dialogs.Prompts().size(), 7u);
  EXPECT_EQ(shell::PointsListUsed, "7");

  const QDomElement root = Parse("CAN1234.xml");
  EXPECT_EQ(root.tagName().toStdString(), "Fisresults");
  EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"Raceheader", "AL_race"}));
  const QDomElement header = root.firstChildElement("Raceheader");
  EXPECT_EQ(header.attribute("Sector").toStdString(), "AL");
  EXPECT_EQ(header.attribute("Gender").toStdString(), "W");
  EXPECT_EQ(ChildNames(header),
            (std::vector<std::string>{"Season", "Codex", "Nation", "Discipline", "Category", "Type",
                                      "Racedate", "Eventname", "Place", "TD"}));
  EXPECT_EQ(Text(header.firstChildElement("Season")), "2026");
  EXPECT_EQ(Text(header.firstChildElement("Codex")), "1234");
  EXPECT_EQ(Text(header.firstChildElement("Discipline")), "GS");
  EXPECT_EQ(Text(header.firstChildElement("Category")), "FIS");
  EXPECT_EQ(Text(header.firstChildElement("Place")), "MONT-TREMBLANT, QC");
  const QDomElement date = header.firstChildElement("Racedate");
  EXPECT_EQ(Text(date.firstChildElement("Day")), "12");
  EXPECT_EQ(Text(date.firstChildElement("Month")), "11");
  EXPECT_EQ(Text(date.firstChildElement("Year")), "2025");
  const QDomElement td = header.firstChildElement("TD");
  EXPECT_EQ(td.attribute("Function").toStdString(), "Delegate");
  EXPECT_EQ(Text(td.firstChildElement("Tdnumber")), "567");
  EXPECT_EQ(Text(td.firstChildElement("Tdlastname")), "DOE");

  const QDomElement race = root.firstChildElement("AL_race");
  EXPECT_EQ(ChildNames(race),
            (std::vector<std::string>{"Jury", "Jury", "Jury", "Jury", "Jury", "Course", "Course",
                                      "AL_raceinfo", "AL_classified", "AL_notclassified"}));
  const auto course = Children(race, "Course");
  EXPECT_EQ(ChildNames(course[0]),
            (std::vector<std::string>{"Homologation", "Starttime", "Gates", "Turninggates",
                                      "Startelev", "Finishelev", "Coursesetter"}));
  EXPECT_EQ(Text(course[0].firstChildElement("Homologation")), "12/345/01");
  EXPECT_EQ(Text(course[0].firstChildElement("Startelev")), "1650");
  EXPECT_EQ(Text(course[1].firstChildElement("Turninggates")), "42");
  EXPECT_EQ(Text(course[1].firstChildElement("Coursesetter").firstChildElement("Lastname")),
            "SÉTTER");
  const QDomElement info = race.firstChildElement("AL_raceinfo");
  EXPECT_EQ(ChildNames(info),
            (std::vector<std::string>{"Snow", "Weather", "Temperaturestart", "Temperaturefinish",
                                      "Timingby", "Dataprocessingby", "Usedfislist",
                                      "Appliedpenalty", "Calculatedpenalty", "Fvalue"}));
  EXPECT_EQ(Text(info.firstChildElement("Appliedpenalty")), "10.00");
  EXPECT_EQ(Text(info.firstChildElement("Fvalue")), "1010");

  const auto ranked = Children(race.firstChildElement("AL_classified"), "AL_ranked");
  ASSERT_EQ(ranked.size(), 4u);
  std::vector<std::string> ranks;
  for (const auto& r : ranked) {
    ranks.push_back(Text(r.firstChildElement("Rank")));
    EXPECT_EQ(Text(r.firstChildElement("Competitor").firstChildElement("Gender")), "L");
    EXPECT_EQ(ChildNames(r.firstChildElement("AL_result")),
              (std::vector<std::string>{"Timerun1", "Timerun2", "Totaltime", "Racepoints"}));
  }
  EXPECT_EQ(ranks, (std::vector<std::string>{"1", "2", "2", "4"}));
  // The bib is the racer's bib, the order his run-1 start position.
  std::vector<std::string> bibs, orders;
  for (const auto& r : ranked) {
    bibs.push_back(Text(r.firstChildElement("Bib")));
    orders.push_back(Text(r.firstChildElement("Order")));
  }
  EXPECT_EQ(bibs, (std::vector<std::string>{"14", "11", "13", "15"}));
  EXPECT_EQ(orders, (std::vector<std::string>{"3", "1", "2", "4"}));
  EXPECT_EQ(Text(ranked[2].firstChildElement("Competitor").firstChildElement("Firstname")),
            "Clara");

  // Not classified: by status code, each racer once; a run-2 disqualification with gate;
  // a racer not permitted to start run 2; run-1 times in the form of the classified ones.
  const auto notRanked = Children(race.firstChildElement("AL_notclassified"), "AL_notranked");
  ASSERT_EQ(notRanked.size(), 4u);
  EXPECT_EQ(notRanked[0].attribute("Status").toStdString(), "DNS");
  EXPECT_EQ(notRanked[1].attribute("Status").toStdString(), "DNF");
  EXPECT_EQ(notRanked[2].attribute("Status").toStdString(), "DSQ");
  EXPECT_EQ(notRanked[3].attribute("Status").toStdString(), "NPS");
  EXPECT_EQ(Text(notRanked[2].firstChildElement("Run")), "2");
  EXPECT_EQ(Text(notRanked[2].firstChildElement("Gate")), "17");
  EXPECT_EQ(Text(notRanked[2].firstChildElement("Bib")), "19");
  EXPECT_EQ(Text(notRanked[2].firstChildElement("AL_result").firstChildElement("Timerun1")),
            "45.50");
  EXPECT_EQ(Text(notRanked[3].firstChildElement("Run")), "2");
  EXPECT_EQ(Text(notRanked[3].firstChildElement("Bib")), "20");
  EXPECT_EQ(Text(notRanked[3].firstChildElement("AL_result").firstChildElement("Timerun1")),
            "1:11.48");
  EXPECT_EQ(Text(notRanked[0].firstChildElement("AL_result").firstChildElement("Timerun1")),
            "0.00");
  EXPECT_EQ(Text(notRanked[0].firstChildElement("AL_result").firstChildElement("Timerun2")),
            "0.00");
}

TEST_F(XmlResultsTest, NationalFileWithStartListsNumbersAndParaLines) {
  NatRace();
  points::RaceParaFactors().SetParaActive();
  std::vector<outtest::Racer> r = NatRacers();
  r[0].group = "LW2", r[0].entered1 = 83.4f, r[0].entered2 = 5.5f;
  Racers(r);
  output::XMLOUT_NAT();
  ASSERT_TRUE(OutputExists("BC.1234.xml"));
  const std::string bytes = Output("BC.1234.xml");
  ExpectGolden(bytes, "BC.1234.xml");
  ExpectFileForm(bytes);
  EXPECT_NE(bytes.find("\r\n\t\t\t\t<Start order=\"12\">34</Start>\r\n"), std::string::npos);
  EXPECT_TRUE(shell::PointsListUsed.empty());

  const QDomElement root = Parse("BC.1234.xml");
  const QDomElement header = root.firstChildElement("Raceheader");
  EXPECT_EQ(Text(header.firstChildElement("Codex")), "BC.1234");
  EXPECT_EQ(Text(header.firstChildElement("Season")), "2026");
  EXPECT_EQ(Text(header.firstChildElement("Day")), "");
  EXPECT_EQ(Text(header.firstChildElement("Racedate").firstChildElement("Day")), "5");
  EXPECT_EQ(Text(header.firstChildElement("Racedate").firstChildElement("Month")), "1");
  EXPECT_EQ(Text(header.firstChildElement("TD").firstChildElement("NAT_num")), "12345");
  const QDomElement race = root.firstChildElement("AL_race");
  const auto jury = Children(race, "Jury");
  ASSERT_EQ(jury.size(), 7u);  // a slalom has no assistant referee
  EXPECT_EQ(Text(jury[0].firstChildElement("NAT_num")), "222");
  EXPECT_EQ(Text(jury[1].firstChildElement("NAT_num")), "00000");
  const auto course = Children(race, "Course");
  ASSERT_EQ(course.size(), 2u);
  EXPECT_EQ(ChildNames(course[0]),
            (std::vector<std::string>{"Homologation", "Starttime", "Gates", "Turninggates",
                                      "Startelev", "Finishelev", "Coursesetter", "Forerunner",
                                      "Forerunner", "Startorder"}));
  EXPECT_EQ(Children(course[1], "Forerunner").size(), 1u);
  EXPECT_EQ(Text(course[0].firstChildElement("Startelev")), "450");
  const auto starts1 = Children(course[0].firstChildElement("Startorder"), "Start");
  ASSERT_EQ(starts1.size(), 3u);  // DNS of run 1 and the deleted record left out
  EXPECT_EQ(starts1[0].attribute("order").toStdString(), "12");
  EXPECT_EQ(Text(starts1[0]), "34");
  // Run 2: neither the racer who did not start run 1 nor one without a run-2 position; the
  // run-2 DNS with a run-2 time stays.
  const auto starts2 = Children(course[1].firstChildElement("Startorder"), "Start");
  std::vector<std::string> bibs2;
  bibs2.reserve(starts2.size());
  for (const auto& s : starts2) bibs2.push_back(Text(s) + "@" + s.attribute("order").toStdString());
  EXPECT_EQ(bibs2, (std::vector<std::string>{"34@2", "7@1"}));
  const QDomElement info = race.firstChildElement("AL_raceinfo");
  EXPECT_EQ(Text(info.firstChildElement("Usednatlist")), "NAT7");
  EXPECT_EQ(Text(info.firstChildElement("Dataprocessingby")), "Q.V.X. Vovovi Inc.");
  EXPECT_EQ(Text(info.firstChildElement("Version")), "1.0.0");
  const auto ranked = Children(race.firstChildElement("AL_classified"), "AL_ranked");
  ASSERT_EQ(ranked.size(), 2u);
  const QDomElement result = ranked[0].firstChildElement("AL_result");
  EXPECT_EQ(Text(result.firstChildElement("ParaClass")), "LW2");
  EXPECT_EQ(Text(result.firstChildElement("Audit_Timerun1")), "1:23.40");
  EXPECT_EQ(Text(result.firstChildElement("Audit_Timerun2")), "05.50");
  EXPECT_EQ(Text(result.firstChildElement("Audit_TotalTime")), "1:28.90");
  EXPECT_TRUE(ranked[1].firstChildElement("AL_result").firstChildElement("ParaClass").isNull());
  EXPECT_EQ(Text(ranked[0].firstChildElement("Competitor").firstChildElement("Natcode")),
            "1000034");
  EXPECT_EQ(Text(ranked[0].firstChildElement("Competitor").firstChildElement("Nation")), "ABC");
  const auto notRanked = Children(race.firstChildElement("AL_notclassified"), "AL_notranked");
  ASSERT_EQ(notRanked.size(), 2u);
  EXPECT_EQ(notRanked[0].attribute("Status").toStdString(), "DNS");  // DNS1 without run-2 time
  EXPECT_EQ(Text(notRanked[0].firstChildElement("AL_result").firstChildElement("Timerun2")), "DNS");
  EXPECT_EQ(notRanked[1].attribute("Status").toStdString(), "DNF2");
  EXPECT_EQ(Text(notRanked[1].firstChildElement("AL_result").firstChildElement("Timerun1")),
            "44.00");
  EXPECT_EQ(Text(notRanked[1].firstChildElement("AL_result").firstChildElement("Timerun2")), "DNF");
}

// A season runs from July to June: a race in June belongs to the season ending that year.
TEST_F(XmlResultsTest, TheSeasonTurnsInJuly) {
  struct Case {
    const char *date, *day, *month, *season;
  };
  for (const Case& c :
       {Case{"30-06-2026/A", "30", "6", "2026"}, Case{"01-07-2026/A", "1", "7", "2027"},
        Case{"15-01-2026/A", "15", "1", "2026"}, Case{"31-12-2025/A", "31", "12", "2026"},
        Case{"05-06-2026", "5", "6", "2026"}}) {
    racefile::RaceDateLocation = c.date;
    const output::RaceDateParts d = output::RaceDate();
    EXPECT_EQ(d.season, c.season) << c.date;
    EXPECT_EQ(d.day, c.day) << c.date;
    EXPECT_EQ(d.month, c.month) << c.date;
  }
}

// Run 2's start order holds the racers the printed run-2 list numbers: not those the jury
// cut (DNQ) or a timing file gave DNQ, nor a racer out of run 1 kept at his run-1 position,
// unless he has a run-2 time; a league race's list numbers the kept racer too.
TEST_F(XmlResultsTest, RunTwoStartOrderHoldsThePrintedRunTwoStarters) {
  for (const bool league : {false, true}) {
    SCOPED_TRACE(league ? "league" : "national");
    NatRace();
    std::vector<outtest::Racer> r(6);
    r[0].name = "ALPHA Al", r[0].bib = "34", r[0].start = "12", r[0].start2 = "2";
    r[0].run1 = 45.0f;
    r[1].name = "CHARLIE Cy", r[1].bib = "7", r[1].start = "4", r[1].start2 = "1";
    r[1].run1 = 46.0f;
    r[2].name = "KILO Ko", r[2].bib = "40", r[2].start = "6", r[2].start2 = "31";
    r[2].run1 = 60.0f, r[2].status2 = "DNQ";  // beyond the jury's cut at 30
    r[3].name = "LIMA Li", r[3].bib = "41", r[3].start = "7", r[3].start2 = "3";
    r[3].run1 = 50.0f, r[3].status2 = "DNQ";  // from the timing file
    r[4].name = "MIKE Mo", r[4].bib = "42", r[4].start = "8", r[4].start2 = "4";
    r[4].status1 = "DSQ";  // kept at his run-1 position
    r[5].name = "NOVEMBER No", r[5].bib = "43", r[5].start = "9", r[5].start2 = "5";
    r[5].status1 = "DNF", r[5].run2 = 50.0f;  // kept, and he ran run 2
    Racers(r);
    if (league) Header("LGR", " S", "M", "05-01-2026/MONT-TREMBLANT, QC");
    output::XMLOUT_NAT();
    const std::string name = league ? "BC.xml" : "BC.1234.xml";  // the codex ends at its stop
    ASSERT_TRUE(OutputExists(name));
    const QDomElement race = Parse(name).firstChildElement("AL_race");
    const auto course = Children(race, "Course");
    ASSERT_EQ(course.size(), 2u);
    auto starts = [&](int run) {
      std::vector<std::string> bibs;
      for (const auto& s :
           Children(course[static_cast<size_t>(run - 1)].firstChildElement("Startorder"), "Start"))
        bibs.push_back(Text(s) + "@" + s.attribute("order").toStdString());
      return bibs;
    };
    EXPECT_EQ(starts(1),
              (std::vector<std::string>{"34@12", "7@4", "40@6", "41@7", "42@8", "43@9"}));
    if (league) EXPECT_EQ(starts(2), (std::vector<std::string>{"34@2", "7@1", "42@4", "43@5"}));
    else EXPECT_EQ(starts(2), (std::vector<std::string>{"34@2", "7@1", "43@5"}));
    std::filesystem::remove(out.file(name));
  }
}

TEST_F(XmlResultsTest, NationalCodexRule) {
  struct Case {
    std::string codex, file;  // file "" : refused
  };
  const Case cases[] = {
      {"NAT123", ""},  {"NAT12345678", ""},        {"XYZ1234", ""},
      {"NAT12A4", ""}, {"NAT-123", "NAT-123.xml"}, {"NAT1234.56", "NAT1234.56.xml"}};
  for (const Case& c : cases) {
    NatRace(c.codex);
    const int refusals = Count("National Codex WRONG");
    const int terminated = Count("REQUEST TERMINATED");
    output::XMLOUT_NAT();
    if (c.file.empty()) {
      EXPECT_EQ(Count("National Codex WRONG") - refusals, 1) << c.codex;
      EXPECT_EQ(Count("REQUEST TERMINATED") - terminated, 1) << c.codex;
      EXPECT_TRUE(std::filesystem::is_empty(out.folder())) << c.codex;
    } else {
      EXPECT_TRUE(OutputExists(c.file)) << c.codex;
    }
  }
}

TEST_F(XmlResultsTest, UnderscoreOfTheFolderStays) {
  NatRace();
  std::filesystem::create_directory(out.file("Race_Files"));
  folderAnswer = out.file("Race_Files");
  output::XMLOUT_NAT();
  EXPECT_TRUE(std::filesystem::exists(out.file("Race_Files/BC.1234.xml")));
  EXPECT_EQ(Count("Race_Files/BC.1234.xml"), 1);
}

TEST_F(XmlResultsTest, CodexThatCouldLeaveTheFolderIsRefused) {
  for (const std::string codex : {"../x1234.567", "AB/1234.56", "..1234567.1", "C:12345.678"}) {
    FisRace();
    Jury({{"J.DOE CAN"}}, {}, codex);
    const int fix = Count("FIX in HEADER");
    output::XMLOUT_FIS();
    EXPECT_EQ(Count("FIX in HEADER") - fix, 1) << codex;
  }
  EXPECT_TRUE(std::filesystem::is_empty(out.folder()));
  EXPECT_FALSE(std::filesystem::exists(dir.folder() + "x1234.xml"));
}

TEST_F(XmlResultsTest, EightCharacterFisCodexIsRefused) {
  FisRace();
  Jury({{"J.DOE CAN"}}, {}, "CAN12345");
  output::XMLOUT_FIS();
  EXPECT_EQ(Count("FIS Codex WRONG"), 1);
  EXPECT_EQ(Count("FIX in HEADER"), 1);
  EXPECT_EQ(Count("REQUEST TERMINATED"), 1);
  EXPECT_TRUE(std::filesystem::is_empty(out.folder()));
}

TEST_F(XmlResultsTest, RefusalsLeaveAnOlderFileAlone) {
  struct Case {
    std::string what, message;
  };
  const Case cases[] = {{"descending", "RACERS OUT OF ORDER"},
                        {"empty total", "MISSING TIME"},
                        {"no sd6", "RE-PRINT OFFICIAL RESULTS"},
                        {"category cancelled", "REQUEST TERMINATED"},
                        {"empty gender", "Please Check - BRAVO Bea"}};
  for (const Case& c : cases) {
    FisRace(c.what == "category cancelled" ? "Command2" : "Command1");
    testsupport::WriteFileBytes(out.file("CAN1234.xml"), "OLD");
    auto lines = ReadLines("SD6");
    if (c.what == "descending") {
      std::swap(lines[0], lines[3]);
      Lines("SD6", lines);
    } else if (c.what == "empty total") {
      Lines("SD6", {Sd6Line("F", "1", "3", "3", "105001", "ALPHA", "Anna", "2001", "CAN", "",
                            "0.00", "45.10", "46.25")});
    } else if (c.what == "no sd6") {
      std::filesystem::remove(Path("SD6"));
    } else if (c.what == "category cancelled") {
    } else {
      lines[1] = Sd6Line("", "2", "1", "1", "105002", "BRAVO", "Bea", "2002", "AUT", "1:32.00",
                         "7.99", "46.00", "46.00");
      Lines("SD6", lines);
    }
    const int before = Count(c.message);
    output::XMLOUT_FIS();
    EXPECT_EQ(Count(c.message) - before, 1) << c.what;
    EXPECT_EQ(Output("CAN1234.xml"), "OLD") << c.what;
  }
}

// An XML file that cannot be written whole ends the output without its closing notice and
// leaves the older file as it was, nothing beside it.
TEST_F(XmlResultsTest, AFailedWriteLeavesTheOlderFileAndNoEndNotice) {
  for (const outtest::FailingWrite& failing : outtest::FailingWrites(out.file("CAN1234.xml"))) {
    // The re-sorted SD7 of the race would meet a file size limit first.
    if (std::string(failing.what) == "a file size limit") continue;
    FisRace();
    testsupport::WriteFileBytes(out.file("CAN1234.xml"), "OLD");
    const int ended = Count("End of XML FILE OUTPUT");
    failing.begin();
    output::XMLOUT_FIS();
    failing.end();
    EXPECT_EQ(Count("End of XML FILE OUTPUT"), ended) << failing.what;
    EXPECT_EQ(Output("CAN1234.xml"), "OLD") << failing.what;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out.folder()),
                            std::filesystem::directory_iterator()),
              1)
        << failing.what;
  }
}

// On a read-only disk the file is not written, and the message names the file that could
// not be written and says the disk is read-only; an older file stays.
TEST_F(XmlResultsTest, OnAReadOnlyDiskTheMessageNamesTheFileAndTheCause) {
  for (const bool raceFolder : {true, false}) {
    SCOPED_TRACE(raceFolder ? "race folder read-only" : "output folder read-only");
    FisRace();
    testsupport::WriteFileBytes(out.file("CAN1234.xml"), "OLD");
    testsupport::ReadOnlyFolder readOnly(raceFolder ? dir.folder() : out.folder());
    if (!readOnly.Made()) GTEST_SKIP() << "no right to mount a folder read-only";
    const size_t asked = dialogs.Prompts().size();
    output::XMLOUT_FIS();
    std::string shown;
    for (size_t i = asked; i < dialogs.Prompts().size(); ++i) shown += dialogs.Prompts()[i] + "|";
    EXPECT_NE(shown.find(": the disk or folder is read-only"), std::string::npos) << shown;
    EXPECT_NE(shown.find(raceFolder ? dir.folder() : out.folder()), std::string::npos) << shown;
    EXPECT_EQ(Count("End of XML FILE OUTPUT"), 0);
    EXPECT_EQ(Output("CAN1234.xml"), "OLD");
  }
}

TEST_F(XmlResultsTest, CancelAtThePointsListKeepsTheNumberUsed) {
  FisRace("Command1", false);
  shell::PointsListUsed = "4";
  dialogs.AnswerInput("FIS Points List", "", 0);
  output::XMLOUT_FIS();
  EXPECT_EQ(shell::PointsListUsed, "4");
  EXPECT_FALSE(OutputExists("CAN1234.xml"));
}

TEST_F(XmlResultsTest, NamesWithMarkupCharactersComeBackWhole) {
  FisRace();
  Lines("SD6", {Sd6Line("F", "1", "3", "3", "105001", "R&D", "<\"O'Hara\">Zo\xEB\x01", "2001",
                        "CAN", "1:31.35", "0.00", "45.10", "46.25")});
  output::XMLOUT_FIS();
  const QDomElement root = Parse("CAN1234.xml");
  const QDomElement competitor = root.firstChildElement("AL_race")
                                     .firstChildElement("AL_classified")
                                     .firstChildElement("AL_ranked")
                                     .firstChildElement("Competitor");
  EXPECT_EQ(Text(competitor.firstChildElement("Lastname")), "R&D");
  EXPECT_EQ(competitor.firstChildElement("Firstname").text(),
            QString::fromUtf8("<\"O'Hara\">Zo\xC3\xAB"));
}

TEST_F(XmlResultsTest, CleanedNamesKeepAccents) {
  EXPECT_EQ(output::CleanName("J.O'Neil-M\xFCller, Jr."), "JO'Neil-M\xFCller Jr");
  EXPECT_EQ(output::XmlValue("a\tb<'\"&", false), "ab&lt;'&quot;&amp;");
  EXPECT_EQ(output::XmlValue("'", true), "&apos;");
}

TEST_F(XmlResultsTest, RankCheckComparesTotalsAsNumbers) {
  auto racer = [](const std::string& total) {
    std::array<std::string, 20> f{};
    f[4] = "9";
    f[13] = total;
    return f;
  };
  std::vector<std::array<std::string, 20>> racers = {racer("59.99"),    racer("1:00.00"),
                                                     racer("16:39.99"), racer("16:40.00"),
                                                     racer("16:40.00"), racer("1:00:00.00")};
  EXPECT_EQ(output::RankClassified(racers, true), 0);
  std::vector<std::string> ranks;
  ranks.reserve(racers.size());
  for (const auto& f : racers) ranks.push_back(f[4]);
  EXPECT_EQ(ranks, (std::vector<std::string>{"9", "2", "3", "4", "4", "6"}));
  racers = {racer("1:00:00.00"), racer("59:59.99")};
  EXPECT_EQ(output::RankClassified(racers, true), 108);
}

TEST_F(XmlResultsTest, SkiCrossFileHasFormatAttributesAndNoOrderCheck) {
  FisRace();
  Header("FIS", "SX", "M", "12-11-2025/NAKISKA");
  Lines("SD3", {"N", "Y"});
  auto lines = ReadLines("SD6");
  std::swap(lines[0], lines[3]);  // ranks as the ladder gives them, totals not ascending
  Lines("SD6", lines);
  std::filesystem::remove(Path("SD2"));
  dialogs.Answer("What was the Qualification", "Qualification");
  dialogs.Answer("Sub Type", "Two Run");
  dialogs.Answer("last phase", "Small Final");
  output::XMLOUT_FIS();
  ASSERT_TRUE(OutputExists("CAN1234.xml"));
  const std::string bytes = Output("CAN1234.xml");
  EXPECT_NE(bytes.find("<FS_race>"), std::string::npos);
  EXPECT_NE(bytes.find("\t\t\t<Qualificationformat Format=\"qualification\" Type=\"two-run\"/>"),
            std::string::npos);
  EXPECT_NE(bytes.find("\t\t\t<Finalformat Perheat=\"4\" Phase=\"smallfinal\"/>"),
            std::string::npos);
  EXPECT_EQ(bytes.find("Fvalue"), std::string::npos);
  EXPECT_EQ(bytes.find("<Course Run=\"2\">"), std::string::npos);
  const QDomElement root = Parse("CAN1234.xml");
  const auto ranked =
      Children(root.firstChildElement("FS_race").firstChildElement("FS_classified"), "FS_ranked");
  ASSERT_EQ(ranked.size(), 4u);
  EXPECT_EQ(Text(ranked[0].firstChildElement("Rank")), "4");
  EXPECT_FALSE(ranked[0].firstChildElement("FS_result").firstChildElement("Timerun1").isNull());
  // A ski cross racer not classified in run 1 has no result block.
  const auto notRanked = Children(
      root.firstChildElement("FS_race").firstChildElement("FS_notclassified"), "FS_notranked");
  ASSERT_FALSE(notRanked.empty());
  EXPECT_TRUE(notRanked[0].firstChildElement("FS_result").isNull());
}

TEST_F(XmlResultsTest, MissingValueNamesItsElement) {
  FisRace();
  Weather("SUNNY", "", "-5", "-2");
  output::XMLOUT_FIS();
  EXPECT_EQ(Count("<Snow> - XML INFORMATION IS MISSING"), 1);
  EXPECT_EQ(Count("REQUEST TERMINATED"), 1);
  EXPECT_FALSE(OutputExists("CAN1234.xml"));
}

TEST_F(XmlResultsTest, TwoRunSpeedRaceListsEachRacerOnce) {
  FisRace();
  Header("FIS", "SG", "F", "12-11-2025/LAKE LOUISE");
  Lines("SD3", {"Y", "N"});
  Lines("SD7", {"1;F;DNS1;;7;7;105007;ECHO;Eva;2002;AUT;30.00;;;;;;;",
                "1;F;DNS2;;8;8;105008;FOXTROT;Fay;2003;USA;35.00;;;045.00;;;;"});
  output::XMLOUT_FIS();
  const QDomElement root = Parse("CAN1234.xml");
  const auto notRanked = Children(
      root.firstChildElement("AL_race").firstChildElement("AL_notclassified"), "AL_notranked");
  ASSERT_EQ(notRanked.size(), 2u);
  EXPECT_EQ(Text(notRanked[0].firstChildElement("Run")), "1");
  EXPECT_EQ(Text(notRanked[0].firstChildElement("Bib")), "7");
  EXPECT_EQ(Text(notRanked[1].firstChildElement("Run")), "2");
  EXPECT_EQ(Text(notRanked[1].firstChildElement("Bib")), "8");
}

// A run-1 "not permitted to start" line (SD7 files of other writers hold it) is a
// not-ranked racer of run 1 in both files, not a racer left out; the national file keeps
// the run digit in its status.
TEST_F(XmlResultsTest, RacerNotPermittedToStartRunOneIsNotRanked) {
  struct Case {
    bool national;
    std::string file, sd7, status;
  };
  for (const Case& c :
       {Case{false, "CAN1234.xml", "1;F;NPS1;;21;10;105011;INDIA;Ida;2001;CAN;45.00;;;;;;;", "NPS"},
        Case{true, "BC.1234.xml", "1;M;NPS1;;21;10;;INDIA;Ida;2001;;;;;;;1000021;;ABC", "NPS1"}}) {
    SCOPED_TRACE(c.file);
    if (c.national) NatRace();
    else FisRace();
    Lines("SD7", {c.sd7});
    if (c.national) output::XMLOUT_NAT();
    else output::XMLOUT_FIS();
    const auto notRanked =
        Children(Parse(c.file).firstChildElement("AL_race").firstChildElement("AL_notclassified"),
                 "AL_notranked");
    ASSERT_EQ(notRanked.size(), 1u);
    EXPECT_EQ(notRanked[0].attribute("Status").toStdString(), c.status);
    EXPECT_EQ(Text(notRanked[0].firstChildElement("Run")), "1");
    EXPECT_EQ(Text(notRanked[0].firstChildElement("Bib")), "21");
  }
}

}  // namespace

namespace {

TEST_F(XmlResultsTest, StartChecksStopWithTheirMessage) {
  struct Case {
    std::string missing, message;
  };
  const Case cases[] = {{"SRS", "Series Races CAN NOT be Output"},
                        {"FOR", "COURSE SETTER & FORERUNNERS MISSING"},
                        {"WTH", "WEATHER INFORMATION MISSING"},
                        {"JRY", "JURY & TECH. DATA MISSING"}};
  for (const Case& c : cases) {
    NatRace();
    if (c.missing == "SRS") Header("SRS", " S", "M", "05-01-2026/X");
    else std::filesystem::remove(Path(c.missing));
    const int before = Count(c.message);
    output::XMLOUT_NAT();
    EXPECT_EQ(Count(c.message) - before, 1) << c.missing;
    Forerunners({"A.SETTER CAN", "B.SETTER CAN", "", "", "", "", "", "", "", "", "", "", "", "",
                 "45/43", "44/42", "10:00", "13:00"});
    Weather("SUNNY", "HARD PACKED", "-5", "-2");
  }
  EXPECT_EQ(Count("REQUEST TERMINATED"), 0);
  EXPECT_TRUE(std::filesystem::is_empty(out.folder()));
}

TEST_F(XmlResultsTest, RecreationalRaceWithoutOfficialResultsIsAskedToPrintThem) {
  NatRace("REC1234");
  std::filesystem::remove(Path("SD3"));
  output::XMLOUT_NAT();
  EXPECT_EQ(Count("Please PRINT the OFFICIAL Results FIRST"), 1);
  EXPECT_EQ(Count("REQUEST TERMINATED"), 1);
  EXPECT_FALSE(OutputExists("REC1234.xml"));
}

TEST_F(XmlResultsTest, RecreationalRaceHasNoPointsOrPenalties) {
  NatRace("REC1234");
  std::filesystem::remove(Path("SD2"));
  output::XMLOUT_NAT();
  ASSERT_TRUE(OutputExists("REC1234.xml"));
  const std::string bytes = Output("REC1234.xml");
  for (const char* name : {"Racepoints", "Usednatlist", "Appliedpenalty", "Fvalue"})
    EXPECT_EQ(bytes.find(name), std::string::npos) << name;
  EXPECT_EQ(Count("National Points List"), 0);
}

TEST_F(XmlResultsTest, ParaRacerMissingFromTheRacerFileEndsTheRunAtOnce) {
  NatRace();
  points::RaceParaFactors().SetParaActive();
  auto lines = ReadLines("SD6");
  lines[1] = Sd6Line("M", "2", "99", "4", "", "CHARLIE", "Cy", "2002", "", "1:30.00", "9.00",
                     "45.00", "45.00", "1000007", "XYZ");
  Lines("SD6", lines);
  output::XMLOUT_NAT();
  EXPECT_EQ(Count("Racer Could not be found in RCR File"), 1);
  EXPECT_EQ(Count("REQUEST TERMINATED"), 0);
  EXPECT_FALSE(OutputExists("BC.1234.xml"));
}

// Every element and attribute of an element tree: what a receiver would refuse, as
// "path: reason" lines.
void CollectRefusals(const QDomElement& e, const std::string& path, std::vector<std::string>& out) {
  static const std::regex runTime(R"(\d+:[0-5]\d\.\d\d|\d{1,2}\.\d\d)");
  static const std::regex statusWord("DNS|DNF|DSQ|DNQ|NPS");
  const std::string name = e.tagName().toStdString();
  const std::string here = path + "/" + name;
  const QDomNamedNodeMap attributes = e.attributes();
  for (int i = 0; i < attributes.count(); ++i)
    if (attributes.item(i).nodeValue().isEmpty())
      out.push_back(here + ": empty attribute " + attributes.item(i).nodeName().toStdString());
  if (e.firstChildElement().isNull()) {
    const std::string text = Text(e);
    // An empty-element tag carries its values in attributes.
    if (text.empty() && attributes.count() == 0) out.push_back(here + ": empty");
    const bool time = name.starts_with("Timerun") || name.starts_with("Audit_Time") ||
                      name == "Totaltime" || name == "Audit_TotalTime";
    // The national file writes the status word where a racer has no time of the run.
    if (time && !std::regex_match(text, runTime) &&
        !(name.starts_with("Timerun") && std::regex_match(text, statusWord)))
      out.push_back(here + ": time " + text);
  }
  for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
    CollectRefusals(c, here, out);
}

// Every XML file the tests keep as expected output: no empty element or attribute, every
// run and total time as the classified racers' (M:SS.hh or SS.hh).
TEST(GoldenXmlFiles, NoEmptyValueAndEveryTimeInOneForm) {
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(TRIV_TEST_DATA)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".xml") continue;
    ++files;
    const std::string bytes = testsupport::ReadFileBytes(entry.path().string());
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(QByteArray(bytes.data(), static_cast<int>(bytes.size()))))
        << entry.path();
    std::vector<std::string> refusals;
    CollectRefusals(doc.documentElement(), "", refusals);
    EXPECT_TRUE(refusals.empty()) << entry.path() << "\n"
                                  << [&] {
                                       std::string all;
                                       for (const std::string& r : refusals) all += r + "\n";
                                       return all;
                                     }();
  }
  EXPECT_GE(files, 7);
}

}  // namespace
