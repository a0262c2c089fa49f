/*
 * Keeps three file-type records in one array that is built on first use and lives for the whole
 * run, and hands out pointers into it. Each accessor runs its lookup inside centralGuard, tagged
 * with the module name and its own name. All() lists the three in array order.
 */
#include "FileTypesCommon.h"

#include "Guard.h"

#include <array>

namespace FileTypesCommon {

namespace {

const std::array<FileType, 3>& types()
{
    // A function-local static is initialised once, on the first call, so every later call returns
    // the same array.
    static const std::array<FileType, 3> made { {
        { "text/plain", ".asc;.ascii;.bas;.c;.class;.cp;.cpp;.h;.hp;.hpp;.i3;.java;.m2;.m3;.mak;.text;.txt", "TEXT",
            "????", "", "public.text", "public.content", true },
        // The last entry, "gif", has no dot: the list is declared exactly so.
        { "image", ".png;.jfif;.jpe;.jpeg;.jpg;.tif;.tiff;gif", "", "", "", "", "", true },
        { "Any File At All", "", "", "", "", "", "", true },
    } };
    return made;
}

const FileType* instance(std::string_view accessor, size_t index)
{
    // The at() call throws std::out_of_range for an index above 2, and that throw happens inside
    // the guard.
    return centralGuard(
        Place::moduleMethod("FileTypesCommon", accessor), [&]() -> const FileType* { return &types().at(index); });
}

} // namespace

const FileType* TextThing()
{
    return instance("TextThing", 0);
}

const FileType* CommonImageExtensions()
{
    return instance("CommonImageExtensions", 1);
}

const FileType* AnyThing()
{
    return instance("AnyThing", 2);
}

std::vector<const FileType*> All()
{
    return centralGuard(Place::moduleMethod("FileTypesCommon", "All"), [] {
        std::vector<const FileType*> all;
        for (const FileType& type : types())
            all.push_back(&type);
        return all;
    });
}

} // namespace FileTypesCommon
