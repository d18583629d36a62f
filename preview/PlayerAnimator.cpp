/*
 * Finds the character by tag afresh on each call, so nothing here can go stale when the character
 * changes.
 */
#include "preview/PlayerAnimator.h"

#include "platform/engine/Engine.h"
#include "platform/scene3d/Animator.h"

engine::Animator* FindPlayerAnimator() {
    engine::GameObject* player = engine::FindWithTag("Player");
    if (!player) return nullptr;
    if (auto* own = player->GetComponent<engine::Animator>()) return own;
    return player->GetComponentInChildren<engine::Animator>();
}
