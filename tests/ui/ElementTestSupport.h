#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/Dynamic.h"
#include "framework/observable/PropertyMap.h"
#include "framework/ui/scope/OnElementCallback.h"

namespace UiTest {

// What a binder does on a widget event: calls the callback stored under key
// with no sender and the given arguments. Fails the test when none is stored.
inline void fire(const LumEngine::observable::PropertyMap& model, const std::string& key,
                 const std::vector<LumEngine::Dynamic>& arguments = {}) {
    LumEngine::Dynamic stored;
    ASSERT_TRUE(model.tryGetValue(key, stored)) << key;
    LumHost::UI::unboxCallback(stored)(LumEngine::Dynamic(), arguments);
}

}  // namespace UiTest
