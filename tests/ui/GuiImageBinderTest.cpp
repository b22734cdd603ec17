#include <gtest/gtest.h>

#include "framework/ui/display/GuiImageBinder.h"
#include "framework/ui/element/SpriteElement.h"
#include "framework/ui/element/ElementValues.h"
#include "platform/EngineLogCapture.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/DisplayFixture.h"

namespace {

using LumHost::UI::GuiImageBinder;
using Platform::Image;
using Platform::Sprite;

class GuiImageBinderTest : public UiTest::DisplayFixture {
protected:
    GuiImageBinderTest() {
        auto object = widget("icon", [](Platform::SceneObject& o) {
            o.addComponent<Image>();
            o.addComponent<GuiImageBinder>();
        });
        image = object->getComponent<Image>();
        frame();
    }
    ~GuiImageBinderTest() override { GuiImageBinder::setSpriteLoader(nullptr); }

    void installLoader() {
        GuiImageBinder::setSpriteLoader([this](const std::string& name) { return name == "coin" ? coin : nullptr; });
    }

    std::shared_ptr<Image> image;
    std::shared_ptr<Sprite> coin = Sprite::create("coin", nullptr);
};

TEST_F(GuiImageBinderTest, SpriteNamesGoThroughTheLoader) {
    installLoader();
    Platform::EngineLogCapture logs;
    model->set("spriteName", "coin");
    EXPECT_EQ(image->sprite, coin);
    model->set("spriteName", "");  // cleared without an error
    EXPECT_EQ(image->sprite, nullptr);
    EXPECT_TRUE(logs.errors().empty());
    image->sprite = coin;
    model->set("spriteName", "gem");
    EXPECT_EQ(image->sprite, nullptr);
    ASSERT_EQ(logs.errors(), (std::vector<std::string>{"Sprite cannot be found: gem"}));
    EXPECT_EQ(logs.entries()[0].contextName, "icon");
}

TEST_F(GuiImageBinderTest, WithoutALoaderANameLogsBothLines) {
    LumTest::LogCapture logs;
    Platform::EngineLogCapture engineLogs;
    image->sprite = coin;
    model->set("spriteName", "coin");
    EXPECT_EQ(image->sprite, nullptr);
    EXPECT_EQ(logs.errors(), (std::vector<std::string>{"Sprite Loader not initialized!"}));
    EXPECT_EQ(engineLogs.errors(), (std::vector<std::string>{"Sprite cannot be found: coin"}));
}

TEST_F(GuiImageBinderTest, SpriteObjectsAndColoursFromTheElement) {
    installLoader();
    auto element = LumHost::UI::SpriteElement::create();
    scope->setProperty(element);
    auto other = Sprite::create("other", nullptr);
    element->setSprite(other);
    EXPECT_EQ(image->sprite, other);
    element->setSpriteName("coin");  // the later write wins
    EXPECT_EQ(image->sprite, coin);
    element->setColor(Platform::Color::red());
    EXPECT_EQ(image->color, Platform::Color::red());
}

TEST_F(GuiImageBinderTest, SettingsOffLeaveTheImageAlone) {
    installLoader();
    auto object = widget("fixed", [](Platform::SceneObject& o) {
        o.addComponent<Image>();
        auto binder = o.addComponent<GuiImageBinder>();
        binder->canChangeSprite = false;
        binder->canChangeColor = false;
    });
    frame();
    model->set("spriteName", "coin");
    model->set("color", LumHost::UI::boxed(Platform::Color::red()));
    EXPECT_EQ(object->getComponent<Image>()->sprite, nullptr);
    EXPECT_EQ(object->getComponent<Image>()->color, Platform::Color::white());
}

}  // namespace
