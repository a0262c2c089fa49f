// Font faces for the PDF pages, found through fontconfig. A family that is
// not installed (such as "Menlo" on most Linux systems) falls back to a
// fixed-width face, DejaVu Sans Mono first, so columns of digits still line
// up; cairo embeds whichever face is used.
#pragma once

#include <map>
#include <string>

typedef struct _cairo_font_face cairo_font_face_t;

class PdfFonts {
public:
    PdfFonts() = default;
    ~PdfFonts();
    PdfFonts(const PdfFonts&) = delete;
    PdfFonts& operator=(const PdfFonts&) = delete;

    // The face for `family` (owned here, valid while this object lives).
    // Throws std::runtime_error when fontconfig finds no font at all.
    cairo_font_face_t* Face(const std::string& family);

    // The family name of the face that stands in for `family`.
    std::string MatchedFamily(const std::string& family);

private:
    struct Entry {
        cairo_font_face_t* face = nullptr;
        std::string matchedFamily;
    };
    const Entry& entry(const std::string& family);
    std::map<std::string, Entry> faces_;
};
