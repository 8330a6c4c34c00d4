#include "page_host_files.h"

#include "core/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QPointer>

namespace brindle {

namespace {

// FileDialogRequest.mode, in its order.
FileChoice::Mode modeOf(int mode)
{
    switch (mode) {
    case 1:
        return FileChoice::Mode::OpenMany;
    case 2:
        return FileChoice::Mode::Folder;
    case 3:
        return FileChoice::Mode::Save;
    default:
        return FileChoice::Mode::OpenOne;
    }
}

void addPatternsOf(const QMimeType& type, QStringList& patterns)
{
    for (const QString& pattern : type.globPatterns()) {
        if (!patterns.contains(pattern)) {
            patterns.append(pattern);
        }
    }
}

} // namespace

PageFiles::PageFiles(QObject* parent) : QObject(parent), m_request(this) {}

QStringList PageFiles::patternsFor(const QStringList& acceptedTypes)
{
    const QMimeDatabase mimeTypes;
    QStringList patterns;
    for (const QString& accepted : acceptedTypes) {
        const QString type = accepted.trimmed().toLower();
        if (type.startsWith(QLatin1Char('.')) && type.size() > 1) {
            const QString pattern = QLatin1Char('*') + type;
            if (!patterns.contains(pattern)) {
                patterns.append(pattern);
            }
        } else if (type.endsWith(QLatin1String("/*"))) {
            const QString family = type.chopped(1);
            for (const QMimeType& known : mimeTypes.allMimeTypes()) {
                if (known.name().startsWith(family)) {
                    addPatternsOf(known, patterns);
                }
            }
        } else if (const QMimeType known = mimeTypes.mimeTypeForName(type); known.isValid()) {
            addPatternsOf(known, patterns);
        }
    }
    return patterns;
}

QUrl PageFiles::suggestedFile() const
{
    // A name from the page is only a name: never a path that climbs out of the folder.
    const QString name = QFileInfo(m_choice.suggestedName).fileName();
    if (name.isEmpty() || name == QLatin1String("..")) {
        return QUrl::fromLocalFile(Paths::downloadsDir() + QLatin1Char('/'));
    }
    return QUrl::fromLocalFile(QDir(Paths::downloadsDir()).filePath(name));
}

QStringList PageFiles::nameFilters(const QString& acceptedLabel, const QString& allLabel) const
{
    QStringList filters;
    if (!m_choice.patterns.isEmpty()) {
        filters.append(QStringLiteral("%1 (%2)").arg(acceptedLabel, m_choice.patterns.join(QLatin1Char(' '))));
    }
    filters.append(QStringLiteral("%1 (*)").arg(allLabel));
    return filters;
}

void PageFiles::handleRequest(QObject* request)
{
    cancel();
    m_request.hold(request);
    m_choice = FileChoice{.mode = modeOf(request->property("mode").toInt()),
                          .patterns = patternsFor(request->property("acceptedMimeTypes").toStringList()),
                          .suggestedName = request->property("defaultFileName").toString()};
    const int question = ++m_question;
    if (m_chooser) {
        m_chooser->choose(m_choice, [self = QPointer<PageFiles>(this), question](const QStringList& paths) {
            if (self && self->m_question == question) {
                self->answer(paths);
            }
        });
        return;
    }
    emit questionChanged();
}

void PageFiles::choose(const QList<QUrl>& files)
{
    QStringList paths;
    for (const QUrl& file : files) {
        if (file.isLocalFile()) {
            paths.append(file.toLocalFile());
        }
    }
    answer(paths);
}

void PageFiles::cancel() { answer({}); }

void PageFiles::answer(const QStringList& paths)
{
    if (!m_request.held()) {
        return;
    }
    m_request.answer([&paths](QObject* held) {
        if (paths.isEmpty()) {
            invokeOn(held, "dialogReject");
        } else {
            invokeOn(held, "dialogAccept", paths);
        }
    });
    ++m_question;
    emit questionChanged();
}

} // namespace brindle
