#pragma once

#include <memory>
#include <string>

#include "framework/ui/scope/OnElementCallback.h"
#include "game/shell/localization/LocalizationInfoManager.h"
#include "tests/game/shell/ShellFixture.h"

namespace ShellTest {

// A shell with a small text table loaded: "HELLO" in every column (the
// column's language name in English and French), "TWO_LINES" with a
// backslash-n pair, "SALAM" in Arabic letters.
class TextsFixture : public ShellFixture {
protected:
    TextsFixture() {
        auto& table = *Brask::Quarvel::LocalizationInfoManager::instance();
        table.add(row(row("HELLO", "Hello", "Bonjour")));
        table.add(row(row("TWO_LINES", "one\\ntwo", "un\\ndeux")));
        auto salam = row("SALAM", "salam", "salam");
        salam.Arabic = "سلام";
        table.add(std::make_shared<const Brask::Quarvel::LocalizationInfo>(salam));
        table.onLoadComplete();
    }

    static Brask::Quarvel::LocalizationInfo row(const std::string& key, const std::string& english,
                                               const std::string& french) {
        Brask::Quarvel::LocalizationInfo info;
        info.key = key;
        for (std::string* column : {&info.English, &info.ChineseTraditional, &info.ChineseSimplified, &info.Japanese,
                                    &info.Korean, &info.Italian, &info.German, &info.Portuguese, &info.Spanish,
                                    &info.Arabic, &info.Thai, &info.Malay, &info.Russian, &info.Indonesian}) {
            *column = english;
        }
        info.French = french;
        return info;
    }
    static std::shared_ptr<const Brask::Quarvel::LocalizationInfo> row(const Brask::Quarvel::LocalizationInfo& info) {
        return std::make_shared<const Brask::Quarvel::LocalizationInfo>(info);
    }

    // Invokes the callback a model published under key, with no arguments.
    static void click(const LumEngine::observable::PropertyMap& model, const std::string& key = "leftClickCallback") {
        LumHost::UI::unboxCallback(model.get(key))(LumEngine::Dynamic(), {});
    }
};

}  // namespace ShellTest
