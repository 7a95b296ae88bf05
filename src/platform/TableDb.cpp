/*
 * Keeps tables of typed fields in an SQLite file and checks each value against its field before it
 * is bound. A database owns one named Qt connection and a store of prepared statements; recordsets
 * borrow both, so the database must outlive them. Schema work runs through one-off queries,
 * reading and editing through cached Qt queries, and row inserts through raw SQLite statements on
 * the same connection. A recordset knows its current row by rowid: moving or seeking finds the id
 * and loads the values, while a write only marks them stale. Closing releases the statements
 * first, then the connection.
 */
#include "platform/TableDb.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <unordered_map>

#include <sqlite3.h>

#include "platform/QtText.h"

namespace platform {
namespace {

// Qt connection names are shared by the whole process, so each database takes a fresh number; two
// databases opened on one path still get separate connections.
std::atomic<int> NextConnection{1};

// Doubling the inner quotes keeps a name one identifier: a"b becomes "a""b" inside its outer
// quotes.
QString Quoted(const std::string& name) {
  QString q = ToQString(name);
  q.replace("\"", "\"\"");
  return "\"" + q + "\"";
}

// The same quoted identifier as UTF-8, for statement texts built once and kept.
std::string QuotedUtf8(const std::string& name) {
  std::string q = "\"";
  // The quotes are looked for after conversion to UTF-8. That works byte by byte, because the
  // bytes of a multi-byte character are all 0x80 or above and cannot be mistaken for a quote.
  for (char c : Cp1252ToUtf8(name)) {
    if (c == '"') q += '"';
    q += c;
  }
  return q + "\"";
}

// The cast matters where char is signed: an accented byte would otherwise be negative and pass as
// ASCII. An empty text counts as ASCII.
bool IsAscii(const std::string& text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// Windows-1252 text to Qt's; most values are plain ASCII and skip the UTF-8 detour.
QString TextToQString(const std::string& text) {
  if (IsAscii(text)) return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
  return ToQString(text);
}

// The way back from TextToQString, with the same shortcut: below 0x80 Latin-1 and Windows-1252
// agree, and the first character beyond that sends the whole text through FromQString.
std::string TextFromQString(const QString& text) {
  for (QChar c : text)
    if (c.unicode() >= 0x80) return FromQString(text);
  return text.toLatin1().toStdString();
}

// The value kept to the seven digits of a single: the shortest decimal text of the float.
double AsSingle(double value) {
  // Widening the float directly would expose its binary error: 83.45 would come back as
  // 83.44999694824219. Writing the float as its shortest text, "83.45", and reading that as a
  // double gives 83.45.
  const float f = static_cast<float>(value);
  char buffer[64];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, f);
  double single = 0;
  std::from_chars(buffer, written.ptr, single);
  return single;
}

// A value checked against its field, as the table stores it: a single kept to its seven
// digits, a text no longer than its field (Windows-1252).
struct StoredValue {
  enum class Kind { Null, Number, Text } kind = Kind::Null;
  double number = 0;
  std::string text;
};

// Checks value into stored, whose text keeps its room (a row added after row).
void CheckInto(StoredValue& stored, const DbValue& value, const DbField& field) {
  // Everything is reset first because AddRow reuses its slots: a null or a failed check must not
  // leave the previous row's value behind.
  stored.kind = StoredValue::Kind::Null;
  stored.number = 0;
  stored.text.clear();
  // A null passes for both field types here; NOT NULL is enforced by SQLite when the row is
  // written.
  if (value.IsNull()) return;
  if (field.type == DbFieldType::Single) {
    double n = value.AsNumber();
    if (value.kind == DbValue::Kind::Text) {
      char* end = nullptr;
      // The end pointer tells a whole number from a leading one: "12.5  " stops at the blanks,
      // which are skipped, and gives 12.5, while "12.5x" stops at the x and is refused.
      n = std::strtod(value.text.c_str(), &end);
      while (end && *end == ' ') ++end;
      if (!end || *end != '\0' || value.text.empty())
        throw TableDbError("Data type conversion error: " + field.name);
    }
    // The range is tested before AsSingle narrows the value, since a double beyond the float range
    // has no defined conversion. strtod also accepts "inf" and "nan", which the finite test turns
    // away.
    if (!std::isfinite(n) || std::fabs(n) > 3.402823466e38)
      throw TableDbError("Numeric field overflow: " + field.name);
    stored.kind = StoredValue::Kind::Number;
    stored.number = AsSingle(n);
    return;
  }
  // A number given to a text field is stored as its shortest text, so 12.5 takes four characters.
  // Windows-1252 uses one byte per character, which lets the byte count below stand for the field
  // size.
  if (value.kind == DbValue::Kind::Text) stored.text.assign(value.text);
  else stored.text = value.AsText();
  if (static_cast<int>(stored.text.size()) > field.size)
    throw TableDbError("The field is too small for the value: " + field.name);
  stored.kind = StoredValue::Kind::Text;
}

StoredValue Checked(const DbValue& value, const DbField& field) {
  StoredValue stored;
  CheckInto(stored, value, field);
  return stored;
}

[[noreturn]] void Fail(const std::string& what, const QSqlError& error) {
  throw TableDbError(what + ": " + FromQString(error.text()));
}

// The false argument keeps Qt from opening a closed connection again as a side effect of looking
// it up.
QSqlDatabase Connection(const std::string& name) {
  return QSqlDatabase::database(QString::fromStdString(name), false);
}

// For statements run once, such as schema changes and catalogue reads. The returned query owns its
// statement, which goes when the caller's query does; repeated statements use TableDbAccess::Run
// instead. The binds fill the question marks in order.
QSqlQuery Run(const TableDatabase& db, const QString& sql, const std::vector<QVariant>& binds,
              const std::string& what) {
  if (!db.IsOpen()) throw TableDbError(what + ": the database is closed");
  QSqlQuery query(Connection(db.ConnectionName()));
  if (!query.prepare(sql)) Fail(what, query.lastError());
  for (const QVariant& v : binds) query.addBindValue(v);
  if (!query.exec()) Fail(what, query.lastError());
  return query;
}

}  // namespace

// Shared by all recordsets of one database. The two maps hold different kinds of statement and are
// cleared together; converted and row are scratch space whose capacity is reused from one insert
// to the next.
struct TableDatabase::Statements {
  std::unordered_map<std::string, QSqlQuery> prepared;  // by SQL text (UTF-8)
  // Row inserts run on SQLite itself: Qt's binding costs more per value than the insert.
  std::unordered_map<std::string, sqlite3_stmt*> inserts;
  std::vector<std::string> converted;  // UTF-8 texts of the row being inserted
  std::vector<StoredValue> row;        // the values of an added row, checked

