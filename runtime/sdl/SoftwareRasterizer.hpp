#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Backend.hpp"
#include "runtime/DrawList.hpp"
#include "runtime/Image.hpp"
#include "runtime/sdl/PngFiles.hpp"

namespace tessera {

class AssetRegistry;
class Log;

// SDL's software renderer on a surface, with no video subsystem: screenshots of headless runs,
// sprite sheets and the icon. It draws with the same canvas as the window, at the display size.
class SoftwareRasterizer : public Rasterizer {
  public:
    SoftwareRasterizer(Log& log, std::vector<std::string> fontFolders);
    ~SoftwareRasterizer() override;

    bool savePng(const Runtime& rt, const std::string& path, std::string* error) override;
    void prepareSprite(const Runtime& rt, SpriteId sprite, int frame) override;

    // Draws a draw list at the output size and keeps the pixels inside (a window's frame).
    bool draw(const DrawList& list, const AssetRegistry& assets, Size output, std::string* error);
    // Draws a draw list into a picture of the output size; nothing when that cannot be done.
    std::optional<Image> render(const DrawList& list, const AssetRegistry& assets, Size output,
                                std::string* error);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The size a runtime's frame is rasterised at: the display size (the screen-fixed layer's).
Size RasterSize(const DrawList& list);

}  // namespace tessera
