#pragma once

#include <QObject>
#include <QString>

namespace brindle {

// A user preference held in one settings row. The controller starts with its default and reads
// the stored value on the next turn of the event loop, so watchers connected right after
// creation always see the default first. Setters publish before they write.
class PreferenceController : public QObject {
    Q_OBJECT

public:
    QString key() const { return m_key; }

protected:
    PreferenceController(const char* key, QObject* parent);

    // Reads the stored value and publishes it, even when it equals the default.
    virtual void load() = 0;
    void store(const QString& value);

private:
    void runLoad();

    QString m_key;
};

} // namespace brindle
