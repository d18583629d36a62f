/*
 * Draws the meshes one camera sees into the framebuffer the caller has bound. Draw prepares a
 * whole target according to the camera's clear flags, while DrawOver lays the view into a
 * rectangle of a picture that already exists. Both then go through DrawItems, which gathers the
 * visible renderers, sorts them by queue and distance, and issues their draw calls with one shared
 * shader. GL state is set per item and put back at the end, because the passes share one context.
 */
#include "platform/render/gl/SceneDrawer.h"

#include "platform/assets/Texture2D.h"
#include "platform/engine/Engine.h"
#include "platform/render/gl/FrameClip.h"
#include "platform/render/gl/MeshCache.h"
#include "platform/render/gl/Samplers.h"
#include "platform/render/gl/TextureCache.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/MeshFilter.h"
#include "platform/scene3d/MeshRenderer.h"

#include <algorithm>
#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

namespace render::gl {

namespace {

// Texture coordinates are scaled, then shifted: 0.5 with scale 2 and offset 0.25 becomes 1.25.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uMvp;
uniform mat3 uNormal;
uniform vec4 uUvTransform;
out vec2 vUv;
out vec3 vNormal;
void main() {
    gl_Position = uMvp * vec4(aPosition, 1.0);
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    vNormal = uNormal * aNormal;
}
)";

const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec3 vNormal;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform int uMode; // 0 opaque, 1 alpha test, 2 transparent
uniform float uCutoff;
uniform bool uLit;
uniform vec3 uLight;
out vec4 fragColor;
void main() {
    vec4 c = texture(uTexture, vUv) * uColor;
    if (uMode == 1 && c.a < uCutoff) discard;
    // Fully clear texels of a blended surface add nothing; dropping them saves the blend.
    if (uMode == 2 && c.a < 0.5 / 255.0) discard;
    if (uLit && dot(vNormal, vNormal) > 1e-8) {
        vec3 n = normalize(vNormal);
        if (!gl_FrontFacing) n = -n;
        c.rgb *= min(1.0, 0.6 + 0.6 * max(dot(n, uLight), 0.0));
    }
    if (uMode != 2) c.a = 1.0;
    fragColor = c;
}
)";

// Towards the light, in camera space (the camera looks along +z): up, a little left, in front.
const engine::Vector3 kLightDirection = glm::normalize(engine::Vector3(-0.25f, 0.5f, -1.0f));

// One mesh to draw. The renderer and material are borrowed pointers, so an item must not outlive
// the DrawItems call that made it.
struct Item {
    engine::MeshRenderer* renderer;
    std::shared_ptr<engine::Mesh> mesh;
    const engine::Material* material;
    int queue;
    float distance;
    size_t order;
};

// Queue 2500 still counts as opaque; 2501 is the first that is sorted by distance and blended.
bool IsTransparentQueue(int queue) {
    return queue > 2500;
}

} // namespace

SceneDrawer::SceneDrawer(TextureCache& textures, MeshCache& meshes, const Samplers& samplers)
    : _textures(textures), _meshes(meshes), _samplers(samplers), _shader(kVertex, kFragment, "mesh") {
    // A uniform the shader compiler dropped gives -1, which the glUniform calls ignore, so the
    // locations need no check.
    _uMvp = _shader.Uniform("uMvp");
    _uNormal = _shader.Uniform("uNormal");
    _uUvTransform = _shader.Uniform("uUvTransform");
    _uColor = _shader.Uniform("uColor");
    _uMode = _shader.Uniform("uMode");
    _uCutoff = _shader.Uniform("uCutoff");
    _uLit = _shader.Uniform("uLit");
    _uLight = _shader.Uniform("uLight");
    _uTexture = _shader.Uniform("uTexture");
}

