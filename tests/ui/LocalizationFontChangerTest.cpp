/*
 * Exercises the font switch for localized text: settings map a widget kind, a language and a font
 * name to a replacement, and a language change loads the replacements and sets them on registered
 * texts. A test files settings and texts, calls setLanguage(), and then steps frames with settle()
 * where a load has to finish. Load results are kept by key in loadedFont() and answer later
 * requests for the same key. The switch, the loaders and the executors are singletons, so their
 * state would carry over between tests without the resets.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/foundation/concurrent/Futures.h"
#include "framework/foundation/datastructure/LocalizationKey.h"
#include "framework/host/assets/AssetManager.h"
#include "framework/host/bundle/AssetBundleLoader.h"
#include "framework/host/scheduler/MonoTimeDirvenFactory.h"
#include "framework/host/thread/MainThreadExecutor.h"
#include "framework/host/thread/RoutineExecutor.h"
#include "framework/ui/font/FontChangeSettingsHolder.h"
#include "framework/ui/font/LocalizationFontChanger.h"
#include "framework/ui/font/LocalizedText.h"
#include "framework/ui/text/TextWrapper.h"
#include "platform/EngineLogCapture.h"
#include "platform/Font.h"
#include "platform/ui/Text.h"
#include "tests/ui/UiFixture.h"

namespace {

using Brask::Quarvel::CustomSystemLanguage;
using LumHost::UI::FontChangeSetting;
using LumHost::UI::LocalizationFontChanger;
using LumHost::UI::TextWrapper;
using Platform::Font;
using Platform::SceneObject;
using Platform::Text;

constexpr auto kThai = CustomSystemLanguage::Thai;
constexpr auto kKorean = CustomSystemLanguage::Korean;

// Fresh loaders and a fresh font switch; font assets are built-in resources
// that the asset manager finds at "Font/" + name.
class LocalizationFontChangerTest : public UiTest::UiFixture {
protected:
    // Reset on entry as well as on exit, so a test neither inherits settings, cached assets or
    // pending work nor leaves its own to whatever runs next in the process.
    LocalizationFontChangerTest() { resetSingletons(); }
    ~LocalizationFontChangerTest() override { resetSingletons(); }

    static void resetSingletons() {
        LocalizationFontChanger::resetForTests();
        LumHost::loader::AssetBundleLoader::resetForTests();
        LumHost::Assets::AssetManager::resetForTests();
        LumHost::scheduler::MonoTimeDirvenFactory::resetForTests();
        LumHost::MainThreadExecutor::resetForTests();
        LumHost::RoutineExecutor::resetForTests();
    }

    std::shared_ptr<Font> addFontAsset(const std::string& name) {
        // Returned so that tests can compare pointers: a text showing this very object got it from
        // the load, not some other font of the same name.
        auto font = Font::create(name);
        engine.resources().add("Font/" + name, font);
        return font;
    }

    // A text widget on its own object under parent, showing font.
    std::shared_ptr<Text> addText(const std::shared_ptr<SceneObject>& parent, const std::string& name,
                                  const std::string& font) {
        auto text = child(parent, name)->addComponent<Text>();
        // This font is a new object that is not added to the resources here, so texts match a
        // setting by font name, not by sharing a font.
        text->font = Font::create(font);
        return text;
    }

    static void registerText(const std::shared_ptr<Text>& text) {
        fonts().registerText(std::make_shared<TextWrapper>(text));
    }

    static void settle(int frames = 5) {
        // A load needs engine steps to finish and hand over its font; the default of five is
        // enough for the loads in these tests.
        for (int i = 0; i < frames; ++i) Platform::Engine::current().step(Platform::Engine::kDefaultFrameTime);
    }

    static LocalizationFontChanger& fonts() { return LocalizationFontChanger::instance(); }

    static std::vector<FontChangeSetting> pairs(CustomSystemLanguage language, const std::string& from,
                                                const std::string& to) {
        // The replacement is given by its bare name: "MainThai" here is the asset stored as
        // "Font/MainThai".
        return {FontChangeSetting{language, {{from, to}}}};
    }

    // A text without a font reads as "none", so a check fails with a readable value instead of on
    // a null pointer.
    static std::string fontOf(const std::shared_ptr<Text>& text) { return text->font ? text->font->name() : "none"; }

    // Captures from construction on, so a test interested in a later phase clears it first.
    Platform::EngineLogCapture log;
    std::shared_ptr<SceneObject> root = SceneObject::create("UIRoot");
};

TEST_F(LocalizationFontChangerTest, OneLoadPerKeyGivesEveryTextTheReplacement) {
    const auto thaiFont = addFontAsset("MainThai");
    fonts().registerSettings(typeid(Text), pairs(kThai, "Main", "MainThai"));
    std::vector<std::shared_ptr<Text>> texts;
    for (int i = 0; i < 10; ++i) texts.push_back(addText(root, "Label" + std::to_string(i), "Main"));
    const auto other = addText(root, "Title", "Title");
    const auto hidden = child(root, "Hidden");
    hidden->setActive(false);
    texts.push_back(addText(hidden, "InHidden", "Main"));

    fonts().registerAll<Text, TextWrapper>(*root);
    // Ten labels, the title and the text under the hidden object make 12.
    EXPECT_EQ(fonts().textCollection().size(), 12u);  // inactive widgets too
    log.clear();

    fonts().setLanguage(kThai);
    // Eleven texts ask for the same key (Text, Thai, "Main") and share one entry. "Title" has no
    // pair, so it adds none and is reported instead.
    EXPECT_EQ(fonts().loadedFont().size(), 1u);
    EXPECT_EQ(fontOf(texts[0]), "Main");  // the load is still running
    settle();
    for (const auto& text : texts) EXPECT_EQ(text->font, thaiFont) << text->sceneObject()->name();
    EXPECT_EQ(fontOf(other), "Title");
    EXPECT_EQ(log.errors(), std::vector<std::string>{"Font Settings not found for: Title"});

    // A text registered later waits on nothing: the finished load answers at once.
    const auto late = addText(root, "Late", "Main");
    registerText(late);
    EXPECT_EQ(late->font, thaiFont);
    EXPECT_EQ(fonts().loadedFont().size(), 1u);
}

TEST_F(LocalizationFontChangerTest, ALanguageIsLookedUpFromTheFontSeenAtRegistration) {
    addFontAsset("MainThai");
    const auto koreanFont = addFontAsset("MainKorean");
    fonts().registerSettings(typeid(Text), pairs(kThai, "Main", "MainThai"));
    fonts().registerSettings(typeid(Text), pairs(kKorean, "Main", "MainKorean"));
    const auto text = addText(root, "Label", "Main");
    registerText(text);

    fonts().setLanguage(kThai);
    settle();
    EXPECT_EQ(fontOf(text), "MainThai");
    // The text shows "MainThai" by now. If this call took the name afresh, the default would
    // become "MainThai" and the Korean lookup, filed under "Main", would miss.
    registerText(text);  // a second registration keeps the first holder
    ASSERT_EQ(fonts().textCollection().size(), 1u);
    EXPECT_EQ(fonts().textCollection()[0].defaultFontName, "Main");

    fonts().setLanguage(kKorean);
    settle();
    EXPECT_EQ(text->font, koreanFont);

    // English lists no pair for "Main": logged, and the Korean font stays.
    log.clear();
    fonts().setLanguage(CustomSystemLanguage::English);
    // Checked without settle(): a missing pair starts no load, so the outcome is known when
    // setLanguage() returns.
    EXPECT_EQ(text->font, koreanFont);
    ASSERT_EQ(log.entries().size(), 1u);
    // The message and its context point to the widget's object, "Label", not to the font name
    // "Main" that was looked up.
    EXPECT_EQ(log.entries()[0].message, "Font Settings not found for: Label");
    EXPECT_EQ(log.entries()[0].context.lock(), text->sceneObject());
}

TEST_F(LocalizationFontChangerTest, ADuplicateSettingIsLoggedAndTheFirstStays) {
    fonts().registerSettings(typeid(Text), {FontChangeSetting{kThai, {{"Main", "MainThai"}, {"Bold", "BoldThai"}}}});
    fonts().registerSettings(typeid(Text), pairs(kThai, "Main", "OtherThai"));
    fonts().registerSettings(typeid(LumHost::UI::LocalizedText), pairs(kThai, "Main", "OtherThai"));  // another kind

    EXPECT_EQ(log.errors(), std::vector<std::string>{"Duplicate Font Settings detected for Text Component: Platform::Text"});
    // Kind, language and font name form the key together: "Main" and "Bold" for Text make two
    // entries, the second "Main" for Text is refused, and "Main" for LocalizedText is the third.
    EXPECT_EQ(fonts().settingsDic().size(), 3u);
    EXPECT_EQ(fonts().settingsDic().at(LocalizationFontChanger::FontKey(typeid(Text), kThai, "Main")), "MainThai");
}

TEST_F(LocalizationFontChangerTest, AFontPutIntoTheLoadedFontsIsSetAtOnce) {
    const auto given = Font::create("Preloaded");
    // A finished future under the key takes the place of a load, so this test needs neither
    // settings nor a font asset.
    fonts().loadedFont().emplace(LocalizationFontChanger::FontKey(typeid(Text), kThai, "Main"),
                                 LumEngine::concurrent::Futures::success(given));
    // The language is set before a text exists, so the lookup happens while the text registers,
    // and no frame is needed.
    fonts().setCurrentLanguage(kThai);
    const auto text = addText(root, "Label", "Main");
    registerText(text);
    EXPECT_EQ(text->font, given);
    EXPECT_TRUE(LumHost::Assets::AssetManager::instance()->assetCache().empty());  // nothing loaded
}

TEST_F(LocalizationFontChangerTest, AMissingFontAssetLeavesTheTextsAndIsNotLoadedAgain) {
    fonts().registerSettings(typeid(Text), pairs(kThai, "Main", "MainThai"));
    const auto text = addText(root, "Label", "Main");
    registerText(text);

    fonts().setLanguage(kThai);
    settle();
    EXPECT_EQ(fontOf(text), "Main");  // a missing asset resolves with none, never strips the font

    // The asset exists now, but the key already holds a finished result without a font. The next
    // setLanguage() finds that entry and starts no new load, so the text keeps "Main".
    addFontAsset("MainThai");
    fonts().setLanguage(kThai);
    settle();
    EXPECT_EQ(fontOf(text), "Main");
    EXPECT_EQ(fonts().loadedFont().size(), 1u);
}

TEST_F(LocalizationFontChangerTest, TextsOfDestroyedWidgetsAreDropped) {
    const auto thaiFont = addFontAsset("MainThai");
    fonts().registerSettings(typeid(Text), pairs(kThai, "Main", "MainThai"));
    const auto kept = addText(root, "Kept", "Main");
    const auto gone = addText(root, "Gone", "Main");
    const auto dying = addText(root, "Dying", "Main");
    for (const auto& text : {kept, gone, dying}) registerText(text);

    Platform::destroyImmediate(gone->sceneObject());
    fonts().setLanguage(kThai);
    // With gone destroyed beforehand, kept and dying are left after the language change.
    EXPECT_EQ(fonts().textCollection().size(), 2u);
    // dying is still registered and waiting at this point, so the finished load has to pass over
    // it without touching its font.
    Platform::destroyImmediate(dying->sceneObject());  // while its font loads
    settle();
    EXPECT_EQ(kept->font, thaiFont);
    // The shared pointers held by the test keep destroyed widgets readable, so their unchanged
    // fonts can still be checked.
    EXPECT_EQ(fontOf(gone), "Main");
    EXPECT_EQ(fontOf(dying), "Main");

    // Setting the same language again is enough: when the call returns, dying has left the
    // collection too.
    fonts().setLanguage(kThai);
    ASSERT_EQ(fonts().textCollection().size(), 1u);
    EXPECT_EQ(fonts().textCollection()[0].textWrapper->id(), kept->instanceId());
    registerText(gone);  // a widget that is gone is not taken
    EXPECT_EQ(fonts().textCollection().size(), 1u);
}

TEST_F(LocalizationFontChangerTest, SceneComponentsFileSettingsAndTranslateWhenTheyWake) {
    const auto thaiFont = addFontAsset("MainThai");
    // Adding the component to the active root files its pairs under typeid(Text), without a
    // registerSettings() call by the test.
    root->addComponent<LumHost::UI::FontChangeSettingsHolder<Text>>(pairs(kThai, "Main", "MainThai"));
    EXPECT_EQ(fonts().settingsDic().size(), 1u);

    // The brackets make a translated text easy to tell from its key: "greeting_key" becomes
    // "[greeting_key]".
    LumEngine::datastructure::LocalizationKey::setGetFunction(
        [](const std::string& key) { return "[" + key + "]"; });
    const auto holder = child(root, "Greeting");
    // Kept inactive while the text is filled in, because on waking the component takes its text as
    // the key and replaces it with the translation.
    holder->setActive(false);
    const auto localized = holder->addComponent<LumHost::UI::LocalizedText>();
    localized->text = "greeting_key";
    localized->font = Font::create("Main");
    holder->setActive(true);
    // The function is shared by the whole process, so it is cleared as soon as the component has
    // woken and does not reach other tests.
    LumEngine::datastructure::LocalizationKey::setGetFunction({});
    EXPECT_EQ(localized->localizationKey.key, "greeting_key");
    EXPECT_EQ(localized->text, "[greeting_key]");

    fonts().setCurrentLanguage(kThai);
    // Registered as Text, the widget is looked up under typeid(Text), where the pair was filed;
    // settings for LocalizedText would be a separate kind.
    fonts().registerAll<Text, TextWrapper>(*root);  // a LocalizedText is a plain text widget
    settle();
    EXPECT_EQ(localized->font, thaiFont);
}

}  // namespace
