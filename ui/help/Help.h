// The help dictionary: the compiled-in help text, checked and cleaned once at
// start-up, and the help window that shows one of its entries.
//
// A help record is "id TAB title TAB content TAB width TAB height" followed by
// "<#CR>"; trailing fields may be left off and are filled in by the cleaning.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Help {

// The cleaned help text; empty until a cleaning succeeds, and kept as it was
// when a later cleaning fails.
extern std::string sHelpText;

// Help id to "title TAB content TAB width TAB height". None until filled.
extern std::optional<std::map<std::int64_t, std::string>> helpDict;

// Checks HELP_TEXT and sets sHelpText. A malformed text gets one of three
// messages and a "BadOriginal" copy on the Desktop; a text the cleaning
// changed gets "Cleaned" and "Original" copies there.
void CleanHelpText();
// The same for any help text (the shipped one is HELP_TEXT).
void CleanHelpText(std::string_view helpText);

// Cleans HELP_TEXT and rebuilds helpDict from sHelpText. Called once at start-up.
void FillDictionaryFromHELP_TEXT();
// The same for any help text.
void FillDictionaryFromHelpText(std::string_view helpText);

// Opens entry `key` in the HTML or the plain help window and returns when the
// user has closed it. An unknown key gets a message instead.
void ShowHelp(std::int64_t key);

// True when `text` holds a tag that needs the HTML window (case ignored).
bool IsHTML(const std::string& text);

} // namespace Help
