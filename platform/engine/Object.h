#pragma once
// The base of engine objects and Ref<T>, the weak handle that empties when one is freed.
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

// Shared between an engine object and every Ref to it; cleared when the object is freed.
struct Liveness {
    bool alive = true;
};

class Object {
public:
    Object() : _life(std::make_shared<Liveness>()) {}
    virtual ~Object() { _life->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<Liveness>& Life() const { return _life; }

private:
    std::shared_ptr<Liveness> _life;
};

// Thrown when code reaches through a reference whose object is gone (or was never set).
class MissingReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A weak handle to an engine object: it reads as empty once the object is destroyed, so
// "missing or destroyed" is simply `if (!ref)`.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _ptr(object), _life(object ? object->Life() : nullptr) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : _ptr(other.Get()), _life(other.Get() ? other.Get()->Life() : nullptr) {}

    T* Get() const { return (_life && _life->alive) ? _ptr : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        T* p = Get();
        if (!p) throw MissingReferenceError("the referenced object is missing or has been destroyed");
        return p;
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() {
        _ptr = nullptr;
        _life.reset();
    }

private:
    T* _ptr = nullptr;
    std::shared_ptr<Liveness> _life;
};

} // namespace engine
