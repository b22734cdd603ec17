#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "framework/ui/binder/BinderProperty.h"
#include "framework/ui/binder/GuiBinder.h"

namespace LumHost::UI {

// A binder that shows, for the text of "state", the items the scene listed
// under that state name. Its table from sets of state names to items is
// built once, when it is created; names match exactly, letter case included.
template <class T>
class GuiStatefulBase : public GuiBinder {
public:
    using StateSet = std::set<std::string, std::less<>>;
    // Entries in the order they were added; each set is its own key (equal
    // sets make separate entries).
    using StateDict = std::vector<std::pair<std::shared_ptr<const StateSet>, T>>;

    // Called after every state change, when set.
    LumEngine::concurrent::Procedure<> onStateChange;

    void monitorProperties() override {
        GuiBinder::monitorProperties();
        if (!_changeState) _changeState = [this](const Dynamic& value) { changeState(value); };
        monitorProperty(BinderProperty::stateProperty, _changeState);
    }

    // The table, built first when there is none.
    [[nodiscard]] const StateDict& getStateDict() {
        if (!built) {
            stateDict = generateStateDict();
            built = true;
        }
        return stateDict;
    }
    // The last "state", as text.
    [[nodiscard]] const std::string& currentState() const noexcept { return currentState_; }

    // The names listed in text, separated by commas, each trimmed of white space.
    [[nodiscard]] static std::shared_ptr<const StateSet> parseStateNames(std::string_view text) {
        auto names = std::make_shared<StateSet>();
        constexpr std::string_view blanks = " \t\n\r\f\v";
        std::size_t begin = 0;
        while (true) {
            const std::size_t comma = text.find(',', begin);
            std::string_view part = text.substr(begin, comma == std::string_view::npos ? std::string_view::npos : comma - begin);
            const std::size_t first = part.find_first_not_of(blanks);
            part = first == std::string_view::npos ? std::string_view() : part.substr(first, part.find_last_not_of(blanks) - first + 1);
            names->emplace(part);
            if (comma == std::string_view::npos) break;
            begin = comma + 1;
        }
        return names;
    }

protected:
    // The creation hook: builds the table.
    void awake() override {
        stateDict = generateStateDict();
        built = true;
    }
    [[nodiscard]] virtual StateDict generateStateDict() = 0;
    virtual void doChangeState(const std::string& state) = 0;

    [[nodiscard]] const StateDict& table() const noexcept { return stateDict; }

private:
    void changeState(const Dynamic& value) {
        // A null state has no text; nothing changes.
        if (value.isNull()) throw LumEngine::ArgumentNullException("state is null");
        currentState_ = value.toString();
        doChangeState(currentState_);
        if (onStateChange) onStateChange();
    }

    StateDict stateDict;
    bool built = false;
    ValueCallback _changeState;
    std::string currentState_;
};

}  // namespace LumHost::UI
