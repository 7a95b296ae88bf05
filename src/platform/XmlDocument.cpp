/*
 * Reads a whole file into memory and pulls it through a streaming parser, counting start tags by
 * name; the first parse error ends the loop and supplies the reason and line.
 */
#include "platform/XmlDocument.h"

#include <QFile>
#include <QXmlStreamReader>

#include "platform/QtText.h"

namespace platform {

XmlDocumentCheck LoadXmlDocument(const std::string& path) {
  XmlDocumentCheck check;
  QFile file(ToQString(path));
  if (!file.open(QIODevice::ReadOnly)) {
    check.reason = "the file cannot be read";
    return check;
  }
  check.loaded = true;
  QXmlStreamReader reader(file.readAll());
  bool root = false;
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement()) {
      root = true;
      ++check.elementCounts[FromQString(reader.name().toString())];
    }
  }
  // Raised only without an earlier error, so the parser's own reason is kept.
  if (!reader.hasError() && !root) reader.raiseError("no root element");
  check.wellFormed = !reader.hasError();
  if (!check.wellFormed) {
    check.reason = FromQString(reader.errorString());
    check.line = reader.lineNumber();
  }
  return check;
}

}  // namespace platform
