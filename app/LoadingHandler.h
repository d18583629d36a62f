#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"

#include <string>

// The component of a loading scene: fills its progress bar by the frame time and, one second
// after creation, starts loading `sceneName` in the background.
class LoadingHandler : public engine::Component {
    SKINSHELF_COMPONENT(LoadingHandler)
public:
    engine::Ref<engine::Image> _progressBar;
    std::string sceneName = "MainScene";

    void Awake() override;
    void Update() override;

private:
    void Load();
};
