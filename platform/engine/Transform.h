/*
 * Keeps an object's position, rotation and scale relative to its parent, and links it into a tree
 * through a parent pointer and an ordered child list. Only local values are stored here: no field
 * caches a world value, so forward(), right() and up() ask rotation() again on each call. Local
 * setters overwrite one field and touch nothing else. Angles go in and out as quaternions, both
 * for local and world rotation.
 */
#pragma once
// An object's position, rotation and scale relative to its parent.
#include "platform/engine/Math.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

enum class Space { Self, World };

// Position, rotation and scale of an object relative to its parent.
class Transform {
public:
    explicit Transform(GameObject* owner) : _gameObject(owner) {}
    virtual ~Transform();
    // A copy would repeat the parent and child pointers without having a place of its own in the
    // tree, so copying is ruled out.
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return _gameObject; }

    // Hierarchy.
    Transform* parent() const { return _parent; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    // Signed, so childCount() - 1 on a childless object is -1 instead of a huge unsigned number.
    int childCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    // This is the live list, not a copy: adding or removing children while looping over it can
    // invalidate the loop's iterators.
    const std::vector<Transform*>& Children() const { return _children; }
    // A descendant by a "/"-separated path of names, e.g. "Panel/Button".
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const Transform* ancestor) const;
    // Path of names from the root, "Canvas/Panel/Button".
    std::string Path() const;

    // Local values.
    virtual Vector3 localPosition() const { return _localPosition; }
    // Position is the one local value a derived class can override, which is why its field is
    // protected while rotation and scale stay private.
    virtual void SetLocalPosition(const Vector3& p) { _localPosition = p; }
    Quaternion localRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& q) { _localRotation = q; }
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(const Vector3& s) { _localScale = s; }
    Vector3 localEulerAngles() const { return _localRotation.EulerAngles(); }
    // Only the quaternion is kept, so whole turns are not remembered.
    void SetLocalEulerAngles(const Vector3& e) { _localRotation = Quaternion::Euler(e); }

    // World values.
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
    Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
    Vector3 up() const { return rotation() * Vector3(0, 1, 0); }

    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space relativeTo = Space::Self);
    void Translate(const Vector3& delta, Space relativeTo = Space::Self);

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Matrix4x4 LocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }

    // Bumped whenever any parent or sibling order changes (renderers compare it between frames).
    static uint64_t HierarchyRevision();

protected:
    Vector3 _localPosition{0, 0, 0};

private:
    GameObject* _gameObject;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Quaternion _localRotation;
    // One leaves sizes unchanged; a zero scale would flatten the object and leave its matrix
    // without an inverse.
    Vector3 _localScale{1, 1, 1};
};

} // namespace engine
