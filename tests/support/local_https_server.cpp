#include "local_https_server.h"

#include <QSslCertificate>
#include <QWebEngineCertificateError>
#include <QWebEnginePage>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <stdexcept>

namespace brindle::test {
namespace {

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateFree {
    void operator()(X509* certificate) const { X509_free(certificate); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Certificate = std::unique_ptr<X509, CertificateFree>;

void require(bool ok, const char* step)
{
    if (!ok) {
        throw std::runtime_error(std::string("test certificate: ") + step + " failed");
    }
}

// A one-day certificate for the loopback names, signed by its own key.
Certificate selfSigned(EVP_PKEY* key)
{
    Certificate certificate(X509_new());
    require(certificate != nullptr, "X509_new");
    X509* cert = certificate.get();
    require(X509_set_version(cert, 2) == 1, "version");
    require(ASN1_INTEGER_set(X509_get_serialNumber(cert), 1) == 1, "serial");
    constexpr long kValidSeconds = 24 * 60 * 60;
    require(X509_gmtime_adj(X509_getm_notBefore(cert), -60) != nullptr, "not before");
    require(X509_gmtime_adj(X509_getm_notAfter(cert), kValidSeconds) != nullptr, "not after");
    require(X509_set_pubkey(cert, key) == 1, "public key");
    X509_NAME* name = X509_get_subject_name(cert);
    require(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                                       -1, -1, 0) == 1,
            "common name");
    require(X509_set_issuer_name(cert, name) == 1, "issuer");
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    require(names != nullptr, "alternative names");
    const int added = X509_add_ext(cert, names, -1);
    X509_EXTENSION_free(names);
    require(added == 1, "adding the alternative names");
    require(X509_sign(cert, key, EVP_sha256()) > 0, "signing");
    return certificate;
}

QByteArray derOf(X509* certificate)
{
    const int size = i2d_X509(certificate, nullptr);
    require(size > 0, "encoding");
    QByteArray der(size, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(der.data());
    i2d_X509(certificate, &out);
    return der;
}

// This server's certificate is accepted, any other refused.
void answerCertificateError(const QByteArray& der, const QWebEngineCertificateError& reported)
{
    QWebEngineCertificateError error = reported;
    const QList<QSslCertificate> chain = error.certificateChain();
    if (!chain.isEmpty() && chain.first().toDer() == der) {
        error.acceptCertificate();
    } else {
        error.rejectCertificate();
    }
}

// The QML web view offers its certificate errors only as a signal of a private class, so they
// are answered through a slot connected by the signal's name.
class CertificateTrust : public QObject {
    Q_OBJECT
public:
    CertificateTrust(QByteArray der, QObject* parent) : QObject(parent), m_der(std::move(der)) {}

public slots:
    void answer(const QWebEngineCertificateError& reported) const { answerCertificateError(m_der, reported); }

private:
    const QByteArray m_der;
};

} // namespace

LocalHttpsServer::LocalHttpsServer(const std::function<void(httplib::Server&)>& routes)
{
    const Key key(EVP_EC_gen("P-256"));
    require(key != nullptr, "key generation");
    const Certificate certificate = selfSigned(key.get());
    m_certificateDer = derOf(certificate.get());
    // The server's context takes its own references to both.
    m_server = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
    require(m_server->is_valid(), "server context");
    routes(*m_server);
    m_serving = std::make_unique<LoopbackServing>(*m_server);
}

LocalHttpsServer::~LocalHttpsServer() = default;

QUrl LocalHttpsServer::url(const QString& path) const { return urlOnHost(QStringLiteral("127.0.0.1"), path); }

QUrl LocalHttpsServer::urlOnHost(const QString& host, const QString& path) const
{
    return QUrl(QStringLiteral("https://%1:%2%3").arg(host).arg(m_serving->port()).arg(path));
}

void LocalHttpsServer::trustOn(QWebEnginePage& page) const
{
    QObject::connect(&page, &QWebEnginePage::certificateError, &page,
                     [der = m_certificateDer](const QWebEngineCertificateError& reported) {
                         answerCertificateError(der, reported);
                     });
}

bool LocalHttpsServer::trustOnView(QObject* view) const
{
    auto* trust = new CertificateTrust(m_certificateDer, view);
    return static_cast<bool>(QObject::connect(view, SIGNAL(certificateError(QWebEngineCertificateError)), trust,
                                              SLOT(answer(QWebEngineCertificateError))));
}

} // namespace brindle::test

#include "local_https_server.moc"
