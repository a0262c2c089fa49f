// The About windows: a text to read and copy, with its web addresses as
// links, and an OK button. Ordinary movable windows like the message
// windows: sized to their text the same way, controls held by edge locks,
// closed by OK, the close box or Escape.
#pragma once

#include "AboutTexts.h"

#include <QDialog>

class EdgeLocker;
class QPushButton;
class QTextBrowser;

class winAbout : public QDialog {
    Q_OBJECT
public:
    // `name` names the window for the guards ("winAboutTideData").
    winAbout(const char* name, const QString& title, const AboutTexts::Document& document);

    // The text as the reader sees it.
    QString Text() const;

    // Sizes and places the window for its text, as the message windows do.
    void AdjustWindowSize();

    QTextBrowser* taAbout;
    QPushButton* pbOK;

private:
    void pbOK_Action();

    const char* name_;
    EdgeLocker* locks_;
};
