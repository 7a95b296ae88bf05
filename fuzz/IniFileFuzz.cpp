// An INI file from outside (the program's and the league's INI files) read by section: the
// sections the program asks for, and the one the first line names.
#include "FuzzSupport.h"
#include "platform/IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzzsupport::Begin("Trivenko.ini", data, size);
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string firstLine = text.substr(0, text.find_first_of("\r\n"));
  for (const std::string& section : {std::string("FIS POINTS LIST"), std::string("VERSION"),
                                     std::string("Settings"), firstLine}) {
    platform::ReadIniSection(path, section);
    platform::ReadIniSectionBuffer(path, section);
  }
  return 0;
}
