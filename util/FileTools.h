// Folder paths, folder creation and writing a text to a file. Paths are
// native and "/"-separated; the folder texts "Desktop" and "Documents" (any
// letter case) stand for the user's folders of those names (StandardFolders).
// Problems are told to the user through reporter(); nothing here throws.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace FileTools {

// Writes `text` unchanged to the file `fileName` in `folder`, creating the
// folder when missing and replacing the file when it exists. Stamp styles
// 1 to 9 put RtrnDateString::rsAlphaDateTime(style) in front of the name;
// ".txt" is added to a name without an extension; ":", "/" and blanks become
// "_"; the name is cut to 50 characters. "Desktop/X" and "Documents/X" mean
// the folder X there. The write is atomic; a failure beeps and tells the user.
void StringToFile(const std::string& text, const std::string& fileName, const std::string& folder, int64_t stampStyle);

// The path with a "/" at its end ("" gives "/").
std::string PathFolderEndSlash(const std::string& path);

// Makes every folder of `folderPath` that is missing. A path at or below a
// folder the user's settings name (Desktop, Documents, application data) is
// made where it is, that folder included but not its parents; any other path
// outside the home folder is taken as a path below it.
void CreateAllFoldersInPath(const std::string& folderPath);

// True when the name ends in "." and two to four characters. Names longer
// than 255 characters or holding "/" or a line feed are reported and false.
bool rbHasExtension(const std::string& proposedName);

// A usable absolute path: "//" becomes "/", a component's leading "." becomes
// "_", ":" becomes "_", and the home folder goes in front when missing.
std::string rsViablePath(const std::string& path);

// The Desktop folder (StandardFolders::Desktop), made when it is missing
// but the folder above it exists: on many systems (a minimal install, a
// fresh account without xdg-user-dirs) there is none, and the user cannot
// make it from the program. Its path either way; a save there then reports
// a Desktop that could not be made. Never reports, never throws.
std::string DesktopFolder();

// The folder `name` on the Desktop, made when missing; none when the name
// cannot name a folder there.
std::optional<std::string> CreateFolderOnDesktop(const std::string& name);

} // namespace FileTools
