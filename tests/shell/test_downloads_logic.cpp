// How the downloads screen words and draws each download.
#include "providers/download_history_service.h"
#include "shell/downloads_logic.h"

#include <QtTest>

using namespace brindle;

namespace {

int state(DownloadState value) { return int(value); }

} // namespace

class TestDownloadsLogic : public QObject {
    Q_OBJECT

private slots:
    void bytes_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "0 B";
        QTest::newRow("below a kilobyte") << qint64(1023) << "1023 B";
        QTest::newRow("a kilobyte") << qint64(1024) << "1.0 KB";
        QTest::newRow("one and a half") << qint64(1536) << "1.5 KB";
        QTest::newRow("just below a megabyte") << qint64(1048575) << "1024.0 KB";
        QTest::newRow("a megabyte") << qint64(1048576) << "1.0 MB";
        QTest::newRow("gigabytes stay in MB") << qint64(3) * 1024 * 1024 * 1024 << "3072.0 MB";
    }

    void bytes()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(DownloadsLogic::formatBytes(bytes), text);
    }

    void cardsFollowTheState()
    {
        const int running = state(DownloadState::inProgress);
        QCOMPARE(DownloadsLogic::sizeLine(running, 1536, 1048576), QString("1.5 KB / 1.0 MB"));
        QCOMPARE(DownloadsLogic::sizeLine(running, 1536, 0), QString()); // no size: the status text
        QCOMPARE(DownloadsLogic::statusKey(running), QString("downloading"));
        QCOMPARE(DownloadsLogic::progressFraction(512, 1024), 0.5);
        QCOMPARE(DownloadsLogic::progressFraction(512, 0), -1.0);
        QCOMPARE(DownloadsLogic::trailingAction(running, QString()), QString("cancel"));

        const int completed = state(DownloadState::completed);
        QCOMPARE(DownloadsLogic::sizeLine(completed, 10, 10), QString());
        QCOMPARE(DownloadsLogic::statusKey(completed), QString("downloadComplete"));
        QCOMPARE(DownloadsLogic::trailingAction(completed, "/d/f.bin"), QString("openFolder"));
        QCOMPARE(DownloadsLogic::trailingAction(completed, QString()), QString());
        QCOMPARE(DownloadsLogic::tileColor(completed), QColor(0xCD, 0xEB, 0xDD));

        QCOMPARE(DownloadsLogic::trailingAction(state(DownloadState::failed), "/d/f.bin"), QString());
        QCOMPARE(DownloadsLogic::statusKey(state(DownloadState::failed)), QString("downloadFailed"));
        QCOMPARE(DownloadsLogic::statusKey(state(DownloadState::cancelled)), QString("downloadCancelled"));
        // A failed card tells why; the other states show their text alone.
        QCOMPARE(DownloadsLogic::statusLine("Failed", state(DownloadState::failed), "Download failed (404)"),
                 QString("Failed · Download failed (404)"));
        QCOMPARE(DownloadsLogic::statusLine("Failed", state(DownloadState::failed), QString()), QString("Failed"));
        QCOMPARE(DownloadsLogic::statusLine("Cancelled", state(DownloadState::cancelled), "ignored"),
                 QString("Cancelled"));
        QCOMPARE(DownloadsLogic::icon(state(DownloadState::cancelled)), QString("download_done"));
    }
};

QTEST_GUILESS_MAIN(TestDownloadsLogic)
#include "test_downloads_logic.moc"
