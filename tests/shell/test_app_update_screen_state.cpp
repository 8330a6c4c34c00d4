// The update screen's logic over a real update service and a loopback server: what each step
// leaves on the screen (phase, received bytes, the error text), the speed and remaining time on
// an injected clock, the change-note groups and the friendly failure text.
#include "core/app_config.h"
#include "core/clock.h"
#include "services/app_update_service.h"
#include "shell/app_update_screen_state.h"
#include "support/local_http_server.h"
#include "support/release_gate.h"
#include "support/temp_profile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <httplib.h>

using namespace brindle;
using Phase = AppUpdateScreenState::Phase;

namespace {

constexpr int kTimeoutMs = 20000;

QByteArray archiveBytes() { return QByteArray(600000, 'z'); }

QByteArray manifestFor(const char* file, const QByteArray& archive)
{
    const QByteArray digest = QCryptographicHash::hash(archive, QCryptographicHash::Sha256).toHex();
    return "{\"" + QByteArray(config::kUpdatePlatformKey) +
           "\": {\"version\": \"2.1.0\", \"label\": \"Brindle 2.1\", \"file\": \"" + file +
           "\", \"sizeBytes\": " + QByteArray::number(archive.size()) + ", \"sha256\": \"" + digest +
           "\", \"changelog\": [\"[feature] Tabs\"]}}";
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class TestAppUpdateScreenState : public QObject {
    Q_OBJECT

    const QByteArray m_archive = archiveBytes();
    test::ReleaseGate m_release;
    std::unique_ptr<test::LocalHttpServer> m_server;
    qint64 m_now = 0;

    QString updatesFile(AppUpdateService& service, const QString& name) const
    {
        return QDir(service.updatesDirectory()).filePath(name);
    }

    // A state on `service` after its first check has settled.
    void checkSettles(AppUpdateScreenState& state)
    {
        state.check();
        QCOMPARE(state.phase(), Phase::Checking);
        QTRY_VERIFY_WITH_TIMEOUT(state.phase() != Phase::Checking, kTimeoutMs);
    }

private slots:
    void initTestCase()
    {
        m_server = std::make_unique<test::LocalHttpServer>([this](httplib::Server& routes) {
            const std::string found = manifestFor("brindle-2.1.zip", m_archive).toStdString();
            const std::string missing = manifestFor("brindle-gone.zip", m_archive).toStdString();
            for (const std::string& prefix : {std::string(), std::string("/held")}) {
                routes.Get(prefix + "/downloads/version.json",
                           [found](const httplib::Request&, httplib::Response& response) {
                               response.set_content(found, "application/json");
                           });
            }
            routes.Get("/gone/downloads/version.json", [missing](const httplib::Request&, httplib::Response& response) {
                response.set_content(missing, "application/json");
            });
            routes.Get("/downloads/brindle-2.1.zip", [this](const httplib::Request&, httplib::Response& response) {
                response.set_content(m_archive.constData(), m_archive.size(), "application/zip");
            });
            // A first block, then nothing until the test ends.
            routes.Get("/held/downloads/brindle-2.1.zip",
                       [this](const httplib::Request& request, httplib::Response& response) {
                           const_cast<httplib::Request&>(request).ranges.clear();
                           response.set_content_provider(size_t(m_archive.size()), "application/zip",
                                                         [this](size_t offset, size_t, httplib::DataSink& sink) {
                                                             if (offset > 0) {
                                                                 m_release.wait();
                                                                 return false;
                                                             }
                                                             return sink.write(m_archive.constData(), 100000);
                                                         });
                       });
        });
    }

    void cleanupTestCase() { m_release.open(); }

    void cleanup() { Clock::reset(); }

    void friendlyError_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("shown");
        QTest::newRow("type name in front") << "HttpException: Download failed (404)"
                                            << "Download failed (404)";
        QTest::newRow("no type name") << "Download failed (404)"
                                      << "Download failed (404)";
        QTest::newRow("only the first prefix") << "FormatError:  bad: worse"
                                               << "bad: worse";
        QTest::newRow("nothing after the prefix") << "Exception:   "
                                                  << "The update could not be completed.";
        QTest::newRow("empty") << ""
                               << "The update could not be completed.";
        QTest::newRow("Unicode space after the prefix")
            << QString::fromUtf16(u"HttpException:\u3000\u00A0Download failed (404)") << "Download failed (404)";
        QTest::newRow("only Unicode spaces after the prefix")
            << QString::fromUtf16(u"Exception:\u00A0\u2003") << "The update could not be completed.";
    }

    void friendlyError()
    {
        QFETCH(QString, failure);
        QFETCH(QString, shown);
        QCOMPARE(AppUpdateScreenState::friendlyError(failure), shown);
    }

    void changelogGroupsInFirstOccurrenceOrder()
    {
        const QList<AppUpdateScreenState::ChangelogGroup> groups = AppUpdateScreenState::groupChangelog(
            {"[Feature] Tabs", "fix crash", "  ", QString::fromUtf16(u"\u00A0\u2003"), "[BUGFIX] x",
             QString::fromUtf16(u"\uFEFF[feature]\u00A0y\u3000")});
        QStringList headings;
        QList<QStringList> notes;
        for (const AppUpdateScreenState::ChangelogGroup& group : groups) {
            headings.append(group.heading);
            notes.append(group.notes);
        }
        QCOMPARE(headings, QStringList({"Features", "Other", "Bug fixes"}));
        QCOMPARE(notes, (QList<QStringList>{{"Tabs", "y"}, {"fix crash"}, {"x"}}));
    }

    void remainingText_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("under a minute") << qint64(59) << "59s remaining";
        QTest::newRow("just over a minute") << qint64(61) << "1m 1s remaining";
        QTest::newRow("an hour") << qint64(3600) << "60m 0s remaining";
    }

