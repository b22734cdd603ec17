/*
 * Derives vertex tangents in two passes. The first adds each triangle's texture directions to its
 * three corners, so shared vertices blend their neighbours; the second fits each sum to the vertex
 * normal. Results are stored only at the end, so a throw leaves the mesh unchanged.
 */
#include "framework/host/scene/MeshExtension.h"

#include <cstddef>
#include <vector>

#include "framework/foundation/LumException.h"

void MeshExtension::calculateMeshTangents(Platform::Mesh& mesh) {
    using Platform::Vector2;
    using Platform::Vector3;
    const std::size_t count = mesh.vertices.size();
    if (mesh.normals.size() != count || mesh.uv.size() != count)
        throw LumEngine::InvalidArgumentException("Every vertex needs a normal and a texture coordinate");
    if (mesh.triangles.size() % 3 != 0)
        throw LumEngine::InvalidArgumentException("The triangle list must hold whole triangles");

    std::vector<Vector3> sdirs(count);
    std::vector<Vector3> tdirs(count);
    const auto index = [count](std::int32_t i) {
        if (i < 0 || static_cast<std::size_t>(i) >= count) throw LumEngine::IndexOutOfRangeException("Triangle index out of range");
        return static_cast<std::size_t>(i);
    };
    for (std::size_t a = 0; a < mesh.triangles.size(); a += 3) {
        const std::size_t i1 = index(mesh.triangles[a]);
        const std::size_t i2 = index(mesh.triangles[a + 1]);
        const std::size_t i3 = index(mesh.triangles[a + 2]);
        const Vector3 x1 = mesh.vertices[i2] - mesh.vertices[i1];
        const Vector3 x2 = mesh.vertices[i3] - mesh.vertices[i1];
        const Vector2 w1 = mesh.uv[i2] - mesh.uv[i1];
        const Vector2 w2 = mesh.uv[i3] - mesh.uv[i1];
        // Twice the signed area of the triangle in texture space, negative where the texture is
        // mirrored.
        const float d = w1.x * w2.y - w2.x * w1.y;
        // A triangle with no texture area adds nothing, where dividing would spread infinities or
        // NaN to its vertices.
        const float r = d == 0.0f ? 0.0f : 1.0f / d;
        const Vector3 sdir = (x1 * w2.y - x2 * w1.y) * r;
        const Vector3 tdir = (x2 * w1.x - x1 * w2.x) * r;
        for (const std::size_t i : {i1, i2, i3}) {
            sdirs[i] = sdirs[i] + sdir;
            tdirs[i] = tdirs[i] + tdir;
        }
    }
    std::vector<Platform::Vector4> tangents(count);
    for (std::size_t i = 0; i < count; ++i) {
        Vector3 n = mesh.normals[i];
        Vector3 t = sdirs[i];
        Vector3::orthoNormalize(n, t);
        // The sign tells which way the bitangent points: with normal +z, tangent +x and summed
        // tdir +y it is 1; mirroring u turns the tangent to -x and gives -1.
        const float w = Vector3::dot(Vector3::cross(n, t), tdirs[i]) < 0.0f ? -1.0f : 1.0f;
        tangents[i] = {t.x, t.y, t.z, w};
    }
    mesh.tangents = std::move(tangents);
}
