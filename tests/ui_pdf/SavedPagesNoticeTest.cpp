// The word after "Print PDF": a real print into a temporary Desktop, and the
// notification it sends, received by a stand-in notification service on a
// session bus of the test's own.
#include "SavedPagesNotice.h"
#include "ChartTablePdf.h"
#include "FakePrintHost.h"
#include "ModalRecorder.h"
#include "PdfPrint.h"
#include "PdfTestSupport.h"
#include "PickRange.h"
#include "PrivateSessionBus.h"
#include "RecordingReporter.h"
#include "StandInNotifications.h"
#include "winDateRange.h"

#include <QCalendarWidget>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDesktopServices>
#include <QPushButton>
#include <QtTest>

#include <fstream>
#include <memory>

using PdfTest::Day;
namespace fs = std::filesystem;

namespace {

const auto kSaveTime = std::chrono::system_clock::time_point(std::chrono::seconds(1672956903));

QString filesIn(int count, const fs::path& folder)
{
    return QStringLiteral("%1 PDF file%2 in %3")
        .arg(count)
        .arg(count == 1 ? "" : "s")
        .arg(QString::fromStdString(folder.string()));
}

// Takes the URLs QDesktopServices is asked to open, in place of the desktop.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    OpenedUrls() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~OpenedUrls() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

} // namespace

class SavedPagesNoticeTest : public QObject {
    Q_OBJECT

public:
    explicit SavedPagesNoticeTest(const std::string& busAddress)
        : busAddress_(QString::fromStdString(busAddress))
    {
    }

private:
    QString busAddress_;
    std::unique_ptr<ScopedTimeZone> zone_;
    std::unique_ptr<PdfTest::PublishedTable> table_;
    std::unique_ptr<PdfTest::FixedClock> clock_;
    std::unique_ptr<PdfTest::TempHome> home_;
    std::unique_ptr<StandInNotifications> service_;
    std::unique_ptr<RecordingScope> recording_;
    FakePrintHost host_;

    // Prints the range as the user would, answering the dialog with OK.
    void print(QDate first, QDate last)
    {
        ModalRecorder recorder(PickRange(first, last));
        PdfPrint::pbPrint_Action(host_);
        // No window of its own: the date range dialog is the only one.
        QCOMPARE(recorder.dialogs.size(), size_t(1));
    }

    // Returns once the daemon has dealt with every message the program sent
    // before: one connection's messages are handled in order.
    static void busCaughtUp()
    {
        QVERIFY(QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("org.freedesktop.DBus")));
    }

