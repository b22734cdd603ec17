// Fuzz target for scene templates with every UI component type known: any
// bytes either build a template or are refused with TemplateError; a built
// template copies in full (under an inactive holder, so nothing of it runs)
// and the copy goes again. Each input runs in an engine of its own for one
// frame, so nothing piles up across runs.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "framework/ui/UIComponentTypes.h"
#include "platform/Engine.h"
#include "platform/Instantiate.h"
#include "platform/Object.h"
#include "platform/SceneObject.h"
#include "platform/SceneTemplate.h"
#include "platform/Sprite.h"
#include "platform/TemplateError.h"

namespace {

// An engine for one input, with a sprite and a template that inputs can refer
// to and no resource folder to read. Its end frees every object the input
// made: a long-lived engine keeps the memory of each dropped template until
// its list of templates next compacts, which the leak check takes for memory
// piling up.
struct World {
    World() {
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
void check(World& world, std::string_view text) {
    std::shared_ptr<Platform::SceneObject> built;
    try {
        built = Platform::SceneTemplate::parse(text, world.engine.resources());
    } catch (const Platform::TemplateError&) {
        return;
    }
    if (!built) std::abort();
    const auto copy = Platform::instantiate(built, world.holder->transform(), false);
    if (copy->transform()->childCount() != built->transform()->childCount()) std::abort();
    if (copy->getComponents<Platform::Component>().size() != built->getComponents<Platform::Component>().size())
        std::abort();
    Platform::destroyImmediate(copy);
}

void run(std::string_view text) {
    static const bool typesAdded = (LumHost::UI::addUIComponentTypes(), true);
    (void)typesAdded;
    World world;
    check(world, text);
    world.engine.runFrames(1);
}

}  // namespace

// The component types are added, and one template runs, before the first
// input: what first use makes for good then counts against no input in
// libFuzzer's leak check (the replay makes it on first use instead).
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    run(R"({"name": "warm", "components": [{"type": "Platform.Image", "fields": {"sprite": "Icons/gem"}}]})");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
