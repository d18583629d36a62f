#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace services {

// One storage volume of the device.
struct StorageVolume {
    std::string path; // the volume's root
    bool removable = false;
    bool emulated = false;
};

// The storage volumes and the app's external files folder on each (root +
// "/Android/data/<package>/files", as on a phone). On the desktop the volumes are configured; by
// default there is one emulated volume whose root is the Minecraft data folder: the --storage-root
// of the command line, else the setting "MinecraftDataRoot" (default ~/.local/share/mcpelauncher).
class StorageVolumes {
public:
    static constexpr const char* kPackageName = "com.skinshelf.app";
    static constexpr const char* kRootSetting = "MinecraftDataRoot";
    static constexpr const char* kDefaultRoot = "~/.local/share/mcpelauncher";

    virtual ~StorageVolumes() = default;

    // Replaces the default volume with these (none: no volume at all).
    void SetVolumes(std::vector<StorageVolume> volumes) { _volumes = std::move(volumes); }
    // Back to the one default volume.
    void ResetVolumes() { _volumes.reset(); }
    // The root of the default volume, over the setting (empty: the setting again).
    void SetRootOverride(std::string root) { _rootOverride = std::move(root); }

    // The root of the default volume, "~/" expanded.
    std::string MinecraftDataRoot() const;
    std::vector<StorageVolume> Volumes() const;

    // One folder per volume, in volume order.
    virtual std::vector<std::string> GetExternalFilesDirs() const;
    // About a folder that GetExternalFilesDirs gave (or any folder on a volume: the volume whose
    // root holds it, the longest root first). Throws std::invalid_argument for a folder on no
    // volume.
    virtual bool IsExternalStorageRemovable(const std::string& folder) const;
    virtual bool IsExternalStorageEmulated(const std::string& folder) const;

    // Writes a file on a volume as the app may: without the storage write permission the write
    // is refused (std::runtime_error), as the system refuses it on a phone. Missing folders are
    // not created; a failed write throws.
    virtual void WriteFile(const std::string& path, std::span<const uint8_t> bytes) const;

    static constexpr const char* kWritePermission = "android.permission.WRITE_EXTERNAL_STORAGE";
    static std::string FilesDirOf(const std::string& root);

    static StorageVolumes& Instance();
    static void SetInstance(StorageVolumes* volumes);

private:
    StorageVolume VolumeOf(const std::string& folder) const;

    std::optional<std::vector<StorageVolume>> _volumes;
    std::string _rootOverride;
};

} // namespace services
