#pragma once
// Real cameras through Video4Linux2. Only .cpp files here touch the kernel headers.
#include "platform/services/CameraFeed.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace services {

struct V4l2DeviceInfo {
    std::string path; // "/dev/video0"
    std::string card; // the driver's name for the device
};

// The capture devices "video*" of `folder`, in name order, that deliver YUYV pictures. Anything
// else (metadata nodes, output devices, files that are not devices) is skipped; no devices is an
// empty list.
std::vector<V4l2DeviceInfo> ListV4l2Devices(const std::filesystem::path& folder = "/dev");

// Opens a device for YUYV capture (640 x 480 asked; the driver may choose another size), by
// memory-mapped streaming or, failing that, by reads. Throws std::runtime_error with the reason.
std::unique_ptr<CameraSource> OpenV4l2Camera(const std::string& path, bool rotate180);

// YUYV 4:2:2 (top row first, `stride` bytes a row) to RGBA8 bottom row first (BT.601, limited
// range). `rotate180` turns the picture half round. `rgba` holds width * height * 4 bytes.
void YuyvToRgba(std::span<const uint8_t> yuyv, int width, int height, int stride, std::span<uint8_t> rgba,
                bool rotate180);

} // namespace services
