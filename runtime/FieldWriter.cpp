/*
 * Builds the compound fields from the writer's virtual primitives, so a concrete format needs to
 * implement only those. An empty list still writes its array, with nothing in it.
 */
#include "runtime/FieldWriter.hpp"

namespace tessera {

void FieldWriter::field(std::string_view name, Color c) {
    beginArray(name);
    integer("", c.r);
    integer("", c.g);
    integer("", c.b);
    endArray();
}

void FieldWriter::field(std::string_view name, const OptColor& c) {
    if (c) {
        field(name, *c);
    } else {
        // A bare integer instead of an array keeps no colour distinct from a colour whose parts
        // are all 0.
        integer(name, -1);
    }
}

void FieldWriter::field(std::string_view name, const std::vector<EntityId>& ids) {
    beginArray(name);
    for (EntityId id : ids) {
        integer("", id);
    }
    endArray();
}

void FieldWriter::field(std::string_view name, const std::vector<int>& values) {
    beginArray(name);
    for (int v : values) {
        integer("", v);
    }
    endArray();
}

void FieldWriter::field(std::string_view name, const std::vector<double>& values) {
    beginArray(name);
    for (double v : values) {
        number("", v);
    }
    endArray();
}

}  // namespace tessera
