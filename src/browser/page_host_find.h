#pragma once

#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QString>

class QWebEngineFindTextResult;

namespace brindle {

// Find in page: the query the find bar searches for, whether letter case must match, and the
// engine's count of matches with the one highlighted. The bar is open from show() until close(),
// a navigation of the page, or the view going away; closing clears the highlights.
class PageFind : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(bool matchCase READ matchCase WRITE setMatchCase NOTIFY queryChanged)
    // 1-based; 0 while nothing is highlighted.
    Q_PROPERTY(int activeMatch READ activeMatch NOTIFY resultChanged)
    Q_PROPERTY(int matchCount READ matchCount NOTIFY resultChanged)
    // The engine has answered for the current query (until then the count means nothing).
    Q_PROPERTY(bool answered READ answered NOTIFY resultChanged)

public:
    explicit PageFind(QObject* parent = nullptr);

    bool isOpen() const { return m_open; }
    QString query() const { return m_query; }
    void setQuery(const QString& query);
    bool matchCase() const { return m_matchCase; }
    void setMatchCase(bool matchCase);
    int activeMatch() const { return m_activeMatch; }
    int matchCount() const { return m_matchCount; }
    bool answered() const { return m_answered; }

    // Opens the bar (or, already open, asks it to take the keyboard again).
    Q_INVOKABLE void show();
    Q_INVOKABLE void close();
    Q_INVOKABLE void findNext() { search(false); }
    Q_INVOKABLE void findPrevious() { search(true); }

    // The web view the searches run in; without one nothing is searched.
    void attach(QObject* view);
    void detach();

signals:
    void openChanged();
    void queryChanged();
    void resultChanged();
    // The bar should take the keyboard and select its query.
    void focusRequested();

private slots:
    void handleResult(const QWebEngineFindTextResult& result);

private:
    void search(bool backward);
    void runFind(const QString& text, bool backward);
    void setResult(int active, int count, bool answered);

    QPointer<QObject> m_view;
    // Calls the view's findText(text, flags): its flags type is private to Qt WebEngine, so the
    // call goes through the view's own script engine.
    QJSValue m_findText;
    bool m_open = false;
    QString m_query;
    bool m_matchCase = false;
    int m_activeMatch = 0;
    int m_matchCount = 0;
    bool m_answered = false;
};

} // namespace brindle
