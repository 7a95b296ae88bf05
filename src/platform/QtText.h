#pragma once
// The Qt side of the text boundary: windows and platform code only.
#include <QString>
#include <string>

#include "platform/Text.h"

namespace platform {

inline QString ToQString(const std::string& cp1252) {
  return QString::fromUtf8(Cp1252ToUtf8(cp1252));
}

inline std::string FromQString(const QString& s) { return Utf8ToCp1252(s.toUtf8().toStdString()); }

}  // namespace platform
