// The reporter the running program uses: messages and caught exceptions go
// to the real windows of this folder.
#pragma once

#include "Reporting.h"

class WindowReporter final : public Reporter {
public:
    void ShowLogicError(const std::string& text, const std::string& title) override;
    void ShowExplanation(const std::string& text, const std::string& title) override;
    void ShowText(const std::string& text, const std::string& title) override;
    void MessageBox(const std::string& text) override;
    void Beep() override;
    bool HandleException(const std::exception& e, const std::string& context) override;
    // Debug lines go to standard error.
    void DebugLog(const std::string& line) override;
};

// Binds one WindowReporter for the rest of the run (called at start-up).
void BindWindowReporter();
