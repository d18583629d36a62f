/*
 * Shows a long item list through a small pool of cells that it re-binds as the Scroller moves. Two
 * measures meet here: an offset in canvas units from the list's start, and the scroller's position
 * in items, joined by position = (offset + shift) / interval. ApplyLayout computes those numbers
 * and writes the range and position to the scroller; UpdateCells reads the position back and
 * picks, binds and places cells. Scroller notifications drive UpdateCells, while changed settings,
 * new items and LateUpdate's size check go through ApplyLayout first. EnsureSetUp must have run
 * before either.
 */
#include "platform/ui/SnapScrollListBase.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/SnapScrollCellBase.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

// ---- settings ------------------------------------------------------------------------------

void SnapScrollListBase::SetScrollDirection(ScrollDirection direction) {
    _direction = direction;
    if (_setUp) Relayout();
}

void SnapScrollListBase::SetPaddingTop(float padding) {
    _paddingTop = padding;
    if (_setUp) Relayout();
}

void SnapScrollListBase::SetPaddingBottom(float padding) {
    _paddingBottom = padding;
    if (_setUp) Relayout();
}

void SnapScrollListBase::SetSpacing(float spacing) {
    _spacing = spacing;
    if (_setUp) Relayout();
}

void SnapScrollListBase::SetSnapAlignment(float alignment) {
    _snapAlignment = Mathf::Clamp01(alignment);
    if (_setUp) Relayout();
}

Scroller* SnapScrollListBase::scroller() const {
    if (Scroller* s = _scroller.Get()) return s;
    return GetComponent<Scroller>();
}

Transform* SnapScrollListBase::cellContainer() const {
    return transform();
}

float SnapScrollListBase::ViewportLength() const {
    Scroller* s = scroller();
    if (s) return s->ViewportLength();
    RectTransform* rt = rectTransform();
    if (!rt) return 0;
    return _direction == ScrollDirection::Vertical ? rt->Size().y : rt->Size().x;
}

// ---- set-up and layout ---------------------------------------------------------------------

void SnapScrollListBase::Awake() {
    EnsureSetUp();
    if (!_layout.valid) {
        ApplyLayout(false);
        UpdateCells(false);
    }
}

void SnapScrollListBase::EnsureSetUp() {
    if (_setUp) return;
    Scroller* s = scroller();
    if (!s) s = gameObject()->AddComponent<Scroller>();
    _scroller = Ref<Scroller>(s);
    if (_listening.Get() != s) {
        _listening = Ref<Scroller>(s);
        s->onValueChanged.AddListener("SnapScrollList.OnScrollerMoved",
                                      [self = Ref<SnapScrollListBase>(this), from = Ref<Scroller>(s)](float) {
                                          if (SnapScrollListBase* list = self.Get())
                                              list->OnScrollerMoved(from.Get());
                                      });
    }
    _setUp = true;
}

// With cell 80, spacing 20, viewport 280, alignment 0.5, no padding and 10 items, interval is 100,
// the total length 800 + 180 = 980, maxOffset 700 and shift 0.5 * 200 = 100. Position 3 is then
// offset 200, which puts item 3's start at 300 - 200 = 100 and its centre at 140, the middle of
// the viewport.
SnapScrollListBase::Layout SnapScrollListBase::ComputeLayout() const {
    Layout l;
    l.cell = CellSize();
    if (!(l.cell > 0)) throw std::invalid_argument("a list's cell size must be positive");
    l.interval = l.cell + _spacing;
    if (!(l.interval > 0)) throw std::invalid_argument("a list's cell size plus spacing must be positive");
    l.viewport = ViewportLength();
    int n = ItemCount();
    float total = _paddingTop + _paddingBottom + static_cast<float>(n) * l.cell +
                  static_cast<float>(std::max(0, n - 1)) * _spacing;
    l.shift = _snapAlignment * (l.viewport - l.cell) - _paddingTop;
    l.maxOffset = std::max(0.0f, total - l.viewport);
    l.valid = true;
    return l;
}

