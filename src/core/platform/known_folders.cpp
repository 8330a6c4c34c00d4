#include "known_folders.h"

#ifdef Q_OS_WIN
#include <knownfolders.h>
#include <memory>
#include <objbase.h>
#include <shlobj.h>
#else
#include <QStandardPaths>
#endif

namespace brindle {

#ifdef Q_OS_WIN

namespace {

struct CoTaskMemDeleter {
    void operator()(wchar_t* text) const { CoTaskMemFree(text); }
};

} // namespace

QString knownFolderPath(KnownFolder folder)
{
    const KNOWNFOLDERID& id = folder == KnownFolder::pictures ? FOLDERID_Pictures : FOLDERID_Downloads;
    PWSTR raw = nullptr;
    // A folder the user moved or has not created yet still has its name; the save creates it.
    const HRESULT result = SHGetKnownFolderPath(id, KF_FLAG_DONT_VERIFY, nullptr, &raw);
    // The shell hands out its buffer even on some failures; it is freed on every path.
    const std::unique_ptr<wchar_t, CoTaskMemDeleter> path(raw);
    if (FAILED(result) || !path) {
        return {};
    }
    return QString::fromWCharArray(path.get());
}

#else

QString knownFolderPath(KnownFolder folder)
{
    return QStandardPaths::writableLocation(folder == KnownFolder::pictures ? QStandardPaths::PicturesLocation
                                                                            : QStandardPaths::DownloadLocation);
}

#endif

} // namespace brindle
