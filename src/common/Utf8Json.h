#pragma once
// The UTF-8 file writer of the XML results files and the JSON reader of the update check.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace common {

// UTF-8 bytes of a Windows-1252 text ("" for an empty text).
std::string ConvertToUTF8(const std::string& text);
bool ArrayHasData(const std::string& bytes);

// Replaces the file with the UTF-8 bytes of the text (no byte-order mark, no line-end
// translation), through a temporary file beside it renamed over it after a complete
// write. "" on success, else "WriteUTF8FileEx <number>: <description>" with the old file
// left as it was. An empty text deletes the file and writes none.
std::string WriteUTF8FileEx(const std::string& path, const std::string& text);

// The growable text buffer of the JSON string reader.
class cStringBuilder {
 public:
  cStringBuilder() : ChunkSize(8192) {}
  void Append(const std::string& text);
  std::string toString() const { return buffer_; }
  int ChunkSize;

 private:
  std::string buffer_;
};

struct JsonMember;

// A JSON value. Texts are Windows-1252 (characters outside it read as "?"); numbers keep
// their decimal text beside the double.
class JsonValue {
 public:
  enum class Kind { Empty, Null, Boolean, Number, String, Object, Array };

  Kind kind = Kind::Empty;
  bool boolean = false;
  double number = 0;
  std::string text;                 // the string, or the number as written
  std::vector<JsonMember> members;  // object, in document order
  std::vector<JsonValue> items;     // array

  bool IsObject() const { return kind == Kind::Object; }
  bool IsArray() const { return kind == Kind::Array; }
  bool IsString() const { return kind == Kind::String; }
  bool Has(const std::string& key) const;
  // The member, or an Empty value when there is none (also on a value that is no object).
  const JsonValue& operator[](const std::string& key) const;
  const JsonValue& operator[](size_t index) const;
  size_t size() const;
};

// A member of an object. A plain struct, not std::pair: clang cannot instantiate a pair
// holding the value type while that type's own member vector is being instantiated.
struct JsonMember {
  std::string first;  // the key
  JsonValue second;
};

inline constexpr int kJsonMaxDepth = 64;
inline constexpr size_t kJsonMaxInput = 4 * 1024 * 1024;

// The top-level object or array, or nothing when the text does not begin with "{" or "["
// (after blanks, parentheses and comments), is truncated or malformed, nests deeper than
// kJsonMaxDepth or is longer than kJsonMaxInput. Never throws.
std::optional<JsonValue> ParseJsonText(const std::string& text);

}  // namespace common
