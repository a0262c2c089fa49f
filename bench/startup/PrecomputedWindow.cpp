// The second floor for start-up: a window with the main window's widgets at
// their places and sizes, built from plain Qt widgets, showing texts and
// numbers baked in (PrecomputedGrid.h) and the picture "Cover" drawn at build
// time. It looks up no tide table and formats no date, so korvale-current's
// time and memory against it are those of the program's own start-up work.
#include "CoverPixels.h"
#include "PrecomputedGrid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Fixed window width and the central area's minimum and maximum heights; the menu bar's height is
// added to both when the window is sized.
constexpr int kWidth = 1000;
constexpr int kHeight = 520;
constexpr int kMaxHeight = 750;

// The chooser's moment: 10:30 AM on the grid's first day, chart 27.
constexpr int kChooserMinutes = 10 * 60 + 30;
// Selected in both calendars.
const QDate kFirstDay(2022, 7, 14);

// The grid's 28 x 25 texts, as QStrings made once, like the real grid's model.
class GridModel : public QAbstractTableModel {
public:
    // Converts every baked text once so data() only returns stored strings: column 0 the day text,
    // columns 1 on the chart numbers as decimals. rows_ is sized before the indexed writes.
    explicit GridModel(QObject* parent)
        : QAbstractTableModel(parent)
    {
        using namespace PrecomputedGrid;
        for (const char* heading : kHeadings)
            headings_.push_back(QString::fromLatin1(heading));
        rows_.resize(kRows);
        for (int r = 0; r < kRows; ++r) {
            rows_[static_cast<size_t>(r)][0] = QString::fromLatin1(kDays[r]);
            for (int h = 0; h < kHours; ++h)
                rows_[static_cast<size_t>(r)][static_cast<size_t>(h + 1)] = QString::number(kCharts[r][h]);
        }
    }

    // A flat table: any valid parent has no children, so views never treat a cell as a tree node.
    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : PrecomputedGrid::kRows;
    }
    int columnCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : PrecomputedGrid::kHours + 1;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        const int column = index.column();
        // True for positive multiples of six: 6, 12, 18, 24.
        const bool tinted = column > 0 && column % 6 == 0;
        switch (role) {
        case Qt::DisplayRole:
            return rows_[static_cast<size_t>(index.row())][static_cast<size_t>(column)];
        case Qt::TextAlignmentRole:
            // Day text left-aligned, hour numbers centred.
            return QVariant::fromValue(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        case Qt::BackgroundRole: {
            // The bands of the real grid, with its green tint every six hours.
            const QColor band = index.row() % 2 == 0 ? QColor(0xDC, 0xFF, 0xDC) : QColor(0xFF, 0xFF, 0xDC);
            // Moves a tenth of the way to pure green: the green band (220, 255, 220) becomes (198,
            // 255, 198), and the yellow band (255, 255, 220) becomes (229, 255, 198).
            return tinted ? QColor((band.red() * 9) / 10, (band.green() * 9 + 0xFF) / 10, (band.blue() * 9) / 10)
                          : band;
        }
        default:
            return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // Horizontal headings come from headings_ within bounds; the vertical header gets the day
        // text, though the view hides that header.
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0
            && section < static_cast<int>(headings_.size()))
            return headings_[static_cast<size_t>(section)];
        if (orientation == Qt::Vertical && role == Qt::DisplayRole && section >= 0 && section < rowCount())
            return rows_[static_cast<size_t>(section)][0];
        return QAbstractTableModel::headerData(section, orientation, role);
    }

private:
    std::vector<QString> headings_;
    std::vector<std::array<QString, PrecomputedGrid::kHours + 1>> rows_;
};

