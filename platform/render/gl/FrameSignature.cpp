#include "platform/render/gl/FrameSignature.h"

#include "platform/assets/RenderTexture.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/Mesh.h"
#include "platform/scene3d/MeshFilter.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/scene3d/RenderLayer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <cstring>
#include <type_traits>

namespace render::gl {

template <class T> void FrameSignature::Add(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    uint32_t words[(sizeof(T) + 3) / 4] = {};
    std::memcpy(words, &value, sizeof(T));
    _words.insert(_words.end(), std::begin(words), std::end(words));
}

namespace {

template <class T> uintptr_t Id(const T* p) {
    return reinterpret_cast<uintptr_t>(p);
}

} // namespace

void FrameSignature::Build(int screenWidth, int screenHeight) {
    _words.clear();
    Add(screenWidth);
    Add(screenHeight);
    Add(engine::Transform::HierarchyRevision());
    const auto& components = engine::Engine::Current().ComponentsInOrder();
    Add(components.size());

    auto addTexture = [this](const engine::Texture2D* t) {
        Add(Id(t));
        if (t) {
            Add(t->Revision());
            Add(t->width());
            Add(t->height());
            Add(t->filterMode());
        }
    };
    auto addRect = [this](const engine::RectTransform* rt) {
        Add(Id(rt));
        if (!rt) return;
        Add(rt->localToWorldMatrix());
        Add(rt->rect());
    };

    for (engine::Component* c : components) {
        Add(Id(c));
        if (!c) continue;
        bool on = !c->gameObject()->IsBeingDestroyed() && c->isActiveAndEnabled();
        // Inactive components count only by their state: a switched-off one draws nothing.
        Add(on);
        if (!on) continue;
        if (auto* graphic = dynamic_cast<engine::Graphic*>(c)) {
            Add(graphic->DrawColor());
            addRect(graphic->rectTransform());
            if (auto* image = dynamic_cast<engine::Image*>(graphic)) {
                Add(image->type());
                Add(image->fillMethod());
                Add(image->fillAmount());
                Add(image->fillOrigin());
                Add(image->fillClockwise());
                Add(image->DrawRect());
                const engine::Sprite* sprite = image->sprite().get();
                Add(Id(sprite));
                if (sprite) {
                    Add(sprite->textureRect());
                    Add(sprite->rect());
                    Add(sprite->pixelsPerUnit());
                    addTexture(sprite->texture().get());
                }
            } else if (auto* raw = dynamic_cast<engine::RawImage*>(graphic)) {
                Add(raw->uvRect());
                addTexture(raw->texture().get());
                Add(raw->renderTexture() ? raw->renderTexture()->id() : -1);
            } else if (auto* text = dynamic_cast<engine::Text*>(graphic)) {
                const std::string& s = text->text();
                Add(s.size());
                for (size_t i = 0; i < s.size(); i += 4) {
                    uint32_t w = 0;
                    std::memcpy(&w, s.data() + i, std::min<size_t>(4, s.size() - i));
                    _words.push_back(w);
                }
                Add(text->fontSize());
                Add(text->bold());
                Add(text->alignment());
                Add(text->horizontalOverflow());
                Add(text->verticalOverflow());
                Add(text->lineSpacing());
                engine::Canvas* canvas = text->canvas();
                Add(canvas ? canvas->rootCanvas()->scaleFactor() : 1.0f);
            }
        } else if (auto* canvas = dynamic_cast<engine::Canvas*>(c)) {
            Add(canvas->sortingOrder());
            Add(canvas->overrideSorting());
            Add(canvas->isRootCanvas());
            Add(canvas->scaleFactor());
        } else if (auto* mask = dynamic_cast<engine::RectMask2D*>(c)) {
            Add(mask->ClipRect());
        } else if (auto* field = dynamic_cast<engine::InputField*>(c)) {
            Add(field->isFocused());
            if (field->isFocused()) {
                Add(field->caretPosition());
                Add(Id(field->textComponent()));
                // The caret blinks twice a second: each half second is a different picture.
                Add(static_cast<int64_t>(std::floor(engine::Time::RealtimeSinceStartup() * 2.0)));
            }
        } else if (auto* renderer = dynamic_cast<engine::MeshRenderer*>(c)) {
            Add(engine::RenderLayer::Of(*renderer->gameObject()));
            Add(renderer->transform()->localToWorldMatrix());
            auto* filter = renderer->gameObject()->GetComponent<engine::MeshFilter>();
            const engine::Mesh* mesh = filter ? filter->sharedMesh().get() : nullptr;
            Add(Id(mesh));
            if (mesh) Add(mesh->revision());
            const engine::Material* m = renderer->sharedMaterial().get();
            Add(Id(m));
            if (m) {
                addTexture(m->mainTexture().get());
                Add(m->mainTextureScale());
                Add(m->mainTextureOffset());
                Add(m->color());
                Add(m->kind());
                Add(m->alphaCutoff());
                Add(m->renderQueue());
                Add(m->doubleSided());
                Add(m->lit());
            }
        } else if (auto* camera = dynamic_cast<engine::Camera*>(c)) {
            Add(camera->worldToCameraMatrix());
            Add(camera->projectionMatrix());
            Add(camera->clearFlags());
            Add(camera->backgroundColor());
            Add(camera->cullingMask());
            Add(camera->depth());
            Add(camera->aspect());
            Add(camera->pixelRect());
            Add(camera->targetTexture() ? camera->targetTexture()->id() : -1);
        }
    }
}

} // namespace render::gl
