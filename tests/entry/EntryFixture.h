#pragma once
// Shared set-up of the entry-rule tests: every piece of shared state reset, an open race
// SL1 in a temporary folder with its header values, racers written as the racer file
// stores them, the field tables of a record type prepared as the entry commands prepare
// them, and the text of a box typed and checked as the entry form checks it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/EntryFormState.h"
#include "entry/FieldChecks.h"
#include "platform/Clock.h"
#include "racefile/FieldTables.h"
#include "racefile/HeaderFile.h"
#include "racefile/RaceState.h"
#include "racefile/RacerRecord.h"
#include "racers/RacerIndex.h"
#include "racers/RacersFixture.h"
#include "session/EntryModes.h"
#include "support/ResetState.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"

namespace entrytest {

using racerstest::Racer;

class EntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetAllState();
    platform::SetClockOverride({2025, 3, 15, 10, 0, 0});
    racefile::RaceFolder = dir.folder();
    racefile::RaceName = "SL1";
    racefile::RaceOpen = true;
    racefile::RaceDiscipline = " S";
    racefile::RaceLevel = "NAT";
    racefile::RaceGender = "M";
  }
  void TearDown() override { testsupport::ResetAllState(); }

  std::string RacerFile() const { return dir.file("SL1.RCR"); }

  void WriteRacers(const std::vector<Racer>& racers) {
    std::string bytes;
    for (const Racer& r : racers) bytes += racerstest::RecordOf(r).Bytes();
    testsupport::WriteFileBytes(RacerFile(), bytes);
  }

  // The entry command's preparation: record type, field tables, empty values and boxes.
  void Prepare(const std::string& recType) {
    entry::RecType = recType;
    racefile::SetFieldLabels(recType);
    racefile::DefineRecordFields(recType);
    if (recType == "RCR") {
      entry::ClearFieldValues("ALL", 45);
      entry::ClearEntryForm("ALL", 0);
    }
  }

  // Racer entry over the racers of the file: the index built as the racer commands build it.
  void PrepareRacers(const std::vector<Racer>& racers) {
    WriteRacers(racers);
    Prepare("RCR");
    racers::BuildRacerIndex(RacerFile());
    entry::ClearFieldValues("ALL", 45);
  }

  static int Box(int field) { return entry::BoxOfField(field); }
  static std::string& Value(int field) { return racefile::cFLD[static_cast<size_t>(field)][1]; }

  // The box of the field left with this text: the check's result, stored as the form
  // stores it (a refused value is not stored).
  std::string Leave(int field, const std::string& text, const std::string& card = "") {
    const int box = Box(field);
    EXPECT_GT(box, 0) << "field " << field << " has no box";
    entry::SetBoxText(box, text);
    const std::string result = entry::ValidateEntryField(box, text, card);
    if (result != entry::kEntryError) {
      Value(field) = result;
      if (entry::ShowCheckedValue) entry::SetBoxText(box, result);
    }
    return result;
  }

  testsupport::TempDir dir;
  testsupport::ScriptedDialogs dialogs;
};

}  // namespace entrytest