// Keeps the distance scrolled, not the item position: at offset 200 with shift 100, widening the
// interval from 100 to 125 changes position 3 to 300 / 125 = 2.4. ComputeLayout may throw, so it
// runs before anything is stored.
void SnapScrollListBase::ApplyLayout(bool keepOffset) {
    Scroller* s = scroller();
    Layout old = _layout;
    Layout fresh = ComputeLayout();
    float offset = keepOffset && old.valid ? s->position() * old.interval - old.shift : 0;
    _layout = fresh;
    s->SetScrollDirection(_direction);
    s->SetInterval(fresh.interval);
    s->SetRange(fresh.shift / fresh.interval, (fresh.maxOffset + fresh.shift) / fresh.interval);
    if (s->movementType() != MovementType::Unrestricted) offset = std::clamp(offset, 0.0f, fresh.maxOffset);
    // SetPosition notifies OnScrollerMoved; the flag holds that back because Relayout and
    // ContentsChanged update the cells themselves afterwards, with their own rebind choice.
    _updating = true;
    s->SetPosition((offset + fresh.shift) / fresh.interval);
    _updating = false;
}

void SnapScrollListBase::Relayout() {
    EnsureSetUp();
    ApplyLayout(true);
    UpdateCells(false);
}

// Binds the cells again without measuring, for items changed in place; ContentsChanged also renews
// the range, which a different item count needs.
void SnapScrollListBase::Refresh() {
    EnsureSetUp();
    if (!_layout.valid) ApplyLayout(false);
    UpdateCells(true);
}

void SnapScrollListBase::ContentsChanged() {
    EnsureSetUp();
    ApplyLayout(true);
    UpdateCells(true);
}

void SnapScrollListBase::LateUpdate() {
    EnsureSetUp();
    // The viewport follows the canvas (a resized window): keep the pool and the range in step.
    Layout now = ComputeLayout();
    // The padding and spacing setters lay out at once, so this compares values that can change
    // without a call to the list.
    if (!_layout.valid || now.viewport != _layout.viewport || now.cell != _layout.cell ||
        now.maxOffset != _layout.maxOffset) {
        ApplyLayout(true);
        UpdateCells(false);
    }
}

void SnapScrollListBase::OnScrollerMoved(const Scroller* from) {
    if (_updating || !_layout.valid || from != scroller()) return;
    UpdateCells(false);
}

// ---- scrolling -----------------------------------------------------------------------------

float SnapScrollListBase::ScrollPositionFor(int index, float alignment) const {
    // The alignment passed in applies to this scroll alone, while shift keeps the snap alignment.
    // With the numbers at ComputeLayout, item 5 at alignment 0 has offset 500 and position 6; at
    // 0.5 it has offset 400 and position 5. Item 0 at 0.5 would need offset -100, is clamped to 0
    // and gives position 1.
    Layout l = _layout.valid ? _layout : ComputeLayout();
    float offset = _paddingTop + static_cast<float>(index) * l.interval - alignment * (l.viewport - l.cell);
    Scroller* s = scroller();
    if (!s || s->movementType() != MovementType::Unrestricted) offset = std::clamp(offset, 0.0f, l.maxOffset);
    return (offset + l.shift) / l.interval;
}

void SnapScrollListBase::ScrollTo(int index, float duration, Ease ease, float alignment,
                                  std::function<void()> onComplete) {
    EnsureSetUp();
    if (!_layout.valid) ApplyLayout(false);
    scroller()->ScrollTo(ScrollPositionFor(index, alignment), duration, ease, std::move(onComplete));
}

void SnapScrollListBase::JumpTo(int index, float alignment) {
    EnsureSetUp();
    if (!_layout.valid) ApplyLayout(false);
    scroller()->JumpTo(ScrollPositionFor(index, alignment));
}

// ---- cells ---------------------------------------------------------------------------------

