/*
 * Walks the transform tree for scene objects, which hold no child list of their own here: each
 * helper goes from the object to its transform, moves along the children or parents, and maps back
 * with sceneObject(). The recursive walk fills one list that the layer and tag helpers reuse, so
 * they share its pre-order. No state is kept between calls, and each result is a fresh list of the
 * tree as it was during the call.
 */
#include "framework/host/scene/SceneObjectExtension.h"

namespace {

using Platform::SceneObject;
using Platform::Transform;

// Appends each child before going below it, so a root with children B and C, where B holds D,
// gives B, D, C. The recursion goes as deep as the tree does.
void descendants(const Transform& transform, std::vector<std::shared_ptr<Transform>>& out) {
    for (int i = 0; i < transform.childCount(); ++i) {
        const auto child = transform.getChild(i);
        out.push_back(child);
        descendants(*child, out);
    }
}

const Transform& requiredTransform(const std::shared_ptr<Transform>& transform, const char* name) {
    if (!transform) throw LumEngine::ArgumentNullException(name);
    return *transform;
}

}  // namespace

std::vector<std::shared_ptr<SceneObject>> SceneObjectExtension::GetChildren(const std::shared_ptr<SceneObject>& object) {
    const auto& transform = required(object, "self").transform();
    std::vector<std::shared_ptr<SceneObject>> children;
    for (int i = 0; i < transform->childCount(); ++i) children.push_back(transform->getChild(i)->sceneObject());
    return children;
}

std::vector<std::shared_ptr<SceneObject>> SceneObjectExtension::GetAllDescendants(const std::shared_ptr<SceneObject>& object) {
    std::vector<std::shared_ptr<SceneObject>> objects;
    for (const auto& t : GetAllDescendants(required(object, "self").transform())) objects.push_back(t->sceneObject());
    return objects;
}

std::vector<std::shared_ptr<Transform>> SceneObjectExtension::GetAllDescendants(const std::shared_ptr<Transform>& transform) {
    std::vector<std::shared_ptr<Transform>> found;
    // The argument is checked before the walk, which itself dereferences without testing.
    descendants(requiredTransform(transform, "self"), found);
    return found;
}

void SceneObjectExtension::setLayerRecursive(const std::shared_ptr<SceneObject>& object, int layer) {
    // Called only for its exception, so that the next line can dereference object.
    required(object, "self");
    object->setLayer(layer);
    // The list is complete before the first descendant's layer changes.
    for (const auto& descendant : GetAllDescendants(object)) descendant->setLayer(layer);
}

std::vector<std::shared_ptr<Transform>> SceneObjectExtension::getChildWithTag(const std::shared_ptr<Transform>& transform,
                                                                             const std::string& tag) {
    std::vector<std::shared_ptr<Transform>> tagged;
    // A null transform throws from GetAllDescendants, under the name "self".
    for (const auto& t : GetAllDescendants(transform))
        if (t->sceneObject()->compareTag(tag)) tagged.push_back(t);
    return tagged;
}

void SceneObjectExtension::CopyPasteTransform(const std::shared_ptr<SceneObject>& copyFrom,
                                              const std::shared_ptr<SceneObject>& pasteTo, bool copyLayer) {
    CopyPasteTransform(required(copyFrom, "copyFrom").transform(), required(pasteTo, "pasteTo").transform(), copyLayer);
}

void SceneObjectExtension::CopyPasteTransform(const std::shared_ptr<Transform>& copyFrom,
                                              const std::shared_ptr<Transform>& pasteTo, bool copyLayer) {
    const Transform& from = requiredTransform(copyFrom, "copyFrom");
    requiredTransform(pasteTo, "pasteTo");
    if (copyLayer) pasteTo->sceneObject()->setLayer(from.sceneObject()->layer());
    // The parent comes before the local values: they are relative to it, and writing them last
    // overwrites whatever setParent did to them.
    pasteTo->setParent(from.parent());
    pasteTo->setLocalPosition(from.localPosition());
    pasteTo->setLocalRotation(from.localRotation());
    pasteTo->setLocalScale(from.localScale());
    pasteTo->setLocalEulerAngles(from.localEulerAngles());
}

bool SceneObjectExtension::isDescendantOf(const std::shared_ptr<Transform>& descendant,
                                          const std::shared_ptr<Transform>& ancestor) {
    // Starts at the parent, so a transform compared with itself gives false. A null ancestor also
    // gives false rather than throwing, because the loop ends before a null is compared.
    for (auto above = requiredTransform(descendant, "descendant").parent(); above; above = above->parent())
        if (above == ancestor) return true;
    return false;
}
