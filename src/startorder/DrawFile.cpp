/*
 * Saves the name, card, start position and bib of the indexed racers as text lines, and later
 * copies the saved numbers back into the racer records. Both directions work through the shared
 * field table cFLD, which unpacking a record fills and packing turns back into a record. The racer
 * index supplies the record numbers, so each pass rebuilds it first. Writing signals a stop
 * through results::RptCancel, restoring through its return value.
 */
#include "startorder/DrawFile.h"

#include <string>

#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/LineFiles.h"
#include "common/NumberText.h"
#include "common/TextHelpers.h"
#include "racefile/FieldTables.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racefile/RecordFields.h"
#include "racefile/RecordFiles.h"
#include "racers/RacerIndex.h"
#include "racers/RacerState.h"
#include "reports/ReportOptionFiles.h"
#include "reports/ReportState.h"
#include "session/CalcState.h"
#include "startorder/BibCheck.h"

namespace startorder {

namespace rf = racefile::rf;

namespace {

using racefile::cFLD;

// Gives the text of the record unpacked last; the next unpack replaces it.
std::string Field(int number) { return cFLD[static_cast<size_t>(number)][1]; }

}  // namespace

void WriteDrawFile() {
  results::RptCancel = false;
  const std::string racerPath = racefile::RaceFilePath("RCR");
  const bool written = common::TrapErrors("WriteDrawFile", [&] {
    racefile::DefineRecordFields("RCR");
    racers::BuildRacerIndex(racerPath);
    common::FileNumberGuard racerFile(common::GetFreeFile());
    if (racefile::OpenRecordsIfPresent(racerFile.get(), racerPath, racefile::kRacerRecordLength) ==
        0) {
      // The return below is no error to TrapErrors, so written stays true and RptCancel has to be
      // set here.
      racerFile.reset(0);
      common::ShowMsgNo(3);
      results::RptCancel = true;
      return;
    }
    common::FileNumberGuard drawFile(common::GetFreeFile());
    // Opened only once racers are known to exist, so an empty racer file leaves an earlier draw
    // file untouched.
    common::OpenFile(drawFile.get(), racefile::RaceFilePath("DRW"), common::FileMode::Output);
    for (int32_t i = 1; i <= racefile::RacerCount; ++i) {
      racefile::RacerRec.SetBytes(
          common::GetRecord(racerFile.get(), racers::RacerRecNos.at(static_cast<size_t>(i))));
      racefile::UnpackRacerRecord();
      // Start and bib keep their stored padding, so position 7 and bib 12 end the line as ",  7,
      // 12".
      common::WriteLine(drawFile.get(), common::TrimStr(Field(rf::Name)) + "," +
                                            common::TrimStr(Field(rf::Card)) + "," +
                                            Field(rf::Run1Start) + "," + Field(rf::Bib));
    }
  });
  // A draw file that could not be written whole leaves the old one and stops the list.
  if (!written) results::RptCancel = true;
}

int RestoreDrawnOrder() {
  const std::string racerPath = racefile::RaceFilePath("RCR");
  int result = 0;
  common::TrapErrors("StartList1Report", [&] {
    racefile::DefineRecordFields("RCR");
    racers::BuildRacerIndex(racerPath);
    common::FileNumberGuard racerFile(common::GetFreeFile());
    racefile::OpenRecordsIfPresent(racerFile.get(), racerPath, racefile::kRacerRecordLength,
                                   common::FileAccess::ReadWrite);
    // Shared code reaches the open file through this number; it goes back to 0 below, once the
    // guard has given the file up.
    racefile::RacerFileNo = static_cast<int16_t>(racerFile.get());
    reports::RptId = "RACERBIB";
    // Runs before the first PutRecord, so a reported problem leaves the records as they were. The
    // return leaves only the lambda; result carries the 1 out.
    if (CheckBibsAndStartPositions() != 0) {
      result = 1;
      return;
    }
    const std::string bytes = racefile::ReadWholeFile(racefile::RaceFilePath("DRW"));
    for (const std::string& line : common::SplitLines(bytes)) {
      std::string name, card;
      int position = 0, bib = 0;
      if (!reports::ParseDrawLine(line, name, card, position, bib)) continue;
      // Name and card in the field table are the search key; the lookup answers through IndexPos,
      // with 0 or less for not found.
      cFLD[rf::Name][1] = name;
      cFLD[rf::Card][1] = card;
      racers::FindRacerInIndex();
      if (racers::IndexPos <= 0) continue;
      const int32_t recNo = racers::RacerRecNos.at(static_cast<size_t>(racers::IndexPos));
      racefile::RacerRec.SetBytes(common::GetRecord(racerFile.get(), recNo));
      // Unpacking overwrites the whole field table, so the drawn numbers may be set only after it.
      // The racer's other fields then go back as they were read.
      racefile::UnpackRacerRecord();
      cFLD[rf::Run1Start][1] = common::RightAlignInt(position);
      cFLD[rf::Bib][1] = common::RightAlignInt(bib);
      racefile::PackRacerRecord();
      common::PutRecord(racerFile.get(), recNo, racefile::RacerRec.Bytes());
    }
  });
  racefile::RacerFileNo = 0;
  if (result == 0) reports::WriteSortOptions("", "");
  return result;
}

}  // namespace startorder
