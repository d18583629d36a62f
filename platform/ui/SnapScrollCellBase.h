#pragma once
// What a snapping list knows of its cells, whatever their item type.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {

class SnapScrollListBase;

// What a snapping list knows of its cells, whatever their item type. A cell is the component on
// the root of the list's cell template; the list re-binds it to another item as it scrolls.
class SnapScrollCellBase : public Component {
public:
    // The item the cell shows now; -1 before its first binding.
    int Index() const { return _cellIndex; }
    bool IsVisible() const;

    // Places the cell. `position` is where the cell's centre lies along the viewport: 0 at its
    // start (top, or left), 1 at its end; partly visible cells lie a little outside [0, 1]. By
    // default the cell's centre goes there, centred in its slot; derived cells may add effects.
    virtual void UpdatePosition(float position);

    SnapScrollListBase* OwnerList() const;

    // Bookkeeping of the list.
    void AttachTo(SnapScrollListBase* list);
    void SetIndex(int index) { _cellIndex = index; }

private:
    Ref<SnapScrollListBase> _ownerList;
    int _cellIndex = -1;
};

} // namespace engine
