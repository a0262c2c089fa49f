/*
 * Keeps one process-wide pointer to the reporter in force, starting at a console reporter that
 * prints each message to standard error as a bracketed title over its text and never waits.
 * setReporter swaps that pointer, and ScopedReporter saves the pointer in force before binding its
 * own and puts it back when destroyed, so nested scopes unwind in reverse order.
 */
#include "Reporting.h"

#include "ErrorReport.h"

#include <iostream>

namespace {

// Used before the windows exist (and by tools without windows): everything
// goes to standard error, nothing waits for a user.
class ConsoleReporter final : public Reporter {
public:
    void ShowLogicError(const std::string& text, const std::string& title) override { print(title, text); }
    void ShowExplanation(const std::string& text, const std::string& title) override { print(title, text); }
    void ShowText(const std::string& text, const std::string& title) override { print(title, text); }
    void MessageBox(const std::string& text) override { print("Message", text); }
    void Beep() override { std::cerr << '\a'; }
    bool HandleException(const std::exception& e, const std::string& context) override
    {
        print("Oops! Error Message", ErrorHandling::ReportText(e, context));
        // No user is asked anything here, so once printed every exception counts as handled.
        return true;
    }
    void DebugLog(const std::string& line) override { std::cerr << line << '\n'; }

private:
    static void print(const std::string& title, const std::string& text)
    {
        std::cerr << "[" << title << "]\n" << text << '\n';
    }
};

ConsoleReporter consoleReporter;
Reporter* current = &consoleReporter;

} // namespace

Reporter& reporter()
{
    return *current;
}

void setReporter(Reporter* r)
{
    // Falling back to the console reporter keeps reporter() from ever dereferencing null.
    current = r ? r : &consoleReporter;
}

ScopedReporter::ScopedReporter(Reporter& r)
    : previous_(&reporter())
{
    setReporter(&r);
}

ScopedReporter::~ScopedReporter()
{
    setReporter(previous_);
}
