/*
 * Keeps one INI file at a time in memory and writes it back whole when it is closed. Opening reads
 * the raw bytes, has them cleaned line by line and gives only the surviving text to SimpleIni,
 * which then answers the lookups. Writes change memory and set a dirty flag; closing turns the
 * data into text and either writes it at once or hands it to the background writer. Before files
 * are opened, replaced or deleted, a pending background save is finished, so operations on disk
 * keep their order. Paths that could not be read are remembered, and saves to them are refused
 * until they are deleted.
 */
#include "runtime/IniStorage.hpp"

// Keys and values are plain bytes: no wide-character conversion is needed.
#define SI_NO_CONVERSION
#include <SimpleIni.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string_view>
#include <unordered_map>

#include "runtime/Durability.hpp"
#include "runtime/Journal.hpp"
#include "runtime/SaveWriter.hpp"

namespace tessera {

// The flags turn off UTF-8 handling, repeated keys and multi-line values. With repeated keys off,
// a later value replaces the earlier one, which is what the "later keys win" message promises.
struct IniStorage::Data {
    CSimpleIniCaseA ini{false, false, false};
};

namespace {

// Left in place, these bytes would stick to the first line: a leading "[a]" would no longer start
// with its bracket, would count as a damaged header, and its keys would be dropped.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Strips '\r' as well, so files with Windows line ends give the same lines. Text of blanks alone
// gives an empty string.
std::string Trim(const std::string& s) {
    std::size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) {
        return {};
    }
    std::size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// The loop variable must be unsigned: where char is signed, bytes from 0x80 up would be negative,
// and any accented UTF-8 text would count as damage.
bool IsPrintable(const std::string& s) {
    for (unsigned char c : s) {
        if (c < 0x20 && c != '\t') {
            return false;
        }
    }
    return true;
}

std::string FileName(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// "[name]" with a name that is not blank and holds no bracket. Anything else would be read as
// another section than the one it seems to be, or as the unnamed one ("[ ]", "[]a]"), whose keys
// would be saved above the first header and lost on the next load.
bool IsWholeHeader(const std::string& t) {
    if (t.size() < 3 || t.front() != '[' || t.back() != ']') {
        return false;
    }
    std::string name = t.substr(1, t.size() - 2);
    return name.find_first_of("[]") == std::string::npos && !Trim(name).empty();
}

enum class LineKind { Blank, Header, DamagedHeader, Key, Malformed };

LineKind Classify(const std::string& t) {
    // Control bytes are damage even in a comment: a zero byte would end the text the parser
    // reads, and every section after it would be lost.
    if (!IsPrintable(t)) {
        return LineKind::Malformed;
    }
    // Must come before the bracket test, since front() and back() need a string that is not empty.
    if (t.empty() || t[0] == ';' || t[0] == '#') {
        return LineKind::Blank;
    }
    if (t.front() == '[' || t.back() == ']') {
        return IsWholeHeader(t) ? LineKind::Header : LineKind::DamagedHeader;
    }
    // Expects trimmed text, so a '=' past position 0 means there is a name before it: "a=" is a
    // key with an empty value, "=5" is malformed.
    std::size_t eq = t.find('=');
    return eq != std::string::npos && eq > 0 ? LineKind::Key : LineKind::Malformed;
}

// Counts one kind of problem and the line it was first seen on.
struct Tally {
    int count = 0;
    int firstLine = 0;
    void add(int line) {
        // Must run before the increment, as a count of 0 is what marks the first occurrence.
        firstLine = count == 0 ? line : firstLine;
        ++count;
    }
};

// Keeps the lines that are sections, keys with values, comments or blank, and drops the keys
// that belong to no readable section (before the first header, or after a damaged one until
// the next good one); tallies what was dropped.
struct Cleaned {
    std::string text;
    Tally skipped;
    Tally orphaned;
    int duplicateSections = 0;

    std::vector<std::string> problems() const {
        std::vector<std::string> out;
        if (skipped.count > 0) {
            out.push_back("skipped " + std::to_string(skipped.count) +
                          " malformed line(s), the first at line " +
                          std::to_string(skipped.firstLine));
        }
        if (orphaned.count > 0) {
            out.push_back("left out " + std::to_string(orphaned.count) +
                          " key(s) outside a readable section, the first at line " +
                          std::to_string(orphaned.firstLine));
        }
        if (duplicateSections > 0) {
            out.push_back("merged " + std::to_string(duplicateSections) +
                          " repeated section(s), later keys win");
        }
        return out;
    }
};

Cleaned CleanLines(std::string_view raw) {
    if (raw.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        raw.remove_prefix(kByteOrderMark.size());
    }
    Cleaned out;
    std::istringstream in{std::string(raw)};
    std::string line;
    std::set<std::string> sections;
    bool outsideSections = true;
    int number = 0;
    while (std::getline(in, line)) {
        // Counts every line, dropped or blank ones too, so that reported numbers match the file as
        // an editor shows it.
        ++number;
        std::string t = Trim(line);
        LineKind kind = Classify(t);
        if (kind == LineKind::Header) {
            outsideSections = false;
            out.duplicateSections += sections.insert(t).second ? 0 : 1;
        } else if (kind == LineKind::DamagedHeader) {
            outsideSections = true;
        }
        if (kind == LineKind::Key && outsideSections) {
            out.orphaned.add(number);
        } else if (kind == LineKind::Malformed || kind == LineKind::DamagedHeader) {
            // A malformed line leaves the section state alone, so the keys after it still belong
            // to their section; a damaged header has ended the section above.
            out.skipped.add(number);
        } else {
            out.text += t;
            out.text += '\n';
        }
    }
    return out;
}

void LogProblems(const std::string& path, const std::vector<std::string>& found, Log& log) {
    // Besides avoiding an empty log line, this keeps the pop_back() below right: it removes the
    // last ';', which is there only if something was found.
    if (found.empty()) {
        return;
    }
    std::string msg = FileName(path) + ":";
    for (const std::string& p : found) {
        msg += " " + p + ";";
    }
    msg.pop_back();
    log.write(msg);
}

std::string CannotRead(const std::string& path, const std::string& why) {
    return "Cannot read " + path + " (" + why +
           "): it is left as it is, and nothing is saved over it in this run";
}

// The result points into the argument's memory, so it must be copied before that text goes away.
std::string_view TrimView(std::string_view s) {
    std::size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) {
        return {};
    }
    std::size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

}  // namespace

IniStorage::IniStorage(Log& log) : log_(log) {}

// The order matters: close() may start a last background save, and finishSaves() then waits for it
// and logs a failure. The log is held by reference and must still exist here.
IniStorage::~IniStorage() {
    close();
    finishSaves();
}

// Leaves the storage open whatever the result: a missing or unreadable file gives empty data that
// can be queried and written.
ReadResult IniStorage::open(const std::string& path, std::vector<std::string>* problems) {
    if (isOpen()) {
        close();
    }
    // The close() above may just have started a save of this same path; reading before it ends
    // could return the old content.
    finishSaves();
    data_ = std::make_unique<Data>();
    data_->ini.SetSpaces(false);
    path_ = path;
    dirty_ = false;
    std::string raw;
    std::string why;
    ReadResult result = ReadFile(path, &raw, &why);
    if (result == ReadResult::Unreadable) {
        hold(path, why);
    }
    if (result != ReadResult::Read) {
        return result;
    }
    Cleaned cleaned = CleanLines(raw);
    std::vector<std::string> found = cleaned.problems();
    if (problems != nullptr) {
        // Appends, so entries the caller already had stay; nothing is logged in this case.
        problems->insert(problems->end(), found.begin(), found.end());
    } else {
        LogProblems(path, found, log_);
    }
    data_->ini.LoadData(cleaned.text);
    return result;
}

// The cleaned text holds only whole headers, keys with values, comments and blank lines.
std::vector<IniStorage::Section> IniStorage::ReadSections(const std::string& path, Log& log) {
    std::vector<Section> out;
    std::string raw;
    std::string why;
    ReadResult result = ReadFile(path, &raw, &why);
    if (result == ReadResult::Unreadable) {
        log.write(CannotRead(path, why));
    }
    if (result != ReadResult::Read) {
        return out;
    }
    Cleaned cleaned = CleanLines(raw);
    LogProblems(path, cleaned.problems(), log);
    // Holds indexes, not pointers, because adding a section can move the ones already in the
    // vector.
    std::unordered_map<std::string, std::size_t> sections;  // name: index in `out`
    std::unordered_map<std::string, std::size_t> keys;      // of the current section
    Section* current = nullptr;
    std::string_view text = cleaned.text;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line[0] == ';' || line[0] == '#') {
            continue;
        }
        if (line[0] == '[') {
            // Cutting one character off each end relies on the cleaning, which lets through only
            // headers that end in ']'.
            std::string name(TrimView(line.substr(1, line.size() - 2)));
            auto [at, added] = sections.emplace(name, out.size());
            if (added) {
                out.push_back(Section{std::move(name), {}});
            }
            // Taken after the push_back above, and valid until the next header, since sections are
            // added nowhere else.
            current = &out[at->second];
            // A repeated section must know the keys it already has. With x=1 under [a], then [b],
            // then [a] again with x=3, the key x is found at index 0 and becomes 3 instead of
            // being added twice.
            keys.clear();
            for (std::size_t i = 0; i < current->entries.size(); ++i) {
                keys.emplace(current->entries[i].first, i);
            }
            continue;
        }
        std::size_t eq = line.find('=');
        if (current == nullptr || eq == std::string_view::npos) {
            continue;  // left out by the cleaning already
        }
        std::string key(TrimView(line.substr(0, eq)));
        std::string value(TrimView(line.substr(eq + 1)));
        // The index offered is the slot the new entry takes if the key is new; otherwise the old
        // index is kept, and the value is replaced in its first position.
        auto [at, added] = keys.emplace(key, current->entries.size());
        if (added) {
            current->entries.emplace_back(std::move(key), std::move(value));
        } else {
            current->entries[at->second].second = std::move(value);
        }
    }
    return out;
}

