#pragma once

namespace tessera {

// Sets how the C library's allocator keeps the memory of a window's pictures, which are large,
// painted on worker threads and freed on the game's thread; nothing where the allocator is not
// glibc's. Call it before the painting threads start.
void TuneMallocForPictures();

}  // namespace tessera
