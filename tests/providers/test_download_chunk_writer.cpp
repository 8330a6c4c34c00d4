// The writer of a download's body against real files: a body larger than what may wait for the
// disk arrives whole and in order, and a disk that refuses the bytes ends the writing.
#include "http_transfer/download_chunk_writer.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace brindle;

namespace {

constexpr int kTimeoutMs = 10000;

} // namespace

class TestDownloadChunkWriter : public QObject {
    Q_OBJECT

private slots:
    void writesAllOfALargeBodyInOrder()
    {
        QByteArray body(10 << 20, Qt::Uninitialized);
        for (qsizetype i = 0; i < body.size(); ++i) {
            body[i] = char(i % 251);
        }
        QBuffer source(&body);
        QVERIFY(source.open(QIODevice::ReadOnly));
        QTemporaryDir folder;
        QFile file(folder.filePath("body.part"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        DownloadChunkWriter writer(file);
        connect(&writer, &DownloadChunkWriter::wrote, this, [&] { writer.takeFrom(source); });
        writer.takeFrom(source);
        QVERIFY2(source.bytesAvailable() > 0, "a body this large waits in its source for the disk");
        QTRY_VERIFY_WITH_TIMEOUT(writer.written() == body.size() && writer.isIdle(), kTimeoutMs);
        file.close();
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll() == body);
    }

    void aRefusedWriteEndsTheWriting()
    {
        QFile full(QStringLiteral("/dev/full"));
        if (!full.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            QSKIP("this system has no device that is always full");
        }
        QByteArray body(3 << 20, 'b');
        QBuffer source(&body);
        QVERIFY(source.open(QIODevice::ReadOnly));
        DownloadChunkWriter writer(full);
        QSignalSpy failed(&writer, &DownloadChunkWriter::failed);
        QSignalSpy wrote(&writer, &DownloadChunkWriter::wrote);
        writer.takeFrom(source);
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, kTimeoutMs);
        QVERIFY(!failed.first().first().toString().isEmpty());
        QCOMPARE(wrote.size(), 0);
        QCOMPARE(writer.written(), 0);
        QVERIFY(writer.isIdle());
    }
};

QTEST_GUILESS_MAIN(TestDownloadChunkWriter)
#include "test_download_chunk_writer.moc"
