/*
 * Holds what the preview shows and moves it on. Opening a skin stores its texture and record,
 * finds its place in the browsing category and loads the preview scene; stepping moves that place,
 * decodes the skin found there and has the model in the scene take the new texture. The texture,
 * `_selectedSkin` and `_ownSkin` describe one skin and change together. The category has to be set
 * before Select, which searches it for the position.
 */
#include "catalogue/SkinSelector.h"

#include "app/AnalyticsEventSender.h"
#include "catalogue/DisplayTitle.h"
#include "catalogue/SetSkinToModel.h"
#include "catalogue/SkinTexture.h"
#include "menu/ScreenManager.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Engine.h"

#include <stdexcept>

// The first instance stays for the whole run; a later one destroys its own object and leaves
// `_instance` alone.
void SkinSelector::Awake() {
    if (_instance && _instance.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    _instance = this;
    engine::DontDestroyOnLoad(gameObject());
}

void SkinSelector::SetCategory(const std::vector<Skin>& category) {
    _category.clear();
    _category.insert(_category.end(), category.begin(), category.end());
}

void SkinSelector::Select(std::shared_ptr<engine::Texture2D> seletedSkinImage, const Skin* skin) {
    // Checked before any member changes, so a refused call leaves the current skin as it was.
    if (!seletedSkinImage) throw std::invalid_argument("SkinSelector.Select needs the texture of the skin");
    _selectedSkinImage = std::move(seletedSkinImage);
    _selectedSkinImage->SetFilterMode(engine::FilterMode::Point);
    _ownSkin.reset();
    // For an own skin only the id is overwritten. The texts of the earlier record stay, so the id
    // has to be tested before they are used, as ShownTitle does.
    if (skin)
        _selectedSkin = *skin;
    else
        _selectedSkin.id = -1;

    // -1 means no place in the category. From there NextSkin goes to 0, and PreviousSkin reaches
    // -2 and wraps to the last skin.
    nowSkin = -1;
    if (skin) {
        for (size_t i = 0; i < _category.size(); ++i) {
            if (_category[i].id == skin->id) {
                nowSkin = static_cast<int>(i);
                break;
            }
        }
    }

    AnalyticsEventSender::_instance->SendEvent("Open skin screen");
    ScreenManager::_instnce->SetCurrent();
    engine::SceneManager::LoadScene("SkinPreview");
}

void SkinSelector::SelectUnsaved(std::shared_ptr<engine::Texture2D> skinImage) {
    if (!skinImage) throw std::invalid_argument("SkinSelector.SelectUnsaved needs the texture of the skin");
    _selectedSkinImage = std::move(skinImage);
    _selectedSkinImage->SetFilterMode(engine::FilterMode::Point);
    _ownSkin.reset();
    // Unlike Select, this blanks the whole record, so no text of an earlier skin remains.
    _selectedSkin = Skin{};
    _selectedSkin.id = -1;
    nowSkin = -1;
}

void SkinSelector::SelectOwn(std::shared_ptr<engine::Texture2D> skinImage, int32_t id,
                             const std::string& name) {
    // Known before the preview starts loading, so nothing of the last catalogue skin is left on it.
    _ownSkin = OwnSkin{id, name};
    Select(std::move(skinImage), nullptr);
    // Select resets `_ownSkin`, so the number and name are set again after it.
    _ownSkin = OwnSkin{id, name};
}

std::string SkinSelector::NextSkin() {
    if (_category.empty()) throw std::out_of_range("NextSkin: the browsing category is empty");
    // With 5 skins, position 4 becomes 5 and wraps to 0. The move comes before decoding, so after
    // a skin that fails to decode the next press goes on past it.
    nowSkin = nowSkin + 1;
    if (nowSkin >= static_cast<int>(_category.size())) nowSkin = 0;
    SkinUpdate();
    return _category[nowSkin].title;
}

std::string SkinSelector::PreviousSkin() {
    if (_category.empty()) throw std::out_of_range("PreviousSkin: the browsing category is empty");
    nowSkin = nowSkin - 1;
    if (nowSkin < 0) nowSkin = static_cast<int>(_category.size()) - 1;
    SkinUpdate();
    return _category[nowSkin].title;
}

std::string SkinSelector::ShownTitle() const {
    if (_selectedSkin.id != -1) return DisplayTitle(_selectedSkin);
    // An own skin: the record's texts belong to the catalogue skin opened before it.
    return _ownSkin ? OwnSkinTitle(_ownSkin->id, _ownSkin->name) : std::string();
}

std::string SkinSelector::OwnSkinTitle(int32_t id, const std::string& name) {
    return name.empty() ? "my-skin-" + std::to_string(id) : name;
}

void SkinSelector::SkinUpdate() {
    // Decoding comes first: if it throws, the texture and record of the skin on display are both
    // untouched.
    const Skin& shown = _category.at(nowSkin);
    auto texture = DecodeSkinTexture(shown.skin_base64);
    texture->SetFilterMode(engine::FilterMode::Point);
    _selectedSkinImage = std::move(texture);
    // The skin acted on (star, share, name tag, saved picture, editor) is the one on display.
    _selectedSkin = shown;
    _ownSkin.reset();
    // Last, because TryUpdate fetches the texture from this selector.
    if (auto* model = engine::FindObjectOfType<SetSkinToModel>()) model->TryUpdate();
}
