#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/scene3d/Camera.h"

#include <string>

// Puts the character into the camera picture of the AR scene: the first tap on a detected
// surface places one copy of a template there, anchored to the surface and turned to face the
// camera; Reset() lets the next tap place a new one. It also watches the AR session: the screen
// stays awake while the session tracks, the back key quits, and a session error is told in a
// toast before the app quits.
class ArPlacementController : public engine::Component {
    SKINSHELF_COMPONENT(ArPlacementController)
public:
    // The AR session's hit filter for taps: planes within their outline, feature points with a
    // surface normal.
    static constexpr int kHitFilter = 17;
    static constexpr int kTrackingStatus = 100;
    static constexpr int kPermissionNotGrantedStatus = 202;
    static constexpr int kVerticalPlaneType = 2;
    static constexpr float kQuitDelay = 0.5f;
    static constexpr const char* kPermissionMessage = "Camera permission is needed to run this application.";
    static constexpr const char* kConnectionMessage =
        "ARCore encountered a problem connecting.  Please start the app again.";
    static constexpr const char* kBackOfPlaneLog = "Hit at back of the current DetectedPlane";

    engine::Ref<engine::Camera> FirstPersonCamera;
    engine::Template VerticalPlaneTemplate;
    engine::Template HorizontalPlaneTemplate;
    engine::Template PointTemplate;
    bool m_IsQuitting = false;
    engine::Ref<engine::GameObject> _instObject;
    bool _instantiated = false;

    void Awake() override;
    void Update() override;
    // Removes the placed character, so that the next tap places a new one.
    void Reset();

private:
    void WatchSession();
    void HandleTap();
    void QuitWithToast(const std::string& message);
    void Quit();

    // Escape that closed a dialog over the view (the photo) is not the view's back key while it
    // stays held.
    bool _escapeTaken = false;
};
