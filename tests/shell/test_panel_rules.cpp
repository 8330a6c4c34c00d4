#include "shell/favorite_draft.h"
#include "shell/panel_rules.h"
#include "shell/panel_texts.h"

#include <QtTest>

using namespace brindle;

namespace {

const QString kSearch = QStringLiteral("https://search.example/?q={query}");

} // namespace

class TestPanelRules : public QObject {
    Q_OBJECT

private slots:
    void favoriteFromDialog_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("savedTitle");
        QTest::addColumn<QString>("savedUrl");

        QTest::newRow("a single word becomes a search, also as the title")
            << ""
            << "kittens" << true << "https://search.example/?q=kittens"
            << "https://search.example/?q=kittens";
        QTest::newRow("a blank title takes the address") << " \t "
                                                         << "example.com" << true << "https://example.com"
                                                         << "https://example.com";
        QTest::newRow("both trimmed") << "  My site "
                                      << "  https://example.com/a  " << true << "My site"
                                      << "https://example.com/a";
        QTest::newRow("words are searched as one query") << "Cats"
                                                         << "cute cats" << true << "Cats"
                                                         << "https://search.example/?q=cute%20cats";
        QTest::newRow("an empty address saves nothing") << "Title"
                                                        << "" << false << ""
                                                        << "";
        QTest::newRow("a blank address saves nothing") << "Title"
                                                       << " \u00A0\n"
                                                       << false << ""
                                                       << "";
    }

    void favoriteFromDialog()
    {
        QFETCH(QString, title);
        QFETCH(QString, address);
        QFETCH(bool, saved);
        QFETCH(QString, savedTitle);
        QFETCH(QString, savedUrl);

        const auto draft = brindle::favoriteFromDialog(title, address, kSearch);
        QCOMPARE(draft.has_value(), saved);
        if (saved) {
            QCOMPARE(draft->title, savedTitle);
            QCOMPARE(draft->url, savedUrl);
        }
    }

    void railTabTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("isHome");
        QTest::addColumn<QString>("shown");

        QTest::newRow("a page's title") << "News"
                                        << "https://news.example/" << false << "News";
        QTest::newRow("a blank title shows the address") << "  "
                                                         << "https://news.example/" << false << "https://news.example/";
        QTest::newRow("an empty title shows the address") << ""
                                                          << "https://a.example/" << false << "https://a.example/";
        QTest::newRow("a home tab without title shows the home label") << ""
                                                                       << "about:home" << true << "Start";
        QTest::newRow("a home tab keeps a real title") << "Saved"
                                                       << "about:home" << true << "Saved";
    }

    void railTabTitle()
    {
        QFETCH(QString, title);
        QFETCH(QString, url);
        QFETCH(bool, isHome);
        QFETCH(QString, shown);

        QCOMPARE(brindle::railTabTitle(title, url, isHome, QStringLiteral("Start")), shown);
    }

    void externalAppPromptNamesTheScheme_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("scheme");

        QTest::newRow("mail") << "mailto:someone@example.com"
                              << "mailto";
        QTest::newRow("rebuilt intent target") << "myapp://open/item?id=7"
                                               << "myapp";
        QTest::newRow("upper-case scheme") << "TEL:+123"
                                           << "tel";
    }

    void externalAppPromptNamesTheScheme()
    {
        QFETCH(QString, address);
        QFETCH(QString, scheme);

        QCOMPARE(externalAppPromptText(QUrl(address)),
                 QStringLiteral("This page wants to open the %1 app. The full callback address will be passed to "
                                "that app.")
                     .arg(scheme));
    }

    // The home panel has no page to search; a tab without a page has nothing on it.
    void mediaScreenRefusal_data()
    {
        QTest::addColumn<bool>("showHome");
        QTest::addColumn<bool>("hasPage");
        QTest::addColumn<QString>("key");
        QTest::newRow("home panel") << true << false << "openPageFirst";
        QTest::newRow("home panel over a page") << true << true << "openPageFirst";
        QTest::newRow("no page") << false << false << "noMediaFound";
        QTest::newRow("a page") << false << true << "";
    }

    void mediaScreenRefusal()
    {
        QFETCH(bool, showHome);
        QFETCH(bool, hasPage);
        QFETCH(QString, key);
        QCOMPARE(PanelRules().mediaScreenRefusal(showHome, hasPage), key);
    }
};

QTEST_GUILESS_MAIN(TestPanelRules)
#include "test_panel_rules.moc"
