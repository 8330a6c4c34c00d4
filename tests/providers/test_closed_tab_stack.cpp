// The closed-tab stack: newest first, home tabs left out, and only the newest 25 kept.
#include "providers/closed_tab_stack.h"

#include <QtTest>

using namespace brindle;

class TestClosedTabStack : public QObject {
    Q_OBJECT

private slots:
    void keepsTheNewestInOrder_data()
    {
        QTest::addColumn<QStringList>("closed");
        QTest::addColumn<QStringList>("reopened");
        QTest::newRow("none") << QStringList{} << QStringList{};
        QTest::newRow("newest first") << QStringList{"https://a.example/", "https://b.example/"}
                                      << QStringList{"https://b.example/", "https://a.example/"};
        QTest::newRow("home tabs left out")
            << QStringList{"https://a.example/", "about:home", ""} << QStringList{"https://a.example/"};
        QTest::newRow("the same address twice") << QStringList{"https://a.example/", "https://a.example/"}
                                                << QStringList{"https://a.example/", "https://a.example/"};
        QStringList many;
        for (int i = 1; i <= 30; ++i) {
            many << QStringLiteral("https://t%1.example/").arg(i);
        }
        QStringList newest;
        for (int i = 30; i > 5; --i) {
            newest << QStringLiteral("https://t%1.example/").arg(i);
        }
        QTest::newRow("only the newest 25") << many << newest;
    }

    void keepsTheNewestInOrder()
    {
        QFETCH(QStringList, closed);
        QFETCH(QStringList, reopened);
        ClosedTabStack stack;
        for (const QString& url : closed) {
            stack.push({url, QStringLiteral("title of ") + url});
        }
        QCOMPARE(stack.size(), reopened.size());
        QStringList popped;
        while (const std::optional<ClosedTab> tab = stack.pop()) {
            QCOMPARE(tab->title, QStringLiteral("title of ") + tab->url);
            popped << tab->url;
        }
        QCOMPARE(popped, reopened);
        QVERIFY(stack.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestClosedTabStack)
#include "test_closed_tab_stack.moc"
