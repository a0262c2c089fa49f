/*
 * Parses the guide's markup into an About document. walk splits text into plain stretches and
 * [[shown|claim]] examples; Examples collects the examples for tests; FromText splits lines into
 * sections and paragraphs, turning each line into reader text through shownText and joining it
 * with addLine.
 */
#include "GuideText.h"

namespace GuideText {

namespace {

constexpr std::string_view kOpen = "[[";
constexpr std::string_view kClose = "]]";
constexpr std::string_view kEnd = "{chart numbers end}";

// Calls `plain` with each stretch of text between examples, and `example`
// with each example.
template <class Plain, class Found>
void walk(std::string_view text, Plain plain, Found example)
{
    while (!text.empty()) {
        // Example: "See [[3 PM|chart x]] now" gives the plain "See ", then the example 3 PM with
        // claim "chart x", then the plain " now"; a text starting with "[[" first gives an empty
        // plain stretch.
        const size_t open = text.find(kOpen);
        plain(text.substr(0, open));
        if (open == std::string_view::npos)
            return;
        text.remove_prefix(open + kOpen.size());
        const size_t close = text.find(kClose);
        const std::string_view inside = text.substr(0, close);
        const size_t bar = inside.find('|');
        // A missing "]]" makes the rest of the text the shown part, and a missing "|" keeps the
        // whole inside as shown; either way the claim is empty.
        if (close == std::string_view::npos || bar == std::string_view::npos)
            example(Example { std::string(inside), {} });
        else
            example(Example { std::string(inside.substr(0, bar)), std::string(inside.substr(bar + 1)) });
        text.remove_prefix(close == std::string_view::npos ? text.size() : close + kClose.size());
    }
}

std::string shownText(std::string_view line, const std::string& chartNumbersEnd)
{
    std::string shown;
    walk(
        line, [&](std::string_view plain) { shown += plain; }, [&](const Example& e) { shown += e.shown; });
    // Placeholders are replaced after the examples are flattened, so one inside an example's shown
    // part is replaced too.
    for (size_t at = shown.find(kEnd); at != std::string::npos; at = shown.find(kEnd, at))
        shown.replace(at, kEnd.size(), chartNumbersEnd.empty() ? "the end of its tide table" : chartNumbersEnd);
    return shown;
}

// Adds `line` to the body being built: an item on a line of its own, prose
// joined to the prose before it.
void addLine(std::string& body, std::string_view line, bool& lastWasItem)
{
    const bool item = line.starts_with("- ");
    if (item)
        line.remove_prefix(2);
    if (!body.empty())
        body += item || lastWasItem ? "\n" : " ";
    if (item)
        body += "\u2022 ";
    body += line;
    lastWasItem = item;
}

} // namespace

std::vector<Example> Examples(std::string_view text)
{
    std::vector<Example> examples;
    walk(
        text, [](std::string_view) {}, [&](const Example& e) { examples.push_back(e); });
    return examples;
}

AboutTexts::Document FromText(std::string_view text, const std::string& chartNumbersEnd)
{
    AboutTexts::Document document;
    bool open = false; // a section is taking lines
    bool lastWasItem = false;
    while (!text.empty()) {
        const size_t eol = text.find('\n');
        const std::string_view line = text.substr(0, eol);
        text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
        if (line.empty()) {
            // An empty line closes the section, so the next text line opens a new section with an
            // empty heading: a new paragraph.
            open = false;
        } else if (line.starts_with("# ")) {
            document.push_back({ std::string(line.substr(2)), {} });
            open = true;
            lastWasItem = false;
        } else {
            if (!open) {
                document.push_back({});
                lastWasItem = false;
            }
            open = true;
            addLine(document.back().body, shownText(line, chartNumbersEnd), lastWasItem);
        }
    }
    return document;
}

} // namespace GuideText
