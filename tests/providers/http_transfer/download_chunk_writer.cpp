#include "download_chunk_writer.h"

#include <QFile>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <numeric>

namespace brindle {
namespace {

// What may wait for the disk; beyond it the body stays in the network layer, which stops
// reading the socket, so a slow disk slows the transfer down instead of filling memory.
constexpr qint64 kUnwrittenBytes = 2 << 20;
// One read from the source: about what a network reply holds at most.
constexpr qint64 kPieceBytes = 1 << 20;
// Enough buffers to go round when the pieces are whole; more would only be memory kept.
constexpr qsizetype kSpareBuffers = kUnwrittenBytes / kPieceBytes + 1;

} // namespace

DownloadChunkWriter::DownloadChunkWriter(QFile& file, QObject* parent) : QObject(parent), m_file(file)
{
    connect(&m_batch, &QFutureWatcher<QString>::finished, this, &DownloadChunkWriter::endBatch);
}

DownloadChunkWriter::~DownloadChunkWriter()
{
    m_batch.disconnect(this);
    m_batch.waitForFinished();
}

void DownloadChunkWriter::takeFrom(QIODevice& source)
{
    while (!m_failed && m_pendingBytes < kUnwrittenBytes && source.bytesAvailable() > 0) {
        QByteArray piece = m_spare.isEmpty() ? QByteArray() : m_spare.takeLast();
        piece.resize(std::min(source.bytesAvailable(), kPieceBytes));
        const qint64 read = source.read(piece.data(), piece.size());
        if (read <= 0) {
            m_spare.append(piece);
            break;
        }
        piece.resize(read);
        m_pendingBytes += read;
        m_queued.append(std::move(piece));
    }
    if (m_writing.isEmpty() && !m_queued.isEmpty()) {
        startBatch();
    }
}

void DownloadChunkWriter::startBatch()
{
    m_writing.swap(m_queued);
    m_batch.setFuture(QtConcurrent::run([file = &m_file, pieces = &m_writing] {
        for (const QByteArray& piece : *pieces) {
            if (file->write(piece) != piece.size()) {
                return file->errorString();
            }
        }
        return QString();
    }));
}

void DownloadChunkWriter::endBatch()
{
    const QString error = m_batch.result();
    if (!error.isEmpty()) {
        m_failed = true;
        m_pendingBytes = 0;
        m_queued.clear();
        m_writing.clear();
        emit failed(error);
        return;
    }
    const qint64 bytes = std::accumulate(m_writing.cbegin(), m_writing.cend(), qint64(0),
                                         [](qint64 sum, const QByteArray& piece) { return sum + piece.size(); });
    m_written += bytes;
    m_pendingBytes -= bytes;
    m_spare.append(m_writing);
    m_writing.clear();
    if (m_spare.size() > kSpareBuffers) {
        m_spare.resize(kSpareBuffers);
    }
    // The next batch is under way before anyone hears of this one, so the disk does not wait.
    if (!m_queued.isEmpty()) {
        startBatch();
    }
    emit wrote();
}

} // namespace brindle
