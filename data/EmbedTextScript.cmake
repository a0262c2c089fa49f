# Writes OUTPUT with the bytes of INPUT as a std::string_view named NAME.
# Hex bytes keep every character exact, whatever the text holds.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" hexLength)
math(EXPR byteCount "${hexLength} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
file(WRITE ${OUTPUT}
"// Generated from ${INPUT}; edit that file, not this one.\n"
"#include \"EmbeddedTexts.h\"\n"
"namespace {\nconst char kBytes[] = {\n${bytes}0x00};\n}\n"
"extern const std::string_view ${NAME}(kBytes, ${byteCount});\n")
