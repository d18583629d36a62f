#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

class SkinEditor;
class PaintedSkinSaver;
class GoToScene;
class ColourPicker;

// Leaving the skin editor: with unsaved changes Back asks first (save as my skin, discard, or
// keep painting); without them it leaves at once. Escape is Back too (it closes the colour window
// or the question first), and Ctrl+S saves as an own skin.
class PaintExit : public engine::Component {
    SKINSHELF_COMPONENT(PaintExit)
public:
    engine::Ref<SkinEditor> _editor;
    engine::Ref<PaintedSkinSaver> _saver;
    engine::Ref<GoToScene> _back;
    // The question; hidden until asked.
    engine::Ref<engine::GameObject> _question;
    engine::Ref<ColourPicker> _colourPicker;

    void Update() override;

    void Back();
    void SaveAsMySkin();
    void Discard();
    void KeepPainting();
};
