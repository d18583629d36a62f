/*
 * Shows and hides the hint; locking also hides one already showing.
 */
#include "preview/Tutorial.h"

void Tutorial::Activate() {
    if (!_locked) _tapObject->SetActive(true);
}

void Tutorial::DeActivate() {
    _tapObject->SetActive(false);
}

void Tutorial::Lock() {
    _locked = true;
    DeActivate();
}