  Statements() = default;
  // A copy would finalize the same raw statements a second time.
  Statements(const Statements&) = delete;
  Statements& operator=(const Statements&) = delete;
  ~Statements() { Clear(); }
  void Clear() {
    // Raw statements have to be finalized by hand, while the connection is still open. Close calls
    // this and the destructor calls it again; by then the maps are empty and nothing happens.
    for (auto& entry : inserts) sqlite3_finalize(entry.second);
    inserts.clear();
    prepared.clear();
  }
};

// The prepared statements of a database, for the recordsets of this file.
struct TableDbAccess {
  // Runs sql (UTF-8) with binds through the statement prepared for it, preparing it on
  // first use. A statement that fails is dropped, so the next use starts afresh. A query
  // that returns rows is finished by the caller once read (Done), so that it holds no
  // lock between uses.
  static QSqlQuery& Run(const TableDatabase& db, const std::string& sql,
                        const std::vector<QVariant>& binds, const std::string& what) {
    if (!db.IsOpen()) throw TableDbError(what + ": the database is closed");
    auto& prepared = db.statements_->prepared;
    auto it = prepared.find(sql);
    if (it == prepared.end()) {
      QSqlQuery query(Connection(db.ConnectionName()));
      // Rows are read once from first to last, so Qt need not keep those already passed.
      query.setForwardOnly(true);
      if (!query.prepare(QString::fromUtf8(sql.data(), static_cast<qsizetype>(sql.size()))))
        Fail(what, query.lastError());
      // References to elements of an unordered_map survive later insertions, so the returned query
      // stays valid until its own statement fails or the database is closed.
      it = prepared.emplace(sql, std::move(query)).first;
    }
    QSqlQuery& query = it->second;
    // Binding by position replaces the values of the previous use. binds must therefore hold one
    // value for each mark in sql, or an old value would remain.
    for (size_t i = 0; i < binds.size(); ++i) query.bindValue(static_cast<int>(i), binds[i]);
    if (!query.exec()) {
      // The error is copied out first, because erasing the entry destroys the query that holds it.
      const QSqlError error = query.lastError();
      prepared.erase(it);
      Fail(what, error);
    }
    return query;
  }

  // The insert statement sql, prepared on its first use and kept with the database.
  static sqlite3_stmt* PrepareInsert(const TableDatabase& db, const std::string& sql,
                                     const std::string& what) {
    if (!db.IsOpen()) throw TableDbError(what + ": the database is closed");
    auto& inserts = db.statements_->inserts;
    auto it = inserts.find(sql);
    if (it == inserts.end()) {
      sqlite3* handle = Handle(db);
      if (!handle) throw TableDbError(what + ": the database has no SQLite connection");
      sqlite3_stmt* statement = nullptr;
      if (sqlite3_prepare_v2(handle, sql.c_str(), static_cast<int>(sql.size()), &statement,
                             nullptr) != SQLITE_OK) {
        // The message belongs to the connection and may change with the next SQLite call, so it is
        // copied before the finalize. Finalizing a null statement does nothing.
        const std::string message = sqlite3_errmsg(handle);
        sqlite3_finalize(statement);
        throw TableDbError(what + ": " + message);
      }
      it = inserts.emplace(sql, statement).first;
    }
    return it->second;
  }

