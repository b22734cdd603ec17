#include "framework/host/scene/PropertyListExtension.h"

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace LumHost {

namespace {

using LumEngine::datastructure::PropertyList;

// The parts of the key's value split at ';', read as floats the way the
// list reads its own floats; none when the key is missing, the list cannot
// be read or fewer than count parts are numbers.
std::optional<std::vector<float>> parts(PropertyList& list, const std::string& key, std::size_t count) {
    std::string value;
    try {
        if (!list.containsKey(key)) return std::nullopt;
        value = list.getString(key, "");
    } catch (...) {
        return std::nullopt;
    }
    std::vector<float> numbers;
    std::size_t begin = 0;
    while (numbers.size() < count) {
        if (begin > value.size()) return std::nullopt;
        const std::size_t end = std::min(value.find(';', begin), value.size());
        // One-line list: its float reading is the one number form of the project.
        const auto single = PropertyList::create(std::make_shared<PropertyList::Lines>(
            PropertyList::Lines{"v:" + value.substr(begin, end - begin)}));
        const float a = single->getFloat("v", 0.0f);
        const float b = single->getFloat("v", 1.0f);
        if (!std::isnan(a) && a != b) return std::nullopt;  // both defaults came back: not a number
        numbers.push_back(a);
        begin = end + 1;
    }
    return numbers;
}

}  // namespace

Platform::Vector2 PropertyListExtension::getVector2(PropertyList& propertyList, const std::string& key,
                                                    Platform::Vector2 defaultValue) {
    const auto v = parts(propertyList, key, 2);
    return v ? Platform::Vector2{(*v)[0], (*v)[1]} : defaultValue;
}

Platform::Vector3 PropertyListExtension::getVector3(PropertyList& propertyList, const std::string& key,
                                                    Platform::Vector3 defaultValue) {
    const auto v = parts(propertyList, key, 3);
    return v ? Platform::Vector3{(*v)[0], (*v)[1], (*v)[2]} : defaultValue;
}

}  // namespace LumHost
