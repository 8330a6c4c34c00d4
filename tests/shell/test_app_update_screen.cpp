// The update screen over a real update service fed by a loopback server: a part file left by an
// earlier run offers to resume, the resumed download ends on the install card, and a verified
// archive already on disk opens straight on it.
#include "core/app_config.h"
#include "panel_test_window.h"
#include "services/app_update_service.h"
#include "support/local_http_server.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QQmlContext>
#include <QQmlEngineExtensionPlugin>
#include <QtTest>
#include <httplib.h>

Q_IMPORT_QML_PLUGIN(BrindlePlugin)

using namespace brindle;

namespace {

constexpr int kTimeoutMs = 20000;

const QByteArray kWindow = R"(
import QtQuick
import QtQuick.Window
import Brindle
Window {
    width: 800; height: 700
    AppUpdateScreen {
        objectName: "screen"
        anchors.fill: parent
        service: updateService
    }
}
)";

} // namespace

class TestAppUpdateScreen : public QObject {
    Q_OBJECT

    const QByteArray m_archive = QByteArray(300000, 'q');
    std::unique_ptr<test::LocalHttpServer> m_server;
    // Before the window, so that the window goes first and never sees the service gone.
    std::unique_ptr<AppUpdateService> m_service;
    test::PanelTestWindow m_env;

    QString updatesFile(const QString& name) const { return QDir(m_service->updatesDirectory()).filePath(name); }

    QQuickItem* shown(const char* objectName) const
    {
        QQuickItem* item = m_env.find<QQuickItem>(QString::fromLatin1(objectName));
        return item && item->isVisible() ? item : nullptr;
    }

    void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

private slots:
    void initTestCase()
    {
        const QByteArray digest = QCryptographicHash::hash(m_archive, QCryptographicHash::Sha256).toHex();
        const std::string manifest =
            "{\"" + std::string(config::kUpdatePlatformKey) +
            "\": {\"version\": \"2.1.0\", \"label\": \"Brindle 2.1\", \"file\": \"brindle-2.1.zip\", "
            "\"sizeBytes\": " +
            std::to_string(m_archive.size()) + ", \"sha256\": \"" + digest.toStdString() +
            "\", \"changelog\": [\"[feature] Tabs\", \"fix crash\"]}}";
        m_server = std::make_unique<test::LocalHttpServer>([this, manifest](httplib::Server& routes) {
            routes.Get("/downloads/version.json", [manifest](const httplib::Request&, httplib::Response& response) {
                response.set_content(manifest, "application/json");
            });
            routes.Get("/downloads/brindle-2.1.zip", [this](const httplib::Request&, httplib::Response& response) {
                response.set_content(m_archive.constData(), m_archive.size(), "application/zip");
            });
        });
        m_service = std::make_unique<AppUpdateService>(m_server->url("/"));
        m_env.engine().rootContext()->setContextProperty("updateService", m_service.get());
    }

    void partFileOffersToResumeThenInstall()
    {
        writeFile(updatesFile("brindle-2.1.zip.part"), m_archive.left(1000));
        QVERIFY(m_env.show(kWindow));
        QTRY_VERIFY_WITH_TIMEOUT(shown("downloadButton"), kTimeoutMs);
        QCOMPARE(shown("downloadButton")->property("text").toString(), QString("Resume download"));
        QCOMPARE(m_env.find<QQuickItem>("phaseCard")->property("title").toString(), QString("Update available"));
        QVERIFY(shown("changelogCard"));
        QCOMPARE(m_env.visualItems("changelogGroup").size(), 2);
        QVERIFY(!shown("installButton"));

        m_env.click(shown("downloadButton"));
        QTRY_VERIFY_WITH_TIMEOUT(shown("installButton"), kTimeoutMs);
        QCOMPARE(m_env.find<QQuickItem>("phaseCard")->property("title").toString(), QString("Ready to install"));
        QVERIFY(!shown("errorCard"));
        QVERIFY(QFile::exists(updatesFile("brindle-2.1.zip")));
    }

    void verifiedArchiveOpensOnTheInstallCard()
    {
        QFile::remove(updatesFile("brindle-2.1.zip.part"));
        writeFile(updatesFile("brindle-2.1.zip"), m_archive);
        const qsizetype requestsBefore = m_server->requests().size();
        QVERIFY(m_env.show(kWindow));
        QTRY_VERIFY_WITH_TIMEOUT(shown("installButton"), kTimeoutMs);
        QQuickItem* card = m_env.find<QQuickItem>("phaseCard");
        QCOMPARE(card->property("title").toString(), QString("Ready to install"));
        QCOMPARE(card->property("value").toString(), QString("Brindle 2.1"));
        QCOMPARE(card->property("subtitle").toString(), AppUpdateService::formatUpdateByteSize(m_archive.size()));
        QVERIFY(!shown("downloadButton"));
        QVERIFY(shown("checkNowButton"));
        // Only the manifest was asked for.
        QCOMPARE(m_server->requests().size(), requestsBefore + 1);
    }
};

QTEST_MAIN(TestAppUpdateScreen)
#include "test_app_update_screen.moc"
