#pragma once

#include <memory>

#include "framework/ui/binder/GuiBinder.h"
#include "platform/ui/Image.h"

namespace LumHost::UI {

// An image whose fill amount follows "fillPercent" at once.
class GuiImageFillBinder : public GuiBinder {
public:
    // Set in the scene, else the image on the binder's own object.
    std::shared_ptr<Platform::Image> myImage;

    void monitorProperties() override;

protected:
    void awake() override;

private:
    ValueCallback fillChanged;
};

[[maybe_unused]] constexpr auto lumDescribe(std::type_identity<GuiImageFillBinder>) {
    using T = GuiImageFillBinder;
    return describeBinder<T>("LumHost.UI.GuiImageFillBinder", Platform::makeField<T>("myImage", &T::myImage));
}

}  // namespace LumHost::UI
