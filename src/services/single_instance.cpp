#include "single_instance.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>

namespace brindle {
namespace {

// A launch sends one line: the address, UTF-8, newline-terminated. Longer lines are not ours.
constexpr qint64 kMaxMessageBytes = 64 * 1024;
// Ahead of the address, as on the command line: no address begins with an option's dashes.
constexpr char kPrivateMark[] = "--private ";

} // namespace

SingleInstance::SingleInstance(const QString& profileKey, QObject* parent)
    : QObject(parent),
      m_serverName(QStringLiteral("brindle-") +
                   QString::fromLatin1(
                       QCryptographicHash::hash(profileKey.toUtf8(), QCryptographicHash::Sha256).toHex().left(24)))
{
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::handOff(const QString& address, Window window, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(timeoutMs)) {
        return false;
    }
    socket.write((window == Window::Private ? QByteArray(kPrivateMark) : QByteArray()) + address.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(timeoutMs)) {
        return false;
    }
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::listen()
{
    m_server = new QLocalServer(this);
    // Only this user may hand addresses to the running browser.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_serverName)) {
        // A socket left behind by a crashed instance: nobody answered handOff, so reclaim it.
        QLocalServer::removeServer(m_serverName);
        if (!m_server->listen(m_serverName)) {
            return false;
        }
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    return true;
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            if (socket->bytesAvailable() > kMaxMessageBytes) {
                socket->abort();
                return;
            }
            if (!socket->canReadLine()) {
                return;
            }
            const QByteArray line = socket->readLine();
            if (line.startsWith(kPrivateMark)) {
                emit privateWindowRequested(QString::fromUtf8(line.mid(qsizetype(sizeof(kPrivateMark)) - 1)).trimmed());
            } else {
                emit addressReceived(QString::fromUtf8(line).trimmed());
            }
            socket->disconnectFromServer();
        });
    }
}

} // namespace brindle
