#pragma once
// Triangles with positions, normals and texture coordinates.
#include "platform/engine/Math.h"
#include "platform/scene3d/Bounds.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Triangles in an object's local space: positions, normals, texture coordinates (uv) and
// triangles (three vertex indices each).
//
// Winding: a triangle's front is the side from which its corners run clockwise (our world is
// left-handed), so RecalculateNormals gives normalize(cross(b - a, c - a)) and renderers cull the
// side from which the corners run counter-clockwise. uv (0, 0) is the lower-left of a texture.
//
// Every change bumps revision() so a renderer knows to upload the mesh again. Setting positions
// recomputes the bounds; changing the vertex count drops normals and uv that no longer match it.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    const std::vector<Vector3>& vertices() const { return _vertices; }
    const std::vector<Vector3>& normals() const { return _normals; }
    const std::vector<Vector2>& uv() const { return _uv; }
    const std::vector<int>& triangles() const { return _triangles; }
    int vertexCount() const { return static_cast<int>(_vertices.size()); }
    int triangleCount() const { return static_cast<int>(_triangles.size() / 3); }

    // Throws std::invalid_argument when the triangles refer to a vertex the new list lacks.
    void SetVertices(std::vector<Vector3> vertices);
    // Empty, or one entry per vertex; std::invalid_argument otherwise.
    void SetNormals(std::vector<Vector3> normals);
    void SetUV(std::vector<Vector2> uv);
    // A multiple of three indices, each naming an existing vertex; std::invalid_argument otherwise.
    void SetTriangles(std::vector<int> triangles);
    void Clear();

    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return _bounds; }

    uint64_t revision() const { return _revision; }

private:
    std::string _name;
    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uv;
    std::vector<int> _triangles;
    Bounds _bounds;
    uint64_t _revision = 0;
};

} // namespace engine
