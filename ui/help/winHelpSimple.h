// The help window for a plain-text entry: a read-only text area and Done.
#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;
class QPushButton;

class winHelpSimple : public QDialog {
    Q_OBJECT
public:
    explicit winHelpSimple(QWidget* parent = nullptr);

    // Fills, sizes (0 for either size: to the text) and places the window,
    // then shows it modally; returns when the user has closed it.
    void PrepareAndShowWindowSimple(const QString& content, const QString& title, int width, int height);
    void AdjustWindowSizeHelpSimple(int width, int height);

    QString contentSimpleText;

    QPlainTextEdit* taHelp;
    QPushButton* pbDone;

private:
    void pbDone_Pressed();
};
