#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <optional>

namespace brindle {

// Where one window keeps the pictures of its tabs: in the profile's folder (TabPreviewStore), or
// nowhere, for a window that must leave nothing on disk (its tabs then show their placeholders).
// File errors throw FileError.
class TabPictures : public QObject {
    Q_OBJECT

public:
    enum class Keeping { InProfile, Nowhere };

    explicit TabPictures(Keeping keeping, QObject* parent = nullptr) : QObject(parent), m_keeping(keeping) {}

    std::optional<QString> pathFor(qint64 id) const;
    void save(qint64 id, const QByteArray& png) const;
    void remove(qint64 id) const;
    void removeAll() const;

private:
    Keeping m_keeping;
};

} // namespace brindle
