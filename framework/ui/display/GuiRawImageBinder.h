#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/foundation/concurrent/Future.h"
#include "framework/foundation/concurrent/Promise.h"
#include "framework/ui/binder/GuiBinder.h"
#include "platform/Color.h"
#include "platform/Texture2D.h"
#include "platform/ui/RawImage.h"

namespace LumHost::UI {

// Drives a raw image widget: a texture loaded by name through the shared
// texture loader, and colours for the empty and the loaded state.
//
// A load applies only while it is the latest one asked for and the binder
// still exists: a slower, superseded load never replaces a newer texture.
class GuiRawImageBinder : public GuiBinder {
public:
    using TextureFuture = LumEngine::concurrent::Future<std::shared_ptr<Platform::Texture2D>>;
    using ImageLoader = std::function<TextureFuture(const std::string&)>;

    // Installs the loader shared by all raw image binders (none uninstalls it).
    static void setLoader(ImageLoader loader);

    // Set in the scene, else the raw image on the binder's own object.
    std::shared_ptr<Platform::RawImage> myRawImage;
    // Follow "texture2d".
    bool canChangeTexture = true;
    // Follow "color".
    bool canChangeColor = true;
    // Colour the widget by whether it has a texture.
    bool setColors = true;
    Platform::Color emptyColor = Platform::Color::clear();
    Platform::Color activeColor = Platform::Color::white();

    void monitorProperties() override;

    // An empty name clears the texture and ends the load in progress; the
    // name last asked for does nothing; another name replaces the load in
    // progress (its promise is rejected with "Replaced") and starts a new one.
    void changeTexture(const std::string& textureName);
    // The colour by `emptyColor` and `activeColor`, when `setColors`.
    void updateColors();

    [[nodiscard]] const std::string& lastTextureName() const noexcept { return lastTextureName_; }
    // The load in progress, or the last one started.
    [[nodiscard]] const std::optional<LumEngine::concurrent::Promise<bool>>& loadPromise() const noexcept {
        return loadPromise_;
    }

protected:
    void awake() override;
    // Logs and answers false without a raw image.
    [[nodiscard]] bool hasRawImage() const;

private:
    [[nodiscard]] static ImageLoader& imageLoader();
    void replaceLoad();
    [[nodiscard]] bool applyLoaded(std::uint64_t load, const std::shared_ptr<Platform::Texture2D>& texture);

    std::string lastTextureName_;
    std::optional<LumEngine::concurrent::Promise<bool>> loadPromise_;
    std::uint64_t currentLoad_ = 0;
    ValueCallback textureChanged;
    ValueCallback colorChanged;
};

// The descriptor of a raw image binder class: the raw image's settings, then
// the class's own fields.
template <class T, class... Fields>
[[nodiscard]] constexpr auto describeRawImageBinder(std::string_view className, Fields... fields) {
    return describeBinder<T>(className,
        Platform::makeField<T, std::shared_ptr<Platform::RawImage>>("myRawImage", &T::myRawImage),
        Platform::makeField<T, bool>("canChangeTexture", &T::canChangeTexture),
        Platform::makeField<T, bool>("canChangeColor", &T::canChangeColor),
        Platform::makeField<T, bool>("setColors", &T::setColors),
        Platform::makeField<T, Platform::Color>("emptyColor", &T::emptyColor),
        Platform::makeField<T, Platform::Color>("activeColor", &T::activeColor), fields...);
}

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<GuiRawImageBinder>) {
    return describeRawImageBinder<GuiRawImageBinder>("LumHost.UI.GuiRawImageBinder");
}

}  // namespace LumHost::UI
