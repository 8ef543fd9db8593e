/*
 * Drives a frame-based 2D game by passing one frame's input through fixed phases: timers, service
 * messages, pointer, back key, steps, motion, animation, drawing and overlays, then cleanup and a
 * pending screen change. Entities are owned by one list in creation order, which the phases walk
 * by index. Destroying an entity marks it dead and removes its id, but its memory stays until the
 * sweep, so handlers may destroy or create entities in the middle of a walk. Screen changes are
 * likewise noted as requests and carried out after the sweep. Overlays see pointer and back key
 * before the entities and are drawn last.
 */
#include "runtime/Runtime.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessera {

Runtime::Runtime(Platform& platform, SystemInfo system) : platform_(platform), system_(system) {
    windowSize_ = system.display;
}

Runtime::~Runtime() {
    // Entities go without their destroy handlers: the run is over.
    entities_.clear();
    // Runs while the log and assets still exist, since members are destroyed after this body; from
    // here on the platform may not touch them.
    platform_.detach();
}

void Runtime::addScreen(ScreenDef def) {
    screens_.push_back(std::move(def));
}

void Runtime::registerType(int number, std::string name, SpriteId sprite) {
    // Registering a number again replaces its entry; entities already made keep the sprite they
    // were given in adopt.
    types_[number] = EntityTypeInfo{number, std::move(name), sprite};
}

const EntityTypeInfo* Runtime::typeInfo(int number) const {
    auto it = types_.find(number);
    return it == types_.end() ? nullptr : &it->second;
}

void Runtime::start() {
    if (!screens_.empty()) {
        enterScreen(0);
    }
}

int Runtime::frameRate() const {
    // Before start has opened a screen, screen_ is -1 and the rate falls back to 60.
    return screen_ >= 0 ? screens_[static_cast<std::size_t>(screen_)].frameRate : 60;
}

// --- the frame ----------------------------------------------------------------------------------

template <class Fn>
void Runtime::forEachLive(Fn fn) {
    // Entities created during a phase take part from the next phase on.
    std::size_t n = entities_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Looked up afresh by index on each pass: fn may create entities and make the vector
        // reallocate, which moves the owning pointers but not the entities. fn must not sweep, as
        // that would shift the indices and leave n too large.
        Entity* e = entities_[i].get();
        if (e->alive_) {
            fn(*e);
        }
    }
}

void Runtime::runFrame(const FrameInput& in) {
    ++frame_;
    frameTime_ = in.frameTime;
    if (in.quit) {
        // The frame still runs to its end; the flag is there for the caller to read through
        // ended().
        ended_ = true;
    }
    readInput(in);
    runTimers();
    deliverMessages();
    runPointer();
    runBackKey();
    runSteps();
    runMotion();
    runAnimation();
    draw();
    stepOverlays();
    sweep();
    changeScreen();
}

void Runtime::readInput(const FrameInput& in) {
    InputState s;
    s.down = in.pointerDown;
    // The edge is taken from pointerWasDown_ and not from input_.down, because runPointer clears
    // input_.down when an overlay captures. Otherwise a finger held through a capture would count
    // as a new press once the capture ended.
    s.pressed = in.pointerDown && !pointerWasDown_;
    s.released = !in.pointerDown && pointerWasDown_;
    pointerWasDown_ = in.pointerDown;
    s.x = in.pointerX;
    s.y = in.pointerY;
    s.backDown = in.backDown;
    // input_ still holds the previous frame here, so it must not be overwritten before both back
    // key edges are worked out.
    s.backPressed = in.backDown && !input_.backDown;
    s.backReleased = !in.backDown && input_.backDown;
    s.paused = in.paused;
    s.keys = in.keys;
    input_ = s;
    for (const auto& m : in.messages) {
        messages_.push_back(m);
    }
}

void Runtime::runTimers() {
    forEachLive([this](Entity& e) {
        for (int n = 0; n < kTimerCount && e.alive_ && e.armedTimers_ != 0; ++n) {
            auto bit = static_cast<std::uint16_t>(1u << n);
            Entity::Timer& t = e.timers_[static_cast<std::size_t>(n)];
            // A timer whose setFrame is the current frame is not counted down yet. With a count of
            // 3 set in frame 10, frames 11 and 12 leave 2 and 1, and it fires in frame 13.
            if ((e.armedTimers_ & bit) == 0 || t.setFrame == frame_) {
                continue;
            }
            t.count -= 1;
            if (t.count <= 0) {
                // Disarmed before the handler runs, so that onTimer can arm the same timer again
                // without having that undone afterwards.
                t.count = -1;
                e.armedTimers_ = static_cast<std::uint16_t>(e.armedTimers_ & ~bit);
                e.onTimer(n);
            }
        }
    });
}

