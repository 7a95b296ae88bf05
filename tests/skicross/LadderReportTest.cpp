#include "skicross/LadderReport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <vector>

#include "LadderRace.h"
#include "common/StringTable.h"
#include "platform/Process.h"
#include "platform/Settings.h"
#include "platform/Text.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "session/ShellState.h"
#include "skicross/LadderFile.h"
#include "skicross/LadderOutput.h"
#include "skicross/SXLadder.h"

using namespace skicross;
namespace fs = std::filesystem;

namespace {

const std::string kComplete = "PDF Report Complete Click Okay to view it.";
const std::string kNotMade = "The PDF ladder report could not be made";
const std::string kScriptName = "R&D <script>x</script> {Racer8_01_2}";
const std::string kScriptHtml = "R&amp;D &lt;script&gt;x&lt;/script&gt; {Racer8_01_2}";

// What a stand-in converter does: writes its arguments beside itself, then the PDF.
enum class Converter { Writes, ExitsWithOne, Hangs, WritesNothing, WritesEmpty, Missing };

class LadderReportTest : public sxtest::LadderRaceTest {
 protected:
  void SetUp() override {
    LadderRaceTest::SetUp();
    racefile::RaceGender = "M";
    racefile::LadderCode = "M32";
    shell::ProgramFolder = std::string(TRIV_SOURCE_DIR) + "/src/resources/programdata/";
    platform::SetDocumentOpener([this](const std::string& path) {
      opened.push_back(path);
      return true;
    });
  }

  // A program folder of our own whose templates hold only the given text (with a mark of
  // the template's size in front).
  void OwnTemplates(const std::string& body) {
    const std::string prog = tmp.folder() + "prog/";
    fs::create_directories(prog + "SXRpt/CSS");
    for (const char* size : {"32", "16", "8"})
      testsupport::WriteFileBytes(prog + "SXRpt/" + size + "-4.html",
                                  std::string("T") + size + "|" + body);
    shell::ProgramFolder = prog;
  }

  // A shell script standing in for the converter, chosen by the setting.
  void UseConverter(Converter kind) {
    const std::string script = tmp.folder() + "conv/fake converter.sh";
    fs::create_directories(tmp.folder() + "conv");
    std::string text =
        "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/args.txt\"\n"
        "for last; do :; done\n";
    switch (kind) {
      case Converter::Writes: text += "printf '%%PDF-1.4\\n' > \"$last\"\n"; break;
      case Converter::ExitsWithOne: text += "printf '%%PDF-1.4\\n' > \"$last\"\nexit 1\n"; break;
      case Converter::Hangs: text += "exec sleep 30\n"; break;
      case Converter::WritesNothing: break;
      case Converter::WritesEmpty: text += ": > \"$last\"\n"; break;
      case Converter::Missing: break;
    }
    if (kind != Converter::Missing) {
      testsupport::WriteFileBytes(script, text);
      fs::permissions(script, fs::perms::owner_all);
    }
    platform::SaveSetting(common::kProgramTitle, "Settings", kPdfConverterSetting,
                          kind == Converter::Missing ? tmp.folder() + "conv/none" : script);
  }
  std::string ConverterArguments() const {
    return testsupport::ReadFileBytes(tmp.folder() + "conv/args.txt");
  }

  std::string Html(const std::string& name) const {
    const std::string bytes = testsupport::ReadFileBytes(tmp.file(name));
    // Written whole with one line end after the text.
    EXPECT_GE(bytes.size(), 2u);
    if (bytes.size() >= 2) EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    return bytes.size() >= 2 ? bytes.substr(0, bytes.size() - 2) : bytes;
  }

  // Print Full of the ladder file fixture of a full ladder of 32.
  void PrintFullOf32() {
    CopyOf("report/SX1-M32.MRC", "SX1-M32.MRC");
    CurrentLadder.PrintLadder(tmp.file("SX1-M32.MRC"));
  }

