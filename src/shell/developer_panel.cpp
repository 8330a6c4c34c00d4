#include "developer_panel.h"

#include "dev/html_pretty_print.h"

#include <QClipboard>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QTimer>
#include <QtConcurrent>

namespace brindle {

DeveloperPanel::DeveloperPanel(QObject* parent) : QObject(parent), m_source(this), m_console(this)
{
    connect(this, &DeveloperPanel::tabIdChanged, this, &DeveloperPanel::refreshConsole);
}

void DeveloperPanel::setHost(PageHost* host)
{
    if (host != m_host) {
        m_host = host;
        emit hostChanged();
    }
}

void DeveloperPanel::setSessions(DevPanelSessionsController* sessions)
{
    if (sessions == m_sessions) {
        return;
    }
    if (m_sessions) {
        disconnect(m_sessions, nullptr, this, nullptr);
    }
    m_sessions = sessions;
    if (m_sessions) {
        connect(m_sessions, &DevPanelSessionsController::stateChanged, this, &DeveloperPanel::refreshConsole);
    }
    refreshConsole();
    emit sessionsChanged();
}

void DeveloperPanel::open(bool loadSource)
{
    if (m_sessions) {
        m_sessions->open(m_tabId, m_host ? m_host->developer()->capturedConsole() : QList<DevConsoleEntry>());
    }
    if (loadSource) {
        // After the screen's creation has returned, so that its first frame comes first.
        QTimer::singleShot(0, this, &DeveloperPanel::loadSource);
    }
}

void DeveloperPanel::begin()
{
    if (m_running++ == 0) {
        emit busyChanged();
    }
}

void DeveloperPanel::end()
{
    if (--m_running == 0) {
        emit busyChanged();
    }
}

void DeveloperPanel::loadSource()
{
    if (!m_host) {
        return;
    }
    begin();
    const int request = ++m_sourceRequest;
    // The engine takes a good while to serialise a large page and hand it over; the start of the
    // markup comes back long before, and its lines are the first lines of the whole listing.
    m_host->developer()->getPageHtmlStart([self = QPointer(this), request](const QString& start) {
        if (self && !start.isEmpty()) {
            self->layOutSource(request, start, &prettyPrintHtmlStart, &DeveloperPanel::showSourceStart);
        }
    });
    m_host->developer()->getPageHtml([self = QPointer(this), request](const QString& html) {
        if (self) {
            self->layOutSource(request, html, &prettyPrintHtml, &DeveloperPanel::showSource);
        }
    });
}

void DeveloperPanel::layOutSource(int request, const QString& html, QString (*print)(QStringView),
                                  void (DeveloperPanel::*show)(int, SourceListing::Lines))
{
    // An 8 MB page takes a noticeable while to lay out; the window keeps drawing meanwhile.
    auto* watcher = new QFutureWatcher<SourceListing::Lines>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, request, show] {
        (this->*show)(request, watcher->result());
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run([html, print] { return SourceListing::split(print(html)); }));
}

void DeveloperPanel::showSourceStart(int request, SourceListing::Lines lines)
{
    if (request == m_sourceRequest && request != m_sourceShown) {
        m_source.setStart(std::move(lines));
    }
}

void DeveloperPanel::showSource(int request, SourceListing::Lines lines)
{
    if (request == m_sourceRequest) {
        m_sourceShown = request;
        m_source.setLines(std::move(lines));
    }
    end();
}

void DeveloperPanel::loadText(void (PageDeveloper::*operation)(PageDeveloper::TextDone), QString DeveloperPanel::*field,
                              void (DeveloperPanel::*changed)())
{
    if (!m_host) {
        return;
    }
    begin();
    (m_host->developer()->*operation)([self = QPointer(this), field, changed](const QString& text) {
        if (self) {
            (*self).*field = text;
            emit(self->*changed)();
            self->end();
        }
    });
}

void DeveloperPanel::loadElements()
{
    loadText(&PageDeveloper::getDomSnapshot, &DeveloperPanel::m_elements, &DeveloperPanel::elementsChanged);
}

void DeveloperPanel::loadStorage()
{
    loadText(&PageDeveloper::getStorageSnapshot, &DeveloperPanel::m_storage, &DeveloperPanel::storageChanged);
}

void DeveloperPanel::run(const QString& expression)
{
    if (!m_host) {
        emit errorReported(QStringLiteral("No active webpage"));
        return;
    }
    begin();
    m_host->developer()->evaluateDeveloperJavaScript(
        expression, [self = QPointer(this)](const QString& result, const QString& error) {
            if (!self) {
                return;
            }
            if (error.isEmpty()) {
                self->m_result = result;
                emit self->resultChanged();
            } else {
                emit self->errorReported(error);
            }
            self->end();
        });
}

void DeveloperPanel::clearCaptured()
{
    // Or the next opening would bring the page's earlier messages back.
    if (m_host) {
        m_host->developer()->clearConsole();
    }
    if (m_sessions) {
        m_sessions->clear(m_tabId);
    }
}

void DeveloperPanel::copyText(const QString& text)
{
    if (!text.isEmpty()) {
        QGuiApplication::clipboard()->setText(text);
    }
}

void DeveloperPanel::refreshConsole()
{
    QList<DevConsoleEntry> entries;
    if (m_sessions) {
        entries = m_sessions->state().value(m_tabId).console;
    }
    // Every change of any tab's session arrives here; only this tab's redraws the list.
    if (entries != m_shownConsole) {
        m_shownConsole = entries;
        m_console.reset(entries);
    }
}

} // namespace brindle