void Runtime::deliverMessages() {
    std::vector<ServiceMessage> queued;
    // Taking the whole queue first means that a message posted by a handler waits for the next
    // frame, and that the vector being walked cannot grow.
    queued.swap(messages_);
    for (const auto& m : queued) {
        forEachLive([&m](Entity& e) { e.onServiceMessage(m); });
    }
}

void Runtime::runPointer() {
    bool captured = false;
    for (const auto& overlay : overlays_) {
        // The call stands left of the || so that every overlay is asked, even after one has
        // captured.
        captured = overlay->capturePointer(input_) || captured;
    }
    InputState pointer = input_;
    if (captured) {
        // The overlay covers the screen and takes every pointer event: for the entities the
        // pointer is up this frame, both in their handlers (where it is also far away) and in
        // the input they poll.
        input_.down = input_.pressed = input_.released = false;
        pointer = input_;
        pointer.x = pointer.y = -1e9;
    }
    // On a capture the far-away point lies outside ordinary entities, so one that held the pointer
    // gets onPointerLeft once, and no release.
    forEachLive([&pointer](Entity& e) {
        bool inside = e.containsPoint(pointer.x, pointer.y);
        bool wasInside = e.pointerWasInside_;
        e.pointerWasInside_ = inside;
        if (inside) {
            if (pointer.pressed) {
                e.onPointerPressed();
            }
            // Checked again before each handler, since the one before may have destroyed the
            // entity. In the frame of a press, both the pressed and the held handler run.
            if (e.alive_ && pointer.down) {
                e.onPointerHeld();
            }
            if (e.alive_ && pointer.released) {
                e.onPointerReleased();
            }
        } else if (wasInside) {
            e.onPointerLeft();
        }
    });
}

void Runtime::runBackKey() {
    bool captured = false;
    for (const auto& overlay : overlays_) {
        captured = overlay->captureBackKey(input_) || captured;
    }
    // Only the handlers are withheld; input_ keeps the back key state. Clearing backDown here
    // would make readInput see a fresh press in the next frame while the key is still held.
    if (captured) {
        return;
    }
    if (input_.backPressed) {
        forEachLive([](Entity& e) { e.onBackPressed(); });
    }
    if (input_.backReleased) {
        forEachLive([](Entity& e) { e.onBackReleased(); });
    }
}

void Runtime::runSteps() {
    forEachLive([](Entity& e) { e.onStep(); });
}

void Runtime::runMotion() {
    forEachLive([](Entity& e) {
        if (e.speed != 0) {
            double rad = e.direction * std::numbers::pi / 180.0;
            e.x += e.speed * std::cos(rad);
            // Directions are in degrees, counter-clockwise, and y grows downwards, hence the
            // minus: direction 90 at speed 2 lowers y by 2.
            e.y -= e.speed * std::sin(rad);
        }
    });
}

void Runtime::runAnimation() {
    forEachLive([](Entity& e) {
        int count = e.frameCount();
        if (count <= 0 || e.frameSpeed == 0) {
            return;
        }
        e.frameIndex += e.frameSpeed;
        if (e.frameIndex >= count || e.frameIndex < 0) {
            // Wraps in both directions and keeps the fraction. With 4 frames, 4.5 becomes 0.5;
            // running backwards, -0.25 stays -0.25 after fmod and becomes 3.75 by adding the
            // count.
            e.frameIndex = std::fmod(e.frameIndex, static_cast<double>(count));
            if (e.frameIndex < 0) {
                e.frameIndex += count;
            }
        }
    });
}

void Runtime::draw() {
    drawList_.clear();
    drawList_.portSize = portSpaceSize();
    drawList_.guiSize = platform_.guiSize();
    drawList_.antialias = antialias_;
    drawList_.barColor = background_;
    DrawContext dc(drawList_, assets_);
    for (int v = 0; v < kMaxViews; ++v) {
        if (views_[static_cast<std::size_t>(v)].enabled) {
            drawView(dc, v);
        }
    }
    dc.beginGui();
    dc.resetState();
    for (const auto& overlay : overlays_) {
        overlay->drawGui(dc);
    }
}

