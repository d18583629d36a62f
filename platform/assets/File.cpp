#include "platform/assets/File.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path, int error) {
    throw FileError(what + " " + path.string() + ": " + std::strerror(error), path, error);
}

class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    ~Descriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return _fd; }
    int Release() {
        int fd = _fd;
        _fd = -1;
        return fd;
    }

private:
    int _fd;
};

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

std::string Megabytes(std::size_t bytes) {
    if (bytes % (1u << 20) != 0) return std::to_string(bytes) + " bytes";
    return std::to_string(bytes >> 20) + " MB";
}

template <class Buffer> Buffer ReadAll(const std::filesystem::path& path, std::size_t maxBytes) {
    // Non-blocking, so a FIFO (or a device) is looked at rather than waited on; regular files
    // never block, so the flag changes nothing for them.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0) Fail("cannot read", path, errno);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) Fail("cannot read", path, errno);
    if (!S_ISREG(info.st_mode))
        throw FileError("cannot read " + path.string() + ": " + KindOf(info.st_mode) + ", not a regular file",
                        path);
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        throw FileError("cannot read " + path.string() + ": " + std::to_string(info.st_size) +
                            " bytes, more than the limit of " + Megabytes(maxBytes),
                        path);

    Buffer buffer;
    const size_t size = static_cast<size_t>(info.st_size);
    // A little spare room past the end: a JSON parser reads ahead into it, and can then parse the
    // text where it is instead of from a padded copy.
    buffer.reserve(size + 64);
    buffer.resize(size);
    auto readSome = [&](void* into, size_t room) {
        for (;;) {
            ssize_t got = ::read(fd.get(), into, room);
            if (got >= 0) return static_cast<size_t>(got);
            if (errno == EAGAIN) return size_t{0}; // nothing more without waiting
            if (errno != EINTR) Fail("cannot read", path, errno);
        }
    };
    size_t used = 0;
    for (;;) {
        if (used == buffer.size()) {
            // A regular file is normally complete here: look for more with a small read, since
            // growing the buffer would reallocate it to about twice the file's size.
            char more[4096];
            size_t got = readSome(more, sizeof more);
            if (got == 0) break;
            if (used + got > maxBytes)
                throw FileError("cannot read " + path.string() + ": it grew past the limit of " +
                                    Megabytes(maxBytes),
                                path);
            buffer.resize(std::min(maxBytes, used + std::max<size_t>(got, 64 * 1024))); // it grew
            std::memcpy(buffer.data() + used, more, got);
            used += got;
            continue;
        }
        size_t got = readSome(buffer.data() + used, buffer.size() - used);
        if (got == 0) break;
        used += got;
    }
    buffer.resize(used);
    return buffer;
}

// ".<name>.tmp-<pid>-<n>": the temporary file of a write of <name> by process <pid>.
bool IsStaleTemporary(const std::string& file, const std::string* target) {
    if (file.size() < 2 || file[0] != '.') return false;
    auto mark = file.rfind(".tmp-");
    if (mark == std::string::npos || mark < 1) return false;
    if (target && file.compare(1, mark - 1, *target) != 0) return false;
    if (target && mark - 1 != target->size()) return false;
    std::size_t at = mark + 5;
    long pid = 0;
    std::size_t digits = 0;
    while (at < file.size() && file[at] >= '0' && file[at] <= '9' && digits < 10) {
        pid = pid * 10 + (file[at++] - '0');
        ++digits;
    }
    if (digits == 0 || at >= file.size() || file[at] != '-' || pid <= 0) return false;
    // A writer that is still running may be about to rename its file: only the dead leave litter.
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

void RemoveStale(const std::filesystem::path& folder, const std::string* target) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (IsStaleTemporary(name, target) && it->is_regular_file(ec)) ::unlink(it->path().c_str());
    }
}

