#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/StringExtensionMethods.h"
#include "framework/foundation/ToText.h"
#include "platform/Bounds.h"
#include "platform/GuiBehaviour.h"

namespace LumHost {

// A short on-screen log: the last 21 texts given to LogString, drawn as one
// label per line (oldest first) by the one "_GUIDebug" object, which is made
// on demand and kept across scene loads. Also outlines boxes with debug
// lines. Main thread only.
class GUIDebug : public Platform::GuiBehaviour {
public:
    // Makes the "_GUIDebug" object and its component when there is none (or
    // it was destroyed).
    static void CreateInstance();
    // Appends text (dropping the oldest line once 21 are held) and makes
    // sure the instance exists; nothing while no engine runs.
    static void LogString(const std::string& text);
    // LogString of the objects' text forms joined with ", ".
    template <LumEngine::Textual... Ts>
    static void Log(const Ts&... objs) {
        const std::vector<std::string> texts{LumEngine::toText(objs)...};
        LogString(LumEngine::StringExtensionMethods::joinString(texts, ", "));
    }
    // Empties the list and makes sure the instance exists.
    static void Clear();
    // Outlines the box's rectangle in the x-y plane at the depth of its
    // centre with four red debug lines.
    static void DrawBounds(const Platform::Bounds& b);

    [[nodiscard]] static const std::vector<std::string>& mLines();
    [[nodiscard]] static std::shared_ptr<GUIDebug> mInstance();

    // Test only: forgets the lines and the instance.
    static void resetForTests();

protected:
    void onGUI() override;
};

}  // namespace LumHost
