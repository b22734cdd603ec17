#pragma once

#include <memory>

namespace LumEngine::observable {

// A cursor over a sequence: `moveNext` advances (false once past the end),
// `current` reads the element at the cursor.
template <class T>
class IEnumeratorCV {
public:
    virtual ~IEnumeratorCV() = default;
    [[nodiscard]] virtual bool moveNext() = 0;
    [[nodiscard]] virtual T current() const = 0;

protected:
    IEnumeratorCV() = default;
    IEnumeratorCV(const IEnumeratorCV&) = default;
    IEnumeratorCV& operator=(const IEnumeratorCV&) = default;
};

// A sequence's own iteration protocol: every `itor` is a new cursor before the
// first element.
template <class T>
class IEnumerableCV {
public:
    virtual ~IEnumerableCV() = default;
    [[nodiscard]] virtual std::unique_ptr<IEnumeratorCV<T>> itor() const = 0;

protected:
    IEnumerableCV() = default;
    IEnumerableCV(const IEnumerableCV&) = default;
    IEnumerableCV& operator=(const IEnumerableCV&) = default;
};

}  // namespace LumEngine::observable