  // Adds a row through a prepared insert of the database db (open); values bind to its
  // marks in order. Returns the new row's rowid.
  static long long Insert(const TableDatabase& db, sqlite3_stmt* statement,
                          const std::vector<StoredValue>& values, const std::string& what) {
    if (!db.IsOpen()) throw TableDbError(what + ": the database is closed");
    int rc = SQLITE_OK;
    // Converted texts stay put until the step: the vector never grows past its reserve.
    std::vector<std::string>& utf8 = db.statements_->converted;
    utf8.clear();
    utf8.reserve(values.size());
    for (size_t i = 0; i < values.size() && rc == SQLITE_OK; ++i) {
      // SQLite counts its marks from 1, so values[0] goes to slot 1.
      const int slot = static_cast<int>(i) + 1;
      const StoredValue& v = values[i];
      switch (v.kind) {
        case StoredValue::Kind::Null: rc = sqlite3_bind_null(statement, slot); break;
        case StoredValue::Kind::Number: rc = sqlite3_bind_double(statement, slot, v.number); break;
        case StoredValue::Kind::Text: {
          const std::string* text = &v.text;
          // SQLITE_STATIC makes SQLite read the text where it lies instead of copying it. An ASCII
          // text is bound straight from values and another from its converted copy, so neither may
          // change or move before the step is over.
          if (!IsAscii(v.text)) text = &utf8.emplace_back(Cp1252ToUtf8(v.text));
          rc = sqlite3_bind_text(statement, slot, text->data(), static_cast<int>(text->size()),
                                 SQLITE_STATIC);
          break;
        }
      }
    }
    // An insert that succeeds ends with SQLITE_DONE, not SQLITE_OK. A failed bind skips the step
    // and keeps its own code, so the one test against SQLITE_DONE below catches both failures.
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    sqlite3* handle = sqlite3_db_handle(statement);
    const std::string message = rc == SQLITE_DONE ? "" : sqlite3_errmsg(handle);
    // Reset and clearing come before the throw, so a refused row (a duplicate key, say) leaves the
    // statement ready for the next one and no pointers to texts that are about to go.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    utf8.clear();
    if (rc != SQLITE_DONE) throw TableDbError(what + ": " + message);
    return sqlite3_last_insert_rowid(handle);
  }

  static void Release(TableDatabase& db) { db.statements_->Clear(); }

  static void DefineTextFunction(const TableDatabase& db, const std::string& name,
                                 std::function<std::string(const std::string&)> function) {
    using Function = std::function<std::string(const std::string&)>;
    sqlite3* handle = Handle(db);
    if (!handle) throw TableDbError("DefineTextFunction " + name + ": no SQLite connection");
    // SQLite takes a plain function pointer, so the lambda captures nothing and finds the function
    // through the user data.
    auto call = [](sqlite3_context* context, int, sqlite3_value** args) {
      if (sqlite3_value_type(args[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
      }
      // The text is asked for before its size: this call may convert the value, a number for
      // instance, and the byte count must be that of the converted text.
      const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(args[0]));
      const int size = sqlite3_value_bytes(args[0]);
      const auto& fn = *static_cast<Function*>(sqlite3_user_data(context));
      // An exception must not travel through SQLite's C code, so it becomes an error of the
      // running SQL statement.
      try {
        const std::string result =
            Cp1252ToUtf8(fn(Utf8ToCp1252(std::string_view(text ? text : "", size))));
        // result ends with this block, so SQLite is told to take its own copy.
        sqlite3_result_text(context, result.data(), static_cast<int>(result.size()),
                            SQLITE_TRANSIENT);
      } catch (const std::exception& e) {
        sqlite3_result_error(context, e.what(), -1);
      }
    };
    auto release = [](void* p) { delete static_cast<Function*>(p); };
    // From the call below on, SQLite owns the function object. SQLITE_DETERMINISTIC is a promise
    // that the same text gives the same result, so a function that depends on changing state must
    // not be passed in.
    auto* owned = new Function(std::move(function));
    // SQLite releases the function with the connection, or on a failed definition.
    if (sqlite3_create_function_v2(handle, name.c_str(), 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                   owned, call, nullptr, nullptr, release) != SQLITE_OK)
      throw TableDbError("DefineTextFunction " + name + ": " + sqlite3_errmsg(handle));
  }

 private:
  // The SQLite connection under Qt's, which the inserts share (transactions included).
  static sqlite3* Handle(const TableDatabase& db) {
    const QVariant handle = Connection(db.ConnectionName()).driver()->handle();
    // The variant is typed by the driver, so the type name is checked before the cast; another
    // driver's handle yields null and the callers throw.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
  }
};

namespace {

// A query kept for reuse, finished on every way out once its rows are read.
class Done {
 public:
  // finish() ends the read but keeps the statement prepared. This matters most where not all rows
  // are read, as in Seek. The query must stay in the cache as long as this object lives.
  explicit Done(QSqlQuery& query) : query_(query) {}
  ~Done() { query_.finish(); }
  Done(const Done&) = delete;
  Done& operator=(const Done&) = delete;

