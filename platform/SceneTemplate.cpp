/*
 * Builds a template object tree from JSON in two passes. The first walks the document depth first,
 * making each object with its flags, placement and components, and queues the "fields" object of
 * each component that has one. The second reads the queued fields once the whole tree stands, so a
 * reference can name an object that comes later in the document. A TemplateError from a value
 * reader gains the place it came from as it passes up. Text input is parsed first and then takes
 * the same path.
 */
#include "platform/SceneTemplate.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/ComponentFactory.h"
#include "platform/SceneObject.h"
#include "platform/TemplateError.h"
#include "platform/TemplateField.h"
#include "platform/TemplateReader.h"

namespace Platform {

namespace {

using nlohmann::json;

// Field values waiting for the second pass. `fields` points into the caller's JSON document rather
// than to a copy, so that document must stay alive and unchanged until the pass is over. `where`
// is the error prefix, saved because the object path is no longer at hand by then.
struct PendingFields {
    std::shared_ptr<Component> component;
    std::shared_ptr<const ComponentFactory::Named> type;
    const json* fields;
    std::string where;
};

// Serves one document: the queue and the object count carry on from call to call and are never
// reset.
class Builder {
public:
    explicit Builder(Resources& resources) : resources_(resources) {}

    std::shared_ptr<SceneObject> build(const json& document) {
        auto root = node(document, nullptr, "", 0);
        // Made only now because it takes the finished root, from which references in the fields
        // are looked up.
        const TemplateReader reader(resources_, root);
        for (const auto& pending : pending_) {
            try {
                pending.type->readFields(*pending.fields, *pending.component, reader);
            } catch (const TemplateError& e) {
                // The field reader knows the field but not its owner. The prefix adds it, as in
                // "object 'Ship/Gun', component 'Light': ".
                throw TemplateError(pending.where + ": " + e.what());
            }
        }
        return root;
    }

private:
    // Makes one object, then its components, then its children by recursion. `parent` is null only
    // for the root, and `parentPath` serves the error texts and the child's own path.
    std::shared_ptr<SceneObject> node(const json& spec, const std::shared_ptr<SceneObject>& parent,
                                      const std::string& parentPath, int depth) {
        // The root has depth 0, so 64 levels (0 to 63) pass and a 65th throws. Testing before
        // anything is made also bounds the recursion.
        if (depth >= SceneTemplate::kMaxDepth) throw TemplateError("the template nests deeper than the limit");
        // Counts the object before comparing, over the whole tree and not per parent: number 20000
        // passes, number 20001 throws.
        if (++objects_ > SceneTemplate::kMaxObjects) throw TemplateError("the template has more objects than the limit");
        if (!spec.is_object()) throw TemplateError("object " + pathText(parentPath) + ": expected an object");

        std::string name = "SceneObject";
        if (const auto at = spec.find("name"); at != spec.end()) {
            if (!at->is_string()) throw TemplateError("object " + pathText(parentPath) + ": \"name\" must be a text");
            name = at->get<std::string>();
        }
        // The root's path is its bare name and a child adds a slash: "Ship", then "Ship/Gun". The
        // test of `parent` tells the root from a child whose root has an empty name.
        const std::string path = parentPath.empty() && !parent ? name : parentPath + "/" + name;
        const std::string where = "object '" + path + "'";
        // Has no root, as the tree is still growing. The value readers used below take plain
        // values and ignore it.
        const TemplateReader noReferences(resources_, nullptr);

        auto object = SceneObject::createTemplate(name);
        if (parent) object->transform()->setParent(parent->transform(), false);
        for (const auto& [key, value] : spec.items()) {
            try {
                // "name" is already read, and the two lists are handled after the loop. They are
                // passed over here so that they don't end up as unknown keys.
                if (key == "name" || key == "components" || key == "children") continue;
                if (key == "active") {
                    bool active = true;
                    TemplateField<bool>::read(value, active, noReferences);
                    object->setActive(active);
                } else if (key == "layer") {
                    int layer = 0;
                    TemplateField<int>::read(value, layer, noReferences);
                    // Thrown inside the try, so it gets the prefix as well: 32 gives "object
                    // 'Ship', "layer": a layer is 0 to 31".
                    if (layer < 0 || layer > 31) throw TemplateError("a layer is 0 to 31");
                    object->setLayer(layer);
                } else if (key == "tag") {
                    std::string tag;
                    TemplateField<std::string>::read(value, tag, noReferences);
                    object->setTag(std::move(tag));
                } else if (key == "position") {
                    Vector3 v;
                    TemplateField<Vector3>::read(value, v, noReferences);
                    object->transform()->setLocalPosition(v);
                } else if (key == "rotation") {
                    Quaternion q;
                    TemplateField<Quaternion>::read(value, q, noReferences);
                    object->transform()->setLocalRotation(q);
                } else if (key == "scale") {
                    Vector3 v;
                    TemplateField<Vector3>::read(value, v, noReferences);
                    object->transform()->setLocalScale(v);
                } else {
                    throw TemplateError("unknown key");
                }
            } catch (const TemplateError& e) {
                throw TemplateError(where + ", \"" + key + "\": " + e.what());
            }
        }
        if (const auto at = spec.find("components"); at != spec.end()) {
            if (!at->is_array()) throw TemplateError(where + ": \"components\" must be a list");
            for (const auto& component : *at) addComponent(*object, component, where);
        }
        if (const auto at = spec.find("children"); at != spec.end()) {
            if (!at->is_array()) throw TemplateError(where + ": \"children\" must be a list");
            // The result can be dropped, since node() has already set the child's parent to this
            // object.
            for (const auto& child : *at) node(child, object, path, depth + 1);
        }
        return object;
    }