    void remainingText()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(AppUpdateScreenState::remainingText(seconds), text);
    }

    void speedIsSampledEvery750Ms()
    {
        Clock::set([this] { return m_now; });
        AppUpdateScreenState state;
        m_now = 10000;
        state.recordProgress(1000000, 10000000);
        QCOMPARE(state.speed(), 0.0);
        QCOMPARE(state.progressDetails(), QString("977 KB / 9.54 MB"));

        m_now = 10500; // too soon: no speed yet
        state.recordProgress(2000000, 10000000);
        QCOMPARE(state.speed(), 0.0);
        QCOMPARE(state.received(), qint64(2000000));

        m_now = 11500; // 3,000,000 bytes since the sample, 1.5 s ago
        state.recordProgress(4000000, 10000000);
        QCOMPARE(state.speed(), 2000000.0);
        QCOMPARE(state.etaSeconds(), std::optional<qint64>(3));
        QCOMPARE(state.progressPercent(), QString("40%"));
        QCOMPARE(state.progressDetails(), QString("3.81 MB / 9.54 MB  •  1.9 MB/s  •  3s remaining"));

        m_now = 11600; // too soon again: the shown speed and estimate stay
        state.recordProgress(9000000, 10000000);
        QCOMPARE(state.speed(), 2000000.0);
        QCOMPARE(state.etaSeconds(), std::optional<qint64>(3));
    }

    void verifiedArchiveIsReadyToInstall()
    {
        test::TempProfile profile;
        AppUpdateService service(m_server->url("/"));
        writeFile(updatesFile(service, "brindle-2.1.zip"), m_archive);
        AppUpdateScreenState state;
        state.setService(&service);
        checkSettles(state);
        QCOMPARE(state.phase(), Phase::DownloadComplete);
        QCOMPARE(state.received(), qint64(m_archive.size()));
        QCOMPARE(state.releaseLabel(), QString("Brindle 2.1"));
        QCOMPARE(state.verifiedPath(), updatesFile(service, "brindle-2.1.zip"));
        QVERIFY(!m_server->received("/downloads/brindle-2.1.zip"));
    }

    void downloadFromAPartEndsReadyToInstall()
    {
        test::TempProfile profile;
        AppUpdateService service(m_server->url("/"));
        writeFile(updatesFile(service, "brindle-2.1.zip.part"), m_archive.left(1234));
        AppUpdateScreenState state;
        state.setService(&service);
        checkSettles(state);
        QCOMPARE(state.phase(), Phase::UpdateAvailable);
        QCOMPARE(state.received(), qint64(1234));

        state.download();
        QCOMPARE(state.phase(), Phase::Downloading);
        QTRY_COMPARE_WITH_TIMEOUT(state.phase(), Phase::DownloadComplete, kTimeoutMs);
        QCOMPARE(state.error(), QString());
        QCOMPARE(state.received(), qint64(m_archive.size()));
        QCOMPARE(state.verifiedPath(), updatesFile(service, "brindle-2.1.zip"));
    }

    void cancelShowsNoErrorAndTheBytesOnDisk()
    {
        test::TempProfile profile;
        AppUpdateService service(m_server->url("/held/"));
        AppUpdateScreenState state;
        state.setService(&service);
        checkSettles(state);
        QCOMPARE(state.phase(), Phase::UpdateAvailable);
        state.download();
        QTRY_VERIFY_WITH_TIMEOUT(state.received() > 0, kTimeoutMs);
        state.cancelDownload();
        QTRY_COMPARE_WITH_TIMEOUT(state.phase(), Phase::UpdateAvailable, kTimeoutMs);
        QCOMPARE(state.error(), QString());
        QCOMPARE(state.received(), QFileInfo(updatesFile(service, "brindle-2.1.zip.part")).size());
        QVERIFY(state.received() > 0);
    }

    void failuresEndInTheErrorText_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<Phase>("phase");
        QTest::addColumn<QString>("error");
        QTest::newRow("archive missing") << "/gone/" << Phase::UpdateAvailable << "Download failed (404)";
        QTest::newRow("manifest missing") << "/nowhere/" << Phase::Error << "Update check failed (404)";
    }

    void failuresEndInTheErrorText()
    {
        QFETCH(QString, base);
        QFETCH(Phase, phase);
        QFETCH(QString, error);
        test::TempProfile profile;
        AppUpdateService service(m_server->url(base));
        AppUpdateScreenState state;
        state.setService(&service);
        checkSettles(state);
        if (state.phase() == Phase::UpdateAvailable) {
            state.download();
            QTRY_VERIFY_WITH_TIMEOUT(state.phase() != Phase::Downloading, kTimeoutMs);
        }
        QCOMPARE(state.phase(), phase);
        QCOMPARE(state.error(), error);
    }

    void insecureEndpointShowsWhy()
    {
        AppUpdateService service(QUrl("http://updates.example/"));
        AppUpdateScreenState state;
        state.setService(&service);
        state.check();
        QTRY_COMPARE(state.phase(), Phase::Error);
        QCOMPARE(state.error(), QString("Updates need a secure (https) address"));
    }

    void installHandsOverOrSaysWhy()
    {
        test::TempProfile profile;
        QTemporaryDir installation;
        AppUpdateService service(m_server->url("/"));
        service.setApplicationDir(installation.path());
        int quits = 0;
        service.setQuitApplication([&] { ++quits; });
        writeFile(updatesFile(service, "brindle-2.1.zip"), m_archive);
        AppUpdateScreenState state;
        state.setService(&service);
        checkSettles(state);
        QCOMPARE(state.phase(), Phase::DownloadComplete);

        state.install();
        QTRY_COMPARE(state.phase(), Phase::DownloadComplete);
        QCOMPARE(state.error(), QString("%1 was not found").arg(config::kUpdaterFileName));

        const QString updater = installation.filePath(config::kUpdaterFileName);
        writeFile(updater, "#!/bin/sh\nexit 0\n");
        QVERIFY(QFile::setPermissions(updater, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        state.install();
        QCOMPARE(state.phase(), Phase::Installing);
        QCOMPARE(state.error(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(quits, 1, kTimeoutMs);
        QTRY_COMPARE(state.phase(), Phase::DownloadComplete);
    }
};

QTEST_GUILESS_MAIN(TestAppUpdateScreenState)
#include "test_app_update_screen_state.moc"