  std::vector<std::string> opened;
};

// A ladder file with the given racers (heat, slot, seed, name, place, status) and texts.
void WriteLadder(
    const std::string& path,
    const std::vector<std::tuple<int, int, int, std::string, int, std::string>>& racers) {
  for (const auto& [heat, slot, seed, name, place, status] : racers) {
    LadderFields f;
    f[1] = std::to_string(seed);
    f[2] = std::to_string(300 + seed);
    f[3] = std::to_string(place);
    f[4] = status;
    WriteLadderRecord(path, static_cast<int16_t>(heat), static_cast<int16_t>(slot), f);
    LadderFields r;
    r[10] = name;
    r[11] = "SUI";
    r[12] = "U16";
    WriteLadderRecord(path, 100, static_cast<int16_t>(seed), r);
  }
}

TEST_F(LadderReportTest, PrintFullOfALadderOf32GivesItsGoldenReport) {
  UseConverter(Converter::Writes);
  PrintFullOf32();

  std::string html = Html("SX1-M32-TMPLDRRPT.HTML");
  // The style sheet is a file address in the program folder.
  const std::string css = "file://" + fs::path(shell::ProgramFolder).lexically_normal().string() +
                          "SXRpt/CSS/SkierCross.css";
  EXPECT_NE(html.find("href=\"" + css + "\""), std::string::npos) << css;
  html = std::regex_replace(html, std::regex("file://[^\"]*/SXRpt/CSS/SkierCross\\.css"),
                            "file:///PROGRAM/SXRpt/CSS/SkierCross.css");
  const std::string golden = Fixture("report/SX1-M32-TMPLDRRPT.HTML");
  if (std::getenv("TRIV_UPDATE_GOLDEN")) testsupport::WriteFileBytes(golden, html);
  EXPECT_EQ(html, testsupport::ReadFileBytes(golden));

  // Names go in as UTF-8, escaped once; nothing the operator typed becomes markup.
  EXPECT_NE(html.find(kScriptHtml), std::string::npos);
  EXPECT_EQ(html.find("<script"), std::string::npos);
  EXPECT_NE(html.find(platform::Cp1252ToUtf8("DUB\xC9 \xC9lo\xEFse")), std::string::npos);

  // Converted beside the ladder file, confirmed, then shown.
  EXPECT_EQ(ConverterArguments(),
            "-q\n-O\nLandscape\n-B\n8\n-T\n8\n--disable-javascript\n--disable-local-file-access\n"
            "--allow\n" +
                shell::ProgramFolder + "SXRpt/\n" + tmp.file("SX1-M32-TMPLDRRPT.HTML") + "\n" +
                tmp.file("SX1-M32-LDRRPT.pdf") + "\n");
  ASSERT_EQ(dialogs->Views().size(), 1u);
  const common::QueryBoxView& notice = dialogs->Views()[0];
  EXPECT_EQ(notice.prompt, kComplete);
  EXPECT_EQ(notice.title, common::GetResString(1101));
  EXPECT_EQ(notice.buttons[1], common::GetResString(1082));
  EXPECT_EQ(opened, std::vector<std::string>{tmp.file("SX1-M32-LDRRPT.pdf")});
  // The ladder file is only read.
  EXPECT_EQ(testsupport::ReadFileBytes(tmp.file("SX1-M32.MRC")),
            FixtureBytes("report/SX1-M32.MRC"));
}

TEST_F(LadderReportTest, PlaceholdersOfAFullLadder) {
  // Each "{...}" of the template, in order, with what Print Full of the fixture puts there.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"{HEAT1}", "21"},  // heat numbers from 21; the keys keep the heat's own number
      {"{HEAT8}", "28"},
      {"{HEAT9}", "9"},    // blank start number
      {"{HEAT13}", "13"},  // "0"
      {"{HEAT15}", "41"},
      {"{HEAT16}", "42"},
      {"{Racer8_01_1}", "RACER 01"},
      {"{Colour8_01_1}", "Red"},
      {"{Racer8_01_3}", kScriptHtml},  // stays as typed, its braces not filled again
      {"{Rank8_01_3}", "17"},
      {"{BIB8_01_3}", "217"},
      {"{Nat8_01_3}", "CAN/C17"},
      {"{Place8_01_3}", "2"},
      {"{Colour8_01_3}", "Blue"},
      {"{Place8_01_4}", "DNS"},  // seed 32 did not start
      {"{Colour8_01_4}", "Yellow"},
      {"{FinishBib1_8_01}", "201"},
      {"{FinishBib2_8_01}", "217"},
      {"{FinishBib1_4_09}", "217"},
      {"{FinishBib2_2_14}", "202"},
      // A non-starter of the quarter-finals without seed: found by bib, no rank, last.
      {"{Racer4_12_4}", "RACER 15"},
      {"{Rank4_12_4}", " "},
      {"{Place4_12_4}", "DNS"},
      // Small final: places 5 to 8.
      {"{FinishBIB1_1_15}", "206"},
      {"{FinishName1_1_15}", "RACER 06"},
      {"{FinishRank1_1_15}", "5"},
      {"{FinishRank4_1_15}", "8"},
      {"{FinishName4_1_15}", "RACER 04"},
      {"{FinishName1_1_16}", platform::Cp1252ToUtf8("DUB\xC9 \xC9lo\xEFse")},
      {"{FinishName2_1_16}", kScriptHtml},
      {"{FinishRank3_1_16}", "3"},
      {"{HDR1}", "Title One"},
      {"{HDR5}", "Title Five"},
      {"{FT3}", "Footer Three"},
      {"{VERSION}", "Trivenko 1.0.0"},
      {"{VERSION2}", "SX1"},
      // Not placeholders of ours, or not whole: left as they stand.
      {"{Nope}", "{Nope}"},
      {"{rank8_01_1}", "{rank8_01_1}"},
      {"{{HEAT1}", "{21"},
      {"{HEAT1", "{HEAT1"},
  };
  std::string body, expected;
  for (const auto& [placeholder, value] : cases) {
    body += placeholder + "|";
    expected += value + "|";
  }
  // A placeholder that occurs twice is filled twice.
  body += "{HEAT16}{HEAT16}";
  expected += "4242";
  OwnTemplates(body);
  UseConverter(Converter::Writes);
  PrintFullOf32();
  EXPECT_EQ(Html("SX1-M32-TMPLDRRPT.HTML"), "T32|" + expected);
}

