#include "painting/PaintedSkinSaver.h"

#include "app/SaveFailure.h"
#include "collections/CollectionStore.h"
#include "collections/SkinNaming.h"
#include "menu/PreviewScreenManager.h"
#include "painting/Painting.h"
#include "painting/SkinScaling.h"
#include "platform/assets/File.h"
#include "platform/assets/RenderTexture.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/scene3d/Renderer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// A number from 0 up to 100000, as imported skins get, that no file of the data folder uses yet,
// and no record has (its preview may have been removed by hand), so a painted skin never replaces
// another skin's pictures nor shares its number.
int FreeSkinNumber(const fs::path& folder) {
    static std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<int> draw(0, 99999);
    const LocalSkinsBase stored = CollectionStore::LoadLocalSkins();
    for (int attempt = 0; attempt < 1000; ++attempt) {
        int n = draw(generator);
        std::string digits = std::to_string(n);
        bool recorded = std::any_of(stored.LocalSkins.begin(), stored.LocalSkins.end(),
                                    [&](const LocalSkinModel& r) { return r.ID == n; });
        if (!recorded && !fs::exists(folder / (digits + ".png")) &&
            !fs::exists(folder / ("painted" + digits + ".png")))
            return n;
    }
    throw std::runtime_error("PaintedSkinSaver: no free skin number left in " + folder.string());
}

} // namespace

std::shared_ptr<engine::Texture2D> PaintedSkinSaver::RenderPreview(engine::Camera& camera, int size,
                                                                   float pictureFieldOfView) {
    auto target = std::make_shared<engine::RenderTexture>(size, size, "PaintedSkinPreview");
    std::shared_ptr<engine::RenderTexture> shown = camera.targetTexture();
    float fieldOfView = camera.fieldOfView();
    // A narrower view than the scene's, so the character fills the square.
    camera.SetTargetTexture(target);
    camera.SetFieldOfView(pictureFieldOfView);
    auto restore = [&] {
        camera.SetTargetTexture(shown);
        camera.SetFieldOfView(fieldOfView);
    };
    try {
        camera.Render();
    } catch (...) {
        restore();
        throw;
    }
    restore();

    engine::RenderTexture* active = engine::RenderTexture::Active();
    engine::RenderTexture::SetActive(target.get());
    auto preview = std::make_shared<engine::Texture2D>(size, size);
    try {
        preview->ReadPixels({0, 0, float(size), float(size)}, 0, 0);
    } catch (...) {
        engine::RenderTexture::SetActive(active);
        throw;
    }
    engine::RenderTexture::SetActive(active);
    preview->Apply();
    return preview;
}

PaintedSkinSaver::Aim PaintedSkinSaver::AimAt(const engine::Bounds& box, const engine::Vector3& from,
                                              const engine::Quaternion& looking) {
    float distance = glm::length(box.center - from);
    float radius = glm::length(box.extents) * 1.05f;
    // From inside the box's sphere nothing frames it: the camera stays as it is.
    if (distance <= radius) return {looking, kPreviewFieldOfView};
    engine::Quaternion rotation =
        engine::Quaternion::LookRotation(box.center - from, looking * engine::Vector3(0, 1, 0));
    return {rotation, std::clamp(glm::degrees(2 * std::asin(radius / distance)), 10.0f, 90.0f)};
}

std::shared_ptr<engine::Texture2D> PaintedSkinSaver::PictureOfTheWholeCharacter() {
    // The editor's camera looks past the character's middle (the palette covers the lower part
    // of the screen) and may be zoomed in: the picture aims at the middle of the character and
    // takes it in whole, from the side the user looks at it, without the pointer's outline.
    engine::Bounds box;
    bool any = false;
    for (engine::Renderer* r : _model->GetComponentsInChildren<engine::Renderer>()) {
        if (!r->isActiveAndEnabled()) continue;
        engine::Bounds b = r->bounds();
        box =
            any ? engine::Bounds::FromMinMax(glm::min(box.min(), b.min()), glm::max(box.max(), b.max())) : b;
        any = true;
    }
    engine::Transform* eye = _camera->transform();
    const engine::Quaternion looking = eye->rotation();
    float fieldOfView = kPreviewFieldOfView;
    if (any) {
        Aim aim = AimAt(box, eye->position(), looking);
        eye->SetRotation(aim.rotation);
        fieldOfView = aim.fieldOfView;
    }
    engine::GameObject* hidden = _hideWhilePicturing.Get();
    bool hide = hidden && hidden->activeSelf();
    if (hide) hidden->SetActive(false);
    auto restore = [&] {
        eye->SetRotation(looking);
        if (hide) hidden->SetActive(true);
    };
    try {
        auto picture = RenderPreview(*_camera, kPreviewSize, fieldOfView);
        restore();
        return picture;
    } catch (...) {
        restore();
        throw;
    }
}

void PaintedSkinSaver::SaveAsMySkin() {
    auto* renderer = _model->GetComponentInChildren<engine::Renderer>();
    if (!renderer || !renderer->material()->mainTexture())
        throw std::logic_error("PaintedSkinSaver: the model shows no painted texture");
    auto skin = ScaleSkinDown(*renderer->material()->mainTexture(), Painting::kCellSize);
    auto preview = PictureOfTheWholeCharacter();

    fs::path folder = engine::Application::PersistentDataPath();
    LocalSkinModel model;
    model.ID = FreeSkinNumber(folder);
    model.pathToSkin = (folder / ("painted" + std::to_string(model.ID) + ".png")).string();
    model.pathToPreview = (folder / (std::to_string(model.ID) + ".png")).string();
    try {
        engine::File::WriteAllBytes(model.pathToSkin, skin->EncodeToPNG());
        engine::File::WriteAllBytes(model.pathToPreview, preview->EncodeToPNG());
    } catch (const std::exception& e) {
        // The editor stays open with the painting, so Try again saves it.
        std::error_code ec;
        fs::remove(model.pathToSkin, ec);
        SaveFailure::Report("SaveFailedEditor", e, [self = engine::Ref<PaintedSkinSaver>(this)] {
            if (self) self->SaveAsMySkin();
        });
        return;
    }
    _lastSaved = model;
    engine::Debug::Log("Painted skin saved to " + model.pathToSkin);
    if (_status) _status->SetText(_savedText + fs::path(model.pathToSkin).filename().string());

    // The menu opens on its naming screen, which receives the record once it is there.
    engine::GameObject* carrier = engine::GameObject::Create("PaintedSkinHandOver");
    engine::DontDestroyOnLoad(carrier);
    carrier->AddComponent<PaintedSkinHandOver>()->_model = model;
    if (PreviewScreenManager::_instance) PreviewScreenManager::_instance->SetScreen(ScreenType::SkingName);
    engine::SceneManager::LoadSceneAsync("LoadingScreenToMenu");
}

void PaintedSkinHandOver::Update() {
    if (SkinNaming::_instance) {
        SkinNaming::_instance->Set(_model);
        engine::Destroy(gameObject());
        return;
    }
    if (engine::SceneManager::GetActiveScene().name != "Menu") return;
    // The menu shows its naming screen as it starts; one that has none after a few frames never will.
    if (++_framesInMenu > 3) {
        engine::Debug::Log("The menu has no naming screen for the painted skin " + _model.pathToSkin);
        engine::Destroy(gameObject());
    }
}
