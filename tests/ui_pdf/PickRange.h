// Answers the date range dialog as a user would: picks the last day, then
// the first, and presses OK; with no first day it presses Cancel.
#pragma once

#include "winDateRange.h"

#include <QCalendarWidget>
#include <QDate>
#include <QDialog>
#include <QPushButton>

#include <functional>

inline std::function<int(QDialog&)> PickRange(QDate first, QDate last)
{
    return [first, last](QDialog& d) {
        auto& dialog = dynamic_cast<winDateRange&>(d);
        if (!first.isValid()) {
            dialog.pbCancel->click();
            return int(QDialog::Rejected);
        }
        dialog.dtpLast->setSelectedDate(last);
        dialog.dtpFirst->setSelectedDate(first);
        dialog.pbOK->click();
        return int(QDialog::Accepted);
    };
}
