// The preview's favourite star, export and share buttons, their pop-ups, and the in-app share
// panel that shows what was shared (scenes/common).
#include "app/LocalizationManager.h"
#include "app/LocalizationUnit.h"
#include "catalogue/SkinChangeInPreview.h"
#include "collections/FavoritesSystem.h"
#include "export/SkinSaver.h"
#include "export/SkinShare.h"
#include "platform/engine/Engine.h"
#include "scenes/common/CommonParts.h"
#include "scenes/kit/UiKit.h"
#include "scenes/preview/PreviewParts.h"

namespace scenes {

using namespace engine;
namespace style = kit::style;

namespace {

// Adds the favourite, export and share controls to a preview skeleton that is already laid out.
// AddPreviewActions chooses the layer for the pop-ups, then fills the star slot and the action
// bar. Each builder puts its working component on an object of its own and binds the button's
// click to it. The star slot and action bar must be set beforehand; the overlay canvas and the
// skin changer may be null.
Text* Localized(Text* text, const char* key) {
    text->gameObject()->AddComponent<LocalizationUnit>()->_key = key;
    return text;
}

// The path has to name a child the kit has already made, because the result of Find is used at
// once.
Text* Child(GameObject* object, const char* path) {
    return object->transform()->Find(path)->gameObject()->GetComponent<Text>();
}

void BuildStar(PreviewParts& parts) {
    Button* star = kit::MakeIconButton("FavoriteStar", parts.starSlot->transform(), kit::Icon::StarOutline,
                                       style::SurfaceRaised, style::Gold);
    kit::Fill(star->rectTransform());
    auto* favorites = GameObject::Create("FavoritesSystem")->AddComponent<FavoritesSystem>();
    favorites->_favoriteButton = star->gameObject();
    favorites->_favoriteButtonImage = star->transform()->Find("Icon")->gameObject()->GetComponent<Image>();
    // Order matters: the filled star is the first state and the outline, which the button starts
    // with, is the second.
    favorites->_favoriteButtonsState = {kit::IconSprite(kit::Icon::Star),
                                        kit::IconSprite(kit::Icon::StarOutline)};
    star->onClick.AddListener(SKINSHELF_CALL(FavoritesSystem, Add, favorites));
    // The star refers to the skin on display, also after next/previous.
    if (parts.skinChange) {
        // The callback is stored in another object, so it holds a Ref and tests it on each call
        // instead of keeping a bare pointer.
        Ref<FavoritesSystem> follower(favorites);
        parts.skinChange->_skinShown = [follower](const Skin& skin) {
            if (follower) follower->ShowSkin(skin);
        };
    }
}

void BuildExport(PreviewParts& parts, Transform* overlay) {
    auto* saver = GameObject::Create("SkinSaver")->AddComponent<SkinSaver>();
    Button* button = kit::MakeButton("Export", parts.actionBar->transform(), "To Minecraft");
    button->rectTransform()->SetSizeDelta({460, style::ButtonHeight});
    Localized(Child(button->gameObject(), "Label"), "ExportButton");
    button->onClick.AddListener(SKINSHELF_CALL(SkinSaver, SaveSkinToGallery, saver));

    BuildExportPopUps(overlay, saver);
}

void BuildShare(PreviewParts& parts, Transform* overlay) {
    auto* share = GameObject::Create("SkinShare")->AddComponent<SkinShare>();
    Button* button = kit::MakeButton("Share", parts.actionBar->transform(), "Share", style::SurfaceRaised);
    button->rectTransform()->SetSizeDelta({360, style::ButtonHeight});
    Localized(Child(button->gameObject(), "Label"), "ShareButton");
    button->onClick.AddListener(SKINSHELF_CALL(SkinShare, Share, share));

    BuildSharePanel(overlay);
}

} // namespace

void AddPreviewActions(PreviewParts& parts) {
    // With no overlay canvas the pop-ups go on the preview's own canvas, which must then be set.
    Transform* overlay = parts.overlayCanvas ? parts.overlayCanvas->transform() : parts.canvas->transform();
    BuildStar(parts);
    BuildExport(parts, overlay);
    BuildShare(parts, overlay);
}

} // namespace scenes
