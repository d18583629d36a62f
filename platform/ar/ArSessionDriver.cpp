#include "platform/ar/ArSessionDriver.h"

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/ArSession.h"

#include <algorithm>

namespace services {

namespace {
// The session runs on real time: a paused game does not stop the camera.
double Now() {
    return engine::Engine::Current().time().realtime;
}
} // namespace

void ArSessionDriver::Awake() {
    ArSession::Instance().Resume(Now());
    Drive();
}

void ArSessionDriver::Update() {
    // The AR view is live: the camera feed and the tracking move on every frame.
    engine::RequestFrame();
    ArSession::Instance().Update(Now());
    Drive();
}

void ArSessionDriver::OnDestroy() {
    if (ArSession::IsInstalled()) ArSession::Instance().Pause();
}

void ArSessionDriver::Drive() {
    if (!_camera) return;
    ArSession& session = ArSession::Instance();
    Pose pose = session.CameraPose();
    _camera->transform()->SetPosition(pose.position);
    _camera->transform()->SetRotation(pose.rotation);
    float aspect = float(std::max(1, engine::Screen::Width())) / float(std::max(1, engine::Screen::Height()));
    _camera->SetFieldOfView(session.DisplayFieldOfView(aspect));
}

} // namespace services
