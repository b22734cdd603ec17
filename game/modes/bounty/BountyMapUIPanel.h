#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/concurrent/FutureWithProgress.h"
#include "framework/ui/element/SpriteElement.h"
#include "framework/ui/element/UIElement.h"
#include "platform/Color.h"

namespace Brask::Quarvel {

template <class T>
class PanelSingleton;

// The model of a bounty lane's map art: background, base, line, rock and
// the two rows of pops, each a sprite. Bound by the combat to its scene
// panel. Main thread only.
class BountyMapUIPanel final : public LumHost::UI::UIElement {
    struct Token {};
    friend class PanelSingleton<BountyMapUIPanel>;

public:
    static constexpr const char* kSpriteSize = "spriteSizeProperty";

    explicit BountyMapUIPanel(Token) {}

    [[nodiscard]] static const std::shared_ptr<BountyMapUIPanel>& instance();
    // Test only: the next instance() makes a fresh model.
    static void resetForTests();

    const std::shared_ptr<LumHost::UI::SpriteElement> bountyMapBg = LumHost::UI::SpriteElement::create();
    const std::shared_ptr<LumHost::UI::SpriteElement> bountyMapBase = LumHost::UI::SpriteElement::create();
    const std::shared_ptr<LumHost::UI::SpriteElement> mapLine = LumHost::UI::SpriteElement::create();
    const std::shared_ptr<LumHost::UI::SpriteElement> mapRock = LumHost::UI::SpriteElement::create();
    const std::shared_ptr<LumHost::UI::SpriteElement> mapTopPops = LumHost::UI::SpriteElement::create();
    const std::shared_ptr<LumHost::UI::SpriteElement> mapBottomPops = LumHost::UI::SpriteElement::create();

    // Loads the map art of background bg (map, base and the rock, cached,
    // no loading panel) and names the atlas sprites of line and pops; the
    // rock takes rockColor. One future per load, true once its sprite is
    // set; a sprite that cannot be loaded fails its future.
    [[nodiscard]] std::vector<LumEngine::concurrent::FutureWithProgress<bool>> SetBackground(const std::string& bg,
                                                                                            const std::string& rockColor);

    // "#RRGGBB" or "#RRGGBBAA"; transparent black for anything else.
    [[nodiscard]] static Platform::Color rockColorOf(const std::string& text);

private:
    void mount(const std::shared_ptr<BountyMapUIPanel>& self);
};

}  // namespace Brask::Quarvel
