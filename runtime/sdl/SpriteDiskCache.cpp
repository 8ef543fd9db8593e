#include "runtime/sdl/SpriteDiskCache.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "runtime/AtomicFile.hpp"

namespace tessera {

namespace {

constexpr char kMagic[8] = {'T', 'S', 'P', 'R', 'I', 'T', 'E', '1'};  // the format's version
constexpr std::size_t kMaxBytes = std::size_t{8192} * 8192 * 4 + 4096;

void PutU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out += static_cast<char>((v >> (8 * i)) & 0xff);
    }
}

void PutText(std::string& out, const std::string& text) {
    PutU32(out, static_cast<std::uint32_t>(text.size()));
    out += text;
}

// A 64-bit checksum of a run of bytes, eight at a time: changed or missing bytes change it.
std::uint64_t Checksum(const char* data, std::size_t size) {
    std::uint64_t h = 0x243f6a8885a308d3ULL ^ size;
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, data + i, 8);
        h = (h ^ word) * 0x9e3779b97f4a7c15ULL;
        h ^= h >> 29;
    }
    for (; i < size; ++i) {
        h = (h ^ static_cast<unsigned char>(data[i])) * 0x100000001b3ULL;
    }
    return h ^ (h >> 32);
}

std::string Header(const SpriteDiskCache::Key& key, int width, int height) {
    std::string out(kMagic, sizeof kMagic);
    PutText(out, key.artVersion);
    PutText(out, key.sprite);
    PutU32(out, static_cast<std::uint32_t>(key.frame));
    PutU32(out, static_cast<std::uint32_t>(key.scaleKey));
    PutU32(out, key.antialias ? 1 : 0);
    PutU32(out, static_cast<std::uint32_t>(width));
    PutU32(out, static_cast<std::uint32_t>(height));
    return out;
}

// A sprite's name as part of a file name: letters, digits, '_' and '-' kept, others '_'
// (the key inside the file tells names apart that come out the same).
std::string FileNamePart(const std::string& name) {
    std::string out = name.empty() ? "_" : name;
    for (char& c : out) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                     c == '_' || c == '-';
        c = plain ? c : '_';
    }
    return out;
}

// Pixels packed as runs: a 16-bit count whose top bit marks a run of one pixel repeated, else
// that many pixels as they are. Painted pictures are mostly flat colour and clear margins.
constexpr std::uint32_t kRunBit = 0x8000;
constexpr std::size_t kMaxPacket = 0x7fff;
constexpr std::size_t kShortestRun = 3;

void PutU16(std::string& out, std::size_t v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>((v >> 8) & 0xff);
}

void Pack(const std::vector<std::uint8_t>& rgba, std::string& out) {
    const std::size_t count = rgba.size() / 4;
    auto same = [&rgba](std::size_t a, std::size_t b) {
        return std::memcmp(&rgba[a * 4], &rgba[b * 4], 4) == 0;
    };
    std::size_t literal = 0;  // first pixel of the literal packet being gathered
    std::size_t i = 0;
    auto flush = [&](std::size_t end) {
        while (literal < end) {
            std::size_t n = std::min(kMaxPacket, end - literal);
            PutU16(out, n);
            out.append(reinterpret_cast<const char*>(&rgba[literal * 4]), n * 4);
            literal += n;
        }
    };
    while (i < count) {
        std::size_t run = 1;
        while (i + run < count && run < kMaxPacket && same(i, i + run)) {
            ++run;
        }
        if (run >= kShortestRun) {
            flush(i);
            PutU16(out, kRunBit | run);
            out.append(reinterpret_cast<const char*>(&rgba[i * 4]), 4);
            i += run;
            literal = i;
        } else {
            i += run;
        }
    }
    flush(count);
}

// False when the packets do not make exactly `rgba.size()` bytes of pixels.
bool Unpack(const char* data, std::size_t size, std::vector<std::uint8_t>& rgba) {
    std::size_t at = 0;
    std::size_t filled = 0;
    while (at + 2 <= size) {
        std::size_t word =
            static_cast<unsigned char>(data[at]) |
            (static_cast<std::size_t>(static_cast<unsigned char>(data[at + 1])) << 8);
        at += 2;
        std::size_t n = word & kMaxPacket;
        bool run = (word & kRunBit) != 0;
        std::size_t bytes = run ? 4 : n * 4;
        if (n == 0 || at + bytes > size || filled + n * 4 > rgba.size()) {
            return false;
        }
        if (run) {
            for (std::size_t k = 0; k < n; ++k) {
                std::memcpy(&rgba[filled + k * 4], data + at, 4);
            }
        } else {
            std::memcpy(&rgba[filled], data + at, bytes);
        }
        at += bytes;
        filled += n * 4;
    }
    return at == size && filled == rgba.size();
}

