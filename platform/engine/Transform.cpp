/*
 * Keeps the tree of transforms and converts between local and world space. Rotation and scale are
 * stored relative to the parent, and world values are worked out on demand by walking up the
 * parents, so moving a parent needs no update of its children. World setters convert back into the
 * parent's space. Links run both ways, and the code that changes them keeps a child's parent
 * pointer and the parent's child list in step and raises one shared revision number.
 */
#include "platform/engine/Transform.h"

#include "platform/engine/GameObject.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {
uint64_t s_hierarchyRevision = 0;
}

uint64_t Transform::HierarchyRevision() {
    return s_hierarchyRevision;
}

// Children are not deleted: they become roots and keep their local values, which from then on
// count as world values.
Transform::~Transform() {
    ++s_hierarchyRevision;
    if (_parent) {
        auto& siblings = _parent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    for (Transform* child : _children)
        child->_parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // The walk starts at the new parent itself, so parenting to oneself is refused too. It throws
    // before anything has changed.
    for (const Transform* p = parent; p; p = p->_parent)
        if (p == this) throw std::invalid_argument("a transform cannot become a child of its own descendant");
    // The world pose must be read before relinking, because afterwards these calls would go
    // through the new parent.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    ++s_hierarchyRevision;
    if (_parent) {
        auto& siblings = _parent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    _parent = parent;
    if (_parent) _parent->_children.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 parentScale = _parent ? _parent->lossyScale() : Vector3(1, 1, 1);
        // An axis on which the parent's scale is 0 keeps the world scale undivided. Otherwise a
        // world scale of 6 under a parent scale of 2 gives a local 3.
        auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
        _localScale = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
    }
    if (_gameObject) _gameObject->OnParentChanged();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) throw std::out_of_range("child index out of range");
    return _children[index];
}

// Follows the first child with a matching name at each level and never backtracks: for "A/B" with
// two children named A, only the first is searched for B. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->_children) {
            if (child->gameObject() && child->gameObject()->name() == part) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    if (!_parent) return 0;
    auto& s = _parent->_children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    ++s_hierarchyRevision;
    auto& s = _parent->_children;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // The index counts places after removal: in A, B, C, moving A to 1 gives B, A, C. Clamping
    // also lets SetAsLastSibling pass the full child count, one more than the largest place left.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (_parent) SetSiblingIndex(static_cast<int>(_parent->_children.size()));
}

// A transform counts as a child of itself; a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* p = this; p; p = p->_parent)
        if (p == ancestor) return true;
    return false;
}

std::string Transform::Path() const {
    std::string path = _gameObject ? _gameObject->name() : std::string();
    for (const Transform* p = _parent; p; p = p->_parent)
        path = (p->_gameObject ? p->_gameObject->name() : std::string()) + "/" + path;
    return path;
}

Matrix4x4 Transform::LocalMatrix() const {
    // Scale acts on a point first, then rotation, then translation.
    Matrix4x4 m = glm::translate(Matrix4x4(1.0f), localPosition());
    m *= glm::mat4_cast(_localRotation.q);
    m = glm::scale(m, _localScale);
    return m;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 m = LocalMatrix();
    return _parent ? _parent->localToWorldMatrix() * m : m;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

Vector3 Transform::position() const {
    if (!_parent) return localPosition();
    // The local position is expressed in the parent's space, so the parent's matrix applies, not
    // this transform's own.
    return Vector3(_parent->localToWorldMatrix() * Vector4(localPosition(), 1.0f));
}

void Transform::SetPosition(const Vector3& p) {
    if (!_parent) {
        SetLocalPosition(p);
        return;
    }
    SetLocalPosition(Vector3(_parent->worldToLocalMatrix() * Vector4(p, 1.0f)));
}

Quaternion Transform::rotation() const {
    if (!_parent) return _localRotation;
    return _parent->rotation() * _localRotation;
}

void Transform::SetRotation(const Quaternion& q) {
    if (!_parent) {
        _localRotation = q;
        return;
    }
    // Solves parent * local = q for local, hence the inverse on the left.
    _localRotation = Quaternion(glm::inverse(_parent->rotation().q) * q.q);
}

// Multiplies scales axis by axis and ignores rotations, so it is only approximate under rotated
// parents with uneven scale.
Vector3 Transform::lossyScale() const {
    Vector3 s = _localScale;
    for (const Transform* p = _parent; p; p = p->_parent)
        s *= p->_localScale;
    return s;
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    Quaternion r = Quaternion::Euler(eulers);
    // Multiplying on the right turns about the transform's own axes; on the left, about the
    // world's.
    if (relativeTo == Space::Self)
        _localRotation = _localRotation * r;
    else
        SetRotation(r * rotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
    Quaternion r = Quaternion::AngleAxis(degrees, axis);
    if (relativeTo == Space::Self)
        _localRotation = _localRotation * r;
    else
        SetRotation(r * rotation());
}

void Transform::Translate(const Vector3& delta, Space relativeTo) {
    if (relativeTo == Space::Self)
        SetPosition(position() + TransformDirection(delta));
    else
        SetPosition(position() + delta);
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    return Vector3(localToWorldMatrix() * Vector4(p, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(worldToLocalMatrix() * Vector4(p, 1.0f));
}

} // namespace engine
