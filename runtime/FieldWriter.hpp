#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Types.hpp"

namespace tessera {

// Entities and the game's shared state describe their fields through this interface for the
// state dump, without knowing its format. Inside an array the names are ignored.
class FieldWriter {
  public:
    virtual ~FieldWriter() = default;

    virtual void number(std::string_view name, double value) = 0;
    virtual void integer(std::string_view name, std::int64_t value) = 0;
    virtual void text(std::string_view name, std::string_view value) = 0;
    virtual void beginObject(std::string_view name) = 0;
    virtual void endObject() = 0;
    virtual void beginArray(std::string_view name) = 0;
    virtual void endArray() = 0;

    void field(std::string_view name, double v) { number(name, v); }
    void field(std::string_view name, int v) { integer(name, v); }
    void field(std::string_view name, long v) { integer(name, v); }
    void field(std::string_view name, long long v) { integer(name, v); }
    void field(std::string_view name, bool v) { integer(name, v ? 1 : 0); }
    void field(std::string_view name, std::string_view v) { text(name, v); }
    void field(std::string_view name, const std::string& v) { text(name, v); }
    void field(std::string_view name, const char* v) { text(name, v); }
    void field(std::string_view name, Color c);
    // A colour that may be none: none is written as -1.
    void field(std::string_view name, const OptColor& c);
    void field(std::string_view name, const std::vector<EntityId>& ids);
    void field(std::string_view name, const std::vector<int>& values);
    void field(std::string_view name, const std::vector<double>& values);
};

}  // namespace tessera
