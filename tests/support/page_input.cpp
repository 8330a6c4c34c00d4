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

// How many real events of the type the top document has heard since the probe was installed
// in it (-1 before that).
int PageInput::heard(const QString& type)
{
    return m_page
        .run(QStringLiteral("window.__pageInputHeard ? (window.__pageInputHeard['%1'] || 0) : -1").arg(type),
             QWebEngineScript::ApplicationWorld)
        .toInt();
}

QWidget* PageInput::input()
{
    if (!QTest::qWaitFor([this] { return m_view->focusProxy() != nullptr; })) {
        return nullptr;
    }
    // Counted in a listener of the window that runs before any of the document's.
    m_page.run(QStringLiteral("if (!window.__pageInputHeard) {"
                              "  window.__pageInputHeard = {};"
                              "  ['mousemove', 'click', 'keydown'].forEach(function (type) {"
                              "    addEventListener(type, function (e) {"
                              "      if (e.isTrusted) __pageInputHeard[type] = (__pageInputHeard[type] || 0) + 1;"
                              "    }, true);"
                              "  });"
                              "}"),
               QWebEngineScript::ApplicationWorld);
    // The engine drops input for a new document until that document is on screen. Moving the
    // pointer does nothing a test looks at, so it is repeated until the page hears it.
    QWidget* proxy = m_view->focusProxy();
    const int before = heard(QStringLiteral("mousemove"));
    int moves = 0;
    const bool ready = QTest::qWaitFor([&] {
        QTest::mouseMove(proxy, QPoint(1 + ++moves % 2, 1));
        return heard(QStringLiteral("mousemove")) > before;
    });
    return ready ? proxy : nullptr;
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
    const int before = heard(QStringLiteral("click"));
    QTest::mouseClick(target, Qt::LeftButton, {},
                      QPoint(qRound(middle.at(0).toDouble()), qRound(middle.at(1).toDouble())));
    return QTest::qWaitFor([&] { return heard(QStringLiteral("click")) > before; });
}

bool PageInput::press(Qt::Key key)
{
    QWidget* target = input();
    if (!target) {
        return false;
    }
    const int before = heard(QStringLiteral("keydown"));
    QTest::keyClick(target, key);
    return QTest::qWaitFor([&] { return heard(QStringLiteral("keydown")) > before; });
}

} // namespace brindle::test
