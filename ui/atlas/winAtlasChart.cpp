/*
 * Shows the atlas pages of the chart that applies at the chooser's minute. follow turns the minute
 * into a chart number, looks up its pages and passes their sizes to the page view. The view's
 * ScaleChanged starts render on a worker, and rendered keeps only the latest answer, matched by
 * serial_. A chosen file is indexed on a worker, then taken in and saved by indexed and useAtlas.
 * The file watcher drops an atlas whose file changes.
 */
#include "winAtlasChart.h"

#include "AtlasIndexing.h"
#include "AtlasPageView.h"
#include "AtlasPdf.h"
#include "AtlasReport.h"
#include "ChartChanges.h"
#include "ChartLabels.h"
#include "DateTimeChooser.h"
#include "Date_Time.h"
#include "LocaleDateFormat.h"
#include "ModalShow.h"
#include "TideCurrent.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace {

constexpr int kWidth = 900;
constexpr int kHeight = 760;

// What the indexing worker hands back: an atlas, or the text of the exception that stopped it.
struct Indexed {
    std::optional<RememberedAtlas> atlas;
    std::string error;
};

// What a render worker hands back; serial ties it to the request that made it.
struct Rendered {
    int serial = 0;
    double scale = 1;
    QVector<QImage> pictures;
};

int64_t minuteOf(const QDateTime& value)
{
    return Date_Time::rjMinSince2000_FromDT(static_cast<double>(value.toSecsSinceEpoch()));
}

int64_t secondsOf(int64_t minute)
{
    // The inverse of minuteOf at whole minutes: minute 1 is kSecondsTo2000 plus 60 seconds since
    // 1970.
    return minute * 60 + static_cast<int64_t>(Date_Time::kSecondsTo2000);
}

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// A sentence for the window from a line of the command line's kind.
QString sentence(const std::string& line)
{
    QString s = text(line);
    // Turns "cannot read x" into "Cannot read x."; a line that already ends in a full stop gets no
    // second one.
    if (!s.isEmpty())
        s[0] = s[0].toUpper();
    if (!s.endsWith(QLatin1Char('.')))
        s += QLatin1Char('.');
    return s;
}

QLabel* label(QWidget* parent, const char* name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

} // namespace

winAtlasChart::winAtlasChart(QWidget* mainWindow, DateTimeChooser* chooser)
    : QWidget(mainWindow, Qt::Window)
    , chooser_(chooser)
    , watcher_(new QFileSystemWatcher(this))
{
    setObjectName(QStringLiteral("winAtlasChart"));
    setWindowTitle(QStringLiteral("Atlas Chart"));
    // The window is deleted when closed, so AtlasChart::Show then makes a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    // Controls exist before they are laid out and connected. The remembered atlas is loaded before
    // follow, so the first chart is looked up in it.
    createControls();
    layOut();
    connectHandlers();
    addShortcuts();
    resize(kWidth, kHeight);
    loadRemembered();
    follow();
}

winAtlasChart::~winAtlasChart() = default;

void winAtlasChart::createControls()
{
    pbChooseAtlas = button(this, "pbChooseAtlas", QStringLiteral("Choose Atlas…"));
    labAtlas = label(this, "labAtlas");
    labAtlas->setTextInteractionFlags(Qt::TextSelectableByMouse);
    pbPreviousChart = button(this, "pbPreviousChart", QStringLiteral("Previous Chart"));
    labPreviousTime = label(this, "labPreviousTime");
    labChartPages = label(this, "labChartPages");
    QFont bold = labChartPages->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.2);
    labChartPages->setFont(bold);
    labChartPages->setAlignment(Qt::AlignCenter);
    pbNextChart = button(this, "pbNextChart", QStringLiteral("Next Chart"));
    labNextTime = label(this, "labNextTime");
    pbFitWidth = button(this, "pbFitWidth", QStringLiteral("Fit Width"));
    pbFitPage = button(this, "pbFitPage", QStringLiteral("Fit Page"));
    pbZoomOut = button(this, "pbZoomOut", QStringLiteral("Zoom Out"));
    pbZoomIn = button(this, "pbZoomIn", QStringLiteral("Zoom In"));
    pbZoomOut->setToolTip(QStringLiteral("Ctrl+Minus"));
    pbZoomIn->setToolTip(QStringLiteral("Ctrl+Plus"));
    sbPage = new QSpinBox(this);
    sbPage->setObjectName(QStringLiteral("sbPage"));
    sbPage->setPrefix(QStringLiteral("Page "));
    sbPage->setAccessibleName(QStringLiteral("Page of the atlas"));
    // One page until an atlas sets the range to its page count.
    sbPage->setRange(1, 1);
    sbMarkChart = new QSpinBox(this);
    sbMarkChart->setObjectName(QStringLiteral("sbMarkChart"));
    sbMarkChart->setPrefix(QStringLiteral("Chart "));
    sbMarkChart->setAccessibleName(QStringLiteral("Chart to mark"));
    sbMarkChart->setRange(ChartLabels::kFirstChart, ChartLabels::kLastChart);
    pbMarkPage = button(this, "pbMarkPage", QString());
    labMessage = label(this, "labMessage");
    labMessage->setWordWrap(true);
    labMessage->setTextInteractionFlags(Qt::TextSelectableByMouse);
    labMessage->hide();
    pageView = new AtlasPageView(this);
}