// The clock face at the chooser's moment, painted once as the real face paints itself.
QPixmap clockFace(QSize size, const QFont& font, qreal pixelRatio)
{
    // Sized in device pixels and then given the ratio, so painting uses logical units: 138 × 128
    // at ratio 2 is 276 × 256 pixels.
    QPixmap face(size * pixelRatio);
    face.setDevicePixelRatio(pixelRatio);
    face.fill(Qt::transparent);
    QPainter p(&face);
    p.setRenderHint(QPainter::Antialiasing);
    // Origin at the centre, so ticks, numerals and hands are placed around (0, 0).
    p.translate(QRectF(QPointF(0, 0), QSizeF(size)).center());
    // Half the smaller side less 3 for the pen: 128 gives radius 61.
    const double r = std::min(size.width(), size.height()) / 2.0 - 3.0;
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1.0));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(0, 0), r, r);
    for (int tick = 0; tick < 60; ++tick) {
        const bool hour = tick % 5 == 0;
        // Six degrees a tick, clockwise from twelve; sine gives x and minus cosine gives y because
        // y grows downward.
        const double a = tick * 6.0 * std::numbers::pi / 180.0;
        // Hour ticks start further in, so they are longer and drawn thicker.
        const double inner = r * (hour ? 0.86 : 0.92);
        p.setPen(QPen(Qt::black, hour ? 1.6 : 0.7));
        p.drawLine(QPointF(inner * std::sin(a), -inner * std::cos(a)),
            QPointF(r * 0.97 * std::sin(a), -r * 0.97 * std::cos(a)));
    }
    QFont numerals = font;
    // Three quarters of the font size, never below 6 points.
    numerals.setPointSizeF(std::max(6.0, font.pointSizeF() * 0.75));
    p.setFont(numerals);
    p.setPen(Qt::black);
    for (int hour = 1; hour <= 12; ++hour) {
        const double a = hour * 30.0 * std::numbers::pi / 180.0;
        const QPointF at(r * 0.70 * std::sin(a), -r * 0.70 * std::cos(a));
        // A 20 × 16 box centred on the point at 0.70 of the radius.
        p.drawText(QRectF(at.x() - 10, at.y() - 8, 20, 16), Qt::AlignCenter, QString::number(hour));
    }
    // save/restore keeps one hand's rotation from adding to the next; each hand is drawn pointing
    // to twelve before rotation.
    const auto hand = [&](double angle, double length, double width) {
        p.save();
        p.rotate(angle);
        p.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, 0), QPointF(0, -r * length));
        p.restore();
    };
    // Half a degree per minute of twelve hours: 630 minutes gives 315°; the minute hand turns 6°
    // per minute, 30 × 6 = 180°.
    hand((kChooserMinutes % 720) * 0.5, 0.55, 4.0);
    hand((kChooserMinutes % 60) * 6.0, 0.85, 2.5);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(0, 0), 3.0, 3.0);
    return face;
}

// The picture "Cover" where its compiled-in pixels lie, drawn scaled as the real canvas draws it.
class CoverPicture : public QWidget {
public:
    // Wraps the compiled-in ARGB32 pixels, 4 bytes a pixel per row; a QImage built on const data
    // reads that buffer, which as a static array lasts for the program.
    explicit CoverPicture(QWidget* parent)
        : QWidget(parent)
        , image_(CoverPixels::kArgb32, CoverPixels::kPixelWidth, CoverPixels::kPixelHeight,
              CoverPixels::kPixelWidth * 4, QImage::Format_ARGB32)
    {
        // Transparent pixels let the area behind show through.
        setAttribute(Qt::WA_TranslucentBackground);
    }
    const QImage& Image() const { return image_; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The whole image is scaled into the widget's rectangle, 110 × 150 here, with smooth
        // filtering.
        p.drawImage(rect(), image_);
    }

private:
    QImage image_;
};

