// libFuzzer target: any text through the help text cleaning, the dictionary
// fill and the plain-text extraction. Each must end with a message or a
// result that keeps the format's promises; anything else aborts.
#include "Help.h"
#include "HelpTextRules.h"
#include "Reporting.h"
#include "winHelpHTML.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

// Counts what would reach the user instead of showing it.
class CountingReporter final : public Reporter {
public:
    void ShowLogicError(const std::string&, const std::string&) override { ++shown; }
    void ShowExplanation(const std::string&, const std::string&) override { ++shown; }
    void ShowText(const std::string&, const std::string&) override { ++shown; }
    void MessageBox(const std::string& text) override
    {
        ++shown;
        last = text;
    }
    void Beep() override {}
    bool HandleException(const std::exception&, const std::string&) override
    {
        ++exceptions;
        return true;
    }
    void DebugLog(const std::string&) override {}

    int shown = 0;
    int exceptions = 0;
    std::string last;
};

CountingReporter counter;
std::filesystem::path home;

void check(bool holds)
{
    if (!holds)
        std::abort();
}

bool isFormatMessage(const std::string& text)
{
    return text == HelpTextRules::kBadSeparators || text == HelpTextRules::kBadDigits
        || text == HelpTextRules::kBadContent;
}

void fuzzCleaning(std::string_view text)
{
    Help::sHelpText.clear();
    Help::helpDict.reset();
    counter = CountingReporter();
    Help::FillDictionaryFromHelpText(text);
    check(counter.exceptions == 0);
    // Exactly one of: a format message, or a cleaned text.
    check((counter.shown == 1 && isFormatMessage(counter.last)) != !Help::sHelpText.empty());
    check(counter.shown <= 1);
    check(Help::helpDict.has_value());
    for (const auto& [key, value] : *Help::helpDict) {
        const HelpTextRules::Entry e = HelpTextRules::SplitEntry(value);
        check((e.width == 0 && e.height == 0) || (e.width >= 100 && e.height >= 100));
        Help::IsHTML(e.content);
    }
    // Cleaning a cleaned text changes nothing.
    if (!Help::sHelpText.empty())
        check(HelpTextRules::Clean(Help::sHelpText).text == Help::sHelpText);
}

bool isRegexSpace(QChar c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

void fuzzRawText(std::string_view text)
{
    counter = CountingReporter();
    const QString raw = winHelpHTML::RawTextFromHTML(QString::fromUtf8(text.data(), qsizetype(text.size())));
    check(counter.shown == 0 && counter.exceptions == 0);
    for (qsizetype i = 2; i < raw.size(); ++i)
        check(!(isRegexSpace(raw[i - 2]) && isRegexSpace(raw[i - 1]) && isRegexSpace(raw[i])));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Desktop copies go to a home of our own, never the user's; in memory
    // when possible, since every copy is synced to disk.
    const std::filesystem::path base
        = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (base / "korvale-help-fuzz-XXXXXX").string();
    home = mkdtemp(pattern.data());
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    setReporter(&counter);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static unsigned runs = 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    fuzzCleaning(text);
    fuzzRawText(text);
    // The copies are named by the second; keep the folder small all the same.
    if (++runs % 10000 == 0) {
        std::error_code ignored;
        std::filesystem::remove_all(home / "Desktop", ignored);
    }
    return 0;
}