void IniStorage::openNew(const std::string& path) {
    if (isOpen()) {
        close();
    }
    finishSaves();
    // A file that cannot be read must not be replaced, even when it was not opened before.
    std::string ignored;
    std::string why;
    // The content is thrown away; only whether it can be read matters. A path already held is not
    // read again.
    if (held_.count(path) == 0 && ReadFile(path, &ignored, &why) == ReadResult::Unreadable) {
        hold(path, why);
    }
    data_ = std::make_unique<Data>();
    data_->ini.SetSpaces(false);
    path_ = path;
    // Without a write after this, close() saves nothing and the old file stays.
    dirty_ = false;
}

// Only the first insertion logs, so repeated opens stay quiet. A later successful read does not
// lift the hold; deleteFile() does.
void IniStorage::hold(const std::string& path, const std::string& why) {
    if (held_.insert(path).second) {
        log_.write(CannotRead(path, why));
    }
}

bool IniStorage::isOpen() const {
    return data_ != nullptr;
}

bool IniStorage::sectionExists(const std::string& section) const {
    // SimpleIni gives -1 for a missing section and 0 for one without keys, so an empty section
    // exists.
    return data_ != nullptr && data_->ini.GetSectionSize(section.c_str()) >= 0;
}

bool IniStorage::keyExists(const std::string& section, const std::string& key) const {
    return data_ != nullptr && data_->ini.GetValue(section.c_str(), key.c_str()) != nullptr;
}

