/*
 * Collects text lines in shared state and draws them through a component that is made when needed.
 * Logging and clearing change the list first and then make sure the component exists; onGUI reads
 * the same list on each GUI pass. The lines live outside the component, so they outlast its
 * destruction. DrawBounds is separate and uses neither.
 */
#include "framework/host/debug/GUIDebug.h"

#include "framework/foundation/NoDestructor.h"
#include "platform/DebugDraw.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace LumHost {

namespace {

constexpr std::size_t kLinesBeforeDrop = 20;

struct GuiDebugState {
    std::vector<std::string> mLines;
    std::shared_ptr<GUIDebug> mInstance;
};

GuiDebugState& state() {
    static LumEngine::NoDestructor<GuiDebugState> held;
    return *held;
}

}  // namespace

void GUIDebug::CreateInstance() {
    // Tests that the object still exists, not just that the pointer is set, so a destroyed
    // instance is replaced.
    if (Platform::exists(state().mInstance)) return;
    const auto object = Platform::SceneObject::create("_GUIDebug");
    state().mInstance = object->addComponent<GUIDebug>();
    Platform::Engine::current().scene().keepAcrossLoads(object);
}

void GUIDebug::LogString(const std::string& text) {
    const Platform::Engine* engine = Platform::Engine::tryCurrent();
    if (engine == nullptr || engine->hasQuit()) return;
    auto& lines = state().mLines;
    // The check comes before the append: with 20 lines nothing is dropped and the list grows to
    // 21; with 21 the oldest goes and the new one makes 21 again.
    if (lines.size() > kLinesBeforeDrop) lines.erase(lines.begin());
    lines.push_back(text);
    CreateInstance();
}

void GUIDebug::Clear() {
    state().mLines.clear();
    CreateInstance();
}

void GUIDebug::DrawBounds(const Platform::Bounds& b) {
    const Platform::Vector3 min = b.center - b.extents;
    const Platform::Vector3 max = b.center + b.extents;
    // The depth extent is ignored: centre (0, 0, 5) with extents (1, 2, 3) gives corners from (-1,
    // -2) to (1, 2), all at z 5.
    const float z = b.center.z;
    const Platform::Color red = Platform::Color::red();
    Platform::drawLine({min.x, min.y, z}, {max.x, min.y, z}, red);
    Platform::drawLine({min.x, min.y, z}, {min.x, max.y, z}, red);
    Platform::drawLine({max.x, min.y, z}, {max.x, max.y, z}, red);
    Platform::drawLine({min.x, max.y, z}, {max.x, max.y, z}, red);
}

// Refers to the live list, so later logging or clearing shows through it.
const std::vector<std::string>& GUIDebug::mLines() { return state().mLines; }

std::shared_ptr<GUIDebug> GUIDebug::mInstance() { return state().mInstance; }

void GUIDebug::resetForTests() { state() = GuiDebugState{}; }

void GUIDebug::onGUI() {
    for (const std::string& line : state().mLines) Platform::GuiLayout::label(line);
}

}  // namespace LumHost
