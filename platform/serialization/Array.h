#pragma once

#include <vector>

namespace Platform {

// A member that the platform stores as an array (`T[]`) rather than as its
// generic list: the same elements, another stream form. Jagged arrays are
// arrays of arrays.
template <class T>
class Array : public std::vector<T> {
public:
    using std::vector<T>::vector;

    friend bool operator==(const Array&, const Array&) = default;
};

}  // namespace Platform
