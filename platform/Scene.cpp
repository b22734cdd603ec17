/*
 * Keeps the object tree and calls the behaviours' hooks in order as objects are activated, moved
 * and destroyed. Attaching, activating and enabling lead through wakeAndEnable to goLive, which
 * queues the start hook; runPendingStarts calls it and puts the behaviour on its tick lists. Those
 * lists are sorted by attach order, and a behaviour that leaves one turns its entry into a
 * tombstone, so that walks in progress keep their place until compact runs. Hooks may change the
 * tree at any point, which is why loops here work on copies or check the state again.
 */
#include "platform/Scene.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/EngineException.h"
#include "platform/SceneObject.h"

namespace Platform {

namespace {

// The object must already be owned by a shared_ptr.
std::shared_ptr<SceneObject> shared(SceneObject& object) {
    return std::static_pointer_cast<SceneObject>(object.shared_from_this());
}

}  // namespace

// A snapshot with owning pointers: hooks may add or remove components while a caller loops over
// it. One added meanwhile is not in the snapshot, but attach wakes it itself.
std::vector<std::shared_ptr<Behaviour>> Scene::behavioursOf(const SceneObject& object) {
    std::vector<std::shared_ptr<Behaviour>> found;
    for (const auto& c : object.components())
        if (c->isBehaviour_) found.push_back(std::static_pointer_cast<Behaviour>(c));
    return found;
}

Scene::Scene(Engine& engine) : engine_(engine) {}

Scene::~Scene() = default;

// Hooks run through here so that an exception from one behaviour is logged against it and the
// others still get their turn.
template <class Fn>
void Scene::call(Behaviour& behaviour, Fn fn) {
    try {
        fn();
    } catch (...) {
        engine_.log().logException(std::current_exception(), &behaviour);
    }
}

void Scene::addRoot(const std::shared_ptr<SceneObject>& object) { roots_.push_back(object); }

void Scene::keepAcrossLoads(const std::shared_ptr<SceneObject>& root) {
    if (!exists(root)) return;
    if (root->transform()->parent()) {
        engine_.log().logWarning("keepAcrossLoads only works for root objects", root.get());
        return;
    }
    // Just a mark, read by loadEmpty; descendants stay because their root does.
    root->keptAcrossLoads_ = true;
}

void Scene::loadEmpty() {
    // Works on a copy because destroyObject takes roots out of roots_. The destroyed check matters
    // when a hook of one root destroys a later one.
    for (const auto& root : std::vector<std::shared_ptr<SceneObject>>(roots_))
        if (!root->destroyed() && !root->keptAcrossLoads_) destroyObject(*root);
}

void Scene::attach(SceneObject& object, const std::shared_ptr<Component>& component) {
    if (object.destroyed())
        throw MissingReferenceException("Cannot add a component to the destroyed object '" + object.name() + "'");
    // destroyComponent leaves attached_ set, so a removed component cannot be attached again.
    if (component->attached_) throw EngineException("A component belongs to one object only");
    // The owner is set before any hook runs, so awake can already reach its object.
    component->owner_ = shared(object);
    component->attached_ = true;
    object.components_.push_back(component);
    if (!component->isBehaviour_) return;
    auto& behaviour = static_cast<Behaviour&>(*component);
    // The growing number fixes the place in the tick lists: behaviours attached earlier tick
    // earlier.
    behaviour.tickOrder_ = nextOrder_++;
    if (object.activeInHierarchy()) wakeAndEnable(behaviour);
}

// Callers take activeBefore ahead of their change, and only a change in effective activity runs
// hooks. Switching on a child below an inactive parent is false before and after, so nothing
// happens yet.
void Scene::activityChanged(SceneObject& object, bool activeBefore) {
    const bool after = object.activeInHierarchy();
    if (activeBefore == after) return;
    if (after) {
        activated(object);
    } else {
        deactivated(object);
    }
}

void Scene::setActive(SceneObject& object, bool active) {
    if (object.destroyed())
        throw MissingReferenceException("Cannot change the destroyed object '" + object.name() + "'");
    if (object.activeSelf_ == active) return;
    const bool before = object.activeInHierarchy();
    object.activeSelf_ = active;
    activityChanged(object, before);
}

void Scene::setEnabled(Behaviour& behaviour, bool enabled) {
    if (behaviour.enabled_ == enabled) return;
    behaviour.enabled_ = enabled;
    const auto owner = behaviour.sceneObject();
    // On an inactive object just the flag is kept; wakeAndEnable reads it when the object is
    // activated.
    if (behaviour.destroyed() || !owner || !owner->activeInHierarchy()) return;
    if (enabled) {
        wakeAndEnable(behaviour);
    } else if (behaviour.live_) {
        // Disabling leaves the behaviour's routines running; deactivating the object is what stops
        // them.
        goDead(behaviour);
    }
}

void Scene::reparent(SceneObject& object, const std::shared_ptr<SceneObject>& parent) {
    if (object.destroyed())
        throw MissingReferenceException("Cannot move the destroyed object '" + object.name() + "'");
    if (parent && parent->destroyed())
        throw MissingReferenceException("Cannot move an object under the destroyed object '" + parent->name() + "'");
    const auto current = object.transform_->parent_.lock();
    if (current == parent) return;
    // Walks up from the new parent, itself included. With A above B above C, moving A under C
    // meets C, B and then A, and throws before anything has changed.
    for (auto above = parent; above; above = above->transform_->parent_.lock())
        if (above.get() == &object) throw EngineException("An object cannot become a child of itself or of its descendants");

    // detach drops the pointer by which the parent or roots_ owns the object; this one keeps it
    // alive until it is linked again.
    const auto self = shared(object);
    const bool before = object.activeInHierarchy();
    detach(object);
    if (parent) {
        parent->transform_->children_.push_back(self);
        object.transform_->parent_ = parent;
    } else if (!object.template_) {
        roots_.push_back(self);
    }
    // Comes last so that hooks see the finished tree.
    activityChanged(object, before);
}

void Scene::adopt(const std::shared_ptr<SceneObject>& templateRoot, const std::shared_ptr<SceneObject>& parent) {
    SceneObject& object = *templateRoot;
    if (object.transform_->parent_.lock()) throw EngineException("Only a template root can be brought into the scene");
    if (parent && parent->destroyed())
        throw MissingReferenceException("Cannot move an object under the destroyed object '" + parent->name() + "'");
    // Taken while the template mark is still set and no parent is linked, so that a change in
    // activity from either reaches activityChanged.
    const bool before = object.activeInHierarchy();
    object.template_ = false;
    if (parent) {
        parent->transform_->children_.push_back(templateRoot);
        object.transform_->parent_ = parent;
    } else {
        roots_.push_back(templateRoot);
    }
    activityChanged(object, before);
}

// Afterwards neither a parent nor roots_ owns the object, so callers must hold a pointer to it.
// For an object in neither place this changes nothing.
void Scene::detach(SceneObject& object) {
    const auto isThis = [&object](const std::shared_ptr<SceneObject>& o) { return o.get() == &object; };
    if (const auto parent = object.transform_->parent_.lock()) {
        std::erase_if(parent->transform_->children_, isThis);
    } else {
        std::erase_if(roots_, isThis);
    }
    object.transform_->parent_.reset();
}

// Runs the object's own behaviours before its children, depth first, so a parent is awake before
// its descendants.
void Scene::activated(SceneObject& object) {
    for (const auto& behaviour : behavioursOf(object)) {
        if (!object.activeInHierarchy()) return;  // a hook deactivated it again
        if (!behaviour->destroyed()) wakeAndEnable(*behaviour);
    }
    // A child switched off itself stays off. Activity is checked again because the hooks of an
    // earlier sibling may have switched this branch off.
    for (const auto& child : std::vector<std::shared_ptr<SceneObject>>(object.transform_->children_))
        if (child->activeSelf_ && child->activeInHierarchy()) activated(*child);
}

void Scene::deactivated(SceneObject& object) {
    for (const auto& behaviour : behavioursOf(object)) {
        if (behaviour->live_) goDead(*behaviour);
        // Done for behaviours that are not live too, since a disabled one may still have routines.
        engine_.routines().stopAll(*behaviour);
    }
    // Children with their own flag off were inactive already and had their hooks then.
    for (const auto& child : std::vector<std::shared_ptr<SceneObject>>(object.transform_->children_))
        if (child->activeSelf_) deactivated(*child);
}

void Scene::wakeAndEnable(Behaviour& behaviour) {
    // Awake runs once, even on a disabled behaviour. The flag is set first so that an awake that
    // toggles its own object does not come back in here.
    if (!behaviour.awoken_) {
        behaviour.awoken_ = true;
        call(behaviour, [&behaviour] { behaviour.awake(); });
    }
    // All of this is checked after awake, which may have disabled or destroyed the behaviour or
    // already made it live.
    if (behaviour.enabled_ && !behaviour.live_ && !behaviour.destroyed() && behaviour.isActiveAndEnabled())
        goLive(behaviour);
}

void Scene::goLive(Behaviour& behaviour) {
    // Set, and the lists updated, before onEnable: if that hook disables the behaviour again,
    // setEnabled finds it live and undoes it properly.
    behaviour.live_ = true;
    // startQueued_ keeps a behaviour toggled several times before its start to one entry in the
    // queue.
    if (!behaviour.started_ && !behaviour.startQueued_) {
        behaviour.startQueued_ = true;
        pendingStarts_.push_back(behaviour.selfAs<Behaviour>());
    }
    retick(behaviour);
    call(behaviour, [&behaviour] { behaviour.onEnable(); });
}

void Scene::goDead(Behaviour& behaviour) {
    behaviour.live_ = false;
    retick(behaviour);
    call(behaviour, [&behaviour] { behaviour.onDisable(); });
}

void Scene::runPendingStarts() {
    while (!pendingStarts_.empty()) {
        // Takes the whole batch out first. Start hooks that bring up further behaviours fill the
        // emptied queue, and the outer loop runs until none are left.
        for (const auto& weak : std::exchange(pendingStarts_, {})) {
            const auto behaviour = weak.lock();
            if (!behaviour) continue;
            // Cleared before the checks, so a behaviour skipped for not being live can be queued
            // again by goLive.
            behaviour->startQueued_ = false;
            if (behaviour->destroyed() || behaviour->started_ || !behaviour->live_) continue;  // queued again when enabled
            // Set before the hook, so a start that throws still counts as done and is not
            // repeated.
            behaviour->started_ = true;
            retick(*behaviour);
            call(*behaviour, [&behaviour] { behaviour->start(); });
        }
    }
}

// Brings list membership in line with the flags, and can be called after any change to them. The
// live list takes every live behaviour; the others also need start to have begun and the hook's
// bit in skipsHooks_ to be clear.
void Scene::retick(Behaviour& behaviour) {
    const bool live = behaviour.live_ && !behaviour.destroyed();
    const bool ticks = live && behaviour.started_;
    for (std::size_t list = 0; list < tickListCount; ++list) {
        const bool wanted = list == liveList ? live : ticks && (behaviour.skipsHooks_ & (1u << list)) == 0;
        const bool listed = behaviour.tickSlots_[list] >= 0;
        if (wanted && !listed) {
            enlist(behaviour, static_cast<TickList>(list));
        } else if (!wanted && listed) {
            delist(behaviour, static_cast<TickList>(list));
        }
    }
}

void Scene::enlist(Behaviour& behaviour, TickList list) {
    Ticking& ticking = ticking_[list];
    auto& entries = ticking.entries;
    const std::uint64_t order = behaviour.tickOrder_;
    std::size_t at = entries.size();
    if (entries.empty() || entries.back().order < order) {
        entries.push_back({&behaviour, order});  // the usual case: the newest
    } else {
        // The last order is not below the new one, so the search finds an entry and at is a valid
        // index. Tombstones keep their order, which keeps the list searchable.
        at = static_cast<std::size_t>(
            std::lower_bound(entries.begin(), entries.end(), order,
                             [](const TickEntry& entry, std::uint64_t o) { return entry.order < o; }) -
            entries.begin());
        if (entries[at].order == order) {
            entries[at].behaviour = &behaviour;  // its own tombstone
            --ticking.tombstones;
        } else if (ticking.cursors.empty() && at > 0 && entries[at - 1].behaviour == nullptr) {
            // Reusing it saves moving the rest. With a tombstone of order 3 followed by 9, a new 5
            // takes the tombstone's place and the order still rises.
            --at;  // a tombstone just before its place (no walk to keep in step)
            entries[at] = {&behaviour, order};
            --ticking.tombstones;
        } else {
            // Later entries move up by one, so their stored slots must follow. A walk at index 4
            // with an insertion at 2 goes to 5, and so does not call the same behaviour twice.
            entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(at), TickEntry{&behaviour, order});
            for (std::size_t i = at + 1; i < entries.size(); ++i)
                if (Behaviour* const moved = entries[i].behaviour) moved->tickSlots_[list] = static_cast<std::int32_t>(i);
            // A walk past this place goes on with the behaviour it was at.
            for (std::size_t* const cursor : ticking.cursors)
                if (at <= *cursor) ++*cursor;
        }
    }
    behaviour.tickSlots_[list] = static_cast<std::int32_t>(at);
}

