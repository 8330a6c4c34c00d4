#pragma once

#include "browser/page_host.h"
#include "providers/dev_panel_sessions_controller.h"
#include "providers/record_list_model.h"
#include "source_listing.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace brindle {

// The state of the developer panel for one tab: the source listing (pretty-printed on a worker
// thread), the element and storage snapshots, the evaluation result, the tab's console log, and
// whether a load is running. The screen binds to it; every load goes through the tab's page host.
class DeveloperPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(brindle::PageHost* host READ host WRITE setHost NOTIFY hostChanged)
    Q_PROPERTY(brindle::DevPanelSessionsController* sessions READ sessions WRITE setSessions NOTIFY sessionsChanged)
    Q_PROPERTY(qint64 tabId MEMBER m_tabId NOTIFY tabIdChanged)
    Q_PROPERTY(brindle::SourceListing* source READ source CONSTANT)
    Q_PROPERTY(QString elements READ elements NOTIFY elementsChanged)
    Q_PROPERTY(QString storage READ storage NOTIFY storageChanged)
    Q_PROPERTY(QString result READ result NOTIFY resultChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QAbstractItemModel* console READ console CONSTANT)

public:
    explicit DeveloperPanel(QObject* parent = nullptr);

    PageHost* host() const { return m_host; }
    void setHost(PageHost* host);
    DevPanelSessionsController* sessions() const { return m_sessions; }
    void setSessions(DevPanelSessionsController* sessions);
    SourceListing* source() { return &m_source; }
    QString elements() const { return m_elements; }
    QString storage() const { return m_storage; }
    QString result() const { return m_result; }
    bool busy() const { return m_running > 0; }
    QAbstractItemModel* console() { return &m_console; }

    // Starts the tab's console log afresh with what its page has logged since it started; with
    // loadSource, the listing loads right after.
    Q_INVOKABLE void open(bool loadSource);
    Q_INVOKABLE void loadSource();
    Q_INVOKABLE void loadElements();
    Q_INVOKABLE void loadStorage();
    // Runs the expression in the page; the screen has asked the user first.
    Q_INVOKABLE void run(const QString& expression);
    // Empties the console log; the other tabs' texts stay.
    Q_INVOKABLE void clearCaptured();
    Q_INVOKABLE static void copyText(const QString& text);

signals:
    void hostChanged();
    void sessionsChanged();
    void tabIdChanged();
    void elementsChanged();
    void storageChanged();
    void resultChanged();
    void busyChanged();
    // An evaluation failed (no page, time-out); the result keeps its previous text.
    void errorReported(const QString& message);

private:
    // Loads one snapshot text through the page host into `field`.
    void loadText(void (PageDeveloper::*operation)(PageDeveloper::TextDone), QString DeveloperPanel::*field,
                  void (DeveloperPanel::*changed)());
    void begin();
    void end();
    void refreshConsole();
    // Lays markup out with `print` on a worker, then hands the lines to `show` for the request.
    void layOutSource(int request, const QString& html, QString (*print)(QStringView),
                      void (DeveloperPanel::*show)(int request, SourceListing::Lines lines));
    void showSourceStart(int request, SourceListing::Lines lines);
    void showSource(int request, SourceListing::Lines lines);

    QPointer<PageHost> m_host;
    QPointer<DevPanelSessionsController> m_sessions;
    qint64 m_tabId = 0;
    SourceListing m_source;
    // The last loadSource, and the last one whose whole listing is in: only the newest is shown,
    // and its start never after its whole.
    int m_sourceRequest = 0;
    int m_sourceShown = 0;
    QString m_elements;
    QString m_storage;
    QString m_result;
    // Loads are not queued behind each other; the panel is busy while any is running.
    int m_running = 0;
    RecordListModel<DevConsoleEntry> m_console;
    QList<DevConsoleEntry> m_shownConsole;
};

} // namespace brindle
