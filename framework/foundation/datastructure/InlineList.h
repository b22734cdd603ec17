#pragma once

#include <vector>

namespace LumEngine::datastructure {

// A growable list under a name of its own, so serialised fields can name it.
template <class T>
class InlineList : public std::vector<T> {
public:
    using std::vector<T>::vector;
    InlineList() = default;
};

}  // namespace LumEngine::datastructure
