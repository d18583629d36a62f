#pragma once
// The item-type-free part of a snapping list: layout, cell pool, scroller.
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"
#include "platform/ui/Ease.h"
#include "platform/ui/ScrollDirection.h"

#include <functional>
#include <vector>

namespace engine {

class Scroller;
class SnapScrollCellBase;

// The item-type-free part of a snapping list: layout, the cell pool and the scroller.
//
// The items lie one after another along the scroll axis, each `CellSize()` long, `Spacing()`
// apart, after `PaddingTop()` and before `PaddingBottom()` (top/bottom are start/end for a
// horizontal list). Only the items that overlap the viewport have a cell; the pool is built from
// `CellTemplate()` as needed and never holds more cells than fit in the viewport plus one. Cells
// keep their item while they stay visible; a cell that scrolls out is re-bound to the item that
// scrolls in.
//
// The scroller's position is in items: position p puts item p at `snapAlignment()` of the
// viewport (0 = at its start, 0.5 = centred, 1 = at its end), so snapping lands on whole items.
// The list finds a Scroller on its object (adding one if there is none) unless one is set.
class SnapScrollListBase : public Component {
public:
    virtual Template CellTemplate() const = 0;
    virtual float CellSize() const = 0;

    ScrollDirection scrollDirection() const { return _direction; }
    void SetScrollDirection(ScrollDirection direction);
    float PaddingTop() const { return _paddingTop; }
    void SetPaddingTop(float padding);
    float PaddingBottom() const { return _paddingBottom; }
    void SetPaddingBottom(float padding);
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);
    float snapAlignment() const { return _snapAlignment; }
    void SetSnapAlignment(float alignment);

    Scroller* scroller() const;
    // Where the cells live: the list's own object, whose rectangle covers the viewport's.
    Transform* cellContainer() const;
    // The scroller's viewport length along the scroll axis.
    float ViewportLength() const;

    // Scrolls so that item `index` lands at `alignment` of the viewport (0 start, 0.5 centre,
    // 1 end), over `duration` seconds along `ease`. Targets past the ends stop at the ends unless
    // the scroller is unrestricted.
    void ScrollTo(int index, float duration, Ease ease = Ease::OutCubic, float alignment = 0.5f,
                  std::function<void()> onComplete = {});
    void JumpTo(int index, float alignment = 0.5f);
    // The scroller position that puts item `index` at `alignment`, kept to the ends as ScrollTo does.
    float ScrollPositionFor(int index, float alignment) const;

    // Binds every visible cell again.
    void Refresh();
    // Recomputes the layout (after a viewport or cell size change) and places the cells.
    void Relayout();

    // Cells built so far, and how many show an item now.
    int PoolSize() const { return static_cast<int>(_cells.size()); }
    int VisibleCellCount() const;
    // The cells, in pool order (for tests and tools).
    std::vector<SnapScrollCellBase*> Cells() const;

    void Awake() override;
    void LateUpdate() override;

protected:
    virtual int ItemCount() const = 0;
    // Gives a new cell its context and calls its Initialize.
    virtual void InitializeCell(SnapScrollCellBase& cell) = 0;
    // Calls the cell's UpdateContent with item `index`.
    virtual void BindCell(SnapScrollCellBase& cell, int index) = 0;
    // The derived list calls this after its items changed: the layout follows, every visible
    // cell is bound again, the view keeps its place as far as the new items allow.
    void ContentsChanged();

private:
    struct Layout {
        float viewport = 0;
        float cell = 0;
        float interval = 1;
        // content offset = position * interval - shift
        float shift = 0;
        float maxOffset = 0;
        bool valid = false;
    };

    void EnsureSetUp();
    Layout ComputeLayout() const;
    void ApplyLayout(bool keepOffset);
    void UpdateCells(bool rebindAll);
    SnapScrollCellBase* CellAt(int slot);
    void OnScrollerMoved(const Scroller* from);

    ScrollDirection _direction = ScrollDirection::Vertical;
    float _paddingTop = 0;
    float _paddingBottom = 0;
    float _spacing = 0;
    float _snapAlignment = 0.5f;
    Ref<Scroller> _scroller;
    Ref<Scroller> _listening;

    Layout _layout;
    std::vector<Ref<SnapScrollCellBase>> _cells;
    int _poolSlots = 0;
    bool _setUp = false;
    bool _updating = false;
};

} // namespace engine
