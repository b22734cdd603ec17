#pragma once

#include <memory>
#include <string>

#include "framework/ui/element/UIElement.h"
#include "game/profile/containers/ProfileContainers.h"

namespace Brask::Quarvel {

// One row of the collect panel: "world" ("WorldUI" and the world's id) and
// "value" (the world's saved income, written by the map; blank before). Main thread only.
class WorldCollectItem final : public LumHost::UI::UIElement {
public:
    explicit WorldCollectItem(const WorldRecord& record);
    [[nodiscard]] static std::shared_ptr<WorldCollectItem> create(const RecordPtr<WorldRecord>& record);

    const std::string mapID;
};

}  // namespace Brask::Quarvel