 private:
  QSqlQuery& query_;
};

// SQLite does not enforce the length in TEXT(20); it is written so that Describe can read it back,
// and CheckInto does the enforcing.
QString TypeText(const DbField& field) {
  if (field.type == DbFieldType::Single) return "REAL";
  return QString("TEXT(%1)").arg(field.size);
}

}  // namespace

// --- DbValue ------------------------------------------------------------------------

std::string DbValue::AsText() const {
  if (kind == Kind::Text) return text;
  if (kind == Kind::Null) return "";
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
  return std::string(buffer, result.ptr);
}

// Lenient, unlike the check on storing: "12 km" gives 12 and a text without a leading number gives
// 0.
double DbValue::AsNumber() const {
  if (kind == Kind::Number) return number;
  if (kind == Kind::Null) return 0;
  return std::strtod(text.c_str(), nullptr);
}

// --- TableDatabase ------------------------------------------------------------------

TableDatabase::TableDatabase(const std::string& path, bool create)
    : path_(path),
      connection_("triv_tabledb_" + std::to_string(NextConnection++)),
      statements_(std::make_unique<Statements>()) {
  // SQLite would create a missing file on opening it, so the file is looked for before the
  // connection is made.
  const bool exists = QFile::exists(QString::fromStdString(path));
  if (create && exists) throw TableDbError("Database already exists: " + path);
  if (!create && !exists) throw TableDbError("Database not found: " + path);
  {
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", QString::fromStdString(connection_));
    db.setDatabaseName(QString::fromStdString(path));
    if (!db.open()) {
      // Qt wants no handle left when a connection is removed. The error is copied, the handle
      // emptied, and only then is the name given up.
      const QSqlError error = db.lastError();
      db = QSqlDatabase();
      QSqlDatabase::removeDatabase(QString::fromStdString(connection_));
      Fail("Cannot open database " + path, error);
    }
  }
  open_ = true;
  // The factor table and the points lists are kept, not rebuilt: a commit reaches the disk
  // with its rollback journal (bulk writes run in one transaction, so this costs little).
  Run(*this, "PRAGMA synchronous = NORMAL", {}, "Open");
}

std::unique_ptr<TableDatabase> TableDatabase::Create(const std::string& path) {
  return std::unique_ptr<TableDatabase>(new TableDatabase(path, true));
}

std::unique_ptr<TableDatabase> TableDatabase::Open(const std::string& path) {
  return std::unique_ptr<TableDatabase>(new TableDatabase(path, false));
}

TableDatabase::~TableDatabase() { Close(); }

void TableDatabase::Close() {
  if (!open_) return;
  open_ = false;
  // Statements belong to the connection and go before it.
  TableDbAccess::Release(*this);
  {
    // The inner block ends this handle before removeDatabase, which expects the connection to be
    // out of use.
    QSqlDatabase db = Connection(connection_);
    db.close();
  }
  QSqlDatabase::removeDatabase(QString::fromStdString(connection_));
}

void TableDatabase::CreateTable(const DbTableDef& table) {
  const std::string what = "CreateTable " + table.name;
  if (table.fields.empty()) throw TableDbError(what + ": no fields");
  // The fields of required and primary indexes become NOT NULL columns. Primary keys need it
  // spelled out, since SQLite otherwise lets nulls into most of them.
  std::vector<std::string> required;
  for (const DbIndex& index : table.indexes)
    if (index.required || index.primary)
      required.insert(required.end(), index.fields.begin(), index.fields.end());
  auto isRequired = [&](const std::string& name) {
    for (const std::string& r : required)
      if (r == name) return true;
    return false;
  };
  QStringList columns;
  for (const DbField& field : table.fields) {
    if (field.type == DbFieldType::Text && (field.size < 1 || field.size > 255))
      throw TableDbError(what + ": text field " + field.name + " needs a size of 1 to 255");
    // A required text field of 20 becomes: "Name" TEXT(20) COLLATE RTRIM NOT NULL. The collation
    // belongs to the column, so comparisons, unique indexes and Seek all treat "AB" and "AB  " as
    // equal.
    QString column = Quoted(field.name) + " " + TypeText(field);
    if (field.type == DbFieldType::Text) column += " COLLATE RTRIM";
    if (isRequired(field.name)) column += " NOT NULL";
    columns << column;
  }
  for (const DbIndex& index : table.indexes) {
    if (!index.primary) continue;
    QStringList keys;
    for (const std::string& f : index.fields) keys << Quoted(f);
    columns << "PRIMARY KEY (" + keys.join(", ") + ")";
  }
  // Table and indexes are made together or not at all. SQLite does not nest transactions, so
  // CreateTable must be called while none is open.
  BeginTransaction();
  try {
    Run(*this, "CREATE TABLE " + Quoted(table.name) + " (" + columns.join(", ") + ")", {}, what);
    for (const DbIndex& index : table.indexes) {
      if (index.primary) continue;
      QStringList keys;
      for (const std::string& f : index.fields) keys << Quoted(f);
      // Index names are per database; the table's name keeps them apart.
      Run(*this,
          QString("CREATE %1INDEX ").arg(index.unique ? "UNIQUE " : "") +
              Quoted(table.name + "." + index.name) + " ON " + Quoted(table.name) + " (" +
              keys.join(", ") + ")",
          {}, what);
    }
    CommitTransaction();
  } catch (...) {
    // Rolling back does not throw, so the rethrow below passes on the error that stopped the work.
    RollbackTransaction();
    throw;
  }
}

// The name is compared as a value, so letter case counts here although SQLite ignores it in table
// names.
bool TableDatabase::HasTable(const std::string& name) const {
  QSqlQuery q = Run(*this, "SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?",
                    {ToQString(name)}, "HasTable");
  return q.next();
}

DbTableDef TableDatabase::Describe(const std::string& name) const {
  const std::string what = "Describe " + name;
  if (!HasTable(name)) throw TableDbError(what + ": no such table");
  DbTableDef def;
  def.name = name;
  std::vector<std::pair<int, std::string>> primaryKeys;
  std::vector<std::string> notNull;
  QSqlQuery info = Run(*this, "PRAGMA table_info(" + Quoted(name) + ")", {}, what);
  while (info.next()) {
    DbField field;
    field.name = FromQString(info.value(1).toString());
    const QString type = info.value(2).toString().toUpper();
    if (type.startsWith("TEXT")) {
      field.type = DbFieldType::Text;
      // For "TEXT(20)", dropping five characters leaves "20)" and chopping the last leaves "20".
      field.size = type.mid(5).chopped(1).toInt();
    } else {
      field.type = DbFieldType::Single;
    }
    if (info.value(3).toInt() != 0) notNull.push_back(field.name);
    // The place counts from 1, and 0 means the field is not in the key. Sorting the pairs restores
    // key order: with fields A, B and a key of B, A, the pairs (2, A) and (1, B) end up as B, A.
    if (info.value(5).toInt() > 0) primaryKeys.emplace_back(info.value(5).toInt(), field.name);
    def.fields.push_back(field);
  }
  // Required is not stored as such but inferred from the NOT NULL columns, so an index also
  // reports it when another index made its fields NOT NULL.
  auto allRequired = [&](const std::vector<std::string>& fields) {
    for (const std::string& f : fields) {
      bool found = false;
      for (const std::string& n : notNull) found = found || n == f;
      if (!found) return false;
    }
    return !fields.empty();
  };
  if (!primaryKeys.empty()) {
    std::sort(primaryKeys.begin(), primaryKeys.end());
    // The primary key is declared without a name, so whatever its definition called it, it comes
    // back as "PrimaryKey", and that is the name SetIndex knows.
    DbIndex pk;
    pk.name = "PrimaryKey";
    for (const auto& k : primaryKeys) pk.fields.push_back(k.second);
    pk.primary = pk.unique = true;
    pk.required = allRequired(pk.fields);
    def.indexes.push_back(pk);
  }
  const std::string prefix = name + ".";
  QSqlQuery list = Run(*this,
                       "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND "
                       "tbl_name = ? ORDER BY rowid",
                       {ToQString(name)}, what);
  while (list.next()) {
    const std::string full = FromQString(list.value(0).toString());
    // Indexes SQLite makes by itself, such as the one behind a primary key, have no SQL text.
    // Skipping them keeps the primary key from being listed twice.
    if (list.value(1).isNull() || full.compare(0, prefix.size(), prefix) != 0) continue;
    DbIndex index;
    index.name = full.substr(prefix.size());
    index.unique = list.value(1).toString().startsWith("CREATE UNIQUE", Qt::CaseInsensitive);
    QSqlQuery cols = Run(*this, "PRAGMA index_info(" + Quoted(full) + ")", {}, what);
    while (cols.next()) index.fields.push_back(FromQString(cols.value(2).toString()));
    index.required = allRequired(index.fields);
    def.indexes.push_back(index);
  }
  return def;
}

void TableDatabase::LimitCache(int kilobytes) {
  // A negative cache_size is read as kilobytes, a positive one as pages: 2000 is sent as -2000.
  // The lower bound of 1 keeps zero and negative arguments from changing that meaning.
  Run(*this, QString("PRAGMA cache_size = -%1").arg(std::max(kilobytes, 1)), {}, "LimitCache");
}

void TableDatabase::DefineTextFunction(const std::string& name,
                                       std::function<std::string(const std::string&)> function) {
  if (!open_) throw TableDbError("DefineTextFunction " + name + ": the database is closed");
  TableDbAccess::DefineTextFunction(*this, name, std::move(function));
}

void TableDatabase::BeginTransaction() {
  if (!open_) throw TableDbError("BeginTransaction: the database is closed");
  QSqlDatabase db = Connection(connection_);
  // A second begin before a commit or rollback fails here, as SQLite keeps one transaction per
  // connection.
  if (!db.transaction()) Fail("BeginTransaction", db.lastError());
}

void TableDatabase::CommitTransaction() {
  if (!open_) throw TableDbError("CommitTransaction: the database is closed");
  QSqlDatabase db = Connection(connection_);
  if (!db.commit()) Fail("CommitTransaction", db.lastError());
}

// Silent on a closed database and on a failed rollback, so that it can be called from a catch
// block without replacing the first error.
void TableDatabase::RollbackTransaction() {
  if (!open_) return;
  QSqlDatabase db = Connection(connection_);
  db.rollback();
}

// --- TableRecordset -----------------------------------------------------------------

TableRecordset::TableRecordset(TableDatabase& database, const std::string& table)
    : db_(database), table_(table) {
  // The fields are read once, and a missing table throws here. quotedFields_ runs parallel to
  // fields_, so one position serves both; later changes to the table's columns are not noticed.
  fields_ = db_.Describe(table).fields;
  quotedTable_ = QuotedUtf8(table_);
  for (const DbField& f : fields_) quotedFields_.push_back(QuotedUtf8(f.name));
}

size_t TableRecordset::FieldIndex(const std::string& name) const {
  for (size_t i = 0; i < fields_.size(); ++i)
    if (fields_[i].name == name) return i;
  throw TableDbError("Item not found in this collection: " + name);
}

void TableRecordset::SetIndex(const std::string& indexName) {
  // Cleared before the search, so an unknown name leaves the recordset without an index. An order
  // already built by MoveFirst stays until the next MoveFirst.
  indexFields_.clear();
  index_.clear();
  if (indexName.empty()) return;
  for (const DbIndex& index : db_.Describe(table_).indexes) {
    if (index.name != indexName) continue;
    index_ = indexName;
    indexFields_ = index.fields;
    return;
  }
  throw TableDbError("No index " + indexName + " on table " + table_);
}

namespace {

QVariant Bound(const DbValue& value, const DbField& field) {
  const StoredValue stored = Checked(value, field);
  switch (stored.kind) {
    case StoredValue::Kind::Number: return QVariant(stored.number);
    case StoredValue::Kind::Text: return QVariant(TextToQString(stored.text));
    case StoredValue::Kind::Null: break;
  }
  // An invalid QVariant is bound as NULL.
  return QVariant();
}

DbValue FromVariant(const QVariant& v) {
  if (v.isNull()) return DbValue::Null();
  if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong ||
      v.typeId() == QMetaType::Int)
    return DbValue::Number(v.toDouble());
  return DbValue::Text(TextFromQString(v.toString()));
}

// The rowid comes last to settle equal keys in a fixed order. With no fields it stands alone,
// which gives the order of the row ids.
std::string OrderClauseUtf8(const std::vector<std::string>& fields) {
  std::string clause = " ORDER BY ";
  for (const std::string& f : fields) clause += QuotedUtf8(f) + ", ";
  return clause + "rowid";
}

}  // namespace

bool TableRecordset::Seek(const std::vector<DbValue>& keys) {
  if (indexFields_.empty()) throw TableDbError("Seek needs an index on " + table_);
  if (keys.size() != indexFields_.size())
    throw TableDbError("Seek on " + index_ + " needs " + std::to_string(indexFields_.size()) +
                       " key values");
  // Each key adds a test such as "Name" = ?, joined by AND. A null key finds no row, because in
  // SQL nothing equals null.
  std::string where;
  std::vector<QVariant> binds;
  for (size_t i = 0; i < keys.size(); ++i) {
    where += (i ? " AND " : "") + QuotedUtf8(indexFields_[i]) + " = ?";
    const DbField& field = fields_[FieldIndex(indexFields_[i])];
    // A key too long for its field matches no row; it is not an error.
    if (field.type == DbFieldType::Text && !keys[i].IsNull() &&
        static_cast<int>(keys[i].AsText().size()) > field.size) {
      // Trailing blanks do not count in a comparison, so only the trimmed length decides. For a
      // field of 3, "ABC  " is bound as "ABC", while "ABCD" ends the search without a query. Bound
      // would throw on both.
      std::string t = keys[i].AsText();
      t.erase(t.find_last_not_of(' ') + 1);
      if (static_cast<int>(t.size()) > field.size) {
        noMatch_ = true;
        current_ = -1;
        return false;
      }
      binds.push_back(ToQString(t));
      continue;
    }
    binds.push_back(Bound(keys[i], field));
  }
  {
    QSqlQuery& q = TableDbAccess::Run(db_,
                                      "SELECT rowid FROM " + quotedTable_ + " WHERE " + where +
                                          OrderClauseUtf8(indexFields_) + " LIMIT 1",
                                      binds, "Seek");
    // The block finishes this query before LoadCurrent starts its own.
    Done done(q);
    noMatch_ = !q.next();
    current_ = noMatch_ ? -1 : q.value(0).toLongLong();
  }
  // If the row has gone meanwhile, LoadCurrent sets current_ back to -1. The walk's order_ and
  // position_ are not touched, so a later MoveNext goes on from the walk's place, not from the row
  // found.
  LoadCurrent();
  return !noMatch_;
}

void TableRecordset::MoveFirst() {
  // The walk runs over a list of row ids taken now. Rows added later are not visited until the
  // next MoveFirst, and the values are read one row at a time.
  order_.clear();
  {
    QSqlQuery& q = TableDbAccess::Run(
        db_, "SELECT rowid FROM " + quotedTable_ + OrderClauseUtf8(indexFields_), {}, "MoveFirst");
    Done done(q);
    while (q.next()) order_.push_back(q.value(0).toLongLong());
  }
  position_ = 0;
  current_ = order_.empty() ? -1 : order_[0];
  LoadCurrent();
}

void TableRecordset::MoveNext() {
  // The position stops at the size of the list. With three rows, the move from position 2 to 3
  // sets current_ to -1, and further calls stay there.
  if (position_ < order_.size()) ++position_;
  current_ = position_ < order_.size() ? order_[position_] : -1;
  LoadCurrent();
}

// Also true before the first move and after a Seek that found nothing, since it only asks whether
// a row is current.
bool TableRecordset::EndOfFile() const { return current_ < 0; }

long long TableRecordset::RecordCount() const {
  QSqlQuery& q = TableDbAccess::Run(db_, "SELECT COUNT(*) FROM " + quotedTable_, {}, "RecordCount");
  Done done(q);
  return q.next() ? q.value(0).toLongLong() : 0;
}

bool TableRecordset::ReadCurrent() const {
  // The cache is emptied and marked fresh before the query, so a row that cannot be found leaves
  // it empty, which Value reports as no current record. The columns are selected in the order of
  // fields_, so the positions agree.
  currentValues_.clear();
  currentStale_ = false;
  std::string columns;
  for (const std::string& f : quotedFields_) columns += (columns.empty() ? "" : ", ") + f;
  QSqlQuery& q =
      TableDbAccess::Run(db_, "SELECT " + columns + " FROM " + quotedTable_ + " WHERE rowid = ?",
                         {QVariant(current_)}, "Read row");
  Done done(q);
  if (!q.next()) return false;
  currentValues_.reserve(fields_.size());
  for (size_t i = 0; i < fields_.size(); ++i)
    currentValues_.push_back(FromVariant(q.value(static_cast<int>(i))));
  return true;
}

void TableRecordset::LoadCurrent() {
  currentValues_.clear();
  currentStale_ = false;
  if (current_ >= 0 && !ReadCurrent()) current_ = -1;
}

DbValue TableRecordset::Value(const std::string& field) const {
  // After a write the row is read here, once; further calls use the cached values until the row
  // changes.
  if (current_ >= 0 && currentStale_) ReadCurrent();
  if (current_ < 0 || currentValues_.size() != fields_.size())
    throw TableDbError("No current record in " + table_);
  for (size_t i = 0; i < fields_.size(); ++i)
    if (fields_[i].name == field) return currentValues_[i];
  throw TableDbError("Item not found in this collection: " + field);
}

void TableRecordset::AddNew() {
  pending_ = Pending::Add;
  pendingValues_.clear();
}

void TableRecordset::Edit() {
  // Edit does not remember the row: Update writes to the row current at that time, so the
  // recordset must not be moved in between.
  if (current_ < 0) throw TableDbError("No current record in " + table_);
  pending_ = Pending::Edit;
  pendingValues_.clear();
}

void TableRecordset::SetValue(const std::string& field, const DbValue& value) {
  if (pending_ == Pending::None) throw TableDbError("Update without AddNew or Edit");
  const size_t index = FieldIndex(field);
  // Setting a field twice keeps its place and replaces its value, so no column is named twice in
  // the statement. Type and length are checked in Update, not here.
  for (auto& p : pendingValues_)
    if (p.first == index) {
      p.second = value;
      return;
    }
  pendingValues_.emplace_back(index, value);
}

void TableRecordset::Update() {
  if (pending_ == Pending::None) throw TableDbError("Update without AddNew or Edit");
  const Pending mode = pending_;
  // An added row goes to SQLite as checked values, an edited one to Qt as variants. A failed check
  // throws while the pending values are still held, so the caller can set a better value or
  // cancel.
  std::vector<StoredValue> values;
  std::vector<QVariant> binds;
  if (mode == Pending::Add) {
    values.reserve(pendingValues_.size());
    for (const auto& p : pendingValues_) values.push_back(Checked(p.second, fields_[p.first]));
  } else {
    binds.reserve(pendingValues_.size() + 1);
    for (const auto& p : pendingValues_) binds.push_back(Bound(p.second, fields_[p.first]));
  }
  // The statement text names the fields set, in the order they were set: one prepared
  // statement serves every row that sets the same fields.
  std::string sql;
  if (mode == Pending::Add) {
    if (pendingValues_.empty()) {
      // SQL has no form for an empty list of columns; this one adds a row of defaults.
      sql = "INSERT INTO " + quotedTable_ + " DEFAULT VALUES";
    } else {
      std::string names, marks;
      for (const auto& p : pendingValues_) {
        names += (names.empty() ? "" : ", ") + quotedFields_[p.first];
        marks += marks.empty() ? "?" : ", ?";
      }
      sql = "INSERT INTO " + quotedTable_ + " (" + names + ") VALUES (" + marks + ")";
    }
  } else if (!pendingValues_.empty()) {
    std::string sets;
    for (const auto& p : pendingValues_)
      sets += (sets.empty() ? "" : ", ") + quotedFields_[p.first] + " = ?";
    sql = "UPDATE " + quotedTable_ + " SET " + sets + " WHERE rowid = ?";
    // The row id is bound last because its mark, in the WHERE part, comes last in the text.
    binds.push_back(QVariant(current_));
  }
  // From here on the pending values are gone, even if the statement fails; the caller then has to
  // begin again with AddNew or Edit.
  pending_ = Pending::None;
  pendingValues_.clear();
  if (mode == Pending::Add) {
    current_ = TableDbAccess::Insert(db_, TableDbAccess::PrepareInsert(db_, sql, "AddNew"), values,
                                     "AddNew");
  } else if (!sql.empty()) {
    // An Edit with no field set has no SQL text, so nothing is run.
    TableDbAccess::Run(db_, sql, binds, "Edit");
  }
  // Read back only when a value of the row is asked for.
  currentValues_.clear();
  currentStale_ = current_ >= 0;
}

void TableRecordset::AddRow(const std::vector<DbValue>& values) {
  if (!db_.IsOpen()) throw TableDbError("AddNew: the database is closed");
  if (values.size() != fields_.size())
    throw TableDbError("AddRow on " + table_ + " needs " + std::to_string(fields_.size()) +
                       " values");
  std::vector<StoredValue>& stored = db_.statements_->row;
  // Resizing keeps the slots already there, with the room of their texts. The whole row is checked
  // before binding starts, so a bad value leaves the table untouched.
  stored.resize(values.size());
  for (size_t i = 0; i < values.size(); ++i) CheckInto(stored[i], values[i], fields_[i]);
  // The statement is prepared at the first row and kept: the database owns it until it
  // closes, and a closed database is refused before the statement is touched.
  if (!insertRow_) {
    std::string names, marks;
    for (const std::string& f : quotedFields_) {
      names += (names.empty() ? "" : ", ") + f;
      marks += marks.empty() ? "?" : ", ?";
    }
    // The text matches that of an Update setting all fields in this order, and the two then share
    // one statement. Keeping the pointer spares later rows the lookup; a failed insert does not
    // drop it.
    insertRow_ = TableDbAccess::PrepareInsert(
        db_, "INSERT INTO " + quotedTable_ + " (" + names + ") VALUES (" + marks + ")", "AddNew");
  }
  current_ = TableDbAccess::Insert(db_, insertRow_, stored, "AddNew");
  currentValues_.clear();
  currentStale_ = true;
}

void TableRecordset::CancelUpdate() {
  pending_ = Pending::None;
  pendingValues_.clear();
}

}  // namespace platform
