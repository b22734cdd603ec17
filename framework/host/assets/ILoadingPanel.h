#pragma once

namespace LumHost::Assets {

// A panel model that can be shown and hidden: the asset manager's small
// loading indicator (in the game's UI a panel element).
class ILoadingPanel {
public:
    virtual ~ILoadingPanel() = default;
    virtual void showPanel() = 0;
    virtual void hidePanel() = 0;
};

}  // namespace LumHost::Assets
