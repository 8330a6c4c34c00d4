// Removing a favourite in the whole browser, in both layouts: its menu (a long press on the
// phone board's row, a right click on the desktop tile) removes it from the database at once,
// and the toast's Undo puts the same row back in the same place.
#include "core/local_db.h"
#include "running_browser.h"
#include "support/temp_profile.h"

#include <QQmlEngineExtensionPlugin>
#include <QtTest>

// Drives one running browser window with synthetic mouse input and checks each step against both
// the database and the items on screen. A single profile and app serve every data row, so a row
// has to end with the three favourites it began with, or the next one stops at its opening count.
// The middle favourite is the one removed, because a row restored at either end of the list would
// then fail the checks at index 1.
Q_IMPORT_QML_PLUGIN(BrindlePlugin)

using namespace brindle;
using test::kTimeoutMs;

class TestFavoriteRemoval : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempProfile> m_profile;
    // Declared after the profile, so it is destroyed first even if cleanup never runs.
    std::unique_ptr<test::RunningBrowser> m_app;

    // Returns the first shown match, where an empty text accepts any item. Null when nothing
    // matches lets the QTRY checks keep polling until the item appears.
    QQuickItem* shownItem(const char* name, const QString& text = {}) const
    {
        for (QQuickItem* item : m_app->shownItems(name)) {
            if (text.isEmpty() || item->property("text").toString() == text) {
                return item;
            }
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        m_profile = std::make_unique<test::TempProfile>();
        m_app = std::make_unique<test::RunningBrowser>();
        QVERIFY(m_app->window);
        QTRY_VERIFY_WITH_TIMEOUT(m_app->shell() && m_app->shell()->property("hasActiveTab").toBool(), kTimeoutMs);
        QVERIFY(QTest::qWaitForWindowExposed(m_app->window));
        LocalDb::addFavorite("Third", "https://third.example/");
        // The row above was written straight to the database, so the running model has to be told
        // to read it again.
        m_app->container.favorites()->reload();
    }

    void removeAndUndo_data()
    {
        QTest::addColumn<bool>("phone");
        QTest::addColumn<QByteArray>("favoriteItem");
        QTest::newRow("phone, long press") << true << QByteArray("phoneFavoriteRow");
        QTest::newRow("desktop, right click") << false << QByteArray("favoriteWell");
    }

    void removeAndUndo()
    {
        QFETCH(bool, phone);
        QFETCH(QByteArray, favoriteItem);
        m_app->window->resize(phone ? 430 : 1200, 860);
        QTRY_VERIFY(m_app->shown(phone ? "phoneHomeBoard" : "homePanel"));
        const QList<FavoriteRow> before = LocalDb::listFavorites();
        QCOMPARE(before.size(), 3);

        QList<QQuickItem*> rows;
        // The assignment sits inside the macro so that each poll fetches the items afresh.
        QTRY_COMPARE((rows = m_app->shownItems(favoriteItem.constData())).size(), 3);
        // Layouts settle during polish, so a position taken earlier could send the press to the
        // wrong place.
        QVERIFY(QQuickTest::qWaitForPolish(m_app->window));
        const QPoint middle =
            rows.at(1)->mapToScene(QPointF(rows.at(1)->width() / 2, rows.at(1)->height() / 2)).toPoint();
        QQuickItem* remove = nullptr;
        if (phone) {
            // The button stays down until the menu shows; a click would release at once and never
            // become a long press.
            QTest::mousePress(m_app->window, Qt::LeftButton, {}, middle);
            QTRY_VERIFY((remove = shownItem("favoriteMenuItem", "Remove")));
            QTest::mouseRelease(m_app->window, Qt::LeftButton, {}, middle);
        } else {
            QTest::mouseClick(m_app->window, Qt::RightButton, {}, middle);
            QTRY_VERIFY((remove = shownItem("favoriteMenuItem", "Remove")));
        }
        QCOMPARE(LocalDb::listFavorites().size(), 3); // the menu alone removes nothing
        m_app->clickAt(remove, 0.5);
        QTRY_COMPARE(LocalDb::listFavorites().size(), 2);
        // The former third row has moved up to index 1.
        QVERIFY(LocalDb::listFavorites().at(1).id != before.at(1).id);

        const QString message = QStringLiteral("Removed ") + before.at(1).title;
        // Searches the visual tree breadth first by text, from the window's content item down.
        const auto messageShown = [&] {
            QList<QQuickItem*> pending{m_app->window->contentItem()};
            while (!pending.isEmpty()) {
                QQuickItem* item = pending.takeFirst();
                if (item->isVisible() && item->property("text").toString() == message) {
                    return true;
                }
                pending << item->childItems();
            }
            return false;
        };
        QTRY_VERIFY(messageShown());
        QTRY_VERIFY(shownItem("toastActionButton"));
        m_app->clickAt(shownItem("toastActionButton"), 0.5);
        QTRY_COMPARE(LocalDb::listFavorites().size(), 3);
        const FavoriteRow restored = LocalDb::listFavorites().at(1);
        QCOMPARE(restored.id, before.at(1).id);
        QCOMPARE(restored.title, before.at(1).title);
        QCOMPARE(restored.url, before.at(1).url);
        // The database is already back to three here; this waits for the view to follow.
        QTRY_COMPARE(m_app->shownItems(favoriteItem.constData()).size(), 3);
    }

    void cleanupTestCase()
    {
        // The app goes before the profile it was started on.
        m_app.reset();
        m_profile.reset();
    }
};

int main(int argc, char** argv) { return test::runBrowserTest<TestFavoriteRemoval>(argc, argv); }

#include "test_favorite_removal.moc"
