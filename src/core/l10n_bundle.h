#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <optional>

namespace brindle {

// One language's texts, looked up by key. Immutable once built.
class L10nBundle {
    Q_GADGET
    Q_PROPERTY(QString locale READ locale CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)

public:
    static constexpr qsizetype kMaxFileBytes = 524288;
    static constexpr qsizetype kMaxLocaleLength = 16;
    static constexpr qsizetype kMaxKeyLength = 128;
    static constexpr qsizetype kMaxValueLength = 2000;
    static constexpr const char* kFormatMarker = "brindlebrowser-l10n-1";

    L10nBundle() = default;
    L10nBundle(QString locale, QString name, QHash<QString, QString> strings);

    // Validates an untrusted locale file; throws FormatError with the reason. `source` (a path or
    // address) only appears in messages.
    static L10nBundle parseBytes(const QByteArray& bytes, const QString& source);
    // The refusal of a file longer than kMaxFileBytes, also for one whose download is stopped
    // before it is all there.
    static QString tooLargeMessage(const QString& source);
    // Reads a file from the program's resources (":/assets/l10n/en.brl10n" or "assets/l10n/en.brl10n").
    static L10nBundle loadAsset(const QString& assetPath);

    QString locale() const { return m_locale; }
    QString name() const { return m_name; }
    const QHash<QString, QString>& strings() const { return m_strings; }

    // The text for the key, or the key itself when the bundle has none.
    Q_INVOKABLE QString t(const QString& key) const;
    // The text for the key, or the screen's own English text when the bundle lacks the key.
    Q_INVOKABLE QString t(const QString& key, const QString& fallback) const;

    // A count with its words, in the form the bundle's language uses for it: the entry
    // "key.<category>" (the count's plural category: "one", "few", "many", ...), else
    // "key.other", with "%1" replaced by the count. The key itself when the bundle has neither.
    Q_INVOKABLE QString plural(const QString& key, qint64 count) const;
    // The same, with the screen's own English forms when the bundle has neither.
    Q_INVOKABLE QString plural(const QString& key, qint64 count, const QString& englishOne,
                               const QString& englishOther) const;

    bool operator==(const L10nBundle&) const = default;

private:
    std::optional<QString> pluralForm(const QString& key, qint64 count) const;

    QString m_locale;
    QString m_name;
    QHash<QString, QString> m_strings;
};

} // namespace brindle