// A whole regular file, read at once; false when it is missing, not a regular file, too large
// or cannot be read.
bool ReadCacheFile(const std::string& path, std::string* bytes) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
              static_cast<std::uint64_t>(info.st_size) <= kMaxBytes;
    if (ok) {
        bytes->resize(static_cast<std::size_t>(info.st_size));
        std::size_t got = 0;
        while (ok && got < bytes->size()) {
            ssize_t r = ::read(fd, bytes->data() + got, bytes->size() - got);
            if (r < 0 && errno == EINTR) {
                continue;
            }
            ok = r > 0;
            got += ok ? static_cast<std::size_t>(r) : 0;
        }
    }
    ::close(fd);
    return ok;
}

std::string AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] == '/' ? std::string(value) : std::string();
}

}  // namespace

SpriteDiskCache::SpriteDiskCache(std::string folder) : folder_(std::move(folder)) {}

std::string SpriteDiskCache::DefaultFolder() {
    std::string base = AbsoluteEnv("XDG_CACHE_HOME");
    if (base.empty()) {
        std::string home = AbsoluteEnv("HOME");
        if (home.empty()) {
            return {};
        }
        base = home + "/.cache";
    }
    return base + "/tessera/sprites";
}

std::string SpriteDiskCache::pathOf(const Key& key) const {
    return folder_ + "/" + std::to_string(key.scaleKey) + "/" + FileNamePart(key.sprite) + "-" +
           std::to_string(key.frame) + (key.antialias ? "" : "-rough") + ".px";
}

std::string SpriteDiskCache::Encode(const Key& key, const Image& picture) {
    std::string out = Header(key, picture.width, picture.height);
    Pack(picture.rgba, out);
    std::uint64_t sum = Checksum(out.data(), out.size());
    for (int i = 0; i < 8; ++i) {
        out += static_cast<char>((sum >> (8 * i)) & 0xff);
    }
    return out;
}

std::optional<Image> SpriteDiskCache::decode(const Key& key, int width, int height,
                                             const std::string& bytes) const {
    std::string header = Header(key, width, height);
    if (bytes.size() < header.size() + 8 || bytes.compare(0, header.size(), header) != 0) {
        return std::nullopt;  // cut short, or of another version, key or size
    }
    std::uint64_t sum = 0;
    for (int i = 0; i < 8; ++i) {
        sum |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[bytes.size() - 8 + i]))
               << (8 * i);
    }
    if (Checksum(bytes.data(), bytes.size() - 8) != sum) {
        return std::nullopt;  // damaged or cut short
    }
    Image picture(width, height);
    if (!Unpack(bytes.data() + header.size(), bytes.size() - 8 - header.size(), picture.rgba)) {
        return std::nullopt;
    }
    return picture;
}

std::optional<Image> SpriteDiskCache::load(const Key& key, int width, int height) const {
    if (key.artVersion.empty() || width <= 0 || height <= 0) {
        return std::nullopt;
    }
    std::string path = pathOf(key);
    std::string bytes;
    if (!ReadCacheFile(path, &bytes)) {
        return std::nullopt;
    }
    std::optional<Image> picture = decode(key, width, height, bytes);
    if (picture) {
        ++loaded_;
        return picture;
    }
    // A file of another art version (or key, or size) is expected after an update, and
    // replaced without a word; one that is this frame's but does not hold together was damaged.
    std::string header = Header(key, width, height);
    if (bytes.compare(0, header.size(), header) == 0) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!damageNoted_) {
            damageNoted_ = true;
            notes_.push_back("The painted sprite " + path +
                             " was damaged: it is painted again and replaced");
        }
    }
    return std::nullopt;
}

void SpriteDiskCache::store(const Key& key, const Image& picture) {
    if (key.artVersion.empty() || !writable_.load() || picture.width <= 0 ||
        picture.rgba.size() != static_cast<std::size_t>(picture.width) * picture.height * 4) {
        return;
    }
    std::string why;
    if (ReplaceFileUnsynced(pathOf(key), Encode(key, picture), &why)) {
        ++stored_;
        return;
    }
    if (writable_.exchange(false)) {
        std::lock_guard<std::mutex> lock(mutex_);
        notes_.push_back("Painted sprites cannot be kept in " + folder_ + " (" + why +
                         "): they are painted at every start");
    }
}

std::vector<std::string> SpriteDiskCache::takeNotes() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> out;
    out.swap(notes_);
    return out;
}

}  // namespace tessera
