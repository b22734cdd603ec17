#pragma once

#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/KeyCode.h"
#include "platform/Touch.h"
#include "platform/Vector3.h"

namespace Platform {

// Keys, mouse buttons and touches as the frame in progress sees them. Tests
// (or the program) script them: key events take effect when the next frame
// begins, so "down" and "up" hold for exactly that frame; touches hold from
// when they are set until they are set again. Main thread only.
class Input {
public:
    [[nodiscard]] bool getKey(KeyCode key) const { return held_.contains(key); }
    [[nodiscard]] bool getKeyDown(KeyCode key) const { return down_.contains(key); }
    [[nodiscard]] bool getKeyUp(KeyCode key) const { return up_.contains(key); }
    // Any key or mouse button held / pressed in this frame.
    [[nodiscard]] bool anyKey() const { return !held_.empty(); }
    [[nodiscard]] bool anyKeyDown() const { return !down_.empty(); }
    // Button 0 to 2 (left, right, middle); false for others.
    [[nodiscard]] bool getMouseButton(int button) const;
    [[nodiscard]] bool getMouseButtonDown(int button) const;
    [[nodiscard]] bool getMouseButtonUp(int button) const;
    // Where the primary pointer (mouse button 0) is, in screen pixels from
    // the bottom left (z is 0); it holds until set again.
    [[nodiscard]] Vector3 mousePosition() const noexcept { return mousePosition_; }
    // Whether the device back key went down in this frame.
    [[nodiscard]] bool backKeyDown() const { return getKeyDown(kBackKey); }

    // The virtual buttons: "Submit" (Return or Space) and "Cancel" (Escape).
    // An unknown name is never held.
    [[nodiscard]] bool getButton(std::string_view name) const { return anyOf(name, &Input::getKey); }
    [[nodiscard]] bool getButtonDown(std::string_view name) const { return anyOf(name, &Input::getKeyDown); }
    [[nodiscard]] bool getButtonUp(std::string_view name) const { return anyOf(name, &Input::getKeyUp); }

    // Whether the program runs on a phone; false at first, set by tests.
    [[nodiscard]] bool isMobilePlatform() const noexcept { return mobilePlatform_; }
    void setMobilePlatform(bool mobile) noexcept { mobilePlatform_ = mobile; }

    [[nodiscard]] int touchCount() const noexcept { return static_cast<int>(touches_.size()); }
    // Throws EngineException for an index outside [0, touchCount).
    [[nodiscard]] const Touch& getTouch(int index) const;
    [[nodiscard]] const std::vector<Touch>& touches() const noexcept { return touches_; }

    // Script hooks. Pressing a held key or releasing a free one changes nothing.
    void pressKey(KeyCode key);
    void releaseKey(KeyCode key);
    // Down (and held) for the next frame, up in the frame after.
    void tapKey(KeyCode key);
    void pressBackKey() { tapKey(kBackKey); }
    void setTouches(std::vector<Touch> touches) { touches_ = std::move(touches); }
    void clearTouches() { touches_.clear(); }
    // Moves the pointer at once (for the frame in progress and the next ones).
    void setMousePosition(float x, float y) noexcept { mousePosition_ = {x, y, 0.0f}; }

private:
    friend class Engine;

    enum class EventKind { Press, Release, Tap };
    struct Event {
        KeyCode key;
        EventKind kind;
    };

    [[nodiscard]] bool anyOf(std::string_view button, bool (Input::*test)(KeyCode) const) const {
        if (button == "Submit") return (this->*test)(KeyCode::Return) || (this->*test)(KeyCode::Space);
        if (button == "Cancel") return (this->*test)(KeyCode::Escape);
        return false;
    }

    void beginFrame();
    void endFrame();
    void apply(const Event& event);

    std::vector<Event> pending_;
    std::vector<KeyCode> releaseNextFrame_;
    std::set<KeyCode> held_;
    std::set<KeyCode> down_;
    std::set<KeyCode> up_;
    std::vector<Touch> touches_;
    Vector3 mousePosition_;
    bool mobilePlatform_ = false;
};

}  // namespace Platform
