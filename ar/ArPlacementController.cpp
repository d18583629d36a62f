/*
 * Runs two jobs each frame: WatchSession turns the session status and the back key into screen
 * sleep and quitting, then HandleTap turns a new touch into a placed object. A tap passes from the
 * UI check through the session's raycast to a template, an instance and its anchor.
 * `_instantiated` blocks further placing until Reset clears it, and `m_IsQuitting` keeps a lasting
 * session error from being handled twice.
 */
#include "ar/ArPlacementController.h"

#include "app/AnalyticsEventSender.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Input.h"
#include "platform/services/ArAnchor.h"
#include "platform/services/ArSession.h"
#include "platform/services/Toast.h"
#include "platform/ui/EventSystem.h"

#include <memory>

void ArPlacementController::Awake() {
    engine::Application::SetTargetFrameRate(60);
    AnalyticsEventSender::_instance->SendEvent("Ar scene started");
}

void ArPlacementController::Update() {
    WatchSession();
    // Taps are handled even while the app is about to quit.
    HandleTap();
}

void ArPlacementController::WatchSession() {
    // Once a dialog has used the key, the flag holds until release; otherwise the next frame would
    // still see Escape down and quit the app.
    if (auto* events = engine::EventSystem::Current(); events && events->KeyUsed(engine::KeyCode::Escape))
        _escapeTaken = true;
    if (!engine::Input::GetKey(engine::KeyCode::Escape))
        _escapeTaken = false;
    else if (!_escapeTaken)
        Quit();

    int status = services::ArSession::Instance().Status();
    engine::Screen::SetSleepTimeout(status == kTrackingStatus ? engine::SleepTimeout::NeverSleep
                                                              : engine::SleepTimeout::SystemSetting);
    // The error status can last for many frames; without this guard each one would show another
    // toast and schedule another quit.
    if (m_IsQuitting) return;
    // Tested before the general error check so that a missing permission gets its own message.
    if (status == kPermissionNotGrantedStatus)
        QuitWithToast(kPermissionMessage);
    else if (services::SessionStatus::IsError(status))
        QuitWithToast(kConnectionMessage);
}

void ArPlacementController::QuitWithToast(const std::string& message) {
    services::Toast::Instance().Show(message);
    m_IsQuitting = true;
    // The delay leaves the toast on screen for a moment before the app goes.
    Invoke([this] { Quit(); }, kQuitDelay, "Quit");
}

void ArPlacementController::Quit() {
    engine::Application::Quit();
}

void ArPlacementController::HandleTap() {
    if (engine::Input::TouchCount() < 1) return;
    engine::Touch touch = engine::Input::GetTouch(0);
    // Only the frame in which the first finger lands counts, so holding or dragging places
    // nothing.
    if (touch.phase != engine::TouchPhase::Began) return;
    if (auto* events = engine::EventSystem::Current();
        events && events->IsPointerOverGameObject(touch.fingerId))
        return;

    auto& session = services::ArSession::Instance();
    services::TrackableHit hit;
    if (!session.Raycast(touch.position.x, touch.position.y, kHitFilter, hit)) return;
    if (_instantiated) return;

    auto plane = std::dynamic_pointer_cast<services::DetectedPlane>(hit.trackable);
    if (plane) {
        engine::Vector3 toCamera = FirstPersonCamera->transform()->position() - hit.pose.position;
        // A negative product means the camera is behind the surface. With up = (0, 1, 0) and the
        // camera at height 1.5, a hit at height 0 gives 1.5 and passes; one at height 2 gives -0.5
        // and is refused.
        if (glm::dot(toCamera, hit.pose.up()) < 0) {
            engine::Debug::Log(kBackOfPlaneLog);
            return;
        }
    }

    // The horizontal template is the default, so it also serves any plane type other than the
    // vertical one.
    const engine::Template* templ = &HorizontalPlaneTemplate;
    if (std::dynamic_pointer_cast<services::FeaturePoint>(hit.trackable))
        templ = &PointTemplate;
    else if (plane && static_cast<int>(plane->PlaneType()) == kVerticalPlaneType)
        templ = &VerticalPlaneTemplate;

    engine::GameObject* instance = engine::Instantiate(*templ, hit.pose.position, hit.pose.rotation);
    // The half turn is about the object's own up axis, so it stays upright on the surface, on
    // walls too. The anchor below takes the unturned hit pose.
    instance->transform()->Rotate({0, 1, 0}, 180, engine::Space::Self);
    services::ArAnchor* anchor = session.CreateAnchor(hit.pose, hit.trackable);
    instance->transform()->SetParent(anchor->transform(), true);

    _instObject = instance;
    _instantiated = true;
}

void ArPlacementController::Reset() {
    _instantiated = false;
    // The reference may already be empty if the object went some other way; the flag is cleared
    // regardless, so placing works again.
    if (_instObject) engine::Destroy(_instObject.Get());
}
