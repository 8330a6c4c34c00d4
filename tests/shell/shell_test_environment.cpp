#include "shell_test_environment.h"

#include "app/qml_registration.h"

#include <QDirIterator>
#include <QFontDatabase>

namespace brindle::test {
namespace {

// The program registers its embedded fonts at start; views measured here must use the same.
void registerEmbeddedFonts()
{
    static const bool registered = [] {
        QDirIterator fonts(QStringLiteral(":/fonts"), {QStringLiteral("*.ttf")});
        while (fonts.hasNext()) {
            QFontDatabase::addApplicationFont(fonts.next());
        }
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

ShellTestEnvironment::ShellTestEnvironment()
{
    profile.openDb();
    registerEmbeddedFonts();
    exposeQmlSingletons(&container, &gate);
    prepareChromeEngine(&engine);
}

} // namespace brindle::test
