// brindlebrowser_updater: replaces the browser's installation with a verified release archive.
// Started by the browser as: --pid <browser pid> --zip <archive> --target <installation folder>

#include "update_run.h"
#include "updater_arguments.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

constexpr int kFailed = 1;
constexpr int kBadArguments = 2;

} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    using namespace brindle::updater;
    try {
        runUpdate(parseUpdaterArguments(QCoreApplication::arguments()));
        return 0;
    } catch (const ArgumentError& error) {
        std::fprintf(stderr,
                     "brindlebrowser_updater: %s\n"
                     "usage: brindlebrowser_updater --pid PID --zip ARCHIVE --target FOLDER [--ready-timeout MS]\n",
                     error.what());
        return kBadArguments;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brindlebrowser_updater: %s\n", error.what());
        return kFailed;
    }
}
