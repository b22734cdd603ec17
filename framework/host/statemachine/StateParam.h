#pragma once

namespace LumEngine {

// The base of the parameter objects a state change hands to the state it
// enters; each screen that needs input derives its own.
class StateParam {
public:
    virtual ~StateParam() = default;

protected:
    StateParam() = default;
    StateParam(const StateParam&) = default;
    StateParam& operator=(const StateParam&) = default;
};

}  // namespace LumEngine
