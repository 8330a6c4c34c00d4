#pragma once

#include <QGuiApplication>
#include <QUrl>
#include <QVariant>
#include <QWebEngineScript>
#include <QtTest>
#include <memory>

class QWebEnginePage;
class QWebEngineProfile;

namespace brindle::test {

// A real Qt WebEngine page without a view, in its own off-the-record profile, for running page
// scripts against fixture pages.
class WebPage {
public:
    WebPage();
    ~WebPage();

    QWebEnginePage& page() { return *m_page; }
    QWebEngineProfile& profile() { return *m_profile; }

    // Loads and waits for the load to finish; false on failure or time-out.
    bool load(const QUrl& url, int timeoutMs = 20000);
    bool setHtml(const QString& html, const QUrl& baseUrl = QUrl(QStringLiteral("http://127.0.0.1/")),
                 int timeoutMs = 20000);
    // Runs a script and waits for its result (null on time-out).
    QVariant run(const QString& script, quint32 worldId = QWebEngineScript::MainWorld, int timeoutMs = 20000);

private:
    std::unique_ptr<QWebEngineProfile> m_profile;
    std::unique_ptr<QWebEnginePage> m_page;
};

} // namespace brindle::test

// main() for tests that use WebPage: the web engine needs shared GL contexts before the
// application object exists.
#define BRINDLE_WEB_TEST_MAIN(TestClass)                                                                               \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);                                                    \
        QGuiApplication app(argc, argv);                                                                               \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
