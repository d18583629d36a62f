#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

// Expands and collapses one entry of the FAQ panel; its arrow flips upside down when open.
class FaqButton : public engine::Component {
    SKINSHELF_COMPONENT(FaqButton)
public:
    // The entry's answer and its arrow icon; set with the scene (the arrow lives in the entry's
    // own object tree, so it lives as long as this component).
    engine::Ref<engine::GameObject> _faqContainer;
    engine::Transform* _arrow = nullptr;

    void Interact();
    bool IsOpened() const { return _isOpened; }

private:
    bool _isOpened = false;
};
