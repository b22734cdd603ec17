#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

class SpriteAtlas;

// The engine's two atlas notices: a sprite that refers to an atlas nobody
// loaded asks for it by tag (with a callback that takes the atlas), and an
// atlas that became usable is announced. The engine (here: tests, through
// `requestAtlas` and `registerAtlas`) raises them; listeners run in the
// order added. One per program. Main thread only.
class SpriteAtlasEvents {
public:
    using AtlasCallback = std::function<void(const std::shared_ptr<SpriteAtlas>&)>;
    using RequestListener = std::function<void(const std::string& tag, const AtlasCallback& callback)>;
    using RegisteredListener = std::function<void(const std::shared_ptr<SpriteAtlas>& atlas)>;

    SpriteAtlasEvents() = delete;

    // Each returns the id that removes it; removing an unknown id does nothing.
    [[nodiscard]] static std::size_t addRequestListener(RequestListener listener);
    static void removeRequestListener(std::size_t id);
    [[nodiscard]] static std::size_t addRegisteredListener(RegisteredListener listener);
    static void removeRegisteredListener(std::size_t id);
    [[nodiscard]] static std::size_t listenerCount();

    // Engine side: raises the notices.
    static void requestAtlas(const std::string& tag, const AtlasCallback& callback);
    static void registerAtlas(const std::shared_ptr<SpriteAtlas>& atlas);

    // Test only: drops every listener.
    static void resetForTests();
};

}  // namespace Platform
