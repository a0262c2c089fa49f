#include "winDateRange.h"

#include "CalendarAccessibility.h"
#include "DateRangeLimits.h"
#include "FitLabel.h"
#include "Guard.h"
#include "LocalDays.h"
#include "LocaleDateFormat.h"
#include "ModalShow.h"
#include "PdfPrintHost.h"
#include "ReadableCalendar.h"
#include "TableDays.h"
#include "TideCurrent.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <stdexcept>

namespace {

constexpr std::string_view kWindow = "winDateRange";

QString mediumDate(const QDateTime& day)
{
    return QString::fromStdString(LocaleDateFormat::MediumDate(static_cast<double>(day.toSecsSinceEpoch())));
}

// A centred label whose text is never cut, in the theme's text colour.
QLabel* makeLabel(QWidget* parent, const QString& text, const QRect& frame)
{
    auto* label = new FitLabel(text, parent);
    label->setGeometry(frame);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QCalendarWidget* makePicker(QWidget* parent, const QRect& frame)
{
    auto* picker = new QCalendarWidget(parent);
    picker->setGeometry(frame);
    // A month of days has to fit the small fixed frame: no week numbers,
    // one-letter day names, a smaller font and columns as narrow as needed.
    picker->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    picker->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    QFont font = picker->font();
    font.setPointSizeF(7.5);
    picker->setFont(font);
    if (auto* days = picker->findChild<QTableView*>()) {
        days->horizontalHeader()->setMinimumSectionSize(0);
        days->verticalHeader()->setMinimumSectionSize(0);
    }
    // A style sheet would cut the day numbers to "…", a dark theme dim the weekend.
    ReadableCalendar::Install(*picker);
    return picker;
}

QPushButton* makeButton(QWidget* parent, const QString& caption, const QRect& frame)
{
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(frame);
    // Return always means OK, whichever button has the focus.
    button->setAutoDefault(false);
    return button;
}

std::shared_ptr<const Int1Dou1Array> tideTable()
{
    auto table = TideCurrent::Table();
    if (!table)
        throw std::runtime_error("The tide table is not loaded");
    return table;
}

void openPicker(QCalendarWidget* picker, const QDateTime& latest, const QDateTime& selected)
{
    picker->setDateRange(TableDays::Earliest().date(), latest.date());
    picker->setSelectedDate(selected.date());
}

} // namespace

winDateRange::winDateRange(PdfPrintHost& host, QWidget* parent)
    : QDialog(parent)
    , host_(host)
{
    setWindowTitle("PDF Contents");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
        | Qt::WindowCloseButtonHint);
    setFixedSize(450, 300);
    createLabels();
    createPickers();
    createButtons();
    setTabOrder();
    dtpFirst_Open();
    dtpLast_Open();
    // Connected after opening: the days set while opening keep the captions.
    connectHandlers();
}

void winDateRange::createLabels()
{
    labFirst = makeLabel(this, "First Date", { 20, 20, 136, 20 });
    labFirst->setToolTip("First date included on PDF");
    labLast = makeLabel(this, "Last Date", { 288, 20, 135, 20 });
    labLast->setToolTip("Last date included on PDF");
    labExplainRange
        = makeLabel(this, "Specify the first and last dates that you want the PDF to include.", { 20, 232, 410, 20 });
    // The hint keeps its own brown.
    QPalette brown = labExplainRange->palette();
    brown.setColor(QPalette::WindowText, QColor(0x93, 0x51, 0x00));
    labExplainRange->setPalette(brown);
    QFont small = labExplainRange->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    labExplainRange->setFont(small);
}

void winDateRange::createPickers()
{
    dtpFirst = makePicker(this, { 20, 60, 165, 148 });
    dtpLast = makePicker(this, { 288, 60, 142, 148 });
    // The captions above turn into dates, so the pickers carry names of their own.
    CalendarAccessibility::Describe(*dtpFirst, "First date", labFirst->toolTip());
    CalendarAccessibility::Describe(*dtpLast, "Last date", labLast->toolTip());
    for (QCalendarWidget* picker : { dtpFirst, dtpLast })
        for (QAbstractItemView* view : picker->findChildren<QAbstractItemView*>())
            view->installEventFilter(this);
}

