#include "app/boot_gate.h"
#include "app/qml_registration.h"
#include "shell/app_container.h"

#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickView>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(BrindlePlugin)

using namespace brindle;

namespace {

QList<QQuickItem*> visibleLayers(QQuickItem* loader)
{
    QList<QQuickItem*> layers;
    for (QQuickItem* item : loader->findChildren<QQuickItem*>()) {
        if (item->inherits("QQuickImage") && item->isVisible()) {
            layers << item;
        }
    }
    return layers;
}

} // namespace

class TestBirdLoader : public QObject {
    Q_OBJECT

    AppContainer m_container{{}};
    BootGate m_gate{&m_container};

private slots:
    void initTestCase() { exposeQmlSingletons(&m_container, &m_gate); }

    void flapsUnlessMotionIsReduced_data()
    {
        QTest::addColumn<bool>("reduceMotion");
        QTest::addColumn<int>("layers");
        QTest::addColumn<bool>("moves");
        QTest::newRow("motion") << false << 3 << true;
        QTest::newRow("reduced motion") << true << 1 << false;
    }

    void flapsUnlessMotionIsReduced()
    {
        QFETCH(bool, reduceMotion);
        QFETCH(int, layers);
        QFETCH(bool, moves);
        QQuickView view;
        prepareChromeEngine(view.engine());
        view.setInitialProperties({{"reduceMotion", reduceMotion}});
        view.setSource(QUrl("qrc:/qt/qml/Brindle/qml/pell_ui/BirdLoader.qml"));
        QCOMPARE(view.status(), QQuickView::Ready);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QQuickItem* loader = view.rootObject();
        QCOMPARE(loader->width(), 28.0);
        QCOMPARE(loader->height(), 28.0 * 1.28);
        QCOMPARE(visibleLayers(loader).size(), layers);

        const double still = loader->property("flap").toDouble();
        if (moves) {
            QTRY_VERIFY(loader->property("flap").toDouble() != still);
        } else {
            QCOMPARE(loader->property("animating").toBool(), false);
            QCOMPARE(still, 0.0);
        }
    }

    // The system's choice changes while a loader is on screen: it stops, and starts again.
    void followsTheSystemChoiceLive()
    {
        QQuickView view;
        prepareChromeEngine(view.engine());
        view.setSource(QUrl("qrc:/qt/qml/Brindle/qml/pell_ui/BirdLoader.qml"));
        QCOMPARE(view.status(), QQuickView::Ready);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QQuickItem* loader = view.rootObject();
        QVERIFY(loader->property("animating").toBool());

        m_container.setReduceMotion(true);
        QVERIFY(!loader->property("animating").toBool());
        QCOMPARE(visibleLayers(loader).size(), 1);

        m_container.setReduceMotion(false);
        QVERIFY(loader->property("animating").toBool());
        QCOMPARE(visibleLayers(loader).size(), 3);
        const double flap = loader->property("flap").toDouble();
        QTRY_VERIFY(loader->property("flap").toDouble() != flap);
    }
};

QTEST_MAIN(TestBirdLoader)
#include "test_bird_loader.moc"
