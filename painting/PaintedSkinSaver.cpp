#include "painting/PaintedSkinSaver.h"

#include "painting/Painting.h"
#include "painting/SkinScaling.h"
#include "platform/assets/File.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/scene3d/Renderer.h"

#include <stdexcept>

void PaintedSkinSaver::SaveAsMySkin() {
    auto* renderer = _model->GetComponentInChildren<engine::Renderer>();
    if (!renderer || !renderer->material()->mainTexture())
        throw std::logic_error("PaintedSkinSaver: the model shows no painted texture");
    auto skin = ScaleSkinDown(*renderer->material()->mainTexture(), Painting::kCellSize);

    std::filesystem::path folder = engine::Application::PersistentDataPath();
    std::filesystem::path file;
    for (int n = 1;; ++n) {
        file = folder / ("painted" + std::to_string(n) + ".png");
        if (!std::filesystem::exists(file)) break;
    }
    engine::File::WriteAllBytes(file, skin->EncodeToPNG());
    _lastSaved = file;
    engine::Debug::Log("Painted skin saved to " + file.string());
    if (_status) _status->SetText(_savedText + file.filename().string());
}
