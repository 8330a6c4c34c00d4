#include "services/windows_browser_registration.h"

#include <QtTest>

using namespace brindle;

namespace {

const QString kExecutable = QStringLiteral("C:/Program Files/Brindle/brindle.exe");

QString valueOf(const QList<RegistryValue>& values, const QString& key, const QString& name = {})
{
    for (const RegistryValue& entry : values) {
        if (entry.key.compare(key, Qt::CaseInsensitive) == 0 && entry.name == name) {
            return entry.value;
        }
    }
    return QStringLiteral("<missing>");
}

} // namespace

// The registration is written only on Windows; its shape is what Windows' default-apps page
// follows from key to key, so these check that every link in that chain is there.
class TestWindowsBrowserRegistration : public QObject {
    Q_OBJECT

private slots:
    void chainFromRegisteredApplicationsToTheProgram_data()
    {
        QTest::addColumn<QString>("association"); // key below Capabilities
        QTest::addColumn<QString>("name");
        QTest::newRow("http") << "URLAssociations"
                              << "http";
        QTest::newRow("https") << "URLAssociations"
                               << "https";
        QTest::newRow(".html") << "FileAssociations"
                               << ".html";
        QTest::newRow(".htm") << "FileAssociations"
                              << ".htm";
    }

    // RegisteredApplications names the Capabilities key, which maps the scheme or extension to a
    // program id whose open command starts this program with the address as one argument.
    void chainFromRegisteredApplicationsToTheProgram()
    {
        QFETCH(QString, association);
        QFETCH(QString, name);
        const QList<RegistryValue> values = windows_browser_registration::entries(kExecutable);
        const QString capabilities = valueOf(values, "RegisteredApplications", "Brindle");
        QVERIFY2(capabilities.startsWith("Software\\"), qPrintable(capabilities));
        const QString progId = valueOf(values, capabilities.mid(9) + "\\" + association, name);
        QVERIFY2(progId != "<missing>", qPrintable(capabilities));
        QCOMPARE(valueOf(values, "Classes\\" + progId + "\\shell\\open\\command"),
                 QString("\"C:\\Program Files\\Brindle\\brindle.exe\" \"%1\""));
    }

    // Only the URL program id may claim to be a protocol handler; an .html file is no protocol.
    void onlyTheUrlProgIdIsAProtocol()
    {
        const QList<RegistryValue> values = windows_browser_registration::entries(kExecutable);
        QCOMPARE(valueOf(values, "Classes\\BrindleURL", "URL Protocol"), QString());
        QCOMPARE(valueOf(values, "Classes\\BrindleHTML", "URL Protocol"), QString("<missing>"));
    }

    // The Start menu's browser entry starts the program without an address, and its icon is the
    // program's own.
    void startMenuClient()
    {
        const QList<RegistryValue> values = windows_browser_registration::entries(kExecutable);
        const QString client = "Clients\\StartMenuInternet\\Brindle";
        QCOMPARE(valueOf(values, client + "\\shell\\open\\command"),
                 QString("\"C:\\Program Files\\Brindle\\brindle.exe\""));
        QCOMPARE(valueOf(values, client + "\\DefaultIcon"), QString("\"C:\\Program Files\\Brindle\\brindle.exe\",0"));
        QCOMPARE(valueOf(values, client + "\\Capabilities\\StartMenu", "StartMenuInternet"), QString("Brindle"));
    }
};

QTEST_GUILESS_MAIN(TestWindowsBrowserRegistration)
#include "test_windows_browser_registration.moc"
