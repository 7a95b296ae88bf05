#pragma once
// A race folder with the fixture header, the page defaults in the settings store and the
// report state of a fresh start, for the report engine's tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/FileNumbers.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "reports/PageSettings.h"
#include "reports/PageWriter.h"
#include "reports/ReportState.h"
#include "session/ShellState.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace reportstest {

inline std::string DataFile(const std::string& name) {
  return std::string(TRIV_TEST_DATA) + "/reports/" + name;
}

// The pieces of a report file between its form feeds (the text after the last one too).
inline std::vector<std::string> SplitPages(const std::string& bytes) {
  std::vector<std::string> pages(1);
  for (char c : bytes) {
    if (c == '\f') pages.emplace_back();
    else pages.back() += c;
  }
  return pages;
}

// The CR LF lines of a text; a text not ending in CR LF has its last piece as a line.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
    lines.push_back(text.substr(start, at - start));
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

class ReportsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetAllState();
    std::filesystem::copy_file(DataFile("SL1.HDR"), dir.file("SL1.HDR"));
    racefile::RaceFolder = dir.folder();
    racefile::RaceName = "SL1";
    racefile::RaceOpen = true;
    racefile::RaceCodex = "1234";
    shell::VersionText = "1.0.0";
    reports::ApplyPageDefaults();
  }
  void TearDown() override { testsupport::ResetAllState(); }

  std::string Path(const std::string& extension) const { return dir.file("SL1." + extension); }

  // A regular report of `lines` body lines "LINE n", written the way every report writer
  // pages: body until the counter reaches RptPageLen, then foot and a new head.
  void WriteReport(const std::string& id, int lines, int width = 83, int margin = 5) {
    reports::RptId = id;
    reports::RptWidth = width;
    reports::RptMargin = margin;
    reports::RptPageLen = reports::RptFirstPageLen;
    int page = 1, count = 0;
    const std::string title = "COMPETITOR LIST";
    ASSERT_EQ(reports::StartReportPage(title, page, margin, width, count), 0);
    for (int i = 1; i <= lines; ++i) {
      if (count >= reports::RptPageLen) {
        reports::EndReportPage(id, page, margin, width, count);
        reports::StartReportPage(title, page, margin, width, count);
      }
      reports::WriteReportLine(reports::RptFileNo, margin, "LINE " + std::to_string(i));
      ++count;
    }
    reports::EndReportPage(id, page, margin, width, count);
    (void)common::CloseFile(reports::RptFileNo);
  }

  testsupport::TempDir dir;
  testsupport::ScriptedDialogs dialogs;
};

}  // namespace reportstest
