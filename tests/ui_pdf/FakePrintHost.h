// A main window stand-in for the PDF command: the shared range state, and a
// grid refresh that records when it ran and what the Desktop held then.
#pragma once

#include "PdfPrintHost.h"

#include <QDateTime>

#include <filesystem>
#include <functional>
#include <vector>

class FakePrintHost : public PdfPrintHost {
public:
    void UpdateListBox() override
    {
        refreshes.push_back(firstDateTime);
        if (onRefresh)
            onRefresh();
    }
    QWidget* hostWindow() override { return nullptr; }

    std::vector<QDateTime> refreshes; // firstDateTime at each UpdateListBox
    std::function<void()> onRefresh;
};
