// How code below the windows tells the user something: logic errors, texts,
// message boxes, caught exceptions and debug lines. The program binds this to
// real windows at start-up; tests bind a recorder and check what it received.
#pragma once

#include <exception>
#include <string>

class Reporter {
public:
    virtual ~Reporter() = default;

    // Modal message windows; each returns when the user has dismissed it.
    virtual void ShowLogicError(const std::string& text, const std::string& title) = 0;
    virtual void ShowExplanation(const std::string& text, const std::string& title) = 0;
    virtual void ShowText(const std::string& text, const std::string& title) = 0;

    // A modal message box with a single OK button.
    virtual void MessageBox(const std::string& text) = 0;
    virtual void Beep() = 0;

    // The central handler: reports one caught exception. True means handled.
    virtual bool HandleException(const std::exception& e, const std::string& context) = 0;

    // One line of the debug log.
    virtual void DebugLog(const std::string& line) = 0;
};

// The reporter in force. Until something is bound, messages go to standard error.
Reporter& reporter();

// Binds `r` (not owned); nullptr goes back to the standard-error reporter.
void setReporter(Reporter* r);

// Binds a reporter for the lifetime of this object, then restores the previous one.
class ScopedReporter {
public:
    explicit ScopedReporter(Reporter& r);
    ~ScopedReporter();
    ScopedReporter(const ScopedReporter&) = delete;
    ScopedReporter& operator=(const ScopedReporter&) = delete;

private:
    Reporter* previous_;
};
