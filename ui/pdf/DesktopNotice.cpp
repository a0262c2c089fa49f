/*
 * Sends desktop notifications over the session D-Bus to the freedesktop Notifications service, and
 * opens a notice's target when its action is picked. Send first asks the server for its
 * capabilities; only when that answer arrives does it call Notify, escaping the body when the
 * server reads markup. The id the server returns is mapped to the target until the server reports
 * the notice closed. One Sender, owned by the application, holds the bus connection and that map;
 * without a session bus, sending does nothing.
 */
#include "DesktopNotice.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QHash>
#include <QPointer>
#include <QVariantMap>

namespace DesktopNotice {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
// Picking the notification itself runs "default"; servers that show buttons
// show the other one.
const QString kDefaultAction = QStringLiteral("default");
const QString kOpenAction = QStringLiteral("open");

// Lives as long as the application: sends the notices and remembers, for
// each one still on screen, what its action opens.
class Sender : public QObject {
    Q_OBJECT
public:
    static Sender& Instance()
    {
        // QPointer turns null if the application deletes the sender, and the next call then
        // creates a new one.
        static QPointer<Sender> sender;
        if (!sender)
            sender = new Sender(QCoreApplication::instance());
        return *sender;
    }

    void Send(const Notice& notice)
    {
        // Without a bus the notice is dropped without any report.
        if (!bus_.isConnected())
            return;
        // The service tells first whether it reads markup and shows actions.
        const auto ask = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("GetCapabilities"));
        whenAnswered(bus_.asyncCall(ask), [this, notice](const QDBusMessage& reply) {
            // An error reply, or one with no arguments, drops the notice.
            if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
                notify(notice, reply.arguments().constFirst().toStringList());
        });
    }

private slots:
    void actionInvoked(uint id, const QString& key)
    {
        const auto found = targets_.constFind(id);
        // Ids the map does not hold, such as those of other programs' notices, and unknown action
        // keys are ignored.
        if (found != targets_.constEnd() && (key == kDefaultAction || key == kOpenAction))
            QDesktopServices::openUrl(*found);
    }

    // Removing closed notices keeps only those still on screen in the map.
    void closed(uint id, uint /*reason*/) { targets_.remove(id); }

private:
    explicit Sender(QObject* parent)
        : QObject(parent)
        , bus_(QDBusConnection::sessionBus())
    {
        if (!bus_.isConnected())
            return;
        // The signal subscriptions are made once, when the sender is built, and only if the bus is
        // connected.
        bus_.connect(
            kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this, SLOT(actionInvoked(uint, QString)));
        bus_.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this, SLOT(closed(uint, uint)));
    }

    template <class Then>
    void whenAnswered(const QDBusPendingCall& call, Then then)
    {
        // The watcher is owned by the Sender and deleted after its callback has run.
        auto* watcher = new QDBusPendingCallWatcher(call, this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [watcher, then] {
            // `then` runs on the event loop once the answer arrives, with the copies it captured.
            then(watcher->reply());
            watcher->deleteLater();
        });
    }

    void notify(const Notice& notice, const QStringList& capabilities)
    {
        const bool markup = capabilities.contains(QStringLiteral("body-markup"));
        QStringList actions;
        if (!notice.target.isEmpty())
            actions << kDefaultAction << notice.actionLabel << kOpenAction << notice.actionLabel;
        const QVariantMap hints {
            { QStringLiteral("desktop-entry"), QStringLiteral("ca.korvale.KorvaleCurrent") },
        };
        auto call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
        // The Notify arguments are the app name, replaces_id 0 (a new notice), the icon, summary,
        // body, actions, hints and an expiry of -1, which leaves the timeout to the server.
        call << QStringLiteral("Korvale Tidal Currents") << uint(0) << QStringLiteral("ca.korvale.KorvaleCurrent")
             << notice.summary << (markup ? notice.body.toHtmlEscaped() : notice.body) << actions << hints << int(-1);
        const QUrl target = notice.target;
        whenAnswered(bus_.asyncCall(call), [this, target](const QDBusMessage& reply) {
            // The reply's first argument is the new notice's id; it is stored only when the notice
            // has a target.
            if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() && !target.isEmpty())
                targets_.insert(reply.arguments().constFirst().toUInt(), target);
        });
    }

    QDBusConnection bus_;
    QHash<uint, QUrl> targets_; // notification id -> what its action opens
};

} // namespace

// The sender is created on the first call.
void Send(const Notice& notice)
{
    Sender::Instance().Send(notice);
}

} // namespace DesktopNotice

#include "DesktopNotice.moc"
