/*
 * Runs the one list of settings through two visitors: the first assigns each default to its field,
 * the second writes each field to the dump and ignores the default.
 */
#include "core/SettingList.hpp"

#include "runtime/FieldWriter.hpp"

namespace tessera {

namespace {

template <class T>
constexpr bool kIsList = false;
template <class T>
constexpr bool kIsList<std::vector<T>> = true;

struct DefaultsWriter {
    void beginGroup(const char*) {}
    void endGroup() {}
    // type_identity_t keeps def out of deduction, so T comes from the field alone and a literal
    // such as "" converts to std::string.
    template <class T>
    void setting(const char*, T& field, const std::type_identity_t<T>& def) {
        field = def;
    }
};

// Each group is an object of the state dump, each list an array.
struct DumpWriter {
    void beginGroup(const char* name) { w.beginObject(name); }
    void endGroup() { w.endObject(); }
    template <class T>
    void setting(const char* name, const T& field, const std::type_identity_t<T>&) {
        // Decided at compile time, since the loop would not compile for an int field.
        if constexpr (kIsList<T>) {
            w.beginArray(name);
            for (const auto& item : field) {
                w.field("", item);
            }
            w.endArray();
        } else {
            w.field(name, field);
        }
    }
    FieldWriter& w;
};

}  // namespace

void ResetSettings(Globals& g) {
    DefaultsWriter defaults;
    VisitSettings(g, defaults);
}

void DescribeSettings(const Globals& g, FieldWriter& w) {
    DumpWriter dump{w};
    VisitSettings(g, dump);
}

}  // namespace tessera
