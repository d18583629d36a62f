/*
 * Keeps the mesh's arrays consistent with each other, with the vertex count as the reference for
 * the rest. Each setter checks its input before storing it, so a rejected call leaves the mesh and
 * its revision unchanged. Vertices go in first, because normals, uv and triangles are checked
 * against them. RecalculateNormals reads the stored vertices and triangles, so it runs after both
 * are set.
 */
#include "platform/scene3d/Mesh.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    // Only the upper bound needs a check, since SetTriangles lets no negative index in. With
    // triangles {0, 1, 2, 0, 2, 3}, a list of 3 vertices is refused at index 3; to shrink the
    // mesh, replace or clear the triangles first.
    for (int index : _triangles)
        if (index >= static_cast<int>(vertices.size()))
            throw std::invalid_argument("Mesh " + _name + ": the triangles refer to vertex " +
                                        std::to_string(index) + " but only " +
                                        std::to_string(vertices.size()) + " vertices were given");
    if (vertices.size() != _vertices.size()) {
        // When the count stays the same, normals are kept although the positions may differ; call
        // RecalculateNormals if the shape changed.
        if (_normals.size() != vertices.size()) _normals.clear();
        if (_uv.size() != vertices.size()) _uv.clear();
    }
    _vertices = std::move(vertices);
    RecalculateBounds();
    ++_revision;
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    if (!normals.empty() && normals.size() != _vertices.size())
        throw std::invalid_argument("Mesh " + _name + ": " + std::to_string(normals.size()) +
                                    " normals for " + std::to_string(_vertices.size()) + " vertices");
    _normals = std::move(normals);
    ++_revision;
}

void Mesh::SetUV(std::vector<Vector2> uv) {
    if (!uv.empty() && uv.size() != _vertices.size())
        throw std::invalid_argument("Mesh " + _name + ": " + std::to_string(uv.size()) +
                                    " texture coordinates for " + std::to_string(_vertices.size()) +
                                    " vertices");
    _uv = std::move(uv);
    ++_revision;
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0)
        throw std::invalid_argument("Mesh " + _name + ": " + std::to_string(triangles.size()) +
                                    " triangle indices is not a multiple of three");
    for (int index : triangles)
        if (index < 0 || index >= static_cast<int>(_vertices.size()))
            throw std::invalid_argument("Mesh " + _name + ": triangle index " + std::to_string(index) +
                                        " is outside the " + std::to_string(_vertices.size()) + " vertices");
    _triangles = std::move(triangles);
    ++_revision;
}

void Mesh::Clear() {
    _vertices.clear();
    _normals.clear();
    _uv.clear();
    _triangles.clear();
    _bounds = {};
    ++_revision;
}

void Mesh::RecalculateNormals() {
    // Area-weighted: the unnormalised cross product of each triangle adds to its corners.
    std::vector<Vector3> sums(_vertices.size(), Vector3(0, 0, 0));
    for (size_t i = 0; i + 2 < _triangles.size(); i += 3) {
        int a = _triangles[i], b = _triangles[i + 1], c = _triangles[i + 2];
        // For a = (0, 0, 0), b = (0, 0, 1), c = (1, 0, 0) this gives (0, 1, 0).
        Vector3 n = glm::cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
        sums[a] += n;
        sums[b] += n;
        sums[c] += n;
    }
    for (auto& n : sums) {
        float length = glm::length(n);
        // A vertex used by no triangle, or only by degenerate ones, has a zero sum; dividing by
        // its length would give NaN.
        n = length > 0 ? n / length : Vector3(0, 0, 0);
    }
    _normals = std::move(sums);
    ++_revision;
}

void Mesh::RecalculateBounds() {
    if (_vertices.empty()) {
        _bounds = {};
        return;
    }
    // Starting from a real vertex rather than zero keeps the origin out of the box of a mesh that
    // lies away from it.
    Vector3 lo = _vertices.front(), hi = _vertices.front();
    for (const auto& v : _vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    _bounds = Bounds::FromMinMax(lo, hi);
}

} // namespace engine
