#include "painting/PaintedSkinSaver.h"

#include "app/LocalizationManager.h"
#include "app/SaveFailure.h"
#include "catalogue/SkinSelector.h"
#include "collections/CollectionStore.h"
#include "collections/MySkinsManager.h"
#include "collections/SkinNaming.h"
#include "menu/PreviewScreenManager.h"
#include "menu/ScreenManager.h"
#include "painting/SkinEditor.h"
#include "platform/assets/File.h"
#include "platform/assets/RenderTexture.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/scene3d/Renderer.h"
#include "platform/settings/PlayerPrefs.h"

#include <algorithm>
#include <cmath>
#include <ctime>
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

LocalSkinModel PaintedSkinSaver::WriteFiles() {
    // The document's own texels: the skin at the size it was opened at, untouched texels as they were.
    std::shared_ptr<engine::Texture2D> skin = _editor ? _editor->PaintedSkin() : nullptr;
    if (!skin) throw std::logic_error("PaintedSkinSaver: there is no painting to save");
    auto preview = PictureOfTheWholeCharacter();

    fs::path folder = engine::Application::PersistentDataPath();
    LocalSkinModel model;
    model.ID = FreeSkinNumber(folder);
    model.pathToSkin = (folder / ("painted" + std::to_string(model.ID) + ".png")).string();
    model.pathToPreview = (folder / (std::to_string(model.ID) + ".png")).string();
    engine::File::WriteAllBytes(model.pathToSkin, skin->EncodeToPNG());
    try {
        engine::File::WriteAllBytes(model.pathToPreview, preview->EncodeToPNG());
    } catch (...) {
        std::error_code ignored;
        fs::remove(model.pathToSkin, ignored);
        throw;
    }
    return model;
}

void PaintedSkinSaver::SaveAsMySkin() {
    LocalSkinModel model;
    try {
        model = WriteFiles();
    } catch (const std::exception& e) {
        // The editor stays open with the painting, so Try again saves it.
        SaveFailure::Report("SaveFailedEditor", e, [self = engine::Ref<PaintedSkinSaver>(this)] {
            if (self) self->SaveAsMySkin();
        });
        return;
    }
    _lastSaved = model;
    engine::Debug::Log("Painted skin saved to " + model.pathToSkin);
    if (_status) _status->SetText(_savedText + fs::path(model.pathToSkin).filename().string());

    // The menu opens on its naming screen, which receives the record once it is there; the
    // painting goes along for the naming screen's Back.
    engine::GameObject* carrier = engine::GameObject::Create("PaintedSkinHandOver");
    engine::DontDestroyOnLoad(carrier);
    auto* handOver = carrier->AddComponent<PaintedSkinHandOver>();
    handOver->_model = model;
    if (_editor) handOver->_painting = _editor->TakeDocument();
    if (PreviewScreenManager::_instance) {
        handOver->_remembered = PreviewScreenManager::_instance->ScreenType();
        PreviewScreenManager::_instance->SetScreen(ScreenType::SkingName);
    }
    engine::SceneManager::LoadSceneAsync("LoadingScreenToMenu");
}

std::string PaintedSkinSaver::KeptName() {
    std::string name;
    if (SkinSelector::_instance) {
        if (const auto& own = SkinSelector::_instance->ShownOwnSkin())
            name = own->name;
        else
            name = SkinSelector::_instance->ShownTitle();
    }
    if (name.empty()) {
        name = "Painted skin";
        if (LocalizationManager::_instance)
            if (auto text = LocalizationManager::_instance->GetLocalizedValue("PaintedSkinName"))
                name = *text;
    }
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M", &local);
    return name + " " + stamp;
}

LocalSkinModel PaintedSkinSaver::KeepAsOwnSkin() {
    LocalSkinModel model = WriteFiles();
    model.name = KeptName();
    try {
        CollectionStore::ChangeLocalSkins([&](LocalSkinsBase& base) { base.LocalSkins.push_back(model); });
    } catch (...) {
        std::error_code ignored;
        fs::remove(model.pathToSkin, ignored);
        fs::remove(model.pathToPreview, ignored);
        throw;
    }
    engine::PlayerPrefs::SetString(kKeptKey, model.name);
    engine::PlayerPrefs::Save();
    if (_editor && _editor->document()) _editor->document()->MarkSaved();
    _lastSaved = model;
    engine::Debug::Log("Painting kept as the own skin \"" + model.name + "\" at " + model.pathToSkin);
    return model;
}

