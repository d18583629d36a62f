#pragma once
// A colour, a texture and an alpha mode that renderers draw with.
#include "platform/engine/Math.h"

#include <memory>
#include <string>

namespace engine {

class Texture2D;

// How a material treats the alpha of its colour and texture.
enum class MaterialKind {
    Opaque,      // alpha ignored
    AlphaTest,   // fragments whose alpha is below alphaCutoff() are discarded; the rest are opaque
    Transparent, // blended over what is behind, drawn after the opaque queues, back to front
};

// How a surface looks: a main texture (sampled at uv * mainTextureScale + mainTextureOffset),
// multiplied by a colour. A plain value: copying gives an independent material that shares the
// texture.
class Material {
public:
    static constexpr int OpaqueQueue = 2000;
    static constexpr int AlphaTestQueue = 2450;
    static constexpr int TransparentQueue = 3000;

    Material() = default;
    explicit Material(MaterialKind kind, std::string name = {}) : _name(std::move(name)), _kind(kind) {}

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    const std::shared_ptr<Texture2D>& mainTexture() const { return _mainTexture; }
    void SetMainTexture(std::shared_ptr<Texture2D> texture) { _mainTexture = std::move(texture); }
    Vector2 mainTextureScale() const { return _mainTextureScale; }
    void SetMainTextureScale(const Vector2& scale) { _mainTextureScale = scale; }
    Vector2 mainTextureOffset() const { return _mainTextureOffset; }
    void SetMainTextureOffset(const Vector2& offset) { _mainTextureOffset = offset; }

    Color color() const { return _color; }
    void SetColor(const Color& color) { _color = color; }

    MaterialKind kind() const { return _kind; }
    void SetKind(MaterialKind kind) { _kind = kind; }
    float alphaCutoff() const { return _alphaCutoff; }
    void SetAlphaCutoff(float cutoff) { _alphaCutoff = cutoff; }

    // Lower queues draw first. Follows the kind unless set.
    int renderQueue() const;
    void SetRenderQueue(int queue) { _renderQueue = queue; }

    // Both faces of every triangle are drawn (no back-face culling).
    bool doubleSided() const { return _doubleSided; }
    void SetDoubleSided(bool value) { _doubleSided = value; }
    // Shaded by the scene's light; an unlit material shows its texture times its colour as is.
    bool lit() const { return _lit; }
    void SetLit(bool value) { _lit = value; }

private:
    std::string _name;
    std::shared_ptr<Texture2D> _mainTexture;
    Vector2 _mainTextureScale{1, 1};
    Vector2 _mainTextureOffset{0, 0};
    Color _color = Color::White();
    MaterialKind _kind = MaterialKind::Opaque;
    float _alphaCutoff = 0.5f;
    int _renderQueue = -1;
    bool _doubleSided = false;
    bool _lit = true;
};

} // namespace engine
