#pragma once
// The typed base of a snapping list's cells.
#include "platform/engine/Object.h"
#include "platform/ui/SnapScrollCellBase.h"

namespace engine {

// The base of a snapping list's cells: the app derives a cell per item type and context type
// (e.g. `CategoryCell : public SnapScrollCell<CategroiresItemData, CategroiresContext>`).
template <class TItemData, class TContext> class SnapScrollCell : public SnapScrollCellBase {
public:
    // Once, when the list has created the cell from its template.
    virtual void Initialize() {}
    // Each time the list binds the cell to an item.
    virtual void UpdateContent(const TItemData& itemData) = 0;

    // The context the list shares with all its cells.
    TContext& Context() const {
        if (!_context || !OwnerList())
            throw MissingReferenceError("the cell's list is missing or has been destroyed");
        return *_context;
    }
    void SetContext(TContext* context) { _context = context; }

private:
    TContext* _context = nullptr;
};

} // namespace engine
