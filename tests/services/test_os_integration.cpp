#include "services/desktop_native_side.h"
#include "services/os_browser_integration.h"
#include "services/single_instance.h"

#include <QSignalSpy>
#include <QUuid>
#include <QWindow>
#include <QtTest>

using namespace brindle;

namespace {

// A native side that lacks every method, or fails every call.
class UnavailableChannel : public OsBrowserChannel {
public:
    explicit UnavailableChannel(bool missing) : m_missing(missing) {}
    QVariant invoke(const QString& method, const QVariant&) override
    {
        calls << method;
        if (m_missing) {
            throw MissingMethod(method.toStdString());
        }
        throw PlatformFailure(method.toStdString());
    }
    QStringList calls;

private:
    bool m_missing;
};

struct Started {
    QString program;
    QStringList arguments;
};

} // namespace

class TestOsIntegration : public QObject {
    Q_OBJECT

private slots:
    void webAddressFilter_data()
    {
        QTest::addColumn<QVariant>("text");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("https") << QVariant("https://example.org/a?b=1") << true;
        QTest::newRow("HTTP in capitals") << QVariant("HTTP://Example.org") << true;
        QTest::newRow("null") << QVariant() << false;
        QTest::newRow("file") << QVariant("file:///home/u/page.html") << false;
        QTest::newRow("mailto") << QVariant("mailto:a@example.org") << false;
        QTest::newRow("no host") << QVariant("http:///path") << false;
        QTest::newRow("plain words") << QVariant("just words") << false;
        QTest::newRow("javascript") << QVariant("javascript:alert(1)") << false;
    }

    void webAddressFilter()
    {
        QFETCH(QVariant, text);
        QFETCH(bool, accepted);
        QCOMPARE(OsBrowserIntegration::parseWebUri(text).has_value(), accepted);
    }

    void nativeSideAnswersTheProgram()
    {
        QList<Started> started;
        DesktopNativeSide native("https://start.example/", [&](const QString& program, const QStringList& arguments) {
            started.append({program, arguments});
            return true;
        });
        QWindow window;
        native.setWindow(&window);
        OsBrowserIntegration integration(&native);
        QCOMPARE(integration.getInitialUri(), std::optional<QUrl>(QUrl("https://start.example/")));
        integration.setWindowTitle("Vesk Browser - News");
        QCOMPARE(window.title(), QString("Vesk Browser - News"));
#ifndef Q_OS_WIN
        integration.requestDefaultBrowser();
        QCOMPARE(started.size(), 1);
        QCOMPARE(started.first().program, QString("xdg-settings"));
        QCOMPARE(started.first().arguments, QStringList({"set", "default-web-browser", "brindle.desktop"}));
#endif
        DesktopNativeSide mailStart("mailto:a@example.org", {});
        QCOMPARE(OsBrowserIntegration(&mailStart).getInitialUri(), std::nullopt);
    }

    // The shell sends its first title while the scene that makes the window is still being
    // built; the window shows it from its first frame.
    void titleSentBeforeTheWindowReachesIt()
    {
        DesktopNativeSide native({}, {});
        OsBrowserIntegration integration(&native);
        integration.setWindowTitle("Vesk Browser - Early");
        integration.setWindowTitle("Vesk Browser");
        QWindow window;
        window.setTitle("Brindle");
        native.setWindow(&window);
        QCOMPARE(window.title(), QString("Vesk Browser"));
        window.setTitle("Changed elsewhere");
        native.setWindow(&window); // nothing pending any more
        QCOMPARE(window.title(), QString("Changed elsewhere"));
        integration.setWindowTitle("Vesk Browser - News");
        QCOMPARE(window.title(), QString("Vesk Browser - News"));
    }

    void missingNativeMethodsFallBackToTheSettingsPage()
    {
        UnavailableChannel channel(true);
        QList<Started> started;
        OsBrowserIntegration integration(&channel, nullptr, [&](const QString& program, const QStringList& arguments) {
            started.append({program, arguments});
            return true;
        });
        QCOMPARE(integration.getInitialUri(), std::nullopt);
        integration.setWindowTitle("ignored");
        integration.requestDefaultBrowser();
        QCOMPARE(channel.calls, QStringList({"getInitialUri", "setWindowTitle", "requestDefaultBrowser",
                                             "openDefaultBrowserSettings"}));
        QCOMPARE(started.size(), 1);
        QCOMPARE(started.first().program, QString("cmd"));
        QCOMPARE(started.first().arguments, QStringList({"/c", "start", "", "ms-settings:defaultapps"}));
    }

    void platformFailuresOfTheDefaultBrowserRequestPropagate()
    {
        UnavailableChannel channel(false);
        OsBrowserIntegration integration(&channel);
        QCOMPARE(integration.getInitialUri(), std::nullopt);
        integration.setWindowTitle("ignored");
        QVERIFY_THROWS_EXCEPTION(OsBrowserChannel::PlatformFailure, integration.requestDefaultBrowser());
    }

    void incomingAddressesAreFiltered()
    {
        UnavailableChannel channel(true);
        OsBrowserIntegration integration(&channel);
        QSignalSpy incoming(&integration, &OsBrowserIntegration::incomingUri);
        integration.handleNativeCall("incomingUri", "mailto:x@example.org");
        integration.handleNativeCall("incomingUri", QVariant());
        integration.handleNativeCall("somethingElse", "https://a.example/");
        integration.handleNativeCall("incomingUri", "https://b.example/page");
        QCOMPARE(incoming.size(), 1);
        QCOMPARE(incoming.first().first().toUrl(), QUrl("https://b.example/page"));
    }

    void aSecondLaunchHandsItsAddressOver()
    {
        const QString profile = "/tmp/profile-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
        SingleInstance running(profile);
        QVERIFY(running.listen());
        QSignalSpy received(&running, &SingleInstance::addressReceived);

        SingleInstance second(profile);
        QVERIFY(second.handOff("https://later.example/x"));
        QVERIFY(received.wait());
        QCOMPARE(received.first().first().toString(), QString("https://later.example/x"));

        SingleInstance otherProfile(profile + "-other");
        QVERIFY(!otherProfile.handOff("https://later.example/x", SingleInstance::Window::Main, 200));
    }

    // A launch with --private asks for a private window, with or without an address; the main
    // window hears nothing of it.
    void aSecondLaunchAsksForAPrivateWindow_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("address") << "https://hidden.example/x";
        QTest::newRow("home panel") << "";
    }

    void aSecondLaunchAsksForAPrivateWindow()
    {
        QFETCH(QString, address);
        const QString profile = "/tmp/profile-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
        SingleInstance running(profile);
        QVERIFY(running.listen());
        QSignalSpy main(&running, &SingleInstance::addressReceived);
        QSignalSpy hidden(&running, &SingleInstance::privateWindowRequested);

        QVERIFY(SingleInstance(profile).handOff(address, SingleInstance::Window::Private));
        QVERIFY(hidden.wait());
        QCOMPARE(hidden.first().first().toString(), address);
        QCOMPARE(main.size(), 0);
    }
};

QTEST_MAIN(TestOsIntegration)
#include "test_os_integration.moc"
