/*
 * Shows a long row of items through a small pool of views that are moved and refilled as the
 * content scrolls. Measure turns widths into start positions, VisibleSpan turns the viewport into
 * the same units, and UpdateViews compares the two to release, acquire, place and fill views. It
 * runs on scroll events, in LateUpdate and after data changes. A view with index -1 is free;
 * _starts and _widths must match _count before UpdateViews runs.
 */
#include "platform/ui/RecyclingList.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {

ScrollRect* RecyclingList::scrollRect() const {
    return GetComponent<ScrollRect>();
}

// Every public call that changes items comes through here first, so the code after it can use the
// scroll rect and content without null checks. _listening remembers the ScrollRect already
// subscribed to, which keeps repeated calls from adding the listener again.
void RecyclingList::EnsureSetUp() {
    ScrollRect* s = scrollRect();
    if (!s) throw std::logic_error("RecyclingList needs a ScrollRect");
    if (!s->content()) throw std::logic_error("RecyclingList's ScrollRect has no content");
    if (_listening.Get() == s) return;
    _listening = Ref<ScrollRect>(s);
    // The listener holds Refs, not raw pointers, and does nothing if the list is gone or now uses
    // another ScrollRect. It also stays quiet while _updating is set, when positions are half
    // changed.
    s->onValueChanged.AddListener("RecyclingList.UpdateViews",
                                  [self = Ref<RecyclingList>(this), from = Ref<ScrollRect>(s)](Vector2) {
                                      RecyclingList* list = self.Get();
                                      if (list && !list->_updating && from.Get() == list->scrollRect())
                                          list->UpdateViews(false);
                                  });
}

// Starts are distances from the content's left edge, and no spacing follows the last item. Three
// items 100 wide with spacing 10 and padding 5 on both sides start at 5, 115 and 225, and the
// content becomes 330 wide.
void RecyclingList::Measure() {
    _starts.assign(_count, 0);
    _widths.assign(_count, 0);
    float x = _paddingLeft;
    for (int i = 0; i < _count; ++i) {
        float w = _width ? static_cast<float>(_width(i)) : _defaultWidth;
        _starts[i] = x;
        _widths[i] = std::max(0.0f, w);
        x += _widths[i] + (i + 1 < _count ? _spacing : 0);
    }
    ScrollRect* s = scrollRect();
    s->content()->SetSizeWithCurrentAnchors(0, x + _paddingRight);
}

// Moves the content by the gap between the two left edges, measured in the viewport's space, so it
// works for any anchors. A view edge at -200 and a content edge at -500 move it by +300. Stopping
// the movement keeps an earlier flick from carrying the list away again.
void RecyclingList::ResetScroll() {
    ScrollRect* s = scrollRect();
    RectTransform* content = s->content();
    RectTransform* view = s->viewport();
    Vector3 corners[4];
    content->GetWorldCorners(corners);
    Vector3 left = view->InverseTransformPoint(corners[0]);
    Vector2 position = content->anchoredPosition();
    position.x += view->rect().x - left.x;
    content->SetAnchoredPosition(position);
    s->StopMovement();
}

void RecyclingList::Initialize(int count) {
    if (count < 0) throw std::invalid_argument("a list cannot hold " + std::to_string(count) + " items");
    EnsureSetUp();
    _count = count;
    for (View& v : _views)
        v.index = -1;
    // Resizing and moving the content can raise onValueChanged; the flag holds the listener off
    // until sizes and scroll position agree.
    _updating = true;
    Measure();
    ResetScroll();
    _updating = false;
    UpdateViews(true);
}

void RecyclingList::ApplyDataTo(int total, int added, int direction) {
    if (total < 0 || added < 0 || added > total)
        throw std::invalid_argument("a pull cannot add " + std::to_string(added) + " items to make " +
                                    std::to_string(total));
    EnsureSetUp();
    ScrollRect* s = scrollRect();
    RectTransform* content = s->content();
    // Read before Measure overwrites _starts. An empty list has no old first item, so it counts
    // from 0.
    float before = _count > 0 && direction < 0 ? _starts[0] : 0;
    int shift = direction < 0 ? added : 0;
    _count = total;
    _updating = true;
    Measure();
    if (shift > 0 && shift < _count) {
        // The items that were first keep their place on screen.
        float moved = _starts[shift] - before;
        Vector2 p = content->anchoredPosition();
        p.x -= moved;
        content->SetAnchoredPosition(p);
    }
    _updating = false;
    // Bound views follow their items to the new indices, so each stays on the same item. With 2
    // items added at the start, the view of item 3 now shows item 5.
    for (View& v : _views)
        v.index = v.index >= 0 ? v.index + shift : -1;
    UpdateViews(true);
}

void RecyclingList::Refresh() {
    EnsureSetUp();
    UpdateViews(true);
}

