/*
 * Writes a text to a file as UTF-8, and reads JSON into a tree of JsonValue; the two halves share
 * no state. The reader goes through the text once by recursive descent: Top picks the outer object
 * or array, Value sends each element to its own method, and each method leaves the position behind
 * what it has read. A malformed element throws JsonFailure, which ParseJsonText turns into an
 * empty result, so no half-read tree gets out.
 */
#include "common/Utf8Json.h"

#include <charconv>
#include <filesystem>
#include <system_error>
#include <unordered_set>

#include "common/Errors.h"
#include "common/FileNumbers.h"
#include "platform/Text.h"

namespace fs = std::filesystem;

namespace common {

std::string ConvertToUTF8(const std::string& text) { return platform::Cp1252ToUtf8(text); }

bool ArrayHasData(const std::string& bytes) { return !bytes.empty(); }

namespace {

std::string WriteFailure(int number, const std::string& description) {
  return "WriteUTF8FileEx " + std::to_string(number) + ": " + description;
}

}  // namespace

std::string WriteUTF8FileEx(const std::string& path, const std::string& text) {
  const std::string native = NativePath(path);
  std::error_code ec;
  // Looks at the link itself, so a link without a target is deleted too. A directory at the path
  // is left alone and counts as success.
  if (text.empty()) {
    // An empty document leaves no file behind.
    if (fs::exists(fs::symlink_status(native, ec)) && !fs::is_directory(native, ec)) {
      // A file that vanishes before the removal also counts as a failure, because remove then
      // returns false without an error.
      if (!fs::remove(native, ec) || ec)
        return WriteFailure(kErrPathFileAccess, "Path/File access error");
    }
    return "";
  }
  const std::string bytes = ConvertToUTF8(text);
  // Stops here so that a failed conversion does not replace the old file with an empty one.
  if (!ArrayHasData(bytes))
    return "WriteUTF8FileEx: ConvertToUTF8 -> Returned empty byte array (DataLen=" +
           std::to_string(text.size()) + ")";

  // The old file stays until the new one is complete.
  try {
    WriteWholeFile(path, bytes);
  } catch (const RunError& e) {
    const std::string file = FileFailureText(e.file, e.number, e.osError);
    return WriteFailure(e.number, e.what()) + (file.empty() ? "" : "\r\n" + file);
  }
  return "";
}

// Reserves in steps of ChunkSize (8192 when that is not positive) before adding: with capacity 15
// and 5000 bytes needed, one step asks for 8207.
void cStringBuilder::Append(const std::string& text) {
  const size_t needed = buffer_.size() + text.size();
  if (needed > buffer_.capacity()) {
    size_t capacity = buffer_.capacity();
    const size_t step = ChunkSize > 0 ? static_cast<size_t>(ChunkSize) : 8192;
    while (capacity < needed) capacity += step;
    buffer_.reserve(capacity);
  }
  buffer_ += text;
}

size_t JsonValue::size() const { return kind == Kind::Object ? members.size() : items.size(); }

bool JsonValue::Has(const std::string& key) const {
  if (kind != Kind::Object) return false;
  for (const auto& m : members)
    if (m.first == key) return true;
  return false;
}

const JsonValue& JsonValue::operator[](const std::string& key) const {
  // One shared Empty value stands for a missing member, so chained look-ups such as v["a"]["b"]
  // need no test in between.
  static const JsonValue empty;
  if (kind != Kind::Object) return empty;
  for (const auto& m : members)
    if (m.first == key) return m.second;
  return empty;
}

const JsonValue& JsonValue::operator[](size_t index) const {
  static const JsonValue empty;
  if (kind != Kind::Array || index >= items.size()) return empty;
  return items[index];
}

namespace {

struct JsonFailure {};

class JsonReader {
 public:
  explicit JsonReader(const std::string& text) : s_(text) {}

