// The help window for an HTML entry: Qt's text browser and Done. While the
// window is active, the standard Cut, Copy, Paste, Delete and Select All
// keys act on the viewer (the main window's Edit menu cannot reach a
// window that is open modally on top of it).
#pragma once

#include <QDialog>
#include <QString>

class QFileInfo;
class QPushButton;
class QTextBrowser;

class winHelpHTML : public QDialog {
    Q_OBJECT
public:
    explicit winHelpHTML(QWidget* parent = nullptr);
    // Open straight from an HTML file of at most 500,000 bytes, or from an
    // HTML string, sized to the text. Nothing in the program calls them.
    winHelpHTML(const QString& name, const QFileInfo& file, QWidget* parent = nullptr);
    winHelpHTML(const QString& title, const QString& html, QWidget* parent = nullptr);

    // Fills, sizes (0 for either size: to the text) and places the window,
    // then shows it modally; returns when the user has closed it.
    void PrepareAndShowWindowHTML(const QString& content, const QString& title, int width, int height);
    void AdjustWindowSizeHelpHTML(const QString& text, int width, int height);

    // The plain text of `html`; empty after a failure.
    static QString RawTextFromHTML(const QString& html);

    void EditCut();
    void EditCopy();
    void EditPaste();
    void EditClear();
    void EditSelectAll();

    QString contentHTML;
    QString justTextHTML;

    QTextBrowser* HV_Help;
    QPushButton* pbDone;

    // False when an opening constructor stopped at a message.
    bool built = true;

private:
    void createControls();
    void addEditShortcuts();
    void showFromText(const QString& html);
    void pbDone_Pressed();
};
