#pragma once
// Plain text files line by line through one routine that turns failures into result
// codes, a text split into its lines, and the diminishing-gap exchange sort whose order of
// equal keys every sorted report depends on.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace common {

// Commands "OW" (open for writing), "OR" (open for reading), "R" (read a line), "W" (write
// a line), "C" (close, sets fileNumber to 0). Result 0 done, 1 end of file, 98 no file
// number, 99 unknown command, else the run-time error number (shown, except 53 on OR/R).
int RWFILE(int& fileNumber, const std::string& path, const std::string& command, std::string& line);

// The lines of a text: each ends at CR LF, a lone CR or a lone LF; a last line without an
// end counts too.
std::vector<std::string> SplitLines(const std::string& bytes);

// The gaps the sort passes through for upper bound n (5 -> 3 2 1; 10 -> 5 3 2 1).
std::vector<int> SortGaps(int n);

// The exchange sort over elements 1..n: outOfOrder(i, j) tells whether element i must come
// after element j (i < j); exchange(i, j) swaps them.
template <typename OutOfOrder, typename Exchange>
void DiminishingGapSort(int n, OutOfOrder outOfOrder, Exchange exchange) {
  for (const int gap : SortGaps(n)) {
    bool exchanged;
    do {
      exchanged = false;
      for (int i = 1; i <= n - gap; ++i) {
        if (outOfOrder(i, i + gap)) {
          exchange(i, i + gap);
          exchanged = true;
        }
      }
    } while (exchanged);
  }
}

// One item of a key list "6-A,3-D": field number and descending flag.
struct SortKey {
  int field = 0;
  bool descending = false;
};
std::vector<SortKey> ParseSortKeys(const std::string& keyList);

// Run-time error 9, for the sorts' templates.
[[noreturn]] void ThrowSubscriptOutOfRange();

// Elements 1..size-1 take part; element 0 is never compared or moved. Values compare as
// held (texts by character codes 0..255, numbers by value; with std::variant<double,
// std::string> numbers come before texts).
template <typename T>
void SortArray(std::vector<T>& list, const std::string& direction) {
  const bool desc = direction == "D";
  DiminishingGapSort(
      static_cast<int>(list.size()) - 1,
      [&](int i, int j) { return desc ? list[i] < list[j] : list[j] < list[i]; },
      [&](int i, int j) { std::swap(list[i], list[j]); });
}

namespace detail {
// Record i must come after record j by the keys (equal on every key: in order).
template <typename Get>
bool KeysOutOfOrder(const std::vector<SortKey>& keys, Get get, int i, int j) {
  for (const SortKey& k : keys) {
    const auto& x = get(k.field, i);
    const auto& y = get(k.field, j);
    if (x < y) return k.descending;
    if (y < x) return !k.descending;
  }
  return false;
}
}  // namespace detail

// table[record][field]: records 1..size-1 sorted; fields 1.. exchanged (field 0 stays).
template <typename T>
void SortRowsByKeys(std::vector<std::vector<T>>& table, const std::string& keyList) {
  const std::vector<SortKey> keys = ParseSortKeys(keyList);
  if (keys.empty()) return;
  // Records of different field counts cannot be exchanged whole: refuse the table.
  for (size_t r = 2; r < table.size(); ++r)
    if (table[r].size() != table[1].size()) ThrowSubscriptOutOfRange();
  DiminishingGapSort(
      static_cast<int>(table.size()) - 1,
      [&](int i, int j) {
        return detail::KeysOutOfOrder(
            keys, [&](int f, int r) -> const T& { return table.at(r).at(f); }, i, j);
      },
      [&](int i, int j) {
        const size_t fields = std::min(table[i].size(), table[j].size());
        for (size_t f = 1; f < fields; ++f) std::swap(table[i][f], table[j][f]);
      });
}

// table[field][record]: records 1..size-1 of each field sorted; fields 1.. exchanged.
template <typename T>
void SortTableByKeys(std::vector<std::vector<T>>& table, const std::string& keyList) {
  const std::vector<SortKey> keys = ParseSortKeys(keyList);
  if (keys.empty() || table.empty()) return;
  const int records = static_cast<int>(table[0].size()) - 1;
  // A field shorter than the record index would be exchanged beyond its end: refuse the
  // table as it stands, as an out-of-range subscript.
  for (size_t f = 1; f < table.size(); ++f)
    if (records > 0 && static_cast<int>(table[f].size()) <= records) ThrowSubscriptOutOfRange();
  DiminishingGapSort(
      records,
      [&](int i, int j) {
        return detail::KeysOutOfOrder(
            keys, [&](int f, int r) -> const T& { return table.at(f).at(r); }, i, j);
      },
      [&](int i, int j) {
        for (size_t f = 1; f < table.size(); ++f) std::swap(table[f][i], table[f][j]);
      });
}

// Reads a delimited text file, sorts its lines on one field (right-aligned in keyWidth)
// and writes it back with every field trimmed. True when sorted or nothing to sort.
bool SortDelimitedFile(const std::string& path, const std::string& delimiter, int keyField,
                       int keyWidth, const std::string& direction);

}  // namespace common
