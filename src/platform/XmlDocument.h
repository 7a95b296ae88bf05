#pragma once
// The XML document parser: loads a whole file, says whether it is well-formed (with the
// parser's reason and line when not) and counts the elements of each name.
#include <map>
#include <string>

namespace platform {

struct XmlDocumentCheck {
  bool loaded = false;      // the file could be read
  bool wellFormed = false;  // the whole document parsed
  std::string reason;       // the parser's reason when not well-formed (Windows-1252)
  long long line = 0;       // its line number
  std::map<std::string, int> elementCounts;  // element name -> number of elements
};

// Reads the file (a Windows-1252 path) at once and parses it to its end.
XmlDocumentCheck LoadXmlDocument(const std::string& path);

}  // namespace platform
