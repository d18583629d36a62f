#pragma once
#include "catalogue/Skin.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Texture2D;
}

// The current skin of the run: the texture on display, the holder's own copy of the record of the
// skin on display (the one opened, then each one stepped to; id -1 for an own skin without a
// record), and the browsing category that the preview's next/previous buttons step through. One
// per run; its object survives scene changes.
class SkinSelector : public engine::Component {
    SKINSHELF_COMPONENT(SkinSelector)
public:
    static inline engine::Ref<SkinSelector> _instance;

    const std::shared_ptr<engine::Texture2D>& SelectedSkinImage() const { return _selectedSkinImage; }
    const Skin& SelectedSkin() const { return _selectedSkin; }

    // Replaces the browsing category with a copy of `category`; `nowSkin` stays.
    void SetCategory(const std::vector<Skin>& category);
    // Makes the skin current and opens the preview. `skin` is none for an own skin.
    void Select(std::shared_ptr<engine::Texture2D> seletedSkinImage, const Skin* skin);
    // A picture opened straight in the editor (neither a catalogue skin nor an own one yet)
    // becomes the current skin, without the preview's opening: the editor's scene loads next.
    void SelectUnsaved(std::shared_ptr<engine::Texture2D> skinImage);
    // Opens an own skin, remembering its number and name (what the preview, the name tag, sharing
    // and saved pictures call it).
    void SelectOwn(std::shared_ptr<engine::Texture2D> skinImage, int32_t id, const std::string& name);
    // The own skin on display, if it is one.
    struct OwnSkin {
        int32_t id = 0;
        std::string name;
    };
    const std::optional<OwnSkin>& ShownOwnSkin() const { return _ownSkin; }

    // Step through the browsing category (wrapping) and return the new skin's title. Once the skin
    // stepped to is decoded, it is the one on display: texture and record. A skin that does not
    // decode moves the position only. They throw std::out_of_range, changing nothing, when the
    // category is empty.
    std::string NextSkin();
    std::string PreviousSkin();

    // What the skin on display is called, in the display language: a catalogue skin's title, an
    // own skin's name (OwnSkinTitle); empty for an own skin opened without its name.
    std::string ShownTitle() const;
    // An own skin's name, or "my-skin-<number>" for one without a name.
    static std::string OwnSkinTitle(int32_t id, const std::string& name);

    void Awake() override;

    int nowSkin = 0;
    std::vector<Skin> _category;

private:
    void SkinUpdate();

    std::shared_ptr<engine::Texture2D> _selectedSkinImage;
    Skin _selectedSkin;
    std::optional<OwnSkin> _ownSkin;
};
