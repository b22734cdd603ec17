#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/Component.h"
#include "platform/ComponentType.h"
#include "platform/TemplateField.h"
#include "platform/Transform.h"

namespace Platform {

// The component classes templates can name. A class is added once under a
// name (by default its descriptor's class name); a template's component
// {"type": name, "fields": {...}} is made with its default constructor and
// its fields are set through its descriptor (LUM_RECORD; fields not given
// keep their defaults). Also the store of what `instantiate` needs to copy
// any component class (ComponentType). Process-wide; any thread.
class ComponentFactory {
public:
    using ReadFields = std::function<void(const nlohmann::json& fields, Component& target, const TemplateReader& reader)>;

    struct Named {
        std::string name;
        std::type_index type;
        std::function<std::shared_ptr<Component>()> create;
        ReadFields readFields;
    };

    [[nodiscard]] static ComponentFactory& instance();

    // Adds T under name. Adding the same class under the same name again
    // changes nothing; a name taken by another class, or a second name for
    // the class, throws EngineException.
    template <std::derived_from<Component> T>
        requires(std::is_default_constructible_v<T> && !std::same_as<T, Transform>)
    void add(std::string name) {
        detail::noteComponentType<T>();
        ReadFields read;
        if constexpr (DescribedRecord<T>) {
            read = [](const nlohmann::json& fields, Component& target, const TemplateReader& reader) {
                detail::readFields(fields, static_cast<T&>(target), reader);
            };
        } else {
            read = [](const nlohmann::json& fields, Component&, const TemplateReader&) {
                if (!fields.empty()) throw TemplateError("the component type has no settable fields");
            };
        }
        addNamed(Named{std::move(name), typeid(T), [] { return std::static_pointer_cast<Component>(std::make_shared<T>()); },
                       std::move(read)});
    }
    // Adds T under its descriptor's class name.
    template <std::derived_from<Component> T>
        requires(DescribedRecord<T> && std::is_default_constructible_v<T>)
    void add() {
        add<T>(std::string(descriptorOf<T>().className));
    }

    // The class added under name; none when there is none.
    [[nodiscard]] std::shared_ptr<const Named> find(std::string_view name) const;
    // What is known of the class for copying; none before any component of it was added.
    [[nodiscard]] std::shared_ptr<const ComponentType> typeOf(std::type_index type) const;
    // The names added, in order.
    [[nodiscard]] std::vector<std::string> names() const;

private:
    friend void detail::recordComponentType(ComponentType type);

    void addNamed(Named named);
    void record(ComponentType type);

    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<const Named>> named_;
    std::unordered_map<std::type_index, std::shared_ptr<const ComponentType>> types_;
};

}  // namespace Platform