private slots:
    void initTestCase()
    {
        zone_ = std::make_unique<ScopedTimeZone>("America/Vancouver");
        table_ = std::make_unique<PdfTest::PublishedTable>();
        clock_ = std::make_unique<PdfTest::FixedClock>(kSaveTime);
        service_ = std::make_unique<StandInNotifications>(busAddress_);
        QVERIFY(QDBusConnection::sessionBus().isConnected());
    }
    void cleanupTestCase()
    {
        service_.reset();
        clock_.reset();
        table_.reset();
        zone_.reset();
    }
    void init()
    {
        home_ = std::make_unique<PdfTest::TempHome>();
        recording_ = std::make_unique<RecordingScope>();
        host_ = FakePrintHost();
        host_.firstDateTime = host_.dateFirstRange = Day(2023, 5, 1);
        host_.dateLastRange = Day(2023, 5, 28);
        service_->received.clear();
        service_->capabilities = QStringList { "body", "actions" };
        QVERIFY(service_->Take());
    }
    void cleanup()
    {
        service_->Leave();
        recording_.reset();
        home_.reset();
    }

    void theNoticeNamesTheCountAndTheFolder_data()
    {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<int>("files");
        QTest::addRow("one page") << QDate(2023, 1, 1) << QDate(2023, 1, 5) << 1;
        QTest::addRow("three pages") << QDate(2023, 1, 1) << QDate(2023, 3, 1) << 3;
    }
    void theNoticeNamesTheCountAndTheFolder()
    {
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(int, files);
        print(first, last);
        QCOMPARE(home_->DesktopFiles().size(), size_t(files));
        QTRY_COMPARE(service_->received.size(), size_t(1));
        const auto& notice = service_->received[0];
        QCOMPARE(notice.summary, QString("PDF pages saved"));
        QCOMPARE(notice.body, filesIn(files, home_->Desktop()));
        QCOMPARE(notice.appName, QString("Korvale Tidal Currents"));
        QCOMPARE(notice.appIcon, QString("ca.korvale.KorvaleCurrent"));
        QCOMPARE(notice.hints.value("desktop-entry").toString(), QString("ca.korvale.KorvaleCurrent"));
        QCOMPARE(notice.actions, (QStringList { "default", "Open Folder", "open", "Open Folder" }));
        QCOMPARE(notice.timeout, -1);
        QVERIFY(recording_->recorder.messages.empty());
    }

    // A server that reads markup gets the folder's "&" as "&amp;"; the
    // folder it opens is the real one.
    void markupIsEscapedAndTheActionOpensTheFolder()
    {
        const fs::path desktop = home_->Root() / "Boats & <Charts>";
        fs::create_directories(desktop);
        fs::create_directories(home_->Root() / ".config");
        std::ofstream(home_->Root() / ".config" / "user-dirs.dirs") << "XDG_DESKTOP_DIR=\"$HOME/Boats & <Charts>\"\n";
        service_->capabilities << "body-markup";
        OpenedUrls opened;
        print({ 2023, 1, 1 }, { 2023, 1, 5 });
        QTRY_COMPARE(service_->received.size(), size_t(1));
        QCOMPARE(service_->received[0].body, filesIn(1, desktop).toHtmlEscaped());
        QVERIFY(service_->received[0].body.contains("Boats &amp; &lt;Charts&gt;"));

        const uint id = service_->received[0].id;
        service_->Press(id + 7, "default"); // someone else's notification
        service_->Press(id, "open");
        QTRY_COMPARE(opened.urls.size(), 1);
        QCOMPARE(opened.urls[0], QUrl::fromLocalFile(QString::fromStdString(desktop.string())));
        QCOMPARE(
            fs::directory_iterator(desktop)->path().filename().string().substr(13), ChartTablePdf::FileName("", 1));
    }

    // Picking the notification itself opens the folder too; once it is
    // closed, its action opens nothing.
    void theDefaultActionOpensTheFolderUntilClosed()
    {
        OpenedUrls opened;
        print({ 2023, 1, 1 }, { 2023, 1, 5 });
        print({ 2023, 2, 1 }, { 2023, 2, 5 });
        QTRY_COMPARE(service_->received.size(), size_t(2));
        const uint firstId = service_->received[0].id;
        const uint secondId = service_->received[1].id;
        service_->Close(firstId);
        service_->Press(firstId, "default");
        service_->Press(secondId, "default");
        QTRY_COMPARE(opened.urls.size(), 1);
        service_->Press(secondId, "default");
        QTRY_COMPARE(opened.urls.size(), 2);
        QCOMPARE(
            opened.urls, (QList<QUrl> { 2, QUrl::fromLocalFile(QString::fromStdString(home_->Desktop().string())) }));
    }

    // No notification service: the pages are saved and nothing else happens;
    // a service that comes later hears only of later prints.
    void withoutAServiceNothingElseHappens()
    {
        QVERIFY(service_->Leave());
        print({ 2023, 1, 1 }, { 2023, 1, 5 });
        QCOMPARE(home_->DesktopFiles().size(), size_t(1));
        busCaughtUp();
        QVERIFY(recording_->recorder.messages.empty());

        QVERIFY(service_->Take());
        print({ 2023, 1, 1 }, { 2023, 3, 1 });
        QTRY_COMPARE(service_->received.size(), size_t(1));
        QCOMPARE(service_->received[0].body, filesIn(3, home_->Desktop()));
    }

    // A failed save keeps its report and sends no notice.
    void aFailedSaveSendsNoNotice()
    {
        const fs::path blocker = home_->Desktop() / ChartTablePdf::FileName("230105_141503", 2);
        fs::create_directory(blocker);
        print({ 2023, 1, 1 }, { 2023, 3, 1 });
        QCOMPARE(recording_->recorder.messages.size(), size_t(1));
        QCOMPARE(recording_->recorder.messages[0].kind, std::string("Exception"));
        recording_->recorder.messages.clear();

        // A notice of the failed print would come before this one.
        fs::remove(blocker);
        print({ 2023, 1, 1 }, { 2023, 2, 1 });
        QTRY_COMPARE(service_->received.size(), size_t(1));
        QCOMPARE(service_->received[0].body, filesIn(2, home_->Desktop()));
    }

    void theTextsForOneFileAndMany()
    {
        const auto one = SavedPagesNotice::For(1, "/home/ann/Desktop");
        QCOMPARE(one.summary, QString("PDF pages saved"));
        QCOMPARE(one.body, QString("1 PDF file in /home/ann/Desktop"));
        QCOMPARE(one.actionLabel, QString("Open Folder"));
        QCOMPARE(one.target, QUrl("file:///home/ann/Desktop"));
        QCOMPARE(SavedPagesNotice::For(12, "/srv/x").body, QString("12 PDF files in /srv/x"));
    }
};

int main(int argc, char** argv)
{
    // Before anything can open the session bus.
    PrivateSessionBus bus;
    QApplication app(argc, argv);
    SavedPagesNoticeTest test(bus.Address());
    return QTest::qExec(&test, argc, argv);
}

#include "SavedPagesNoticeTest.moc"
