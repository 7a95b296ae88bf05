#pragma once
// The steps both run-time loaders share: the file and run questions, the start-list checks,
// the racer file prepared with its bib table, one line's bib, time and status matched to a
// racer and written with its status, gate, para factor and best-of time, the closing pass
// after run 1 and the report of racers without times.
//
// A load never leaves the racer file half-loaded: it works on a held work copy beside the
// racer file's target (common::WorkCopy) and only the end of the file renames the copy over it.
// Every stop (a message, a refused question, the error dialog) removes the copy, so the
// racer file and RecalcNeeded stay exactly as they were. RecalcNeeded is set when a load
// that wrote racers completes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/FileNumbers.h"

namespace results {

// What a format hands over for one line.
struct LoadLine {
  std::string bib;              // trimmed, a whole number 1..999
  std::string time = "000.00";  // the run's time, three integer digits and two decimals
  std::string status = "   ";   // FileStatusText of the run's status field
  bool noticeNotOnFile = true;  // a racer not on file gets text 1202
};

enum class LoadFormat { TimingFile, DescribedFile };

// Line states of a load.
enum LineState {
  kLineHandled = 0,
  kLineSkipped = 1,
  kLineBadForm = 2,
  kLoadStop = 3,
  kLoadAbort = 5
};

class RunTimeLoad {
 public:
  explicit RunTimeLoad(LoadFormat format) : format_(format) {}
  ~RunTimeLoad();  // an unfinished load is abandoned
  RunTimeLoad(const RunTimeLoad&) = delete;
  RunTimeLoad& operator=(const RunTimeLoad&) = delete;

  // The file dialog (title, filter) in the folder of "Last Path". Cancelled: the message
  // cancelMessage; empty file: message 59 for a timing file, else text 1297 with the kind
  // of file (emptyKind) and the file's name. Returns "" then.
  static std::string ChooseRunTimeFile(const std::string& title, const std::string& filter,
                                       int cancelMessage, const std::string& emptyKind = "");
  // Text 1297 "Indicated XnnnX FILE IS EMPTY" for the kind, the file's name below it.
  static void ShowEmptyFile(const std::string& kind, const std::string& path);
  // The lines of the run-time file: a UTF-8 byte-order mark at its start dropped; CR LF, CR
  // or LF ends a line. A file in an encoding the loaders cannot read (UTF-16, UTF-32) is
  // refused with text 9731 and the file's name. False when the load ended.
  bool ReadLines(const std::string& path, std::vector<std::string>& lines);
  // bibs: the bib and line number of every line the load takes. A bib that two lines give
  // ends the load before anything is stored: text 9730 names it and both lines, and false.
  bool CheckEachBibOnce(const std::vector<std::pair<std::string, int>>& bibs);

  // Text 2401: false on Cancel. Sets Run().
  bool AskRun();
  // The run's start lists (messages 57, 67, 54; the training question for run 2 of a
  // speed race). False when the load ends.
  bool CheckStartLists();
  // The work copy, the field table, the messages, the bib table and the copy opened under
  // racefile::RacerFileNo. False when the error dialog ended the load.
  bool PrepareRacerFile();

  // Common steps 1 to 9 for one line. False when the load has ended.
  bool HandleLine(const LoadLine& line);

  // The notice of a line that cannot be taken: the reason text, the line number and its
  // first 60 characters (LineExcerpt); "&Okay" skips the line (true), "E&xit" ends the
  // load (false).
  bool BadLineNotice(const std::string& reason, int lineNumber, const std::string& line);

  // A notice with "&Okay" and "E&xit" (texts 1416, 1417): true for Okay, false ends the load.
  bool SkipOrExit(const std::string& prompt);

  // The end of the file: closing pass after run 1, ReportMissingTimes, the copy renamed
  // over the racer file. False when the error dialog ended it.
  bool Finish();
  // Ends the load here: the copy removed, the racer file untouched.
  void Abandon();

  // Runs one step under the error trap; any answer but Retry abandons the load.
  bool Trap(const std::function<void()>& step);

  int Run() const { return run_; }
  bool Open() const { return open_; }
  int RacersUpdated() const { return racersUpdated_; }

 private:
  bool ReadRacer(int32_t recNo);
  bool WriteRacer(int32_t recNo);
  bool AskOverwrite();
  int AskGate(std::string& gate);  // 1 a gate, 0 cancelled
  bool WriteRun(const LoadLine& line, int32_t recNo);

  LoadFormat format_;
  int run_ = 0;
  int lineState_ = kLineHandled;
  int racersUpdated_ = 0;
  bool overwriteConfirmed_ = false;
  bool open_ = false;  // the copy exists (made by this load)
  // The work copy, beside the racer file it replaces (a link's target), held while it lives.
  std::unique_ptr<common::WorkCopy> work_;
  std::string racerPath_, workPath_;
};

// Racers without a time in the run (1 or 2; timeField its run time) of the open racer file
// (racefile::RacerFileNo, in bib-table order): 1 when there is one, after the information
// report "RACERS WITH MISSING TIMES" (code TMP) and RptCancel set; 0 when every racer has a
// time; -1 when the error dialog ended it. Tidies and writes back racers with a run-1 status
// (run 1) and "DNQ" racers.
int ReportMissingTimes(int run, int timeField);

// The filter pattern that matches the name in any letter case ("Run1.dat" gives
// "[Rr][Uu][Nn]1.[Dd][Aa][Tt]").
std::string AnyCasePattern(const std::string& name);

}  // namespace results
