// Fuzz target for scene templates with every UI component type known: any
// bytes either build a template or are refused with TemplateError; a built
// template copies in full (under an inactive holder, so nothing of it runs)
// and the copy goes again. One frame per input lets the engine drop what the
// input left behind, so nothing piles up across runs.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "framework/foundation/NoDestructor.h"
#include "framework/ui/UIComponentTypes.h"
#include "platform/Engine.h"
#include "platform/Instantiate.h"
#include "platform/Object.h"
#include "platform/SceneObject.h"
#include "platform/SceneTemplate.h"
#include "platform/Sprite.h"
#include "platform/TemplateError.h"

namespace {

// One engine for the whole run, with a sprite and a template that inputs can
// refer to and no resource folder to read.
struct Setup {
    Setup() {
        LumHost::UI::addUIComponentTypes();
        auto& resources = engine.resources();
        resources.setRoot(std::filesystem::temp_directory_path() / "tolvenar-fuzz-no-resources");
        resources.add("Icons/gem", Platform::Sprite::create("gem", nullptr));
        resources.add("UI/Bag/bag_item",
                      Platform::SceneTemplate::parse(R"({"name": "bag_item", "components": [{"type": "Platform.Image"}]})",
                                                     resources));
        holder->setActive(false);
    }

    Platform::Engine engine;
    std::shared_ptr<Platform::SceneObject> holder = Platform::SceneObject::create("Holder");
};

// The property for one input; the objects it made are gone or destroyed on return.
void check(Setup& setup, std::string_view text) {
    std::shared_ptr<Platform::SceneObject> built;
    try {
        built = Platform::SceneTemplate::parse(text, setup.engine.resources());
    } catch (const Platform::TemplateError&) {
        return;
    }
    if (!built) std::abort();
    const auto copy = Platform::instantiate(built, setup.holder->transform(), false);
    if (copy->transform()->childCount() != built->transform()->childCount()) std::abort();
    if (copy->getComponents<Platform::Component>().size() != built->getComponents<Platform::Component>().size())
        std::abort();
    Platform::destroyImmediate(copy);
}

Setup& setup() {
    static LumEngine::NoDestructor<Setup> instance;
    return *instance;
}

}  // namespace

// Made before the first input, so that libFuzzer's leak check sees only what
// inputs leave behind (the replay makes it on first use instead).
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    (void)setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    check(setup(), std::string_view(reinterpret_cast<const char*>(data), size));
    setup().engine.runFrames(1);
    return 0;
}
