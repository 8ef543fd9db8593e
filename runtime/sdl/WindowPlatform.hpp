#pragma once

#include <string>

namespace tessera {

class AssetRegistry;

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

// True when a sprite drawn before anyone asked for it is painted a little a frame and drawn once
// painted, rather than painted at once (a page: its one thread would stop for the whole picture,
// the loading screen's logo in the game's very first frame).
bool SpritesDrawnOncePainted();

// Asked once a frame until it says yes: whether the sound device may open now. A page first
// makes the sounds, one a frame (all at once would hold up its first frame; no sound is heard
// before the player's first tap anyway); a desktop opens it at once.
bool SoundsReadyToOpen(const AssetRegistry& assets);

// The folder in which painted sprites are kept between runs; empty keeps none. (A page keeps
// none: its files would last only as long as the page.)
std::string SpriteCacheFolder();

// True when the platform runs the game once for each picture it displays and shows what the
// frame drew as soon as it returns (a page: the browser's animation frames); false when the
// window paces its frames itself and shows each one at its deadline.
bool FramesPacedByPlatform();

}  // namespace tessera
