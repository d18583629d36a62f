#pragma once
// Draws a mesh with its material.
#include "platform/scene3d/Renderer.h"

namespace engine {

class Mesh;

// Draws the mesh of the MeshFilter on its object with its material.
class MeshRenderer : public Renderer {
    SKINSHELF_COMPONENT(MeshRenderer)
public:
    // The mesh of the object's MeshFilter, or nullptr.
    Mesh* mesh() const;
    Bounds bounds() const override;
};

} // namespace engine
