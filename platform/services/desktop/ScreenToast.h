#pragma once
// The desktop forms of the toast: an on-screen pill, and one that only records (tests).
#include "platform/engine/Math.h"
#include "platform/services/Toast.h"

#include <memory>

namespace engine {
class Sprite;
}

namespace services {

// Logs and remembers only (tests).
class RecordingToast : public Toast {
protected:
    void Present(const std::string&) override {}
};

// How the on-screen toast looks. Sizes are units of a canvas of `referenceResolution`.
struct ToastStyle {
    engine::Color background{0.153f, 0.137f, 0.247f, 0.94f};
    engine::Color textColour{0.957f, 0.953f, 0.980f, 1};
    // A white rounded sprite drawn sliced; none: a plain rectangle.
    std::shared_ptr<engine::Sprite> pill;
    int fontSize = 36;
    float lineHeight = 48;
    float padding = 48;
    float maxWidth = 920;
    float bottomOffset = 300;
    engine::Vector2 referenceResolution{1080, 1920};
    int sortingOrder = 1000;
    float duration = 2.0f; // seconds fully shown
    float fade = 0.3f;     // seconds to fade in and out
};

// The desktop form: a pill near the bottom of the screen, above every canvas, that fades after
// about two seconds. It lives on a surviving object, so a toast shown just before a scene change
// stays up; a new toast replaces the one on screen.
class ScreenToast : public Toast {
public:
    explicit ScreenToast(ToastStyle style = {}) : _style(std::move(style)) {}
    void SetStyle(ToastStyle style) { _style = std::move(style); }
    const ToastStyle& Style() const { return _style; }

protected:
    void Present(const std::string& text) override;

private:
    ToastStyle _style;
};

} // namespace services
