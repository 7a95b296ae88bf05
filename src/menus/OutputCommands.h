#pragma once
// The output menu's commands as both looks call them: the copy of the race files for the
// timing program or as a backup, and the checks before the web copies, the XML results
// file and the comma-separated racer file. Their writers (the output files' XMLOUT_FIS,
// XMLOUT_NAT, OutputCsvFile, OFCOUT and UFCOUT) are reached through OutputWriters, so tests
// can stand in for them; a command whose writer is taken away is offered disabled. The
// ski cross ladder exchange file is ski cross's LdrOut.
#include <functional>

#include "shell/MenuState.h"

namespace menus {

struct OutputWritersSet {
  std::function<void()> xmlFis;  // the international XML results file
  std::function<void()> xmlNat;  // the national XML results file
  std::function<void()> csv;     // the comma-separated racer file, with its heading line
  std::function<void()> ofcOut;  // the official results copy for the web
  std::function<void()> ufcOut;  // the unofficial results copy for the web
};
extern OutputWritersSet OutputWriters;
OutputWritersSet DefaultOutputWriters();

// Needs the run-1 start list (message 67); the target folder is asked until it is not the
// race's own (message 69); the racer check may stop it; then HDR, JRY, FOR, WTH, SNS, RCR,
// DRW, INC and LGR are copied and the target gets the race state as it is in memory.
void MenuOutputKalvoFiles(shell::MenuForm form);

// The XML results file: jury data first (message 9, the window untouched), then the
// header, jury, forerunner, weather and racer files, message 42 while the race needs a new
// calculation (not for a recreational race), then the FIS or the national writer.
void MenuOutputPointsUpload(shell::MenuForm form);
// The web copies: the same checks, then the official copy when no new calculation is
// needed, else the unofficial copy for a recreational codex longer than 7, else message 42.
void MenuOutputWebResults(shell::MenuForm form);
// The comma-separated racer file after the header, the racers and the racer check.
void MenuOutputCsvFiles(shell::MenuForm form);
// The ski cross ladder exchange file for the timing program; no file check of its own.
void MenuOutputKalvoLadder(shell::MenuForm form);

// Bibs for every live racer, and in a para event group and factor: the first gap asks
// whether to go on (text 1438); false on No.
bool OutputRacerCheck();

// The output menu's captions and ladder button by race kind (its load).
void OutputMenuLoad();

}  // namespace menus
