#include "app/sliced_incubation.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QtTest>
#include <memory>

using namespace brindle;

namespace {

constexpr int kTimeoutMs = 20000;
// Enough objects that building them takes many slices on any machine.
constexpr int kObjects = 1500;
constexpr int kChainSteps = 200;

QByteArray largeComponent()
{
    QByteArray source = "import QtQuick\nItem {\n";
    for (int i = 0; i < kObjects; ++i) {
        source += "    Item { property string label: \"item " + QByteArray::number(i) + "\"; width: label.length }\n";
    }
    return source + "}\n";
}

// Stands for the web engine's side of a navigation: each step posts the next, as the engine's
// scheduler does, so the chain advances one step per turn of the event loop it is given.
class PostedChain : public QObject {
public:
    PostedChain(int steps, const QQmlIncubator* build) : m_left(steps), m_build(build) {}
    void start()
    {
        QMetaObject::invokeMethod(
            this, [this] { step(); }, Qt::QueuedConnection);
    }
    bool finishedDuringBuild() const { return m_finishedDuringBuild; }

private:
    void step()
    {
        if (--m_left > 0) {
            start();
        } else {
            m_finishedDuringBuild = m_build->isLoading();
        }
    }
    int m_left;
    const QQmlIncubator* m_build;
    bool m_finishedDuringBuild = false;
};

// An event on every turn for as long as the build lasts: the thread is never quiet.
class EndlessChain : public QObject {
public:
    explicit EndlessChain(const QQmlIncubator* build) : m_build(build) {}
    void start()
    {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_build->isLoading()) {
                    start();
                }
            },
            Qt::QueuedConnection);
    }

private:
    const QQmlIncubator* m_build;
};

// A large component built asynchronously under the controller, with no window at all, as while
// the browser's window waits for its chrome.
struct LargeBuild {
    QQmlEngine engine;
    QQmlComponent component{&engine};
    QQmlIncubator incubator{QQmlIncubator::Asynchronous};

    LargeBuild()
    {
        engine.setIncubationController(new SlicedIncubationController(&engine));
        component.setData(largeComponent(), QUrl::fromLocalFile(QStringLiteral("/Large.qml")));
    }
};

} // namespace

class TestSlicedIncubation : public QObject {
    Q_OBJECT

private slots:
    void buildsWithoutAWindowWhilePostedChainsRunThrough()
    {
        LargeBuild large;
        QVERIFY2(large.component.isReady(), qPrintable(large.component.errorString()));
        QQmlIncubator& build = large.incubator;
        large.component.create(build);
        QVERIFY(build.isLoading());
        PostedChain chain(kChainSteps, &build);
        chain.start();
        QTRY_VERIFY_WITH_TIMEOUT(!build.isLoading(), kTimeoutMs);

        verifyBuiltWhole(build);
        if (QTest::currentTestFailed()) {
            return;
        }
        // Slices back to back would let the chain take one step per slice: the build would end
        // long before it.
        QVERIFY(chain.finishedDuringBuild());
    }

    // The build waits for a quiet moment between slices, but not for ever.
    void buildsWhileTheThreadIsNeverQuiet()
    {
        LargeBuild large;
        QVERIFY2(large.component.isReady(), qPrintable(large.component.errorString()));
        QQmlIncubator& build = large.incubator;
        large.component.create(build);
        EndlessChain chain(&build);
        chain.start();
        QTRY_VERIFY_WITH_TIMEOUT(!build.isLoading(), kTimeoutMs);

        verifyBuiltWhole(build);
    }

private:
    // The build ended with every object of the component made.
    static void verifyBuiltWhole(QQmlIncubator& build)
    {
        QVERIFY(build.isReady());
        const std::unique_ptr<QObject> built(build.object());
        QCOMPARE(built->children().size(), kObjects);
    }
};

QTEST_GUILESS_MAIN(TestSlicedIncubation)
#include "test_sliced_incubation.moc"