void winAtlasChart::layOut()
{
    auto* atlasRow = new QHBoxLayout;
    atlasRow->addWidget(pbChooseAtlas);
    atlasRow->addWidget(labAtlas, 1);

    auto* chartRow = new QHBoxLayout;
    chartRow->addWidget(pbPreviousChart);
    chartRow->addWidget(labPreviousTime);
    chartRow->addWidget(labChartPages, 1);
    chartRow->addWidget(labNextTime);
    chartRow->addWidget(pbNextChart);

    auto* viewRow = new QHBoxLayout;
    for (QWidget* w : { static_cast<QWidget*>(pbFitWidth), static_cast<QWidget*>(pbFitPage),
             static_cast<QWidget*>(pbZoomOut), static_cast<QWidget*>(pbZoomIn) })
        viewRow->addWidget(w);
    viewRow->addStretch(1);
    viewRow->addWidget(sbPage);
    viewRow->addSpacing(12);
    viewRow->addWidget(sbMarkChart);
    viewRow->addWidget(pbMarkPage);

    auto* column = new QVBoxLayout(this);
    column->addLayout(atlasRow);
    column->addLayout(chartRow);
    column->addLayout(viewRow);
    column->addWidget(labMessage);
    column->addWidget(pageView, 1);
}

void winAtlasChart::connectHandlers()
{
    connect(pbChooseAtlas, &QPushButton::clicked, this, &winAtlasChart::pbChooseAtlas_Action);
    connect(pbPreviousChart, &QPushButton::clicked, this, &winAtlasChart::pbPreviousChart_Action);
    connect(pbNextChart, &QPushButton::clicked, this, &winAtlasChart::pbNextChart_Action);
    connect(pbMarkPage, &QPushButton::clicked, this, &winAtlasChart::pbMarkPage_Action);
    connect(pbFitWidth, &QPushButton::clicked, this, [this] { pageView->SetFit(PageZoom::Fit::Width); });
    connect(pbFitPage, &QPushButton::clicked, this, [this] { pageView->SetFit(PageZoom::Fit::Page); });
    connect(pbZoomIn, &QPushButton::clicked, this, [this] { pageView->ZoomBy(1); });
    connect(pbZoomOut, &QPushButton::clicked, this, [this] { pageView->ZoomBy(-1); });
    connect(sbPage, &QSpinBox::valueChanged, this, &winAtlasChart::sbPage_ValueChanged);
    connect(sbMarkChart, &QSpinBox::valueChanged, this,
        [this](int chart) { pbMarkPage->setText(QStringLiteral("This page shows chart %1").arg(chart)); });
    // The first caption is set by hand, since valueChanged fires only on a change.
    pbMarkPage->setText(QStringLiteral("This page shows chart %1").arg(sbMarkChart->value()));
    // Every scale change, including the one SetPages emits for new pages, asks for new pictures.
    connect(pageView, &AtlasPageView::ScaleChanged, this, &winAtlasChart::render);
    connect(chooser_, &DateTimeChooser::DateChanged, this, &winAtlasChart::dtpAny_DateChanged);
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, &winAtlasChart::atlasFileChanged);
}

void winAtlasChart::addShortcuts()
{
    const auto zoom = [this](const QKeySequence& keys, int steps) {
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, this, [this, steps] { pageView->ZoomBy(steps); });
    };
    zoom(QKeySequence::ZoomIn, 1);
    zoom(QKeySequence(Qt::CTRL | Qt::Key_Equal), 1);
    zoom(QKeySequence::ZoomOut, -1);
}

bool winAtlasChart::Busy() const
{
    // True while any indexing or render worker has not yet reported back.
    return pendingIndexing_ > 0 || pendingRenders_ > 0;
}

