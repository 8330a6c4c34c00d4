#pragma once

#include <QString>

#include <stdexcept>

namespace brindle::updater {

class SwapError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The installation folder and the siblings named after it while it is being replaced:
// <target>.previous holds the version before the swap until the new one has proven itself.
class InstallationSwap {
public:
    explicit InstallationSwap(const QString& target);

    // Moves the target aside to .previous (dropping an older one) and `replacement` into its
    // place, both by renaming, so the target is always one whole version. Puts the target back
    // when the second rename fails.
    void swapIn(const QString& replacement) const;

    // Moves the new version out of the way and .previous back into the target.
    void rollBack() const;

    // The new version works: the old one is no longer needed. False when it could not be removed.
    bool dropPrevious() const;

private:
    QString m_target;
    QString m_previous;
    QString m_failed;
};

} // namespace brindle::updater
