// The modal dialog in which the user picks the first and last day of the PDF
// chart table. It opens on the main window's range, offers only the days the
// tide table covers, keeps the last day two days after the first, and writes
// its result into the main window's properties.
#pragma once

#include <QDateTime>
#include <QDialog>

class PdfPrintHost;
class QCalendarWidget;
class QLabel;
class QPushButton;

class winDateRange : public QDialog {
    Q_OBJECT
public:
    explicit winDateRange(PdfPrintHost& host, QWidget* parent = nullptr);

    // Titles the dialog "Date Range" and shows it modally; returns once it
    // has closed. Any close but OK counts as Cancel.
    void PrepareShow();

    // The picked days, at local midnight.
    QDateTime FirstDay() const;
    QDateTime LastDay() const;

    QLabel* labFirst = nullptr;
    QLabel* labLast = nullptr;
    QCalendarWidget* dtpFirst = nullptr;
    QCalendarWidget* dtpLast = nullptr;
    QLabel* labExplainRange = nullptr;
    QPushButton* pbCancel = nullptr;
    QPushButton* pbOK = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createLabels();
    void createPickers();
    void createButtons();
    void setTabOrder();
    void connectHandlers();

    void dtpFirst_Open();
    void dtpLast_Open();
    void dtpFirst_DateChanged(const QDateTime& value);
    void dtpLast_DateChanged(const QDateTime& value);
    void pbOK_Action();
    void pbCancel_Action();

    PdfPrintHost& host_;
};
