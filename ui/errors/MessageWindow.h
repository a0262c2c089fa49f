// The three modal message windows are twins: a text area, an optional alert
// icon and one button, sized to their text by WindowSizing. Each window class
// only supplies its layout.
#pragma once

#include "Guard.h"

#include <QDialog>
#include <QRect>
#include <QSize>
#include <QStyle>

#include <cstdint>
#include <optional>

class AlertIcon;
class EdgeLocker;
class QPlainTextEdit;
class QPushButton;

struct MessageWindowLayout {
    const char* window; // class name, for the guards: "winLogicError"
    const char* layoutTitle; // replaced when shown
    QSize minimumSize;
    bool closeBox; // without one, only the button closes the window
    bool minimizeButton;
    // The alert icon's canvas and the icon it paints; no name for no icon.
    const char* iconName;
    QStyle::StandardPixmap icon;
    const char* textName;
    QRect textFrame;
    bool textInteractive; // false: no focus, no selection, scrolling only
    const char* textToolTip;
    const char* buttonName;
    const char* buttonCaption;
    QRect buttonFrame;
    std::optional<int> buttonPoints; // none: the system font's size
    bool buttonIsDefault;
    bool buttonFirstInTabOrder;
    int64_t widthMargin; // room beside the text area
    double enlargement; // growth allowed for a tall text
};

class MessageWindow : public QDialog {
    Q_OBJECT
public:
    void SetText(const QString& text);
    QString Text() const;

    // The window width that suits the text now in the text area (0 after a failure).
    int64_t BestWidth();
    // Sizes and places the window for the text now in the text area.
    void AdjustWindowSize();

protected:
    explicit MessageWindow(const MessageWindowLayout& layout);
    // Windows without a close box close only with their button, not with Escape.
    void reject() override;

private:
    void createIcon();
    void createTextArea();
    void createButton();
    void lockEdges();
    void button_Action();

    const MessageWindowLayout& layout_;
    AlertIcon* icon_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    QPushButton* button_ = nullptr;
    EdgeLocker* locks_ = nullptr;
};