TEST_F(LadderReportTest, TheLadderSizeChoosesTheTemplate) {
  OwnTemplates(
      "{Racer4_09_1}/{Rank4_09_4}/{Racer4_09_4}/{BIB4_09_4}/{Place4_09_4}/{Colour4_09_4}/"
      "{Racer2_13_1}/{Racer8_01_1}/{HEAT1}");
  UseConverter(Converter::Writes);
  struct Case {
    std::string file;
    std::vector<std::tuple<int, int, int, std::string, int, std::string>> racers;
    std::string expected;
  };
  const std::vector<Case> cases = {
      // A ladder of 16 whose first quarter-final holds three racers: the empty position
      // comes last, "????" and yellow.
      {"SX1-M16.MRC",
       {{9, 1, 9, "NINE", 3, ""}, {9, 2, 1, "ONE", 1, ""}, {9, 3, 16, "SIXTEEN", 2, ""}},
       "T16|ONE/????/// /Yellow///1"},
      {"SX1-M08.MRC", {{13, 1, 1, "SEMI", 1, ""}}, "T8|//// //SEMI//1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    WriteLadder(tmp.file(c.file), c.racers);
    CurrentLadder.PrintLadder(tmp.file(c.file));
    const std::string base = c.file.substr(0, c.file.find('.'));
    EXPECT_EQ(Html(base + "-TMPLDRRPT.HTML"), c.expected);
    EXPECT_EQ(opened.back(), tmp.file(base + "-LDRRPT.pdf"));
  }
}

TEST_F(LadderReportTest, AFailedConversionShowsAMessageAndNoViewer) {
  const struct {
    Converter kind;
    std::string why;
  } cases[] = {
      {Converter::ExitsWithOne, "exit code 1"},
      {Converter::Hangs, "no answer within 1 seconds"},
      {Converter::WritesNothing, "no PDF file was written"},
      {Converter::WritesEmpty, "no PDF file was written"},
      {Converter::Missing, ""},
  };
  PdfConverterTimeoutSeconds = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    NewDialogs();
    UseConverter(c.kind);
    // A PDF of an earlier report does not pass for this one.
    testsupport::WriteFileBytes(tmp.file("SX1-M32-LDRRPT.pdf"), "%PDF old");
    PrintFullOf32();
    ASSERT_EQ(dialogs->Prompts().size(), 1u);
    const std::string& message = dialogs->Prompts()[0];
    EXPECT_EQ(message.rfind(kNotMade, 0), 0u) << message;
    EXPECT_NE(message.find(c.why), std::string::npos) << message;
    EXPECT_NE(message.find(tmp.file("SX1-M32-TMPLDRRPT.HTML")), std::string::npos);
    EXPECT_EQ(dialogs->Views()[0].title, common::GetResString(1102));
    EXPECT_FALSE(dialogs->WasAsked(kComplete));
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(fs::exists(tmp.file("SX1-M32-TMPLDRRPT.HTML")));
    EXPECT_FALSE(fs::exists(tmp.file("SX1-M32-LDRRPT.pdf")));
  }
}

