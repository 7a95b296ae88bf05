#pragma once
// Steps the sample-race commands share: the automatic draw's answers and the bibs it gave.
#include <map>
#include <string>
#include <vector>

#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "support/ScriptedDialogs.h"

namespace samplerace {

// The automatic draw: five top seeds drawn among themselves, the others in order of their
// points, the first bib (1 unless given) at start position 1, the bibs given skipped (none
// unless given), the draw printed.
inline void AnswerAutomaticDraw(testsupport::ScriptedDialogs& dialogs,
                                const std::string& firstBib = "1",
                                const std::vector<std::string>& skippedBibs = {}) {
  dialogs.Answer("This Procedure will Perform", "1");
  dialogs.Answer("Assigning Start Positions may be", "5");
  dialogs.Answer("WARNING - SOFTWARE HAS CHANGED", "1");
  dialogs.Answer("You have Selected the Following Method", "2");
  dialogs.Answer("ASSIGN START POS 1 = BIB #", firstBib);
  // Each skipped bib typed once; the next prompt, unanswered, is the Cancel that ends them.
  dialogs.Answer("DO YOU WISH TO SKIP ANY BIB", skippedBibs.empty() ? "2" : "1");
  for (const std::string& bib : skippedBibs) dialogs.Answer("ENTER BIB NUMBERS TO SKIP", bib, 1);
  dialogs.Answer("COMPUTER DRAW THESE TOP SEEDED RACERS", "1");
  dialogs.Answer("COMPUTER DRAW RACERS WITH MATCHING SEED POINTS", "1");
  dialogs.Answer("PRINT", "1");
  dialogs.Answer(common::GetResString(2315), "1");
  dialogs.Answer(common::GetResString(2316), "1");
}

// card -> bib, from the racer file after the draw.
inline std::map<std::string, std::string> BibsByCard(const std::string& racerFile) {
  std::map<std::string, std::string> bibs;
  const int count = racefile::RacerFileRecordCount(racerFile);
  for (int rec = 1; rec <= count; ++rec) {
    racefile::RacerRecord record;
    racefile::ReadRacerFileRecord(racerFile, rec, record);
    bibs[common::TrimStr(record.Text(racefile::rf::Card))] =
        common::TrimStr(record.Text(racefile::rf::Bib));
  }
  return bibs;
}

}  // namespace samplerace
