/*
 * Projects a point above the head to the screen and puts the tag there, hiding it when the point
 * is 0.05 or less in front of the camera.
 */
#include "preview/NameTag.h"

#include "platform/engine/RectTransform.h"
#include "platform/ui/Canvas.h"

#include <algorithm>

void NameTag::LateUpdate() {
    if (!_camera || !_head || !_label || !_tag) return;
    std::string title = _title ? _title() : std::string();
    engine::Transform* head = _head->transform();
    engine::Vector3 top = head->position() + engine::Vector3(0, _above * head->lossyScale().y, 0);
    engine::Vector3 screen = _camera->WorldToScreenPoint(top);
    bool visible = !title.empty() && screen.z > 0.05f;
    _tag->SetActive(visible);
    if (!visible) return;
    if (_label->text() != title) _label->SetText(title);
    auto* canvas = gameObject()->GetComponentInParent<engine::Canvas>();
    float scale = canvas && canvas->rootCanvas() ? canvas->rootCanvas()->scaleFactor() : 1.0f;
    auto* rect = _tag->rectTransform();
    // Pixels become canvas units: at scale 2, pixel 600 lands on 300.
    rect->SetAnchoredPosition({screen.x / scale, screen.y / scale});
    // Distance 4.6 gives size 1; 9.2 would give 0.5 and is held at 0.6.
    float size = std::clamp(_referenceDistance / screen.z, 0.6f, 2.0f);
    rect->SetLocalScale({size, size, 1});
}
