/*
 * Paints a plain starter skin and opens it in the paint scene. Ask shows the choice of arms,
 * StartClassic and StartSlim pass the matching net to Begin, and Begin builds the template, hands
 * it to the skin selector and then loads the scene. Template works from the net's boxes, so the
 * arm width follows from the layout.
 */
#include "painting/NewSkin.h"

#include "catalogue/SkinSelector.h"
#include "collections/OwnSkinArms.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/SceneManager.h"

#include <cstring>
#include <stdexcept>

std::shared_ptr<engine::Texture2D> NewSkin::Template(NetLayout layout) {
    if (layout == NetLayout::Legacy) throw std::invalid_argument("NewSkin: no template of the old net");
    constexpr engine::Color32 kSkinTone{224, 172, 138, 255};
    constexpr engine::Color32 kShirt{74, 128, 196, 255};
    constexpr engine::Color32 kTrousers{58, 58, 92, 255};
    auto skin = std::make_shared<engine::Texture2D>(64, 64);
    // Clears the whole picture first, since the loop below fills base boxes only and the rest must
    // have alpha 0.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            skin->SetPixel(x, y, engine::ToColor(engine::Color32{0, 0, 0, 0}));
    SkinNet net(layout);
    for (int i = 0; i < net.boxCount(); ++i) {
        const NetBox& box = net.box(i);
        if (box.layer != SkinLayer::Base) continue;
        // The head is matched by its exact name, legs by "Leg" anywhere in the name; what remains
        // gets the shirt.
        const engine::Color32 colour = std::strcmp(box.part, "Head") == 0 ? kSkinTone
                                       : std::strstr(box.part, "Leg")     ? kTrousers
                                                                          : kShirt;
        for (NetFace face :
             {NetFace::Right, NetFace::Front, NetFace::Left, NetFace::Back, NetFace::Top, NetFace::Bottom}) {
            const NetRect r = box.Face(face);
            for (int y = r.y; y < r.y + r.height; ++y)
                for (int x = r.x; x < r.x + r.width; ++x)
                    skin->SetPixel(x, 63 - y, engine::ToColor(colour));
        }
    }
    skin->Apply();
    return skin;
}

void NewSkin::Ask() {
    if (_choice) _choice->SetActive(true);
}

void NewSkin::Cancel() {
    if (_choice) _choice->SetActive(false);
}

void NewSkin::Begin(NetLayout layout) {
    Cancel();
    if (!SkinSelector::_instance) throw std::logic_error("NewSkin: there is no skin selector");
    // A new skin is no stored own skin: nothing of the one opened last (its arm model) applies.
    OwnSkinArms::ClearOpened();
    SkinSelector::_instance->Select(Template(layout), nullptr);
    // Straight into the editor; its Back shows the new skin in the preview.
    engine::SceneManager::LoadScene("Paint");
}
