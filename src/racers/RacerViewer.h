#pragma once
// What the racer viewer (frmViewRCR) does at each activation, without its grid: the
// viewer's database is built again beside the race (race name, extension "mdb") with the
// one table "Racers", every live racer of the racer file copied into it; and the widths
// of the grid's columns.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/TableDb.h"

namespace racers {

enum class ViewerBuild {
  Built,    // the table holds the race's racers
  Stopped,  // an error answered Ignore: the viewer stays with what was built
  Refused,  // the database file could not be replaced (message 2050): the viewer closes
};

// Deletes the database file of the last activation (ViewerDbPath), creates it again,
// sizes the group column (entry::CalcGroupWidth), makes the table "Racers" and copies each
// live racer of the racer file into it; database is left open on the new file and copied
// holds the number of rows. Errors up to the first racer read go to the error dialog
// (permission denied: message 2050 instead); from then on a value the table refuses only
// leaves its cell empty. Values come straight from the stored record, so a total of 1000 s
// or more shows whole and no message is raised.
ViewerBuild BuildViewerDatabase(std::unique_ptr<platform::TableDatabase>& database,
                                int32_t& copied);

// The function of the viewer's database that its text columns sort by: names in a reader's
// order, accented letters with their plain ones and case aside, as the picker sorts them.
inline constexpr const char* kViewerSortFunction = "ViewerSortKey";
std::string ViewerSortKey(const std::string& text);

// The window caption for so many racers: a blank, the count with its leading blank, and
// a blank ("  25 ").
std::string ViewerCaption(int32_t copied);

// A design width widened in proportion to a main window wider than 14750 twips (never
// narrower than designed).
int DoColWidth(int width, int mainWidthTwips);

// Design widths of grid columns 0 .. columns (column c shows table field c).
std::vector<int> ViewerDesignWidths(int columns);

}  // namespace racers
