// A JSON text from outside (the update service's answer) parsed; any input gives a value
// or nothing.
#include "FuzzSupport.h"
#include "common/Utf8Json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  common::ParseJsonText(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
