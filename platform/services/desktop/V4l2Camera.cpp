/*
 * Captures YUYV pictures from Linux video devices and converts them to RGBA. Opening a device
 * negotiates the format and picks streaming or plain reads; Start then maps and queues the
 * driver's buffers, Capture takes a picture if one has come, and Stop hands the buffers back.
 * Failures while opening or starting throw with the system's reason, whereas a picture that is
 * missing or too short only makes Capture return false. The device search applies the same
 * capability rules as opening does.
 */
#include "platform/services/desktop/V4l2Camera.h"

#include <linux/videodev2.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace services {

namespace {

// A signal can interrupt an ioctl before it has done its work; such a call is repeated instead of
// being reported as a failure.
int Xioctl(int fd, unsigned long request, void* arg) {
    int r;
    do {
        r = ioctl(fd, request, arg);
    } while (r == -1 && errno == EINTR);
    return r;
}

// Reads errno, so it must run before another system call can overwrite it.
std::string Reason() {
    return std::strerror(errno);
}

// `capabilities` covers the whole physical device and `device_caps` just the opened node. Using
// the first where the second exists would make a camera's metadata node look like a capture node.
uint32_t DeviceCaps(const v4l2_capability& cap) {
    return (cap.capabilities & V4L2_CAP_DEVICE_CAPS) ? cap.device_caps : cap.capabilities;
}

// The driver numbers its formats from 0 and fails the call past the last one, which ends the loop.
bool OffersYuyv(int fd) {
    v4l2_fmtdesc desc{};
    desc.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    for (desc.index = 0; Xioctl(fd, VIDIOC_ENUM_FMT, &desc) == 0; ++desc.index)
        if (desc.pixelformat == V4L2_PIX_FMT_YUYV) return true;
    return false;
}

// Closes its descriptor on leaving scope, so each early `continue` in ListV4l2Devices releases the
// device. Copying is barred because two owners would close the same number twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : _fd(fd) {}
    ~FileDescriptor() {
        if (_fd >= 0) close(_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return _fd; }

private:
    int _fd;
};

// Owns the descriptor for its whole life and the mapped buffers only between Start and Stop.
// Configure decides once whether pictures come by streaming or by reads, and the other methods
// branch on that.
class V4l2Camera : public CameraSource {
public:
    V4l2Camera(const std::string& path, bool rotate180) : _path(path), _rotate180(rotate180) {
        // Non-blocking mode makes taking a picture return at once when none is ready; without it
        // the loop in CaptureStreaming would hang after the last waiting picture. Close-on-exec
        // keeps the device out of child programs.
        _fd = open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (_fd < 0) throw std::runtime_error("cannot open the camera " + path + ": " + Reason());
        try {
            Configure();
        } catch (...) {
            // The destructor does not run for an object whose constructor throws, so the
            // descriptor is closed here.
            close(_fd);
            throw;
        }
    }
    ~V4l2Camera() override {
        // Stop comes first because giving the buffers back still needs the open descriptor.
        Stop();
        close(_fd);
    }

    int Width() const override { return _width; }
    int Height() const override { return _height; }

    void Start() override {
        if (_started) return;
        if (_streaming) StartStreaming();
        // Set only once streaming has begun, so a Start that throws leaves the camera stopped and
        // can be tried again.
        _started = true;
    }

    void Stop() override {
        if (!_started) return;
        _started = false;
        if (!_streaming) return;
        v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        // Streaming ends before the buffers are released, as the driver must no longer be filling
        // them.
        Xioctl(_fd, VIDIOC_STREAMOFF, &type);
        ReleaseBuffers();
    }

    bool Capture(double, std::span<uint8_t> rgba) override {
        if (!_started) return false;
        return _streaming ? CaptureStreaming(rgba) : CaptureRead(rgba);
    }

private:
    struct Mapped {
        // MAP_FAILED marks an entry not mapped yet, which lets ReleaseBuffers clean up after a
        // start that failed halfway.
        void* start = MAP_FAILED;
        size_t length = 0;
    };