std::vector<std::string> IniStorage::sections() const {
    std::vector<std::string> out;
    if (data_ == nullptr) {
        return out;
    }
    CSimpleIniCaseA::TNamesDepend names;
    data_->ini.GetAllSections(names);
    // SimpleIni keeps names in its own sorted order; the load order has to be asked for.
    names.sort(CSimpleIniCaseA::Entry::LoadOrder());
    for (const auto& name : names) {
        out.emplace_back(name.pItem);
    }
    return out;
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
    std::optional<IniNumber> number = IniNumber::Parse(Trim(v));
    if (!number) {
        log_.write(FileName(path_) + ": [" + section + "] " + key + " = '" + v +
                   "' is not a number; using the default");
        return fallback;
    }
    return number->value();
}

std::optional<IniNumber> IniStorage::readNumber(const std::string& section,
                                                const std::string& key) const {
    if (data_ == nullptr) {
        return std::nullopt;
    }
    const char* v = data_->ini.GetValue(section.c_str(), key.c_str());
    return v == nullptr ? std::nullopt : IniNumber::Parse(Trim(v));
}

std::string IniStorage::readString(const std::string& section, const std::string& key,
                                   const std::string& fallback) const {
    if (data_ == nullptr) {
        return fallback;
    }
    const char* v = data_->ini.GetValue(section.c_str(), key.c_str());
    return v == nullptr ? fallback : std::string(v);
}

