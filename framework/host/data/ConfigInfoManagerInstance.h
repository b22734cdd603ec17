#pragma once

#include <memory>
#include <utility>

#include "framework/host/data/ConfigInfoManager.h"

namespace LumHost::data {

template <class K, class R, class T>
std::shared_ptr<T> ConfigInfoManager<K, R, T>::instance() {
    std::shared_ptr<T>& table = slot();
    if (!table) {
        auto made = std::make_shared<T>();
        static_cast<ConfigInfoManager&>(*made).construct();
        table = std::move(made);
    }
    return table;
}

// The base of table T, for instantiating its `instance` explicitly:
// template std::shared_ptr<T> ConfigInfoManagerOf<T>::instance();
template <class T>
using ConfigInfoManagerOf = ConfigInfoManager<typename T::Key, typename T::RowType, T>;

}  // namespace LumHost::data
