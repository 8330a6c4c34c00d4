#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

namespace brindle {

// Printing the page. The web view of Qt Quick prints only to PDF files (printToPdf); it has no
// way to a printer or the platform's print dialog, so "Print" saves a PDF the user can print
// from their viewer. A page's own window.print() asks the same way.
class PagePrint : public QObject {
    Q_OBJECT
    // A PDF is being written; a second request waits for its end.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit PagePrint(QObject* parent = nullptr);

    bool busy() const { return !m_pending.isEmpty(); }

    // Where a PDF of the page goes unless the user chooses otherwise: the documents folder, named
    // after the page's title (or its host), not over an existing file.
    Q_INVOKABLE QUrl suggestedPdfFile() const;
    // The folder of suggestedPdfFile(), where the dialog opens; made when missing, since a dialog
    // asked for a folder that is not there opens somewhere else.
    Q_INVOKABLE QUrl pdfFolder() const;
    // Writes the page as PDF to `file` (a local file address); pdfSaved or pdfFailed follows.
    Q_INVOKABLE void saveAsPdf(const QUrl& file);

    void attach(QObject* view);
    void detach();

signals:
    void busyChanged();
    // `name` is the file's name without its folder, for the message.
    void pdfSaved(const QString& path, const QString& name);
    void pdfFailed(const QString& path);
    // The page called window.print().
    void printRequested();

private slots:
    void handlePdfFinished(const QString& path, bool success);

private:
    void finish(const QString& path, bool success);

    QPointer<QObject> m_view;
    QString m_pending;
};

} // namespace brindle
