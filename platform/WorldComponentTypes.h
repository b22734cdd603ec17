#pragma once

namespace Platform {

// Makes the world's components known to templates by their class names:
// "Platform.Renderer", "Platform.SpriteRenderer", "Platform.Camera",
// "Platform.SkeletonAnimation" and "Platform.ParticleSystem"; and teaches
// bundles skeleton data. Once at start-up; calling again changes nothing.
void addWorldComponentTypes();

}  // namespace Platform
