#pragma once
// The texts the screens look up, read from the sources: the QML `.t(...)` and `.plural(...)`
// calls, the QML helpers that pass a key on to them, the functions (QML or C++) whose returned
// keys they look up, and the C++ lookups.

#include <QSet>
#include <QString>
#include <QStringList>

namespace brindle::test {

struct L10nLookups {
    QSet<QString> texts;
    QSet<QString> counts;
    QStringList unresolved; // lookups whose key the scan cannot tell, with where they are
};

// Scanned once per run, from the source tree the test was built from.
const L10nLookups& scannedL10nLookups();

// The files under a folder of the source tree that match one of the patterns, sorted.
QStringList filesInSourceTree(const QString& folder, const QStringList& patterns);

} // namespace brindle::test
