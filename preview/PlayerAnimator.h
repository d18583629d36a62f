#pragma once
namespace engine {
class Animator;
}

// The character's animation controller: the one on the object tagged "Player", or else on the
// first of its descendants that has one; nullptr while there is no character or none has one.
engine::Animator* FindPlayerAnimator();
