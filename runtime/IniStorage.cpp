#include "runtime/IniStorage.hpp"

// Keys and values are plain bytes: no wide-character conversion is needed.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <vector>

#include "runtime/AtomicFile.hpp"
#include "runtime/Journal.hpp"

namespace tessera {

struct IniStorage::Data {
    CSimpleIniCaseA ini{false, false, false};
};

namespace {

std::string Trim(const std::string& s) {
    std::size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) {
        return {};
    }
    std::size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

bool IsPrintable(const std::string& s) {
    for (unsigned char c : s) {
        if (c < 0x20 && c != '\t') {
            return false;
        }
    }
    return true;
}

// Keeps the lines that are sections, keys with values, comments or blank; counts the rest.
struct Cleaned {
    std::string text;
    int skipped = 0;
    int firstSkippedLine = 0;
    int duplicateSections = 0;
};

Cleaned CleanLines(const std::string& raw) {
    Cleaned out;
    std::istringstream in(raw);
    std::string line;
    std::set<std::string> sections;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::string t = Trim(line);
        bool ok = t.empty() || t[0] == ';' || t[0] == '#';
        if (!ok && IsPrintable(t)) {
            if (t.front() == '[') {
                ok = t.size() > 2 && t.back() == ']';
                if (ok && !sections.insert(t).second) {
                    ++out.duplicateSections;
                }
            } else {
                std::size_t eq = t.find('=');
                ok = eq != std::string::npos && eq > 0;
            }
        }
        if (ok) {
            out.text += t;
            out.text += '\n';
        } else {
            if (out.skipped == 0) {
                out.firstSkippedLine = number;
            }
            ++out.skipped;
        }
    }
    return out;
}

}  // namespace

IniStorage::IniStorage(Log& log) : log_(log) {}

IniStorage::~IniStorage() {
    close();
}

void IniStorage::open(const std::string& path) {
    if (isOpen()) {
        close();
    }
    data_ = std::make_unique<Data>();
    data_->ini.SetSpaces(false);
    path_ = path;
    dirty_ = false;
    std::string raw;
    if (!ReadWholeFile(path, &raw)) {
        return;
    }
    Cleaned cleaned = CleanLines(raw);
    if (cleaned.skipped > 0 || cleaned.duplicateSections > 0) {
        std::string name = std::filesystem::path(path).filename().string();
        std::string msg = name + ":";
        if (cleaned.skipped > 0) {
            msg += " skipped " + std::to_string(cleaned.skipped) + " malformed line(s), the first" +
                   " at line " + std::to_string(cleaned.firstSkippedLine) + ";";
        }
        if (cleaned.duplicateSections > 0) {
            msg += " merged " + std::to_string(cleaned.duplicateSections) +
                   " repeated section(s), later keys win;";
        }
        msg.pop_back();
        log_.write(msg);
    }
    data_->ini.LoadData(cleaned.text);
}

bool IniStorage::isOpen() const {
    return data_ != nullptr;
}

bool IniStorage::sectionExists(const std::string& section) const {
    return data_ != nullptr && data_->ini.GetSectionSize(section.c_str()) >= 0;
}

bool IniStorage::keyExists(const std::string& section, const std::string& key) const {
    return data_ != nullptr && data_->ini.GetValue(section.c_str(), key.c_str()) != nullptr;
}

double IniStorage::readReal(const std::string& section, const std::string& key,
                            double fallback) const {
    if (data_ == nullptr) {
        return fallback;
    }
    const char* v = data_->ini.GetValue(section.c_str(), key.c_str());
    if (v == nullptr) {
        return fallback;
    }
    double value = 0;
    if (!ParseNumber(Trim(v), &value)) {
        log_.write(std::filesystem::path(path_).filename().string() + ": [" + section + "] " + key +
                   " = '" + v + "' is not a number; using the default");
        return fallback;
    }
    return value;
}

std::string IniStorage::readString(const std::string& section, const std::string& key,
                                   const std::string& fallback) const {
    if (data_ == nullptr) {
        return fallback;
    }
    const char* v = data_->ini.GetValue(section.c_str(), key.c_str());
    return v == nullptr ? fallback : std::string(v);
}

void IniStorage::writeReal(const std::string& section, const std::string& key, double value) {
    writeString(section, key, FormatNumber(value));
}

void IniStorage::writeString(const std::string& section, const std::string& key,
                             const std::string& value) {
    if (data_ == nullptr) {
        log_.write("ini: write to [" + section + "] " + key + " with no file open");
        return;
    }
    data_->ini.SetValue(section.c_str(), key.c_str(), value.c_str());
    dirty_ = true;
}

bool IniStorage::close() {
    if (data_ == nullptr) {
        return true;
    }
    bool ok = true;
    if (dirty_) {
        std::string text;
        data_->ini.Save(text);
        std::string why;
        ok = WriteFileAtomically(path_, text, &why);
        if (!ok) {
            log_.write("Could not save " + path_ + " (" + why + "); the old file is kept");
        }
    }
    data_.reset();
    dirty_ = false;
    return ok;
}

bool IniStorage::deleteFile(const std::string& path) {
    if (isOpen() && path == path_) {
        data_.reset();
        dirty_ = false;
    }
    std::error_code ec;
    std::filesystem::remove(path, ec);
    if (ec) {
        log_.write("Could not delete " + path + ": " + ec.message());
        return false;
    }
    return true;
}

std::string IniStorage::FormatNumber(double value) {
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
        return std::to_string(static_cast<long long>(value));
    }
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

bool IniStorage::ParseNumber(const std::string& text, double* value) {
    std::string t = text;
    if (t.size() >= 2 && t.front() == '"' && t.back() == '"') {
        t = t.substr(1, t.size() - 2);
    }
    if (t.empty()) {
        return false;
    }
    const char* begin = t.data();
    const char* end = t.data() + t.size();
    if (*begin == '+') {
        ++begin;
    }
    auto r = std::from_chars(begin, end, *value);
    return r.ec == std::errc() && r.ptr == end && std::isfinite(*value);
}

}  // namespace tessera
