#include "preview/AnimationListUI.h"

// The two captions are fixed English words, not localised.
void AnimationListUI::OpenButtonbInput() {
    _isOpened = !_isOpened;
    _animationsList->SetActive(_isOpened);
    _openButtonText->SetText(_isOpened ? "Close" : "Open");
}
