/*
 * Each write runs on its own thread, which fills done_; finish() joins it before reading done_, so
 * no lock is needed.
 */
#include "runtime/SaveWriter.hpp"

#include "runtime/AtomicFile.hpp"

namespace tessera {

SaveWriter::~SaveWriter() {
    finish();
}

void SaveWriter::start(std::string path, std::string contents) {
    // Assigning to thread_ while it is still joinable would call std::terminate.
    finish();
    started_ = true;
    done_ = Done{std::move(path), true, {}};
    thread_ = std::thread([this, contents = std::move(contents)] {
        done_.ok = WriteFileAtomically(done_.path, contents, &done_.why);
    });
}

std::optional<SaveWriter::Done> SaveWriter::finish() {
    if (!started_) {
        return std::nullopt;
    }
    thread_.join();
    started_ = false;
    return std::move(done_);
}

}  // namespace tessera