// A compact calendar: no week numbers, single-letter days, 80 % font and zeroed minimum sizes, so
// it fits the 150 × 155 and 146 × 155 spots.
QCalendarWidget* calendar(QWidget* parent, QRect at)
{
    auto* c = new QCalendarWidget(parent);
    c->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    c->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    c->setGridVisible(false);
    QFont small = c->font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    c->setFont(small);
    c->setMinimumSize(0, 0);
    // The calendar's inner day table; if none is found the header minimums are left as they are.
    if (auto* days = c->findChild<QTableView*>()) {
        days->horizontalHeader()->setMinimumSectionSize(0);
        days->verticalHeader()->setMinimumSectionSize(0);
    }
    // The selection is set after the range that bounds it.
    c->setDateRange(QDate(2021, 6, 5), QDate(2026, 12, 2));
    c->setSelectedDate(kFirstDay);
    c->setGeometry(at);
    return c;
}

QLabel* label(const char* text, QWidget* parent, QRect at, bool bold)
{
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    // Plain text, so the caption is never read as rich text.
    l->setTextFormat(Qt::PlainText);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    l->setGeometry(at);
    return l;
}

QMenuBar* menuBar()
{
    // Made without a parent; the window takes it through setMenuBar just before showing.
    auto* bar = new QMenuBar;
    const auto item = [](QMenu* menu, const char* caption, const char* shortcut) {
        QAction* action = menu->addAction(QString::fromUtf8(caption));
        // An empty shortcut string gives the item no shortcut.
        if (*shortcut) {
            action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
            // Application-wide, so the key works whichever window has focus.
            action->setShortcutContext(Qt::ApplicationShortcut);
        }
        return action;
    };
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    // Quit ends the event loop; the other items only reproduce the menus' contents.
    QObject::connect(item(file, "&Quit", "Ctrl+Q"), &QAction::triggered, qApp, &QCoreApplication::quit);
    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    item(edit, "&Undo", "Ctrl+Z");
    edit->addSeparator();
    item(edit, "Cu&t", "Ctrl+X");
    item(edit, "&Copy", "Ctrl+C");
    item(edit, "&Paste", "Ctrl+V");
    item(edit, "&Delete", "");
    edit->addSeparator();
    item(edit, "Select &All", "Ctrl+A");
    QMenu* view = bar->addMenu(QStringLiteral("&View"));
    item(view, "&Day Plan", "Ctrl+D");
    item(view, "&Atlas Chart", "");
    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    item(help, "Korvale Tidal Currents &Help", "F1");
    item(help, "&Reading the Charts", "");
    item(help, "About the &Tide Data", "");
    item(help, "&About Korvale Tidal Currents", "");
    return bar;
}

