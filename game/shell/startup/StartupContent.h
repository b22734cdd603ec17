/*
 * Holds compile-time lists of asset paths and no loading code. The steps that
 * StartupLoaders::install sets up read them: the atlases go to the sprite atlas manager in one
 * call, and the panels are walked one by one, each turned into a path. The tutorial panel stands
 * apart from the list because its own step loads it, and only when a tutorial is due.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Brask::Quarvel {

// What the start-up loads from the asset bundles, in load order.
struct StartupContent {
    // A panel's template is "UI/" + folder + "/" + name; its model is attached under name.
    struct Panel {
        // Also the key under which a finished load is recorded, so it must be unique in the list:
        // a second panel of the same name would be skipped on a retry once the first had loaded.
        std::string_view name;
        std::string_view folder;

        // {"bundle_content_popup_panel", "IAP"} gives "UI/IAP/bundle_content_popup_panel". The
        // folder groups panels and need not resemble the name.
        [[nodiscard]] std::string path() const { return "UI/" + std::string(folder) + "/" + std::string(name); }
    };

    static constexpr std::array<std::string_view, 10> atlases{
        "Atlas/charIcon", "Atlas/game",    "Atlas/Item",          "Atlas/floor",   "Atlas/room",
        "Atlas/worldmap", "Atlas/iap",     "Atlas/ui_background", "Atlas/monster", "Atlas/invasion"};

    // The size must follow the list. An extra entry does not compile, but a missing one leaves an
    // empty Panel at the end, whose path would be "UI//".
    static constexpr std::array<Panel, 52> panels{{
        {"top_bar_ui_panel", "TopBar"},
        {"bottom_ui_panel", "Bottom"},
        {"inventory_panel", "Inventory"},
        {"tower_upgrade_panel", "TowerUpgrade"},
        {"floor_upgrade_panel", "FloorUpgrade"},
        {"elevator_upgrade_panel", "ElevatorUpgrade"},
        {"bank_upgrade_panel", "BankUpgrade"},
        {"gacha_panel", "Gacha"},
        {"boost_overview_popup_panel", "Boost"},
        {"boost_inventory_panel", "Boost"},
        {"IAP_panel", "IAP"},
        {"world_map_panel", "WorldMap"},
        {"idle_cash_gain_popup_1", "IdleCash"},
        {"option_panel", "Options"},
        {"daily_reward_popup_panel", "DailyReward"},
        {"confirmation_exit_popup_panel", "ConfirmationPopup"},
        {"confirmation_purchase_popup_panel", "ConfirmationPopup"},
        {"confirmation_popup_panel", "ConfirmationPopup"},
        {"portrait_popup_panel", "Portrait"},
        {"mine_overview_panel", "MineOverview"},
        {"prestige_panel", "Prestige"},
        {"weapons_selection_panel", "Weapons"},
        {"weapons_information_popup", "Weapons"},
        {"left_bar_ui_panel", "LeftBar"},
        {"spaceship_panel", "SpaceShip"},
        {"chest_popup_panel", "Chest"},
        {"bundle_content_popup_panel", "IAP"},
        {"subscription_overview_popup_panel", "IAP"},
        {"expedition_panel", "Expedition"},
        {"Statistics_Panel", "Statistics"},
        {"confirmation_receive_inventory_popup_panel", "ConfirmationPopup"},
        {"languages_panel", "Options"},
        {"tips_panel", "Options"},
        {"confirm_overwrite_save_popup_panel", "ConfirmationPopup"},
        {"loading_popup_panel", "ConfirmationPopup"},
        {"tv_popup_panel", "TV"},
        {"package_popup_panel", "IAP"},
        {"chest_information_popup_panel", "Chest"},
        {"gallery_popup_panel", "Gallery"},
        {"bounty_mission_panel", "BountyMission"},
        {"select_tower_popup_panel", "SelectTower"},
        {"achievement_popup_panel", "Achievement"},
        {"confirmation_rating_popup_panel", "ConfirmationPopup"},
        {"bounty_mission_combat_panel", "BountyMission"},
        {"prestige_congrats_popup_panel", "Prestige"},
        {"request_ad_popup_panel", "RequestAdPopup"},
        {"redeem_coupon_popup_panel", "Options"},
        {"invasion_panel", "Invasion"},
        {"power_saving_panel", "PowerSaving"},
        {"referral_popup_panel", "Options"},
        {"confirmation_time_mismatch_popup_panel", "ConfirmationPopup"},
        {"input_text_popup_panel", "ConfirmationPopup"},
    }};

    // A complete path, passed to the load as it stands, unlike the panels above, which build
    // theirs with path().
    static constexpr std::string_view tutorialPanel = "UI/Tutorial/TutorialUI";
    // The key for the model and for the record of the finished load.
    static constexpr std::string_view tutorialPanelName = "TutorialUI";
};

}  // namespace Brask::Quarvel
