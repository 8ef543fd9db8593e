/*
 * Turns the state of a running game into one line of JSON text. StateLine asks the Runtime for
 * each part in turn and files it under a key of one root object, with small helpers converting
 * views, rectangles and entities. Globals and entities describe themselves through calls on a
 * FieldWriter, which JsonFieldWriter turns into nested JSON. Building a line also empties the
 * journal, so a second call straight after reports the same state but no service events.
 */
#include "runtime/StateDump.hpp"

#include <nlohmann/json.hpp>

#include <vector>

#include "runtime/FieldWriter.hpp"
#include "runtime/Runtime.hpp"

namespace tessera {

namespace {

using nlohmann::json;

// Builds nested JSON objects and arrays from FieldWriter calls.
class JsonFieldWriter : public FieldWriter {
  public:
    // The stack holds the chain of open containers, innermost last, and the caller keeps ownership
    // of the root, which must outlive the writer.
    explicit JsonFieldWriter(json& root) { stack_.push_back(&root); }

    void number(std::string_view name, double value) override { put(name, value); }
    void integer(std::string_view name, std::int64_t value) override { put(name, value); }
    void text(std::string_view name, std::string_view value) override {
        put(name, std::string(value));
    }
    void beginObject(std::string_view name) override {
        stack_.push_back(&put(name, json::object()));
    }
    void endObject() override { pop(); }
    void beginArray(std::string_view name) override { stack_.push_back(&put(name, json::array())); }
    void endArray() override { pop(); }

  private:
    // Adds a value to the innermost open container and returns where it now lives. Inside an array
    // the name is ignored; inside an object a repeated name overwrites the earlier value. An array
    // may move its elements as it grows, but the pointers on the stack stay good because a nested
    // container is closed before its parent gets another element.
    json& put(std::string_view name, json value) {
        json& top = *stack_.back();
        if (top.is_array()) {
            top.push_back(std::move(value));
            return top.back();
        }
        json& slot = top[std::string(name)];
        slot = std::move(value);
        return slot;
    }
    void pop() {
        // The root stays on the stack, so one end call too many does nothing and put always has a
        // container to write to.
        if (stack_.size() > 1) {
            stack_.pop_back();
        }
    }
    std::vector<json*> stack_;
};

json RectJson(const Rect& r) {
    return json{
        {"x", r.left}, {"y", r.top}, {"width", r.right - r.left}, {"height", r.bottom - r.top}};
}

json ViewsJson(const Runtime& rt) {
    json views = json::array();
    for (int i = 0; i < kMaxViews; ++i) {
        const View& v = rt.view(i);
        views.push_back(json{{"index", i},
                             {"enabled", v.enabled},
                             {"view", RectJson(v.area)},
                             {"port", RectJson(v.port)}});
    }
    return views;
}

json EntityJson(const Entity& e) {
    json timers = json::array();
    for (int n = 0; n < kTimerCount; ++n) {
        timers.push_back(e.timer(n));
    }
    const SpriteInfo* info = e.spriteInfo();
    json j{{"type", e.typeName()},
           {"typeNumber", e.typeNumber()},
           {"id", e.id()},
           {"x", e.x},
           {"y", e.y},
           {"depth", e.depth},
           {"sprite", info != nullptr ? json(info->name) : json(nullptr)},
           {"frame", e.frameIndex},
           {"alpha", e.alpha},
           {"visible", e.visible},
           {"timers", timers}};
    // Direction is written only for a moving entity, so readers must accept that both keys can be
    // absent.
    if (e.speed != 0) {
        j["speed"] = e.speed;
        j["direction"] = e.direction;
    }
    // The entity's own fields get an object to themselves, so their names cannot overwrite keys
    // such as "x" or "id".
    json fields = json::object();
    JsonFieldWriter w(fields);
    e.describe(w);
    j["fields"] = std::move(fields);
    return j;
}

}  // namespace

std::string StateLine(Runtime& rt) {
    json root;
    root["frame"] = rt.frameNumber();
    root["screen"] = rt.screenName();
    root["views"] = ViewsJson(rt);
    // Two bare numbers in braces become a JSON array, [width, height], whereas the lists of name
    // and value pairs below become objects.
    root["window"] = {rt.windowSize().width, rt.windowSize().height};
    root["gui"] = {rt.guiSize().width, rt.guiSize().height};
    Color bg = rt.backgroundColor();
    root["backgroundColor"] = {bg.r, bg.g, bg.b};
    const BackgroundLayer& layer = rt.backgroundLayer();
    const SpriteInfo* layerSprite = rt.assets().sprite(layer.sprite);
    root["backgroundLayer"] = {
        {"visible", layer.visible},
        {"sprite", layerSprite != nullptr ? json(layerSprite->name) : json(nullptr)},
        {"x", layer.x},
        {"y", layer.y},
        {"width", layer.width},
        {"height", layer.height}};
    const InputState& in = rt.input();
    root["pointer"] = {{"down", in.down}, {"x", in.x}, {"y", in.y}};
    json globals = json::object();
    JsonFieldWriter w(globals);
    rt.describeGlobals(w);
    root["globals"] = std::move(globals);
    json entities = json::array();
    for (Entity* e : rt.liveEntities()) {
        entities.push_back(EntityJson(*e));
    }
    root["entities"] = std::move(entities);
    auto drained = rt.journal().drain();
    for (const char* channel : {Journal::kSounds, Journal::kLog, Journal::kMessageBoxes,
                                Journal::kUrls, Journal::kAnalytics, Journal::kAds}) {
        // Every channel gets a key, with an empty array when nothing was recorded, so readers need
        // no check for a missing one.
        root[channel] = drained.count(channel) ? json(drained[channel]) : json::array();
    }
    // An indent of -1 keeps the output on one line, and the replace handler swaps invalid UTF-8
    // for a replacement character where the default would throw.
    return root.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace tessera
