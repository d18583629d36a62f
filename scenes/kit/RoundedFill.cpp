#include "scenes/kit/RoundedFill.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace kit {

void RoundedFill::LateUpdate() {
    engine::Image* source = _source.Get();
    auto* own = GetComponent<engine::Image>();
    if (!source || !own) return;
    const engine::RectTransform* track = source->rectTransform();
    float amount = source->fillAmount();
    own->SetEnabled(amount > 0);
    if (!track || amount <= 0) return;
    float height = track->rect().height;
    // Never narrower than it is high, so even the first sliver is a round dot.
    float width = std::max(height, track->rect().width * amount);
    own->rectTransform()->SetSizeWithCurrentAnchors(0, width);
}

} // namespace kit
