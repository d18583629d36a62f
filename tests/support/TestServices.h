#pragma once
// The services of a test: the desktop bundle with the forms tests want. Events are only
// remembered, picks wait for the in-app field (or the test's answer), the clipboard and the
// folder opener record what they were given, addresses are not opened, real cameras are left
// alone. Installed for the object's lifetime.
#include "platform/services/desktop/DesktopPermissions.h"
#include "platform/services/desktop/DesktopServices.h"
#include "platform/services/desktop/FileAnalyticsClient.h"
#include "platform/services/desktop/ScreenToast.h"
#include "tests/support/TestSupport.h"

#include <functional>
#include <string>
#include <vector>

namespace testsupport {

class TestServices {
public:
    using Adjust = std::function<void(services::DesktopServices::Options&)>;

    explicit TestServices(const Adjust& adjust = {}) : bundle(Make(adjust)) {}

    services::RecordingAnalyticsClient& Analytics() {
        return static_cast<services::RecordingAnalyticsClient&>(bundle.Analytics());
    }
    services::DesktopPermissions& Permissions() { return bundle.Permissions(); }
    services::DesktopGallery& Gallery() { return bundle.Gallery(); }
    services::DesktopShareSheet& ShareSheet() { return bundle.ShareSheet(); }

    TempDir pictures;
    std::vector<std::string> clipboard;
    std::vector<std::string> openedFolders;
    services::DesktopServices bundle;

private:
    services::DesktopServices::Options Make(const Adjust& adjust) {
        services::DesktopServices::Options o;
        o.gallery.picker = services::DesktopGallery::Picker::InApp;
        o.gallery.picturesDir = pictures.Path();
        o.clipboard = [this](const std::string& text) {
            clipboard.push_back(text);
            return true;
        };
        o.folderOpener = [this](const std::string& folder) {
            openedFolders.push_back(folder);
            return true;
        };
        o.openAddresses = false;
        o.cameras.realDevices = false;
        if (adjust) adjust(o);
        return o;
    }
};

} // namespace testsupport
