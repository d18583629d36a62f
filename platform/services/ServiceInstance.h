#pragma once
// The process-wide slot of one service contract. Reading an empty slot is a set-up fault (the
// program or a test did not install its services), so it throws with the contract's name instead
// of making a default that would hide the missing set-up.
#include <stdexcept>
#include <string>

namespace services {

template <class T> class ServiceInstance {
public:
    explicit constexpr ServiceInstance(const char* name) : _name(name) {}

    T& Get() const {
        if (!_installed)
            throw std::logic_error(
                std::string("services::") + _name +
                " is not installed: install the services (services::DesktopServices) first");
        return *_installed;
    }
    T* Find() const { return _installed; }
    void Set(T* service) { _installed = service; }

private:
    const char* _name;
    T* _installed = nullptr;
};

} // namespace services
