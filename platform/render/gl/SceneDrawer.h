#pragma once
// Draws the 3D scene a camera sees: meshes with their materials.
#include "platform/render/gl/GlShader.h"

namespace engine {
class Camera;
}

namespace render::gl {

class MeshCache;
class TextureCache;
class Samplers;

// Draws what one camera sees: the mesh renderers on active objects that its culling mask takes,
// opaque and alpha-tested queues first, then the transparent ones back to front (by the distance of
// their bounds' centres), depth-tested without depth writes; a double-sided transparent mesh draws
// its back faces before its front faces. A lit material is shaded by one directional light from
// the front of the camera, a little above and to the left, plus ambient light; a face turned
// straight to the camera shows its texture colour unchanged.
class SceneDrawer {
public:
    SceneDrawer(TextureCache& textures, MeshCache& meshes, const Samplers& samplers);

    // Draws into the bound framebuffer of width x height. On the screen the clear colour is opaque.
    void Draw(engine::Camera& camera, int width, int height, bool screen);
    long long DrawCalls() const { return _drawCalls; }

private:
    TextureCache& _textures;
    MeshCache& _meshes;
    const Samplers& _samplers;
    GlShader _shader;
    int _uMvp, _uNormal, _uUvTransform, _uColor, _uMode, _uCutoff, _uLit, _uLight, _uTexture;
    long long _drawCalls = 0;
};

} // namespace render::gl
