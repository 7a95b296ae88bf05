/*
 * Turns the heats of an SXLadder into an HTML page and then a PDF. Two routes fill the heats, one
 * from a ladder file and one from memory through LdrOut, and both end in WriteHtmlLadder. That
 * method picks a template by which rounds hold racers, builds a table from placeholder to value
 * and substitutes it into the page. The page is saved before the external converter runs, so a
 * failed conversion still leaves the operator the HTML. The heats must be loaded and their empty
 * slots moved beforehand, because both the template choice and the values read them.
 */
#include "skicross/LadderReport.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/Paths.h"
#include "common/StringTable.h"
#include "platform/Process.h"
#include "platform/Settings.h"
#include "platform/Text.h"
#include "racefile/RaceState.h"
#include "session/ShellState.h"
#include "skicross/LadderOutput.h"
#include "skicross/SXLadder.h"

namespace skicross {

// Multiplied by 1000 as an int when the converter starts, so 120 becomes 120000; a value above
// 2147483 would not fit.
int PdfConverterTimeoutSeconds = 120;

namespace {

namespace fs = std::filesystem;

// Numbers of texts in the string table: the two box titles and the button.
constexpr int kTitleMessage = 1101;
constexpr int kTitleError = 1102;
constexpr int kOkay = 1082;

// A value from memory (Windows-1252) as HTML text: UTF-8, markup characters escaped.
std::string HtmlText(const std::string& cp1252) {
  // After this conversion the loop can work byte by byte: the bytes of a multi-byte UTF-8
  // character are 0x80 or higher and cannot match one of the five markup characters.
  const std::string utf8 = platform::Cp1252ToUtf8(cp1252);
  std::string out;
  out.reserve(utf8.size());
  for (const char c : utf8) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

// "file://" and the path's UTF-8 bytes, each byte that is not plainly safe as %XX.
std::string FileUrl(const std::string& cp1252Path) {
  static const char* hex = "0123456789ABCDEF";
  std::string url = "file://";
  for (const char ch : platform::Cp1252ToUtf8(cp1252Path)) {
    // Unsigned, so that a byte from 0x80 up gives a table index of 8 to 15 and not a negative one.
    // The byte C3 shifts to 12, the digit C, and its low half is 3, which gives %C3.
    const auto c = static_cast<unsigned char>(ch);
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
    if (plain) {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += hex[c >> 4];
      url += hex[c & 15];
    }
  }
  return url;
}

std::string TwoDigits(int n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); }

// One pass over the template: every "{...}" that names a value is replaced by it; the
// values themselves are never searched again, so a name that looks like a placeholder
// stays as typed.
std::string ReplacePlaceholders(const std::string& text,
                                const std::map<std::string, std::string>& values) {
  std::string out;
  out.reserve(text.size() * 2);
  size_t i = 0;
  while (i < text.size()) {
    const size_t open = text.find('{', i);
    if (open == std::string::npos) {
      out.append(text, i, std::string::npos);
      break;
    }
    out.append(text, i, open - i);
    const size_t close = text.find('}', open + 1);
    const size_t nextOpen = text.find('{', open + 1);
    // A pair counts when no second opening brace lies inside it. In "{a{HDR1}" the first brace is
    // copied as text and the search resumes at "a", so {HDR1} is still found.
    if (close != std::string::npos && (nextOpen == std::string::npos || nextOpen > close)) {
      const auto hit = values.find(text.substr(open, close - open + 1));
      if (hit != values.end()) {
        out += hit->second;
        i = close + 1;
        continue;
      }
    }
    // No known placeholder starts here. One brace goes out and the scan moves on by one character,
    // which keeps the braces of style rules or scripts in a template intact.
    out += '{';
    i = open + 1;
  }
  return out;
}

bool ReadWholeFile(const std::string& path, std::string& text) {
  // Binary mode, so that the template's line ends and UTF-8 bytes reach the page unaltered.
  std::ifstream in(fs::path(common::NativePath(path)), std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// Adds a closing line end, and turns a RunError into false so that WriteHtmlLadder can show its
// own message; exceptions of other types pass through.
bool WriteWholeFile(const std::string& path, const std::string& text) {
  try {
    common::WriteWholeFile(path, text + "\r\n");
  } catch (const common::RunError&) {
    return false;
  }
  return true;
}

void ShowError(const std::string& text) {
  common::QueryBox(text, common::GetResString(kTitleError), "", common::GetResString(kOkay));
}

// The setting wins without a check that the program exists; the search runs when it is empty.
// ConvertLadderToPdf takes an empty result as not found.
std::string ConverterPath() {
  const std::string chosen =
      platform::GetSetting(common::kProgramTitle, "Settings", kPdfConverterSetting);
  if (!chosen.empty()) return chosen;
  return platform::FindProgram("wkhtmltopdf");
}

}  // namespace

std::string LadderTemplateFolder() { return shell::ProgramFolder + "SXRpt/"; }

void ResetLadderReportState() { PdfConverterTimeoutSeconds = 120; }

// The heats are cleared before the load so that no earlier ladder shows through, and empty slots
// are moved before the page reads the slots by position.
void SXLadder::PrintLadder(const std::string& path) {
  ClearAllHeats();
  LoadHeatsFromFile(path);
  MoveEmptySlotsDown();
  LoadFileTexts(path);
  WriteHtmlLadder(path);
}

// LdrOut takes the place of the file load. If it stopped for want of qualification results, the
// method ends before a page or PDF is touched. The empty path makes WriteHtmlLadder name the
// report after the race.
void SXLadder::PrintLadderMemory() {
  ClearAllHeats();
  LdrOut(true);
  if (!LadderBuildOk) return;
  MoveEmptySlotsDown();
  LoadLadderHeader();
  HeatNumbering();
  WriteHtmlLadder("");
}

// A number outside 1 to 4 gives an empty text, so the placeholder vanishes from the page instead
// of staying visible.
std::string SXLadder::HeatColourName(int16_t colour) {
  switch (colour) {
    case 1: return "Red";
    case 2: return "Green";
    case 3: return "Blue";
    case 4: return "Yellow";
    default: return "";
  }
}

void SXLadder::FillHeaderPlaceholders(PlaceholderValues& values) const {
  values["{CSSFILELOCATION}"] = HtmlText(FileUrl(LadderTemplateFolder() + "CSS/SkierCross.css"));
  for (size_t i = 1; i <= 5; ++i)
    values["{HDR" + std::to_string(i) + "}"] = HtmlText(TitleLines[i]);
  for (size_t i = 1; i <= 3; ++i)
    values["{FT" + std::to_string(i) + "}"] = HtmlText(FooterLines[i]);
  values["{VERSION}"] = HtmlText(VersionText);
  values["{VERSION2}"] = HtmlText(VersionText2);
}

void SXLadder::FillHeatPlaceholders(PlaceholderValues& values) const {
  for (int n = 1; n <= 16; ++n) {
    const SXHeat& heat = heats_[static_cast<size_t>(n)];
    // First part of the placeholder keys: heats 1 to 8 give 8, 9 to 12 give 4, 13 and 14 give 2,
    // 15 and 16 give 1.
    const int round = n <= 8 ? 8 : n <= 12 ? 4 : n <= 14 ? 2 : 1;
    const std::string hh = TwoDigits(n);
    for (int16_t p = 1; p <= 4; ++p) {
      // Heat 9, slot 2 gives "4_09_2}" and so {BIB4_09_2}. The templates must spell the keys
      // exactly like this, as the lookup is case-sensitive.
      const std::string key = std::to_string(round) + "_" + hh + "_" + std::to_string(p) + "}";
      values["{Rank" + key] = HtmlText(heat.returnracerrank(p));
      values["{BIB" + key] = HtmlText(heat.returnracerbib(p));
      values["{Racer" + key] = HtmlText(heat.returnracername(p));
      values["{Nat" + key] = HtmlText(heat.returnracernat(p));
      values["{Place" + key] = HtmlText(heat.returnracerplace(p));
      // Needs no escaping, since HeatColourName returns one of its own fixed words.
      values["{Colour" + key] = HeatColourName(heat.returnracercolour(p));
    }
    values["{HEAT" + std::to_string(n) + "}"] = std::to_string(heat.getDisplayNumber());
    // Heats 1 to 14 offer two finishers, the last two heats four. The spelling differs too:
    // {FinishBib1_4_09} for heat 9, but {FinishBIB1_1_15} for heat 15.
    if (n <= 14) {
      const std::string tail = "_" + std::to_string(round) + "_" + hh + "}";
      values["{FinishBib1" + tail] = HtmlText(heat.returnFinishBib(1));
      values["{FinishBib2" + tail] = HtmlText(heat.returnFinishBib(2));
    } else {
      for (int16_t q = 1; q <= 4; ++q) {
        const std::string tail = std::to_string(q) + "_1_" + std::to_string(n) + "}";
        values["{FinishBIB" + tail] = HtmlText(heat.returnFinishBib(q));
        values["{FinishName" + tail] = HtmlText(heat.returnFinishName(q));
        values["{FinishRank" + tail] = HtmlText(heat.returnFinishPlace(q));
      }
    }
  }
}

void SXLadder::WriteHtmlLadder(const std::string& path) {
  const std::string base =
      path.empty() ? racefile::RaceFolder + racefile::RaceName : common::StripExtension(path);
  // The earliest round with racers tells the size: with heat 1 empty and heat 9 filled the
  // template is 16-4.html, with both empty it is 8-4.html.
  RoundOfEightFlag = !heats_[1].IsEmpty();
  QuarterFinalFlag = !heats_[9].IsEmpty();
  const std::string templatePath = LadderTemplateFolder() + (RoundOfEightFlag   ? "32-4.html"
                                                             : QuarterFinalFlag ? "16-4.html"
                                                                                : "8-4.html");

  std::string page;
  // Stops before anything is written, so the files of an earlier report stay as they were.
  if (!ReadWholeFile(templatePath, page)) {
    ShowError("The ladder report template " + templatePath + " could not be read.");
    return;
  }
  PlaceholderValues values;
  FillHeaderPlaceholders(values);
  FillHeatPlaceholders(values);
  const std::string htmlPath = common::AddExt(base + "-TMPLDRRPT", "HTML");
  if (!WriteWholeFile(htmlPath, ReplacePlaceholders(page, values))) {
    ShowError("The ladder report " + htmlPath + " could not be written.");
    return;
  }
  ConvertLadderToPdf(htmlPath, common::AddExt(base + "-LDRRPT", "pdf"));
}

void SXLadder::ConvertLadderToPdf(const std::string& htmlPath, const std::string& pdfPath) {
  const std::string converter = ConverterPath();
  if (converter.empty()) {
    ShowError("The PDF converter wkhtmltopdf was not found. The ladder report is in " + htmlPath +
              ".");
    return;
  }
  // A PDF left by an earlier report must not pass for this one.
  std::error_code ec;
  fs::remove(fs::path(common::NativePath(pdfPath)), ec);

  // Local file access is closed except for the template folder, which must stay allowed because
  // the page links its style sheet there by a file URL. The input page and the PDF path come last,
  // in that order.
  const std::vector<std::string> arguments = {"-q",
                                              "-O",
                                              "Landscape",
                                              "-B",
                                              "8",
                                              "-T",
                                              "8",
                                              "--disable-javascript",
                                              "--disable-local-file-access",
                                              "--allow",
                                              LadderTemplateFolder(),
                                              htmlPath,
                                              pdfPath};
  // Without a display the converter draws on Qt's offscreen platform.
  std::vector<std::pair<std::string, std::string>> environment;
  if (!platform::HasDisplay()) environment.emplace_back("QT_QPA_PLATFORM", "offscreen");
  const platform::ProcessResult run =
      platform::RunProgram(converter, arguments, PdfConverterTimeoutSeconds * 1000, environment);

  const fs::path pdf(common::NativePath(pdfPath));
  // The order matters: file_size reports a failure as a huge number that would pass the test for
  // more than 0, so the error code is read after it.
  const bool made = fs::is_regular_file(pdf, ec) && fs::file_size(pdf, ec) > 0 && !ec;
  if (!run.finished || run.exitCode != 0 || !made) {
    std::string why = run.error;
    if (why.empty()) why = "no PDF file was written";
    // Whatever a failed run left is no report.
    fs::remove(pdf, ec);
    ShowError("The PDF ladder report could not be made (" + why + "). The HTML report is in " +
              htmlPath + ".");
    return;
  }
  common::QueryBox("PDF Report Complete Click Okay to view it.",
                   common::GetResString(kTitleMessage), "", common::GetResString(kOkay));
  // Without a viewer the PDF still stays in place, and the message gives its path.
  if (!platform::OpenDocument(pdfPath)) ShowError("No program was found to show " + pdfPath + ".");
}

}  // namespace skicross
