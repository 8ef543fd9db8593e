#pragma once

namespace tessera {

// What the platform decides about the window rather than the game: a desktop, or a page in a
// browser (the web build has its own answers).

// False when the machine surely has no graphics device, so that OpenGL could only be emulated.
bool MayHaveGpu();

// True when the window's size is the platform's to choose (a page fills the browser's window,
// in device pixels), so that the game's own requests for a size are not followed.
bool WindowSizeFollowsPlatform();

// Threads that paint sprites ahead of their use, beside the game's; 0 paints each when first
// drawn. (A page has no threads to spare: its one "worker" is the game's thread, painting a
// few sprites a frame.)
int SpritePaintingThreads();

}  // namespace tessera