    void Configure() {
        v4l2_capability cap{};
        if (Xioctl(_fd, VIDIOC_QUERYCAP, &cap) < 0)
            throw std::runtime_error(_path + " is not a video device: " + Reason());
        uint32_t caps = DeviceCaps(cap);
        if (!(caps & V4L2_CAP_VIDEO_CAPTURE)) throw std::runtime_error(_path + " does not capture video");
        _streaming = caps & V4L2_CAP_STREAMING;
        if (!_streaming && !(caps & V4L2_CAP_READWRITE))
            throw std::runtime_error(_path + " offers neither streaming nor reads");

        v4l2_format fmt{};
        fmt.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        fmt.fmt.pix.width = 640;
        fmt.fmt.pix.height = 480;
        fmt.fmt.pix.pixelformat = V4L2_PIX_FMT_YUYV;
        fmt.fmt.pix.field = V4L2_FIELD_NONE;
        // The driver may adjust the request and writes its choice back into `fmt`. That is why the
        // pixel format is checked again and the sizes are read from `fmt` afterwards.
        if (Xioctl(_fd, VIDIOC_S_FMT, &fmt) < 0)
            throw std::runtime_error(_path + ": cannot set YUYV: " + Reason());
        if (fmt.fmt.pix.pixelformat != V4L2_PIX_FMT_YUYV)
            throw std::runtime_error(_path + " does not deliver YUYV pictures");
        _width = static_cast<int>(fmt.fmt.pix.width);
        _height = static_cast<int>(fmt.fmt.pix.height);
        // A row takes at least two bytes a pixel, 1280 for a width of 640; a larger value from the
        // driver means padding at the end of each row.
        _stride = std::max<int>(static_cast<int>(fmt.fmt.pix.bytesperline), _width * 2);
        _frameSize = std::max<size_t>(fmt.fmt.pix.sizeimage, size_t(_stride) * _height);
        // YUYV stores pixels in pairs, so an odd width cannot be converted.
        if (_width <= 0 || _height <= 0 || _width % 2)
            throw std::runtime_error(_path + ": unusable picture size");
    }

    void StartStreaming() {
        v4l2_requestbuffers req{};
        req.count = 4;
        req.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        req.memory = V4L2_MEMORY_MMAP;
        // The driver may grant another number of buffers than asked and writes it to `req.count`,
        // which sizes the list below.
        if (Xioctl(_fd, VIDIOC_REQBUFS, &req) < 0 || req.count < 1)
            throw std::runtime_error(_path + ": no capture buffers: " + Reason());
        _buffers.assign(req.count, {});
        for (uint32_t i = 0; i < req.count; ++i) {
            v4l2_buffer buf{};
            buf.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            buf.memory = V4L2_MEMORY_MMAP;
            buf.index = i;
            // The query supplies the length and offset that mmap needs. Each buffer is then
            // queued, so the driver has somewhere to write once streaming starts.
            if (Xioctl(_fd, VIDIOC_QUERYBUF, &buf) < 0) Fail("cannot query a capture buffer");
            _buffers[i].length = buf.length;
            _buffers[i].start =
                mmap(nullptr, buf.length, PROT_READ | PROT_WRITE, MAP_SHARED, _fd, buf.m.offset);
            if (_buffers[i].start == MAP_FAILED) Fail("cannot map a capture buffer");
            if (Xioctl(_fd, VIDIOC_QBUF, &buf) < 0) Fail("cannot queue a capture buffer");
        }
        v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        if (Xioctl(_fd, VIDIOC_STREAMON, &type) < 0) Fail("cannot start streaming");
    }

    [[noreturn]] void Fail(const std::string& what) {
        // The message is built before the release, whose own calls could change errno.
        std::string message = _path + ": " + what + ": " + Reason();
        ReleaseBuffers();
        throw std::runtime_error(message);
    }

    // Unmaps first, then asks for zero buffers, which tells the driver to free its own. Entries
    // that were never mapped are skipped.
    void ReleaseBuffers() {
        for (Mapped& m : _buffers)
            if (m.start != MAP_FAILED) munmap(m.start, m.length);
        _buffers.clear();
        v4l2_requestbuffers req{};
        req.count = 0;
        req.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        req.memory = V4L2_MEMORY_MMAP;
        Xioctl(_fd, VIDIOC_REQBUFS, &req);
    }

    bool CaptureStreaming(std::span<uint8_t> rgba) {
        // Take every picture that has come and keep only the newest: a slow frame never lags.
        bool have = false;
        v4l2_buffer newest{};
        for (;;) {
            v4l2_buffer buf{};
            buf.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            buf.memory = V4L2_MEMORY_MMAP;
            // Usually this means that no more pictures are waiting, but any other error ends the
            // loop too.
            if (Xioctl(_fd, VIDIOC_DQBUF, &buf) < 0) break;
            // The older picture's buffer goes back to the driver so that it does not run out. With
            // three waiting, the first two are requeued and the third is kept.
            if (have) Xioctl(_fd, VIDIOC_QBUF, &newest);
            newest = buf;
            have = true;
        }
        if (!have) return false;
        // The last row may lack its padding. For 640 x 480 with a stride of 1344 the least is 1344
        // * 479 + 1280 = 645056 bytes.
        bool ok = newest.index < _buffers.size() &&
                  newest.bytesused >= size_t(_stride) * (_height - 1) + _width * 2;
        if (ok) {
            const Mapped& m = _buffers[newest.index];
            YuyvToRgba({static_cast<const uint8_t*>(m.start), std::min<size_t>(m.length, newest.bytesused)},
                       _width, _height, _stride, rgba, _rotate180);
        }
        // Requeued only after the conversion, since the driver may overwrite a queued buffer, and
        // also when the picture was too short to use.
        Xioctl(_fd, VIDIOC_QBUF, &newest);
        return ok;
    }

