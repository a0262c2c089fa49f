/*
 * Cleans the help text into sHelpText, builds helpDict from it, and opens one entry in a help
 * window. Each public step runs inside centralGuard with its own Place, so a throw is reported
 * rather than escaping. ShowHelp reads helpDict.value(), so the dictionary has to be filled first.
 */
#include "Help.h"

#include "EmbeddedTexts.h"
#include "FileTools.h"
#include "Guard.h"
#include "HelpTextRules.h"
#include "OpenerWindow.h"
#include "Reporting.h"
#include "winHelpHTML.h"
#include "winHelpSimple.h"

#include <algorithm>
#include <climits>

namespace Help {

std::string sHelpText;
std::optional<std::map<std::int64_t, std::string>> helpDict;

namespace {

constexpr std::int64_t kStampStyle = 4;

void toDesktop(std::string_view text, const std::string& name)
{
    FileTools::StringToFile(std::string(text), name, "Desktop", kStampStyle);
}

int windowUnits(std::int64_t value)
{
    // Entry sizes are parsed as 64-bit values; clamping to 0..INT_MAX keeps a value such as 10^12
    // from wrapping when it is narrowed to int.
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, INT_MAX));
}

} // namespace

void CleanHelpText()
{
    CleanHelpText(HELP_TEXT);
}

void CleanHelpText(std::string_view helpText)
{
    centralGuard(Place::moduleMethod("Help", "CleanHelpText"), [&] {
        const HelpTextRules::Cleaned cleaned = HelpTextRules::Clean(helpText);
        // sHelpText is not touched on this path, so an earlier good cleaning survives a failed
        // one.
        if (!cleaned.ok()) {
            // The author gets the rule broken and the text as it was.
            reporter().MessageBox(cleaned.error);
            toDesktop(helpText, "BadOriginal");
            return;
        }
        sHelpText = cleaned.text;
        // A difference in letter case alone does not count as a change, so it produces no Desktop
        // copies.
        if (!HelpTextRules::EqualIgnoringCase(sHelpText, helpText)) {
            toDesktop(sHelpText, "Cleaned");
            toDesktop(helpText, "Original");
        }
    });
}

void FillDictionaryFromHELP_TEXT()
{
    FillDictionaryFromHelpText(HELP_TEXT);
}

void FillDictionaryFromHelpText(std::string_view helpText)
{
    centralGuard(Place::moduleMethod("Help", "FillDictionaryFromHELP_TEXT"), [&] {
        // If cleaning fails, sHelpText keeps its earlier value. The dictionary is then rebuilt
        // from the last good text, or from an empty text on a first failure, which yields an empty
        // map.
        CleanHelpText(helpText);
        // helpDict is engaged before the build. If Dictionary throws, it stays an empty map
        // instead of none, and ShowHelp then reports unknown keys instead of throwing.
        helpDict.emplace();
        *helpDict = HelpTextRules::Dictionary(sHelpText);
    });
}

void ShowHelp(std::int64_t key)
{
    centralGuard(Place::moduleMethod("Help", "ShowHelp"), [&] {
        // Before the dictionary is filled this throws, and the guard reports it.
        const auto& dict = helpDict.value();
        const auto found = dict.find(key);
        if (found == dict.end())
            return reporter().MessageBox("No Dictionary Entry for Key " + std::to_string(key));
        const HelpTextRules::Entry entry = HelpTextRules::SplitEntry(found->second);
        const QString content = QString::fromStdString(entry.content);
        const QString title = QString::fromStdString(entry.title);
        const int width = windowUnits(entry.width);
        const int height = windowUnits(entry.height);
        // Content with one of the HTML tags goes to the rich window and anything else to the plain
        // one. Either window object is destroyed when its block ends.
        if (IsHTML(entry.content)) {
            winHelpHTML window(OpenerWindow::Current());
            window.PrepareAndShowWindowHTML(content, title, width, height);
        } else {
            winHelpSimple window(OpenerWindow::Current());
            window.PrepareAndShowWindowSimple(content, title, width, height);
        }
    });
}

bool IsHTML(const std::string& text)
{
    return centralGuard(Place::moduleMethod("Help", "IsHTML"), [&] { return HelpTextRules::IsHTML(text); });
}

} // namespace Help
