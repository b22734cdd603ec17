#pragma once

#include <string>
#include <vector>

#include "framework/ui/input/IAudioManager.h"

namespace UiTest {

// A UI sound sink that remembers the ids it was asked to play, in order.
class RecordingAudioManager : public LumHost::UI::IAudioManager {
public:
    void playOneShot(const std::string& eventId) override { played.push_back(eventId); }

    std::vector<std::string> played;
};

}  // namespace UiTest
