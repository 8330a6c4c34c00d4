#pragma once

#include "providers/credential_vault_controller.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace brindle {

// The passwords screen's two file actions around the vault: the encrypted export written into
// the documents folder, and an export file read back for import. File failures arrive as
// errorReported(message); the vault reports its own failures (wrong passphrase, short passphrase)
// through its errorReported signal, and a finished import through imported().
class VaultFileActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(brindle::CredentialVaultController* vault READ vault WRITE setVault NOTIFY vaultChanged)
    // Where exports are written, so the import's file dialog opens there.
    Q_PROPERTY(QUrl exportFolder READ exportFolder CONSTANT)

public:
    // An export holds a few kilobytes per thousand logins; anything far larger is not one, and
    // is refused before it is read into memory.
    static constexpr qint64 kMaxImportBytes = 16 * 1024 * 1024;

    explicit VaultFileActions(QObject* parent = nullptr);

    CredentialVaultController* vault() const { return m_vault; }
    void setVault(CredentialVaultController* vault);
    static QUrl exportFolder();

    // Seals every login under the passphrase and writes the file; saved(path) or errorReported(message)
    // here, or the vault's errorReported(message) with nothing written.
    Q_INVOKABLE void exportToDocuments(const QString& passphrase);
    // Reads the chosen export and merges it into the vault under the passphrase.
    Q_INVOKABLE void importFile(const QUrl& file, const QString& passphrase);

    // Writes the export text as a new brindlebrowser-passwords-<ms>.brvault in the documents
    // folder, readable by its owner only; gives its path. Throws FileError, leaving no file.
    static QString writeExport(const QString& fileText);
    // The text of an export file; throws FileError or FormatError.
    static QString readExport(const QString& path);

signals:
    void vaultChanged();
    void saved(const QString& path);
    void errorReported(const QString& message);

private:
    void writeRequestedExport(const QString& fileText);

    QPointer<CredentialVaultController> m_vault;
    // Only an export this object asked for is written to disk.
    bool m_exportPending = false;
};

} // namespace brindle
