#pragma once

#include "page_media_item.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <exception>
#include <functional>

namespace brindle {

// Raised by MediaDownloadService::download when its cancellation test answered true.
class DownloadCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "Download cancelled"; }
};

// Where saved media may go. Each lookup answers an empty text when it knows no folder.
struct MediaSaveFolders {
    std::function<QString()> pictures;
    std::function<QString()> downloads;
    std::function<QString()> documents;

    // The profile's folders when a profile is set (as every other folder of the program),
    // otherwise the user's own known folders.
    static MediaSaveFolders system();
};

// Saves one image into the pictures folder or one video into the downloads folder, under a
// generated name. The body is streamed to "<name>.part" beside the final name and renamed once
// it is complete, so memory stays small for any size and a failed or cancelled save leaves no
// file behind; what a killed run left in the images folder goes when the saver is made.
class MediaDownloadService : public QObject {
    Q_OBJECT

public:
    using ProgressCallback = std::function<void(double)>;
    using CancelTest = std::function<bool()>;

    explicit MediaDownloadService(QObject* parent = nullptr);
    MediaDownloadService(MediaSaveFolders folders, QObject* parent);

    // Completes with the saved file's path. Throws HttpError for an error status, a malformed
    // address or a transfer failure, FileError when the file cannot be written, and
    // DownloadCancelled when `isCancelled` answers true for a received chunk. `onProgress` gets
    // bytes received ÷ declared length (not clamped), only when the server declared a length.
    QCoro::Task<QString> download(PageMediaItem item, ProgressCallback onProgress, QString referer,
                                  CancelTest isCancelled);

    // The folders of each kind, created when missing; throw FileError when that fails.
    QString imageSaveDir();
    QString downloadsDir();

private:
    void removeLeftovers() const;

    MediaSaveFolders m_folders;
    QString m_picturesPath; // kept once found; a lookup that found nothing is tried again
};

} // namespace brindle