void Scene::delist(Behaviour& behaviour, TickList list) {
    auto& slot = behaviour.tickSlots_[list];
    if (slot < 0) return;
    Ticking& ticking = ticking_[list];
    // The entry is emptied, not erased, so the slots of other behaviours and the cursors of walks
    // stay right.
    ticking.entries[static_cast<std::size_t>(slot)].behaviour = nullptr;
    ++ticking.tombstones;
    slot = -1;
    if (walks_ > 0) {
        // Keeps the behaviour alive while its own hook may still be running. The lock gives
        // nothing when it is already being destructed.
        if (auto self = behaviour.weak_from_this().lock())
            heldDuringWalk_.push_back(std::static_pointer_cast<Behaviour>(std::move(self)));
    }
}

void Scene::delistAll(Behaviour& behaviour) {
    for (std::size_t list = 0; list < tickListCount; ++list) delist(behaviour, static_cast<TickList>(list));
}

template <class Fn>
void Scene::walk(TickList list, Fn fn) {
    Ticking& ticking = ticking_[list];
    std::size_t at = 0;
    // Registered so that enlist can shift it. Walks may nest, and the last one begun is the first
    // to leave, hence the pop_back.
    ticking.cursors.push_back(&at);
    ++walks_;
    // A destructor does the cleanup so that it also happens when fn throws. Only the outermost
    // walk lets go of the held behaviours.
    struct End {
        Scene& scene;
        Ticking& ticking;
        ~End() {
            ticking.cursors.pop_back();
            if (--scene.walks_ == 0) {
                const auto held = std::exchange(scene.heldDuringWalk_, {});  // released after the walk
            }
        }
    } end{*this, ticking};
    // The size is read anew each step, so behaviours enlisted past the cursor are reached in this
    // same walk.
    for (; at < ticking.entries.size(); ++at) {
        Behaviour* const behaviour = ticking.entries[at].behaviour;
        if (behaviour == nullptr || behaviour->destroyed()) continue;
        fn(*behaviour);
    }
}

