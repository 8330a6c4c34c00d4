#include "page_host_find.h"

#include <QJSEngine>
#include <QWebEngineFindTextResult>

namespace brindle {
namespace {

// The view's FindFlags.
constexpr int kFindBackward = 1;
constexpr int kFindCaseSensitively = 2;

} // namespace

PageFind::PageFind(QObject* parent) : QObject(parent) {}

void PageFind::attach(QObject* view)
{
    detach();
    QJSEngine* engine = view ? qjsEngine(view) : nullptr;
    if (!engine) {
        return;
    }
    m_view = view;
    m_findText = engine
                     ->evaluate(QStringLiteral("(function (view) { return function (text, flags) {"
                                               " view.findText(text, flags) } })"))
                     .call({engine->toScriptValue(view)});
    connect(view, SIGNAL(findTextFinished(QWebEngineFindTextResult)), this,
            SLOT(handleResult(QWebEngineFindTextResult)));
}

void PageFind::detach()
{
    if (m_view) {
        disconnect(m_view, nullptr, this, nullptr);
    }
    m_view = nullptr;
    m_findText = QJSValue();
    close();
}

void PageFind::show()
{
    if (!m_open) {
        m_open = true;
        emit openChanged();
        // A query kept from the last time is searched again on this page.
        if (!m_query.isEmpty()) {
            search(false);
        }
    }
    emit focusRequested();
}

void PageFind::close()
{
    if (!m_open) {
        return;
    }
    m_open = false;
    // An empty search clears the highlights.
    runFind(QString(), false);
    setResult(0, 0, false);
    emit openChanged();
}

void PageFind::setQuery(const QString& query)
{
    if (query == m_query) {
        return;
    }
    m_query = query;
    emit queryChanged();
    search(false);
}

void PageFind::setMatchCase(bool matchCase)
{
    if (matchCase == m_matchCase) {
        return;
    }
    m_matchCase = matchCase;
    emit queryChanged();
    // The engine would go on with the same text as the next step of the search it has; ended
    // first, the search starts afresh under the new rule.
    runFind(QString(), false);
    search(false);
}

// The engine moves on to the next (or previous) match when the same text is searched again,
// and starts afresh for a new text or case rule.
void PageFind::search(bool backward)
{
    if (!m_open) {
        return;
    }
    if (m_query.isEmpty()) {
        runFind(QString(), false);
        setResult(0, 0, false);
        return;
    }
    runFind(m_query, backward);
}

void PageFind::runFind(const QString& text, bool backward)
{
    if (!m_findText.isCallable()) {
        return;
    }
    const int flags = (backward ? kFindBackward : 0) | (m_matchCase ? kFindCaseSensitively : 0);
    m_findText.call({QJSValue(text), QJSValue(flags)});
}

void PageFind::handleResult(const QWebEngineFindTextResult& result)
{
    // An answer that arrives after the bar closed or the query was emptied shows nothing.
    if (m_open && !m_query.isEmpty()) {
        setResult(result.activeMatch(), result.numberOfMatches(), true);
    }
}

void PageFind::setResult(int active, int count, bool answered)
{
    if (active == m_activeMatch && count == m_matchCount && answered == m_answered) {
        return;
    }
    m_activeMatch = active;
    m_matchCount = count;
    m_answered = answered;
    emit resultChanged();
}

} // namespace brindle
