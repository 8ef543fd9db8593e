// Links open in a new tab of the browser, through the page.
#include "runtime/sdl/UrlOpener.hpp"

#include <emscripten.h>

namespace tessera {

UrlOpener::~UrlOpener() = default;

bool UrlOpener::open(const std::string& url, std::string* error) {
    if (url.empty()) {
        *error = "the link is empty";
        return false;
    }
    int opened =
        EM_ASM_INT({ return Module.tesseraOpenUrl(UTF8ToString($0)) ? 1 : 0; }, url.c_str());
    if (opened == 0) {
        *error = "The browser did not open the link " + url + " (a pop-up blocker?)";
        return false;
    }
    return true;
}

void UrlOpener::reap(Log*) {}

}  // namespace tessera
