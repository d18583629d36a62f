/*
 * Works out where the storage volumes are and which one holds a given folder. MinecraftDataRoot
 * supplies the default volume, Volumes chooses between that and a configured list, and the folder
 * queries all start from Volumes, so a changed setting or override takes effect at the next call.
 * WriteFile asks the installed Permissions first, so that service must be installed before
 * anything is written.
 */
#include "platform/services/StorageVolumes.h"

#include "platform/assets/File.h"
#include "platform/services/HomeDir.h"
#include "platform/services/Permissions.h"
#include "platform/services/ServiceInstance.h"
#include "platform/settings/PlayerPrefs.h"

#include <stdexcept>

namespace services {

namespace {

ServiceInstance<StorageVolumes>& Installed() {
    static ServiceInstance<StorageVolumes> slot("StorageVolumes");
    return slot;
}

std::string ExpandHome(const std::string& path) {
    if (path == "~") return HomeDir();
    if (path.rfind("~/", 0) == 0) return HomeDir() + path.substr(1);
    return path;
}

std::string WithoutTrailingSlash(std::string path) {
    // Stops at one character so that the root "/" survives.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

} // namespace

std::string StorageVolumes::MinecraftDataRoot() const {
    std::string root =
        _rootOverride.empty() ? engine::PlayerPrefs::GetString(kRootSetting, kDefaultRoot) : _rootOverride;
    // A setting saved as an empty text also falls back to the default.
    if (root.empty()) root = kDefaultRoot;
    return WithoutTrailingSlash(ExpandHome(root));
}

std::vector<StorageVolume> StorageVolumes::Volumes() const {
    // A configured list wins even when it is empty, which then means no volume.
    if (_volumes) return *_volumes;
    return {StorageVolume{MinecraftDataRoot(), false, true}};
}

std::string StorageVolumes::FilesDirOf(const std::string& root) {
    return WithoutTrailingSlash(root) + "/Android/data/" + kPackageName + "/files";
}

std::vector<std::string> StorageVolumes::GetExternalFilesDirs() const {
    std::vector<std::string> dirs;
    for (auto& v : Volumes())
        dirs.push_back(FilesDirOf(v.path));
    return dirs;
}

StorageVolume StorageVolumes::VolumeOf(const std::string& folder) const {
    const StorageVolume* best = nullptr;
    size_t bestLength = 0;
    // This copy has to outlive best, which points into it.
    auto volumes = Volumes();
    for (auto& v : volumes) {
        std::string root = WithoutTrailingSlash(v.path);
        // The character after the root must be a slash: with root "/data", "/data/x" is inside but
        // "/data2" is not. Root "/" is excused because its slash is already part of the match.
        bool inside =
            folder == root || (folder.rfind(root, 0) == 0 && (root == "/" || folder[root.size()] == '/'));
        if (inside && (!best || root.size() > bestLength)) {
            best = &v;
            bestLength = root.size();
        }
    }
    if (!best) throw std::invalid_argument("the folder " + folder + " is on no storage volume");
    return *best;
}

bool StorageVolumes::IsExternalStorageRemovable(const std::string& folder) const {
    return VolumeOf(folder).removable;
}
bool StorageVolumes::IsExternalStorageEmulated(const std::string& folder) const {
    return VolumeOf(folder).emulated;
}

void StorageVolumes::WriteFile(const std::string& path, std::span<const uint8_t> bytes) const {
    if (!Permissions::Instance().HasUserAuthorizedPermission(kWritePermission))
        throw std::runtime_error("writing " + path +
                                 " is refused: the storage write permission is not granted");
    engine::File::WriteAllBytes(path, bytes);
}

StorageVolumes& StorageVolumes::Instance() {
    return Installed().Get();
}

void StorageVolumes::SetInstance(StorageVolumes* volumes) {
    Installed().Set(volumes);
}

} // namespace services
