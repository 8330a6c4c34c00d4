#include "page_input.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPoint>
#include <QTest>
#include <QWebEngineView>

namespace brindle::test {
namespace {

// Wide and tall enough for every fixture page without scrolling.
constexpr QSize kViewSize(1000, 700);

} // namespace

PageInput::PageInput(WebPage& page) : m_page(page), m_view(std::make_unique<QWebEngineView>())
{
    m_view->setPage(&page.page());
    m_view->resize(kViewSize);
    m_view->show();
}

PageInput::~PageInput() = default;

QWidget* PageInput::input()
{
    // The view takes input through the widget that the engine gives it once the page renders,
    // and the engine drops input for a new document until that document is on screen. Moving the
    // pointer does nothing a test looks at, so it is repeated until the page hears it.
    if (!QTest::qWaitFor([this] { return m_view->focusProxy() != nullptr; })) {
        return nullptr;
    }
    QWidget* proxy = m_view->focusProxy();
    m_page.run(QStringLiteral("if (!window.__pageInputProbe) {"
                              "  window.__pageInputProbe = true;"
                              "  addEventListener('mousemove', function (e) {"
                              "    if (e.isTrusted) window.__pageInputHeard = true;"
                              "  }, true);"
                              "}"
                              "window.__pageInputHeard = false;"),
               QWebEngineScript::ApplicationWorld);
    int moves = 0;
    const bool heard = QTest::qWaitFor([&] {
        QTest::mouseMove(proxy, QPoint(1 + ++moves % 2, 1));
        return m_page.run(QStringLiteral("window.__pageInputHeard"), QWebEngineScript::ApplicationWorld).toBool();
    });
    return heard ? proxy : nullptr;
}

bool PageInput::click(const QString& selector)
{
    // Measured in the isolated world, whose DOM functions the page cannot redefine; a page at
    // zoom 1 in an offscreen view has one CSS pixel per view pixel.
    const QString quoted = QString::fromUtf8(QJsonDocument(QJsonArray{selector}).toJson(QJsonDocument::Compact));
    const QVariantList middle =
        m_page
            .run(QStringLiteral("(function (e) { if (!e) return [];"
                                " var r = e.getBoundingClientRect(); if (!r.width || !r.height) return [];"
                                " return [r.left + r.width / 2, r.top + r.height / 2]; })"
                                "(document.querySelector(%1[0]))")
                     .arg(quoted),
                 QWebEngineScript::ApplicationWorld)
            .toList();
    QWidget* target = input();
    if (middle.size() != 2 || !target) {
        return false;
    }
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(qRound(middle.at(0).toDouble()), qRound(middle.at(1).toDouble())));
    return true;
}

bool PageInput::press(Qt::Key key)
{
    QWidget* target = input();
    if (!target) {
        return false;
    }
    QTest::keyClick(target, key);
    return true;
}

} // namespace brindle::test