// Measured from the content's left edge, as _starts is. Taking min and max keeps the span in order
// even if the content is mirrored; a viewport without width returns false.
bool RecyclingList::VisibleSpan(float& from, float& to) const {
    ScrollRect* s = scrollRect();
    if (!s || !s->content()) return false;
    RectTransform* content = s->content();
    RectTransform* view = s->viewport();
    Vector3 corners[4];
    view->GetWorldCorners(corners);
    float a = content->InverseTransformPoint(corners[0]).x;
    float b = content->InverseTransformPoint(corners[2]).x;
    float left = content->rect().x;
    from = std::min(a, b) - left;
    to = std::max(a, b) - left;
    return to > from;
}

// Prefers a free view, then builds one from the template. The reference is good only until the
// next call, since push_back may move the pool.
RecyclingList::View& RecyclingList::AcquireView() {
    for (View& v : _views)
        if (v.index < 0 && v.object) return v;
    if (!_itemTemplate) throw std::logic_error("RecyclingList has no item template");
    GameObject* g = Instantiate(_itemTemplate, scrollRect()->content());
    if (!g || !g->rectTransform())
        throw std::logic_error("RecyclingList's item template built no interface object");
    // Reuse the place of a view that was destroyed from outside.
    for (View& v : _views)
        if (!v.object) {
            v.object = Ref<GameObject>(g);
            v.index = -1;
            return v;
        }
    _views.push_back({Ref<GameObject>(g), -1});
    return _views.back();
}

void RecyclingList::UpdateViews(bool refillAll) {
    ScrollRect* s = scrollRect();
    if (!s || !s->content()) return;
    int first = 0, last = -1;
    float from = 0, to = 0;
    // Otherwise first = 0 and last = -1 stay, an empty range that releases every view.
    if (_count > 0 && VisibleSpan(from, to)) {
        // The first item that ends after the span's start, up to the last that starts before its end.
        first =
            static_cast<int>(std::upper_bound(_starts.begin(), _starts.end(), from) - _starts.begin()) - 1;
        // The search finds the last item starting at or before the span, which may already have
        // ended. With starts 5, 115, 225 and widths 100, a span from 110 to 300 finds item 0,
        // skips it because it ends at 105, and shows items 1 and 2.
        first = std::max(0, first);
        while (first < _count && _starts[first] + _widths[first] <= from)
            ++first;
        last = first - 1;
        while (last + 1 < _count && _starts[last + 1] < to)
            ++last;
    }

    // Release views that scrolled out, then bind the items that scrolled in.
    for (View& v : _views) {
        bool keep = v.object && v.index >= first && v.index <= last && v.index < _count;
        if (!keep) v.index = -1;
        // Released views are switched off, not destroyed, so AcquireView can hand them out again.
        // Releasing before binding keeps the pool small.
        if (GameObject* g = v.object.Get(); g && !keep && g->activeSelf()) g->SetActive(false);
    }
    RectTransform* content = s->content();
    Rect area = content->rect();
    for (int i = first; i <= last; ++i) {
        View* view = nullptr;
        for (View& v : _views)
            if (v.index == i && v.object) view = &v;
        bool fresh = !view || refillAll;
        if (!view) {
            view = &AcquireView();
            view->index = i;
        }
        GameObject* g = view->object.Get();
        RectTransform* rt = g->rectTransform();
        rt->SetSizeWithCurrentAnchors(0, _widths[i]);
        Vector3 p = rt->localPosition();
        // Local x counts from the content's pivot to the item's pivot. With area.x = -165, start
        // 115, width 100 and pivot 0.5, x is 0.
        p.x = area.x + _starts[i] + rt->pivot().x * _widths[i];
        rt->SetLocalPosition(p);
        if (!g->activeSelf()) g->SetActive(true);
        // Filling comes last, so the handler gets an item already sized, placed and active. Views
        // that kept their item are moved but not refilled unless refillAll is set.
        if (fresh && _fill) Engine::Guard(this, "FillItem", [&] { _fill(i, g); });
    }
}

std::vector<int> RecyclingList::VisibleIndices() const {
    std::vector<int> out;
    for (const View& v : _views)
        if (v.index >= 0 && v.object) out.push_back(v.index);
    // Pool order follows reuse, not item order, so the indices need sorting.
    std::sort(out.begin(), out.end());
    return out;
}

GameObject* RecyclingList::ItemView(int index) const {
    for (const View& v : _views)
        if (v.index == index && v.object) return v.object.Get();
    return nullptr;
}

void RecyclingList::LateUpdate() {
    ScrollRect* s = scrollRect();
    if (!s || !s->content()) return;
    EnsureSetUp();
    UpdateViews(false);
    if (!s->isDragging()) {
        _pulledThisDrag = false;
        return;
    }
    float offset = s->CalculateOffset({0, 0}).x;
    if (!_pulledThisDrag && std::abs(offset) > _pullThreshold) {
        // Set before the handler runs and cleared once the drag ends, so holding the pull does not
        // call it again. Content pulled 80 to the right gives offset -80, which passes a threshold
        // of 60 and reports kPullStart.
        _pulledThisDrag = true;
        // Content pulled right shows the space before the first item.
        int direction = offset < 0 ? kPullStart : kPullEnd;
        if (_pull) _pull(direction);
    }
}

} // namespace engine
