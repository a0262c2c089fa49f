#include "FileTools.h"

#include "AtomicFile.h"
#include "Guard.h"
#include "PathText.h"
#include "RtrnBoolean.h"
#include "RtrnDateString.h"
#include "RtrnString.h"
#include "StandardFolders.h"
#include "StrUtil_rb.h"
#include "Utf8.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <vector>

namespace FileTools {

namespace fs = std::filesystem;

namespace {

constexpr Place place(std::string_view method)
{
    return Place::moduleMethod("FileTools", method);
}

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        return asciiLower(a) == asciiLower(b);
    });
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && startsWithIgnoringCase(a, b);
}

// Non-overlapping, left to right: "///" with "//" -> "/" gives "//".
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    size_t start = 0;
    for (size_t hit; (hit = text.find(from, start)) != std::string_view::npos; start = hit + from.size())
        result.append(text.substr(start, hit - start)).append(to);
    return result.append(text.substr(start));
}

// "Desktop" and "Documents" name the user's folders; "" for any other text.
std::string namedRoot(std::string_view folder)
{
    if (equalsIgnoringCase(folder, "Desktop"))
        return StandardFolders::Desktop();
    if (equalsIgnoringCase(folder, "Documents"))
        return StandardFolders::Documents();
    return {};
}

// "Desktop/X" and "Documents/X" (one level, optional final "/") mean X in that folder.
std::string expandPrefixedFolder(std::string folder)
{
    const size_t first = folder.find('/');
    if (first == std::string::npos)
        return folder;
    const size_t second = folder.find('/', first + 1);
    if (second != std::string::npos && second != folder.size() - 1)
        return folder;
    if (startsWithIgnoringCase(folder, "Desktop/"))
        folder = PathFolderEndSlash(StandardFolders::Desktop()) + folder.substr(8);
    if (startsWithIgnoringCase(folder, "Documents/"))
        folder = PathFolderEndSlash(StandardFolders::Documents()) + folder.substr(10);
    return folder;
}

void tellUnableToCreate(const std::string& name)
{
    reporter().Beep();
    reporter().MessageBox("Somehow unable to create the " + name + " file. Method: StringToFile");
}

// The file a name in a folder stands for, following a link at that name.
fs::path itemIn(const std::string& folder, const std::string& name)
{
    fs::path item = fs::path(folder) / name;
    std::error_code error;
    if (fs::is_symlink(item, error)) {
        const fs::path resolved = fs::weakly_canonical(item, error);
        if (!error)
            item = resolved;
    }
    return item;
}

// Compared by whole components, so /home/anna is not taken for a folder below /home/ann.
bool isAtOrBelow(const std::string& path, const std::string& folder)
{
    return path == folder || RtrnBoolean::rbDoesStringStartWith(path, PathFolderEndSlash(folder));
}

// The first of `folders` that holds `path`, or "".
std::string holderOf(const std::string& path, const std::vector<std::string>& folders)
{
    const auto holder
        = std::ranges::find_if(folders, [&](const std::string& folder) { return isAtOrBelow(path, folder); });
    return holder == folders.end() ? std::string() : *holder;
}

// Steps from `start` into each piece of `path` in turn, making the folders that are missing.
void makeEachFolder(const fs::path& start, const std::string& path)
{
    fs::path walk = start;
    for (const std::string& piece : PathText::SplitAtSlashes(path)) {
        if (piece.empty())
            continue;
        walk /= piece;
        if (!fs::is_directory(walk))
            fs::create_directory(walk);
    }
}

bool hasExtensionTail(std::string_view name)
{
    for (size_t tail = 2; tail <= 4; ++tail) {
        const std::string_view last = Utf8::LastCharacters(name, tail + 1);
        if (Utf8::CharacterCount(last) == tail + 1 && last.front() == '.')
            return true;
    }
    return false;
}

} // namespace

