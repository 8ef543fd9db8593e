#include "runtime/sdl/MallocTuning.hpp"

#include <cstdlib>  // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tessera {

void TuneMallocForPictures() {
#if defined(__GLIBC__)
    // One arena for every thread: with one of its own, each worker would keep the memory of the
    // largest frames it ever painted for the rest of the run; sharing one, memory freed on the
    // game's thread is used again.
    mallopt(M_ARENA_MAX, 1);
    // Large blocks (a picture being painted, a texture) are mapped on their own and given back
    // when freed. Left to itself, glibc raises this threshold at the first large block freed,
    // and the large blocks then fragment the heap, which never shrinks.
    constexpr int kMappedFrom = 64 * 1024;
    mallopt(M_MMAP_THRESHOLD, kMappedFrom);
#endif
}

}  // namespace tessera
