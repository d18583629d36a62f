#pragma once
// The preview's view panel: a compact two-row sheet of toggles opened from the tool row's "View"
// button, in the place of the animation list (one of the two shows at a time), and the parts
// behind it: the view controls, the name tag, the picture saver and the own skin's arm model.
#include "scenes/preview/PreviewStage.h"

#include <vector>

class AnimationsScrollView;
class CameraInfoControls;

namespace engine {
class Text;
}

namespace scenes {

struct PreviewViewSetup {
    engine::Transform* canvas = nullptr;
    engine::Transform* toolRow = nullptr;
    PreviewStage stage;
    CameraInfoControls* zoom = nullptr;
    AnimationsScrollView* animations = nullptr;
    // Where the sheet stands: its bottom edge above the tool row.
    float bottomOffset = 0;
    // Controls at the screen's sides that move up out of the open sheet's way.
    std::vector<engine::GameObject*> sideColumns;
};

void BuildPreviewView(const PreviewViewSetup& setup);

} // namespace scenes
