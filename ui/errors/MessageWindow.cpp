/*
 * Builds the shared body of the modal message windows from a layout record: an optional alert
 * icon, a read-only text area and one button, each at the layout's fixed frame within a 400 by 250
 * design size. An EdgeLocker then ties each control to window edges, so that AdjustWindowSize can
 * size the window to its text and move the controls with it. The layout is held by reference, so
 * it must outlive the window. The button accepts the dialog, while Escape rejects it only when the
 * layout has a close box.
 */
#include "MessageWindow.h"

#include "AlertIcon.h"
#include "EdgeLocks.h"
#include "FaultPoint.h"
#include "WindowFit.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The control frames are laid out in the design size, which is handed to the EdgeLocker; the
// maximum caps how far a long text can grow the window.
constexpr QSize kDesignSize(400, 250);
constexpr QSize kMaximumSize(1000, 800);

// Black on white in every state, as the text areas have always looked.
void paintBlackOnWhite(QWidget& widget)
{
    QPalette palette = widget.palette();
    for (const auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::Text, Qt::black);
    }
    widget.setPalette(palette);
}

} // namespace

MessageWindow::MessageWindow(const MessageWindowLayout& layout)
    : layout_(layout)
{
    setObjectName(QString::fromLatin1(layout_.window));
    setWindowTitle(QString::fromUtf8(layout_.layoutTitle));
    // With CustomizeWindowHint only the listed hints appear, so the close and minimize buttons
    // show only when the layout asks for them.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint;
    if (layout_.closeBox)
        flags |= Qt::WindowCloseButtonHint;
    if (layout_.minimizeButton)
        flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
    setMinimumSize(layout_.minimumSize);
    setMaximumSize(kMaximumSize);
    resize(kDesignSize);
    // The tab order follows the order the controls are made in.
    createIcon();
    if (layout_.buttonFirstInTabOrder) {
        createButton();
        createTextArea();
    } else {
        createTextArea();
        createButton();
    }
    // Runs last, since the locker needs every control that was made.
    lockEdges();
}

void MessageWindow::createIcon()
{
    if (!layout_.iconName)
        return;
    icon_ = new AlertIcon(layout_.icon, Place::controlEvent(layout_.window, layout_.iconName, "Paint"), this);
    icon_->setObjectName(QString::fromLatin1(layout_.iconName));
    icon_->setGeometry(20, 20, 50, 50);
}

void MessageWindow::createTextArea()
{
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QString::fromLatin1(layout_.textName));
    text_->setGeometry(layout_.textFrame);
    text_->setReadOnly(true);
    text_->setFrameShape(QFrame::StyledPanel);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    paintBlackOnWhite(*text_);
    if (layout_.textToolTip)
        text_->setToolTip(QString::fromUtf8(layout_.textToolTip));
    if (!layout_.textInteractive) {
        // Takes no focus and no selection, yet still scrolls, so a long text stays readable.
        text_->setTextInteractionFlags(Qt::NoTextInteraction);
        text_->setFocusPolicy(Qt::NoFocus);
    }
}

void MessageWindow::createButton()
{
    button_ = new QPushButton(QString::fromUtf8(layout_.buttonCaption), this);
    button_->setObjectName(QString::fromLatin1(layout_.buttonName));
    button_->setGeometry(layout_.buttonFrame);
    if (layout_.buttonPoints) {
        QFont font = QApplication::font();
        font.setPixelSize(*layout_.buttonPoints); // one point per logical unit
        button_->setFont(font);
    }
    button_->setAutoDefault(false);
    button_->setDefault(layout_.buttonIsDefault);
    connect(button_, &QPushButton::clicked, this, &MessageWindow::button_Action);
}

void MessageWindow::lockEdges()
{
    using namespace EdgeLocks;
    locks_ = new EdgeLocker(this, kDesignSize);
    if (icon_)
        locks_->Lock(icon_, Left | Top);
    // The text area is locked on all four sides so that it stretches with the window, while the
    // button follows the lower right corner.
    locks_->Lock(text_, Left | Top | Right | Bottom);
    locks_->Lock(button_, Right | Bottom);
}

void MessageWindow::SetText(const QString& text)
{
    text_->setPlainText(text);
}

QString MessageWindow::Text() const
{
    return text_->toPlainText();
}

int64_t MessageWindow::BestWidth()
{
    // Measures the text now in the text area, so it is only meaningful after SetText.
    return centralGuard(Place::windowMethod(layout_.window, "BestWidth"),
        [&] { return WindowFit::BestWidth(Text(), layout_.widthMargin, layout_.enlargement); });
}

void MessageWindow::AdjustWindowSize()
{
    centralGuard(Place::windowMethod(layout_.window, "AdjustWindowSize"), [&] {
        WindowFit::SizeAndPlace(*this, BestWidth());
        // The locks are applied after the window has its new size, so the controls move to match
        // it.
        locks_->Apply();
    });
}

void MessageWindow::reject()
{
    if (layout_.closeBox)
        QDialog::reject();
}

void MessageWindow::button_Action()
{
    const Place place = Place::controlEvent(layout_.window, layout_.buttonName, "Action", "Pressed");
    localGuard(place, [&] {
        // A fault armed here fails the press before accept, so the window stays open and the local
        // guard reports the failure.
        FaultPoint::Hit(place.name());
        accept();
    });
}
