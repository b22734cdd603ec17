#pragma once

#include <memory>

#include "framework/ui/element/SpriteElement.h"
#include "framework/ui/element/UIElement.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

// The model of the mine's map background: its sprite "bg". Main thread only.
class MapUIPanel final : public LumHost::UI::UIElement {
    struct Token {};
    friend class PanelSingleton<MapUIPanel>;

public:
    explicit MapUIPanel(Token) {}

    [[nodiscard]] static const std::shared_ptr<MapUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    const std::shared_ptr<LumHost::UI::SpriteElement> bg = LumHost::UI::SpriteElement::create();

private:
    void mount(const std::shared_ptr<MapUIPanel>& self);
};

}  // namespace Brask::Quarvel
