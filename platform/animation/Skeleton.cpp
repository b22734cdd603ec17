/*
 * Changes the worn skin only once the data confirms it, so a failed call keeps the previous skin.
 */
#include "platform/animation/Skeleton.h"

#include "platform/EngineException.h"

namespace Platform {

void Skeleton::setSkin(std::string_view name) {
    if (!data_ || !data_->hasSkin(name)) throw EngineException("Skin not found: " + std::string(name));
    skin_ = name;
}

}  // namespace Platform
