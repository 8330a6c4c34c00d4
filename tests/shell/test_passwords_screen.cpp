// The passwords screen over a real vault controller, a real database file and an in-memory key
// store: the summary, revealing one password, locking and unlocking, a device without a key
// store, the encrypted export and its import, user names shown as their literal characters;
// and the two sign-in questions the page host asks, the save dialog and the login chooser.
#include "core/clock.h"
#include "core/paths.h"
#include "panel_test_window.h"
#include "providers/credential_vault_controller.h"
#include "services/secure_key_store.h"

#include <QDir>
#include <QQmlContext>
#include <QQmlEngineExtensionPlugin>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(BrindlePlugin)

using namespace brindle;

namespace {

// Each password derivation takes its 600,000 rounds; a few of them run per step.
constexpr int kTimeoutMs = 30000;
const QString kMasked = QStringLiteral("••••••••••••");
const QString kMasterPassword = QStringLiteral("correct horse battery");
const QString kPassphrase = QStringLiteral("export passphrase 1");
const QString kWrongPassword = QStringLiteral("wrong horse battery");

const QByteArray kScreenWindow = R"(
import QtQuick
import QtQuick.Window
import Brindle
Window {
    width: 800; height: 700
    PasswordsScreen {
        objectName: "screen"
        anchors.fill: parent
        vault: testVault
    }
}
)";

const QByteArray kQuestionsWindow = R"(
import QtQuick
import QtQuick.Window
import Brindle
Window {
    width: 600; height: 600
    property var saveAnswers: []
    property var choiceAnswers: []
    SavePasswordDialog {
        objectName: "saveDialog"
        onAnswered: function (save) { saveAnswers = saveAnswers.concat([save]) }
    }
    ChooseLoginSheet {
        objectName: "chooseSheet"
        anchors.fill: parent
        onAnswered: function (index) { choiceAnswers = choiceAnswers.concat([index]) }
    }
}
)";

} // namespace

class TestPasswordsScreen : public QObject {
    Q_OBJECT

    std::unique_ptr<test::PanelTestWindow> m_env;
    std::unique_ptr<InMemoryKeyStore> m_keys;
    std::unique_ptr<CredentialVaultController> m_vault;

    const CredentialVaultState& vaultState() const { return m_vault->state(); }

    QList<QQuickItem*> shownItems(const QString& objectName) const
    {
        QList<QQuickItem*> items =
            m_env->visualItems([&](QQuickItem* item) { return item->objectName() == objectName && item->isVisible(); });
        std::stable_sort(items.begin(), items.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->mapToScene({0, 0}).y() < b->mapToScene({0, 0}).y();
        });
        return items;
    }

    QQuickItem* shown(const QString& objectName) const { return shownItems(objectName).value(0); }

    QString shownText(const QString& objectName) const
    {
        QQuickItem* item = shown(objectName);
        return item ? item->property("text").toString() : QString();
    }

    QStringList shownTexts(const QString& objectName) const
    {
        QStringList texts;
        for (QQuickItem* item : shownItems(objectName)) {
            texts << item->property("text").toString();
        }
        return texts;
    }

    // Every text on screen, the toasts' and the dialogs' included.
    QStringList allTexts() const
    {
        QStringList texts;
        const auto visibleText = [](QQuickItem* item) { return item->inherits("QQuickText") && item->isVisible(); };
        for (QQuickItem* text : m_env->visualItems(visibleText)) {
            texts << text->property("text").toString();
        }
        return texts;
    }

    bool idle() const { return !m_vault->busy(); }

    // Opens the vault as the program's first start would, with the given logins saved.
    void openVaultWith(const QStringList& usernames)
    {
        // One second apart, so that "newest first" has one answer.
        qint64 now = 1'700'000'000'000;
        Clock::set([&now] { return now += 1000; });
        m_vault->initialize();
        QTRY_VERIFY_WITH_TIMEOUT(vaultState().initialized && idle(), kTimeoutMs);
        QVERIFY(!vaultState().locked);
        for (const QString& name : usernames) {
            QVERIFY(
                m_vault->save(QUrl(QStringLiteral("https://site.example/login")), name, name + QStringLiteral("-pw")));
        }
        Clock::reset();
    }

    void showScreen()
    {
        m_env->engine().rootContext()->setContextProperty(QStringLiteral("testVault"), m_vault.get());
        QVERIFY(m_env->show(kScreenWindow));
        QTRY_VERIFY_WITH_TIMEOUT(vaultState().initialized && idle(), kTimeoutMs);
    }

    // Key by key into the focused field, as the keyboard would (the texts here are ASCII).
    void type(const QString& text) const
    {
        for (const QChar c : text) {
            QTest::keyClick(m_env->window(), c.toLatin1());
        }
    }

    // Types into the dialog with that title, which must be open, and answers it with its main
    // button or with Enter in the field.
    void answerDialog(const QString& title, const QString& text, bool pressEnter = false)
    {
        QTRY_VERIFY(allTexts().contains(title));
        type(text);
        if (pressEnter) {
            QTest::keyClick(m_env->window(), Qt::Key_Return);
            return;
        }
        QQuickItem* submit = shown(QStringLiteral("submitButton"));
        QVERIFY(submit);
        m_env->click(submit);
    }

    QStringList exportFiles() const
    {
        return QDir(Paths::documentsDir()).entryList({QStringLiteral("*.brvault")}, QDir::Files);
    }

