#pragma once
// A horizontal list that keeps only the item views it shows.
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"

#include <functional>
#include <vector>

namespace engine {

class ScrollRect;

// A horizontal list of `Count()` items over a ScrollRect (on the same object unless set) that
// keeps only the item views it shows: views are built from the item template as needed and
// re-bound through the fill handler as the list scrolls, so no more views exist than fit in the
// viewport plus one or two. Items lie left to right, each as wide as the width handler says,
// `spacing` apart inside the left and right padding; the content is sized to hold them all.
// Dragging past an end by more than `pullThreshold` calls the pull handler once per drag.
class RecyclingList : public Component {
    SKINSHELF_COMPONENT(RecyclingList)
public:
    using FillHandler = std::function<void(int index, GameObject* item)>;
    using WidthHandler = std::function<int(int index)>;
    using PullHandler = std::function<void(int direction)>;
    // Pull directions.
    static constexpr int kPullStart = -1;
    static constexpr int kPullEnd = 1;

    void SetFillHandler(FillHandler handler) { _fill = std::move(handler); }
    void SetWidthHandler(WidthHandler handler) { _width = std::move(handler); }
    void SetPullHandler(PullHandler handler) { _pull = std::move(handler); }
    bool HasFillHandler() const { return static_cast<bool>(_fill); }

    const Template& itemTemplate() const { return _itemTemplate; }
    void SetItemTemplate(Template itemTemplate) { _itemTemplate = std::move(itemTemplate); }
    ScrollRect* scrollRect() const;

    float spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    float paddingLeft() const { return _paddingLeft; }
    float paddingRight() const { return _paddingRight; }
    void SetPadding(float left, float right) {
        _paddingLeft = left;
        _paddingRight = right;
    }
    // Width of items when no width handler is set.
    float defaultItemWidth() const { return _defaultWidth; }
    void SetDefaultItemWidth(float width) { _defaultWidth = width; }
    float pullThreshold() const { return _pullThreshold; }
    void SetPullThreshold(float units) { _pullThreshold = units; }

    // Shows `count` items from the first one: every view is filled again and the list scrolls
    // back to its start. Throws std::invalid_argument for a negative count.
    void Initialize(int count);
    // After a pull: the list now holds `total` items, `added` of them new at the end the pull
    // was made at (`direction`). Items added at the start move the old ones along, and the view
    // stays on the items it showed. Throws std::invalid_argument unless 0 <= added <= total.
    void ApplyDataTo(int total, int added, int direction);
    // Fills every visible view again.
    void Refresh();

    int Count() const { return _count; }
    // Item views built so far, and the item indices they show now (ascending).
    int PoolSize() const { return static_cast<int>(_views.size()); }
    std::vector<int> VisibleIndices() const;
    // The view showing item `index`, or nullptr.
    GameObject* ItemView(int index) const;

    void LateUpdate() override;

private:
    struct View {
        Ref<GameObject> object;
        int index = -1;
    };

    void EnsureSetUp();
    void Measure();
    void UpdateViews(bool refillAll);
    void ResetScroll();
    // The part of the content (distance from its left edge) the viewport shows.
    bool VisibleSpan(float& from, float& to) const;
    View& AcquireView();

    FillHandler _fill;
    WidthHandler _width;
    PullHandler _pull;
    Template _itemTemplate;
    Ref<ScrollRect> _listening;
    float _spacing = 0;
    float _paddingLeft = 0;
    float _paddingRight = 0;
    float _defaultWidth = 100;
    float _pullThreshold = 60;

    int _count = 0;
    std::vector<float> _starts;
    std::vector<float> _widths;
    std::vector<View> _views;
    bool _pulledThisDrag = false;
    bool _updating = false;
};

} // namespace engine
