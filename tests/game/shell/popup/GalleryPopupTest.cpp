/*
 * Checks how the gallery popup sorts a small table of towers into lists by category and keeps
 * their state in step with the player's collection. The fixture fills the table and replaces the
 * collection hook, keeping the two listeners the panel hands over so that a test can report gains
 * and losses itself. Both must be in place before the panel is first fetched.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/shell/notifier/NotifyController.h"
#include "game/shell/popup/GalleryPopupUIPanel.h"
#include "game/shell/popup/GameForPopups.h"
#include "tests/game/shell/ShellFixture.h"

namespace {

using namespace Brask::Quarvel;
using ::testing::ElementsAre;

class GalleryPopupTest : public ShellTest::ShellFixture {
protected:
    GalleryPopupTest() {
        // Rarity sorts first and order second, both descending. The two towers of rarity 3 come
        // before "common" of rarity 1, and among them order 9 precedes order 1, although "common"
        // has order 5.
        tower("common", TowerCategory::Gacha, 1, 5);
        tower("rareLow", TowerCategory::Gacha, 3, 1);
        tower("rareHigh", TowerCategory::Gacha, 3, 9);
        tower("event", TowerCategory::Invasion, 2, 0);
        // The lambda stores into this fixture, so it may run only while the fixture lives. It
        // returns an empty registration because the test has nothing to unregister.
        GameForPopups::instance().watchCollection = [this](GameForPopups::CollectionListener on,
                                                        std::function<void(const std::string&)> off) {
            changed = std::move(on);
            removed = std::move(off);
            return LumEngine::concurrent::RegistrationPtr{};
        };
    }
    // The rows sit in a process-wide table; left there, they would show up in the lists of later
    // tests.
    ~GalleryPopupTest() override { TowerInfoManager::resetForTests(); }

    static void tower(const std::string& id, TowerCategory category, std::int32_t rarity, std::int32_t order) {
        TowerInfo row;
        row.towerId = id;
        row.category = category;
        row.rarity = rarity;
        row.order = order;
        row.displayName.key = "name_" + id;
        TowerInfoManager::instance()->add(std::make_shared<const TowerInfo>(row));
    }
    // The list under key as (name, state) texts.
    static std::vector<std::string> shown(const std::string& key) {
        const auto list = GalleryPopupUIPanel::instance()->get(key + ".list").as<LumEngine::observable::SeqPtr<
            LumEngine::observable::PropertyMapPtr>>();
        std::vector<std::string> items;
        for (std::int32_t i = 0; i < list->count(); ++i) {
            items.push_back(list->get(i)->get("name").as<std::string>() + " " +
                            list->get(i)->get("state").as<std::string>());
        }
        return items;
    }

    GameForPopups::CollectionListener changed;
    std::function<void(const std::string&)> removed;
};

TEST_F(GalleryPopupTest, ListsTowersByCategoryRarestFirstAndFollowsTheCollection) {
    (void)GalleryPopupUIPanel::instance();
    EXPECT_THAT(shown("GachaList"),
                ElementsAre("name_rareHigh inactive", "name_rareLow inactive", "name_common inactive"));
    EXPECT_THAT(shown("InvasionList"), ElementsAre("name_event inactive"));
    EXPECT_TRUE(shown("UnavailableList").empty());

    ASSERT_TRUE(changed);
    changed("rareLow", true);
    EXPECT_THAT(shown("GachaList"), ElementsAre("name_rareHigh inactive", "name_rareLow active", "name_common inactive"));
    // Losing a tower does not take it out of the list: the entry keeps its place and only its
    // state goes back to inactive.
    removed("rareLow");
    EXPECT_THAT(shown("GachaList")[1], "name_rareLow inactive");
    changed("unknown", true);  // a tower the table lacks changes nothing
    EXPECT_EQ(GalleryPopupUIPanel::instance()->towerMap().count(), 4);
}

TEST_F(GalleryPopupTest, OpeningTheGalleryClearsItsRedDot) {
    NotifyController::instance().ActivateNotifier(NotifyController::GALLERY);
    GalleryPopupUIPanel::instance()->showPanel();
    EXPECT_TRUE(GalleryPopupUIPanel::instance()->enabled());
    // Starts as true, so that the final check passes only if the lookup really wrote a cleared
    // flag into it.
    NotifierFlag flag{true};
    ASSERT_TRUE(NotifyController::instance().notifierMap().tryGetValue("gallery", flag));
    EXPECT_FALSE(flag);
}

}  // namespace
