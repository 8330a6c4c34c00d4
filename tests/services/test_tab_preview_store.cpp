#include "core/errors.h"
#include "services/tab_preview_store.h"
#include "support/temp_profile.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace brindle;

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestTabPreviewStore : public QObject {
    Q_OBJECT

private slots:
    void savesReplacesAndIgnoresEmptyInput()
    {
        test::TempProfile profile;
        QCOMPARE(TabPreviewStore::folder(), profile.path() + "/Documents/tab_previews");
        QVERIFY(!TabPreviewStore::pathFor(4));
        TabPreviewStore::save(4, "first");
        TabPreviewStore::save(4, "second");
        QCOMPARE(*TabPreviewStore::pathFor(4), TabPreviewStore::folder() + "/4.png");
        TabPreviewStore::save(4, {});
        QCOMPARE(readAll(*TabPreviewStore::pathFor(4)), QByteArray("second"));
        TabPreviewStore::remove(4);
        QVERIFY(!TabPreviewStore::pathFor(4));
        TabPreviewStore::remove(4); // gone already: nothing to do
    }

    void removeAllLeavesSubFolders()
    {
        test::TempProfile profile;
        TabPreviewStore::save(1, "a");
        TabPreviewStore::save(2, "b");
        const QDir folder(TabPreviewStore::folder());
        QVERIFY(folder.mkpath("nested"));
        QFile nestedFile(folder.filePath("nested/keep.png"));
        QVERIFY(nestedFile.open(QIODevice::WriteOnly));
        nestedFile.close();
        TabPreviewStore::removeAll();
        QCOMPARE(folder.entryList(QDir::Files), QStringList());
        QVERIFY(QFile::exists(folder.filePath("nested/keep.png")));
    }

    void writeFailuresRaise()
    {
        test::TempProfile profile;
        QVERIFY(QDir().mkpath(TabPreviewStore::fileFor(9))); // a folder where the picture should go
        QVERIFY_THROWS_EXCEPTION(FileError, TabPreviewStore::save(9, "png"));
    }
};

QTEST_GUILESS_MAIN(TestTabPreviewStore)
#include "test_tab_preview_store.moc"
