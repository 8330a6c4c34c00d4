// libFuzzer target for the two readings of a password vault export: the file (before its
// passphrase is asked for) and the opened payload (what the passphrase unsealed). A FormatError
// is the designed answer to anything else. What either reading gives back survives being
// written out and read again unchanged, so no text is cut or altered on the way.
#include "core/errors.h"
#include "fuzz_support.h"
#include "services/credential_vault.h"

#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace {

using brindle::CredentialVault;
using brindle::fuzz::require;

QStringList payloadLogins(const QString& clearText)
{
    QStringList logins;
    CredentialVault::readExportPayload(clearText,
                                       [&](const QString& origin, const QString& username, const QString& password) {
                                           logins << origin << username << password;
                                       });
    return logins;
}

void checkFile(const QString& text)
{
    CredentialVault::SealedExport sealed;
    try {
        sealed = CredentialVault::readExportFile(text);
    } catch (const brindle::FormatError&) {
        return;
    }
    const nlohmann::json again{{"format", "brindlebrowser-vault-1"},
                               {"salt", sealed.salt.toBase64().toStdString()},
                               {"nonce", sealed.nonce.toBase64().toStdString()},
                               {"data", sealed.data.toBase64().toStdString()}};
    const CredentialVault::SealedExport reread = CredentialVault::readExportFile(QString::fromStdString(again.dump()));
    require(reread.salt == sealed.salt && reread.nonce == sealed.nonce && reread.data == sealed.data);
}

void checkPayload(const QString& text)
{
    QStringList logins;
    try {
        logins = payloadLogins(text);
    } catch (const brindle::FormatError&) {
        return;
    }
    nlohmann::json list = nlohmann::json::array();
    for (qsizetype i = 0; i + 2 < logins.size(); i += 3) {
        list.push_back({{"origin", logins[i].toStdString()},
                        {"username", logins[i + 1].toStdString()},
                        {"password", logins[i + 2].toStdString()}});
    }
    const nlohmann::json again{{"format", "brindlebrowser-vault-clear-1"}, {"credentials", list}};
    require(payloadLogins(QString::fromStdString(again.dump())) == logins);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = brindle::fuzz::asUtf8(data, size);
    checkFile(text);
    checkPayload(text);
    return 0;
}
