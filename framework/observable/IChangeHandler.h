#pragma once

namespace LumEngine::observable {

// The consumer of changes: one call per elementary change, with the index
// (position or key) valid at the moment of that change.
template <class A, class B>
class IChangeHandler {
public:
    virtual ~IChangeHandler() = default;

    virtual void onAdd(const A& idx, const B& newValue) = 0;
    virtual void onRemove(const A& idx, const B& oldValue) = 0;
    virtual void onUpdate(const A& idx, const B& newValue, const B& oldValue) = 0;

protected:
    IChangeHandler() = default;
    IChangeHandler(const IChangeHandler&) = default;
    IChangeHandler& operator=(const IChangeHandler&) = default;
};

}  // namespace LumEngine::observable
