/*
 * Routes every Reporter call to the program's real windows: text messages go to GeneralMethods and
 * MessageBoxes, exceptions to ErrorHandling, beeps to QApplication and debug lines to standard
 * error. BindWindowReporter installs one instance through setReporter, after which reporter()
 * calls reach these methods.
 */
#include "WindowReporter.h"

#include "ErrorHandling.h"
#include "GeneralMethods.h"
#include "MessageBoxes.h"

#include <QApplication>

#include <iostream>

void WindowReporter::ShowLogicError(const std::string& text, const std::string& title)
{
    GeneralMethods::ShowLogicError(text, title);
}

void WindowReporter::ShowExplanation(const std::string& text, const std::string& title)
{
    GeneralMethods::ShowExplanation(text, title);
}

void WindowReporter::ShowText(const std::string& text, const std::string& title)
{
    GeneralMethods::ShowText(text, title);
}

void WindowReporter::MessageBox(const std::string& text)
{
    MessageBoxes::ShowOk(text);
}

void WindowReporter::Beep()
{
    QApplication::beep();
}

bool WindowReporter::HandleException(const std::exception& e, const std::string& context)
{
    return ErrorHandling::HandleException(e, context);
}

void WindowReporter::DebugLog(const std::string& line)
{
    std::cerr << line << std::endl;
}

void BindWindowReporter()
{
    // A function-local static lives until the program exits, so the pointer passed to setReporter
    // stays valid, and repeated calls bind the same object.
    static WindowReporter windows;
    setReporter(&windows);
}
