// A desktop notification through the freedesktop notification service on
// the session bus (org.freedesktop.Notifications), with one action that
// opens a place (a folder, say) through QDesktopServices. Nothing waits for
// the service: every call is asynchronous, and where no session bus or no
// notification service runs, nothing happens and nothing is reported.
#pragma once

#include <QString>
#include <QUrl>

namespace DesktopNotice {

struct Notice {
    QString summary;
    QString body; // plain text; escaped for servers that read markup
    QString actionLabel; // "Open Folder"
    QUrl target; // opened when the user picks the action or the notification
};

// Sends `notice` to the notification service, if one is there to take it.
void Send(const Notice& notice);

} // namespace DesktopNotice