void Scene::forEachTicking(TickList list) {
    const auto tick = [this](TickList which, auto hook) {
        walk(which, [this, which, hook](Behaviour& behaviour) {
            call(behaviour, [&behaviour, hook] { hook(behaviour); });
            // Behaviour's own version ran: the class does not override it.
            if ((behaviour.skipsHooks_ & (1u << which)) != 0) delist(behaviour, which);
        });
    };
    switch (list) {
        case fixedUpdateList:
            tick(fixedUpdateList, [](Behaviour& behaviour) { behaviour.fixedUpdate(); });
            break;
        case updateList:
            tick(updateList, [](Behaviour& behaviour) { behaviour.update(); });
            break;
        case lateUpdateList:
            tick(lateUpdateList, [](Behaviour& behaviour) { behaviour.lateUpdate(); });
            break;
        default:
            break;
    }
}

// Reaches live behaviours whose start has not run yet as well.
void Scene::forEachLive(const std::function<void(Behaviour&)>& fn) {
    walk(liveList, [this, &fn](Behaviour& behaviour) { call(behaviour, [&] { fn(behaviour); }); });
}

namespace {
// A list is compacted once at least this many of its entries, and half of
// them, are tombstones: until then a behaviour coming back (a pooled object
// taken out again) finds its own tombstone and nothing moves.
constexpr std::size_t kCompactTombstones = 8;

// 8 tombstones among 16 entries are enough, 8 among 17 are not, and 7 never are, however short the
// list.
bool worthCompacting(std::size_t tombstones, std::size_t entries) {
    return tombstones >= kCompactTombstones && tombstones * 2 >= entries;
}
}  // namespace

