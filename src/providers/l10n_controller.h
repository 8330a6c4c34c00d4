#pragma once

#include "core/l10n_bundle.h"

#include <QObject>

namespace brindle {

// Holds the active language for the whole program. It has no default: start-up seeds it with
// the bundle that the boot loaded.
class L10nController : public QObject {
    Q_OBJECT
    Q_PROPERTY(brindle::L10nBundle state READ state NOTIFY stateChanged)

public:
    explicit L10nController(L10nBundle initial, QObject* parent = nullptr);

    const L10nBundle& state() const { return m_state; }

    // Publishes the bundle (every screen redraws in the new language), then remembers its code.
    void use(const L10nBundle& bundle);

signals:
    void stateChanged();

private:
    L10nBundle m_state;
};

} // namespace brindle
