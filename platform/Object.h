#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace Platform {

class Scene;

// Base of everything the engine owns and can destroy: scene objects and their
// components. A destroyed object stays valid memory for whoever still holds
// it; `exists` is the engine's test that treats it as null.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    [[nodiscard]] virtual std::string name() const = 0;
    // Unique within the process, never reused.
    [[nodiscard]] std::int64_t instanceId() const noexcept { return instanceId_; }
    // Set once the engine has destroyed the object (at the end of the frame
    // in which `destroy` was asked, or at once by `destroyImmediate`).
    [[nodiscard]] bool destroyed() const noexcept { return destroyed_; }

protected:
    Object();

private:
    friend class Scene;

    std::int64_t instanceId_;
    bool destroyed_ = false;
    bool destroyQueued_ = false;
};

// The engine's null test: false for no object and for a destroyed one.
[[nodiscard]] inline bool exists(const Object* object) noexcept { return object != nullptr && !object->destroyed(); }
template <class T>
    requires std::is_base_of_v<Object, T>
[[nodiscard]] bool exists(const std::shared_ptr<T>& object) noexcept {
    return exists(object.get());
}

// Destroys the object at the end of the current frame (or of the next frame
// when called between frames): behaviours get their disable and destroy
// calls, a scene object takes its whole subtree with it, an asset is only
// marked destroyed. Nothing for no object or one already destroyed; throws
// EngineException for a transform.
void destroy(const std::shared_ptr<Object>& object);
// The same at once.
void destroyImmediate(const std::shared_ptr<Object>& object);

}  // namespace Platform
