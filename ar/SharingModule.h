#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"

#include <string>

// Keeps the path of the last photo file and is the share button's action. One per scene: a
// second module in the same scene removes itself; a module whose scene is gone no longer counts.
class SharingModule : public engine::Component {
    SKINSHELF_COMPONENT(SharingModule)
public:
    static inline engine::Ref<SharingModule> _instance;

    std::string _path;
    // The share button: it can be pressed once a photo file exists (set with the scene; optional).
    engine::Ref<engine::Button> _shareButton;

    void Awake() override;
    void SetPath(const std::string& path);
    // Shows the waiting pop-up and has the scene's PhotoTaker share the last photo file.
    void Share();

private:
    void UpdateShareButton();
};
