#include "web_page.h"

#include <QEventLoop>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>

namespace brindle::test {
namespace {

bool waitForLoad(QWebEnginePage& page, int timeoutMs)
{
    QEventLoop loop;
    bool ok = false;
    QObject::connect(&page, &QWebEnginePage::loadFinished, &loop, [&](bool finished) {
        ok = finished;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return ok;
}

} // namespace

WebPage::WebPage()
    : m_profile(std::make_unique<QWebEngineProfile>()), m_page(std::make_unique<QWebEnginePage>(m_profile.get()))
{
}

WebPage::~WebPage()
{
    m_page.reset(); // the page must go before its profile
    m_profile.reset();
}

bool WebPage::load(const QUrl& url, int timeoutMs)
{
    m_page->load(url);
    return waitForLoad(*m_page, timeoutMs);
}

bool WebPage::setHtml(const QString& html, const QUrl& baseUrl, int timeoutMs)
{
    m_page->setHtml(html, baseUrl);
    return waitForLoad(*m_page, timeoutMs);
}

QVariant WebPage::run(const QString& script, quint32 worldId, int timeoutMs)
{
    QEventLoop loop;
    QVariant result;
    bool done = false;
    m_page->runJavaScript(script, worldId, [&](const QVariant& value) {
        result = value;
        done = true;
        loop.quit();
    });
    if (!done) {
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return result;
}

} // namespace brindle::test
