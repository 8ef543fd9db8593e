#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/Assets.hpp"
#include "runtime/DrawContext.hpp"
#include "runtime/DrawList.hpp"
#include "runtime/Entity.hpp"
#include "runtime/Input.hpp"
#include "runtime/Journal.hpp"
#include "runtime/Platform.hpp"
#include "runtime/Random.hpp"
#include "runtime/RuntimeHost.hpp"

namespace tessera {

class FieldWriter;

// A screen of the fixed screen order.
struct ScreenDef {
    std::string name;
    int designWidth = 480;
    int frameRate = 60;
    Color background = kBlack;
    // Creates the screen's controller entity; its create handler builds the screen.
    std::function<void(Runtime&)> createController;
};

// A view: the part of the screen that is shown, and where in the port space it is drawn.
struct View {
    bool enabled = false;
    Rect area;
    Rect port;
    double width() const { return area.right - area.left; }
    double height() const { return area.bottom - area.top; }
};
inline constexpr int kMaxViews = 2;

// The screen's second background layer: a sprite placed by its top-left corner, optionally
// stretched to a size.
struct BackgroundLayer {
    bool visible = false;
    SpriteId sprite = kNoSprite;
    double x = 0;
    double y = 0;
    double width = 0;  // 0: the sprite's own size
    double height = 0;
};

struct EntityTypeInfo {
    int number = -1;
    std::string name;
    SpriteId sprite = kNoSprite;
};

// Something drawn in the screen-fixed layer above every view (the ad services' banner and
// interstitial). It may take the pointer for itself while it covers the screen.
class Overlay {
  public:
    virtual ~Overlay() = default;
    // Runs right after the frame's input is read; true swallows the pointer for this frame.
    virtual bool capturePointer(const InputState&) { return false; }
    // Runs before the back key reaches the entities; true keeps it from them this frame.
    virtual bool captureBackKey(const InputState&) { return false; }
    // Runs once per frame, after drawing; service messages posted here arrive in the next frame.
    virtual void step() {}
    virtual void drawGui(DrawContext&) {}
};

// The 2D game runtime: screens in a fixed order holding entities, and the frame loop.
class Runtime {
  public:
    Runtime(Platform& platform, SystemInfo system);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // --- set-up ---------------------------------------------------------------------------
    void addScreen(ScreenDef def);
    void registerType(int number, std::string name, SpriteId sprite = kNoSprite);
    template <EntityType T>
    void registerType(SpriteId sprite = kNoSprite) {
        registerType(T::kTypeNumber, T::kTypeName, sprite);
    }
    const EntityTypeInfo* typeInfo(int number) const;
    const std::map<int, EntityTypeInfo>& types() const { return types_; }
    AssetRegistry& assets() { return assets_; }
    const AssetRegistry& assets() const { return assets_; }
    // Opens the first screen of the order.
    void start();

    // --- the frame ------------------------------------------------------------------------
    void runFrame(const FrameInput& input);
    long long frameNumber() const { return frame_; }
    double frameTime() const { return frameTime_; }
    int frameRate() const;
    const InputState& input() const { return input_; }
    const DrawList& drawList() const { return drawList_; }
    bool ended() const { return ended_; }
    void endGame() { ended_ = true; }

    // --- screens --------------------------------------------------------------------------
    // Changes take effect at the end of the frame in which they are asked for.
    void gotoNextScreen();
    void gotoScreen(const std::string& name);
    void restartScreen();
    int screenIndex() const { return screen_; }
    const std::string& screenName() const;
    const ScreenDef& screen() const;
    int screenCount() const { return static_cast<int>(screens_.size()); }

    View& view(int index);
    const View& view(int index) const;
    Color backgroundColor() const { return background_; }
    void setBackgroundColor(Color c) { background_ = c; }
    BackgroundLayer& backgroundLayer() { return backgroundLayer_; }
    const BackgroundLayer& backgroundLayer() const { return backgroundLayer_; }
    void setWindowSize(Size size);
    Size windowSize() const { return windowSize_; }
    // The size of the port space that the views are drawn into (the first view's port).
    Size portSpaceSize() const;
    Size guiSize() const { return platform_.guiSize(); }
    // Drawing goes straight to the display, without an intermediate full-screen surface (our
    // backends always draw this way; the switch is kept for the state dump).
    void setDrawStraightToDisplay(bool on) { drawStraight_ = on; }
    bool drawStraightToDisplay() const { return drawStraight_; }
    void setVectorAntialiasing(bool on, int level);
    bool vectorAntialiasing() const { return antialias_; }
    int vectorAntialiasingLevel() const { return antialiasLevel_; }

