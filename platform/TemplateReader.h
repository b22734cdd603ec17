#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/TemplateError.h"

namespace Platform {

// What field values of a template being built can refer to: objects of the
// template's own tree (by a path of names from its root; "" is the root)
// and built-in resources (by resource path).
class TemplateReader {
public:
    TemplateReader(Resources& resources, std::shared_ptr<SceneObject> root)
        : resources_(resources), root_(std::move(root)) {}

    // Throws TemplateError when nothing has that path.
    [[nodiscard]] std::shared_ptr<SceneObject> object(std::string_view path) const {
        if (path.empty() || path == ".") return root_;
        const auto found = root_->transform()->find(path);
        if (!found) throw TemplateError("no object at '" + std::string(path) + "' in the template");
        return found->sceneObject();
    }

    // Throws TemplateError when there is no such resource.
    template <std::derived_from<Object> T>
    [[nodiscard]] std::shared_ptr<T> resource(std::string_view path) const {
        auto asset = resources_.load<T>(path);
        if (!asset) throw TemplateError("no resource '" + std::string(path) + "' of the field's kind");
        return asset;
    }

private:
    Resources& resources_;
    std::shared_ptr<SceneObject> root_;
};

}  // namespace Platform
