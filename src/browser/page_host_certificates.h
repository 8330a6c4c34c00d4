#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QWebEngineCertificateError>
#include <optional>

namespace brindle {

// A page whose certificate the engine does not trust: the load waits while the browser shows
// what is wrong and offers the way back, and (where the engine lets the user override the
// error) an advanced way on to that host. A host gone on to stays allowed for this run only,
// and its pages are marked not secure.
class PageCertificates : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool asking READ asking NOTIFY questionChanged)
    Q_PROPERTY(Problem problem READ problem NOTIFY questionChanged)
    Q_PROPERTY(QString host READ host NOTIFY questionChanged)
    Q_PROPERTY(bool overridable READ overridable NOTIFY questionChanged)
    // The page waits behind the interstitial, or is on a host whose certificate error the user
    // went past.
    Q_PROPERTY(bool notSecure READ notSecure NOTIFY notSecureChanged)

public:
    enum class Problem { UnknownIssuer, Expired, WrongHost, Revoked, Other };
    Q_ENUM(Problem)

    explicit PageCertificates(QObject* parent = nullptr);

    bool asking() const { return m_error.has_value(); }
    Problem problem() const { return m_problem; }
    QString host() const { return m_error ? m_error->url().host() : QString(); }
    bool overridable() const { return m_error && m_error->isOverridable(); }
    bool notSecure() const { return m_notSecure; }

    static Problem problemOf(QWebEngineCertificateError::Type type);

    // The web view's certificate error (answered later: the load waits meanwhile).
    void handleError(const QWebEngineCertificateError& error);
    // The page's address changed (the not-secure mark follows it).
    void pageAddressChanged(const QString& address);
    // A new load began: a question still open belongs to a navigation the user left.
    void loadStarted();
    // Refuses the certificate; once the load has failed for it, the page is left (leaveRequested).
    Q_INVOKABLE void backToSafety();
    // The main-frame load failed.
    void loadFailed();
    Q_INVOKABLE void proceed();

signals:
    void questionChanged();
    void notSecureChanged();
    // The user chose the way back and the refused load has failed: the page shown before it
    // comes back, or the home panel when there was none.
    void leaveRequested(const QUrl& refused);

private:
    void updateNotSecure();
    void reject();

    std::optional<QWebEngineCertificateError> m_error;
    Problem m_problem = Problem::Other;
    // Hosts the user went on to despite their certificate's error, for this run.
    QSet<QString> m_allowedHosts;
    QUrl m_pageAddress;
    bool m_notSecure = false;
    // Refused by the user, waiting for the load to fail.
    QUrl m_refused;
};

} // namespace brindle
