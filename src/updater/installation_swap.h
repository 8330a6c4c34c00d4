#pragma once

#include <QString>

#include <stdexcept>

namespace brindle::updater {

class SwapError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The installation folder and the siblings named after it while it is being replaced:
// <target>.previous holds the version before the swap, to roll back to when the new one does not
// start, and stays after a good start as the way back by hand should the new version fail the
// user later; the next update replaces it. Removing a folder that is no longer needed is best
// effort: a leftover costs only space, while giving up halfway would cost the user the browser.
class InstallationSwap {
public:
    explicit InstallationSwap(const QString& target);

    // Moves the target aside to .previous (dropping an older one) and `replacement` into its
    // place, both by renaming, so the target is always one whole version. Puts the target back
    // when the second rename fails.
    void swapIn(const QString& replacement) const;

    // Moves the new version out of the way and .previous back into the target, then removes the
    // new version. Throws only when a rename fails; oldVersion() then says where the old one is.
    void rollBack() const;

    // Where the version from before the swap is now: in .previous until it has been put back.
    QString oldVersion() const;

private:
    // Where the failed version goes: .failed, or a free name beside it when an earlier .failed
    // could not be removed.
    QString freeFailedName() const;

    QString m_target;
    QString m_previous;
    QString m_failed;
};

} // namespace brindle::updater
