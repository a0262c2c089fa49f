// The main window: the CHART # for one instant (the chooser dtpAny and the
// "Now" button) and the four-week hourly grid lbCurrentChart with its
// calendar dtpShow. Controls sit at fixed positions in a 1000 x 520 area
// below the menu bar and keep their edge locks as the window grows taller.
// On a screen too small for that area the area scrolls inside the window.
//
// Programmatic date changes run the pickers' change handlers, so at start
// the chooser shows the present moment and the grid the four weeks from
// today. UpdateListBox alone sets the calendar quietly: it fills the grid
// itself and must leave the PDF date range alone.
#pragma once

#include "DrawingSurface.h"
#include "PdfPrintHost.h"

#include <QDateTime>
#include <QMainWindow>

#include <cstdint>

class ChartGridView;
class CoverCanvas;
class DatePicker;
class DateTimeChooser;
class EdgeLocker;
class FilledRectangle;
class QLabel;
class QMenuBar;
class QPushButton;
class QScrollArea;
class RoundHelpButton;

class winMain : public QMainWindow, public PdfPrintHost {
    Q_OBJECT
public:
    // The area the controls are laid out in, and how tall it may grow.
    static constexpr int kWidth = 1000;
    static constexpr int kHeight = 520;
    static constexpr int kMaxHeight = 750;

    explicit winMain(QWidget* parent = nullptr);

    // Shows the program's menu bar above the controls; the window's size
    // limits grow by its height.
    void InstallMenuBar(QMenuBar* menuBar);

    // Event handlers of the controls.
    void dtpAny_Open();
    void dtpAny_DateChanged(const QDateTime& value);
    void pbNow_Action();
    void pbHelp_Action();
    void pbQuit_Action();
    void pbPrint_Action();
    void lbCurrentChart_Open();
    bool lbCurrentChart_CellBackgroundPaint(DrawingSurface& g, int64_t row, int64_t column);
    bool lbCurrentChart_HeaderBackgroundPaint(DrawingSurface& g, int64_t column);
    void dtpShow_Open();
    void dtpShow_DateChanged(const QDateTime& value);

    // PdfPrintHost
    void UpdateListBox() override;
    QWidget* hostWindow() override { return this; }

    // Controls, in the order they are created.
    FilledRectangle* rectDateTimeChooser;
    DateTimeChooser* dtpAny;
    QLabel* labChart;
    QLabel* labSelectedDateTime;
    QLabel* labExplainTime;
    QPushButton* pbQuit;
    RoundHelpButton* pbHelp;
    QPushButton* pbNow;
    QLabel* labDateNow;
    ChartGridView* lbCurrentChart;
    CoverCanvas* cnvCover;
    DatePicker* dtpShow;
    QLabel* labDateFromCalendar;
    QPushButton* pbPrint;

private:
    void createControls(QWidget* area);
    void lockEdges(QWidget* area);
    void setFocusOrder();
    void connectHandlers();
    void fitSizeLimits();
    void scrollControls();
    void fillGrid(const QDateTime& first);
    void dateUnfilledRows();
    void setDefaultRange(const QDateTime& first);

    EdgeLocker* locks_ = nullptr;
    QWidget* area_ = nullptr;
    QScrollArea* scroll_ = nullptr;
};
