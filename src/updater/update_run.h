#pragma once

#include <stdexcept>

namespace brindle::updater {

struct UpdaterArguments;

class UpdateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The whole update: waits for the browser to end, unpacks the archive beside the installation,
// swaps it in, starts the new browser and keeps it only once it reports ready. Whatever fails
// after the wait, the installation ends as one whole version with its browser started again,
// and the error says what happened. Each step is announced on standard output.
void runUpdate(const UpdaterArguments& arguments);

} // namespace brindle::updater