void SceneDrawer::Draw(engine::Camera& camera, int width, int height, bool screen) {
    glViewport(0, 0, width, height);
    FrameClip::Apply(false);
    // glClear obeys the write masks, so they are opened first; a depth mask left off would keep
    // old depths through the clear.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    engine::Color bg = camera.backgroundColor();
    switch (camera.clearFlags()) {
    // Skybox is cleared to the background colour just like SolidColor.
    case engine::CameraClearFlags::Skybox:
    case engine::CameraClearFlags::SolidColor:
        // The screen must stay opaque, so its alpha is forced to 1; a target keeps the
        // background's own alpha and can be see-through.
        glClearColor(bg.r, bg.g, bg.b, screen ? 1.0f : bg.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    // Colours already there stay, so this camera's meshes are drawn on top of them.
    case engine::CameraClearFlags::Depth:
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case engine::CameraClearFlags::Nothing:
        break;
    }
    DrawItems(camera, width, height);
}

// Ignores the camera's clear flags and background: where no mesh lands, the picture underneath
// remains.
void SceneDrawer::DrawOver(engine::Camera& camera, int x, int y, int width, int height) {
    glViewport(x, y, width, height);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // glClear takes no notice of the viewport, so without this clip the depth of the whole
    // framebuffer would be wiped. The rectangle's own depth must go, or depths left by earlier
    // drawing could hide the view's meshes.
    FrameClip::Apply(true, x, y, width, height);
    glClear(GL_DEPTH_BUFFER_BIT);
    FrameClip::Apply(false);
    DrawItems(camera, width, height);
}

// Relies on the caller for the framebuffer, viewport and cleared depth; width and height serve
// only to work out the aspect.
void SceneDrawer::DrawItems(engine::Camera& camera, int width, int height) {

    static const engine::Material kDefaultMaterial;
    const engine::Vector3 eye = camera.transform()->position();
    std::vector<Item> items;
    size_t order = 0;
    for (engine::Component* c : engine::Engine::Current().ComponentsInOrder()) {
        auto* r = dynamic_cast<engine::MeshRenderer*>(c);
        if (!r || r->gameObject()->IsBeingDestroyed() || !r->isActiveAndEnabled() ||
            !camera.Sees(*r->gameObject()))
            continue;
        auto* filter = r->gameObject()->GetComponent<engine::MeshFilter>();
        if (!filter || !filter->sharedMesh() || filter->sharedMesh()->triangleCount() == 0) continue;
        const engine::Material* material =
            r->sharedMaterial() ? r->sharedMaterial().get() : &kDefaultMaterial;
        int queue = material->renderQueue();
        // Straight-line distance from the eye to the centre of the bounds, so large or
        // interpenetrating transparent meshes are ordered only approximately. Opaque items keep 0,
        // as the depth test settles them.
        float distance = IsTransparentQueue(queue) ? glm::length(r->bounds().center - eye) : 0.0f;
        items.push_back({r, filter->sharedMesh(), material, queue, distance, order++});
    }
    // Lower queues come first; within a transparent queue the farthest comes first, so nearer
    // surfaces blend over it; ties keep component order. Queue 2000, then 3000 at distance 9, then
    // 3000 at distance 4 is a sorted list.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (IsTransparentQueue(a.queue) && a.distance != b.distance) return a.distance > b.distance;
        return a.order < b.order;
    });

    // The camera's matrices, with the aspect of the picture actually drawn (a camera without a
    // target may be rendered into the active render texture).
    engine::Matrix4x4 view = camera.worldToCameraMatrix();
    engine::Matrix4x4 projection = camera.projectionMatrix();
    float drawnAspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    // The horizontal scale has the camera's aspect divided into it; this swaps in the drawn one. A
    // camera of aspect 2 drawn into a square gets its x scale doubled, leaving the vertical view
    // unchanged. The tests avoid dividing by a zero width's aspect.
    if (camera.aspect() > 0 && drawnAspect > 0) projection[0][0] *= camera.aspect() / drawnAspect;

    _shader.Use();
    glUniform1i(_uTexture, 0);
    glUniform3fv(_uLight, 1, glm::value_ptr(kLightDirection));
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);

    for (const Item& item : items) {
        const engine::Material& m = *item.material;
        engine::Matrix4x4 model = item.renderer->transform()->localToWorldMatrix();
        engine::Matrix4x4 modelView = view * model;
        engine::Matrix4x4 mvp = projection * modelView;
        // The inverse transpose keeps normals perpendicular under uneven scaling: stretching x by
        // 2 halves a normal's x. Using modelView puts them in camera space, where the light
        // direction is given.
        glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(modelView)));
        glUniformMatrix4fv(_uMvp, 1, GL_FALSE, glm::value_ptr(mvp));
        glUniformMatrix3fv(_uNormal, 1, GL_FALSE, glm::value_ptr(normal));

        engine::Vector2 scale = m.mainTextureScale(), offset = m.mainTextureOffset();
        glUniform4f(_uUvTransform, scale.x, scale.y, offset.x, offset.y);
        engine::Color color = m.color();
        glUniform4f(_uColor, color.r, color.g, color.b, color.a);
        glUniform1i(_uLit, m.lit() ? 1 : 0);

        const auto& texture = m.mainTexture();
        glBindTexture(GL_TEXTURE_2D, _textures.Get(texture));
        bool point = texture && texture->filterMode() == engine::FilterMode::Point;
        // Only a material that scales or shifts its texture repeats it; with scale 1 and offset 0,
        // coordinates past the edge are clamped.
        bool repeat = scale != engine::Vector2(1, 1) || offset != engine::Vector2(0, 0);
        glBindSampler(0, _samplers.For(point, repeat));

        // Either the kind or the queue makes an item blended. An alpha-tested material in queue
        // 3000 therefore gets mode 2, and its cutoff is not applied.
        bool transparent = m.kind() == engine::MaterialKind::Transparent || IsTransparentQueue(item.queue);
        glUniform1i(_uMode, transparent ? 2 : (m.kind() == engine::MaterialKind::AlphaTest ? 1 : 0));
        glUniform1f(_uCutoff, m.alphaCutoff());
        if (transparent) {
            glEnable(GL_BLEND);
            // Alpha has its own factors so that coverage adds up: 0.5 over an opaque pixel gives
            // 0.5 + 1 * 0.5 = 1. With the colour factors it would be 0.5 * 0.5 + 0.5 = 0.75, a
            // hole in the opaque screen.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            // Still depth-tested against opaque meshes, but unwritten, so one blended surface
            // cannot hide another drawn later.
            glDepthMask(GL_FALSE);
        } else {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        }

        // Fronts run clockwise in our left-handed world; a mirroring transform turns that round.
        glFrontFace(glm::determinant(glm::mat3(model)) < 0 ? GL_CCW : GL_CW);
        const MeshCache::Buffers& buffers = _meshes.Get(item.mesh);
        glBindVertexArray(buffers.vao);

        if (m.doubleSided() && transparent) {
            // A blended box seen from both sides: its far (inner) sides first, then its near
            // ones, so each blends over what lies behind it without writing depth.
            glEnable(GL_CULL_FACE);
            glCullFace(GL_FRONT);
            glDrawElements(GL_TRIANGLES, buffers.indexCount, GL_UNSIGNED_INT, nullptr);
            // The near sides come from the shared draw call below, so such an item counts as two
            // draws.
            glCullFace(GL_BACK);
            ++_drawCalls;
        } else if (m.doubleSided()) {
            // One draw is enough here, as the depth test sorts out near and far sides.
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glCullFace(GL_BACK);
        }
        glDrawElements(GL_TRIANGLES, buffers.indexCount, GL_UNSIGNED_INT, nullptr);
        ++_drawCalls;
    }
    glBindVertexArray(0);
    // A bound sampler overrides the filter and wrap settings of whatever texture is in unit 0, so
    // leaving it would affect later drawing.
    glBindSampler(0, 0);
    // The last item may have been transparent; with depth writes left off, a later depth clear
    // would do nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glFrontFace(GL_CCW);
}

} // namespace render::gl
