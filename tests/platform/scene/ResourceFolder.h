#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/ComponentFactory.h"
#include "platform/Engine.h"
#include "tests/platform/WriteFile.h"
#include "tests/platform/scene/Probe.h"

namespace PlatformTest {

// An engine whose built-in resources are files the test writes, with the
// probe classes known to templates.
class ResourceFolder : public ::testing::Test {
protected:
    ResourceFolder() {
        Platform::ComponentFactory::instance().add<Probe>();
        Platform::ComponentFactory::instance().add<Marker>("Marker");
        Probe::trail().clear();
    }

    // A file below the resources root.
    template <class Content>
    void write(const std::string& relative, const Content& content) {
        writeFile(engine.resources().root() / relative, content);
    }

    Platform::Engine engine;
};

}  // namespace PlatformTest