TEST_F(LadderReportTest, AMissingTemplateOrConverterIsToldAndNothingIsShown) {
  // No converter on the path and none chosen.
  const char* oldPath = std::getenv("PATH");
  const std::string savedPath = oldPath ? oldPath : "";
  setenv("PATH", tmp.folder().c_str(), 1);
  PrintFullOf32();
  setenv("PATH", savedPath.c_str(), 1);
  ASSERT_EQ(dialogs->Prompts().size(), 1u);
  EXPECT_NE(dialogs->Prompts()[0].find("wkhtmltopdf was not found"), std::string::npos);
  EXPECT_TRUE(fs::exists(tmp.file("SX1-M32-TMPLDRRPT.HTML")));

  // No template: nothing is written.
  NewDialogs();
  fs::remove(tmp.file("SX1-M32-TMPLDRRPT.HTML"));
  UseConverter(Converter::Writes);
  shell::ProgramFolder = tmp.folder() + "empty/";
  PrintFullOf32();
  ASSERT_EQ(dialogs->Prompts().size(), 1u);
  EXPECT_NE(dialogs->Prompts()[0].find(tmp.folder() + "empty/SXRpt/32-4.html"), std::string::npos);
  EXPECT_FALSE(fs::exists(tmp.file("SX1-M32-TMPLDRRPT.HTML")));
  EXPECT_FALSE(fs::exists(tmp.folder() + "conv/args.txt"));
  EXPECT_TRUE(opened.empty());
}

