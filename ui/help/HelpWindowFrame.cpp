/*
 * Holds what both help windows share. Build puts the content control and a Done button in a
 * vertical layout. SizeAndPlace either applies the entry's own size or measures the text at each
 * wrap width through a Measure callback and lets HelpSizing choose the size; it then moves the
 * window to the top right of the available area. NoteSizeIfAltDown writes the final size to a
 * Desktop file when Alt is held.
 */
#include "HelpWindowFrame.h"

#include "AltKey.h"
#include "FileTools.h"
#include "SizingEnvironment.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace HelpWindowFrame {

namespace {

HelpSizing::Area availableArea()
{
    const QRect r = SizingEnvironment::AvailableArea();
    // Converts the QRect into HelpSizing's plain struct, so the sizing arithmetic works on ints
    // alone.
    return { r.left(), r.top(), r.width(), r.height() };
}

// QPlainTextEdit and QTextEdit share these calls but no base that has them.
template <class TextControl>
void makeReadOnly(TextControl& content)
{
    content.setReadOnly(true);
    content.setTextInteractionFlags(Qt::NoTextInteraction);
    content.setFocusPolicy(Qt::NoFocus);
}

int toInt(std::int64_t value)
{
    // A negative measured height becomes 0 and a height beyond int range becomes INT_MAX, so the
    // values given to HelpSizing never wrap.
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
}

} // namespace

QPushButton* Build(QDialog& window, QWidget& content, const QString& layoutTitle)
{
    window.setWindowTitle(layoutTitle);
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window.setMinimumSize(200, 200);
    window.setMaximumSize(1500, 3000);
    content.setAccessibleName(QStringLiteral("Help text"));

    auto* done = new QPushButton(QStringLiteral("Done"), &window);
    done->setObjectName(QStringLiteral("pbDone"));
    done->setFixedSize(80, 20);
    done->setDefault(true);

    // Margins and spacing keep the design's distances to the window's edges.
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(20, 20, 20, 15);
    layout->setSpacing(12);
    // Stretch 1 gives all extra height to the content. At 414 x 446 the content is 414 − 20 − 20 =
    // 374 wide and 446 − 20 − 15 − 12 − 20 = 379 high.
    layout->addWidget(&content, 1);
    layout->addWidget(done, 0, Qt::AlignRight);
    QWidget::setTabOrder(&content, done);

    window.resize(414, 446);
    return done;
}

void MakeReadOnly(QPlainTextEdit& content)
{
    makeReadOnly(content);
}

void MakeReadOnly(QTextEdit& content)
{
    makeReadOnly(content);
}

HelpSizing::WrapHeights MeasureWrapHeights(const QString& text, const Measure& measure)
{
    int h[5];
    for (int i = 0; i < 5; ++i)
        h[i] = toInt(measure(text, HelpSizing::kWrapWidths[i]));
    return { h[0], h[1], h[2], h[3], h[4] };
}

std::int64_t WrappedHeightInSystemFont(const QString& text, std::int64_t wrapWidth)
{
    QFont font = QApplication::font();
    // The sizing rules count 14 points as 14 logical units.
    font.setPixelSize(14);
    // The box is as tall as int allows, so the wrapped text is never clipped and only the width
    // limits it.
    const QRectF unbounded(0, 0, static_cast<qreal>(wrapWidth), std::numeric_limits<int>::max());
    return static_cast<std::int64_t>(
        std::trunc(QFontMetricsF(font).boundingRect(unbounded, Qt::TextWordWrap, text).height()));
}

void SizeAndPlace(QWidget& window, const QString& text, const Measure& measure, int width, int height)
{
    const HelpSizing::Area area = availableArea();
    // The given size is used only when both dimensions are nonzero; cleaning makes them both 0 or
    // both at least 100.
    if (width != 0 && height != 0)
        window.resize(width, height);
    else {
        const HelpSizing::Size fit = HelpSizing::FitToText(MeasureWrapHeights(text, measure), area);
        window.resize(fit.width, fit.height);
    }
    // The width as the window took it, after its size limits.
    window.setGeometry(HelpSizing::Left(area, window.width()), HelpSizing::Top(area), window.width(), window.height());
}

std::string SizeNoteText(int width, int height, const std::string& title)
{
    return "Width: " + std::to_string(width) + "   Height: " + std::to_string(height) + "  Title: " + title;
}

void NoteSizeIfAltDown(const QWidget& window)
{
    // IsDown reports the modifier state at the moment of the call, or the value from a test's
    // source.
    if (!AltKey::IsDown())
        return;
    FileTools::StringToFile(SizeNoteText(window.width(), window.height(), window.windowTitle().toStdString()),
        "WindowSizeInfo", "Desktop", 4);
}

} // namespace HelpWindowFrame
