#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Text.h"

#include <filesystem>
#include <string>

// "Save as my skin" of the paint scene (an addition of this app): scales the painted texture back
// to one pixel per paint cell (64 x 64 for a standard skin) and stores it as a PNG in the data
// folder, "painted<N>.png" with the first free N, so it can be imported as an own skin.
class PaintedSkinSaver : public engine::Component {
    SKINSHELF_COMPONENT(PaintedSkinSaver)
public:
    // The painted model: the main texture of its first renderer is what is saved.
    engine::Ref<engine::GameObject> _model;
    // Shows where the skin went; may be absent.
    engine::Ref<engine::Text> _status;
    // The text shown before the file name.
    std::string _savedText = "Saved: ";

    // Writes the file; throws when there is nothing painted to save or the file cannot be written.
    void SaveAsMySkin();

    const std::filesystem::path& LastSaved() const { return _lastSaved; }

private:
    std::filesystem::path _lastSaved;
};
