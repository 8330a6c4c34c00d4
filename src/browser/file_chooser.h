#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace brindle {

// What a page's file field asks the user for.
struct FileChoice {
    enum class Mode { OpenOne, OpenMany, Folder, Save };
    Mode mode = Mode::OpenOne;
    // File name patterns of the types the field accepts ("*.png"); empty for any file.
    QStringList patterns;
    QString suggestedName;
};

// Who asks the user for files. The browser asks in the platform's file dialog, from the window;
// a test that cannot drive that dialog puts a chooser of its own in its place.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    // Asks once; `done` gets the chosen local paths, none when the user cancelled.
    virtual void choose(const FileChoice& choice, std::function<void(const QStringList& paths)> done) = 0;
};

} // namespace brindle
