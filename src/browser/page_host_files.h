#pragma once

#include "file_chooser.h"
#include "held_request.h"

#include <QList>
#include <QObject>
#include <QUrl>

namespace brindle {

// A file field of the page asks for files (one, several, a folder) or a place to save one. The
// question goes to the chooser put in place, or else to the window, whose platform file dialog
// reads it from here and answers with choose() or cancel().
class PageFiles : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool asking READ asking NOTIFY questionChanged)
    Q_PROPERTY(Mode mode READ mode NOTIFY questionChanged)
    Q_PROPERTY(QString suggestedName READ suggestedName NOTIFY questionChanged)
    // Where a file to save is first proposed: the suggested name in the downloads folder.
    Q_PROPERTY(QUrl suggestedFile READ suggestedFile NOTIFY questionChanged)

public:
    enum class Mode { OpenOne, OpenMany, Folder, Save };
    Q_ENUM(Mode)

    explicit PageFiles(QObject* parent = nullptr);

    // From now on the questions go to `chooser` (not owned; null gives them back to the window).
    void setChooser(FileChooser* chooser) { m_chooser = chooser; }

    bool asking() const { return m_request.held() && !m_chooser; }
    Mode mode() const { return static_cast<Mode>(m_choice.mode); }
    QString suggestedName() const { return m_choice.suggestedName; }
    QUrl suggestedFile() const;
    // The file dialog's filters: the accepted types under `acceptedLabel` (when the field names
    // any), then every file under `allLabel`.
    Q_INVOKABLE QStringList nameFilters(const QString& acceptedLabel, const QString& allLabel) const;

    // A FileDialogRequest of the web view.
    void handleRequest(QObject* request);
    Q_INVOKABLE void choose(const QList<QUrl>& files);
    Q_INVOKABLE void cancel();

    // The request's accepted types (MIME types, "image/*" families and ".ext" suffixes) as name patterns.
    static QStringList patternsFor(const QStringList& acceptedTypes);

signals:
    void questionChanged();

private:
    void answer(const QStringList& paths);

    HeldRequest m_request;
    FileChoice m_choice;
    FileChooser* m_chooser = nullptr;
    // Counts the questions, so that a chooser's late answer to an older one is dropped.
    int m_question = 0;
};

} // namespace brindle
