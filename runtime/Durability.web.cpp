// In a browser the save folder is the page's IndexedDB storage mounted in memory: after every
// save the page copies it into IndexedDB, one copy at a time, and says how that went.
#include "runtime/Durability.hpp"

#include <emscripten.h>

#include <map>
#include <utility>

#include "runtime/Journal.hpp"

namespace tessera {

namespace {

struct Pending {
    std::string path;
    Log* log;
};

std::map<int, Pending>& Waiting() {
    static std::map<int, Pending> waiting;
    return waiting;
}

}  // namespace

void MakeDurable(const std::string& path, Log& log) {
    static int lastId = 0;
    int id = ++lastId;
    Waiting().emplace(id, Pending{path, &log});
    EM_ASM(
        {
            Module.tesseraPersist(function(error) {
                Module.ccall('tessera_web_persisted', null, [ 'number', 'string' ], [ $0, error ]);
            });
        },
        id);
}

}  // namespace tessera

// The page's answer for one save: an empty error when the browser's storage has it.
extern "C" EMSCRIPTEN_KEEPALIVE void tessera_web_persisted(int id, const char* error) {
    auto& waiting = tessera::Waiting();
    auto it = waiting.find(id);
    if (it == waiting.end()) {
        return;
    }
    tessera::Pending pending = std::move(it->second);
    waiting.erase(it);
    if (error != nullptr && *error != '\0') {
        pending.log->write("Could not keep " + pending.path + " in the browser's storage (" +
                           error + "); it is not saved for the next visit");
    }
}
