#pragma once

#include <QByteArrayList>
#include <QFutureWatcher>
#include <QObject>

class QFile;
class QIODevice;

namespace brindle {

// Writes a download's body to its open file on a pool thread, a batch at a time and in order, so
// that copying into the file runs beside the network's work instead of after it on the event
// loop, and a slow disk does not hold the event loop up. The buffers go round between the two
// sides, so a long download allocates nothing after its first few batches.
class DownloadChunkWriter : public QObject {
    Q_OBJECT

public:
    explicit DownloadChunkWriter(QFile& file, QObject* parent = nullptr);
    // Waits for the batch being written: once this returns the file is the caller's alone.
    ~DownloadChunkWriter() override;

    // Takes what `source` has ready, as long as not too much waits for the disk already; the
    // rest stays in `source` until the next call.
    void takeFrom(QIODevice& source);
    bool isIdle() const { return m_pendingBytes == 0; }
    qint64 written() const { return m_written; }

signals:
    // After each batch; written() has grown.
    void wrote();
    // Nothing more is written after a failure.
    void failed(const QString& message);

private:
    void startBatch();
    void endBatch();

    QFile& m_file;
    QByteArrayList m_queued;
    QByteArrayList m_writing; // the pool thread's alone while a batch runs
    QByteArrayList m_spare;
    qint64 m_pendingBytes = 0; // queued and being written
    qint64 m_written = 0;
    bool m_failed = false;
    QFutureWatcher<QString> m_batch; // the error text of the batch, empty when it was written
};

} // namespace brindle
