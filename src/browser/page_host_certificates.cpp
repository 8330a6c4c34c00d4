#include "page_host_certificates.h"

#include <utility>

namespace brindle {

PageCertificates::PageCertificates(QObject* parent) : QObject(parent) {}

PageCertificates::Problem PageCertificates::problemOf(QWebEngineCertificateError::Type type)
{
    switch (type) {
    case QWebEngineCertificateError::CertificateAuthorityInvalid:
        return Problem::UnknownIssuer;
    case QWebEngineCertificateError::CertificateDateInvalid:
    case QWebEngineCertificateError::CertificateValidityTooLong:
        return Problem::Expired;
    case QWebEngineCertificateError::CertificateCommonNameInvalid:
    case QWebEngineCertificateError::CertificateNonUniqueName:
        return Problem::WrongHost;
    case QWebEngineCertificateError::CertificateRevoked:
        return Problem::Revoked;
    default:
        return Problem::Other;
    }
}

void PageCertificates::handleError(const QWebEngineCertificateError& error)
{
    reject();
    QWebEngineCertificateError held = error;
    held.defer();
    m_problem = problemOf(held.type());
    m_error = held;
    emit questionChanged();
    updateNotSecure();
}

void PageCertificates::pageAddressChanged(const QString& address)
{
    m_pageAddress = QUrl(address);
    updateNotSecure();
}

// The load that stopped on the error reported its start before the error; a start after it is
// a navigation away (the user typed another address), which the engine lets the held error go for.
void PageCertificates::loadStarted() { reject(); }

void PageCertificates::backToSafety()
{
    if (!m_error) {
        return;
    }
    m_refused = m_error->url();
    reject();
}

void PageCertificates::loadFailed()
{
    if (!m_refused.isEmpty()) {
        emit leaveRequested(std::exchange(m_refused, QUrl()));
    }
}

void PageCertificates::proceed()
{
    if (!m_error || !m_error->isOverridable()) {
        return;
    }
    QWebEngineCertificateError error = *m_error;
    m_error.reset();
    m_allowedHosts.insert(error.url().host().toLower());
    error.acceptCertificate();
    emit questionChanged();
    updateNotSecure();
}

void PageCertificates::reject()
{
    if (!m_error) {
        return;
    }
    QWebEngineCertificateError error = *m_error;
    m_error.reset();
    error.rejectCertificate();
    emit questionChanged();
    updateNotSecure();
}

void PageCertificates::updateNotSecure()
{
    const bool notSecure = m_error.has_value() || (m_pageAddress.scheme() == QLatin1String("https") &&
                                                   m_allowedHosts.contains(m_pageAddress.host().toLower()));
    if (notSecure != m_notSecure) {
        m_notSecure = notSecure;
        emit notSecureChanged();
    }
}

} // namespace brindle
