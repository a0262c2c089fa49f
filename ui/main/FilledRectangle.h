// A rectangle control: a fill colour inside a border of a given width and colour.
#pragma once

#include <QColor>
#include <QWidget>

class FilledRectangle : public QWidget {
public:
    FilledRectangle(QColor fill, QColor border, int borderWidth, QWidget* parent);

    QColor Fill() const { return fill_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
    QColor border_;
    int borderWidth_;
};
