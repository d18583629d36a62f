#pragma once
// The typed base of a snapping list over items and a shared context.
#include "platform/ui/SnapScrollCell.h"
#include "platform/ui/SnapScrollListBase.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// The base of a snapping list over items of type TItemData with a context of type TContext
// shared by the list and its cells. The app derives the list and names its cell template and
// cell size, e.g.
//   class CategoriesScrollView : public SnapScrollList<CategroiresItemData, CategroiresContext> {
//       engine::Template CellTemplate() const override;
//       float CellSize() const override;
//   };
// The template's root carries a SnapScrollCell<TItemData, TContext>.
template <class TItemData, class TContext> class SnapScrollList : public SnapScrollListBase {
public:
    using Cell = SnapScrollCell<TItemData, TContext>;

    // Replaces the items; the cells are bound again.
    void UpdateContents(std::vector<TItemData> items) {
        _items = std::move(items);
        ContentsChanged();
    }
    int DataCount() const { return static_cast<int>(_items.size()); }
    const std::vector<TItemData>& ItemsSource() const { return _items; }
    TContext& Context() { return _context; }
    const TContext& Context() const { return _context; }

protected:
    int ItemCount() const override { return DataCount(); }
    void InitializeCell(SnapScrollCellBase& cell) override {
        auto* typed = dynamic_cast<Cell*>(&cell);
        if (!typed)
            throw std::logic_error(std::string(TypeName()) +
                                   "'s cell template carries a cell of another item type");
        typed->SetContext(&_context);
        typed->Initialize();
    }
    void BindCell(SnapScrollCellBase& cell, int index) override {
        if (auto* typed = dynamic_cast<Cell*>(&cell)) typed->UpdateContent(_items.at(index));
    }

private:
    std::vector<TItemData> _items;
    TContext _context;
};

} // namespace engine