bool Scene::needsCompact() const noexcept {
    for (const auto& ticking : ticking_)
        if (worthCompacting(ticking.tombstones, ticking.entries.size())) return true;
    return false;
}

void Scene::compact() {
    for (std::size_t list = 0; list < tickListCount; ++list) {
        Ticking& ticking = ticking_[list];
        // A list being walked is left alone, since moving its entries would put the cursors out of
        // step.
        if (!ticking.cursors.empty() || !worthCompacting(ticking.tombstones, ticking.entries.size())) continue;
        // Packs in place: kept never passes the entry being read, so nothing unread is overwritten
        // and the order stays.
        std::size_t kept = 0;
        for (const TickEntry& entry : ticking.entries) {
            if (entry.behaviour == nullptr) continue;
            entry.behaviour->tickSlots_[list] = static_cast<std::int32_t>(kept);
            ticking.entries[kept++] = entry;
        }
        ticking.entries.resize(kept);
        ticking.tombstones = 0;
    }
}

// Slots are reset along with the lists; a behaviour that outlives this would otherwise point into
// an emptied list at its next delist.
void Scene::clearTicking() {
    for (std::size_t list = 0; list < tickListCount; ++list) {
        Ticking& ticking = ticking_[list];
        for (const TickEntry& entry : ticking.entries)
            if (entry.behaviour != nullptr) entry.behaviour->tickSlots_[list] = -1;
        ticking.entries.clear();
        ticking.tombstones = 0;
    }
}

