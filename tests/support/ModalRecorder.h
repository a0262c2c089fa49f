// Records every modal window shown through ModalShow and closes it at once.
#pragma once

#include "ModalShow.h"

#include <QDialog>
#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

struct RecordedDialog {
    QString className;
    QString title;
    QSize size;
    QPoint position;
};

class ModalRecorder {
public:
    // `onShow` may inspect or drive the dialog before it is closed; its result
    // (default Rejected) is what the show returns.
    explicit ModalRecorder(std::function<int(QDialog&)> onShow = {})
        : hook_([this, onShow](QDialog& d) {
            d.ensurePolished();
            dialogs.push_back({ d.metaObject()->className(), d.windowTitle(), d.size(), d.pos() });
            const int result = onShow ? onShow(d) : QDialog::Rejected;
            d.done(result);
            return result;
        })
    {
    }
    std::vector<RecordedDialog> dialogs;

private:
    ModalShow::ScopedHook hook_;
};
