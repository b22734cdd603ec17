#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/foundation/ToText.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/observable/Map.h"

namespace LumTest {

// Whether the shadow also checks the map's enumeration order against the
// order in which the changes arrived (additions at the end, removals closing
// their gap): true for insertion-ordered maps, not for views that order
// their entries otherwise.
enum class MapOrder { Checked, Ignored };

// Replays every change a map reports (single events and batches alike) on a
// shadow copy and, after each notification, checks that the copy equals the
// map: its entries (in order, unless told otherwise), `count`, `containsKey`
// and `get`. A change that does not fit the shadow (an addition of a present
// key, a removal or update of an absent one, an old value that differs from
// the shadow's) is a failure too. Trail: "+k:v", "-k:v", "=k:new<old", and
// "[" ... "]" around a batch.
//
// A batch that removes every entry while the map still holds them all is the
// map's `clear`, which delivers before it empties its storage: the check then
// expects the old content, and the caller checks the end state with `verify`.
template <class K, class V>
class MapShadow {
public:
    using Entry = std::pair<K, V>;

    explicit MapShadow(std::shared_ptr<LumEngine::observable::Map<K, V>> map, MapOrder order = MapOrder::Checked)
        : map_(std::move(map)), order_(order) {
        mirror_ = content();
        registrations_.push_back(map_->onAdded().register_([this](const K& k, const V& v) {
            add(k, v);
            check("onAdded");
        }));
        registrations_.push_back(map_->onRemoved().register_([this](const K& k, const V& v) {
            remove(k, v);
            check("onRemoved");
        }));
        registrations_.push_back(map_->onUpdated().register_([this](const K& k, const V& v, const V& old) {
            update(k, v, old);
            check("onUpdated");
        }));
        registrations_.push_back(map_->onChanged().register_(
            [this](const LumEngine::observable::ChangeListPtr<K, V>& changes) {
                const std::vector<Entry> before = mirror_;
                trail_.push_back("[");
                changes->process([this](const K& k, const V& v) { add(k, v); },
                                 [this](const K& k, const V& v) { remove(k, v); },
                                 [this](const K& k, const V& v, const V& old) { update(k, v, old); });
                trail_.push_back("]");
                ++batches_;
                if (mirror_.empty() && !before.empty() && same(content(), before)) {
                    ++notifications_;  // a clear's batch, ahead of its storage
                    return;
                }
                check("onChanged");
            }));
    }
    MapShadow(const MapShadow&) = delete;
    MapShadow& operator=(const MapShadow&) = delete;

    [[nodiscard]] const std::vector<Entry>& mirror() const noexcept { return mirror_; }
    [[nodiscard]] const std::vector<std::string>& trail() const noexcept { return trail_; }
    [[nodiscard]] int notifications() const noexcept { return notifications_; }
    [[nodiscard]] int batches() const noexcept { return batches_; }
    void clearTrail() { trail_.clear(); }
    // Ends the subscription.
    void stop() { registrations_.clear(); }

    // The map's entries as its enumeration gives them.
    [[nodiscard]] std::vector<Entry> content() const {
        std::vector<Entry> out;
        for (const Entry& entry : *map_) out.push_back(entry);
        return out;
    }

    // Checks the shadow against the map now (after a `clear`, for one).
    void verify() { compare("verify"); }

private:
    [[nodiscard]] typename std::vector<Entry>::iterator find(const K& k) {
        return std::find_if(mirror_.begin(), mirror_.end(), [&](const Entry& e) { return e.first == k; });
    }
    void add(const K& k, const V& v) {
        trail_.push_back("+" + text(k) + ":" + text(v));
        if (find(k) != mirror_.end()) {
            ADD_FAILURE() << "addition of key " << text(k) << " already in the shadow";
            return;
        }
        mirror_.emplace_back(k, v);
    }
    void remove(const K& k, const V& v) {
        trail_.push_back("-" + text(k) + ":" + text(v));
        const auto it = find(k);
        if (it == mirror_.end()) {
            ADD_FAILURE() << "removal of key " << text(k) << " absent from the shadow";
            return;
        }
        if (!(it->second == v)) ADD_FAILURE() << "removal of " << text(k) << " reports " << text(v) << ", shadow holds " << text(it->second);
        mirror_.erase(it);
    }
    void update(const K& k, const V& v, const V& old) {
        trail_.push_back("=" + text(k) + ":" + text(v) + "<" + text(old));
        const auto it = find(k);
        if (it == mirror_.end()) {
            ADD_FAILURE() << "update of key " << text(k) << " absent from the shadow";
            return;
        }
        if (!(it->second == old)) ADD_FAILURE() << "update of " << text(k) << " reports old " << text(old) << ", shadow holds " << text(it->second);
        it->second = v;
    }
    void check(const char* where) {
        ++notifications_;
        compare(where);
    }
    void compare(const char* where) {
        const std::vector<Entry> actual = content();
        if (!same(actual, mirror_)) ADD_FAILURE() << "shadow copy differs from the map's entries after " << where;
        if (map_->count() != static_cast<std::int32_t>(mirror_.size())) {
            ADD_FAILURE() << "count " << map_->count() << " differs from the shadow's " << mirror_.size() << " after " << where;
        }
        for (const Entry& e : mirror_) {
            if (!map_->containsKey(e.first)) {
                ADD_FAILURE() << "containsKey(" << text(e.first) << ") is false after " << where;
            } else if (!(map_->get(e.first) == e.second)) {
                ADD_FAILURE() << "get(" << text(e.first) << ") differs from the shadow after " << where;
            }
        }
    }
    [[nodiscard]] bool same(const std::vector<Entry>& actual, const std::vector<Entry>& expected) const {
        if (actual.size() != expected.size()) return false;
        if (order_ == MapOrder::Checked) return actual == expected;
        return std::all_of(actual.begin(), actual.end(), [&](const Entry& e) {
            return std::find(expected.begin(), expected.end(), e) != expected.end();
        });
    }
    template <class T>
    static std::string text(const T& v) {
        if constexpr (LumEngine::Textual<T>) {
            return LumEngine::toText(v);
        } else {
            return "?";
        }
    }

    std::shared_ptr<LumEngine::observable::Map<K, V>> map_;
    MapOrder order_;
    std::vector<Entry> mirror_;
    std::vector<std::string> trail_;
    std::vector<LumEngine::concurrent::RegistrationPtr> registrations_;
    int notifications_ = 0;
    int batches_ = 0;
};

}  // namespace LumTest
