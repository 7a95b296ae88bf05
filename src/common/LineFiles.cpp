/*
 * Moves text files one line at a time through file numbers, with RWFILE turning a RunError into a
 * result code that the caller tests. SortDelimitedFile builds on it: it counts fields in the first
 * line, reads the whole file into a table, sorts that in memory and rewrites the same path. Each
 * open takes a number from GetFreeFile beforehand and is matched by a "C". The key list and gap
 * sequence used by the header's sort templates are worked out here too.
 */
#include "common/LineFiles.h"

#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/FileTests.h"
#include "common/TextHelpers.h"

namespace common {

namespace {

// The operator sees the failure; the shared error state stays as the caller left it.
void ShowQuietly(const std::string& text) {
  const int num = ErrNum, state = ErrState, answer = ErrAnswer;
  const std::string desc = ErrDesc, source = ErrSource;
  ShowMsgNo(0, text);
  ErrNum = num;
  ErrState = state;
  ErrAnswer = answer;
  ErrDesc = desc;
  ErrSource = source;
}

}  // namespace

std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::string line;
  // Set while characters wait without a line end: "a\n" gives one line, "a\n\nb" three with an
  // empty middle one, and an empty text none.
  bool pending = false;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(line);
      line.clear();
      pending = false;
      // CR LF is one line end; without the skip its LF would add an empty line.
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      line += c;
      pending = true;
    }
  }
  if (pending) lines.push_back(line);
  return lines;
}

// line is filled by "R" and written by "W"; the other commands leave it alone.
int RWFILE(int& fileNumber, const std::string& path, const std::string& command,
           std::string& line) {
  enum class Cmd { OW, OR, R, W, C } cmd;
  if (command == "OW") cmd = Cmd::OW;
  else if (command == "OR") cmd = Cmd::OR;
  else if (command == "R") cmd = Cmd::R;
  else if (command == "W") cmd = Cmd::W;
  else if (command == "C") cmd = Cmd::C;
  else {
    ShowQuietly("RWFILE ERROR - Unknown Command");
    return 99;
  }

  // Closing number 0 does nothing and returns 0, so a caller may close after a failed open, which
  // has already zeroed the number.
  if (cmd == Cmd::C) {
    if (fileNumber > 0) {
      // Fetched while the number is still open, because the failure texts after the close name the
      // file.
      const std::string closing = OpenFilePath(fileNumber);
      const int closeError = CloseFile(fileNumber);
      fileNumber = 0;
      // Lines that never reached the disk are a failure, not a done close.
      if (closeError != 0) {
        NoteFileFailure(RunError(closeError, "", closing, 0));
        ShowQuietly(std::string(closeError == 61 ? "Disk full" : "Device I/O error") + "\r\n" +
                    FileFailureText(closing, closeError, 0));
        return closeError;
      }
    }
    fileNumber = 0;
    return 0;
  }
  if ((cmd == Cmd::R || cmd == Cmd::W) && fileNumber == 0) return 98;

  try {
    switch (cmd) {
      case Cmd::OW: OpenFile(fileNumber, path, FileMode::Output); return 0;
      case Cmd::OR: OpenFile(fileNumber, path, FileMode::Input); return 0;
      case Cmd::R: {
        // Read into a local first, so at end of file or on an error the caller's line keeps its
        // old content.
        std::string text;
        if (!ReadLine(fileNumber, text)) return 1;
        line = std::move(text);
        return 0;
      }
      case Cmd::W: WriteLine(fileNumber, line); return 0;
      case Cmd::C: break;
    }
  } catch (const RunError& e) {
    NoteFileFailure(e);
    // A number whose open failed is not left to the caller: the next file opened could take
    // it, and this file's lines would go there.
    if (cmd == Cmd::OW || cmd == Cmd::OR) fileNumber = 0;
    // "OW" stays silent (the caller's end message tells); a missing file is the caller's to
    // report.
    const bool quiet = cmd == Cmd::OW || (e.number == kErrFileNotFound && cmd != Cmd::W);
    const std::string file = FileFailureText(e.file, e.number, e.osError);
    if (!quiet) ShowQuietly(e.what() + (file.empty() ? "" : "\r\n" + file));
    return e.number;
  }
  return 0;
}

std::vector<int> SortGaps(int n) {
  std::vector<int> gaps;
  if (n <= 0) return gaps;
  int gap = n;
  do {
    // Halving rounds up, so the gap reaches 1 and never 0. The closing pass at gap 1 compares
    // neighbours, which completes the order.
    gap = (gap + 1) / 2;
    gaps.push_back(gap);
  } while (gap != 1);
  return gaps;
}

void ThrowSubscriptOutOfRange() { throw RunError(kErrSubscript, "Subscript out of range"); }

