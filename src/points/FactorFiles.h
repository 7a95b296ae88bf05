#pragma once
// Factor files and the factor table. A factor file is comma-separated text: a header of
// column names (the required ones among them, compared without regard to case), then one
// class per non-blank line, values in header order, no quoting. Each import replaces the
// race's FAC database (race folder + race name + ".FAC", a table database of
// platform/TableDb) whole: one Text(50) field per header column named by the header text in
// upper case, index "PrimaryKey" on the key column and one plain index per other required
// column. A later line of the same class replaces the earlier row.
// Header names become field names only when they hold letters, digits and "_" alone (at
// most 25 characters); any other name fails the import through the error dialog. Every
// value is a bound parameter.
#include <string>
#include <vector>

namespace points {

// One header column as the import uses it.
struct ImportFieldDef {
  std::string FieldName;  // the header text in upper case
  int SourceColumn = 0;   // its 0-based position in the header
};

// The settings of the para factor loads.
inline constexpr const char* kFactorDescription = "Para Event Factors";
inline constexpr const char* kFactorTable = "Factors";
inline const std::vector<std::string> kFactorColumns = {"Class", "DH", "SL", "GS", "SG"};
inline constexpr const char* kFactorKey = "Class";

// The open race's FAC database.
std::string FactorDbPath();

// Imports the text file into table `table` of a new database at dbPath, built beside it
// ("<dbPath>~import") and put in its place only when the whole file was read, so a refused
// import leaves the old table. True when the whole file was imported.
// Refusals: an empty path (text 1296), an empty file (1297), missing required columns (1445),
// no key among the required columns (1446); each names the description. A file that
// cannot be read, a value too long or a line with more values than the header goes to the
// error dialog; the rows read before such a failure go with the new database.
bool ImportTextToTable(const std::string& textPath, const std::string& description,
                       const std::string& dbPath, const std::string& table,
                       const std::vector<std::string>& required, const std::string& key,
                       std::vector<ImportFieldDef>& fields);

// Asks for the factor file (title text 3566, folder under "Paths"/"FACTOR PATH") and
// imports it; a cancelled choice imports the empty path (message 1296).
bool ChooseFactorFile(const std::string& description, const std::string& dbPath,
                      const std::string& table, const std::vector<std::string>& required,
                      const std::string& key, std::vector<ImportFieldDef>& fields);

// The table's field names at positions 1..count (position 0 stays empty). False when the
// database or table cannot be opened (after the error dialog).
bool ListTableFields(const std::string& dbPath, const std::string& table,
                     std::vector<std::string>& names);

// True when the table has a field named like `field` (trimmed, any case).
bool TableHasField(const std::string& dbPath, const std::string& table, const std::string& field);

}  // namespace points
