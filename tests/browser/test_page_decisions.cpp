#include "browser/page_decisions.h"

#include <QtTest>

using namespace brindle;

namespace {

// The block list of these tests: one site.
bool blocked(const QString& host) { return host == QLatin1String("blocked.example"); }

} // namespace

Q_DECLARE_METATYPE(NavigationVerdict)
Q_DECLARE_METATYPE(PopupVerdict::Kind)

class TestPageDecisions : public QObject {
    Q_OBJECT

private slots:
    void navigation_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("mainFrame");
        QTest::addColumn<bool>("adBlock");
        QTest::addColumn<NavigationVerdict>("verdict");
        using V = NavigationVerdict;
        QTest::newRow("no address") << "" << true << true << V::Allow;
        QTest::newRow("plain page") << "https://news.example/a" << true << true << V::Allow;
        QTest::newRow("ad host, sub-frame") << "https://doubleclick.net/ad" << false << true << V::Cancel;
        QTest::newRow("ad host, main frame") << "https://doubleclick.net/ad" << true << true << V::Allow;
        QTest::newRow("ad host, ad block off") << "https://doubleclick.net/ad" << false << false << V::Allow;
        QTest::newRow("block-listed host, any frame") << "https://BLOCKED.example/x" << false << false << V::Cancel;
        QTest::newRow("block-listed host, main frame") << "https://blocked.example/x" << true << false << V::Cancel;
        QTest::newRow("mailto, main frame") << "mailto:a@example.org" << true << true << V::HandOff;
        QTest::newRow("mailto, sub-frame") << "mailto:a@example.org" << false << true << V::Cancel;
        QTest::newRow("javascript never offered") << "javascript:alert(1)" << true << true << V::Cancel;
        QTest::newRow("file never offered") << "file:///etc/passwd" << true << true << V::Cancel;
        QTest::newRow("data stays") << "data:text/html,hi" << false << true << V::Allow;
        QTest::newRow("about:blank stays") << "about:blank" << false << true << V::Allow;
    }

    void navigation()
    {
        QFETCH(QString, address);
        QFETCH(bool, mainFrame);
        QFETCH(bool, adBlock);
        QFETCH(NavigationVerdict, verdict);
        QCOMPARE(decideNavigation(QUrl(address), mainFrame, adBlock, blocked), verdict);
    }

    void popup_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("adBlock");
        QTest::addColumn<bool>("popupBlock");
        QTest::addColumn<PopupVerdict::Kind>("kind");
        QTest::addColumn<QString>("host");
        using K = PopupVerdict::Kind;
        QTest::newRow("empty") << "" << true << true << K::Drop << "";
        QTest::newRow("ad host, both on") << "https://doubleclick.net/x" << true << true << K::Drop << "doubleclick.net";
        QTest::newRow("about:blank, ad block on") << "about:blank" << true << false << K::Drop << "";
        QTest::newRow("about:blank, ad block off, ask") << "About:Blank" << false << true << K::Ask << "";
        QTest::newRow("about:blank, both off") << "about:blank" << false << false << K::OpenTab << "";
        QTest::newRow("page, popup block off") << "https://a.example/p" << true << false << K::OpenTab << "a.example";
        QTest::newRow("page, ask, host lower-cased") << "https://Pop.Example/p" << true << true << K::Ask << "pop.example";
        QTest::newRow("block-listed") << "https://blocked.example/" << false << false << K::Drop << "blocked.example";
        QTest::newRow("data address has no host") << "data:text/html,x" << true << true << K::Ask << "";
    }

    void popup()
    {
        QFETCH(QString, address);
        QFETCH(bool, adBlock);
        QFETCH(bool, popupBlock);
        QFETCH(PopupVerdict::Kind, kind);
        QFETCH(QString, host);
        const PopupVerdict verdict = decidePopup(address, adBlock, popupBlock, blocked);
        QCOMPARE(verdict.kind, kind);
        QCOMPARE(verdict.host, host);
    }
};

QTEST_GUILESS_MAIN(TestPageDecisions)
#include "test_page_decisions.moc"
