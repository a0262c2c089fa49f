// A small notification service for the tests: it takes the place of the
// desktop's on the test's own session bus, keeps every notification it is
// sent, and can press a notification's action as a user would.
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <vector>

class StandInNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Received {
        uint id = 0;
        QString appName, appIcon, summary, body;
        QStringList actions;
        QVariantMap hints;
        int timeout = 0;
    };

    // Serves on its own connection to the bus at `address`, as another
    // program would; Take() puts it on the service name.
    explicit StandInNotifications(const QString& address)
        : bus_(QDBusConnection::connectToBus(address, QStringLiteral("stand-in notifications")))
    {
        bus_.registerObject(kPath, this, QDBusConnection::ExportAllSlots);
    }
    ~StandInNotifications() override
    {
        bus_.unregisterObject(kPath);
        QDBusConnection::disconnectFromBus(QStringLiteral("stand-in notifications"));
    }

    bool Take() { return bus_.registerService(kService); }
    bool Leave() { return bus_.unregisterService(kService); }

    // What a user's click does: the service says which action was picked.
    void Press(uint id, const QString& action) { emitSignal("ActionInvoked", { id, action }); }
    void Close(uint id) { emitSignal("NotificationClosed", { id, uint(2) }); }

    std::vector<Received> received;
    QStringList capabilities { QStringLiteral("body"), QStringLiteral("actions") };

public slots:
    QStringList GetCapabilities() { return capabilities; }

    uint Notify(const QString& appName, uint /*replacesId*/, const QString& appIcon, const QString& summary,
        const QString& body, const QStringList& actions, const QVariantMap& hints, int timeout)
    {
        received.push_back({ uint(100 + received.size()), appName, appIcon, summary, body, actions, hints, timeout });
        return received.back().id;
    }

    void CloseNotification(uint id) { Close(id); }

    QString GetServerInformation(QString& vendor, QString& version, QString& specVersion)
    {
        vendor = QStringLiteral("Korvale tests");
        version = QStringLiteral("1");
        specVersion = QStringLiteral("1.2");
        return QStringLiteral("stand-in");
    }

private:
    void emitSignal(const char* name, const QVariantList& arguments)
    {
        QDBusMessage message = QDBusMessage::createSignal(kPath, kService, QString::fromLatin1(name));
        message.setArguments(arguments);
        bus_.send(message);
    }

    static inline const QString kService = QStringLiteral("org.freedesktop.Notifications");
    static inline const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
    QDBusConnection bus_;
};
