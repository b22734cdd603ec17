#pragma once

#include <memory>

#include "platform/Quaternion.h"
#include "platform/Transform.h"
#include "platform/Vector3.h"

// A snapshot of a transform: world position, world rotation, local scale.
class TransformHolder {
public:
    // Records the transform's values; throws ArgumentNullException for none.
    explicit TransformHolder(const std::shared_ptr<Platform::Transform>& transform);

    // Sets them back, in that order; throws ArgumentNullException for none.
    void pasteTo(const std::shared_ptr<Platform::Transform>& transform) const;

    Platform::Vector3 position;
    Platform::Quaternion rotation;
    Platform::Vector3 localScale;
};
