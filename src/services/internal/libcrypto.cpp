#include "libcrypto.h"

#include "core/errors.h"

#include <QLibrary>

namespace brindle::crypto {

QString libCryptoFileName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("libcrypto-3-x64.dll");
#else
    return QStringLiteral("libcrypto.so.3");
#endif
}

LibCrypto loadLibCrypto(const QString& fileName)
{
    QLibrary library(fileName);
    if (!library.load()) {
        throw BrindleError(
            QStringLiteral("The OpenSSL library %1 could not be loaded: %2").arg(fileName, library.errorString()));
    }
    LibCrypto table;
#define BRINDLE_LIBCRYPTO_RESOLVE(name)                                                                                \
    table.name = reinterpret_cast<decltype(table.name)>(library.resolve(#name));                                       \
    if (!table.name) {                                                                                                 \
        throw BrindleError(QStringLiteral("The OpenSSL library %1 has no %2").arg(fileName, QStringLiteral(#name)));   \
    }
    BRINDLE_LIBCRYPTO_FUNCTIONS(BRINDLE_LIBCRYPTO_RESOLVE)
#undef BRINDLE_LIBCRYPTO_RESOLVE
    return table;
}

const LibCrypto& libCrypto()
{
    static const LibCrypto loaded = loadLibCrypto(libCryptoFileName());
    return loaded;
}

} // namespace brindle::crypto
