/*
 * Checks that TextWrapper passes font, id and scene object through to the Text widget it holds,
 * and that it refuses to work without one or with another kind of widget.
 */
#include <gtest/gtest.h>

#include "framework/ui/text/TextWrapper.h"
#include "platform/ui/Image.h"
#include "tests/ui/UiFixture.h"

namespace {

using LumHost::UI::TextWrapper;

class TextWrapperTest : public UiTest::UiFixture {
protected:
    std::shared_ptr<Platform::SceneObject> object = Platform::SceneObject::create("Label");
    std::shared_ptr<Platform::Text> text = object->addComponent<Platform::Text>();
};

TEST_F(TextWrapperTest, ShowsTheFontSwitchItsWidget) {
    TextWrapper wrapper(text);
    EXPECT_EQ(wrapper.id(), text->instanceId());
    // A widget with no font reports an empty name and does not fail.
    EXPECT_EQ(wrapper.fontName(), "");
    wrapper.setFont(Platform::Font::create("Serif"));
    EXPECT_EQ(wrapper.fontName(), "Serif");
    EXPECT_EQ(text->font->name(), "Serif");
    EXPECT_EQ(wrapper.sceneObject(), object);
    EXPECT_EQ(wrapper.textType(), std::type_index(typeid(Platform::Text)));
}

TEST_F(TextWrapperTest, BindsOnlyToAPlainTextWidget) {
    TextWrapper wrapper;
    // An unbound wrapper throws on use; the cast to void just discards the result.
    EXPECT_THROW(static_cast<void>(wrapper.id()), LumEngine::InvalidOperationException);
    // A widget of the wrong type is refused at binding time, and the wrapper can still be bound
    // afterwards.
    EXPECT_THROW(wrapper.setText(object->addComponent<Platform::Image>()), LumEngine::InvalidCastException);
    wrapper.setText(text);
    EXPECT_EQ(wrapper.widgetOrNull(), text);
}

}  // namespace