void Scene::queueDestroy(const std::shared_ptr<Object>& object) {
    // The flag keeps an object queued twice to one entry.
    if (!exists(object) || object->destroyQueued_) return;
    if (std::dynamic_pointer_cast<Transform>(object))
        throw EngineException("A transform cannot be destroyed; destroy its scene object instead");
    object->destroyQueued_ = true;
    pendingDestroys_.push_back(object);
}

void Scene::processDestroys() {
    // Objects queued by hooks during the pass are appended and destroyed in the same pass.
    for (std::size_t i = 0; i < pendingDestroys_.size(); ++i) {
        const auto object = pendingDestroys_[i];  // the list may grow meanwhile
        destroyNow(object);
    }
    pendingDestroys_.clear();
}

void Scene::destroyNow(const std::shared_ptr<Object>& object) {
    // A queued object may already have gone with its parent.
    if (!exists(object)) return;
    if (const auto sceneObject = std::dynamic_pointer_cast<SceneObject>(object)) {
        destroyObject(*sceneObject);
    } else if (const auto component = std::dynamic_pointer_cast<Component>(object)) {
        if (std::dynamic_pointer_cast<Transform>(component))
            throw EngineException("A transform cannot be destroyed; destroy its scene object instead");
        destroyComponent(*component);
    } else {
        object->destroyed_ = true;  // an asset: nothing else to tear down
    }
}

