// The three file type descriptions the program declares at start-up.
#pragma once

#include <string>
#include <vector>

namespace FileTypesCommon {

struct FileType {
    std::string displayName;
    std::string extensions; // separated by ";"
    std::string typeCode;
    std::string creatorCode;
    std::string mimeType;
    std::string typeIdentifier;
    std::string conformsTo;
    bool imported = false;
};

// Each returns its one instance (no object after a handled exception).
const FileType* TextThing();
const FileType* CommonImageExtensions();
const FileType* AnyThing();

// All three, in the order they were made: TextThing, CommonImageExtensions, AnyThing.
std::vector<const FileType*> All();

} // namespace FileTypesCommon
