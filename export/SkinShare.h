#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

#include <string>

// The skin share button: writes the skin on display as "<data folder>/<title>.png" (an own skin as
// "<name> (<number>).png") and, a second
// later, opens the share sheet with that file and a text. A title that is no plain file name
// (empty, ".", "..", or holding a "/") fails like a refused write: nothing is shared.
class SkinShare : public engine::Component {
    SKINSHELF_COMPONENT(SkinShare)
public:
    void Share();

    // True when "<title>.png" stays inside the data folder.
    static bool IsSafeTitle(const std::string& title);

    // The text sent with the file: it names the skin on display (SkinSelector::ShownTitle); the
    // plain "SkinShareText" when that has no name or the titled text is missing.
    static std::string ShareText();
    // The shared file's name without ".png": the catalogue skin's title, or for an own skin its
    // name and number ("my-skin-<number>" without a name).
    static std::string SharedFileTitle();

private:
    // `text` is taken with the picture, so a step during the wait does not change what is sent.
    engine::Routine ShareScreenshot(std::string destination, std::string text);
};
