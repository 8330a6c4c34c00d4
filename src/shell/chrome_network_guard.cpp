#include "chrome_network_guard.h"

#include "core/paths.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlEngine>
#include <QTimer>
#include <algorithm>

namespace brindle {
namespace {

// A reply that fails at once without a socket ever being opened.
class RefusedReply : public QNetworkReply {
public:
    RefusedReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request, QObject* parent)
        : QNetworkReply(parent)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(operation);
        setOpenMode(QIODevice::ReadOnly);
        setFinished(true);
        const QString text =
            QStringLiteral("The browser's own screens do not load %1").arg(request.url().toDisplayString());
        setError(QNetworkReply::ContentAccessDenied, text);
        // The caller connects after createRequest returns, so the outcome is announced later.
        QTimer::singleShot(0, this, [this] {
            emit errorOccurred(QNetworkReply::ContentAccessDenied);
            emit finished();
        });
    }

    void abort() override {}

protected:
    qint64 readData(char*, qint64) override { return -1; }
};

class ChromeNetworkAccessManager : public QNetworkAccessManager {
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request, QIODevice* data) override
    {
        if (chromeMayLoad(request.url(), localRoots())) {
            return QNetworkAccessManager::createRequest(operation, request, data);
        }
        return new RefusedReply(operation, request, this);
    }

private:
    // Read per request: tests switch profiles while the process lives.
    static QStringList localRoots() { return {Paths::appSupportDir(), Paths::cacheDir()}; }
};

class ChromeNetworkAccessFactory : public QQmlNetworkAccessManagerFactory {
public:
    QNetworkAccessManager* create(QObject* parent) override { return new ChromeNetworkAccessManager(parent); }
};

bool isUnder(const QString& path, const QString& root)
{
    const QString cleanRoot = QDir::cleanPath(root);
    return !cleanRoot.isEmpty() && path.startsWith(cleanRoot + QLatin1Char('/'));
}

} // namespace

bool chromeMayLoad(const QUrl& url, const QStringList& localRoots)
{
    if (!url.isValid()) {
        return false;
    }
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("qrc")) {
        return true;
    }
    if (scheme != QLatin1String("file") || !url.host().isEmpty()) {
        return false;
    }
    const QString path = QDir::cleanPath(url.toLocalFile());
    return std::any_of(localRoots.begin(), localRoots.end(),
                       [&path](const QString& root) { return isUnder(path, root); });
}

void installChromeNetworkGuard(QQmlEngine* engine)
{
    // The engine does not own its factory; one for the whole process outlives every engine.
    static ChromeNetworkAccessFactory factory;
    engine->setNetworkAccessManagerFactory(&factory);
}

} // namespace brindle
