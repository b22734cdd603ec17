/*
 * Reads a material object from JSON. The four tables of named values share one helper, which takes
 * the value type and a setter, while texture slots are read in place because each has parts of its
 * own. Everything goes into a local material that replaces the caller's only at the end, so a
 * failed read leaves the caller's as it was.
 */
#include "platform/TemplateField.h"

#include <string>

namespace Platform {

namespace {

// Reads each entry as a T and hands it to `set` with its name. An error names the table and the
// entry: {"gloss": "x"} under "floats" gives "floats 'gloss': expected a number".
template <class T, class Set>
void readTable(const nlohmann::json& json, const char* what, const TemplateReader& reader, Set set) {
    if (!json.is_object()) throw TemplateError(std::string("\"") + what + "\" must be an object of names");
    for (const auto& [name, value] : json.items()) {
        // Fresh for each entry, so nothing carries over from the one before.
        T v{};
        try {
            TemplateField<T>::read(value, v, reader);
        } catch (const TemplateError& e) {
            throw TemplateError(std::string(what) + " '" + name + "': " + e.what());
        }
        set(name, v);
    }
}

}  // namespace

void TemplateField<Material>::read(const nlohmann::json& json, Material& out, const TemplateReader& reader) {
    if (!json.is_object()) throw TemplateError("expected a material object");
    Material material;
    for (const auto& [key, value] : json.items()) {
        if (key == "name") {
            std::string name;
            TemplateField<std::string>::read(value, name, reader);
            material.setName(std::move(name));
        } else if (key == "color") {
            Color c;
            TemplateField<Color>::read(value, c, reader);
            material.setColor(c);
        } else if (key == "floats") {
            readTable<float>(value, "floats", reader, [&](const std::string& n, float v) { material.setFloat(n, v); });
        } else if (key == "ints") {
            readTable<std::int32_t>(value, "ints", reader,
                                    [&](const std::string& n, std::int32_t v) { material.setInt(n, v); });
        } else if (key == "colors") {
            readTable<Color>(value, "colors", reader, [&](const std::string& n, Color v) { material.setColor(n, v); });
        } else if (key == "vectors") {
            readTable<Vector4>(value, "vectors", reader, [&](const std::string& n, Vector4 v) { material.setVector(n, v); });
        } else if (key == "textures") {
            if (!value.is_object()) throw TemplateError("\"textures\" must be an object of slots");
            for (const auto& [slot, spec] : value.items()) {
                if (!spec.is_object()) throw TemplateError("texture slot '" + slot + "' must be an object");
                // Done before the parts are read, so a slot given as {} still reaches the
                // material, with no texture. A "texture" part then replaces the null.
                material.setTexture(slot, nullptr);
                for (const auto& [part, v] : spec.items()) {
                    if (part == "texture") {
                        std::shared_ptr<Texture2D> texture;
                        // Accepts null as well as a path, so a slot can say outright that it has
                        // no texture.
                        TemplateField<std::shared_ptr<Texture2D>>::read(v, texture, reader);
                        material.setTexture(slot, texture);
                    } else if (part == "scale" || part == "offset") {
                        // Both parts have the form [x, y], so one read serves them and only the
                        // setter differs.
                        Vector2 v2;
                        TemplateField<Vector2>::read(v, v2, reader);
                        if (part == "scale") {
                            material.setTextureScale(slot, v2);
                        } else {
                            material.setTextureOffset(slot, v2);
                        }
                    } else {
                        throw TemplateError("texture slot '" + slot + "': unknown key \"" + part + "\"");
                    }
                }
            }
        } else {
            throw TemplateError("unknown material key \"" + key + "\"");
        }
    }
    out = std::move(material);
}

}  // namespace Platform
