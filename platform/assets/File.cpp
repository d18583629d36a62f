#include "platform/assets/File.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path, int error) {
    throw FileError(what + " " + path.string() + ": " + std::strerror(error), path);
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

template <class Buffer> Buffer ReadAll(const std::filesystem::path& path) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) Fail("cannot read", path, errno);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) Fail("cannot read", path, errno);
    if (S_ISDIR(info.st_mode)) Fail("cannot read", path, EISDIR);

    Buffer buffer;
    const size_t size = S_ISREG(info.st_mode) ? static_cast<size_t>(info.st_size) : 0;
    // A little spare room past the end: a JSON parser reads ahead into it, and can then parse the
    // text where it is instead of from a padded copy.
    buffer.reserve(size + 64);
    buffer.resize(size);
    auto readSome = [&](void* into, size_t size) {
        for (;;) {
            ssize_t got = ::read(fd.get(), into, size);
            if (got >= 0) return static_cast<size_t>(got);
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
            buffer.resize(used + std::max<size_t>(got, 64 * 1024)); // grew, or not a regular file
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

void WriteAll(const std::filesystem::path& path, const char* data, size_t size) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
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
    if (::fsync(fd.get()) != 0) abandon(errno);
    if (::close(fd.Release()) != 0) abandon(errno);
    if (::rename(temp.c_str(), path.c_str()) != 0) abandon(errno);
    // Make the rename itself durable; a failure here no longer endangers either file.
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}

} // namespace

std::vector<uint8_t> File::ReadAllBytes(const std::filesystem::path& path) {
    return ReadAll<std::vector<uint8_t>>(path);
}

std::string File::ReadAllText(const std::filesystem::path& path) {
    return ReadAll<std::string>(path);
}

void File::WriteAllBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    WriteAll(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void File::WriteAllText(const std::filesystem::path& path, std::string_view text) {
    WriteAll(path, text.data(), text.size());
}

bool File::Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error) && !std::filesystem::is_directory(path, error);
}

} // namespace engine
