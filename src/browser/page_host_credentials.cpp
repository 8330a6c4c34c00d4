// The credential bridge's host side: which calls may speak for the page, looking up and
// offering to save its logins, and the user's answers from the shell.

#include "page_host_credentials.h"

#include "page_scripts.h"
#include "services/credential_vault.h"

#include <QJsonObject>
#include <QRandomGenerator>
#include <QWebEngineScript>
#include <array>
#include <utility>

namespace brindle {
namespace {

QJsonObject noAnswer() { return {}; }

QJsonObject loginAnswer(const SavedCredential& credential)
{
    return {{QStringLiteral("username"), credential.username}, {QStringLiteral("password"), credential.password}};
}

// Long enough that a page cannot guess it, short enough to travel with every call.
QString newCredentialKey()
{
    std::array<quint32, 8> words{};
    QRandomGenerator::system()->generate(words.begin(), words.end());
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(words.data()), static_cast<qsizetype>(sizeof(words))).toHex());
}

} // namespace

PageCredentials::PageCredentials(const PageContext& context, PageScripts& scripts, CredentialVaultController* vault,
                                 bool offersToSave, QObject* parent)
    : QObject(parent), m_shown(context.shown), m_scripts(scripts), m_vault(vault), m_offersToSave(offersToSave),
      m_credentialKey(newCredentialKey())
{
}

void PageCredentials::documentLoaded(const QUrl& shown)
{
    m_documentAddress = shown;
    m_leavingDocumentAddress.clear();
}

void PageCredentials::viewDetached()
{
    forgetCredentialRequests();
    m_credentialOffer.reset();
}

void PageCredentials::injectCredentialBridge()
{
    // The script is a function of the key (hexadecimal, so it needs no escaping); the call puts
    // the key into its closure only.
    runSource(pageScript(QStringLiteral("credential_bridge")) + QStringLiteral("('") + m_credentialKey +
                  QStringLiteral("');"),
              QWebEngineScript::ApplicationWorld, {});
}

// The page a credential call may act for, or none. The page only tells which origin it believes
// it is on; the address used is always the web view's own. A call without the host's key (from
// anything but the bridge in the top document) or from a document of another origin than the
// one shown is refused, as is every call while the page is not a secure one. While the next
// load is under way, only a capture may still speak for the document being left.
std::optional<QUrl> PageCredentials::credentialPage(const QVariant& argument, CredentialCall kind) const
{
    if (!m_shown || !m_vault || argument.typeId() != QMetaType::QVariantMap) {
        return std::nullopt;
    }
    const QVariantMap call = argument.toMap();
    if (call.value(QStringLiteral("key")).toString() != m_credentialKey) {
        return std::nullopt;
    }
    const QUrl& document =
        m_documentAddress.isEmpty() && kind == CredentialCall::Capture ? m_leavingDocumentAddress : m_documentAddress;
    const std::optional<QString> origin = CredentialVault::canonicalOrigin(document);
    if (!origin || CredentialVault::canonicalOrigin(QUrl(call.value(QStringLiteral("origin")).toString())) != origin) {
        return std::nullopt;
    }
    return document;
}

QFuture<QJsonObject> PageCredentials::queryCredential(const QVariant& argument)
{
    const std::optional<QUrl> page = credentialPage(argument, CredentialCall::Query);
    if (!page) {
        return QtFuture::makeReadyFuture(noAnswer());
    }
    // A locked vault fills nothing, silently: clicking a field is no reason to interrupt the user.
    if (m_vault->state().locked) {
        return QtFuture::makeReadyFuture(noAnswer());
    }
    QList<SavedCredential> credentials;
    try {
        credentials = m_vault->forPage(*page);
    } catch (const std::exception&) {
        // The vault locked itself in between or the page is no longer a secure one: no fill.
        return QtFuture::makeReadyFuture(noAnswer());
    }
    if (credentials.isEmpty()) {
        return QtFuture::makeReadyFuture(noAnswer());
    }
    if (credentials.size() == 1) {
        return QtFuture::makeReadyFuture(loginAnswer(credentials.first()));
    }
    const int requestId = ++m_lastCredentialRequest;
    QStringList usernames;
    for (const SavedCredential& credential : credentials) {
        usernames.append(credential.username);
    }
    CredentialChoice& choice = m_credentialChoices[requestId];
    choice.credentials = credentials;
    choice.answer.start();
    QFuture<QJsonObject> answer = choice.answer.future();
    emit credentialChoiceRequested(requestId, usernames, credentials.first().origin);
    return answer;
}

void PageCredentials::answerCredentialChoice(int requestId, int index)
{
    auto node = m_credentialChoices.extract(requestId);
    if (node.empty()) {
        return;
    }
    CredentialChoice& choice = node.mapped();
    const QJsonObject answer =
        index >= 0 && index < choice.credentials.size() ? loginAnswer(choice.credentials.at(index)) : noAnswer();
    choice.answer.addResult(answer);
    choice.answer.finish();
}

void PageCredentials::captureCredential(const QVariant& argument)
{
    const std::optional<QUrl> page = credentialPage(argument, CredentialCall::Capture);
    if (!page || !m_offersToSave) {
        return;
    }
    const QVariantMap call = argument.toMap();
    const QString username = call.value(QStringLiteral("username")).toString().trimmed();
    const QString password = call.value(QStringLiteral("password")).toString();
    if (username.isEmpty() || password.isEmpty()) {
        return;
    }
    if (m_vault->state().locked) {
        emit credentialVaultLocked();
        return;
    }
    // One question at a time: a newer submission replaces an offer still unanswered.
    const QString origin = *CredentialVault::canonicalOrigin(*page);
    m_credentialOffer = CredentialOffer{++m_lastCredentialRequest, origin, username, password};
    // The page does not wait for the user's answer.
    emit credentialSaveOffered(m_credentialOffer->id, origin, page->host(), username);
}

bool PageCredentials::answerCredentialSave(int offerId, bool save)
{
    if (!m_credentialOffer || m_credentialOffer->id != offerId) {
        return false;
    }
    const CredentialOffer offer = *std::exchange(m_credentialOffer, std::nullopt);
    return save && m_vault && m_vault->save(QUrl(offer.origin), offer.username, offer.password);
}

void PageCredentials::forgetCredentialRequests()
{
    // The document that asked is going away: its questions are answered with nothing now, and
    // the shell's later answers find no request. An offer to save stays, since a submitted form
    // navigates away by design.
    if (!m_documentAddress.isEmpty()) {
        m_leavingDocumentAddress = std::exchange(m_documentAddress, QUrl());
    }
    std::map<int, CredentialChoice> pending;
    pending.swap(m_credentialChoices);
    for (auto& [requestId, choice] : pending) {
        choice.answer.addResult(noAnswer());
        choice.answer.finish();
    }
}

} // namespace brindle