    // Checks the component's form and type, creates and attaches it, and leaves its field values
    // for the second pass.
    void addComponent(SceneObject& object, const json& spec, const std::string& where) {
        if (!spec.is_object() || !spec.contains("type") || !spec.at("type").is_string())
            throw TemplateError(where + ": a component is an object with a \"type\" text");
        const std::string typeName = spec.at("type").get<std::string>();
        const std::string at = where + ", component '" + typeName + "'";
        const auto type = ComponentFactory::instance().find(typeName);
        if (!type) throw TemplateError(at + ": no component type of that name");
        // Refuses unknown keys before the component is created, so a misspelt "field" is reported
        // and not silently ignored.
        for (const auto& [key, value] : spec.items())
            if (key != "type" && key != "enabled" && key != "fields") throw TemplateError(at + ": unknown key \"" + key + "\"");

        auto component = type->create();
        if (const auto enabled = spec.find("enabled"); enabled != spec.end()) {
            auto* behaviour = dynamic_cast<Behaviour*>(component.get());
            // The cast gives null for a component that is no Behaviour. The key itself is refused
            // then, even with the value true.
            if (!behaviour) throw TemplateError(at + ": only behaviours can be disabled");
            if (!enabled->is_boolean()) throw TemplateError(at + ": \"enabled\" must be true or false");
            behaviour->setEnabled(enabled->get<bool>());
        }
        // Comes after "enabled" is applied, so a disabled behaviour is already disabled when it is
        // attached.
        object.attachComponent(component);
        if (const auto fields = spec.find("fields"); fields != spec.end()) {
            if (!fields->is_object()) throw TemplateError(at + ": \"fields\" must be an object");
            // Takes the address of the element inside the document. A component without "fields"
            // is not queued and keeps the values it was created with.
            pending_.push_back({component, type, &*fields, at});
        }
    }

    static std::string pathText(const std::string& path) { return path.empty() ? "at the root" : "under '" + path + "'"; }

    Resources& resources_;
    std::vector<PendingFields> pending_;
    int objects_ = 0;
};

}  // namespace

std::shared_ptr<SceneObject> SceneTemplate::build(const json& document, Resources& resources) {
    return Builder(resources).build(document);
}

std::shared_ptr<SceneObject> SceneTemplate::parse(std::string_view text, Resources& resources) {
    json document;
    try {
        // This local owns the JSON that the queued pointers refer to, and it lives until build()
        // has returned.
        document = json::parse(text.begin(), text.end());
    } catch (const json::exception& e) {
        throw TemplateError(std::string("not valid JSON: ") + e.what());
    }
    return build(document, resources);
}

}  // namespace Platform
