// The main window's side of the PDF command: the state it owns and shares
// with the date range dialog, and the grid it refreshes.
#pragma once

#include <QDateTime>

class QWidget;

class PdfPrintHost {
public:
    virtual ~PdfPrintHost() = default;

    QDateTime firstDateTime; // first day of the four-week grid (a local midnight)
    QDateTime dateFirstRange; // first day of the PDF range, set by the dialog's OK
    QDateTime dateLastRange; // last day of the PDF range, set by the dialog's OK
    bool didCancelPDF = false;

    // Refills the four-week grid from firstDateTime.
    virtual void UpdateListBox() = 0;
    // Parent for the dialog.
    virtual QWidget* hostWindow() = 0;
};
