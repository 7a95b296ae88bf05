#pragma once
// Racer files of earlier versions: recognising the layout from the first record, and
// reading single records of versions 6.0 to 7.1. Every record of every version ends with
// CR LF, so the first LF gives the record length; the version is the single stored just
// before that CR LF (none in the 128- and 138-byte layouts).
#include <array>
#include <cstdint>
#include <string>

namespace racefile {

// One record of versions 6.7 to 7.1, field by field in the order of the current fields.
// Texts are held at the width read; the copy brings them to the current widths.
struct OldRacerRecordFields {
  std::string name, card, club, seedPointsText;
  std::string bibAndStarts;  // fields 5..7, 9 characters
  std::string category;
  std::string birthYear2;  // two-digit birth year
  float totalTime = 0, racePoints = 0;
  std::string runStatuses;  // fields 12 and 13, 6 characters
  std::string run1Gate;
  float run1Time = 0, run2Time = 0, run1Entered = 0, run2Entered = 0;
  std::string birthYearAndNation;  // fields 19 and 20, 9 characters
  std::string gender;
  float bestOfTime = 0;
  std::string place;
  std::string field24, field25, field26;
  std::array<float, 7> seedPoints{};  // DH, SL, GS, SG, SC/AC, SX, KK
  std::string sxSeedRank, group, field36;
  float field37 = 0, field38 = 0, field39 = 0;
  std::string alpineCard, sxCard;
  std::string field42, field43, field44;
  std::string run2Gate;
  float version = 0;
  std::string endOfRecord;  // the record's last two characters
};

// The record read last by ReadOldRacerRecord.
extern OldRacerRecordFields OldRacerFields;

// Record length of the layout (128, 149, 157, 165, 179, 236, 242 or 243) and its version
// (0 for the 128-byte layout; 6.0 for a 149-byte record whose version reads 0), or -1 when
// the first record fits no layout. A missing file gives -1 and is not created.
int16_t GetRacerFileVersion(const std::string& path, float& version);

// Reads record recNo of a file of version 6.7 .. 7.1 into OldRacerFields; the caller's
// file number is closed and reopened on the path with the version's record length. Any
// other version reads nothing. version is set to the version stored in the record.
void ReadOldRacerRecord(const std::string& path, int fileNumber, int32_t recNo, float& version);

// Fills OldRacerFields from the bytes of one record of version 6.7 .. 7.1.
void DecodeOldRacerRecord(const std::string& record, float version);

// Reads record recNo of the caller's file (opened with the version's record length) as
// the 157-byte layout: version 6.6 as it stands, version 6.0 widened from its 32-character
// name to 40. Any other version reads nothing.
void ReadVersion6Record(int fileNumber, int32_t recNo, std::string& record157, float version);

// The 149-byte record of version 6.0 widened to the 157-byte layout.
std::string WidenVersion60Record(const std::string& record149);

// The single stored little-endian in four bytes of a record, and the text of width
// characters at offset (from 0), blank-filled beyond the record's end; "" for offset -1,
// a part the layout does not have.
float SingleAt(const std::string& record, int offset);
std::string TextAt(const std::string& record, int offset, int width);

}  // namespace racefile
