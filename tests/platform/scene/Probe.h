#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/AnimationCurve.h"
#include "platform/Behaviour.h"
#include "platform/Color.h"
#include "platform/Sprite.h"
#include "platform/reflection/FieldDescriptor.h"

namespace PlatformTest {

struct Stats {
    int lives = 0;
    float speed = 0.0f;
    friend bool operator==(const Stats&, const Stats&) = default;
};
LUM_VALUE_RECORD(Stats, "Stats", "", lives, speed)

// A behaviour with described fields of every kind templates set, writing
// its awake into a trail shared by all probes.
class Probe : public Platform::Behaviour {
public:
    static std::vector<std::string>& trail() {
        static std::vector<std::string> lines;
        return lines;
    }

    int count = 0;
    float speed = 1.0f;
    std::string label;
    Platform::Color tint;
    std::vector<int> ids;
    Stats stats;
    Platform::AnimationCurve curve;
    std::shared_ptr<Platform::SceneObject> target;
    std::shared_ptr<Probe> buddy;
    std::shared_ptr<Platform::Sprite> icon;

protected:
    void awake() override {
        trail().push_back("awake " + name() + " children " + std::to_string(transform()->childCount()));
    }
};
LUM_RECORD(Probe, "Probe", "", count, speed, label, tint, ids, stats, curve, target, buddy, icon)

// A component without a descriptor: copied and made by templates, no fields.
class Marker : public Platform::Component {};

}  // namespace PlatformTest
