/*
 * Keeps two separate stores behind one mutex: named classes in the order added, and copying data
 * keyed by type. Entries are shared pointers to const data, so a caller can go on using a result
 * after the lock is released.
 */
#include "platform/ComponentFactory.h"

#include <algorithm>
#include <utility>

#include "platform/EngineException.h"

namespace Platform {

namespace detail {

void recordComponentType(ComponentType type) { ComponentFactory::instance().record(std::move(type)); }

}  // namespace detail

ComponentFactory& ComponentFactory::instance() {
    static ComponentFactory factory;
    return factory;
}

void ComponentFactory::record(ComponentType type) {
    const std::scoped_lock lock(mutex_);
    // The first record for a type stays; later ones for the same type are dropped.
    types_.try_emplace(type.type, std::make_shared<const ComponentType>(std::move(type)));
}

void ComponentFactory::addNamed(Named named) {
    const std::scoped_lock lock(mutex_);
    // Name and type must pair one to one. After adding "A" for class X, "A" for X returns quietly,
    // while "A" for Y or "B" for X throws, in each case before the list is touched.
    for (const auto& existing : named_) {
        const bool sameName = existing->name == named.name;
        const bool sameType = existing->type == named.type;
        if (sameName && sameType) return;
        if (sameName) throw EngineException("The component name '" + named.name + "' is taken by another class");
        if (sameType)
            throw EngineException("The component class is already added as '" + existing->name + "', not '" +
                                  named.name + "'");
    }
    named_.push_back(std::make_shared<const Named>(std::move(named)));
}

std::shared_ptr<const ComponentFactory::Named> ComponentFactory::find(std::string_view name) const {
    const std::scoped_lock lock(mutex_);
    // A linear search in the order added; names are unique, so at most one entry matches.
    const auto at = std::find_if(named_.begin(), named_.end(), [name](const auto& n) { return n->name == name; });
    return at == named_.end() ? nullptr : *at;
}

std::shared_ptr<const ComponentType> ComponentFactory::typeOf(std::type_index type) const {
    const std::scoped_lock lock(mutex_);
    const auto at = types_.find(type);
    return at == types_.end() ? nullptr : at->second;
}

std::vector<std::string> ComponentFactory::names() const {
    const std::scoped_lock lock(mutex_);
    std::vector<std::string> names;
    for (const auto& n : named_) names.push_back(n->name);
    return names;
}

}  // namespace Platform
