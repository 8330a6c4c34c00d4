#include "panel_test_window.h"

#include "core/l10n_bundle.h"

#include <QQmlComponent>
#include <QtTest>

namespace brindle::test {

PanelTestWindow::PanelTestWindow()
{
    m_shell.container.installL10n(L10nBundle::loadAsset(QStringLiteral(":/assets/l10n/en.brl10n")));
}

PanelTestWindow::~PanelTestWindow() = default;

QQuickWindow* PanelTestWindow::show(const QByteArray& qml)
{
    m_window.reset();
    QQmlComponent component(&m_shell.engine);
    component.setData(qml, QUrl(QStringLiteral("qrc:/panel_test_window.qml")));
    m_window.reset(qobject_cast<QQuickWindow*>(component.create()));
    if (!m_window) {
        qWarning("%s", qPrintable(component.errorString()));
        return nullptr;
    }
    m_window->show();
    return QTest::qWaitForWindowExposed(m_window.get()) ? m_window.get() : nullptr;
}

QList<QQuickItem*> PanelTestWindow::visualItems(const std::function<bool(QQuickItem*)>& matches) const
{
    QList<QQuickItem*> found;
    QList<QQuickItem*> pending;
    if (m_window) {
        pending << m_window->contentItem();
    }
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeFirst();
        if (matches(item)) {
            found << item;
        }
        pending << item->childItems();
    }
    return found;
}

QList<QQuickItem*> PanelTestWindow::visualItems(const QString& objectName) const
{
    return visualItems([&](QQuickItem* item) { return item->objectName() == objectName; });
}

void PanelTestWindow::click(QQuickItem* item, Qt::MouseButton button) const
{
    clickAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)), button);
}

void PanelTestWindow::clickAt(QPointF scenePoint, Qt::MouseButton button) const
{
    QTest::mouseClick(m_window.get(), button, {}, scenePoint.toPoint());
}

} // namespace brindle::test