  std::optional<JsonValue> Top() {
    Skip();
    if (AtEnd()) return std::nullopt;
    // Reading ends at the bracket that closes the outer value; what follows it is not looked at.
    if (s_[pos_] == '{') return Object();
    if (s_[pos_] == '[') return Array();
    return std::nullopt;
  }

 private:
  bool AtEnd() const { return pos_ >= s_.size(); }
  char Peek() const { return s_[pos_]; }
  [[noreturn]] static void Fail() { throw JsonFailure{}; }

  // Blanks, line ends, tabs, parentheses and comments come between elements.
  void Skip() {
    while (!AtEnd()) {
      const char c = s_[pos_];
      if (c == '/' && pos_ + 1 < s_.size() && s_[pos_ + 1] == '/') {
        const size_t end = s_.find('\n', pos_);
        pos_ = end == std::string::npos ? s_.size() : end + 1;
      } else if (c == '/' && pos_ + 1 < s_.size() && s_[pos_ + 1] == '*') {
        const size_t end = s_.find("*/", pos_ + 2);
        pos_ = end == std::string::npos ? s_.size() : end + 2;
      } else if (c == '\r' || c == '\n' || c == '\t' || c == ' ' || c == '(' || c == ')' ||
                 c == '/' || c == '*') {
        // Blanks, and a '/' or '*' that opens no comment.
        ++pos_;
      } else {
        return;
      }
    }
  }

  void Enter() {
    // Limits the recursion and with it the stack: 64 open brackets pass, the 65th fails. Only a
    // normal end counts back down, as a failure abandons the reader.
    if (++depth_ > kJsonMaxDepth) Fail();
  }

  JsonValue Object() {
    Enter();
    ++pos_;  // "{"
    JsonValue obj;
    obj.kind = JsonValue::Kind::Object;
    bool closedToMore = false;             // after a repeated key only the members before it count
    std::unordered_set<std::string> seen;  // a look-up per key keeps a long object linear
    for (;;) {
      Skip();
      if (AtEnd()) Fail();  // a document cut off inside an object
      const char c = Peek();
      if (c == '}') {
        ++pos_;
        break;
      }
      if (c == ',') {
        ++pos_;
        continue;
      }
      std::string key = Key();
      JsonValue value = Value();
      // The value is read before this test so that the position still reaches the closing brace:
      // {"a":1,"b":2,"a":3,"c":4} keeps a=1 and b=2.
      if (closedToMore) continue;
      if (!seen.insert(key).second) {
        closedToMore = true;
        continue;
      }
      obj.members.push_back({std::move(key), std::move(value)});
    }
    --depth_;
    return obj;
  }

  JsonValue Array() {
    Enter();
    ++pos_;  // "["
    JsonValue arr;
    arr.kind = JsonValue::Kind::Array;
    for (;;) {
      Skip();
      if (AtEnd()) Fail();
      const char c = Peek();
      if (c == ']') {
        ++pos_;
        break;
      }
      // Commas are skipped rather than counted, so [1,,2] gives two items.
      if (c == ',') {
        ++pos_;
        continue;
      }
      arr.items.push_back(Value());
    }
    --depth_;
    return arr;
  }

  // Reads up to the colon, with or without quotes. Blanks, tabs and line ends inside a key are
  // dropped even between quotes, so "my key" must be looked up as "mykey"; escapes are not
  // decoded.
  std::string Key() {
    std::string key;
    bool quoted = false;
    while (!AtEnd()) {
      const char c = s_[pos_];
      if (c == '"' || c == '\'') {
        quoted = !quoted;
        ++pos_;
        if (!quoted) {
          Skip();
          if (!AtEnd() && Peek() == ':') ++pos_;
          return key;
        }
      } else if (c == ':' && !quoted) {
        ++pos_;
        return key;
      } else {
        if (c != '\r' && c != '\n' && c != '\t' && c != ' ') key += c;
        ++pos_;
      }
    }
    Fail();
  }

