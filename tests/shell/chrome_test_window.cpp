#include "chrome_test_window.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QWheelEvent>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

namespace brindle::test {

ChromeTestWindow::ChromeTestWindow() = default;
ChromeTestWindow::~ChromeTestWindow() = default;

void ChromeTestWindow::setDark(bool dark)
{
    m_shell.container.themeMode()->setMode(dark ? prefs::AppThemeMode::dark : prefs::AppThemeMode::light);
}

QQuickItem* ChromeTestWindow::show(const QByteArray& qml, QSize size)
{
    m_view.reset();
    m_shell.engine.clearComponentCache();
    m_view = std::make_unique<QQuickView>(&m_shell.engine, nullptr);
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->setColor(m_shell.container.theme()->desktop().canvas);
    QQmlComponent component(m_view->engine());
    component.setData(qml, QUrl(QStringLiteral("qrc:/chrome_test/Snippet.qml")));
    QObject* object = component.create();
    if (!object) {
        qWarning().noquote() << component.errorString();
        return nullptr;
    }
    m_view->setContent(component.url(), &component, object);
    m_view->resize(size);
    m_view->show();
    if (!QTest::qWaitForWindowExposed(m_view.get())) {
        return nullptr;
    }
    // The pointer starts wherever the last view left it; park it where nothing is hovered.
    leave();
    return m_view->rootObject();
}

QList<QQuickItem*> ChromeTestWindow::findWhere(const std::function<bool(QQuickItem*)>& matches) const
{
    QList<QQuickItem*> found;
    QList<QQuickItem*> pending;
    if (root()) {
        pending.append(root());
    }
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeFirst();
        if (matches(item)) {
            found.append(item);
        }
        pending.append(item->childItems());
    }
    return found;
}

QList<QQuickItem*> ChromeTestWindow::findAll(const QString& objectName) const
{
    return findWhere([&objectName](QQuickItem* item) { return item->objectName() == objectName; });
}

QQuickItem* ChromeTestWindow::find(const QString& objectName) const
{
    const QList<QQuickItem*> found = findAll(objectName);
    return found.isEmpty() ? nullptr : found.first();
}

void ChromeTestWindow::settle() const { QQuickTest::qWaitForPolish(m_view.get()); }

QPoint ChromeTestWindow::centreOf(QQuickItem* item) const
{
    settle();
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

void ChromeTestWindow::hover(QQuickItem* item) const { QTest::mouseMove(m_view.get(), centreOf(item)); }

void ChromeTestWindow::click(QQuickItem* item) const
{
    QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(item));
}

bool ChromeTestWindow::longPress(QQuickItem* item) const
{
    const QList<QQuickItem*> areas = findWhere([item](QQuickItem* candidate) {
        return candidate->inherits("QQuickMouseArea") && item->isAncestorOf(candidate);
    });
    if (areas.isEmpty()) {
        return false;
    }
    QSignalSpy held(areas.first(), SIGNAL(pressAndHold(QQuickMouseEvent*)));
    const QPoint at = centreOf(item);
    QTest::mousePress(m_view.get(), Qt::LeftButton, {}, at);
    const bool heldLongEnough = held.wait();
    QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, at);
    return heldLongEnough;
}

void ChromeTestWindow::wheel(QQuickItem* item, int angleDeltaY) const
{
    const QPoint at = centreOf(item);
    QWheelEvent event(at, m_view->mapToGlobal(at), QPoint(), QPoint(0, angleDeltaY), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(m_view.get(), &event);
}

void ChromeTestWindow::leave() const
{
    QTest::mouseMove(m_view.get(), QPoint(m_view->width() - 1, m_view->height() - 1));
}

QImage ChromeTestWindow::grab() const { return m_view->grabWindow(); }

} // namespace brindle::test
