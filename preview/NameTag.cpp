/*
 * Each frame projects a point over the head to the screen, then moves, sizes and if needed refits
 * the tag there; a missing reference leaves the tag as it was.
 */
#include "preview/NameTag.h"

#include "platform/engine/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextMetrics.h"

#include <algorithm>
#include <cmath>

void NameTag::LateUpdate() {
    if (!_camera || !_head || !_label || !_tag) return;
    std::string title = _title ? _title() : std::string();
    engine::Transform* head = _head->transform();
    engine::Vector3 top = head->position() + engine::Vector3(0, _above * head->lossyScale().y, 0);
    engine::Vector3 screen = _camera->WorldToScreenPoint(top);
    // The depth must stay above zero, since the size below divides by it.
    bool visible = !title.empty() && screen.z > 0.05f;
    _tag->SetActive(visible);
    if (!visible) return;
    auto* canvas = gameObject()->GetComponentInParent<engine::Canvas>();
    float scale = canvas && canvas->rootCanvas() ? canvas->rootCanvas()->scaleFactor() : 1.0f;
    if (!(scale > 0)) scale = 1;
    auto* rect = _tag->rectTransform();
    // The text is measured only when the title or canvas scale changes; _fittedScale starts at 0,
    // so the first visible frame measures.
    if (_label->text() != title || scale != _fittedScale) {
        _label->SetText(title);
        _fittedScale = scale;
        // The pill is as wide as the name, so a long name stays inside it.
        int pixelSize =
            std::max(1, static_cast<int>(std::lround(static_cast<float>(_label->fontSize()) * scale)));
        float width = engine::TextMetrics::Width(title, pixelSize, _label->bold()) / scale + 2 * _padding;
        rect->SetSizeDelta({width, rect->sizeDelta().y});
    }
    rect->SetAnchoredPosition({screen.x / scale, screen.y / scale});
    // With the default reference, depth 2.3 gives 4.6 / 2.3 = 2, and depth 9.2 gives 0.5, held at
    // 0.6.
    float size = std::clamp(_referenceDistance / screen.z, 0.6f, 2.0f);
    rect->SetLocalScale({size, size, 1});
}
