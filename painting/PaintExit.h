#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

#include <functional>
#include <vector>

class SkinEditor;
class PaintedSkinSaver;
class GoToScene;
class ColourPicker;

// Leaving the skin editor: with unsaved changes Back asks first (save as my skin, discard, or
// keep painting); without them it leaves at once. Escape is Back too (it closes the colour window
// or the question first), and Ctrl+S saves as an own skin.
//
// Quitting the app (the window's close button, Ctrl+Q, the session's end, a termination signal)
// with unsaved changes asks the same question, and then "Save as my skin" keeps the painting as
// an own skin named after the skin and the time before the app ends, "Discard" ends it. When no
// answer can come, the painting is kept that way at once.
//
// A picture dropped on the editor replaces the painting after the same question, without its
// "Save as my skin" (the picture would be lost on the way to the naming screen).
class PaintExit : public engine::Component {
    SKINSHELF_COMPONENT(PaintExit)
public:
    engine::Ref<SkinEditor> _editor;
    engine::Ref<PaintedSkinSaver> _saver;
    engine::Ref<GoToScene> _back;
    // The question; hidden until asked.
    engine::Ref<engine::GameObject> _question;
    engine::Ref<ColourPicker> _colourPicker;
    // Parts of the question shown only when it is about leaving (its "Save as my skin", its
    // title and text) or only when it is about a replacement (their title and text).
    std::vector<engine::Ref<engine::GameObject>> _leavingOnly;
    std::vector<engine::Ref<engine::GameObject>> _replacingOnly;
    // Fits the question's card to what it shows (true: the replacement's two choices).
    std::function<void(bool replacing)> _layOut;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void Back();
    void SaveAsMySkin();
    void Discard();
    void KeepPainting();

    // Runs `replace` at once without unsaved changes; else asks first and runs it on "Discard".
    void ReplaceAfterAsking(std::function<void()> replace);
    bool AskingToReplace() const { return bool(_replacement); }

    // A quit request: true lets the app end now.
    bool OnQuitRequest(bool canAsk);

private:
    // The question was put by a quit request: its answers end the app.
    bool _quitting = false;
    std::function<void()> _replacement;
    void Ask(bool replacing);
    int _quitHandler = 0;
};