void fillGridView(QWidget* area)
{
    auto* grid = new QTableView(area);
    QFont mono;
    // Monospace families tried in order, with the style hint as the fallback.
    mono.setFamilies(
        { QStringLiteral("Menlo"), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono") });
    mono.setStyleHint(QFont::Monospace);
    mono.setFixedPitch(true);
    grid->setFont(mono);
    grid->setModel(new GridModel(grid));
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->horizontalHeader()->setSectionsClickable(false);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->horizontalHeader()->setMinimumSectionSize(1);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The day appears as column 0, so the row header is hidden.
    grid->verticalHeader()->hide();
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setShowGrid(false);
    grid->setWordWrap(false);
    grid->setGeometry(20, 57, 960, 200);
    // 130 for the day, the rest of the inside (less the scroll bar) shared by the 24 hours.
    const int inside = grid->width() - 2 * grid->frameWidth()
        - grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid->verticalScrollBar());
    const int rest = inside - 130;
    grid->horizontalHeader()->resizeSection(0, 130);
    for (int h = 1; h <= PrecomputedGrid::kHours; ++h)
        grid->horizontalHeader()->resizeSection(h, rest / 24 + (h <= rest % 24 ? 1 : 0));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    auto* bar = menuBar();

    // With CustomizeWindowHint only the listed title-bar hints apply; WindowCloseButtonHint is not
    // among them.
    QMainWindow window(nullptr,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    window.setWindowTitle(QStringLiteral("Korvale Tidal Currents"));
    auto* area = new QWidget(&window);
    window.setCentralWidget(area);

    auto* chooserBox = new QFrame(area);
    chooserBox->setFrameShape(QFrame::Box);
    // Needed for the box to paint its palette's Window colour.
    chooserBox->setAutoFillBackground(true);
    QPalette fill = chooserBox->palette();
    fill.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xF2));
    chooserBox->setPalette(fill);
    chooserBox->setGeometry(578, 275, 322, 225);

    // Holds the calendar, clock face and AM/PM buttons; their geometries are relative to it.
    auto* chooser = new QWidget(area);
    chooser->setGeometry(600, 315, 298, 155);
    calendar(chooser, { 0, 0, 150, 155 });
    auto* face = new QLabel(chooser);
    face->setGeometry(156, 0, 138, 128);
    face->setPixmap(clockFace(face->size(), face->font(), window.devicePixelRatioF()));
    auto* am = new QPushButton(QStringLiteral("AM"), chooser);
    auto* pm = new QPushButton(QStringLiteral("PM"), chooser);
    am->setGeometry(181, 131, 44, 22);
    pm->setGeometry(227, 131, 44, 22);
    // A QButtonGroup is exclusive by default, so checking one half unchecks the other; AM matches
    // the 10:30 moment.
    auto* halves = new QButtonGroup(chooser);
    for (QPushButton* half : { am, pm }) {
        half->setCheckable(true);
        halves->addButton(half);
    }
    am->setChecked(true);

    label("Chart: 27", area, { 828, 279, 71, 20 }, true);
    label("Jul 14, 2022 10:30 AM", area, { 600, 279, 214, 20 }, true);
    QLabel* explain = label("To select a specific time move the hands of clock", area, { 598, 471, 282, 20 }, false);
    QFont small = explain->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    explain->setFont(small);
    explain->setAlignment(Qt::AlignCenter);
    auto* quit = new QPushButton(QStringLiteral("Quit"), area);
    quit->setGeometry(920, 480, 60, 20);
    auto* help = new QPushButton(QStringLiteral("?"), area);
    help->setGeometry(20, 20, 25, 25);
    auto* now = new QPushButton(QStringLiteral("Now"), area);
    now->setGeometry(57, 20, 80, 25);
    now->setToolTip(QStringLiteral("Display the chart number for current time"));
    // Made and hidden, so the widget exists as it does in the real window.
    label("Selected Date", area, { 156, 20, 329, 20 }, true)->hide();
    fillGridView(area);
    auto* cover = new CoverPicture(area);
    cover->setGeometry(375, 306, 110, 150);
    calendar(area, { 20, 324, 146, 155 });
    label("Jul 14, 2022", area, { 37, 292, 100, 20 }, true);
    auto* print = new QPushButton(QStringLiteral("Print PDF"), area);
    print->setGeometry(880, 20, 100, 20);
    print->setToolTip(QStringLiteral("Creates a PDF on the Desktop showing containing numbers for specified dates"));

    const int side = cover->Image().width();
    // A square of the image's width, cut from its vertical middle: y = (height − width) / 2.
    QApplication::setWindowIcon(
        QIcon(QPixmap::fromImage(cover->Image().copy(0, (cover->Image().height() - side) / 2, side, side))));
    window.setMenuBar(bar);
    // Measured after setMenuBar so both size limits add the menu's height.
    const int menuHeight = bar->sizeHint().height();
    // Minimum and maximum widths are equal, so the width is fixed; only the height can grow, up to
    // 750 plus the menu.
    window.setMinimumSize(kWidth, kHeight + menuHeight);
    window.setMaximumSize(kWidth, kMaxHeight + menuHeight);
    // Opens at the minimum size, 1000 by 520 plus the menu.
    window.resize(window.minimumSize());
    window.show();
    return QApplication::exec();
}
