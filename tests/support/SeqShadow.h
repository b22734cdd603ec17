/*
 * Checks that the events of an observable sequence are enough to rebuild it. The constructor
 * copies the current content and subscribes to the three single events and the batch event; each
 * handler applies what it is told to the copy, and then compares the copy with the sequence
 * itself. A difference or an index out of range is reported as a non-fatal test failure, so the
 * test runs on and can still read the trail and the counters.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/ToText.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/observable/Seq.h"

namespace LumTest {

// Replays every change a sequence reports (single events and batches alike)
// on a shadow copy, and after each notification checks that the copy equals
// the sequence. Records a trail of what it saw: "+0:a", "-2:c", "=1:x<y", and
// "[" ... "]" around a batch.
template <class T>
class SeqShadow {
public:
    explicit SeqShadow(std::shared_ptr<LumEngine::observable::Seq<T>> seq) : seq_(std::move(seq)) {
        // The copy is taken before any handler is registered, so content already there leaves no
        // trail and counts as no notification.
        for (std::int32_t i = 0; i < seq_->count(); ++i) mirror_.push_back(seq_->get(i));
        registrations_.push_back(seq_->onAdded().register_([this](std::int32_t i, const T& v) {
            add(i, v);
            check("onAdded");
        }));
        registrations_.push_back(seq_->onRemoved().register_([this](std::int32_t i, const T& v) {
            remove(i, v);
            check("onRemoved");
        }));
        registrations_.push_back(seq_->onUpdated().register_([this](std::int32_t i, const T& v, const T& old) {
            update(i, v, old);
            check("onUpdated");
        }));
        registrations_.push_back(seq_->onChanged().register_(
            [this](const LumEngine::observable::ChangeListPtr<std::int32_t, T>& changes) {
                trail_.push_back("[");
                // The comparison waits for the end of the batch: between two changes the copy
                // holds only part of what the batch reports.
                changes->process([this](std::int32_t i, const T& v) { add(i, v); },
                                 [this](std::int32_t i, const T& v) { remove(i, v); },
                                 [this](std::int32_t i, const T& v, const T& old) { update(i, v, old); });
                trail_.push_back("]");
                ++batches_;
                check("onChanged");
            }));
    }
    // The registered handlers hold this object's address, so a copy would leave them writing to
    // the original.
    SeqShadow(const SeqShadow&) = delete;
    SeqShadow& operator=(const SeqShadow&) = delete;

    [[nodiscard]] const std::vector<T>& mirror() const noexcept { return mirror_; }
    [[nodiscard]] const std::vector<std::string>& trail() const noexcept { return trail_; }
    // A batch counts once here, however many changes it carries, and once more in batches().
    [[nodiscard]] int notifications() const noexcept { return notifications_; }
    [[nodiscard]] int batches() const noexcept { return batches_; }
    void clearTrail() { trail_.clear(); }
    // Ends the subscription.
    void stop() { registrations_.clear(); }

    // The sequence's current content, read through its indexer.
    [[nodiscard]] std::vector<T> content() const {
        std::vector<T> out;
        for (std::int32_t i = 0; i < seq_->count(); ++i) out.push_back(seq_->get(i));
        return out;
    }

private:
    void add(std::int32_t i, const T& v) {
        trail_.push_back("+" + std::to_string(i) + ":" + text(v));
        // An index equal to the size is an append: with two elements, 0 to 2 are accepted here,
        // but only 0 and 1 for a removal or an update. The trail is written first, so a refused
        // change still shows in it.
        if (i < 0 || i > static_cast<std::int32_t>(mirror_.size())) {
            ADD_FAILURE() << "addition at " << i << " outside the shadow of size " << mirror_.size();
            return;
        }
        mirror_.insert(mirror_.begin() + i, v);
    }
    void remove(std::int32_t i, const T& v) {
        trail_.push_back("-" + std::to_string(i) + ":" + text(v));
        if (i < 0 || i >= static_cast<std::int32_t>(mirror_.size())) {
            ADD_FAILURE() << "removal at " << i << " outside the shadow of size " << mirror_.size();
            return;
        }
        // Erases by index alone; the reported value goes only to the trail.
        mirror_.erase(mirror_.begin() + i);
    }
    void update(std::int32_t i, const T& v, const T& old) {
        trail_.push_back("=" + std::to_string(i) + ":" + text(v) + "<" + text(old));
        if (i < 0 || i >= static_cast<std::int32_t>(mirror_.size())) {
            ADD_FAILURE() << "update at " << i << " outside the shadow of size " << mirror_.size();
            return;
        }
        mirror_[static_cast<std::size_t>(i)] = v;
    }
    void check(const char* where) {
        ++notifications_;
        // Compares whole contents, so T needs an operator== but need not be printable.
        if (!(content() == mirror_)) ADD_FAILURE() << "shadow copy differs from the sequence after " << where;
    }
    static std::string text(const T& v) {
        if constexpr (LumEngine::Textual<T>) {
            return LumEngine::toText(v);
        } else {
            // Types without a text form still leave the kind and index of the change in the trail,
            // as in "+0:?".
            return "?";
        }
    }

    std::shared_ptr<LumEngine::observable::Seq<T>> seq_;
    std::vector<T> mirror_;
    std::vector<std::string> trail_;
    // Declared after the copy and the trail, so it is destroyed before them.
    std::vector<LumEngine::concurrent::RegistrationPtr> registrations_;
    int notifications_ = 0;
    int batches_ = 0;
};

}  // namespace LumTest
