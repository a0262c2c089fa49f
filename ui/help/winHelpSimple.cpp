/*
 * Plain-text help dialog. The constructor builds a read-only text area that wraps at the widget's
 * width, plus the Done button. PrepareAndShowWindowSimple stores the text, sizes the window from
 * it, fills the area and blocks modally until Done accepts.
 */
#include "winHelpSimple.h"

#include "Guard.h"
#include "HelpWindowFrame.h"
#include "ModalShow.h"

#include <QPlainTextEdit>
#include <QPushButton>

winHelpSimple::winHelpSimple(QWidget* parent)
    : QDialog(parent)
    , taHelp(new QPlainTextEdit(this))
{
    taHelp->setObjectName(QStringLiteral("taHelp"));
    HelpWindowFrame::MakeReadOnly(*taHelp);
    // The vertical bar is always shown and lines wrap at the widget's width, so the text width
    // stays the same whether or not the text scrolls, and no line runs off sideways.
    taHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    taHelp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    taHelp->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    pbDone = HelpWindowFrame::Build(*this, *taHelp, QStringLiteral("Show Text Help"));
    connect(pbDone, &QPushButton::clicked, this, &winHelpSimple::pbDone_Pressed);
}

void winHelpSimple::PrepareAndShowWindowSimple(const QString& content, const QString& title, int width, int height)
{
    centralGuard(Place::windowMethod("winHelpSimple", "PrepareAndShowWindowSimple"), [&] {
        contentSimpleText = content;
        // Sizing reads contentSimpleText, so the content must be stored first; the measure here is
        // the system font's wrapped height.
        AdjustWindowSizeHelpSimple(width, height);
        setWindowTitle(title);
        taHelp->setPlainText(contentSimpleText);
        ModalShow::Exec(*this);
    });
}

void winHelpSimple::AdjustWindowSizeHelpSimple(int width, int height)
{
    centralGuard(Place::windowMethod("winHelpSimple", "AdjustWindowSizeHelpSimple"), [&] {
        HelpWindowFrame::SizeAndPlace(
            *this, contentSimpleText, HelpWindowFrame::WrappedHeightInSystemFont, width, height);
    });
}

void winHelpSimple::pbDone_Pressed()
{
    localGuard(Place::controlEvent("winHelpSimple", "pbDone", "Pressed"), [&] {
        HelpWindowFrame::NoteSizeIfAltDown(*this);
        accept();
    });
}