void winDateRange::createButtons()
{
    pbCancel = makeButton(this, "Cancel", { 258, 260, 80, 20 });
    pbOK = makeButton(this, "OK", { 350, 260, 80, 20 });
    pbOK->setDefault(true);
}

void winDateRange::setTabOrder()
{
    QWidget::setTabOrder(pbCancel, pbOK);
    QWidget::setTabOrder(pbOK, dtpFirst);
    QWidget::setTabOrder(dtpFirst, dtpLast);
}

void winDateRange::connectHandlers()
{
    connect(dtpFirst, &QCalendarWidget::selectionChanged, this, [this] { dtpFirst_DateChanged(FirstDay()); });
    connect(dtpLast, &QCalendarWidget::selectionChanged, this, [this] { dtpLast_DateChanged(LastDay()); });
    connect(pbOK, &QPushButton::clicked, this, [this] { pbOK_Action(); });
    connect(pbCancel, &QPushButton::clicked, this, [this] { pbCancel_Action(); });
}

void winDateRange::PrepareShow()
{
    centralGuard(Place::windowMethod(kWindow, "PrepareShow"), [&] {
        setWindowTitle("Date Range");
        // The close box and anything else that is not OK leave no range to print.
        if (ModalShow::Exec(*this) != QDialog::Accepted)
            host_.didCancelPDF = true;
    });
}

QDateTime winDateRange::FirstDay() const
{
    return LocalDays::Midnight(dtpFirst->selectedDate());
}

QDateTime winDateRange::LastDay() const
{
    return LocalDays::Midnight(dtpLast->selectedDate());
}

void winDateRange::dtpFirst_Open()
{
    centralGuard(Place::controlEvent(kWindow, "dtpFirst", "Open"), [&] {
        openPicker(
            dtpFirst, TableDays::LatestFirstDayOpenedOn(*tideTable(), host_.dateFirstRange), host_.dateFirstRange);
    });
}

void winDateRange::dtpLast_Open()
{
    centralGuard(Place::controlEvent(kWindow, "dtpLast", "Open"),
        [&] { openPicker(dtpLast, TableDays::LatestLastDay(*tideTable()), host_.dateLastRange); });
}

void winDateRange::dtpFirst_DateChanged(const QDateTime& value)
{
    centralGuard(Place::controlEvent(kWindow, "dtpFirst", "DateChanged"), [&] {
        labFirst->setText(mediumDate(value));
        if (const auto last = DateRangeLimits::LastDayFor(value, LastDay())) {
            dtpLast->setSelectedDate(last->date());
            labLast->setText(mediumDate(LastDay()));
        }
    });
}

void winDateRange::dtpLast_DateChanged(const QDateTime& value)
{
    centralGuard(Place::controlEvent(kWindow, "dtpLast", "DateChanged"), [&] {
        labLast->setText(mediumDate(value));
        if (const auto first = DateRangeLimits::FirstDayFor(FirstDay(), value)) {
            dtpFirst->setSelectedDate(first->date());
            labFirst->setText(mediumDate(FirstDay()));
            // Asked for a day before its earliest, the first picker holds the
            // earliest; the last day then moves up to keep the gap.
            if (const auto last = DateRangeLimits::LastDayFor(FirstDay(), LastDay())) {
                dtpLast->setSelectedDate(last->date());
                labLast->setText(mediumDate(LastDay()));
            }
        }
    });
}

void winDateRange::pbOK_Action()
{
    centralGuard(Place::controlEvent(kWindow, "pbOK", "Action"), [&] {
        host_.dateFirstRange = FirstDay();
        host_.dateLastRange = LastDay();
        host_.didCancelPDF = false;
        done(QDialog::Accepted);
    });
}

void winDateRange::pbCancel_Action()
{
    centralGuard(Place::controlEvent(kWindow, "pbCancel", "Action"), [&] {
        host_.didCancelPDF = true;
        done(QDialog::Rejected);
    });
}

void winDateRange::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        pbCancel->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool winDateRange::eventFilter(QObject* watched, QEvent* event)
{
    // A calendar keeps Return for itself; here it means OK, as everywhere in
    // the dialog. The click is queued so a day typed into the calendar is
    // taken first.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            QMetaObject::invokeMethod(pbOK, &QPushButton::click, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, event);
}
