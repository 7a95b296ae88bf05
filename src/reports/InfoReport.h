#pragma once
// Information reports: short paged lists of problems or results, written one ready-made
// line at a time. The writer pages by itself: page 1 holds 57 counted lines, later pages
// 63; each page has a head (banner lines and title on page 1, a rule, the heading) and a
// foot (title, rule, program and version, race name, the race's footer texts, form feed).
// The report goes to the report file of RptId (the draw and bib checks use "RACERBIB",
// code TMP) unless a file is named. The later-page length of regular reports
// (RptNextPageLen) is left as it was.
//
// Caller: set RptId; page = 0; PrintInfoLine for every line; when page > 0 EndInfoPage
// with the same title, margin and width; close RptFileNo; show the viewer.
#include <array>
#include <string>

namespace reports {

// The five banner texts of a report (index 0..4 for banner 1..5).
using InfoBanners = std::array<std::string, 5>;

// Line limits of an information report's pages.
constexpr int kInfoFirstPageLen = 57;
constexpr int kInfoNextPageLen = 63;

// Writes one body line, starting the report (page 0) or a new page first when needed.
// Run-time errors: error 9 is passed over, others go to the error dialog.
void PrintInfoLine(const InfoBanners& banners, const std::string& title, const std::string& heading,
                   const std::string& line, int& page, int margin, int width, int& lineCount,
                   const std::string& file = "");

// The page head; on page 1 it opens the report file first.
void StartInfoPage(const InfoBanners& banners, const std::string& title, const std::string& heading,
                   int page, int margin, int width, int& lineCount, const std::string& file);

// The page foot; adds 1 to page.
void EndInfoPage(const std::string& title, int& page, int margin, int width, int& lineCount);

// The banners most information reports carry: "T R I V E N K O", "S K I   R A C E ...",
// a blank, "INFORMATION REPORT" and the given fifth text.
InfoBanners StandardInfoBanners(const std::string& fifth = "");

}  // namespace reports
