// cnvCover: shows the picture "Cover" as its background and nothing else.
#pragma once

#include <QWidget>

class CoverCanvas : public QWidget {
public:
    explicit CoverCanvas(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
