#pragma once

#include <cstdint>

namespace LumEngine::observable {

// Position edits of a sequence. Positions are those of the edited sequence at
// the moment of the call.
template <class V>
class ListOps {
public:
    virtual ~ListOps() = default;

    // Inserts value at idx (0..count inclusive).
    virtual void insert(std::int32_t idx, V value) = 0;
    virtual void prepend(V value) = 0;
    virtual void append(V value) = 0;
    // Removes the element at idx (0..count-1).
    virtual void removeAt(std::int32_t idx) = 0;
    // Remove the first or last element; the sequence must not be empty.
    virtual void removeFirst() = 0;
    virtual void removeLast() = 0;
    // Replaces the element at idx (0..count-1).
    virtual void update(std::int32_t idx, V newValue) = 0;

protected:
    ListOps() = default;
    ListOps(const ListOps&) = default;
    ListOps& operator=(const ListOps&) = default;
};

}  // namespace LumEngine::observable