void Scene::destroyObject(SceneObject& object) {
    std::vector<std::shared_ptr<SceneObject>> subtree;
    const auto gather = [&subtree](const auto& self, const std::shared_ptr<SceneObject>& o) -> void {
        subtree.push_back(o);
        for (const auto& child : o->transform_->children_) self(self, child);
    };
    gather(gather, shared(object));

    // Three full passes over the subtree: every onDisable, then the routines, then every
    // onDestroy. Nothing is unlinked or marked until they are over, so the hooks still find the
    // whole tree.
    for (const auto& o : subtree)
        for (const auto& behaviour : behavioursOf(*o))
            if (behaviour->live_) goDead(*behaviour);
    for (const auto& o : subtree)
        for (const auto& behaviour : behavioursOf(*o)) engine_.routines().stopAll(*behaviour);
    for (const auto& o : subtree)
        for (const auto& behaviour : behavioursOf(*o))
            if (behaviour->awoken_ && !behaviour->destroyed()) call(*behaviour, [&behaviour] { behaviour->onDestroy(); });

    // Just the top is unlinked; the objects below keep their links to one another.
    detach(object);
    for (const auto& o : subtree) {
        o->destroyed_ = true;
        for (const auto& c : o->components_) {
            c->destroyed_ = true;
            if (c->isBehaviour_) retick(static_cast<Behaviour&>(*c));  // off every list, even if a hook revived it
        }
        // Components may hold their own tree (fields referring to ancestors):
        // letting go of them here is what frees such a tree.
        o->components_.resize(1);
    }
}

void Scene::destroyComponent(Component& component) {
    Behaviour* const behaviour = component.isBehaviour_ ? static_cast<Behaviour*>(&component) : nullptr;
    if (behaviour) {
        if (behaviour->live_) goDead(*behaviour);
        engine_.routines().stopAll(*behaviour);
        if (behaviour->awoken_) call(*behaviour, [behaviour] { behaviour->onDestroy(); });
    }
    // Must come before retick, which reads it to take the behaviour off every list.
    component.destroyed_ = true;
    if (behaviour) retick(*behaviour);
    if (const auto owner = component.sceneObject())
        std::erase_if(owner->components_, [&component](const std::shared_ptr<Component>& c) { return c.get() == &component; });
}

void Scene::addTemplate(const std::shared_ptr<SceneObject>& object) {
    // Expired entries are swept only when the list reaches its limit, which keeps adding cheap. If
    // 100 survive, the next sweep is at 200; if 10 survive, at 64.
    if (templates_.size() >= templatesCompactAt_) {
        std::erase_if(templates_, [](const std::weak_ptr<SceneObject>& weak) { return weak.expired(); });
        templatesCompactAt_ = std::max<std::size_t>(64, templates_.size() * 2);
    }
    templates_.push_back(object);
}

void Scene::destroyAll() {
    // Takes the front anew each time because hooks may add roots. Erasing it afterwards makes sure
    // that the loop moves on.
    while (!roots_.empty()) {
        const auto root = roots_.front();
        destroyObject(*root);
        std::erase(roots_, root);  // in case a hook kept it
    }
    for (const auto& weak : std::exchange(templates_, {})) {
        const auto object = weak.lock();
        // Only template roots are destroyed here: their descendants go with them, and adopted ones
        // have lost the template mark.
        if (object && !object->destroyed() && object->isTemplate() && !object->transform()->parent()) destroyObject(*object);
    }
    // Whatever the hooks queued meanwhile is dropped without being run.
    pendingDestroys_.clear();
    pendingStarts_.clear();
    clearTicking();
}

}  // namespace Platform
