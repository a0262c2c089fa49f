// What a reader sees, measured: the contrast of a text against what lies
// under it, read from the rendered pixels, and whether a text fits the room
// it is drawn in. Independent of the program's own colour rules, so the
// tests check the result and not the rule.
#pragma once

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace LooksMeasure {

inline double luminance(QRgb c)
{
    const auto lin = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(qRed(c)) + 0.7152 * lin(qGreen(c)) + 0.0722 * lin(qBlue(c));
}

inline double ratio(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Contrast {
    double ratio = 1;
    QRgb ink = 0;
    QRgb ground = 0;
};

// In `area` of `image`: the ground is the commonest colour, the ink the
// pixel that stands out from it most (glyph stems reach the full colour).
inline Contrast TextContrast(const QImage& image, const QRect& area)
{
    QHash<QRgb, int> counts;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    Contrast c;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            c.ground = it.key();
        }
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (const double q = ratio(it.key(), c.ground); q > c.ratio) {
            c.ratio = q;
            c.ink = it.key();
        }
    return c;
}

// `w`'s rectangle in `top`'s coordinates.
inline QRect RectIn(const QWidget* w, const QWidget* top, QRect local = {})
{
    if (local.isNull())
        local = w->rect();
    return QRect(w->mapTo(top, local.topLeft()), local.size());
}

// The font a label draws its text in (a fitting label may draw smaller).
inline QFont DrawnFont(const QLabel* label)
{
    const QVariant drawn = label->property("drawnFont");
    return drawn.isValid() ? drawn.value<QFont>() : label->font();
}

struct Fit {
    double text = 0; // width the text needs
    double room = 0; // width it has
    bool fits() const { return text <= room; }
};

// A label's text against the width inside its margins.
inline Fit LabelFit(const QLabel* label)
{
    const int m = label->margin();
    return { QFontMetricsF(DrawnFont(label)).horizontalAdvance(label->text()),
        double(label->contentsRect().width() - 2 * m) };
}

// An item view cell's text in `font` against the cell less the margins an
// item delegate keeps before it cuts a text to "…".
inline Fit CellFit(const QAbstractItemView* view, const QModelIndex& index, const QFont& font)
{
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    return { QFontMetricsF(font).horizontalAdvance(index.data().toString()),
        double(view->visualRect(index).width() - 2 * margin) };
}

} // namespace LooksMeasure