// The atlas remembered from an earlier run, unless its file has changed.
void winAtlasChart::loadRemembered()
{
    const AtlasSettings::Loaded loaded = AtlasSettings::Load();
    if (loaded.atlas) {
        // A remembered atlas is not saved again. useAtlas clears saved_, so saved_ is set
        // afterwards, because the atlas came from the settings.
        useAtlas(*loaded.atlas, false);
        saved_ = true;
        return;
    }
    updateAtlasLabel();
    // No last path means no atlas was ever chosen, so a first-use hint is shown; otherwise the
    // settings' problem is said.
    if (loaded.lastPath.empty())
        showMessage(QStringLiteral(
            "No atlas chosen yet. The atlas is published as a PDF by the Canadian Hydrographic Service; press "
            "\"Choose Atlas…\" and pick your copy."));
    else
        say(loaded.problem);
}

void winAtlasChart::useAtlas(RememberedAtlas atlas, bool save)
{
    std::unique_ptr<AtlasPdf> pdf;
    try {
        // The PDF is opened before anything changes, so a file that fails to open leaves the
        // current atlas in use.
        pdf = std::make_unique<AtlasPdf>(atlas.path);
    } catch (const AtlasFileError& e) {
        say(e.what());
        return;
    }
    // Only the file in use is watched; the previous atlas's path is dropped first.
    if (!watcher_->files().isEmpty())
        watcher_->removePaths(watcher_->files());
    watcher_->addPath(text(atlas.path));
    atlas_ = std::move(atlas);
    pdf_ = std::move(pdf);
    saved_ = false;
    showMessage(QString());
    // Saved only when asked and when NothingToGoOn is false; saved_ records whether the settings
    // hold this atlas.
    if (save && !AtlasIndexing::NothingToGoOn(*atlas_)) {
        std::string error;
        saved_ = AtlasSettings::Save(*atlas_, error);
        if (!saved_)
            say(error);
    }
    // Blocked so that the range change, which may move the value, does not call
    // sbPage_ValueChanged and show a page.
    const QSignalBlocker quiet(sbPage);
    sbPage->setRange(1, pdf_->PageCount());
    updateAtlasLabel();
}

void winAtlasChart::forgetAtlas(const std::string& why)
{
    atlas_.reset();
    pdf_.reset();
    pagesShown_.clear();
    // Bumping serial_ makes rendered drop the answer of any render still running.
    ++serial_;
    pageView->Clear();
    updateAtlasLabel();
    follow();
    say(why);
}

void winAtlasChart::atlasFileChanged()
{
    // An atlas that was never saved is forgotten on any change to its file.
    if (!atlas_ || !saved_) {
        if (atlas_)
            forgetAtlas("the atlas " + atlas_->path + " has changed or is gone; choose it again");
        return;
    }
    // A saved atlas is checked against the settings again. It is kept while Load still accepts it,
    // and forgotten with Load's problem otherwise.
    const AtlasSettings::Loaded loaded = AtlasSettings::Load();
    if (!loaded.atlas)
        forgetAtlas(loaded.problem);
}

