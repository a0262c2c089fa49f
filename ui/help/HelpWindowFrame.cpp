#include "HelpWindowFrame.h"

#include "AltKey.h"
#include "FileTools.h"

#include <QDialog>
#include <QFontMetricsF>
#include <QPalette>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <limits>
#include <stdexcept>

namespace HelpWindowFrame {

namespace {

HelpSizing::Area availableArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        throw std::runtime_error("No screen to place the help window on");
    const QRect r = screen->availableGeometry();
    return {r.left(), r.top(), r.width(), r.height()};
}

int wrappedHeight(const QFontMetricsF& metrics, const QString& text, int width)
{
    const QRectF unbounded(0, 0, width, std::numeric_limits<int>::max());
    const double h = metrics.boundingRect(unbounded, Qt::TextWordWrap, text).height();
    return h < std::numeric_limits<int>::max() ? static_cast<int>(h) : std::numeric_limits<int>::max();
}

} // namespace

QPushButton* Build(QDialog& window, QWidget& content, const QString& layoutTitle)
{
    window.setWindowTitle(layoutTitle);
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window.setMinimumSize(200, 200);
    window.setMaximumSize(1500, 3000);

    auto* done = new QPushButton(QStringLiteral("Done"), &window);
    done->setObjectName(QStringLiteral("pbDone"));
    done->setFixedSize(80, 20);
    done->setDefault(true);

    // Margins and spacing keep the design's distances to the window's edges.
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(20, 20, 20, 15);
    layout->setSpacing(12);
    layout->addWidget(&content, 1);
    layout->addWidget(done, 0, Qt::AlignRight);
    QWidget::setTabOrder(&content, done);

    window.resize(414, 446);
    return done;
}

void DisableButKeepReadable(QWidget& content)
{
    QPalette palette = content.palette();
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::Base, QPalette::WindowText, QPalette::Link})
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    content.setPalette(palette);
    content.setEnabled(false);
}

HelpSizing::WrapHeights MeasureWrapHeights(const QString& text, const QFont& font)
{
    const QFontMetricsF metrics(font);
    int h[5];
    for (int i = 0; i < 5; ++i)
        h[i] = wrappedHeight(metrics, text, HelpSizing::kWrapWidths[i]);
    return {h[0], h[1], h[2], h[3], h[4]};
}

void SizeAndPlace(QWidget& window, const QString& text, const QFont& font, int width, int height)
{
    const HelpSizing::Area area = availableArea();
    if (width != 0 && height != 0)
        window.resize(width, height);
    else {
        const HelpSizing::Size fit = HelpSizing::FitToText(MeasureWrapHeights(text, font), area);
        window.resize(fit.width, fit.height);
    }
    // The width as the window took it, after its size limits.
    window.setGeometry(HelpSizing::Left(area, window.width()), HelpSizing::Top(area), window.width(),
                       window.height());
}

QFont MeasuringFont(const QString& family)
{
    QFont font(family);
    // The sizing rules count 14 points as 14 logical units.
    font.setPixelSize(14);
    return font;
}

std::string SizeNoteText(int width, int height, const std::string& title)
{
    return "Width: " + std::to_string(width) + "   Height: " + std::to_string(height) + "  Title: " + title;
}

void NoteSizeIfAltDown(const QWidget& window)
{
    if (!AltKey::IsDown())
        return;
    FileTools::StringToFile(SizeNoteText(window.width(), window.height(), window.windowTitle().toStdString()),
                            "WindowSizeInfo", "Desktop", 4);
}

} // namespace HelpWindowFrame
