#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

#include <memory>
#include <vector>

namespace engine {
class Material;
}

namespace services {

class DetectedPlane;

// Shows every plane the AR session detects: a child object named "DetectedPlane" and tagged
// "DetectedPlane", a semi-transparent grid within the plane's outline, fading in when the plane
// is found. Displays are made once and never removed; whoever hides one keeps it hidden.
class ArPlaneGenerator : public engine::Component {
    SKINSHELF_COMPONENT(ArPlaneGenerator)
public:
    static constexpr const char* kTag = "DetectedPlane";

    void Update() override;

    // The display made for a plane (by its id), or nullptr.
    engine::GameObject* DisplayOf(int planeId) const;
    int DisplayCount() const { return static_cast<int>(_displays.size()); }

    // A display object for `plane` under `parent` (tests and other scenes may use it alone).
    static engine::GameObject* BuildDisplay(const DetectedPlane& plane, engine::Transform* parent);

private:
    struct Display {
        int planeId;
        engine::Ref<engine::GameObject> object;
        std::shared_ptr<engine::Material> material;
        engine::Color colour;
        double shownAt;
    };
    std::vector<Display> _displays;
};

} // namespace services