void winAtlasChart::pbChooseAtlas_Action()
{
    QFileDialog dialog(this, QStringLiteral("Choose Atlas"));
    dialog.setObjectName(QStringLiteral("dlgChooseAtlas"));
    // Qt's own dialog rather than the platform's; it starts in the current atlas's folder when
    // there is one.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({ QStringLiteral("PDF files (*.pdf *.PDF)"), QStringLiteral("All files (*)") });
    if (atlas_)
        dialog.setDirectory(QFileInfo(text(atlas_->path)).absolutePath());
    if (ModalShow::Exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    UseAtlasFile(dialog.selectedFiles().front());
}

void winAtlasChart::UseAtlasFile(const QString& path)
{
    ++pendingIndexing_;
    pbChooseAtlas->setEnabled(false);
    showMessage(QStringLiteral("Reading %1…").arg(path));
    auto* watch = new QFutureWatcher<Indexed>(this);
    connect(watch, &QFutureWatcher<Indexed>::finished, this, [this, watch] {
        const Indexed result = watch->result();
        watch->deleteLater();
        --pendingIndexing_;
        pbChooseAtlas->setEnabled(true);
        indexed(result.atlas, result.error);
    });
    // The path is copied into the worker as a std::string. Any std::exception from indexing
    // becomes an error text instead of leaving the worker.
    watch->setFuture(QtConcurrent::run([file = path.toStdString()] {
        try {
            return Indexed { AtlasIndexing::Index(file), {} };
        } catch (const std::exception& e) {
            return Indexed { std::nullopt, e.what() };
        }
    }));
}

void winAtlasChart::indexed(const std::optional<RememberedAtlas>& fresh, const std::string& error)
{
    if (!fresh) {
        // A failed indexing keeps the atlas in use, and the message says so when there is one.
        say(error + (atlas_ ? "; the atlas " + atlas_->path + " stays in use" : std::string()));
        return;
    }
    RememberedAtlas atlas = *fresh;
    // KeepMarks is given the atlas stored in the settings, or none, along with the fresh index.
    AtlasIndexing::KeepMarks(atlas, AtlasSettings::Load().atlas);
    // `atlas` is moved into useAtlas, so NothingToGoOn is asked first.
    const bool nothing = AtlasIndexing::NothingToGoOn(atlas);
    useAtlas(std::move(atlas), true);
    follow();
    // Shown after useAtlas, which clears the message line.
    if (nothing)
        showMessage(QStringLiteral(
            "No page of %1 names a chart. If it is a scanned copy of the atlas, go to the page of a chart and press "
            "\"This page shows chart N\"; after two charts the others follow.")
                        .arg(text(atlas_->path)));
}

void winAtlasChart::dtpAny_DateChanged(const QDateTime&)
{
    follow();
}

// Shows the chart of the chooser's minute.
void winAtlasChart::follow()
{
    const QDateTime value = chooser_->Value();
    if (!value.isValid())
        return;
    const int64_t minute = minuteOf(value);
    const int64_t chart = TideCurrent::NumberChartCanada(minute);
    // The change times are updated before any early return, so the buttons follow the minute even
    // outside the table or without an atlas.
    updateChangeTimes(minute);
    // A number below kFirstChart means the minute lies outside the tide table.
    if (chart < ChartLabels::kFirstChart) {
        labChartPages->setText(QStringLiteral("Chart %1: outside the tide table").arg(chart));
        return;
    }
    // The marking spin box follows the chart, so the mark button names the current chart by
    // default.
    sbMarkChart->setValue(static_cast<int>(chart));
    if (!atlas_) {
        labChartPages->setText(QStringLiteral("Chart %1").arg(chart));
        return;
    }
    const auto charts = atlas_->Charts();
    const AtlasIndex::ChartPages& pages = AtlasIndex::Of(charts, static_cast<int>(chart));
    labChartPages->setText(text(AtlasReport::PageLabel(pages)));
    if (pages.pages.empty()) {
        // When NothingToGoOn holds, the message line is left as it is.
        if (!AtlasIndexing::NothingToGoOn(*atlas_))
            showMessage(QStringLiteral("Chart %1 was not found in the atlas: go to its page and press "
                                       "\"This page shows chart %1\".")
                            .arg(chart));
        // Without pages for the chart, the page chosen in the spin box stays on show.
        showPages({ sbPage->value() });
        return;
    }
    // Only the not-found message from the branch above, which starts with "Chart ", is cleared
    // once the chart is found.
    if (labMessage->text().startsWith(QStringLiteral("Chart ")))
        showMessage(QString());
    // The first page goes into the spin box without running its handler, which would show that
    // page alone; then all of the chart's pages are shown.
    const QSignalBlocker quiet(sbPage);
    sbPage->setValue(pages.pages.front());
    showPages(pages.pages);
}

void winAtlasChart::showPages(const std::vector<int>& pages)
{
    // Asking for the pages already on show does nothing, so following the same chart again does
    // not re-render; clearing pagesShown_ forces a new render.
    if (!pdf_ || pages == pagesShown_)
        return;
    pagesShown_ = pages;
    QVector<QSizeF> sizes;
    for (int page : pages)
        sizes.push_back(pdf_->PageSize(page));
    pageView->SetPages(sizes);
}

// Asks the worker for the pages on show at the view's scale; older answers are dropped.
void winAtlasChart::render()
{
    if (!atlas_ || pagesShown_.empty())
        return;
    // Each request gets a new serial, and rendered keeps only the answer whose serial is still the
    // latest.
    const int serial = ++serial_;
    const double scale = pageView->Scale();
    const double dpi = PageZoom::DotsPerInch(scale, devicePixelRatioF());
    ++pendingRenders_;
    auto* watch = new QFutureWatcher<Rendered>(this);
    connect(watch, &QFutureWatcher<Rendered>::finished, this, [this, watch] {
        const Rendered result = watch->result();
        watch->deleteLater();
        --pendingRenders_;
        rendered(result.serial, result.scale, result.pictures);
    });
    // Path, pages, serial, scale and dpi are captured by value, so later changes in the window do
    // not reach the running worker.
    watch->setFuture(QtConcurrent::run([path = atlas_->path, pages = pagesShown_, serial, scale, dpi] {
        Rendered result { serial, scale, {} };
        try {
            const AtlasPdf pdf(path); // poppler documents are not shared between threads
            for (int page : pages)
                result.pictures.push_back(pdf.Render(page, dpi));
        } catch (const std::exception&) {
            result.pictures.clear(); // the file watcher tells the user
        }
        return result;
    }));
}

void winAtlasChart::rendered(int serial, double scale, const QVector<QImage>& pictures)
{
    // A later request, or forgetAtlas, has moved serial_ on, so this answer is stale.
    if (serial != serial_)
        return;
    pageView->SetPictures(pictures, scale);
}

void winAtlasChart::sbPage_ValueChanged(int page)
{
    showPages({ page });
}

void winAtlasChart::pbMarkPage_Action()
{
    if (!atlas_)
        return;
    const int chart = sbMarkChart->value();
    // The chart's mark is replaced by the single page now in the spin box.
    atlas_->marks[chart] = { sbPage->value() };
    std::string error;
    // The atlas is saved at once; saved_ tells atlasFileChanged whether to check it against the
    // settings.
    saved_ = AtlasSettings::Save(*atlas_, error);
    if (!saved_)
        say(error);
    else
        showMessage(QString());
    updateAtlasLabel();
    // Cleared so follow shows and renders the pages again under the new mark, even if they are the
    // same pages.
    pagesShown_.clear();
    follow();
}

void winAtlasChart::pbPreviousChart_Action()
{
    const QDateTime value = chooser_->Value();
    // Without an earlier period start the chooser stays where it is.
    if (const auto start = ChartChanges::PreviousPeriodStart(minuteOf(value)))
        chooser_->SetValue(QDateTime::fromSecsSinceEpoch(secondsOf(*start)));
}

void winAtlasChart::pbNextChart_Action()
{
    const QDateTime value = chooser_->Value();
    // Without a later change the chooser stays where it is.
    if (const auto next = ChartChanges::NextChange(minuteOf(value)))
        chooser_->SetValue(QDateTime::fromSecsSinceEpoch(secondsOf(*next)));
}

// The times the two buttons step to, beside them; with the date when it is another day.
void winAtlasChart::updateChangeTimes(int64_t minute)
{
    const QDate today = chooser_->Value().date();
    // A time on the chooser's own day shows as the short time alone; a time on another day gets
    // the medium date before it.
    const auto timeText = [&today](std::optional<int64_t> at) {
        if (!at)
            return QString();
        const double seconds = static_cast<double>(secondsOf(*at));
        const QDate day = QDateTime::fromSecsSinceEpoch(secondsOf(*at)).date();
        const std::string time = LocaleDateFormat::ShortTime(seconds);
        return text(day == today ? time : LocaleDateFormat::MediumDate(seconds) + " " + time);
    };
    const auto previous = ChartChanges::PreviousPeriodStart(minute);
    const auto next = ChartChanges::NextChange(minute);
    labPreviousTime->setText(timeText(previous));
    labNextTime->setText(timeText(next));
    pbPreviousChart->setEnabled(previous.has_value());
    pbNextChart->setEnabled(next.has_value());
}

void winAtlasChart::updateAtlasLabel()
{
    const bool open = atlas_.has_value();
    if (!open)
        labAtlas->setText(QStringLiteral("No atlas"));
    else
        labAtlas->setText(QStringLiteral("%1: %2").arg(
            QFileInfo(text(atlas_->path)).fileName(), text(AtlasReport::Summary(atlas_->Charts()))));
    labAtlas->setToolTip(open ? text(atlas_->path) : QString());
    // Controls that act on an atlas are enabled only while one is in use.
    for (QWidget* w : { static_cast<QWidget*>(sbPage), static_cast<QWidget*>(sbMarkChart),
             static_cast<QWidget*>(pbMarkPage), static_cast<QWidget*>(pbFitWidth), static_cast<QWidget*>(pbFitPage),
             static_cast<QWidget*>(pbZoomIn), static_cast<QWidget*>(pbZoomOut) })
        w->setEnabled(open);
}

void winAtlasChart::say(const std::string& message)
{
    showMessage(sentence(message));
}

// The message line takes no room while it has nothing to say.
void winAtlasChart::showMessage(const QString& message)
{
    labMessage->setText(message);
    labMessage->setVisible(!message.isEmpty());
}