void StringToFile(const std::string& text, const std::string& fileName, const std::string& folder, int64_t stampStyle)
{
    localGuard(place("StringToFile"), [&] {
        const std::string stamp
            = stampStyle >= 1 && stampStyle <= 9 ? RtrnDateString::rsAlphaDateTime(stampStyle) : std::string();
        std::string name = fileName;
        std::string where = folder;
        if (name.empty()) {
            const std::string viable = rsViablePath(where);
            if (StrUtil_rb::DoesStringEndWith(viable, ".txt")) {
                where = RtrnString::rsParentFolderPath(viable);
                name = RtrnString::rsOnlyFileName(viable);
            } else {
                where = "Desktop";
                name = "SavedFile";
            }
        }
        where = expandPrefixedFolder(where);
        if (const std::string root = namedRoot(where); !root.empty())
            where = root;
        where = PathFolderEndSlash(where);
        CreateAllFoldersInPath(where);

        std::string leaf = stamp + name;
        if (!rbHasExtension(leaf))
            leaf += ".txt";
        leaf = RtrnString::rsCorrectFileName(leaf, 50);

        std::error_code error;
        if (leaf.empty() || !fs::is_directory(where, error) || !AtomicFile::WriteText(itemIn(where, leaf), text))
            tellUnableToCreate(leaf);
    });
}

std::string PathFolderEndSlash(const std::string& path)
{
    return localGuard(place("PathFolderEndSlash"), [&] { return path.ends_with('/') ? path : path + "/"; });
}

void CreateAllFoldersInPath(const std::string& folderPath)
{
    localGuard(place("CreateAllFoldersInPath"), [&] {
        const std::string home = StandardFolders::Home();
        std::string path = folderPath;
        if (!isAtOrBelow(path, home)) {
            // A folder the user's own settings name (a Desktop on another
            // disk) is made where it is, but never its parents: a disk that
            // is not there gets no stand-in. Any other path goes below home.
            const std::string named = holderOf(path, StandardFolders::UserSettingFolders());
            if (path.starts_with('/') && !named.empty()) {
                const std::string parent = fs::path(named).parent_path().string();
                return makeEachFolder(parent, path.substr(parent.size()));
            }
            path = path.starts_with('/') ? home + path : home + "/" + path;
        }
        // The walk starts in the home folder, so the home path's own pieces
        // (however many: /root has one, /home/ann two) are not walked.
        makeEachFolder(home, path.substr(home == "/" ? 0 : home.size()));
    });
}

bool rbHasExtension(const std::string& proposedName)
{
    return localGuard(place("rbHasExtension"), [&] {
        if (Utf8::CharacterCount(proposedName) > 255) {
            reporter().MessageBox("rbHasExtension passed a proposed file name that is too long");
            return false;
        }
        if (proposedName.find_first_of("/\n") != std::string::npos) {
            reporter().MessageBox("rbHasExtension passed a proposed file name that is not appropriate");
            return false;
        }
        return hasExtensionTail(proposedName);
    });
}

std::string rsViablePath(const std::string& path)
{
    return localGuard(place("rsViablePath"), [&] {
        std::string viable = replaceAll(replaceAll(replaceAll(path, "//", "/"), "/.", "/_"), ":", "_");
        // A relative path's first component gets the same treatment as the others.
        if (viable.starts_with('.'))
            viable.front() = '_';
        if (const std::string root = namedRoot(viable); !root.empty())
            return root;
        if (!path.starts_with('/'))
            viable.insert(0, "/");
        const std::string home = StandardFolders::Home();
        if (!startsWithIgnoringCase(viable, home))
            viable.insert(0, home);
        return viable;
    });
}

std::string DesktopFolder()
{
    const std::string desktop = StandardFolders::Desktop();
    std::error_code error;
    if (!fs::is_directory(desktop, error) && fs::is_directory(fs::path(desktop).parent_path(), error))
        fs::create_directory(desktop, error);
    return desktop;
}

std::optional<std::string> CreateFolderOnDesktop(const std::string& name)
{
    return centralGuard(place("CreateFolderOnDesktop"), [&]() -> std::optional<std::string> {
        if (name.empty() || name == "." || name == ".."
            || name.find_first_of(std::string("/\0", 2)) != std::string::npos) {
            reporter().MessageBox("Problem with FileTools CreateFolderOnDesktop");
            return std::nullopt;
        }
        // The Desktop is made when missing, but not its parents (see CreateAllFoldersInPath).
        const std::string folder = PathFolderEndSlash(DesktopFolder()) + name;
        if (!fs::is_directory(folder))
            fs::create_directory(folder);
        return folder;
    });
}

} // namespace FileTools
