// A reporter for tests: records every message, window and log line it is
// given instead of showing anything, so no test can wait on a window.
#pragma once

#include "ErrorReport.h"
#include "Reporting.h"

#include <string>
#include <vector>

struct RecordedMessage {
    std::string kind; // "LogicError", "Explanation", "Text", "MessageBox", "Exception"
    std::string text;
    std::string title;
    bool operator==(const RecordedMessage&) const = default;
};

class RecordingReporter : public Reporter {
public:
    void ShowLogicError(const std::string& text, const std::string& title) override
    {
        messages.push_back({ "LogicError", text, title });
    }
    void ShowExplanation(const std::string& text, const std::string& title) override
    {
        messages.push_back({ "Explanation", text, title });
    }
    void ShowText(const std::string& text, const std::string& title) override
    {
        messages.push_back({ "Text", text, title });
    }
    void MessageBox(const std::string& text) override { messages.push_back({ "MessageBox", text, {} }); }
    void Beep() override { ++beeps; }
    bool HandleException(const std::exception& e, const std::string& context) override
    {
        messages.push_back({ "Exception", ErrorHandling::ReportText(e, context), {} });
        return handleResult;
    }
    void DebugLog(const std::string& line) override { log.push_back(line); }

    std::vector<RecordedMessage> messages;
    std::vector<std::string> log;
    int beeps = 0;
    bool handleResult = true;
};

// Binds a fresh recorder for one test.
class RecordingScope {
public:
    RecordingScope()
        : scope_(recorder)
    {
    }
    RecordingReporter recorder;

private:
    ScopedReporter scope_;
};