TEST_F(LadderReportTest, CreatePrintsTheLadderTheRanksGive) {
  // Each "{...}" of the template, in order, with what Create puts there.
  struct Case {
    std::string code;
    int racers;
    std::vector<std::string> heatStarts;  // empty: standard heat numbers
    std::vector<std::pair<std::string, std::string>> values;
  };
  const std::vector<Case> cases = {
      {"M16",
       16,
       {},
       {{"{Racer4_09_1}", "RACER 1"},
        {"{Rank4_09_1}", "   1"},  // as the ladder holds them
        {"{BIB4_09_1}", "21 "},
        {"{Colour4_09_1}", "Red"},
        {"{Racer4_09_4}", "RACER 16"},
        {"{Place4_09_1}", " "},  // nothing raced yet
        {"{FinishBib1_4_09}", ""},
        {"{Racer2_13_1}", ""},  // later rounds are empty
        {"{Place2_13_1}", " "},
        {"{FinishName1_1_16}", ""},
        {"{FinishRank1_1_15}", ""},
        {"{HEAT9}", "9"},
        {"{HEAT16}", "16"},
        {"{HDR1}", "ALPINE SKI CLUB MONT-TREMBLANT"},
        {"{FT1}", "TIMING BY ALGE TDC 8001"},
        {"{VERSION}", "9.8.7"},
        {"{VERSION2}", "SX1"}}},
      // Twelve racers in a ladder of 32: the open seeds come last in their heats.
      {"M32",
       12,
       {"21", "29", "33", "35"},
       {{"{Racer8_01_1}", "RACER 1"},
        {"{Racer8_01_2}", ""},
        {"{Rank8_01_2}", "????"},
        {"{Colour8_01_4}", "Yellow"},
        {"{Racer4_09_1}", ""},
        {"{HEAT1}", "21"},
        {"{HEAT8}", "28"},
        {"{HEAT9}", "29"},
        {"{HEAT13}", "33"},
        {"{HEAT15}", "35"},
        {"{HEAT16}", "36"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    NewDialogs();
    opened.clear();
    fs::remove(tmp.file("SX1-TMPLDRRPT.HTML"));
    std::string body, expected;
    for (const auto& [placeholder, value] : c.values) {
      body += placeholder + "|";
      expected += value + "|";
    }
    OwnTemplates(body);
    UseConverter(Converter::Writes);
    Header("M", c.code);
    WriteRacers(Ranked(c.racers, c.code));
    if (c.heatStarts.empty()) {
      dialogs->Answer("Will the Heat numbers be standard?", "1");
    } else {
      dialogs->Answer("Will the Heat numbers be standard?", "0");
      for (size_t i = 0; i < c.heatStarts.size(); ++i)
        dialogs->Answer("starting heat number for Round " + std::to_string(i + 1), c.heatStarts[i]);
    }
    CurrentLadder.PrintLadderMemory();
    EXPECT_EQ(Html("SX1-TMPLDRRPT.HTML"), "T" + c.code.substr(1) + "|" + expected);
    EXPECT_EQ(opened, std::vector<std::string>{tmp.file("SX1-LDRRPT.pdf")});
    EXPECT_TRUE(dialogs->WasAsked(kComplete));
    // The race's files and the exchange folder are left alone.
    EXPECT_FALSE(fs::exists(tmp.file("SX1-" + c.code + ".MRC")));
    EXPECT_TRUE(fs::is_empty(Exchange()));
  }
}

TEST_F(LadderReportTest, CreateStopsWhenTheLadderCannotBeBuilt) {
  UseConverter(Converter::Writes);
  Header("M", "M16");
  std::vector<sxtest::LadderRacer> racers = Ranked(10, "M16");
  racers[3].slotCode = "~~~~~~~~";  // a racer without his place in the ladder
  WriteRacers(racers);
  CurrentLadder.AddracerNum(9, 1, "LEFT OVER", "1", "", "1", "", "", 1);
  CurrentLadder.PrintLadderMemory();
  EXPECT_FALSE(LadderBuildOk);
  EXPECT_FALSE(dialogs->WasAsked("Will the Heat numbers be standard?"));
  EXPECT_FALSE(fs::exists(tmp.file("SX1-TMPLDRRPT.HTML")));
  EXPECT_FALSE(fs::exists(tmp.folder() + "conv/args.txt"));
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(CurrentLadder.Heat(9).IsEmpty());
}

// The report as a browser reads it and as the real converter prints it.
class LadderReportToolsTest : public LadderReportTest {
 protected:
  static bool Have(const std::string& program) { return !platform::FindProgram(program).empty(); }
  // The program's standard output (through a small wrapper that keeps it in a file).
  std::string Capture(const std::string& program, const std::vector<std::string>& arguments) {
    const std::string out = tmp.file("captured.txt");
    const std::string wrapper = tmp.file("capture.sh");
    testsupport::WriteFileBytes(wrapper, "#!/bin/sh\nout=\"$1\"; shift\nexec \"$@\" > \"$out\"\n");
    fs::permissions(wrapper, fs::perms::owner_all);
    std::vector<std::string> args = {out, platform::FindProgram(program)};
    args.insert(args.end(), arguments.begin(), arguments.end());
    const platform::ProcessResult run = platform::RunProgram(wrapper, args, 120000);
    EXPECT_TRUE(run.finished && run.exitCode == 0) << program << ": " << run.error;
    return testsupport::ReadFileBytes(out);
  }
};

TEST_F(LadderReportToolsTest, ABrowserFindsNoScriptAndNoPlaceholder) {
  if (!Have("chromium-headless-shell")) GTEST_SKIP() << "chromium-headless-shell not installed";
  UseConverter(Converter::Writes);
  PrintFullOf32();
  const std::string dom =
      Capture("chromium-headless-shell",
              {"--no-sandbox", "--disable-gpu", "--user-data-dir=" + tmp.folder() + "browser",
               "--disable-background-networking", "--no-first-run", "--dump-dom",
               "file://" + tmp.file("SX1-M32-TMPLDRRPT.HTML")});
  ASSERT_NE(dom.find("RACER 01"), std::string::npos);
  EXPECT_EQ(dom.find("<script"), std::string::npos);
  // The name comes back as text (the browser writes it escaped again).
  EXPECT_NE(dom.find(kScriptHtml), std::string::npos);
  // Apart from the name's own braces no placeholder is left.
  std::string rest = dom;
  for (size_t at; (at = rest.find("{Racer8_01_2}")) != std::string::npos;) rest.erase(at, 13);
  EXPECT_FALSE(std::regex_search(rest, std::regex("\\{[A-Za-z]+[0-9_]*\\}")));
}

TEST_F(LadderReportToolsTest, TheConverterPrintsALandscapePageWithTheNames) {
  if (!Have("wkhtmltopdf") || !Have("pdfinfo") || !Have("pdftotext"))
    GTEST_SKIP() << "wkhtmltopdf or poppler-utils not installed";
  PrintFullOf32();
  ASSERT_EQ(dialogs->Prompts(), std::vector<std::string>{kComplete});
  const std::string pdf = tmp.file("SX1-M32-LDRRPT.pdf");
  ASSERT_EQ(opened, std::vector<std::string>{pdf});

  const std::string info = Capture("pdfinfo", {pdf});
  std::smatch m;
  ASSERT_TRUE(std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)"))) << info;
  EXPECT_EQ(m[1].str(), "1") << info;
  ASSERT_TRUE(std::regex_search(info, m, std::regex("Page size:\\s+([0-9.]+) x ([0-9.]+)")))
      << info;
  EXPECT_GT(std::stod(m[1].str()), std::stod(m[2].str())) << "not landscape: " << info;

  const std::string text = Capture("pdftotext", {"-enc", "UTF-8", pdf, "-"});
  for (const std::string& expected :
       {std::string("RACER 01"), std::string("RACER 32"), kScriptName,
        platform::Cp1252ToUtf8("DUB\xC9 \xC9lo\xEFse"), std::string("Title One"), std::string("21"),
        std::string("42")})
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
}

}  // namespace