namespace {
// The one painted skin travelling between the editor and the naming screen.
engine::Ref<PaintedSkinHandOver> g_waiting;
} // namespace

PaintedSkinHandOver* PaintedSkinHandOver::Waiting() {
    return g_waiting.Get();
}

void PaintedSkinHandOver::Awake() {
    // A newer save replaces an older carrier still on its way (it has stored its record or will).
    g_waiting = engine::Ref<PaintedSkinHandOver>(this);
    engine::Ref<PaintedSkinHandOver> self(this);
    _quitHandler = engine::Application::AddQuitHandler([self](bool) {
        // The user asked to save it: a quit on the naming screen keeps it rather than lose it.
        if (self && !self->_returning) self->Settle();
        return true;
    });
}

void PaintedSkinHandOver::OnDestroy() {
    if (_quitHandler) engine::Application::RemoveQuitHandler(_quitHandler);
    _quitHandler = 0;
    if (g_waiting.Get() == this) g_waiting = {};
}

void PaintedSkinHandOver::HandTo(SkinNaming& naming) {
    if (_handed || _returning) return;
    try {
        naming.Set(_model);
        _handed = true;
    } catch (const std::exception& e) {
        engine::Debug::LogError("The naming screen cannot show the painted skin " + _model.pathToSkin + ": " +
                                e.what());
        Settle();
        engine::Destroy(gameObject());
    }
}

bool PaintedSkinHandOver::OnNamingScreen() const {
    return engine::SceneManager::GetActiveScene().name == "Menu" && ScreenManager::_instnce &&
           ScreenManager::_instnce->CurrentScreen() == ScreenType::SkingName && SkinNaming::_instance &&
           !SkinNaming::_instance->IsRenaming() && SkinNaming::_instance->_localSkinModel.ID == _model.ID &&
           SkinNaming::_instance->_localSkinModel.pathToSkin == _model.pathToSkin;
}

void PaintedSkinHandOver::Update() {
    // On the way (the loading screen), or back to the editor: nothing to watch yet.
    if (_returning || !_handed) return;
    // Save stored it (or the screen went another way): the painting's road ends here.
    if (!OnNamingScreen()) {
        Settle();
        engine::Destroy(gameObject());
    }
}

void PaintedSkinHandOver::Settle() {
    const LocalSkinsBase stored = CollectionStore::LoadLocalSkins();
    if (std::any_of(stored.LocalSkins.begin(), stored.LocalSkins.end(),
                    [&](const LocalSkinModel& r) { return r.ID == _model.ID; }))
        return;
    LocalSkinModel record = _model;
    if (SkinNaming::_instance && SkinNaming::_instance->_skinName &&
        SkinNaming::_instance->_localSkinModel.ID == _model.ID)
        record.name = SkinNaming::_instance->_skinName->text();
    if (record.name.empty()) record.name = PaintedSkinSaver::KeptName();
    if (MySkinsManager::_instance)
        MySkinsManager::_instance->Add(record);
    else
        CollectionStore::ChangeLocalSkins([&](LocalSkinsBase& base) { base.LocalSkins.push_back(record); });
    engine::Debug::Log("The painted skin left unnamed is kept as \"" + record.name + "\"");
}

void PaintedSkinHandOver::RemoveFiles() {
    std::error_code ignored;
    fs::remove(_model.pathToSkin, ignored);
    fs::remove(_model.pathToPreview, ignored);
}

bool PaintedSkinHandOver::ReturnToEditor() {
    if (!_handed || _returning || !_painting || !OnNamingScreen()) return false;
    _returning = true;
    if (PreviewScreenManager::_instance) PreviewScreenManager::_instance->SetScreen(_remembered);
    engine::SceneManager::LoadScene("Paint");
    return true;
}

std::unique_ptr<SkinDocument> PaintedSkinHandOver::TakeReturning() {
    if (!_returning) return nullptr;
    // Back in the editor: the files written for the naming screen name no record.
    RemoveFiles();
    engine::Destroy(gameObject());
    return std::move(_painting);
}