SnapScrollCellBase* SnapScrollListBase::CellAt(int slot) {
    if (slot < static_cast<int>(_cells.size()))
        if (SnapScrollCellBase* existing = _cells[slot].Get()) return existing;
    Template cellTemplate = CellTemplate();
    if (!cellTemplate) throw std::logic_error(std::string(TypeName()) + " has no cell template");
    GameObject* g = Instantiate(cellTemplate, cellContainer());
    if (!g) throw std::logic_error(std::string(TypeName()) + "'s cell template built nothing");
    auto* cell = g->GetComponent<SnapScrollCellBase>();
    if (!cell) {
        Destroy(g);
        throw std::logic_error(std::string(TypeName()) +
                               "'s cell template carries no cell component on its root");
    }
    // Attached first, since a typed cell's Context() throws without an owner and Initialize may
    // call it.
    cell->AttachTo(this);
    cell->SetIndex(-1);
    Engine::Guard(cell, "Initialize", [&] { InitializeCell(*cell); });
    if (slot < static_cast<int>(_cells.size()))
        _cells[slot] = Ref<SnapScrollCellBase>(cell);
    else
        _cells.emplace_back(cell);
    return cell;
}

void SnapScrollListBase::UpdateCells(bool rebindAll) {
    if (!_layout.valid) return;
    const Layout& l = _layout;
    int n = ItemCount();
    // The most cells that can show at once, partly visible ones included: viewport 280, cell 80
    // and interval 100 give floor(3.6) + 1 = 4. An unsized viewport gives 0, so no cell is built
    // and the division by its length further down isn't reached.
    int capacity = l.viewport > 0 ? static_cast<int>(std::floor((l.viewport + l.cell) / l.interval)) + 1 : 0;
    int slots = std::min(n, capacity);
    // Another slot count gives items other slots (5 % 4 is 1, 5 % 5 is 0), so old bindings are
    // dropped.
    if (slots != _poolSlots) {
        rebindAll = true;
        _poolSlots = slots;
    }
    // A smaller viewport needs fewer cells.
    while (static_cast<int>(_cells.size()) > capacity) {
        if (SnapScrollCellBase* c = _cells.back().Get()) Destroy(c->gameObject());
        _cells.pop_back();
    }
    // -1 matches no item, which forces BindCell below even where a cell would keep its index.
    if (rebindAll)
        for (auto& c : _cells)
            if (c) c->SetIndex(-1);

    // Cells never outnumber the capacity, and every slot lies below it.
    std::vector<bool> used(static_cast<size_t>(capacity), false);
    if (slots > 0) {
        float offset = scroller()->position() * l.interval - l.shift;
        // May start just before the first visible item: at offset 200, floor(120 / 100) = 1, and
        // item 1, which ends at -20, is skipped in the loop.
        int first = std::max(0, static_cast<int>(std::floor((offset - _paddingTop - l.cell) / l.interval)));
        for (int i = first; i < n; ++i) {
            float start = _paddingTop + static_cast<float>(i) * l.interval - offset;
            if (start >= l.viewport) break;
            if (start + l.cell <= 0) continue;
            // No more than this many consecutive items show at once, so no two of them share a
            // slot.
            int slot = i % slots;
            SnapScrollCellBase* cell = CellAt(slot);
            used[slot] = true;
            if (!cell->gameObject()->activeSelf()) cell->gameObject()->SetActive(true);
            if (cell->Index() != i) {
                cell->SetIndex(i);
                Engine::Guard(cell, "UpdateContent", [&] { BindCell(*cell, i); });
            }
            float centre = (start + l.cell * 0.5f) / l.viewport;
            Engine::Guard(cell, "UpdatePosition", [&] { cell->UpdatePosition(centre); });
        }
    }
    // Unused cells are hidden rather than destroyed, ready for CellAt to return again.
    for (size_t k = 0; k < _cells.size(); ++k) {
        SnapScrollCellBase* c = _cells[k].Get();
        if (c && !used[k] && c->gameObject()->activeSelf()) c->gameObject()->SetActive(false);
    }
}

int SnapScrollListBase::VisibleCellCount() const {
    int n = 0;
    for (auto& c : _cells)
        if (c && c->gameObject()->activeSelf()) ++n;
    return n;
}

// In pool order, not item order, with hidden cells included.
std::vector<SnapScrollCellBase*> SnapScrollListBase::Cells() const {
    std::vector<SnapScrollCellBase*> out;
    for (auto& c : _cells)
        if (SnapScrollCellBase* cell = c.Get()) out.push_back(cell);
    return out;
}

} // namespace engine