// Removes what killed writes of `target` in `folder` left. The folder is read once a process: the
// litter is from writers that are dead, and reading a folder of thousands of own skins before
// each of their writes made a batch of them take quadratic time.
void RemoveStaleOf(const std::filesystem::path& folder, const std::string& target) {
    static std::mutex mutex;
    static std::map<std::string, std::multimap<std::string, std::filesystem::path>> litter;
    std::lock_guard<std::mutex> lock(mutex);
    auto [at, fresh] = litter.try_emplace(folder.lexically_normal().string());
    if (fresh) {
        std::error_code ec;
        for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            std::string name = it->path().filename().string();
            if (!IsStaleTemporary(name, nullptr) || !it->is_regular_file(ec)) continue;
            // ".<target>.tmp-<pid>-<n>"
            at->second.emplace(name.substr(1, name.rfind(".tmp-") - 1), it->path());
        }
    }
    auto [from, to] = at->second.equal_range(target);
    for (auto it = from; it != to; ++it)
        ::unlink(it->second.c_str());
    at->second.erase(from, to);
}

// `replace` false: the finished file is linked into place, which fails when the name is taken.
bool WriteAll(const std::filesystem::path& path, const char* data, size_t size, bool replace = true,
              bool flush = true) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    // An earlier write of this file that was killed halfway left its temporary file behind.
    RemoveStaleOf(folder, path.filename().string());
    std::random_device random;
    std::filesystem::path temp;
    int raw = -1;
    for (int attempt = 0; attempt < 16 && raw < 0; ++attempt) {
        temp = folder / ("." + path.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                         std::to_string(random()));
        raw = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (raw < 0 && errno != EEXIST) Fail("cannot write", path, errno);
    }
    if (raw < 0) Fail("cannot write", path, EEXIST);
    Descriptor fd(raw);

    auto abandon = [&](int error) {
        ::unlink(temp.c_str());
        Fail("cannot write", path, error);
    };
    size_t done = 0;
    while (done < size) {
        ssize_t put = ::write(fd.get(), data + done, size - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            abandon(errno);
        }
        done += static_cast<size_t>(put);
    }
    if (flush && ::fsync(fd.get()) != 0) abandon(errno);
    // Unflushed: the disk starts on it now, so the batch's later flush mostly waits for nothing.
    if (!flush) ::sync_file_range(fd.get(), 0, 0, SYNC_FILE_RANGE_WRITE);
    if (::close(fd.Release()) != 0) abandon(errno);
    if (!replace) {
        int linked = ::link(temp.c_str(), path.c_str());
        int error = errno;
        ::unlink(temp.c_str());
        if (linked != 0 && error == EEXIST) return false;
        if (linked != 0) Fail("cannot write", path, error);
    } else if (::rename(temp.c_str(), path.c_str()) != 0) {
        abandon(errno);
    }
    if (!flush) return true;
    // Make the rename itself durable; a failure here no longer endangers either file.
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
    return true;
}

} // namespace

std::vector<uint8_t> File::ReadAllBytes(const std::filesystem::path& path, std::size_t maxBytes) {
    return ReadAll<std::vector<uint8_t>>(path, maxBytes);
}

std::string File::ReadAllText(const std::filesystem::path& path, std::size_t maxBytes) {
    return ReadAll<std::string>(path, maxBytes);
}

void File::WriteAllBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes, Flush flush) {
    WriteAll(path, reinterpret_cast<const char*>(bytes.data()), bytes.size(), true, flush == Flush::Now);
}

void File::WriteAllText(const std::filesystem::path& path, std::string_view text) {
    WriteAll(path, text.data(), text.size());
}

bool File::WriteNewFile(const std::filesystem::path& path, std::span<const uint8_t> bytes, Flush flush) {
    return WriteAll(path, reinterpret_cast<const char*>(bytes.data()), bytes.size(), false,
                    flush == Flush::Now);
}

void File::SyncFiles(std::span<const std::filesystem::path> files) {
    std::vector<std::filesystem::path> folders;
    for (const std::filesystem::path& file : files) {
        Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
        if (fd.get() < 0 || ::fdatasync(fd.get()) != 0) Fail("cannot flush", file, errno);
        std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    }
    for (const std::filesystem::path& folder : folders) {
        Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (dir.get() < 0 || ::fsync(dir.get()) != 0) Fail("cannot flush", folder, errno);
    }
}

void File::RemoveStaleTemporaries(const std::filesystem::path& folder) {
    RemoveStale(folder, nullptr);
}

bool File::Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error) && !std::filesystem::is_directory(path, error);
}

} // namespace engine