private slots:
    void init()
    {
        m_env = std::make_unique<test::PanelTestWindow>();
        m_keys = std::make_unique<InMemoryKeyStore>();
        m_vault = std::make_unique<CredentialVaultController>(*m_keys);
    }

    void cleanup()
    {
        Clock::reset();
        // The window goes before the vault it shows.
        m_env.reset();
        QTRY_VERIFY_WITH_TIMEOUT(idle(), kTimeoutMs);
        m_vault.reset();
        m_keys.reset();
    }

    void summaryCountsTheLogins_data()
    {
        QTest::addColumn<QStringList>("usernames");
        QTest::addColumn<QString>("summary");

        QTest::newRow("none") << QStringList() << "0 saved logins";
        QTest::newRow("one") << QStringList{"ann"} << "1 saved login";
        QTest::newRow("two") << QStringList{"ann", "bob"} << "2 saved logins";
    }

    void summaryCountsTheLogins()
    {
        QFETCH(QStringList, usernames);
        QFETCH(QString, summary);

        openVaultWith(usernames);
        showScreen();
        QTRY_COMPARE(shownText(QStringLiteral("passwordsSummary")), summary);
        QCOMPARE(shownText(QStringLiteral("passwordsProtection")), QStringLiteral("Protected by this device"));
        QCOMPARE(shownItems(QStringLiteral("loginCard")).size(), usernames.size());
        QCOMPARE(shown(QStringLiteral("passwordsEmpty")) != nullptr, usernames.isEmpty());
        QVERIFY(shown(QStringLiteral("lockButton")));
        QVERIFY(!shown(QStringLiteral("lockedPanel")));
    }

    // Newest first: bob's card is on top. Revealing it leaves ann's masked; locking and
    // unlocking keeps what was revealed while the screen stays open.
    void revealShowsOnePasswordAndSurvivesLocking()
    {
        openVaultWith({QStringLiteral("ann"), QStringLiteral("bob")});
        m_vault->configureMasterPassword(kMasterPassword);
        QTRY_VERIFY_WITH_TIMEOUT(idle() && vaultState().hasMasterPassword, kTimeoutMs);
        showScreen();
        QTRY_COMPARE(shownTexts(QStringLiteral("loginUsername")), QStringList({"bob", "ann"}));
        QCOMPARE(shownTexts(QStringLiteral("loginPassword")), QStringList({kMasked, kMasked}));
        QCOMPARE(shownTexts(QStringLiteral("loginHost")), QStringList({"site.example", "site.example"}));

        m_env->click(shownItems(QStringLiteral("revealButton")).first());
        QTRY_COMPARE(shownTexts(QStringLiteral("loginPassword")), QStringList({"bob-pw", kMasked}));
        QCOMPARE(shownItems(QStringLiteral("revealButton")).first()->property("tooltip").toString(),
                 QStringLiteral("Hide password"));

        // The lock empties the list at once and offers to unlock.
        m_env->click(shown(QStringLiteral("lockButton")));
        QVERIFY(vaultState().locked);
        QTRY_VERIFY(shown(QStringLiteral("lockedPanel")));
        QVERIFY(shownItems(QStringLiteral("loginCard")).isEmpty());
        QVERIFY(!shown(QStringLiteral("lockButton")));
        QCOMPARE(shownText(QStringLiteral("lockedHeading")), QStringLiteral("Your password vault is locked"));
        QCOMPARE(shownText(QStringLiteral("lockedAction")), QStringLiteral("Unlock vault"));

        // A wrong password: the error toast, still locked.
        m_env->click(shown(QStringLiteral("lockedAction")));
        answerDialog(QStringLiteral("Unlock passwords"), kWrongPassword);
        QTRY_VERIFY_WITH_TIMEOUT(
            allTexts().contains(QStringLiteral("Authentication failed: wrong key or damaged data")), kTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(idle(), kTimeoutMs);
        QVERIFY(vaultState().locked);
        QVERIFY(shown(QStringLiteral("lockedPanel")));
        QCOMPARE(shownText(QStringLiteral("vaultError")), QStringLiteral("Could not unlock the password vault"));

        // The right one, with Enter: the list is back with bob's password still shown.
        m_env->click(shown(QStringLiteral("lockedAction")));
        answerDialog(QStringLiteral("Unlock passwords"), kMasterPassword, true);
        QTRY_VERIFY_WITH_TIMEOUT(!vaultState().locked && idle(), kTimeoutMs);
        QTRY_COMPARE(shownTexts(QStringLiteral("loginPassword")), QStringList({"bob-pw", kMasked}));
    }

    // Without a key store the vault waits for a master password; a short one is refused with
    // the vault's own message, a long enough one opens the vault.
    void deviceWithoutKeyStoreAsksForAMasterPassword()
    {
        m_keys->setAvailable(false);
        showScreen();
        QTRY_VERIFY(shown(QStringLiteral("lockedPanel")));
        QCOMPARE(shownText(QStringLiteral("lockedHeading")),
                 QStringLiteral("A master password is required on this device"));
        QCOMPARE(shownText(QStringLiteral("lockedAction")), QStringLiteral("Create master password"));

        m_env->click(shown(QStringLiteral("lockedAction")));
        answerDialog(QStringLiteral("Set master password"), QStringLiteral("too short"));
        QTRY_VERIFY_WITH_TIMEOUT(
            allTexts().contains(QStringLiteral("Master password must contain at least 10 characters")), kTimeoutMs);
        QVERIFY(vaultState().locked);

        m_env->click(shown(QStringLiteral("lockedAction")));
        answerDialog(QStringLiteral("Set master password"), kMasterPassword);
        QTRY_VERIFY_WITH_TIMEOUT(!vaultState().locked && idle(), kTimeoutMs);
        QTRY_COMPARE(shownText(QStringLiteral("passwordsSummary")), QStringLiteral("0 saved logins"));
        QCOMPARE(shownText(QStringLiteral("passwordsProtection")), QStringLiteral("Protected by your master password"));
    }

    // The export lands in the documents folder; importing it back restores a changed password
    // without adding rows, and a wrong passphrase imports nothing.
    void exportAndImportRoundTrip()
    {
        openVaultWith({QStringLiteral("ann"), QStringLiteral("bob")});
        showScreen();
        QVERIFY(exportFiles().isEmpty());

        m_env->click(shown(QStringLiteral("exportButton")));
        answerDialog(QStringLiteral("Encrypt password export"), kPassphrase);
        QTRY_COMPARE_WITH_TIMEOUT(exportFiles().size(), 1, kTimeoutMs);
        const QString file = exportFiles().first();
        QVERIFY2(file.startsWith(QStringLiteral("brindlebrowser-passwords-")), qPrintable(file));
        const QString path = Paths::documentsDir() + QLatin1Char('/') + file;
        QTRY_VERIFY(allTexts().contains(QStringLiteral("Saved to ") + path));
        QCOMPARE(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
                 QFileDevice::Permissions());

        QVERIFY(m_vault->save(QUrl(QStringLiteral("https://site.example")), QStringLiteral("ann"),
                              QStringLiteral("changed")));
        QVERIFY(QMetaObject::invokeMethod(m_env->find<QObject>(QStringLiteral("screen")), "importChosen",
                                          Q_ARG(QVariant, QUrl::fromLocalFile(path))));
        answerDialog(QStringLiteral("Unlock password export"), kPassphrase, true);
        QTRY_VERIFY_WITH_TIMEOUT(allTexts().contains(QStringLiteral("Passwords imported securely.")), kTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(idle(), kTimeoutMs);
        QCOMPARE(vaultState().entries.size(), 2);
        QTRY_COMPARE(shownText(QStringLiteral("passwordsSummary")), QStringLiteral("2 saved logins"));
        for (const SavedCredential& login : vaultState().entries) {
            QCOMPARE(login.password, login.username + QStringLiteral("-pw"));
        }

        m_vault->remove(vaultState().entries.first().id);
        QTRY_COMPARE(shownText(QStringLiteral("passwordsSummary")), QStringLiteral("1 saved login"));
        QVERIFY(QMetaObject::invokeMethod(m_env->find<QObject>(QStringLiteral("screen")), "importChosen",
                                          Q_ARG(QVariant, QUrl::fromLocalFile(path))));
        answerDialog(QStringLiteral("Unlock password export"), QStringLiteral("not the passphrase"));
        QTRY_VERIFY_WITH_TIMEOUT(
            allTexts().contains(QStringLiteral("Authentication failed: wrong key or damaged data")), kTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(idle(), kTimeoutMs);
        QCOMPARE(vaultState().entries.size(), 1);
        QCOMPARE(exportFiles().size(), 1);
    }

    // A passphrase the vault refuses writes no file; a file that cannot be read says why.
    void failedExportWritesNothingAndUnreadableImportSaysSo()
    {
        openVaultWith({QStringLiteral("ann")});
        showScreen();

        m_env->click(shown(QStringLiteral("exportButton")));
        answerDialog(QStringLiteral("Encrypt password export"), QStringLiteral("short"));
        QTRY_VERIFY_WITH_TIMEOUT(
            allTexts().contains(QStringLiteral("Master password must contain at least 10 characters")), kTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(idle(), kTimeoutMs);
        QVERIFY(exportFiles().isEmpty());

        const QString missing = Paths::documentsDir() + QStringLiteral("/missing.brvault");
        QVERIFY(QMetaObject::invokeMethod(m_env->find<QObject>(QStringLiteral("screen")), "importChosen",
                                          Q_ARG(QVariant, QUrl::fromLocalFile(missing))));
        answerDialog(QStringLiteral("Unlock password export"), kPassphrase);
        QTRY_VERIFY(allTexts().contains(QStringLiteral("No such file or directory")));
        QCOMPARE(vaultState().entries.size(), 1);
    }

    void cancelledQuestionsChangeNothing()
    {
        openVaultWith({QStringLiteral("ann")});
        showScreen();
        const QStringList before = allTexts();

        m_env->click(shown(QStringLiteral("exportButton")));
        QTRY_VERIFY(allTexts().contains(QStringLiteral("Encrypt password export")));
        type(kPassphrase);
        m_env->click(shown(QStringLiteral("cancelButton")));
        QTRY_VERIFY(!allTexts().contains(QStringLiteral("Encrypt password export")));

        m_env->click(shown(QStringLiteral("masterKeyButton")));
        QTRY_VERIFY(allTexts().contains(QStringLiteral("Set master password")));
        QTest::keyClick(m_env->window(), Qt::Key_Escape);
        QTRY_VERIFY(!allTexts().contains(QStringLiteral("Set master password")));

        QVERIFY(idle());
        QVERIFY(exportFiles().isEmpty());
        QVERIFY(!vaultState().hasMasterPassword);
        QCOMPARE(allTexts(), before);
    }

    void userNamesAreShownLiterally()
    {
        openVaultWith({QStringLiteral("<b>x</b>")});
        showScreen();
        QTRY_VERIFY(shown(QStringLiteral("loginUsername")));
        QQuickItem* name = shown(QStringLiteral("loginUsername"));
        QCOMPARE(name->property("text").toString(), QStringLiteral("<b>x</b>"));
        QCOMPARE(name->property("textFormat").toInt(), 0); // Text.PlainText
    }

    void deleteRemovesTheLoginAtOnce()
    {
        openVaultWith({QStringLiteral("ann"), QStringLiteral("bob")});
        showScreen();
        QTRY_COMPARE(shownTexts(QStringLiteral("loginUsername")), QStringList({"bob", "ann"}));
        m_env->click(shownItems(QStringLiteral("deleteButton")).first());
        QTRY_COMPARE(shownTexts(QStringLiteral("loginUsername")), QStringList({"ann"}));
        QCOMPARE(vaultState().entries.size(), 1);
    }

    void saveDialogAnswers_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("save");

        QTest::newRow("Save") << "saveButton" << true;
        QTest::newRow("Not now") << "notNowButton" << false;
        QTest::newRow("Escape") << "escape" << false;
    }

    void saveDialogAnswers()
    {
        QFETCH(QString, how);
        QFETCH(bool, save);

        QVERIFY(m_env->show(kQuestionsWindow));
        QObject* dialog = m_env->find<QObject>(QStringLiteral("saveDialog"));
        QVERIFY(QMetaObject::invokeMethod(dialog, "ask", Q_ARG(QVariant, QStringLiteral("<i>bank</i>.example")),
                                          Q_ARG(QVariant, QStringLiteral("<b>ann</b>"))));
        QTRY_VERIFY(allTexts().contains(QStringLiteral("Save password?")));
        QCOMPARE(shownText(QStringLiteral("saveHost")), QStringLiteral("<i>bank</i>.example"));
        QCOMPARE(shownText(QStringLiteral("saveUsername")), QStringLiteral("<b>ann</b>"));
        QVERIFY(allTexts().contains(QStringLiteral(
            "Saved passwords are encrypted locally. Page scripts can read a password after it is filled.")));

        if (how == QLatin1String("escape")) {
            QTest::keyClick(m_env->window(), Qt::Key_Escape);
        } else {
            m_env->click(shown(how));
        }
        QTRY_COMPARE(m_env->window()->property("saveAnswers").toList(), QVariantList({save}));
    }

    void chooseLoginSheetAnswers_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("index");

        QTest::newRow("second row") << "row" << 1;
        QTest::newRow("outside the sheet") << "outside" << -1;
        QTest::newRow("Escape") << "escape" << -1;
    }

    void chooseLoginSheetAnswers()
    {
        QFETCH(QString, how);
        QFETCH(int, index);

        QVERIFY(m_env->show(kQuestionsWindow));
        QObject* sheet = m_env->find<QObject>(QStringLiteral("chooseSheet"));
        sheet->setProperty("origin", QStringLiteral("https://site.example"));
        QVERIFY(QMetaObject::invokeMethod(sheet, "ask", Q_ARG(QVariant, QStringList({"ann", "<b>bob</b>"}))));
        QTRY_VERIFY(allTexts().contains(QStringLiteral("Choose a saved login")));
        QTRY_COMPARE(sheet->property("isOpen").toBool(), true);
        QCOMPARE(shownTexts(QStringLiteral("loginChoiceName")), QStringList({"ann", "<b>bob</b>"}));

        // Once the sheet has slid in, as the user would see it.
        QQuickItem* panel = shown(QStringLiteral("bottomSheetPanel"));
        QTRY_COMPARE(panel->y() + panel->height(), m_env->window()->height() * 1.0);
        if (how == QLatin1String("row")) {
            m_env->click(shownItems(QStringLiteral("loginChoice")).at(1));
        } else if (how == QLatin1String("outside")) {
            m_env->clickAt(QPointF(10, 10));
        } else {
            QTest::keyClick(m_env->window(), Qt::Key_Escape);
        }
        QTRY_COMPARE(m_env->window()->property("choiceAnswers").toList(), QVariantList({index}));
        QVERIFY(!sheet->property("visible").toBool());
    }
};

QTEST_MAIN(TestPasswordsScreen)
#include "test_passwords_screen.moc"
