#include "panel_test_window.h"

#include <QQmlEngineExtensionPlugin>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(BrindlePlugin)

using namespace brindle;

namespace {

// Every dialog of the shell in one window, with what each answered recorded on the window.
const QByteArray kWindow = R"(
import QtQuick
import QtQuick.Window
import Brindle
Window {
    width: 800; height: 600
    property var answers: []
    property var favorites: []
    PopupQuestionDialog {
        objectName: "popupDialog"
        onAnswered: answer => answers.push(answer === null ? "none" : answer)
    }
    ExternalAppDialog {
        objectName: "externalDialog"
        onAnswered: consent => answers.push(consent)
    }
    FavoriteDialog {
        objectName: "favoriteDialog"
        onAnswered: saved => answers.push(saved)
        onFavoriteReady: (title, url) => favorites.push(title + " | " + url)
    }
}
)";

} // namespace

class TestPanelDialogs : public QObject {
    Q_OBJECT

    test::PanelTestWindow m_env;

    QObject* ask(const char* dialogName, const QString& argument)
    {
        QObject* dialog = m_env.find(QString::fromLatin1(dialogName));
        if (!dialog || !QMetaObject::invokeMethod(dialog, "ask", Q_ARG(QVariant, argument))) {
            return nullptr;
        }
        return QTest::qWaitFor([dialog] { return dialog->property("opened").toBool(); }) ? dialog : nullptr;
    }

    QVariantList answers() const { return m_env.window()->property("answers").toList(); }

    // Ends the open dialog as the user would: a named button, a click outside it, or Escape.
    void end(QObject* dialog, const QString& how)
    {
        if (how == QLatin1String("outside")) {
            m_env.clickAt(QPointF(5, 5));
        } else if (how == QLatin1String("escape")) {
            QTest::keyClick(m_env.window(), Qt::Key_Escape);
        } else {
            auto* button = dialog->findChild<QQuickItem*>(how);
            QVERIFY2(button, qPrintable(how));
            m_env.click(button);
        }
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }

private slots:
    void init()
    {
        QVERIFY(m_env.show(kWindow));
        m_env.find(QStringLiteral("favoriteDialog"))
            ->setProperty("searchTemplate", QStringLiteral("https://search.example/?q={query}"));
    }

    void popupQuestionAnswers_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QVariant>("answer");

        QTest::newRow("allow once") << "allowOnceButton" << QVariant(true);
        QTest::newRow("always block") << "blockForeverButton" << QVariant(false);
        QTest::newRow("cancel") << "cancelButton" << QVariant(QStringLiteral("none"));
        QTest::newRow("click outside") << "outside" << QVariant(QStringLiteral("none"));
        QTest::newRow("escape") << "escape" << QVariant(QStringLiteral("none"));
    }

    void popupQuestionAnswers()
    {
        QFETCH(QString, how);
        QFETCH(QVariant, answer);

        QObject* dialog = ask("popupDialog", QStringLiteral("https://ads.example/win"));
        QVERIFY(dialog);
        auto* address = dialog->findChild<QObject*>(QStringLiteral("popupAddress"));
        QCOMPARE(address->property("text").toString(), QStringLiteral("https://ads.example/win"));
        end(dialog, how);
        QCOMPARE(answers(), QVariantList{answer});
    }

    void askingAgainAnswersTheEarlierQuestionAsDismissed()
    {
        QObject* dialog = ask("popupDialog", QStringLiteral("https://one.example/"));
        QVERIFY(dialog);
        QVERIFY(ask("popupDialog", QStringLiteral("https://two.example/")));
        end(dialog, QStringLiteral("allowOnceButton"));
        QCOMPARE(answers(), (QVariantList{QStringLiteral("none"), true}));
    }

    void externalAppConsent_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("consent");

        QTest::newRow("open app") << "openAppButton" << true;
        QTest::newRow("cancel") << "cancelButton" << false;
        QTest::newRow("click outside") << "outside" << false;
    }

    void externalAppConsent()
    {
        QFETCH(QString, how);
        QFETCH(bool, consent);

        QObject* dialog = ask("externalDialog", QStringLiteral("mailto:someone@example.com"));
        QVERIFY(dialog);
        QCOMPARE(dialog->property("title").toString(), QStringLiteral("Open another app?"));
        auto* prompt = dialog->findChild<QObject*>(QStringLiteral("externalAppPrompt"));
        QCOMPARE(prompt->property("text").toString(),
                 QStringLiteral("This page wants to open the mailto app. The full callback address will be passed to "
                                "that app."));
        end(dialog, how);
        QCOMPARE(answers(), QVariantList{consent});
    }

    void favoriteDialogSaves_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QStringList>("favorites");

        QTest::newRow("a single word is saved as a search, titled by its address")
            << ""
            << "kittens"
            << "saveButton" << true
            << QStringList{"https://search.example/?q=kittens | https://search.example/?q=kittens"};
        QTest::newRow("a title and a bare host")
            << " Example "
            << "example.com"
            << "saveButton" << true << QStringList{"Example | https://example.com"};
        QTest::newRow("a blank address saves nothing") << "Title"
                                                       << "   "
                                                       << "saveButton" << true << QStringList{};
        QTest::newRow("cancel saves nothing") << "Title"
                                              << "example.com"
                                              << "cancelButton" << false << QStringList{};
        QTest::newRow("dismissing saves nothing") << "Title"
                                                  << "example.com"
                                                  << "outside" << false << QStringList{};
    }

    void favoriteDialogSaves()
    {
        QFETCH(QString, title);
        QFETCH(QString, address);
        QFETCH(QString, how);
        QFETCH(bool, saved);
        QFETCH(QStringList, favorites);

        QObject* dialog = ask("favoriteDialog", QString());
        QVERIFY(dialog);
        auto* titleField = dialog->findChild<QQuickItem*>(QStringLiteral("favoriteTitleField"));
        QTRY_VERIFY(titleField->property("field").value<QQuickItem*>()->hasActiveFocus());
        for (const QChar typed : title) {
            QTest::keyClick(m_env.window(), typed.toLatin1());
        }
        dialog->findChild<QObject*>(QStringLiteral("favoriteUrlField"))->setProperty("text", address);
        end(dialog, how);
        QCOMPARE(answers(), QVariantList{saved});
        QCOMPARE(m_env.window()->property("favorites").toStringList(), favorites);
    }

    void favoriteDialogStartsFromThePresetAddress()
    {
        QObject* dialog = ask("favoriteDialog", QStringLiteral("https://preset.example/"));
        QVERIFY(dialog);
        auto* titleField = dialog->findChild<QObject*>(QStringLiteral("favoriteTitleField"));
        auto* urlField = dialog->findChild<QObject*>(QStringLiteral("favoriteUrlField"));
        QCOMPARE(urlField->property("text").toString(), QStringLiteral("https://preset.example/"));
        titleField->setProperty("text", QStringLiteral("Left over"));
        end(dialog, QStringLiteral("cancelButton"));

        QVERIFY(ask("favoriteDialog", QString()));
        QCOMPARE(titleField->property("text").toString(), QString());
        QCOMPARE(urlField->property("text").toString(), QString());
    }
};

QTEST_MAIN(TestPanelDialogs)
#include "test_panel_dialogs.moc"
