#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/Object.h"

namespace Platform {

// An engine object that is data rather than part of a scene (a texture, a
// sprite, a font, a text): named, shared by whoever loads it, never in the
// scene tree. Destroying one only marks it destroyed.
class Asset : public Object {
public:
    [[nodiscard]] std::string name() const override { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

protected:
    explicit Asset(std::string name) : name_(std::move(name)) {}

private:
    std::string name_;
};

}  // namespace Platform
