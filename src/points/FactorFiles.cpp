#include "points/FactorFiles.h"

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <memory>

#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "common/FileTests.h"
#include "common/LineFiles.h"
#include "common/Paths.h"
#include "common/StringTable.h"
#include "common/TextHelpers.h"
#include "platform/TableDb.h"
#include "platform/Text.h"
#include "racefile/RaceChooser.h"
#include "racefile/RaceState.h"
#include "racefile/RecordFiles.h"
#include "session/ShellState.h"

namespace points {

namespace {

constexpr const char* kSource = "ImportTextToTable";
constexpr int kFieldSize = 50;
constexpr size_t kFieldNameLength = 25;
constexpr int kErrInvalidName = 3125;   // the database's "is not a valid name"
constexpr int kErrItemNotFound = 3265;  // "Item not found in this collection"
constexpr int kTextFactorNotNumber = 9761;
constexpr int kTextTooManyValues = 9781;
constexpr int kTextWideEncoding = 9731;

// The name of the file being imported, which every message about it ends with.
std::string ImportFileName;

// A message about the file being imported: the text, then the file's name on a line of its own.
void ShowImportMessage(const std::string& text) {
  common::ShowMsgNo(0, text + shell::NewLine + shell::NewLine + ImportFileName);
}

using platform::DbValue;

std::string Named(int textNumber, const std::string& placeholder, const std::string& value) {
  std::string text = common::GetResString(textNumber);
  const size_t at = text.find(placeholder);
  if (at != std::string::npos) text.replace(at, placeholder.size(), value);
  return text;
}

// A field name the table takes as it stands: letters, digits and "_" only, so no header text
// can reach the database as anything but a plain column name.
bool IsSafeFieldName(const std::string& name) {
  if (name.empty() || name.size() > kFieldNameLength) return false;
  for (unsigned char c : name)
    if (!(std::isalnum(c) && c < 128) && c != '_') return false;
  return true;
}

bool Step(const std::function<void()>& body) { return common::TrapErrors(kSource, body); }

}  // namespace

std::string FactorDbPath() { return racefile::RaceFilePath("FAC"); }

namespace {

// True when the header holds every required column (any case); else message 1445 names them.
bool HasRequiredColumns(const std::vector<std::string>& header,
                        const std::vector<std::string>& required) {
  bool allThere = true;
  for (const std::string& r : required) {
    bool found = false;
    for (const std::string& h : header) found = found || common::UCase(h) == common::UCase(r);
    allThere = allThere && found;
  }
  if (allThere) return true;
  std::string names;
  for (const std::string& r : required) names += r + " ";
  ShowImportMessage(common::GetResString(1445) + shell::NewLine + shell::NewLine +
                    common::TrimStr(names));
  return false;
}

// The database in the empty work copy at workPath with the table of text fields, keyed by
// the key when it is required and indexed by the other required columns. Field names are
// checked first.
std::unique_ptr<platform::TableDatabase> CreateImportTable(
    const std::string& workPath, const std::string& table,
    const std::vector<ImportFieldDef>& fields, const std::vector<std::string>& required,
    const std::string& keyName, bool keyRequired) {
  for (const ImportFieldDef& f : fields)
    if (!IsSafeFieldName(f.FieldName))
      throw common::RunError(kErrInvalidName,
                             "'" + f.FieldName + "' is not a valid name for a field.");
  auto db = platform::TableDatabase::Open(common::NativePath(workPath));
  platform::DbTableDef def;
  def.name = table;
  for (const ImportFieldDef& f : fields)
    def.fields.push_back({f.FieldName, platform::DbFieldType::Text, kFieldSize});
  if (keyRequired) def.indexes.push_back({"PrimaryKey", {keyName}, true, true, true});
  for (const std::string& r : required) {
    const std::string name = common::UCase(r);
    if (name != keyName) def.indexes.push_back({name, {name}, false, false, false});
  }
  db->CreateTable(def);
  return db;
}

// One line's values into the row of its key, a new row when the key is new; a line with
// more values than the header has fields fails.
void StoreImportRow(platform::TableRecordset& rows, const std::vector<ImportFieldDef>& fields,
                    const std::vector<std::string>& values, int keyColumn) {
  if (rows.Seek({DbValue::Text(values[static_cast<size_t>(keyColumn)])})) rows.Edit();
  else rows.AddNew();
  for (size_t i = 0; i < values.size(); ++i) {
    if (i >= fields.size()) {
      rows.CancelUpdate();
      throw common::RunError(kErrItemNotFound, "Item not found in this collection.");
    }
    rows.SetValue(fields[i].FieldName, DbValue::Text(values[i]));
  }
  rows.Update();
}

// An empty path and an empty file are refused with their messages.
bool HasImportFile(const std::string& textPath, const std::string& description) {
  if (textPath.empty()) {
    common::ShowMsgNo(0, Named(1296, "XnnnX", description));
    return false;
  }
  if (common::FileExists(textPath) == -1) {
    common::ShowMsgNo(0, Named(1297, "XnnnX", description));
    return false;
  }
  return true;
}

// The file's lines, the header first as it stands; false when there is none to read.
bool ReadImportLines(const std::string& textPath, const std::string& description,
                     std::vector<std::string>& lines) {
  ImportFileName = racefile::FileNameOf(textPath);
  std::string bytes;
  if (!Step([&] { bytes = racefile::ReadWholeFile(textPath); })) return false;
  // Read byte by byte, its zeros would split every name: its header would name no column.
  if (const std::string wide = platform::WideEncodingOf(bytes); !wide.empty()) {
    ShowImportMessage(Named(kTextWideEncoding, "XnnnX", wide));
    return false;
  }
  lines = common::SplitLines(bytes);
  if (lines.empty()) {
    common::ShowMsgNo(0, Named(1444, "XnnnX", description));
    return false;
  }
  return true;
}

struct ImportKey {
  int column = -1;        // the key's position in the header, whatever its place among the rest
  bool required = false;  // the key is one of the required columns
};

// One field per header column, named in upper case.
ImportKey RebuildFieldDefs(const std::vector<std::string>& header,
                           const std::vector<std::string>& required, const std::string& keyName,
                           std::vector<ImportFieldDef>& fields) {
  fields.clear();
  for (size_t i = 0; i < header.size(); ++i)
    fields.push_back({common::UCase(header[i]), static_cast<int>(i)});
  ImportKey k;
  for (const ImportFieldDef& f : fields)
    if (f.FieldName == keyName && k.column < 0) k.column = f.SourceColumn;
  for (const std::string& r : required) k.required = k.required || common::UCase(r) == keyName;
  return k;
}

// The columns the look-ups read a factor from, by discipline.
bool IsFactorColumn(const std::string& fieldName) {
  for (const char* d : {"DH", "SL", "GS", "SG", "SC", "AC", "KK"})
    if (fieldName == d) return true;
  return false;
}

// A factor as the look-up reads it: blank (none given), or digits with one decimal point or
// comma at most.
bool IsFactorText(const std::string& value) {
  const std::string t = common::TrimStr(value);
  bool mark = false, digit = false;
  for (const char c : t) {
    if (c >= '0' && c <= '9') digit = true;
    else if ((c == '.' || c == ',') && !mark) mark = true;
    else return false;
  }
  return digit || t.empty();
}

// Every factor of the line is a number; else message 9761 names the line, its class and the
// value, and false: read as 0 the factor would zero the racers' points without a word.
bool CheckFactors(const std::vector<ImportFieldDef>& fields, const std::vector<std::string>& values,
                  size_t lineNumber, const std::string& line) {
  for (size_t i = 0; i < values.size() && i < fields.size(); ++i) {
    if (!IsFactorColumn(fields[i].FieldName) || IsFactorText(values[i])) continue;
    std::string text = Named(kTextFactorNotNumber, "XnnnX", std::to_string(lineNumber));
    const size_t at = text.find("XfffX");
    if (at != std::string::npos) text.replace(at, 5, fields[i].FieldName);
    const size_t vat = text.find("XvvvX");
    if (vat != std::string::npos) text.replace(vat, 5, values[i]);
    ShowImportMessage(text + shell::NewLine + shell::NewLine + line.substr(0, 60));
    return false;
  }
  return true;
}

// The rows after the header: a class met again replaces its row. False when a row failed.
bool ImportRows(platform::TableDatabase& db, const std::string& table,
                const std::vector<std::string>& lines, const std::vector<ImportFieldDef>& fields,
                int keyColumn) {
  std::unique_ptr<platform::TableRecordset> rows;
  if (!Step([&] {
        rows = std::make_unique<platform::TableRecordset>(db, table);
        rows->SetIndex("PrimaryKey");
      }))
    return false;
  bool headerSkipped = false;
  for (size_t n = 0; n < lines.size(); ++n) {
    const std::string line = common::TrimStr(lines[n]);
    if (line.empty()) continue;
    if (!headerSkipped) {
      headerSkipped = true;
      continue;
    }
    std::vector<std::string> values = common::SplitAt(line, ',');
    while (values.size() < fields.size()) values.push_back(" ");
    if (values.size() > fields.size()) {
      std::string text = Named(kTextTooManyValues, "XnnnX", std::to_string(n + 1));
      const std::pair<const char*, size_t> counts[] = {{"XvvvX", values.size()},
                                                       {"XhhhX", fields.size()}};
      for (const auto& [marker, count] : counts)
        if (const size_t at = text.find(marker); at != std::string::npos)
          text.replace(at, 5, std::to_string(count));
      ShowImportMessage(text + shell::NewLine + shell::NewLine + line.substr(0, 60));
      return false;
    }
    if (!CheckFactors(fields, values, n + 1, line)) return false;
    if (!Step([&] { StoreImportRow(*rows, fields, values, keyColumn); })) {
      rows->CancelUpdate();
      return false;
    }
  }
  return true;
}

// The whole import takes the old database's place as every whole file does: synced, renamed
// over the old one (a link's target; the link stays) with its mode and owner, the folder
// synced.
bool PutImportInPlace(common::WorkCopy& work) {
  return Step([&] {
    if (const int error = work.PutInPlace(); error != 0)
      throw common::RunError(error, common::FileErrorText(error), work.Target(), errno);
  });
}

// What an import of an earlier run, stopped half way, left beside the table under the old
// work name, unless another copy of the program is importing there now.
void RemoveOldImportLeftovers(const std::string& dbPath) {
  const std::string old = dbPath + "~import";
  if (common::IsHeldByWriter(old)) return;
  (void)common::RemoveUnheldLeftover(old);
  (void)common::RemoveUnheldLeftover(old + "-journal");
}

}  // namespace

bool ImportTextToTable(const std::string& textPath, const std::string& description,
                       const std::string& dbPath, const std::string& table,
                       const std::vector<std::string>& required, const std::string& key,
                       std::vector<ImportFieldDef>& fields) {
  if (!HasImportFile(textPath, description)) return false;
  std::vector<std::string> lines;
  if (!ReadImportLines(textPath, description, lines)) return false;
  const std::vector<std::string> header = common::SplitAt(lines[0], ',');
  if (!HasRequiredColumns(header, required)) return false;
  const std::string keyName = common::UCase(key);
  const ImportKey k = RebuildFieldDefs(header, required, keyName, fields);

  // The new database is built in a work copy beside the old one (beside a link's target),
  // which stays until the whole file was read; the copy goes on every way out.
  RemoveOldImportLeftovers(dbPath);
  std::unique_ptr<common::WorkCopy> work;
  std::unique_ptr<platform::TableDatabase> db;
  const auto refuse = [&] {
    db.reset();
    if (work) work->Drop();
    return false;
  };
  if (!Step([&] {
        work = std::make_unique<common::WorkCopy>(dbPath);
        db = CreateImportTable(work->Path(), table, fields, required, keyName, k.required);
      }))
    return refuse();
  if (!k.required) {
    common::ShowMsgNo(0, Named(1446, "XkkkX", keyName));
    return refuse();
  }
  if (!ImportRows(*db, table, lines, fields, k.column)) return refuse();
  db.reset();
  if (!PutImportInPlace(*work)) return refuse();
  return true;
}

bool ChooseFactorFile(const std::string& description, const std::string& dbPath,
                      const std::string& table, const std::vector<std::string>& required,
                      const std::string& key, std::vector<ImportFieldDef>& fields) {
  const std::string filter = common::GetResString(1090) + " (*.txt,*.csv)|*.txt;*.csv|" +
                             common::GetResString(1091) + " (*.pts)|*.pts|" +
                             common::GetResString(1092) + " (*.*)|*.*";
  std::string path;
  if (!common::TrapErrors("ChooseFactorFile", [&] {
        path = common::TrimStr(
            shell::ChooseFileLastPath(common::GetResString(3566), "FACTOR PATH", filter, 1));
      }))
    return false;
  return ImportTextToTable(path, description, dbPath, table, required, key, fields);
}

bool ListTableFields(const std::string& dbPath, const std::string& table,
                     std::vector<std::string>& names) {
  std::unique_ptr<platform::TableDatabase> db;
  std::unique_ptr<platform::TableRecordset> rows;
  const auto step = [](const std::function<void()>& body) {
    return common::TrapErrors("ListTableFields", body);
  };
  if (!step([&] { db = platform::TableDatabase::Open(common::NativePath(dbPath)); })) return false;
  if (!step([&] { rows = std::make_unique<platform::TableRecordset>(*db, table); })) return false;
  if (!step([&] { rows->SetIndex("PrimaryKey"); })) return false;
  names.assign(1, "");
  for (const platform::DbField& f : rows->Fields()) names.push_back(f.name);
  return true;
}

bool TableHasField(const std::string& dbPath, const std::string& table, const std::string& field) {
  std::vector<std::string> names;
  if (!ListTableFields(dbPath, table, names) || names.size() < 2) return false;
  const std::string wanted = common::UCase(common::TrimStr(field));
  for (size_t i = 1; i < names.size(); ++i)
    if (common::UCase(common::TrimStr(names[i])) == wanted) return true;
  return false;
}

}  // namespace points
