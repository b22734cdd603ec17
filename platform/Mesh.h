#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Vector2.h"
#include "platform/Vector3.h"
#include "platform/Vector4.h"

namespace Platform {

// Mesh data: per-vertex arrays (positions, first texture coordinates,
// normals, tangents) and the triangle list, three vertex indices per
// triangle. The per-vertex arrays other than `vertices` are empty or of the
// same length; nothing here checks it (users that need them do).
struct Mesh {
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    std::vector<std::int32_t> triangles;

    friend bool operator==(const Mesh& a, const Mesh& b) = default;
};

}  // namespace Platform
