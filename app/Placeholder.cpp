/*
 * Registers one "loading" screen whose setup creates a single controller, which draws a coloured
 * band with a title in it.
 */
#include "app/Placeholder.hpp"

#include "runtime/Runtime.hpp"

namespace tessera {

namespace {

class PlaceholderController : public Entity {
  public:
    static constexpr int kTypeNumber = 9000;
    static constexpr const char* kTypeName = "PlaceholderController";

  protected:
    void onDraw(DrawContext& dc) override {
        dc.setColor(Color{26, 138, 168});
        dc.fillRect(40, 300, dc.viewWidth() - 40, 420);
        dc.setColor(kWhite);
        dc.setHAlign(HAlign::Center);
        dc.setVAlign(VAlign::Middle);
        // 360 is halfway between the band's edges at 300 and 420.
        dc.drawText(dc.viewWidth() / 2, 360, "Tessera");
        // Set back so that text drawn later through the same context does not come out centred.
        dc.setHAlign(HAlign::Left);
        dc.setVAlign(VAlign::Top);
    }
};

}  // namespace

void InstallPlaceholder(Runtime& rt) {
    rt.addScreen(ScreenDef{"loading", 480, 60, Color{234, 251, 252},
                           [](Runtime& r) { r.create<PlaceholderController>(0, 0); }});
}

}  // namespace tessera
