// "Atlas Chart": the page or pages of the user's own atlas PDF that show the
// chart for the minute picked in the main window's chooser, following it as
// it changes. The user chooses the atlas here, steps to the chart before or
// after, zooms, and marks pages by hand where the PDF has no text to find
// the charts by. Pages render on a worker thread; the window never waits.
#pragma once

#include "AtlasSettings.h"

#include <QDateTime>
#include <QImage>
#include <QVector>
#include <QWidget>

#include <memory>
#include <optional>

class AtlasPageView;
class AtlasPdf;
class DateTimeChooser;
class QFileSystemWatcher;
class QLabel;
class QPushButton;
class QSpinBox;

class winAtlasChart : public QWidget {
    Q_OBJECT
public:
    // A window of its own, transient for `mainWindow`, following `chooser`.
    winAtlasChart(QWidget* mainWindow, DateTimeChooser* chooser);
    ~winAtlasChart() override;

    // Opens the file dialog; an accepted file is indexed and, when it is an
    // atlas, remembered.
    void pbChooseAtlas_Action();
    // Indexes `path` on a worker thread (the dialog's choice).
    void UseAtlasFile(const QString& path);
    void pbPreviousChart_Action();
    void pbNextChart_Action();
    // Marks the page on show as the first page of the chart in sbMarkChart.
    void pbMarkPage_Action();
    // Shows page `page` alone, to look for a chart by hand.
    void sbPage_ValueChanged(int page);
    void dtpAny_DateChanged(const QDateTime& value);

    // True while an atlas is indexed or pages are rendered (tests wait on it).
    bool Busy() const;

    QPushButton* pbChooseAtlas;
    QLabel* labAtlas;
    QPushButton* pbPreviousChart;
    QLabel* labPreviousTime;
    QLabel* labChartPages;
    QPushButton* pbNextChart;
    QLabel* labNextTime;
    QPushButton* pbFitWidth;
    QPushButton* pbFitPage;
    QPushButton* pbZoomOut;
    QPushButton* pbZoomIn;
    QSpinBox* sbPage;
    QSpinBox* sbMarkChart;
    QPushButton* pbMarkPage;
    QLabel* labMessage;
    AtlasPageView* pageView;

private:
    void createControls();
    void layOut();
    void connectHandlers();
    void addShortcuts();

    void loadRemembered();
    void useAtlas(RememberedAtlas atlas, bool save);
    void forgetAtlas(const std::string& why);
    void atlasFileChanged();
    void indexed(const std::optional<RememberedAtlas>& atlas, const std::string& error);
    void follow();
    void showPages(const std::vector<int>& pages);
    void render();
    void rendered(int serial, double scale, const QVector<QImage>& pictures);
    void updateChangeTimes(int64_t minute);
    void updateAtlasLabel();
    void say(const std::string& message);
    void showMessage(const QString& message);

    DateTimeChooser* chooser_;
    std::optional<RememberedAtlas> atlas_;
    bool saved_ = false;
    std::unique_ptr<AtlasPdf> pdf_; // page sizes on this thread; pictures come from the worker's own
    std::vector<int> pagesShown_;
    int serial_ = 0;
    QFileSystemWatcher* watcher_;
    int pendingIndexing_ = 0;
    int pendingRenders_ = 0;
};
