#pragma once
#include "painting/SkinNet.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

#include <memory>

namespace engine {
class Texture2D;
} // namespace engine

// Starts a new skin in the editor from a blank template: a plain body on the base layer (skin
// tone head, shirt on the body and arms, trousers on the legs), the outer layer clear. It opens
// like any skin ("Save as my skin" stores it); classic or slim arms, as the pop-up asks.
class NewSkin : public engine::Component {
    SKINSHELF_COMPONENT(NewSkin)
public:
    // The pop-up asking classic or slim.
    engine::Ref<engine::GameObject> _choice;

    // A 64 x 64 template of the layout (Classic or Slim; the slim net's unused columns stay
    // clear, so the arms are told slim from the picture too).
    static std::shared_ptr<engine::Texture2D> Template(NetLayout layout);

    void Ask();
    void Cancel();
    void StartClassic() { Begin(NetLayout::Classic); }
    void StartSlim() { Begin(NetLayout::Slim); }

private:
    void Begin(NetLayout layout);
};
