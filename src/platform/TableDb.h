#pragma once
// The table database: one file holding tables of named, typed fields with their indexes,
// in which the race office keeps an imported points list and the racer viewer's table.
// Underneath it is an SQLite file reached through Qt Sql; nothing of that shows here.
// - Texts are Windows-1252 in memory and UTF-8 in the file; numbers are singles (kept to
//   the seven digits a single holds, so 83.45 reads back as 83.45).
// - Values are always bound parameters; table, field and index names are quoted
//   identifiers, so any name (accented, with a hyphen or a blank) is taken as it stands.
// - A text longer than its field is refused, as the desktop database refuses it.
// - A primary index is unique; a name index that may hold the same key twice is a plain
//   index, declared so. Text keys compare without trailing blanks.
// - Statements a table runs again and again (adding, editing and reading rows) are prepared
//   once per database and reused; closing the database lets them go.
// - It stands in for the desktop's Access/Jet database. AddRow inserts through SQLite's own
//   prepared statement on the connection under Qt's (same transaction, libsqlite3), since
//   Qt's per-value binding cost more than the insert. Files open with synchronous = NORMAL
//   and their rollback journal. The racer viewer's grid (racers/frmViewRCR) binds a
//   QSqlTableModel to the same connection.
// Every failure throws TableDbError with a description (no value is made up).
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3_stmt;

namespace platform {

enum class DbFieldType { Text, Single };

struct DbField {
  std::string name;
  DbFieldType type = DbFieldType::Text;
  int size = 0;  // characters of a text field
};

struct DbIndex {
  std::string name;
  std::vector<std::string> fields;  // in key order
  bool primary = false;             // the table's primary key (unique; reported as "PrimaryKey")
  bool unique = false;
  bool required = false;  // its fields never hold nulls
};

struct DbTableDef {
  std::string name;
  std::vector<DbField> fields;
  std::vector<DbIndex> indexes;
};

// A field value: null, a text or a number.
struct DbValue {
  enum class Kind { Null, Text, Number };
  Kind kind = Kind::Null;
  std::string text;
  double number = 0;

  static DbValue Null() { return {}; }
  static DbValue Text(const std::string& t) { return {Kind::Text, t, 0}; }
  static DbValue Number(double n) { return {Kind::Number, "", n}; }
  bool IsNull() const { return kind == Kind::Null; }
  // A number as its shortest text ("12.5"); null as "".
  std::string AsText() const;
  // A text as its leading number; null as 0.
  double AsNumber() const;
};

struct TableDbError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class TableDatabase {
 public:
  // path is the file system's spelling (common::NativePath). Create refuses a file that
  // is already there; Open refuses a missing one.
  static std::unique_ptr<TableDatabase> Create(const std::string& path);
  static std::unique_ptr<TableDatabase> Open(const std::string& path);
  ~TableDatabase();
  TableDatabase(const TableDatabase&) = delete;
  TableDatabase& operator=(const TableDatabase&) = delete;

  void Close();  // a second close does nothing
  bool IsOpen() const { return open_; }
  const std::string& Path() const { return path_; }

  // Adds the table with its fields and indexes; a table of that name is an error.
  void CreateTable(const DbTableDef& table);
  bool HasTable(const std::string& name) const;
  // Fields in order, with type and size, and the indexes as declared.
  DbTableDef Describe(const std::string& name) const;

  // Holds the file's page cache to about kilobytes (a large table then costs its pages on
  // disk, not in memory).
  void LimitCache(int kilobytes);

  // Many rows added at once go in one transaction (far faster than one each).
  void BeginTransaction();
  void CommitTransaction();
  void RollbackTransaction();

  // Makes name(value) callable in this database's SQL, such as a Qt view's sort order: the
  // function is given a text in Windows-1252 and gives one back; a null stays null.
  void DefineTextFunction(const std::string& name,
                          std::function<std::string(const std::string&)> function);

  // The Qt connection name of this database, for a Qt view bound to the same tables
  // (windows only).
  const std::string& ConnectionName() const { return connection_; }

 private:
  TableDatabase(const std::string& path, bool create);
  struct Statements;  // the prepared statements kept for reuse, by SQL text
  std::string path_;
  std::string connection_;
  bool open_ = false;
  std::unique_ptr<Statements> statements_;
  friend class TableRecordset;
  friend struct TableDbAccess;
};

// A table opened for reading and writing rows, one row current at a time.
class TableRecordset {
 public:
  TableRecordset(TableDatabase& database, const std::string& table);

  const std::string& TableName() const { return table_; }
  std::vector<DbField> Fields() const { return fields_; }

  // The index that orders the rows and that Seek uses ("" for the order rows were added).
  void SetIndex(const std::string& indexName);
  // Makes the first row whose index fields equal keys (in index order) current; false and
  // NoMatch() when there is none, the current row then being undefined.
  bool Seek(const std::vector<DbValue>& keys);
  bool NoMatch() const { return noMatch_; }

  // Walk in index order.
  void MoveFirst();
  void MoveNext();
  bool EndOfFile() const;
  long long RecordCount() const;

  // A field of the current row.
  DbValue Value(const std::string& field) const;

  // AddNew or Edit, then SetValue for the fields to set, then Update writes the row (an
  // added row becomes current; it is read back only when a value of it is asked for).
  // CancelUpdate drops what was set.
  void AddNew();
  void Edit();
  void SetValue(const std::string& field, const DbValue& value);
  void Update();
  void CancelUpdate();
  // Adds a row holding a value for every field, in the order of Fields(), as AddNew,
  // SetValue of each field and Update would, through one insert prepared at the first row
  // and kept for the next (a list of thousands of rows pays no statement per row).
  void AddRow(const std::vector<DbValue>& values);

 private:
  size_t FieldIndex(const std::string& name) const;
  void LoadCurrent();
  bool ReadCurrent() const;
  TableDatabase& db_;
  std::string table_;
  std::vector<DbField> fields_;
  std::vector<std::string> quotedFields_;  // the fields as quoted identifiers, in UTF-8
  std::string quotedTable_;
  std::vector<std::string> indexFields_;
  std::string index_;
  bool noMatch_ = false;
  std::vector<long long> order_;  // row ids in index order after MoveFirst
  size_t position_ = 0;
  long long current_ = -1;  // row id of the current row, -1 none
  // The current row's values, read on first use after an Update.
  mutable std::vector<DbValue> currentValues_;
  mutable bool currentStale_ = false;
  enum class Pending { None, Add, Edit } pending_ = Pending::None;
  std::vector<std::pair<size_t, DbValue>> pendingValues_;  // by field position
  sqlite3_stmt* insertRow_ = nullptr;                      // AddRow's insert, owned by the database
};

}  // namespace platform
