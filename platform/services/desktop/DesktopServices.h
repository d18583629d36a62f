#pragma once
// Every desktop service of one run, installed for the bundle's lifetime.
#include "platform/services/desktop/DesktopCameraFeed.h"
#include "platform/services/desktop/DesktopGallery.h"
#include "platform/services/desktop/DesktopShareSheet.h"
#include "platform/services/desktop/ScreenToast.h"

#include <memory>
#include <optional>
#include <set>

namespace engine {
class Engine;
}

namespace services {

class AnalyticsClient;
class ArWorld;
class DesktopArAvailability;
class DesktopPermissions;
class SimulatedArSession;
class StorageVolumes;
class UrlOpener;

// Makes the desktop form of every service contract and installs it as the process-wide instance;
// the destructor uninstalls them all, so nothing outlives the run that made it. One bundle at a
// time: a second one while the first lives is a set-up fault and throws.
class DesktopServices {
public:
    struct Options {
        // Where the analytics events are appended; empty: they are only remembered.
        std::filesystem::path analyticsFile;
        std::set<std::string> deniedPermissions;
        DesktopGallery::Options gallery;
        // The window installs the clipboard later; empty folder opener: xdg-open.
        DesktopShareSheet::ClipboardHook clipboard;
        DesktopShareSheet::FolderOpener folderOpener;
        // False: addresses are remembered, not opened.
        bool openAddresses = true;
        // The default volume's root over the setting (empty: the setting).
        std::string storageRoot;
        std::optional<int> arAvailability;
        std::optional<int> arStatus;
        // The room of the AR session and the back camera; empty: the shared default room.
        std::shared_ptr<const ArWorld> arWorld;
        // The camera feed's options; its world empty: `arWorld`.
        DesktopCameraFeed::Options cameras;
        // None: a toast that only logs and remembers.
        std::optional<ToastStyle> screenToast = ToastStyle{};
    };

    explicit DesktopServices(Options options);
    ~DesktopServices();
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    // The pumps the services need once a frame (the gallery's answers).
    void Attach(engine::Engine& engine);

    AnalyticsClient& Analytics() { return *_analytics; }
    DesktopPermissions& Permissions() { return *_permissions; }
    UrlOpener& Urls() { return *_urls; }
    DesktopGallery& Gallery() { return *_gallery; }
    DesktopShareSheet& ShareSheet() { return *_shareSheet; }
    StorageVolumes& Volumes() { return *_volumes; }
    DesktopArAvailability& ArAvailability() { return *_arAvailability; }
    SimulatedArSession& ArSession() { return *_arSession; }
    DesktopCameraFeed& Cameras() { return *_cameras; }
    services::Toast& Toasts() { return *_toast; }

private:
    std::unique_ptr<AnalyticsClient> _analytics;
    std::unique_ptr<DesktopPermissions> _permissions;
    std::unique_ptr<UrlOpener> _urls;
    std::unique_ptr<DesktopGallery> _gallery;
    std::unique_ptr<DesktopShareSheet> _shareSheet;
    std::unique_ptr<StorageVolumes> _volumes;
    std::unique_ptr<DesktopArAvailability> _arAvailability;
    std::unique_ptr<SimulatedArSession> _arSession;
    std::unique_ptr<DesktopCameraFeed> _cameras;
    std::unique_ptr<services::Toast> _toast;
};

} // namespace services
