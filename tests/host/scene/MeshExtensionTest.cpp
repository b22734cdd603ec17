/*
 * Checks tangent generation on a small quad whose right answer can be worked out by hand. The same
 * quad is used plain, with its texture mirrored, with a collapsed mapping, and with its arrays
 * damaged so that the calculation has to throw. The calculation writes its result into the
 * tangents of the mesh it is given.
 */
#include "framework/host/scene/MeshExtension.h"

#include <gtest/gtest.h>

#include "framework/foundation/LumException.h"

namespace {

using Platform::Mesh;
using Platform::Vector4;

// A unit quad in the x–y plane facing -z, two triangles.
Mesh quad(bool mirrorU) {
    Mesh mesh;
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    // Swapping the two u values makes u grow towards -x and leaves positions, normals and winding
    // alone, so a changed tangent comes from the mapping only.
    const float u0 = mirrorU ? 1.0f : 0.0f;
    const float u1 = mirrorU ? 0.0f : 1.0f;
    mesh.uv = {{u0, 0}, {u1, 0}, {u1, 1}, {u0, 1}};
    mesh.normals = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
    mesh.triangles = {0, 1, 2, 0, 2, 3};
    return mesh;
}

TEST(MeshExtensionTest, TangentsFollowTheTextureDirection) {
    Mesh mesh = quad(false);
    MeshExtension::calculateMeshTangents(mesh);
    ASSERT_EQ(mesh.tangents.size(), 4u);
    for (const Vector4& t : mesh.tangents) {
        EXPECT_NEAR(t.x, 1.0f, 1e-5f);
        EXPECT_NEAR(t.y, 0.0f, 1e-5f);
        EXPECT_EQ(t.w, -1.0f);  // dot(cross(n, t), v-direction) < 0 for a normal facing -z
    }
    Mesh mirrored = quad(true);
    MeshExtension::calculateMeshTangents(mirrored);
    EXPECT_NEAR(mirrored.tangents[0].x, -1.0f, 1e-5f);
    // Here t is (-1, 0, 0) and n is (0, 0, -1), so cross(n, t) is (0, 1, 0). That points along v
    // and gives +1, where the plain quad gives (0, -1, 0) and so -1.
    EXPECT_EQ(mirrored.tangents[0].w, 1.0f);
}

TEST(MeshExtensionTest, DegenerateMappingContributesNothing) {
    Mesh mesh = quad(false);
    // With all corners on one texture point there is no u direction to follow. The result must
    // still be of unit length, and its z must be 0 because the normals lie along z.
    mesh.uv = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
    MeshExtension::calculateMeshTangents(mesh);
    for (const Vector4& t : mesh.tangents) {
        EXPECT_NEAR(t.x * t.x + t.y * t.y + t.z * t.z, 1.0f, 1e-5f);  // some unit tangent perpendicular to n
        EXPECT_NEAR(t.z, 0.0f, 1e-5f);
    }
}

TEST(MeshExtensionTest, RefusesInconsistentMeshes) {
    Mesh noNormals = quad(false);
    noNormals.normals.clear();
    EXPECT_THROW(MeshExtension::calculateMeshTangents(noNormals), LumEngine::InvalidArgumentException);
    Mesh partial = quad(false);
    // Five indices remain, which is not a whole number of triangles.
    partial.triangles.pop_back();
    EXPECT_THROW(MeshExtension::calculateMeshTangents(partial), LumEngine::InvalidArgumentException);
    Mesh outside = quad(false);
    // The mesh has four vertices, so 3 is the highest valid index.
    outside.triangles[4] = 9;
    EXPECT_THROW(MeshExtension::calculateMeshTangents(outside), LumEngine::IndexOutOfRangeException);
}

}  // namespace
