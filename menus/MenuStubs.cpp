// Stand-ins for the menu screens until they are built: each shows its screen's name.
#include "menus/Fades.hpp"
#include "menus/GridView.hpp"
#include "runtime/Runtime.hpp"
#include "startup/GameEntity.hpp"
#include "startup/Install.hpp"

namespace tessera {

namespace {

// One type serves all three menu screens, because the text is taken from the runtime's current
// screen name at each draw.
class PlaceholderMenu : public GameEntity {
  public:
    // A literal outside the shared type list, so it has to differ from the numbers there.
    static constexpr int kTypeNumber = 9001;
    static constexpr const char* kTypeName = "PlaceholderMenu";

  protected:
    void onDraw(DrawContext& dc) override {
        dc.setColor(kBlack);
        dc.setFont(art().worldNameFont);
        dc.setHAlign(HAlign::Center);
        dc.setVAlign(VAlign::Middle);
        dc.drawText(dc.viewWidth() / 2, dc.viewHeight() / 2, rt().screenName());
        // Keeps the centred alignment, font and colour from carrying over into whatever is drawn
        // next.
        dc.resetState();
    }
};

}  // namespace

void CreateMainMenuController(Game& game) {
    game.rt.create<PlaceholderMenu>(0, 0);
}
void CreateWorldSelectionRoomController(Game& game) {
    game.rt.create<PlaceholderMenu>(0, 0);
}
void CreateLevelSelectionRoomController(Game& game) {
    game.rt.create<PlaceholderMenu>(0, 0);
}
// Both controls are registered with the same area sprite, which a grid scales to its rectangle.
void RegisterMenuTypes(Game& game) {
    RegisterFadeTypes(game);
    game.rt.registerType(ui_defaults::kTypeNumber, ui_defaults::kTypeName, game.art.gridArea);
    game.rt.registerType(ui_GridView::kTypeNumber, ui_GridView::kTypeName, game.art.gridArea);
}

}  // namespace tessera
