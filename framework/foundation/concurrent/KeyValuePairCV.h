#pragma once

#include <utility>

namespace LumEngine::concurrent {

// A read-only key and value.
template <class K, class V>
class KeyValuePairCV {
public:
    virtual ~KeyValuePairCV() = default;

    [[nodiscard]] virtual const K& Key() const = 0;
    [[nodiscard]] virtual const V& Value() const = 0;

protected:
    KeyValuePairCV() = default;
    KeyValuePairCV(const KeyValuePairCV&) = default;
    KeyValuePairCV& operator=(const KeyValuePairCV&) = default;
};

// The pair a grouping stream announces: a key and its sub-stream.
template <class K, class V>
class KeyValuePairImpl final : public KeyValuePairCV<K, V> {
public:
    KeyValuePairImpl(K key, V value) : key_(std::move(key)), value_(std::move(value)) {}

    [[nodiscard]] const K& Key() const override { return key_; }
    [[nodiscard]] const V& Value() const override { return value_; }

private:
    const K key_;
    const V value_;
};

}  // namespace LumEngine::concurrent
