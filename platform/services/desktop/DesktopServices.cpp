/*
 * Builds the desktop form of the services and installs nine of them as the instances the rest of
 * the program reaches. The bundle owns the objects and SetInstance gets plain pointers, so it must
 * outlive their use. The constructor first makes everything, then installs; the destructor
 * uninstalls before the members go. One bundle may exist at a time, and another may follow once it
 * is destroyed.
 */
#include "platform/services/desktop/DesktopServices.h"

#include "platform/services/AnalyticsClient.h"
#include "platform/services/ArAvailability.h"
#include "platform/services/ArSession.h"
#include "platform/services/CameraFeed.h"
#include "platform/services/Gallery.h"
#include "platform/services/Permissions.h"
#include "platform/services/ShareSheet.h"
#include "platform/services/StorageVolumes.h"
#include "platform/services/Toast.h"
#include "platform/services/desktop/ArWorld.h"
#include "platform/services/desktop/DesktopArAvailability.h"
#include "platform/services/desktop/DesktopPermissions.h"
#include "platform/services/desktop/FileAnalyticsClient.h"
#include "platform/services/desktop/SimulatedArSession.h"
#include "platform/services/desktop/XdgUrlOpener.h"

#include <stdexcept>

namespace services {

namespace {
// A process-wide flag without a lock: bundles must be made and destroyed on one thread.
bool& BundleAlive() {
    static bool alive = false;
    return alive;
}

void UninstallAll() {
    ArAvailability::SetInstance(nullptr);
    ArSession::SetInstance(nullptr);
    CameraFeed::SetInstance(nullptr);
    Toast::SetInstance(nullptr);
    Gallery::SetInstance(nullptr);
    ShareSheet::SetInstance(nullptr);
    StorageVolumes::SetInstance(nullptr);
    AnalyticsClient::SetInstance(nullptr);
    Permissions::SetInstance(nullptr);
}
} // namespace

DesktopServices::DesktopServices(Options options) {
    // The destructor does not run after this throw, so the living bundle stays installed.
    if (BundleAlive()) throw std::logic_error("the desktop services are already installed");
    if (options.analyticsFile.empty())
        _analytics = std::make_unique<RecordingAnalyticsClient>();
    else
        _analytics = std::make_unique<FileAnalyticsClient>(options.analyticsFile);
    _permissions = std::make_unique<DesktopPermissions>(std::move(options.deniedPermissions));
    if (options.openAddresses)
        _urls = std::make_unique<XdgUrlOpener>();
    else
        _urls = std::make_unique<RecordingUrlOpener>();
    _gallery = std::make_unique<DesktopGallery>(std::move(options.gallery));
    _shareSheet =
        std::make_unique<DesktopShareSheet>(std::move(options.clipboard), std::move(options.folderOpener));
    _volumes = std::make_unique<StorageVolumes>();
    _volumes->SetRootOverride(options.storageRoot);
    _arAvailability = std::make_unique<DesktopArAvailability>(options.arAvailability);
    _arSession = std::make_unique<SimulatedArSession>(options.arWorld);
    if (options.arStatus) _arSession->SetStatus(*options.arStatus);
    // The cameras share the AR session's world unless given their own; with neither, the feed
    // falls back to ArWorld::Default(). This must come before the move below.
    if (!options.cameras.world) options.cameras.world = options.arWorld;
    _cameras = std::make_unique<DesktopCameraFeed>(std::move(options.cameras));
    if (options.screenToast)
        _toast = std::make_unique<ScreenToast>(std::move(*options.screenToast));
    else
        _toast = std::make_unique<RecordingToast>();

    // Reached only when every service was made: had one thrown, no instance would point at a
    // destroyed object.
    AnalyticsClient::SetInstance(_analytics.get());
    Permissions::SetInstance(_permissions.get());
    Gallery::SetInstance(_gallery.get());
    ShareSheet::SetInstance(_shareSheet.get());
    StorageVolumes::SetInstance(_volumes.get());
    ArAvailability::SetInstance(_arAvailability.get());
    ArSession::SetInstance(_arSession.get());
    CameraFeed::SetInstance(_cameras.get());
    Toast::SetInstance(_toast.get());
    BundleAlive() = true;
}

DesktopServices::~DesktopServices() {
    // The members are destroyed after this body, so the instances are cleared while the objects
    // still exist.
    UninstallAll();
    BundleAlive() = false;
}

void DesktopServices::Attach(engine::Engine& engine) {
    InstallGalleryPump(engine);
}

} // namespace services
