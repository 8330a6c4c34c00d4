#pragma once

#include "page_host_context.h"
#include "page_host_scripts.h"
#include "providers/credential_vault_controller.h"

#include <QFuture>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QPromise>
#include <QStringList>
#include <QUrl>
#include <map>
#include <optional>

namespace brindle {

// The credential bridge's host side: which calls may speak for the page, looking up and
// offering to save its logins, and the user's answers from the shell. Without a vault the
// bridge answers nothing.
class PageCredentials : public QObject {
    Q_OBJECT

public:
    // Without `offersToSave`, a submitted sign-in is neither offered nor reported: the vault only
    // fills.
    PageCredentials(const PageContext& context, PageScripts& scripts, CredentialVaultController* vault,
                    bool offersToSave = true, QObject* parent = nullptr);

    void setVault(CredentialVaultController* vault) { m_vault = vault; }

    // The page's handlers "brindleBrowserCredentialQuery" and "brindleBrowserCredentialCapture".
    QFuture<QJsonObject> queryCredential(const QVariant& argument);
    void captureCredential(const QVariant& argument);
    // After every finished load: the bridge goes into the page, which may speak for `shown`.
    void injectCredentialBridge();
    void documentLoaded(const QUrl& shown);
    // A load began: the document that asked is going away.
    void forgetCredentialRequests();
    // The view is gone: nothing it asked for is answered any more, not even an offer to save.
    void viewDetached();

    // The user's answer to "Save password?" for the login offered under offerId; an offer that a
    // newer one replaced, or one already answered, saves nothing. True when the login was saved.
    Q_INVOKABLE bool answerCredentialSave(int offerId, bool save);
    // The login the user picked (index into the offered user names; -1 for none). An answer that
    // comes after the page navigated away reaches nobody.
    Q_INVOKABLE void answerCredentialChoice(int requestId, int index);

signals:
    // A sign-in form of a secure page was submitted: the shell asks "Save password?" and answers
    // with answerCredentialSave. The password stays here until then.
    void credentialSaveOffered(int offerId, const QString& origin, const QString& host, const QString& username);
    // A sign-in form was submitted while the vault is locked, so the login cannot be saved.
    void credentialVaultLocked();
    // The page's site (`origin`) has several logins; the shell lets the user pick with
    // answerCredentialChoice.
    void credentialChoiceRequested(int requestId, const QStringList& usernames, const QString& origin);

private:
    enum class CredentialCall { Query, Capture };
    std::optional<QUrl> credentialPage(const QVariant& argument, CredentialCall call) const;
    void runSource(const QString& source, int worldId, PageScripts::Done done)
    {
        m_scripts.runSource(source, worldId, std::move(done));
    }

    const bool& m_shown;
    PageScripts& m_scripts;
    QPointer<CredentialVaultController> m_vault;
    bool m_offersToSave;
    // The document the credential bridge may speak for: the web view's own address after its
    // last finished load, none while another load is under way.
    QUrl m_documentAddress;
    // The document a load under way is leaving. A submitted form starts that load itself, and
    // the engine may report its start before the capture the form sent on its way out.
    QUrl m_leavingDocumentAddress;
    // Proves that a credential call comes from the bridge this host injected into the top
    // document's isolated world; nothing else ever sees it.
    const QString m_credentialKey;
    struct CredentialOffer {
        int id = 0;
        QString origin;
        QString username;
        QString password;
    };
    std::optional<CredentialOffer> m_credentialOffer;
    int m_lastCredentialRequest = 0;
    struct CredentialChoice {
        QList<SavedCredential> credentials;
        QPromise<QJsonObject> answer;
    };
    std::map<int, CredentialChoice> m_credentialChoices;
};

} // namespace brindle
