// The ad-block host lists, rules and address test (no web engine).
#include "browser/ad_block.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

using namespace brindle;

class TestAdBlock : public QObject {
    Q_OBJECT

private slots:
    void blockedUrls_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("blocked");
        // Listed hosts and their subdomains, on label boundaries only.
        QTest::newRow("listed host") << "https://doubleclick.net/" << true;
        QTest::newRow("subdomain") << "https://stats.g.doubleclick.net/collect" << true;
        QTest::newRow("listed subdomain entry") << "https://securepubads.g.doubleclick.net/tag/js/gpt.js" << true;
        QTest::newRow("upper case") << "https://WWW.Taboola.COM/libtrc/loader.js" << true;
        QTest::newRow("fully qualified form") << "https://hotjar.com./c/hotjar.js" << true;
        QTest::newRow("same ending without a dot") << "https://notdoubleclick.net/" << false;
        QTest::newRow("listed name inside another host") << "https://doubleclick.net.example.com/" << false;
        QTest::newRow("listed name in the query") << "https://example.com/?u=doubleclick.net" << false;
        // Exempt hosts, whatever their path; their subdomains are not exempt.
        QTest::newRow("exempt with ad path") << "https://web.archive.org/ads/x.js" << false;
        QTest::newRow("exempt with banner") << "https://upload.wikimedia.org/banner.jpg" << false;
        QTest::newRow("exempt host's subdomain") << "https://static.archive.org/ads/x.js" << true;
        // Ad-like paths on ad-like hosts.
        QTest::newRow("cdn host, tracking pixel") << "https://cdn.example.com/track.gif" << true;
        QTest::newRow("plain host, tracking pixel") << "https://www.example.com/track.gif" << false;
        QTest::newRow("banner followed by a dot") << "https://static.example.com/uploads/banner.jpg" << true;
        QTest::newRow("ads inside a word") << "https://static.example.com/uploads/x.jpg" << false;
        QTest::newRow("hint at the end") << "https://img.adsafe.example/ads" << true;
        QTest::newRow("host starting with ad") << "https://adserver.example.com/click/1" << true;
        QTest::newRow("host with ad.") << "https://mad.example.com/pixel/1" << true;
        QTest::newRow("tracking folder") << "https://cdn.example.com/tracking/" << true;
        QTest::newRow("longer word") << "https://cdn.example.com/trackingx" << false;
        QTest::newRow("path in upper case") << "https://cdn.example.com/Sponsor/LOGO.PNG" << true;
        QTest::newRow("encoded slash is no boundary") << "https://cdn.example.com/x%2Fads/" << false;
        // Addresses without a host.
        QTest::newRow("mailto") << "mailto:ads@doubleclick.net" << false;
        QTest::newRow("data") << "data:text/html,ads" << false;
        QTest::newRow("empty") << "" << false;
    }

    void blockedUrls()
    {
        QFETCH(QString, address);
        QFETCH(bool, blocked);
        QCOMPARE(AdBlock::isBlockedUrl(QUrl(address)), blocked);
    }

    void hostListsHaveTheirShape()
    {
        const QStringList& blocked = AdBlock::blockedHosts();
        QCOMPARE(blocked.size(), 63);
        QCOMPARE(QSet<QString>(blocked.begin(), blocked.end()).size(), 63);
        static const QRegularExpression hostName(QStringLiteral("^[a-z0-9-]+(\\.[a-z0-9-]+)+\\z"));
        int subdomainEntries = 0;
        for (const QString& host : blocked) {
            QVERIFY2(hostName.match(host).hasMatch(), qPrintable(host));
            subdomainEntries += std::any_of(blocked.begin(), blocked.end(), [&](const QString& other) {
                return host.endsWith(QLatin1Char('.') + other);
            });
        }
        QCOMPARE(subdomainEntries, 2);

        QCOMPARE(AdBlock::exemptHosts().size(), 4);
        for (const QString& host : AdBlock::exemptHosts()) {
            QVERIFY2(!AdBlock::isBlockedHost(host), qPrintable(host));
        }
    }

    void oneRulePerHostBlockingItAnywhereInTheAddress()
    {
        const auto& rules = AdBlock::contentBlockers();
        QCOMPARE(&rules, &AdBlock::contentBlockers()); // built once and shared
        QCOMPARE(rules.size(), AdBlock::blockedHosts().size());
        for (qsizetype i = 0; i < rules.size(); ++i) {
            const AdBlock::ContentBlockingRule& rule = rules[i];
            const QString& host = AdBlock::blockedHosts()[i];
            QCOMPARE(rule.action, QStringLiteral("block"));
            QVERIFY(!rule.urlFilterIsCaseSensitive);
            QVERIFY(rule.resourceType.isEmpty() && rule.loadType.isEmpty() && rule.ifFrameUrl.isEmpty() &&
                    rule.ifTopUrl.isEmpty() && rule.ifDomain.isEmpty());
            const QRegularExpression filter(rule.urlFilter, QRegularExpression::CaseInsensitiveOption);
            QVERIFY2(filter.isValid(), qPrintable(rule.urlFilter));
            QVERIFY(filter.match(QStringLiteral("HTTPS://CDN.") + host.toUpper() + QStringLiteral("/x.js")).hasMatch());
            // The dots are escaped: any other character in their place does not match.
            QVERIFY2(!filter.match(QString(host).replace(u'.', u'x')).hasMatch(), qPrintable(rule.urlFilter));
            QVERIFY(AdBlock::isBlockedHost(host));
        }
    }

    // The compiled host set against the plain definition, over hosts built from the listed
    // labels, random labels and case changes.
    void hostSetAgreesWithThePlainDefinition()
    {
        const QStringList& listed = AdBlock::blockedHosts();
        const auto plain = [&](const QString& host) {
            QString lower = host.toLower();
            if (lower.endsWith(u'.')) {
                lower.chop(1);
            }
            return std::any_of(listed.begin(), listed.end(), [&](const QString& entry) {
                return lower == entry || lower.endsWith(QLatin1Char('.') + entry);
            });
        };
        QStringList labels;
        for (const QString& host : listed) {
            labels += host.split(u'.');
        }
        labels += {QStringLiteral("x"), QStringLiteral("www"), QStringLiteral("not"), QString()};
        QRandomGenerator random(7);
        int matched = 0;
        for (int i = 0; i < 20000; ++i) {
            QString host = random.bounded(3) == 0 ? listed[random.bounded(int(listed.size()))] : QString();
            for (int n = random.bounded(4); n > 0; --n) {
                const QString label = labels[random.bounded(int(labels.size()))];
                switch (random.bounded(3)) {
                case 0:
                    host = label + u'.' + host;
                    break;
                case 1:
                    host = label + host;
                    break;
                default:
                    host = host + label;
                    break;
                }
            }
            if (random.bounded(4) == 0) {
                host = host.toUpper();
            }
            matched += plain(host);
            QVERIFY2(AdBlock::isBlockedHost(host) == plain(host), qPrintable(host));
        }
        QVERIFY(matched > 1000); // the cases reached both answers
    }
};

QTEST_GUILESS_MAIN(TestAdBlock)
#include "test_ad_block.moc"
