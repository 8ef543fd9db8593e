// In a browser the game has one thread: the save is written at once.
#include "runtime/SaveWriter.hpp"

#include "runtime/AtomicFile.hpp"

namespace tessera {

SaveWriter::~SaveWriter() = default;

void SaveWriter::start(std::string path, std::string contents) {
    started_ = true;
    done_ = Done{std::move(path), true, {}};
    done_.ok = WriteFileAtomically(done_.path, contents, &done_.why);
}

std::optional<SaveWriter::Done> SaveWriter::finish() {
    if (!started_) {
        return std::nullopt;
    }
    started_ = false;
    return std::move(done_);
}

}  // namespace tessera