void Runtime::drawView(DrawContext& dc, int index) {
    const View& v = views_[static_cast<std::size_t>(index)];
    dc.beginView(index, v.area, v.port);
    dc.clearView(background_);
    if (backgroundLayer_.visible) {
        const SpriteInfo* info = assets_.sprite(backgroundLayer_.sprite);
        if (info != nullptr) {
            // Each side falls back on its own: a layer width of 600 with height 0 gives 600 by the
            // sprite's own height.
            double w = backgroundLayer_.width > 0 ? backgroundLayer_.width : info->width;
            double h = backgroundLayer_.height > 0 ? backgroundLayer_.height : info->height;
            dc.drawSpriteStretched(backgroundLayer_.sprite, 0, backgroundLayer_.x,
                                   backgroundLayer_.y, w, h, kWhite, 1);
        }
    }
    // Deepest first; of equal depth, in the order they were made.
    std::vector<Drawn>& order = drawOrder_;
    order.clear();
    for (std::size_t i = 0; i < entities_.size(); ++i) {
        Entity* e = entities_[i].get();
        if (e->alive_ && e->visible) {
            // A depth that is not a number sorts as 0, so that the order stays well defined.
            order.push_back(Drawn{std::isnan(e->depth) ? 0.0 : e->depth, i, e});
        }
    }
    // std::sort does not keep equal elements in order, so the list index decides between equal
    // depths.
    std::sort(order.begin(), order.end(), [](const Drawn& a, const Drawn& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.index < b.index;
    });
    dc.resetState();
    for (const Drawn& d : order) {
        // A draw handler earlier in this loop may have destroyed the entity; the pointer itself
        // stays valid until the sweep.
        if (d.entity->alive_) {
            // Read now: a draw handler drawn earlier may have placed this entity.
            dc.setAnchor(d.entity->x, d.entity->y);
            d.entity->onDraw(dc);
        }
    }
    dc.clearAnchor();
}

void Runtime::stepOverlays() {
    for (const auto& overlay : overlays_) {
        overlay->step();
    }
}

void Runtime::sweep() {
    std::erase_if(entities_, [](const std::unique_ptr<Entity>& e) { return !e->alive_; });
}

// --- screens ------------------------------------------------------------------------------------

void Runtime::gotoNextScreen() {
    request_ = ScreenRequest::Next;
}

void Runtime::gotoScreen(const std::string& name) {
    for (std::size_t i = 0; i < screens_.size(); ++i) {
        if (screens_[i].name == name) {
            // The last request in a frame wins, and of screens with the same name the first is
            // taken. An unknown name leaves an earlier request standing.
            request_ = ScreenRequest::Goto;
            requestedScreen_ = static_cast<int>(i);
            return;
        }
    }
    log_.write("runtime: no screen named " + name);
}

void Runtime::restartScreen() {
    request_ = ScreenRequest::Restart;
}

const std::string& Runtime::screenName() const {
    static const std::string kNone;
    return screen_ >= 0 ? screens_[static_cast<std::size_t>(screen_)].name : kNone;
}

const ScreenDef& Runtime::screen() const {
    // Throws std::out_of_range before the first screen is open, as -1 turns into a huge index.
    return screens_.at(static_cast<std::size_t>(screen_));
}

void Runtime::changeScreen() {
    ScreenRequest request = request_;
    // Cleared before any handler runs, so a request made while the screens change is kept and
    // served at the end of the next frame.
    request_ = ScreenRequest::None;
    int next = screen_;
    switch (request) {
        case ScreenRequest::None:
            return;
        case ScreenRequest::Next:
            next = screen_ + 1;
            break;
        case ScreenRequest::Goto:
            next = requestedScreen_;
            break;
        case ScreenRequest::Restart:
            break;
    }
    // Reached by asking for the next screen on the last one; the current screen then simply goes
    // on.
    if (next < 0 || next >= screenCount()) {
        log_.write("runtime: there is no screen after " + screenName());
        return;
    }
    forEachLive([this](Entity& e) {
        if (!e.persistent) {
            destroy(e);
        }
    });
    sweep();
    enterScreen(next);
}

