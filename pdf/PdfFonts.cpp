#include "PdfFonts.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <memory>
#include <stdexcept>

namespace {

struct PatternDeleter {
    // The deleter frees each pattern on every exit path, including the exits that throw.
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

const FcChar8* fc(const char* text)
{
    return reinterpret_cast<const FcChar8*>(text);
}

// The wanted family first, then fixed-width stand-ins in order of preference.
Pattern wantedPattern(const std::string& family)
{
    Pattern pattern(FcPatternCreate());
    if (!pattern)
        throw std::runtime_error("fontconfig could not make a font pattern");
    FcPatternAddString(pattern.get(), FC_FAMILY, fc(family.c_str()));
    FcPatternAddString(pattern.get(), FC_FAMILY, fc("DejaVu Sans Mono"));
    FcPatternAddString(pattern.get(), FC_FAMILY, fc("monospace"));
    // The FC_MONO spacing asks fontconfig to prefer fixed-width faces among the listed families.
    FcPatternAddInteger(pattern.get(), FC_SPACING, FC_MONO);
    // Config substitution and default fill-in must run on the pattern before FcFontMatch.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

} // namespace

PdfFonts::~PdfFonts()
{
    for (auto& [family, entry] : faces_)
        cairo_font_face_destroy(entry.face);
}

const PdfFonts::Entry& PdfFonts::entry(const std::string& family)
{
    if (auto found = faces_.find(family); found != faces_.end())
        return found->second;

    Pattern wanted = wantedPattern(family);
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(nullptr, wanted.get(), &result));
    if (!match)
        throw std::runtime_error("No font was found for \"" + family + "\" nor a fixed-width stand-in");

    Entry made;
    FcChar8* name = nullptr;
    // When the match carries no family name, matchedFamily stays empty.
    if (FcPatternGetString(match.get(), FC_FAMILY, 0, &name) == FcResultMatch)
        made.matchedFamily = reinterpret_cast<const char*>(name);
    made.face = cairo_ft_font_face_create_for_pattern(match.get());
    if (cairo_font_face_status(made.face) != CAIRO_STATUS_SUCCESS) {
        // On failure cairo still returns a face object in an error state. It is destroyed before
        // throwing, so no broken entry enters the cache.
        cairo_font_face_destroy(made.face);
        throw std::runtime_error("The font \"" + made.matchedFamily + "\" could not be loaded");
    }
    // References to std::map elements stay valid as more families are added, so a returned Entry
    // reference survives later lookups.
    return faces_.emplace(family, made).first->second;
}

cairo_font_face_t* PdfFonts::Face(const std::string& family)
{
    return entry(family).face;
}

std::string PdfFonts::MatchedFamily(const std::string& family)
{
    return entry(family).matchedFamily;
}
