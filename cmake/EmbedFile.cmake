# Writes OUT, a C++ source holding the bytes of IN as EmbeddedStringTable().
file(READ ${IN} hex HEX)
string(LENGTH "${hex}" hexlen)
math(EXPR len "${hexlen} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE ${OUT}.tmp "// Generated from the string table; do not edit.\n#include <string_view>\nnamespace resources {\nstatic const unsigned char kData[] = {\n${bytes}0x00};\nstd::string_view EmbeddedStringTable() { return {reinterpret_cast<const char*>(kData), ${len}}; }\n}\n")
file(RENAME ${OUT}.tmp ${OUT})