    bool CaptureRead(std::span<uint8_t> rgba) {
        _readBuffer.resize(_frameSize);
        ssize_t n = read(_fd, _readBuffer.data(), _readBuffer.size());
        // The comparison is signed so that the -1 of a failed or empty read counts as too short;
        // as an unsigned number it would pass for a huge size.
        if (n < static_cast<ssize_t>(size_t(_stride) * (_height - 1) + _width * 2)) return false;
        YuyvToRgba({_readBuffer.data(), static_cast<size_t>(n)}, _width, _height, _stride, rgba, _rotate180);
        return true;
    }

    std::string _path;
    bool _rotate180;
    int _fd = -1;
    bool _streaming = false;
    bool _started = false;
    int _width = 0, _height = 0, _stride = 0;
    size_t _frameSize = 0;
    std::vector<Mapped> _buffers;
    std::vector<uint8_t> _readBuffer;
};

// Limits before narrowing: a bare cast would wrap 300 round to 44.
uint8_t Clamp255(int v) {
    return static_cast<uint8_t>(std::clamp(v, 0, 255));
}

} // namespace

std::vector<V4l2DeviceInfo> ListV4l2Devices(const fs::path& folder) {
    std::vector<V4l2DeviceInfo> out;
    std::error_code ec;
    std::vector<fs::path> candidates;
    // The error code form does not throw, so a folder that is missing or unreadable gives an empty
    // list.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.rfind("video", 0) == 0) candidates.push_back(it->path());
    }
    // video2 before video10.
    std::sort(candidates.begin(), candidates.end(), [](const fs::path& a, const fs::path& b) {
        std::string x = a.filename().string(), y = b.filename().string();
        return x.size() != y.size() ? x.size() < y.size() : x < y;
    });
    for (const fs::path& path : candidates) {
        if (!fs::is_character_file(path, ec)) continue;
        FileDescriptor fd(open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC));
        // A device that cannot be opened, for instance for lack of permission, is left out and
        // does not end the search.
        if (fd.Get() < 0) continue;
        v4l2_capability cap{};
        if (Xioctl(fd.Get(), VIDIOC_QUERYCAP, &cap) < 0) continue;
        if (!(DeviceCaps(cap) & V4L2_CAP_VIDEO_CAPTURE)) continue;
        if (!OffersYuyv(fd.Get())) continue;
        // The driver's name sits in a fixed-size array, so the length search is bounded by it. An
        // empty name is replaced by the file name.
        std::string card(reinterpret_cast<const char*>(cap.card),
                         strnlen(reinterpret_cast<const char*>(cap.card), sizeof cap.card));
        out.push_back({path.string(), card.empty() ? path.filename().string() : card});
    }
    return out;
}

std::unique_ptr<CameraSource> OpenV4l2Camera(const std::string& path, bool rotate180) {
    return std::make_unique<V4l2Camera>(path, rotate180);
}

void YuyvToRgba(std::span<const uint8_t> yuyv, int width, int height, int stride, std::span<uint8_t> rgba,
                bool rotate180) {
    if (width <= 0 || height <= 0 || width % 2 || stride < width * 2)
        throw std::invalid_argument("YuyvToRgba: bad picture size");
    // The source may end right after the last row's pixels, without padding, matching the least
    // size that the capture methods accept.
    if (yuyv.size() < size_t(stride) * (height - 1) + size_t(width) * 2 ||
        rgba.size() < size_t(width) * height * 4)
        throw std::invalid_argument("YuyvToRgba: buffers too small for the picture");
    for (int row = 0; row < height; ++row) {
        const uint8_t* src = yuyv.data() + size_t(row) * stride;
        // Rows come top first; textures keep the bottom row first. Half a turn flips both ways.
        int destRow = rotate180 ? row : height - 1 - row;
        uint8_t* dest = rgba.data() + size_t(destRow) * width * 4;
        for (int x = 0; x < width; x += 2, src += 4) {
            // Four bytes hold two pixels as Y0 U Y1 V. Both share U and V, which are stored with
            // 128 as zero.
            int u = src[1] - 128, v = src[3] - 128;
            for (int k = 0; k < 2; ++k) {
                // Fixed-point arithmetic in 256ths: 298 / 256 stretches the luma range 16 to 235
                // over 0 to 255.
                int c = (src[k * 2] - 16) * 298;
                int destX = rotate180 ? width - 1 - (x + k) : x + k;
                uint8_t* px = dest + size_t(destX) * 4;
                // Adding 128 rounds before the shift divides by 256. The clamp matters: Y 81, U
                // 90, V 240 gives 255, 0 and -1, and the -1 must become 0.
                px[0] = Clamp255((c + 409 * v + 128) >> 8);
                px[1] = Clamp255((c - 100 * u - 208 * v + 128) >> 8);
                px[2] = Clamp255((c + 516 * u + 128) >> 8);
                px[3] = 255;
            }
        }
    }
}

} // namespace services
