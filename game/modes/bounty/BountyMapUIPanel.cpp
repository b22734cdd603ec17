/*
 * Fills the map art model in two ways. The map, base and rock sprites are loaded by path and set
 * on their elements when they arrive, while the line and the pops just get sprite names at once.
 * SetBackground starts the loads and hands their futures to the caller, who has to watch them for
 * failures.
 */
#include "game/modes/bounty/BountyMapUIPanel.h"

#include <fmt/format.h>

#include <functional>
#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/host/assets/AssetManager.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "framework/ui/element/ElementValues.h"
#include "game/shell/popup/PanelSingleton.h"
#include "platform/Sprite.h"
#include "platform/Vector2.h"

namespace Brask::Quarvel {

namespace {

using LumEngine::concurrent::FutureWithProgress;
using Sprite = std::shared_ptr<Platform::Sprite>;

// onLoaded runs inside the map step, so the sprite is already set when the future turns true. A
// null sprite becomes an exception that names the path, and the future fails with it.
[[nodiscard]] FutureWithProgress<bool> loadSprite(const std::string& path, std::function<void(const Sprite&)> onLoaded) {
    return LumHost::Assets::AssetManager::instance()
        ->loadAssetAsync<Platform::Sprite>(path, false, true, true)
        .map([path, onLoaded = std::move(onLoaded)](const Sprite& sprite) {
            if (!sprite) throw LumEngine::KeyNotFoundException("No sprite at " + path);
            onLoaded(sprite);
            return true;
        });
}

void setSized(LumHost::UI::SpriteElement& element, const Sprite& sprite, Platform::Vector2 size) {
    element.setSprite(sprite);
    element.set(BountyMapUIPanel::kSpriteSize, LumHost::UI::boxed(size));
}

}  // namespace

const std::shared_ptr<BountyMapUIPanel>& BountyMapUIPanel::instance() { return PanelSingleton<BountyMapUIPanel>::get(); }

void BountyMapUIPanel::resetForTests() { PanelSingleton<BountyMapUIPanel>::reset(); }

void BountyMapUIPanel::mount(const std::shared_ptr<BountyMapUIPanel>& self) {
    namespace Observable = LumEngine::observable::Observable;
    (void)Observable::attachSubMap(self, bountyMapBg, std::string("map_bg"));
    (void)Observable::attachSubMap(self, bountyMapBase, std::string("map_base"));
    (void)Observable::attachSubMap(self, mapLine, std::string("map_line"));
    (void)Observable::attachSubMap(self, mapRock, std::string("map_rock"));
    (void)Observable::attachSubMap(self, mapTopPops, std::string("map_top_pops"));
    (void)Observable::attachSubMap(self, mapBottomPops, std::string("map_bottom_pops"));
}

Platform::Color BountyMapUIPanel::rockColorOf(const std::string& text) {
    // A failed parse returns a fresh clear() and not this variable, so whatever tryParseHex may
    // have written to it is dropped. "#FF0000" is parsed as red, while "FF0000" without the '#'
    // gives transparent black.
    Platform::Color color = Platform::Color::clear();
    // HTML notation: hexadecimal only after '#'.
    if (text.empty() || text.front() != '#' || !Platform::Color::tryParseHex(text, color)) return Platform::Color::clear();
    return color;
}

std::vector<FutureWithProgress<bool>> BountyMapUIPanel::SetBackground(const std::string& bg, const std::string& rockColor) {
    using Element = std::weak_ptr<LumHost::UI::SpriteElement>;
    std::vector<FutureWithProgress<bool>> loads;
    // With bg "2" this asks for "BountyMission/bountyMission_map_2". The element is held weakly:
    // if it is gone when the sprite arrives, the sprite is dropped and the future still turns
    // true.
    loads.push_back(loadSprite("BountyMission/bountyMission_map_" + bg, [element = Element(bountyMapBg)](const Sprite& sprite) {
        if (const auto held = element.lock()) setSized(*held, sprite, {28.56f, 54.4f});
    }));
    loads.push_back(loadSprite("BountyMission/bountyMission_base_" + bg, [element = Element(bountyMapBase)](const Sprite& sprite) {
        if (const auto held = element.lock()) setSized(*held, sprite, {11.2f, 19.3f});
    }));
    // Parsed now and captured by value, as the rockColor reference may not outlive this call.
    // Unreadable text gives a fully transparent rock, not a failed load.
    const Platform::Color color = rockColorOf(rockColor);
    // The path does not contain bg: all backgrounds share this rock sprite and differ in its
    // colour.
    loads.push_back(loadSprite("BountyMission/bountyMission_rock1", [element = Element(mapRock), color](const Sprite& sprite) {
        if (const auto held = element.lock()) {
            setSized(*held, sprite, {2.8f, 32.9f});
            held->setColor(color);
        }
    }));
    // These names are set without waiting for the three loads, so with bg "2" the line is
    // "bountyMission_line_2" before this method returns.
    mapLine->setSpriteName(fmt::format(fmt::runtime("bountyMission_line_{0}"), bg));
    const std::string pops = fmt::format(fmt::runtime("bountyMission_pops_{0}"), bg);
    mapTopPops->setSpriteName(pops);
    mapBottomPops->setSpriteName(pops);
    return loads;
}

}  // namespace Brask::Quarvel
