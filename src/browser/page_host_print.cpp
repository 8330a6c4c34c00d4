#include "page_host_print.h"

#include "core/paths.h"
#include "providers/download_names.h"

#include <QDir>
#include <QFileInfo>

namespace brindle {

PagePrint::PagePrint(QObject* parent) : QObject(parent) {}

void PagePrint::attach(QObject* view)
{
    detach();
    m_view = view;
    if (view) {
        connect(view, SIGNAL(pdfPrintingFinished(QString, bool)), this, SLOT(handlePdfFinished(QString, bool)));
        connect(view, SIGNAL(printRequested()), this, SIGNAL(printRequested()));
    }
}

// A PDF still being written when its page goes is reported as failed: no answer comes for it.
void PagePrint::detach()
{
    if (m_view) {
        disconnect(m_view, nullptr, this, nullptr);
    }
    m_view = nullptr;
    if (busy()) {
        finish(m_pending, false);
    }
}

QUrl PagePrint::suggestedPdfFile() const
{
    QString title = m_view ? m_view->property("title").toString().trimmed() : QString();
    if (title.isEmpty() && m_view) {
        title = m_view->property("url").toUrl().host();
    }
    const QString folder = Paths::documentsDir();
    const QString name =
        download_names::safe(title.isEmpty() ? QStringLiteral("page") : title) + QStringLiteral(".pdf");
    return QUrl::fromLocalFile(
        download_names::unique(folder, name, [](const QString& path) { return QFileInfo::exists(path); }));
}

QUrl PagePrint::pdfFolder() const
{
    const QString folder = Paths::documentsDir();
    QDir().mkpath(folder);
    return QUrl::fromLocalFile(folder);
}

void PagePrint::saveAsPdf(const QUrl& file)
{
    const QString path = file.toLocalFile();
    if (path.isEmpty() || !m_view || busy()) {
        emit pdfFailed(path);
        return;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    m_pending = path;
    emit busyChanged();
    QMetaObject::invokeMethod(m_view, "printToPdf", Q_ARG(QString, path));
}

void PagePrint::handlePdfFinished(const QString& path, bool success)
{
    if (busy()) {
        finish(path, success);
    }
}

void PagePrint::finish(const QString& path, bool success)
{
    m_pending.clear();
    emit busyChanged();
    if (success) {
        emit pdfSaved(path, QFileInfo(path).fileName());
    } else {
        emit pdfFailed(path);
    }
}

} // namespace brindle
