// Which of the endpoint's languages the languages page offers to download.
#include "shell/language_choices.h"

#include <QtTest>

using namespace brindle;

// Each row gives the endpoint's index as short strings and the entries expected to remain,
// compared in order, so a change of order fails as well as a wrong choice.
class TestLanguageChoices : public QObject {
    Q_OBJECT

private slots:
    void offered_data()
    {
        QTest::addColumn<QStringList>("remote"); // "code name", in index order
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("none ships") << QStringList{"fr Français", "es Español"}
                                    << QStringList{"fr Français", "es Español"};
        QTest::newRow("one that ships") << QStringList{"fr Français", "de Deutsch", "es Español"}
                                        << QStringList{"fr Français", "es Español"};
        // "DE" in the index has to match the built-in "de", so the comparison of codes ignores
        // case.
        QTest::newRow("shipping code in capitals")
            << QStringList{"DE Deutsch", "fr Français"} << QStringList{"fr Français"};
        // "FR" repeats "fr", and the earlier entry wins with its own name: "Français" stays and
        // "French" is dropped.
        QTest::newRow("twice in the index: the first")
            << QStringList{"fr Français", "es Español", "FR French"} << QStringList{"fr Français", "es Español"};
        QTest::newRow("only shipped ones") << QStringList{"en English", "de Deutsch"} << QStringList{};
        QTest::newRow("empty index") << QStringList{} << QStringList{};
    }

    void offered()
    {
        QFETCH(QStringList, remote);
        QFETCH(QStringList, offered);
        const QList<BuiltInLocale> builtIn{{"en", "English", "assets/l10n/en.brl10n"},
                                           {"de", "Deutsch", "assets/l10n/de.brl10n"}};
        QList<RemoteLocaleInfo> index;
        for (const QString& entry : remote) {
            // The code ends at the first space and the name is all the rest, so a name may contain
            // spaces. The code's case is kept, so "DE Deutsch" gets the url "/l10n/DE.brl10n".
            const QString code = entry.section(u' ', 0, 0);
            index.append({code, entry.section(u' ', 1), "/l10n/" + code + ".brl10n"});
        }
        QStringList shown;
        for (const RemoteLocaleInfo& locale : downloadableLocales(index, builtIn)) {
            QCOMPARE(locale.url, "/l10n/" + locale.locale + ".brl10n"); // the entry itself, not a copy of another
            shown.append(locale.locale + u' ' + locale.name);
        }
        QCOMPARE(shown, offered);
    }
};

QTEST_GUILESS_MAIN(TestLanguageChoices)
#include "test_language_choices.moc"