// Goes in SimpleIni's order, not the file's, unlike sections(). The visitor must not close or
// reopen the storage, since the loop walks its data, and must copy the entries it wants to keep,
// because the vector is reused.
void IniStorage::forEachSection(
    const std::function<void(const std::string&, const Entries&)>& visit) const {
    if (data_ == nullptr) {
        return;
    }
    CSimpleIniCaseA::TNamesDepend sections;
    data_->ini.GetAllSections(sections);
    Entries entries;
    for (const auto& section : sections) {
        entries.clear();
        if (const CSimpleIniCaseA::TKeyVal* keys = data_->ini.GetSection(section.pItem)) {
            for (const auto& [key, value] : *keys) {
                entries.emplace_back(key.pItem, value);
            }
        }
        visit(section.pItem, entries);
    }
}

void IniStorage::writeReal(const std::string& section, const std::string& key, double value) {
    writeString(section, key, FormatNumber(value));
}

void IniStorage::writeNumber(const std::string& section, const std::string& key,
                             const IniNumber& value) {
    writeString(section, key, value.text());
}

// The other write methods end here, so this is the one place that sets the dirty flag. It is set
// even when the value is unchanged.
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
    if (dirty_ && held_.count(path_) != 0) {
        ok = false;  // said once, when the file could not be read
    } else if (dirty_) {
        std::string text;
        data_->ini.Save(text);
        if (writer_ != nullptr) {
            // Collects the previous save's outcome before the next one starts, so a failure is
            // still logged and the writes stay in order.
            finishSaves();
            writer_->start(path_, std::move(text));
        } else {
            std::string why;
            ok = WriteFileAtomically(path_, text, &why);
            saved(path_, ok, why);
        }
    }
    // Happens even after a failed save: the changes in memory are gone, and the storage counts as
    // closed.
    data_.reset();
    dirty_ = false;
    return ok;
}

void IniStorage::saved(const std::string& path, bool ok, const std::string& why) {
    if (!ok) {
        log_.write("Could not save " + path + " (" + why + "); the old file is kept");
    } else {
        MakeDurable(path, log_);
    }
}

void IniStorage::saveInBackground() {
    if (writer_ == nullptr) {
        writer_ = std::make_unique<SaveWriter>();
    }
}

// The outcome is handled here, on the calling thread, so the log is not written from the writer's
// thread for it.
void IniStorage::finishSaves() {
    if (writer_ == nullptr) {
        return;
    }
    if (std::optional<SaveWriter::Done> done = writer_->finish()) {
        saved(done->path, done->ok, done->why);
    }
}

bool IniStorage::deleteFile(const std::string& path) {
    // Drops unsaved changes; otherwise a later close() would write the deleted file again.
    if (isOpen() && path == path_) {
        data_.reset();
        dirty_ = false;
    }
    // A save still being written could bring the file back after the unlink.
    finishSaves();
    if (::unlink(path.c_str()) != 0 && errno != ENOENT && errno != ENOTDIR) {
        log_.write("Could not delete " + path + ": " + std::strerror(errno));
        return false;
    }
    // Reached only once the path is gone, so a failed delete keeps the hold.
    held_.erase(path);
    MakeDurable(path, log_);
    return true;
}

std::string IniStorage::FormatNumber(double value) {
    return IniNumber::Format(value);
}

// Leaves `value` untouched on failure. Unlike readReal(), it does not trim, so " 5" is refused.
bool IniStorage::ParseNumber(const std::string& text, double* value) {
    std::optional<IniNumber> number = IniNumber::Parse(text);
    if (number) {
        *value = number->value();
    }
    return number.has_value();
}

}  // namespace tessera
