/*
 * Turns a long press or a right click into one call of MySkinsManager::StartRename. The pointer
 * handlers only note that a press began or ended; Update measures the time each frame and drops
 * the hold when the pointer is gone, drags or can no longer click.
 */
#include "collections/RenameGesture.h"

#include "collections/LocalSkinPreview.h"
#include "collections/MySkinsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/ui/EventSystem.h"

using namespace engine;

void RenameGesture::OnPointerDown(PointerEventData& data) {
    if (data.button != 0) return;
    _holding = true;
    _pointerId = data.pointerId;
    // Unscaled time, the same clock Update compares with, so a slowed or paused game does not
    // stretch the hold.
    _pressTime = Time::UnscaledTime();
}

void RenameGesture::OnPointerUp(PointerEventData&) {
    _holding = false;
}

void RenameGesture::Update() {
    EventSystem* events = EventSystem::Current();
    if (!events) return;
    if (_holding) {
        const PointerEventData* pointer = events->Pointer(_pointerId);
        // A finger that moved began a scroll of the list: no long press then.
        if (!pointer || pointer->dragging || !pointer->eligibleForClick) {
            _holding = false;
        } else if (Time::UnscaledTime() - _pressTime >= kHoldSeconds) {
            // Cleared before the call, so one press fires once: pressed at 10.0, it fires in the
            // first frame at or after 10.6.
            _holding = false;
            Rename();
            return;
        }
    }
    if (Input::GetMouseButtonDown(1)) {
        // Over this entry (or its delete-mode overlay) is a right click on it.
        GameObject* hit = events->Raycast(Input::CursorPosition());
        // The ray may hit a child such as the picture or the overlay, so its parents are searched
        // for this entry.
        for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
            if (t == transform()) {
                Rename();
                return;
            }
    }
}

void RenameGesture::Rename() {
    if (_entry && MySkinsManager::_instance) MySkinsManager::_instance->StartRename(_entry.Get());
}
