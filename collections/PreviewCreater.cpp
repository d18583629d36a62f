/*
 * Starts the same capture routine from a key release or from a direct call, then writes the
 * picture as a PNG. Each capture goes to the same file name.
 */
#include "collections/PreviewCreater.h"

#include "collections/PreviewCapture.h"
#include "platform/assets/File.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"

void PreviewCreater::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Space)) StartCoroutine(TakeScreenShot(), "TakeScreenShot");
}

void PreviewCreater::Create() {
    StartCoroutine(TakeScreenShot(), "TakeScreenShot");
}

engine::Routine PreviewCreater::TakeScreenShot() {
    // The capture switches the render target and renders once more, so it waits until the frame's
    // own drawing is over.
    co_await engine::WaitForEndOfFrame{};
    auto picture = CapturePreviewSquare(*_screeshotCamera);
    engine::File::WriteAllBytes(engine::Application::DataPath() + "/test.png", picture->EncodeToPNG());
}
