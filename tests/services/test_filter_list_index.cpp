// The service's filter list index: which entries become lists, and where they are fetched from.
#include "services/filter_list_index.h"

#include <QtTest>

using namespace brindle;

Q_DECLARE_METATYPE(QList<brindle::FilterListOffer>)

namespace {

// JSON written with single quotes, which read more easily inside C++ strings.
QByteArray doc(QByteArray text) { return text.replace('\'', '"'); }

} // namespace

class TestFilterListIndex : public QObject {
    Q_OBJECT

private slots:
    void entriesBecomeLists_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QList<FilterListOffer>>("expected");
        const QString https = "https://service.example/brindle/";
        QTest::newRow("absolute and relative")
            << doc("{'lists': [ "
                   "{'id': 'easy', 'title': 'Easy', 'url': 'https://lists.example/easy.txt'}, "
                   "{'id': 'own', 'title': 'Own', 'url': '/filters/own.txt'}, "
                   "{'id': 'bare', 'title': 'Bare', 'url': 'filters/bare.txt'}]}")
            << https
            << QList<FilterListOffer>{{"easy", "Easy", QUrl("https://lists.example/easy.txt")},
                                      {"own", "Own", QUrl("https://service.example/filters/own.txt")},
                                      {"bare", "Bare", QUrl("https://service.example/filters/bare.txt")}};
        QTest::newRow("missing title is the id")
            << doc("{'lists': [{'id': 'x', 'url': '/x.txt'}]}") << https
            << QList<FilterListOffer>{{"x", "x", QUrl("https://service.example/x.txt")}};
        QTest::newRow("plain http elsewhere refused, loopback kept")
            << doc("{'lists': [{'id': 'a', 'url': 'http://lists.example/a.txt'}, "
                   "{'id': 'b', 'url': 'http://127.0.0.1:8765/b.txt'}]}")
            << https << QList<FilterListOffer>{{"b", "b", QUrl("http://127.0.0.1:8765/b.txt")}};
        QTest::newRow("relative to a loopback base")
            << doc("{'lists': [{'id': 'a', 'url': '/a.txt'}]}") << "http://127.0.0.1:8765/"
            << QList<FilterListOffer>{{"a", "a", QUrl("http://127.0.0.1:8765/a.txt")}};
        QTest::newRow("ids that cannot name a file")
            << doc("{'lists': [{'id': '../up', 'url': '/a.txt'}, {'id': 'a/b', 'url': '/b.txt'}, "
                   "{'id': '.hidden', 'url': '/c.txt'}, {'id': '', 'url': '/d.txt'}, "
                   "{'id': 'ok_1.v2', 'url': '/e.txt'}]}")
            << https << QList<FilterListOffer>{{"ok_1.v2", "ok_1.v2", QUrl("https://service.example/e.txt")}};
        QTest::newRow("repeated id keeps the first")
            << doc("{'lists': [{'id': 'a', 'title': 'One', 'url': '/1.txt'}, "
                   "{'id': 'a', 'title': 'Two', 'url': '/2.txt'}]}")
            << https << QList<FilterListOffer>{{"a", "One", QUrl("https://service.example/1.txt")}};
        QTest::newRow("entries without an address or not objects")
            << doc("{'lists': [{'id': 'a'}, 'b', 3, null, {'id': 'c', 'url': ''}]}") << https
            << QList<FilterListOffer>{};
        QTest::newRow("no lists array") << doc("{'list': []}") << https << QList<FilterListOffer>{};
        QTest::newRow("not an object") << doc("[{'id': 'a', 'url': '/a.txt'}]") << https << QList<FilterListOffer>{};
        QTest::newRow("malformed") << doc("{'lists': [") << https << QList<FilterListOffer>{};
        QTest::newRow("nested too deep") << doc("{'lists': [{'id': 'a', 'url': '/a', 'x': [[[[[[[[1]]]]]]]]}]}")
                                         << https << QList<FilterListOffer>{};
    }

    void entriesBecomeLists()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, base);
        QFETCH(QList<FilterListOffer>, expected);
        QCOMPARE(parseFilterListIndex(json, QUrl(base)), expected);
    }

    void longTitlesAreCut()
    {
        const QByteArray json = doc("{'lists': [{'id': 'a', 'title': '" + QByteArray(500, 'T') + "', 'url': '/a'}]}");
        const QList<FilterListOffer> offers = parseFilterListIndex(json, QUrl("https://service.example/"));
        QCOMPARE(offers.size(), 1);
        QCOMPARE(offers.first().title.size(), kFilterListTitleMaxLength);
    }
};

QTEST_GUILESS_MAIN(TestFilterListIndex)
#include "test_filter_list_index.moc"