  JsonValue Value() {
    Skip();
    if (AtEnd()) Fail();
    const char c = Peek();
    if (c == '{') return Object();
    if (c == '[') return Array();
    if (c == '"' || c == '\'') return String(c);
    if (c == 't' || c == 'f' || c == 'n') return Word();
    // Any other character lands here too. Number fails on an empty run, so a stray character
    // cannot hold the calling loops in place.
    return Number();
  }

  JsonValue Word() {
    JsonValue v;
    if (s_.compare(pos_, 4, "true") == 0) {
      v.kind = JsonValue::Kind::Boolean;
      v.boolean = true;
      pos_ += 4;
    } else if (s_.compare(pos_, 5, "false") == 0) {
      v.kind = JsonValue::Kind::Boolean;
      pos_ += 5;
    } else if (s_.compare(pos_, 4, "null") == 0) {
      v.kind = JsonValue::Kind::Null;
      pos_ += 4;
    } else {
      Fail();  // any other word is no JSON (and would never move the reading on)
    }
    return v;
  }

  static int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  JsonValue String(char quote) {
    ++pos_;
    cStringBuilder builder;
    std::string run;
    for (;;) {
      if (AtEnd()) Fail();  // no closing quote: the document was cut off
      const char c = s_[pos_++];
      if (c == quote) break;
      if (c != '\\') {
        run += c;
        // Collects characters in blocks of 4096 to save a builder call for each one.
        if (run.size() >= 4096) {
          builder.Append(run);
          run.clear();
        }
        continue;
      }
      if (AtEnd()) Fail();
      const char e = s_[pos_++];
      switch (e) {
        case 'b': run += '\b'; break;
        case 'f': run += '\f'; break;
        case 'n': run += '\n'; break;
        case 'r': run += '\r'; break;
        case 't': run += '\t'; break;
        case 'u': {
          const std::string hex = s_.substr(pos_, 4);
          pos_ += hex.size();
          unsigned code = 0;
          for (char h : hex) {
            const int d = HexDigit(h);
            if (d < 0) break;
            code = code * 16 + static_cast<unsigned>(d);
          }
          const int byte = platform::CodePointToCp1252(static_cast<char32_t>(code));
          run += byte < 0 ? '?' : static_cast<char>(byte);
          break;
        }
        default: run += e; break;  // quotes, backslash, "/" and any other character
      }
    }
    builder.Append(run);
    JsonValue v;
    v.kind = JsonValue::Kind::String;
    v.text = builder.toString();
    return v;
  }

  JsonValue Number() {
    const size_t start = pos_;
    while (!AtEnd() && std::string_view("+-0123456789.eE").find(Peek()) != std::string_view::npos)
      ++pos_;
    if (AtEnd()) Fail();  // a number running to the end: the document was cut off
    std::string run = s_.substr(start, pos_ - start);
    // from_chars accepts no leading plus sign, so one is removed here and a second one fails. The
    // value's text keeps the number as written.
    std::string plain = !run.empty() && run[0] == '+' ? run.substr(1) : run;
    if (plain.empty() || plain[0] == '+') Fail();
    double value = 0;
    auto res = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // The whole run must be used up: "1.5.2" stops before ".2" and fails, as does a value outside
    // the range of a double.
    if (res.ec != std::errc() || res.ptr != plain.data() + plain.size()) Fail();
    JsonValue v;
    v.kind = JsonValue::Kind::Number;
    v.number = value;
    v.text = run;
    return v;
  }

  // Only a reference, so the text must outlive the reader, as it does within ParseJsonText.
  const std::string& s_;
  size_t pos_ = 0;
  int depth_ = 0;
};

}  // namespace

std::optional<JsonValue> ParseJsonText(const std::string& text) {
  if (text.size() > kJsonMaxInput) return std::nullopt;
  try {
    JsonReader reader(text);
    return reader.Top();
  } catch (...) {
    // Catches every exception, so running out of memory also ends as no result.
    return std::nullopt;
  }
}

}  // namespace common