std::vector<SortKey> ParseSortKeys(const std::string& keyList) {
  std::vector<SortKey> keys;
  size_t from = 0;
  while (from <= keyList.size()) {
    size_t comma = keyList.find(',', from);
    if (comma == std::string::npos) comma = keyList.size();
    const std::string item = keyList.substr(from, comma - from);
    from = comma + 1;
    // An empty item ends the list: "6-A,,3-D" yields field 6 only, and an empty list yields no
    // keys, which leaves a table unsorted.
    if (item.empty()) break;
    SortKey key;
    size_t i = item.find_first_not_of(' ');
    if (i == std::string::npos) i = item.size();
    // A field number past any table stays past it without overflowing.
    for (; i < item.size() && item[i] >= '0' && item[i] <= '9'; ++i)
      if (key.field < 100000000) key.field = key.field * 10 + (item[i] - '0');
    const size_t hyphen = item.find('-');
    const std::string direction =
        hyphen == std::string::npos ? "" : TrimStr(item.substr(hyphen + 1));
    // Anything other than D, a missing hyphen included, sorts ascending.
    key.descending = direction == "D";
    keys.push_back(key);
  }
  return keys;
}

bool SortDelimitedFile(const std::string& path, const std::string& delimiter, int keyField,
                       int keyWidth, const std::string& direction) {
  if (FileExists(path) < 1) return true;

  int fileNumber = GetFreeFile();
  std::string line;
  int code = RWFILE(fileNumber, path, "OR", line);
  if (code == 0) code = RWFILE(fileNumber, path, "R", line);
  if (code > 0) {
    RWFILE(fileNumber, path, "C", line);
    return false;
  }
  RWFILE(fileNumber, path, "C", line);
  // The first line alone fixes the field count: "a;b;c" split at ";" has 3. A later line with
  // fewer leaves its remaining fields empty; one with more fails the build below.
  const int fieldCount = CountOccurrences(line, delimiter) + 1;

  // Every line, then the table: field-by-record, records from 1; the row after the last
  // field keeps each key's own value while the key field holds its right-aligned form.
  std::vector<std::string> lines;
  fileNumber = GetFreeFile();
  code = RWFILE(fileNumber, path, "OR", line);
  while (code == 0) {
    code = RWFILE(fileNumber, path, "R", line);
    if (code == 0) lines.push_back(line);
  }
  RWFILE(fileNumber, path, "C", line);
  // Only end of file (1) proves that every line was read. Any other code stops here, before the
  // file is opened for writing.
  if (code != 1) return false;

  const size_t records = lines.size();
  // Row 0 and record 0 stay unused. Three fields give rows 0 to 4, row 4 holding the keys' own
  // values.
  std::vector<std::vector<std::string>> table(static_cast<size_t>(fieldCount) + 2,
                                              std::vector<std::string>(records + 1));
  const size_t ownKeyRow = static_cast<size_t>(fieldCount) + 1;
  bool built = true;
  for (size_t r = 1; r <= records && built; ++r) {
    built = TrapErrors("SortDelimitedFile", [&] {
      std::string delim = delimiter;
      int position = 1;
      int field = 1;
      do {
        std::string value = NextField(position, lines[r - 1], delim);
        // Checked before storing, as a surplus field would otherwise land in the own-key row.
        if (field > fieldCount) throw RunError(kErrSubscript, "Subscript out of range");
        table[static_cast<size_t>(field)][r] = value;
        ++field;
      } while (position != -1);
      if (keyField < 1 || keyField > fieldCount)
        throw RunError(kErrSubscript, "Subscript out of range");
      const std::string own = TrimStr(table[static_cast<size_t>(keyField)][r]);
      table[ownKeyRow][r] = own;
      // Keys compare as text, so padding makes numbers sort by size: in width 5 "   42" comes
      // before "  100", while bare "100" would precede "42". A longer key keeps its last
      // characters, and width 0 makes all keys equal, leaving the order unchanged.
      const size_t width = keyWidth > 0 ? static_cast<size_t>(keyWidth) : 0;
      table[static_cast<size_t>(keyField)][r] = own.size() >= width
                                                    ? own.substr(own.size() - width)
                                                    : std::string(width - own.size(), ' ') + own;
    });
  }
  if (!built) return false;

  // The exchange swaps every row from 1 up, so the own-key row travels with its record.
  SortTableByKeys(table, std::to_string(keyField) + "-" + direction);

  fileNumber = GetFreeFile();
  code = RWFILE(fileNumber, path, "OW", line);
  for (size_t r = 1; r <= records && code == 0; ++r) {
    std::string out;
    for (int f = 1; f <= fieldCount; ++f) {
      if (f > 1) out += delimiter;
      // The padded key served only the comparison; the file gets the key's own value back.
      out += f == keyField ? table[ownKeyRow][r] : TrimStr(table[static_cast<size_t>(f)][r]);
    }
    code = RWFILE(fileNumber, path, "W", out);
  }
  // Closed even after a failed write, to release the number. Its code counts too, since a close
  // can still report lines that were not stored.
  const int closeCode = RWFILE(fileNumber, path, "C", line);
  return code == 0 && closeCode == 0;
}

}  // namespace common
