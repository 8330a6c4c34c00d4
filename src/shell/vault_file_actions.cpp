#include "vault_file_actions.h"

#include "core/clock.h"
#include "core/errors.h"
#include "core/paths.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace brindle {

VaultFileActions::VaultFileActions(QObject* parent) : QObject(parent) {}

void VaultFileActions::setVault(CredentialVaultController* vault)
{
    if (vault == m_vault) {
        return;
    }
    if (m_vault) {
        disconnect(m_vault, nullptr, this, nullptr);
    }
    m_vault = vault;
    m_exportPending = false;
    if (m_vault) {
        connect(m_vault, &CredentialVaultController::exported, this, &VaultFileActions::writeRequestedExport);
        connect(m_vault, &CredentialVaultController::errorReported, this, [this] { m_exportPending = false; });
    }
    emit vaultChanged();
}

QUrl VaultFileActions::exportFolder() { return QUrl::fromLocalFile(Paths::documentsDir()); }

void VaultFileActions::exportToDocuments(const QString& passphrase)
{
    if (!m_vault) {
        return;
    }
    m_exportPending = true;
    m_vault->exportEncrypted(passphrase);
}

void VaultFileActions::writeRequestedExport(const QString& fileText)
{
    if (!std::exchange(m_exportPending, false)) {
        return;
    }
    try {
        emit saved(writeExport(fileText));
    } catch (const std::exception& error) {
        emit errorReported(failureText(error));
    }
}

void VaultFileActions::importFile(const QUrl& file, const QString& passphrase)
{
    if (!m_vault) {
        return;
    }
    QString text;
    try {
        text = readExport(file.toLocalFile());
    } catch (const std::exception& error) {
        emit errorReported(failureText(error));
        return;
    }
    m_vault->importEncrypted(text, passphrase);
}

QString VaultFileActions::writeExport(const QString& fileText)
{
    const QString folder = Paths::documentsDir();
    if (!QDir().mkpath(folder)) {
        throw FileError(QStringLiteral("Cannot create ") + folder);
    }
    const QString path = folder + QStringLiteral("/brindlebrowser-passwords-") + QString::number(Clock::nowMs()) +
                         QStringLiteral(".brvault");
    // The file is sealed, but there is no reason for anyone but its owner to copy it.
    QSaveFile file(path);
    const QByteArray bytes = fileText.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(bytes) != bytes.size() || !file.commit()) {
        throw FileError(file.errorString());
    }
    return path;
}

QString VaultFileActions::readExport(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw FileError(file.errorString());
    }
    if (file.size() > kMaxImportBytes) {
        throw FormatError(QStringLiteral("Unsupported password vault export"));
    }
    return QString::fromUtf8(file.readAll());
}

} // namespace brindle
