// The documents of the local service (service/, served by scripts/serve-service.sh): what the
// browser reads from them must pass its own parsers, or trying a remote flow against the service
// tries nothing.
#include "core/app_config.h"
#include "core/l10n_bundle.h"
#include "core/l10n_catalog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>
#include <nlohmann/json.hpp>

using namespace brindle;

namespace {

const QString kServiceDir = QStringLiteral(BRINDLE_SOURCE_DIR "/service");
// The serve script also serves the bundles that ship with the program under /l10n/.
const QString kShippedL10nDir = QStringLiteral(BRINDLE_SOURCE_DIR "/assets/l10n");
const QString kL10nPrefix = QStringLiteral("/l10n/");

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList ourLocaleFiles() { return QDir(kServiceDir + "/l10n").entryList({"*.brl10n"}, QDir::Files, QDir::Name); }

// Where the served file of an index address lies in the source tree; empty when nothing serves it.
QString servedFile(const QString& url)
{
    if (!url.startsWith(kL10nPrefix)) {
        return {};
    }
    const QString name = url.mid(kL10nPrefix.size());
    if (name.isEmpty() || name.contains(u'/')) {
        return {};
    }
    for (const QString& folder : {kServiceDir + "/l10n", kShippedL10nDir}) {
        if (QFileInfo(folder + "/" + name).isFile()) {
            return folder + "/" + name;
        }
    }
    return {};
}

// A bundle's keys, with the forms of each count as one ("blockedCount.*"): languages differ in
// how many forms a count takes.
QSet<QString> textKeys(const L10nBundle& bundle)
{
    static const QRegularExpression pluralForm(QStringLiteral(R"(\.(zero|one|two|few|many|other)\z)"));
    QSet<QString> keys;
    for (auto key = bundle.strings().keyBegin(); key != bundle.strings().keyEnd(); ++key) {
        QString text = *key;
        keys.insert(text.replace(pluralForm, QStringLiteral(".*")));
    }
    return keys;
}

QList<RemoteLocaleInfo> serviceIndex() { return parseRemoteCatalog(contents(kServiceDir + "/l10n/index.json")); }

} // namespace

class TestServiceDocuments : public QObject {
    Q_OBJECT

private slots:
    // Our own bundles and every shipped one the index offers.
    void everyOfferedBundleIsComplete_data()
    {
        QTest::addColumn<QString>("path");
        QSet<QString> paths;
        for (const QString& name : ourLocaleFiles()) {
            paths.insert(kServiceDir + "/l10n/" + name);
        }
        for (const RemoteLocaleInfo& entry : serviceIndex()) {
            if (const QString path = servedFile(entry.url); !path.isEmpty()) {
                paths.insert(path);
            }
        }
        QStringList sorted(paths.cbegin(), paths.cend());
        sorted.sort();
        for (const QString& path : sorted) {
            QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
        }
    }

    void everyOfferedBundleIsComplete()
    {
        QFETCH(QString, path);
        const L10nBundle english = L10nBundle::loadAsset(QStringLiteral("assets/l10n/en.brl10n"));
        const L10nBundle bundle = L10nBundle::parseBytes(contents(path), path);
        QCOMPARE(bundle.locale(), QFileInfo(path).completeBaseName());
        QCOMPARE(textKeys(bundle), textKeys(english));
        for (auto text = bundle.strings().cbegin(); text != bundle.strings().cend(); ++text) {
            QVERIFY2(!text.value().trimmed().isEmpty(), qPrintable(text.key()));
        }
        // The screens put the word after a number or lower it themselves: these stay as the
        // English text has them.
        QCOMPARE(bundle.t("appName"), english.t("appName"));
        QCOMPARE(bundle.t("downloading").endsWith(u'…'), english.t("downloading").endsWith(u'…'));
    }

    void indexNamesExactlyTheServedFiles()
    {
        const QList<RemoteLocaleInfo> index = serviceIndex();
        QSet<QString> named;
        for (const RemoteLocaleInfo& entry : index) {
            const QString path = servedFile(entry.url);
            QVERIFY2(!path.isEmpty(), qPrintable(entry.url + " is not served"));
            const L10nBundle bundle = L10nBundle::parseBytes(contents(path), path);
            QCOMPARE(entry.locale, bundle.locale());
            QCOMPARE(entry.name, bundle.name());
            named.insert(QFileInfo(path).fileName());
        }
        QCOMPARE(named.size(), index.size());
        // Our own files are there to be offered; at least two languages besides the shipped ones.
        const QStringList ours = ourLocaleFiles();
        QVERIFY(ours.size() >= 2);
        for (const QString& name : ours) {
            QVERIFY2(named.contains(name), qPrintable(name + " is not in the index"));
        }
    }

    // The update service's own reader is private to it; what decides "up to date" is reachable:
    // the release named for each platform is the installed one, by build number and by version.
    void updateManifestNamesTheInstalledRelease_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::newRow("linux") << QStringLiteral("linux");
        QTest::newRow("windows") << QStringLiteral("windows");
    }

    void updateManifestNamesTheInstalledRelease()
    {
        QFETCH(QString, platform);
        const QByteArray body = contents(kServiceDir + "/downloads/version.json");
        const nlohmann::json manifest = nlohmann::json::parse(body.constBegin(), body.constEnd(), nullptr, false);
        QVERIFY(manifest.is_object());
        const auto release = manifest.find(platform.toStdString());
        QVERIFY(release != manifest.end() && release->is_object());
        QVERIFY(release->value("version", nlohmann::json()).is_string());
        QCOMPARE(QString::fromStdString(release->at("version").get<std::string>()),
                 QString::fromLatin1(config::kVersion));
        QVERIFY(release->value("buildNumber", nlohmann::json()).is_number_integer());
        QCOMPARE(release->at("buildNumber").get<long long>(), config::kInstalledBuildNumber);
    }
};

QTEST_GUILESS_MAIN(TestServiceDocuments)
#include "test_service_documents.moc"
