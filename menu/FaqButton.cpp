/*
 * Toggles one entry; negating the arrow's y scale mirrors it at the same size.
 */
#include "menu/FaqButton.h"

#include "platform/engine/Transform.h"

void FaqButton::Interact() {
    _isOpened = !_isOpened;
    _faqContainer->SetActive(_isOpened);
    if (_arrow)
        _arrow->SetLocalScale(_isOpened ? engine::Vector3(0.6f, -0.6f, 1) : engine::Vector3(0.6f, 0.6f, 1));
}
