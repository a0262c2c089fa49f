/*
 * Checks that FileTypesCommon hands out three fixed file-type records, comparing each one field by
 * field with a literal copy, and that All() lists those very same pointers in text, image, any
 * order.
 */
#include "FileTypesCommon.h"

#include <gtest/gtest.h>

namespace {

using FileTypesCommon::FileType;

// Equal only when all eight fields match, compared one by one.
bool same(const FileType& a, const FileType& b)
{
    return a.displayName == b.displayName && a.extensions == b.extensions && a.typeCode == b.typeCode
        && a.creatorCode == b.creatorCode && a.mimeType == b.mimeType && a.typeIdentifier == b.typeIdentifier
        && a.conformsTo == b.conformsTo && a.imported == b.imported;
}

TEST(FileTypesCommon, ThreeTypesInOrder)
{
    const FileType text { "text/plain",
        ".asc;.ascii;.bas;.c;.class;.cp;.cpp;.h;.hp;.hpp;.i3;.java;.m2;.m3;.mak;.text;.txt", "TEXT", "????", "",
        "public.text", "public.content", true };
    const FileType image { "image", ".png;.jfif;.jpe;.jpeg;.jpg;.tif;.tiff;gif", "", "", "", "", "", true };
    const FileType any { "Any File At All", "", "", "", "", "", "", true };
    // Stops the test before the dereferences below if the text record is missing.
    ASSERT_NE(FileTypesCommon::TextThing(), nullptr);
    EXPECT_TRUE(same(*FileTypesCommon::TextThing(), text));
    EXPECT_TRUE(same(*FileTypesCommon::CommonImageExtensions(), image));
    EXPECT_TRUE(same(*FileTypesCommon::AnyThing(), any));
    // Compares pointers, so All() must return the same objects the single accessors give, not
    // equal copies.
    EXPECT_EQ(FileTypesCommon::All(),
        (std::vector<const FileType*> {
            FileTypesCommon::TextThing(), FileTypesCommon::CommonImageExtensions(), FileTypesCommon::AnyThing() }));
}

} // namespace
