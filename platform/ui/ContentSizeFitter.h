#pragma once
// Sizes an object to what its layout group needs.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

// Sizes its object to what the layout group on the same object needs (a scroll view's content
// grows with its entries). The group applies it when it lays out.
class ContentSizeFitter : public Component {
    SKINSHELF_COMPONENT(ContentSizeFitter)
public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode horizontalFit() const { return _horizontal; }
    void SetHorizontalFit(FitMode mode) { _horizontal = mode; }
    FitMode verticalFit() const { return _vertical; }
    void SetVerticalFit(FitMode mode) { _vertical = mode; }

    // Sets the sizes of the fitted axes.
    void Fit(Vector2 preferred);

private:
    FitMode _horizontal = FitMode::Unconstrained;
    FitMode _vertical = FitMode::Unconstrained;
};

} // namespace engine
