#pragma once

#include "platform/Mesh.h"

// Mesh data operations.
struct MeshExtension {
    // Computes a tangent per vertex from the triangles, positions, first
    // texture coordinates and normals, and stores them in mesh.tangents.
    // Throws InvalidArgumentException when the normals or texture
    // coordinates do not match the vertices or the triangle list is not
    // whole triangles, IndexOutOfRangeException for an index past the vertices.
    static void calculateMeshTangents(Platform::Mesh& mesh);
};
