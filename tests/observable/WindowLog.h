/*
 * Test helper that flattens the events of a sequence and of its range control into one list of
 * strings, so a single comparison covers the order across both. The constructor registers the
 * handlers, and each event then appends to `trail`. Registrations are kept for the lifetime of the
 * log.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/ToText.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/observable/Range.h"
#include "framework/observable/Seq.h"

namespace LumTest {

// Writes every event of a window, in the order heard, into one trail: "+i:v",
// "-i:v", "=i:new<old", "[" and "]" around a batch, "max" for
// `onMaxChanged`, "range" for `onRangeChanged`.
template <class V>
class WindowLog {
public:
    WindowLog(const LumEngine::observable::Seq<V>& seq, LumEngine::observable::RangeControl& control) {
        using LumEngine::toText;
        regs_.push_back(seq.onAdded().register_(
            [this](std::int32_t i, const V& v) { trail.push_back("+" + std::to_string(i) + ":" + toText(v)); }));
        regs_.push_back(seq.onRemoved().register_(
            [this](std::int32_t i, const V& v) { trail.push_back("-" + std::to_string(i) + ":" + toText(v)); }));
        regs_.push_back(seq.onUpdated().register_([this](std::int32_t i, const V& v, const V& old) {
            // An update at index 0 from 4 to 5 is written as "=0:5<4".
            trail.push_back("=" + std::to_string(i) + ":" + toText(v) + "<" + toText(old));
        }));
        regs_.push_back(seq.onChanged().register_(
            [this](const LumEngine::observable::ChangeListPtr<std::int32_t, V>& changes) {
                // The brackets are written even for a batch without entries. One addition of 7 at
                // index 2 gives "[", "+2:7", "]".
                trail.push_back("[");
                changes->process(
                    [this](std::int32_t i, const V& v) { trail.push_back("+" + std::to_string(i) + ":" + toText(v)); },
                    [this](std::int32_t i, const V& v) { trail.push_back("-" + std::to_string(i) + ":" + toText(v)); },
                    [this](std::int32_t i, const V& v, const V& old) {
                        trail.push_back("=" + std::to_string(i) + ":" + toText(v) + "<" + toText(old));
                    });
                trail.push_back("]");
            }));
        regs_.push_back(control.onMaxChanged().register_([this] { trail.push_back("max"); }));
        regs_.push_back(control.onRangeChanged().register_([this] { trail.push_back("range"); }));
    }
    // The handlers hold `this`, so a copy would own registrations that still write into the
    // original's trail.
    WindowLog(const WindowLog&) = delete;
    WindowLog& operator=(const WindowLog&) = delete;

    std::vector<std::string> trail;

private:
    // Declared after `trail` and therefore destroyed first, so the handles are given up while the
    // list they write to still exists.
    std::vector<LumEngine::concurrent::RegistrationPtr> regs_;
};

}  // namespace LumTest
