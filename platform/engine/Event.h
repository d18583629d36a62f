#pragma once
// Listener lists that buttons and clips call, each listener named after its operation.
#include <functional>
#include <string>
#include <vector>

namespace engine {

// What buttons, input fields and animation clips call. Each listener carries the name of the
// operation it calls, written "Type.Operation", so scripted runs can find and press it.
template <class... Args> class Event {
public:
    struct Listener {
        std::string name;
        std::function<void(Args...)> call;
    };

    void AddListener(std::string name, std::function<void(Args...)> call) {
        _listeners.push_back({std::move(name), std::move(call)});
    }
    void RemoveAllListeners() { _listeners.clear(); }
    // Listeners added while invoking wait for the next invoke.
    void Invoke(Args... args) const {
        auto copy = _listeners;
        for (auto& l : copy)
            l.call(args...);
    }
    const std::vector<Listener>& Listeners() const { return _listeners; }
    bool Calls(const std::string& name) const {
        for (auto& l : _listeners)
            if (l.name == name) return true;
        return false;
    }
    int ListenerCount() const { return static_cast<int>(_listeners.size()); }

private:
    std::vector<Listener> _listeners;
};

using Action = Event<>;

} // namespace engine

// A listener named after the operation it calls: SKINSHELF_CALL(ScreenManager, OpenFAQ, manager).
#define SKINSHELF_CALL(Type, Operation, object)                                                              \
    std::string(#Type "." #Operation), [ref = ::engine::Ref<Type>(object)]() { ref->Operation(); }
