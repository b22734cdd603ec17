#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace Platform {

class Resources;
class SceneObject;

// Builds scene-object templates from the JSON format of docs/templates.md:
// an object tree with names, flags, local placement, components by factory
// name and their field values. The result is a template (SceneObject::
// createTemplate): nothing of it runs until it is instantiated.
class SceneTemplate {
public:
    // Limits on one template.
    static constexpr int kMaxDepth = 64;
    static constexpr int kMaxObjects = 20000;

    SceneTemplate() = delete;

    // Throws TemplateError, naming the object, component and field at fault.
    [[nodiscard]] static std::shared_ptr<SceneObject> build(const nlohmann::json& document, Resources& resources);
    // Parses text first; bad JSON is a TemplateError too.
    [[nodiscard]] static std::shared_ptr<SceneObject> parse(std::string_view text, Resources& resources);
};

}  // namespace Platform
