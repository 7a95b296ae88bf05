#pragma once
// The points-list reader: the one routine that reads the points lists the international
// and national bodies publish, in fourteen layouts. It is driven by command words: OPEN
// recognises the list type and record format of a file and positions it at its first racer,
// READ hands back one racer at a time as an 18-field racer line, CLOSE ends the reading.
// One reader state serves all three, so only one list is read at a time.
//
// The list file is never written. It is read a chunk at a time, never whole: a list saved
// in UTF-8 (valid UTF-8 with bytes above 127 over the whole file, or with a byte-order
// mark) is converted to Windows-1252, and CR LF, a lone CR and a lone LF all end a line.
// Line counters are 32-bit.
// A first pass decides the encoding and counts the lines by the file's own line ends (converted
// only where a letter that may convert to nothing stands between a CR and its LF or alone on the
// last line); every later pass converts a run of high bytes at a time (a run cut by the chunk's end
// is held until whole), giving the lines converting the whole file would give. Chunks are 64 KB. A
// delimited list whose header line names its columns is read by those names (each layout's own
// header names, with the few other names a column goes by), so a published list with columns left
// out or in another order is read right; a required column (name, card, birth year, the race
// discipline's points) the header does not name refuses the list naming it, and a list of its
// header alone is refused as one without racers. A list without a header line keeps the layout's
// positions. Heading lines before the first racer are told by whole column names, never by a
// field's first letters. A list in UTF-16 or UTF-32 (platform::WideEncodingOf, which the run-time
// loaders share) and a list with a line longer than any layout's are refused naming what they are.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace points {

// List-type numbers of the delimited layouts; NATOLD and SRSOLD share 5.
enum ListTypeNumber : int16_t {
  kFisSkx = 1,
  kNatAca = 3,
  kFisAca = 4,
  kNatOld = 5,
  kSrsOld = 5,
  kFisOrg = 6,
  kFisAlp = 7,
  kLgrAca = 8,
  kRegOld = 9,
  kRegAca = 10,
  kAlpPntsWebReg = 14,
  kFisWebCalc = 15,
  kAlpPntsWebPara = 16,
  kFisWebPub = 17,
};

// Slots of the column table; slots 1..18 are also the fields of the racer line.
enum Slot {
  kSlotWholeName = 0,
  kSlotLastName,
  kSlotFirstName,
  kSlotNation,
  kSlotClub,
  kSlotCategory,
  kSlotCard,
  kSlotGender,
  kSlotBirthYear,
  kSlotDH,
  kSlotSL,
  kSlotGS,
  kSlotSG,
  kSlotSC,
  kSlotSX,
  kSlotSXRank,
  kSlotKK,
  kSlotGroup,
  kSlotCard2,
};
constexpr int kSlotCount = 19;

struct PointsReaderState {
  int16_t FileNo = 0;    // the open list file; 0 when none is open
  std::string Format;    // "FLAT" (fixed columns) or "COMMA" (delimited); "" until known
  std::string ListType;  // "FISALP", "FISWEBPUB", ...
  bool IsFisAlp = false, IsFisSkx = false, IsFisOrg = false, IsFisAca = false, IsNatAca = false,
       IsLgrAca = false, IsRegOld = false, IsRegAca = false, IsNatOld = false, IsSrsOld = false,
       IsFisWebCalc = false, IsFisWebPub = false, IsAlpPntsWebReg = false, IsAlpPntsWebPara = false;
  int16_t ColumnCount = 0;  // fields of a delimited line
  // Per slot: delimited lists [0] the field number (0 none); fixed columns [0] the piece's
  // order, [1] its start position and [2] its width.
  std::array<std::array<int16_t, 3>, kSlotCount> Columns{};
  std::string DefaultGender;  // "B" from the card, "U" ask, "M" or "F"
  int32_t LineCount = 0;      // lines of the list file
  int32_t LineNo = 0;         // lines consumed so far
  bool QuotedFields = false;
  int16_t ListTypeNo = 0;  // 0 for a fixed-column list
  bool FirstRead = false;
  bool CalcCategory = false;
  std::string Delimiter = ",";
  // What the last OPEN found: the lines in front of the sample line, and that line.
  int32_t HeaderLines = 0;
  std::string SampleLine;
};

// The reader's state as the last command left it (read-only; the reader owns it).
const PointsReaderState& ReaderState();

// The file name of the list being read, without folder, in upper case (the gender
// question shows it), and whether the list last opened has a group column.
extern std::string PointsListFileName;
extern bool ListHasGroup;

// One racer as READ hands it over: fields 1..18 of the racer line (index 0 unused), each
// trimmed. A value may hold the line's delimiter; the fields stay apart here.
struct RacerLine {
  std::array<std::string, kSlotCount> Field;
};

// command "OPEN", "READ" or "CLOSE" (any case; blanks are not removed). OPEN answers
// "*OPN*" or, after telling the operator why, "*ERR*"; READ a racer line of 18 fields
// joined by outDelim, "*EOF*", "*ERR*", or "" for a racer a fixed-column list drops;
// CLOSE "*CLS*"; any other word "*ERR*" after "Unknown ReadRacerRec Command". msgNo is
// the text number of the refusal message; noCategory non-zero keeps READ from deriving
// categories. When racer is given, READ also fills it with the racer's fields.
std::string ReadRacerRec(const std::string& path, const std::string& command, int16_t msgNo,
                         const std::string& outDelim, int16_t noCategory,
                         RacerLine* racer = nullptr);

// READ for a caller that takes the racer's fields alone: the same steps, messages and racer
// as ReadRacerRec's READ (outDelim aside), without building the joined line.
enum class ReadResult { Racer, Dropped, End, Error };  // a racer, "", "*EOF*", "*ERR*"
ReadResult ReadRacer(int16_t msgNo, RacerLine& racer);

// The list file's bytes as Windows-1252 lines without their line ends (see above), read
// chunk bytes at a time as the reader reads a file; the lines do not depend on chunk.
std::vector<std::string> ListTextLines(std::string_view bytes, size_t chunk = 64 * 1024);

// A delimited line split into fields 1..columnCount (index 0 empty), each trimmed: "&nbsp;"
// removed, in a tab-delimited list decimal commas become points, commas are removed from
// every field, and a field enclosed in double quotes loses them.
std::vector<std::string> SplitListLine(const std::string& line, int columnCount,
                                       const std::string& delimiter, bool quotedFields);
// The same into fields, whose strings are reused (a reader splitting line after line).
void SplitListLine(const std::string& line, int columnCount, const std::string& delimiter,
                   bool quotedFields, std::vector<std::string>& fields);

// A two-digit (or one-digit) birth year as four digits: 20yy when that is not after the
// current year, else 19yy.
std::string WidenBirthYear(const std::string& year);

// Closes any list left open and clears the reader's state (tests call it between cases).
void ResetPointsReader();

}  // namespace points