void Runtime::enterScreen(int index) {
    screen_ = index;
    const ScreenDef& def = screens_[static_cast<std::size_t>(index)];
    double w = def.designWidth;
    // Gives the view the display's proportions at the design width: 480 on a 1080 x 1920 display
    // makes a height of about 853.33. A display without width gets a square view.
    double h = system_.display.width > 0 ? w * system_.display.height / system_.display.width : w;
    views_[0] = View{true, Rect{0, 0, w, h}, Rect{0, 0, w, h}};
    for (std::size_t i = 1; i < views_.size(); ++i) {
        views_[i] = View{};
    }
    background_ = def.background;
    backgroundLayer_ = BackgroundLayer{};
    // The views and backgrounds are reset before this, so that the controller's create handler can
    // change them and have its values last.
    if (def.createController) {
        def.createController(*this);
    }
    // Reaches persistent entities carried over from the previous screen as well as those the
    // controller has just made.
    forEachLive([](Entity& e) { e.onScreenStart(); });
}

View& Runtime::view(int index) {
    return views_.at(static_cast<std::size_t>(index));
}

const View& Runtime::view(int index) const {
    return views_.at(static_cast<std::size_t>(index));
}

void Runtime::setWindowSize(Size size) {
    windowSize_ = size;
    platform_.setWindowSize(size);
}

Size Runtime::portSpaceSize() const {
    const View& v = views_[0];
    // Uses the port's far edges, not its extent, and rounds to the nearest whole number: 853.33
    // becomes 853.
    return Size{static_cast<int>(std::lround(v.port.right)),
                static_cast<int>(std::lround(v.port.bottom))};
}

void Runtime::setVectorAntialiasing(bool on, int level) {
    antialias_ = on;
    antialiasLevel_ = level;
}

// --- entities -----------------------------------------------------------------------------------

void Runtime::adopt(std::unique_ptr<Entity> e, int type, std::string_view name, double x,
                    double y) {
    Entity* raw = e.get();
    raw->id_ = nextId_++;
    raw->typeNumber_ = type;
    raw->typeName_ = std::string(name);
    raw->runtime_ = this;
    raw->x = x;
    raw->y = y;
    if (const EntityTypeInfo* info = typeInfo(type)) {
        raw->sprite = info->sprite;
    }
    byId_[raw->id_] = raw;
    entities_.push_back(std::move(e));
    // Comes last because the handler may already need the id, position, sprite and runtime, or
    // look the entity up. It may also create further entities, which are then listed after this
    // one.
    raw->onCreate();
}

Entity* Runtime::find(EntityId id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

std::vector<Entity*> Runtime::liveEntities() const {
    std::vector<Entity*> out;
    for (const auto& e : entities_) {
        if (e->alive_) {
            out.push_back(e.get());
        }
    }
    return out;
}

void Runtime::destroy(Entity& e) {
    if (!e.alive_) {
        return;
    }
    // Marked dead before the handler runs, so that a destroy handler that destroys its own entity
    // again returns at once, and lookups no longer find it.
    e.alive_ = false;
    byId_.erase(e.id_);
    e.onDestroy();
}

// --- services -----------------------------------------------------------------------------------

void Runtime::messageBox(const std::string& text) {
    journal_.add(Journal::kMessageBoxes, text);
    platform_.showMessageBox(text);
}

std::int64_t Runtime::clockMicros() {
    return platform_.clockMicros();
}

void Runtime::openUrl(const std::string& url) {
    // Recorded before the attempt, so the journal also holds links that could not be opened.
    journal_.add(Journal::kUrls, url);
    if (!platform_.openUrl(url)) {
        log_.write("Could not open the link " + url);
    }
}

void Runtime::playSound(SoundId sound, int priority) {
    journal_.add(Journal::kSounds, std::to_string(sound));
    platform_.playSound(sound, priority);
}

void Runtime::preloadSprite(SpriteId sprite, int frame) {
    const SpriteInfo* info = assets_.sprite(sprite);
    journal_.add(Journal::kPreloads,
                 (info != nullptr ? info->name : std::string("?")) + ":" + std::to_string(frame));
    platform_.prepareSprite(sprite, frame);
}

void Runtime::postServiceMessage(ServiceMessage message) {
    messages_.push_back(std::move(message));
}

void Runtime::addOverlay(std::shared_ptr<Overlay> overlay) {
    overlays_.push_back(std::move(overlay));
}

void Runtime::describeGlobals(FieldWriter& w) const {
    if (describer_) {
        describer_(w);
    }
}

}  // namespace tessera
