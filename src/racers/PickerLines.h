#pragma once
// The racer picker's lines, 78 characters each, held end to end in one text with a place
// per line: a list of tens of thousands of lines costs its characters and no allocation per
// line. The name column is kept without its trailing blanks (most of a name column is
// blanks); a line is handed out whole, blanks and all.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace points {

class PickerLines {
 public:
  static constexpr size_t kWidth = 78;      // characters of every line
  static constexpr size_t kNameWidth = 40;  // the name column, first on the line

  size_t size() const { return places_.size(); }
  bool empty() const { return places_.empty(); }
  void clear() {
    text_ = {};
    places_ = {};
  }
  void reserve(size_t lines, size_t characters) {
    places_.reserve(lines);
    text_.reserve(characters);
  }

  // Line k whole.
  std::string operator[](size_t k) const {
    std::string line(Name(k));
    line.resize(kNameWidth, ' ');
    line += Rest(k);
    return line;
  }
  // Line k's name column without its trailing blanks, and the columns after it.
  std::string_view Name(size_t k) const {
    const size_t at = places_[k];
    return std::string_view(text_).substr(at + 1, static_cast<unsigned char>(text_[at]));
  }
  std::string_view Rest(size_t k) const {
    const size_t at = places_[k] + 1 + static_cast<unsigned char>(text_[places_[k]]);
    return std::string_view(text_).substr(at, kWidth - kNameWidth);
  }

  // Adds a line of kWidth characters at the end.
  void push_back(std::string_view line) {
    std::string_view name = line.substr(0, kNameWidth);
    name = name.substr(0, name.find_last_not_of(' ') + 1);
    places_.push_back(static_cast<uint32_t>(text_.size()));
    text_ += static_cast<char>(name.size());
    text_ += name;
    text_ += line.substr(kNameWidth, kWidth - kNameWidth);
  }
  // Drops the last line.
  void pop_back() {
    text_.resize(places_.back());
    places_.pop_back();
  }
  // Keeps only the lines for which keep(k) holds, in their order.
  template <typename Keep>
  void KeepIf(Keep keep) {
    size_t to = 0, kept = 0;
    for (size_t k = 0; k < places_.size(); ++k) {
      if (!keep(k)) continue;
      const size_t from = places_[k];
      const size_t length = 1 + static_cast<unsigned char>(text_[from]) + kWidth - kNameWidth;
      if (to != from) text_.replace(to, length, text_, from, length);
      places_[kept++] = static_cast<uint32_t>(to);
      to += length;
    }
    places_.resize(kept);
    text_.resize(to);
  }
  // Puts the lines in the order of less(a, b) on line numbers; the characters stay put.
  template <typename Less>
  void Sort(Less less) {
    std::vector<uint32_t> order(places_.size());
    for (size_t k = 0; k < order.size(); ++k) order[k] = static_cast<uint32_t>(k);
    std::sort(order.begin(), order.end(), less);
    for (uint32_t& k : order) k = places_[k];
    places_ = std::move(order);
  }

  // A copy as separate strings (a caller that keeps a list of its own).
  operator std::vector<std::string>() const {
    std::vector<std::string> lines;
    lines.reserve(size());
    for (size_t k = 0; k < size(); ++k) lines.push_back((*this)[k]);
    return lines;
  }

  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::string;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string;
    const_iterator(const PickerLines* lines, size_t k) : lines_(lines), k_(k) {}
    std::string operator*() const { return (*lines_)[k_]; }
    const_iterator& operator++() {
      ++k_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++k_;
      return before;
    }
    bool operator==(const const_iterator& other) const { return k_ == other.k_; }
    bool operator!=(const const_iterator& other) const { return k_ != other.k_; }

   private:
    const PickerLines* lines_;
    size_t k_;
  };
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

 private:
  std::string text_;              // per line: the name's length, the name, the other columns
  std::vector<uint32_t> places_;  // where each line starts in text_, in order
};

}  // namespace points
