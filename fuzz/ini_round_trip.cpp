// The INI storage: any file opens, reads and saves; every section whose header line is
// well formed is there; and what was saved reads back as it was read.

#include <cctype>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <utility>

#include "fuzz/FuzzSupport.hpp"
#include "runtime/AtomicFile.hpp"
#include "runtime/IniStorage.hpp"
#include "runtime/Journal.hpp"

namespace tessera::fuzz {
namespace {

std::string Trim(const std::string& s) {
    std::size_t b = s.find_first_not_of(" \t\r");
    std::size_t e = s.find_last_not_of(" \t\r");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

bool IsPlainName(const std::string& s) {
    if (s.empty()) {
        return false;
    }
    for (unsigned char c : s) {
        if (!std::isalnum(c) && c != '_') {
            return false;
        }
    }
    return true;
}

// The section and key names the text seems to hold, found line by line as a person would read
// them. The storage is asked about each of them in every section. `headers` are the sections
// whose header line is beyond doubt: a line of its own, "[name]" with a plain name.
struct Names {
    std::set<std::string> sections{""};
    std::set<std::string> keys;
    std::set<std::string> headers;
};

Names GuessNames(const std::string& text) {
    Names names;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line) && names.sections.size() + names.keys.size() < 400) {
        std::string t = Trim(line);
        if (t.size() > 2 && t.front() == '[' && t.back() == ']') {
            std::string inside = t.substr(1, t.size() - 2);
            names.sections.insert(Trim(inside));
            if (IsPlainName(inside)) {
                names.headers.insert(inside);
            }
        } else if (std::size_t eq = t.find('='); eq != std::string::npos && eq > 0) {
            names.keys.insert(Trim(t.substr(0, eq)));
        }
    }
    return names;
}

struct Reading {
    std::set<std::string> sections;
    std::map<std::pair<std::string, std::string>, std::string> values;
    std::map<std::pair<std::string, std::string>, double> numbers;
    bool operator==(const Reading&) const = default;
};

Reading Read(const IniStorage& ini, const Names& names) {
    Reading r;
    for (const std::string& section : names.sections) {
        // Keys before the first header are in the unnamed section, which exists or not
        // depending on the library; its keys are compared all the same.
        if (!section.empty()) {
            if (!ini.sectionExists(section)) {
                continue;
            }
            r.sections.insert(section);
        }
        for (const std::string& key : names.keys) {
            if (!ini.keyExists(section, key)) {
                continue;
            }
            r.values[{section, key}] = ini.readString(section, key, "");
            double n = ini.readReal(section, key, -0.5);
            if (n != -0.5) {
                r.numbers[{section, key}] = n;
            }
        }
    }
    return r;
}

std::string Describe(const Reading& r) {
    std::string out;
    for (const std::string& section : r.sections) {
        out += "[" + section + "]\n";
    }
    for (const auto& [where, value] : r.values) {
        out += "[" + where.first + "] " + where.second + " = '" + value + "'";
        auto number = r.numbers.find(where);
        if (number != r.numbers.end()) {
            out += " (" + IniStorage::FormatNumber(number->second) + ")";
        }
        out += "\n";
    }
    return out;
}

// Writes back one value that was read, unchanged, so that closing saves the file.
void TouchOneValue(IniStorage& ini, const Reading& r) {
    if (r.values.empty()) {
        ini.writeString("fuzz", "touched", "1");
        return;
    }
    const auto& [where, value] = *r.values.begin();
    ini.writeString(where.first, where.second, value);
}

}  // namespace

void FuzzOneInput(const std::string& input) {
    std::string path = (Scratch::Get().saves() / "file.ini").string();
    Scratch::Put(path, input);
    Names names = GuessNames(input);
    names.sections.insert("fuzz");
    names.keys.insert("touched");

    Journal journal;
    Log log(journal);
    log.setQuiet(true);
    IniStorage ini(log);
    ini.open(path);
    Reading first = Read(ini, names);
    for (const std::string& header : names.headers) {
        if (first.sections.count(header) == 0) {
            Fail("the section [" + header + "] of a well-formed header line reads as missing");
        }
    }
    TouchOneValue(ini, first);
    Reading written = Read(ini, names);
    if (!ini.close()) {
        Fail("the save failed");
    }
    ini.open(path);
    Reading second = Read(ini, names);
    ini.close();
    if (!(second == written)) {
        std::string saved;
        ReadWholeFile(path, &saved);
        Fail("what was saved reads back differently.\nbefore:\n" + Describe(written) + "after:\n" +
             Describe(second) + "saved file:\n" + saved);
    }
}

}  // namespace tessera::fuzz
