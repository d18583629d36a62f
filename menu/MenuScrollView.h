#pragma once
#include "menu/Alignment.h"
#include "menu/CategroiresContext.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Ease.h"
#include "platform/ui/SnapScrollList.h"

#include <functional>
#include <utility>
#include <vector>

// What the carousel and the grid share: a snapping list over the menu's context record with a
// row template and a row size set with the scene, selection and scrolling by alignment.
template <class TItemData>
class MenuScrollView : public engine::SnapScrollList<TItemData, CategroiresContext> {
    using Base = engine::SnapScrollList<TItemData, CategroiresContext>;

public:
    // The row's extent along the scroll axis, in canvas units.
    float cellSize = 100;
    // The row template; its root carries the row cell. Set with the scene.
    engine::Template _rowTemplate;

    engine::Template CellTemplate() const override { return _rowTemplate; }
    float CellSize() const override { return cellSize; }

    // Hands the complete ordered list of rows to the control, which binds its cells again.
    void UpdateData(const std::vector<TItemData>& items) { this->UpdateContents(items); }

    // Selects `index`, then scrolls so that row `index` lands at the alignment's place.
    void ScrollTo(int index, float duration, engine::Ease easing, Alignment alignment) {
        UpdateSelection(index);
        Base::ScrollTo(index, duration, easing, GetAlignment(alignment));
    }
    void JumpTo(int index, Alignment alignment) {
        UpdateSelection(index);
        Base::JumpTo(index, GetAlignment(alignment));
    }
    static float GetAlignment(Alignment alignment) {
        switch (alignment) {
        case Alignment::Upper:
            return 0.0f;
        case Alignment::Lower:
            return 1.0f;
        default:
            return 0.5f;
        }
    }
    void UpdateSelection(int index) {
        if (this->Context().SelectedIndex == index) return;
        this->Context().SelectedIndex = index;
        this->Refresh();
    }
    void OnCellClicked(std::function<void(int)> callback) {
        this->Context().OnCellClicked = std::move(callback);
    }
};