    // --- entities -------------------------------------------------------------------------
    template <EntityType T, class... Args>
    T& create(double x, double y, Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        adopt(std::move(owned), T::kTypeNumber, T::kTypeName, x, y);
        return ref;
    }

    Entity* find(EntityId id) const;
    template <class T>
    T* get(EntityId id) const {
        return dynamic_cast<T*>(find(id));
    }
    // Live entities of a type, in creation order.
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> out;
        for (const auto& e : entities_) {
            if (e->alive_) {
                if (auto* t = dynamic_cast<T*>(e.get())) {
                    out.push_back(t);
                }
            }
        }
        return out;
    }
    template <class T>
    T* first() const {
        for (const auto& e : entities_) {
            if (e->alive_) {
                if (auto* t = dynamic_cast<T*>(e.get())) {
                    return t;
                }
            }
        }
        return nullptr;
    }
    template <class T>
    int count() const {
        return static_cast<int>(all<T>().size());
    }
    // The first live entity of a type (creation order) whose area contains a point.
    template <class T>
    T* findAt(double px, double py) const {
        for (const auto& e : entities_) {
            if (e->alive_ && e->containsPoint(px, py)) {
                if (auto* t = dynamic_cast<T*>(e.get())) {
                    return t;
                }
            }
        }
        return nullptr;
    }
    // Every live entity, in creation order.
    std::vector<Entity*> liveEntities() const;
    void destroy(Entity& e);

    // --- services -------------------------------------------------------------------------
    Journal& journal() { return journal_; }
    Log& log() { return log_; }
    Random& random() { return random_; }
    const SystemInfo& system() const { return system_; }
    Platform& platform() { return platform_; }
    void messageBox(const std::string& text);
    std::int64_t clockMicros();
    void openUrl(const std::string& url);
    void playSound(SoundId sound, int priority);
    // Draws every frame of a sprite once so that its texture is loaded.
    void preloadSprite(SpriteId sprite, int frame);
    // Delivered to every entity in the next frame's service phase.
    void postServiceMessage(ServiceMessage message);
    void addOverlay(std::shared_ptr<Overlay> overlay);

    // The program behind the runtime (the game: its settings and shared state).
    void setHost(RuntimeHost* host) { host_ = host; }
    RuntimeHost* host() const { return host_; }
    // Writes the game's settings and shared state into the state dump.
    void setStateDescriber(std::function<void(FieldWriter&)> describer) {
        describer_ = std::move(describer);
    }
    void describeGlobals(FieldWriter& w) const;

  private:
    friend class Entity;

    void adopt(std::unique_ptr<Entity> e, int type, std::string_view name, double x, double y);
    void readInput(const FrameInput& in);
    void runTimers();
    void deliverMessages();
    void runPointer();
    void runBackKey();
    void runSteps();
    void runMotion();
    void runAnimation();
    void draw();
    void drawView(DrawContext& dc, int index);
    void stepOverlays();
    void sweep();
    void changeScreen();
    void enterScreen(int index);
    template <class Fn>
    void forEachLive(Fn fn);

    enum class ScreenRequest { None, Next, Goto, Restart };

    Platform& platform_;
    SystemInfo system_;
    Journal journal_;
    Log log_{journal_};
    Random random_;
    AssetRegistry assets_;
    std::map<int, EntityTypeInfo> types_;
    std::vector<ScreenDef> screens_;
    std::vector<std::unique_ptr<Entity>> entities_;
    // A view's entities in drawing order, kept from frame to frame (nothing allocated a frame).
    struct Drawn {
        double depth;
        std::size_t index;
        Entity* entity;
    };
    std::vector<Drawn> drawOrder_;
    std::unordered_map<EntityId, Entity*> byId_;
    std::vector<ServiceMessage> messages_;
    std::vector<std::shared_ptr<Overlay>> overlays_;
    EntityId nextId_ = 0;
    long long frame_ = 0;
    double frameTime_ = 1.0 / 60.0;
    InputState input_;
    bool pointerWasDown_ = false;  // as the backend reported it, for the press and release edges
    DrawList drawList_;
    std::array<View, kMaxViews> views_{};
    Color background_ = kBlack;
    BackgroundLayer backgroundLayer_;
    Size windowSize_{480, 854};
    int screen_ = -1;
    ScreenRequest request_ = ScreenRequest::None;
    int requestedScreen_ = -1;
    bool ended_ = false;
    bool antialias_ = false;
    bool drawStraight_ = false;
    int antialiasLevel_ = 0;
    RuntimeHost* host_ = nullptr;
    std::function<void(FieldWriter&)> describer_;
};

}  // namespace tessera
