#include "framework/foundation/concurrent/RegistrationGroup.h"

#include <exception>
#include <mutex>

#include "framework/foundation/LogUtil.h"
#include "framework/foundation/LumException.h"
#include "framework/foundation/NoDestructor.h"
#include "framework/foundation/pooling/KeepAlivePool.h"

namespace LumEngine::concurrent {

namespace {

using List = std::vector<RegistrationPtr>;

// The lists of all groups. Guarded because a group, being a registration
// handle, may be dropped on any thread; no list is touched under the lock
// while it still holds registrations.
struct ListPool {
    std::mutex mutex;
    pooling::KeepAlivePool<List> pool{
        [] {
            auto list = std::make_shared<List>();
            list->reserve(2);
            return list;
        },
        [](List& list) { list.clear(); },  // deactivate
        [](List&) {},                      // activate
        [](List& list) { list.clear(); },  // on pool dispose
        10};
};

ListPool& listPool() {
    static NoDestructor<ListPool> lists;
    return *lists;
}

}  // namespace

std::shared_ptr<List> RegistrationGroup::takeList() {
    ListPool& lists = listPool();
    const std::scoped_lock lock(lists.mutex);
    return lists.pool.pop();
}

void RegistrationGroup::giveBack(std::shared_ptr<List> list) noexcept {
    ListPool& lists = listPool();
    try {
        const std::scoped_lock lock(lists.mutex);
        lists.pool.push(std::move(list));
    } catch (...) {
        // the list is dropped; nothing else to do in a destructor
    }
}

RegistrationGroup::~RegistrationGroup() {
    try {
        unregister();
    } catch (...) {
        try {
            LogUtil::logException(std::current_exception());
        } catch (...) {
            // a failing log sink must not escape a destructor
        }
    }
    regs_->clear();  // outside the pool's lock: releasing may run listeners' destructors
    giveBack(std::move(regs_));
}

void RegistrationGroup::addRegistration(RegistrationPtr registration) {
    if (!registration) throw ArgumentNullException("registration");
    regs_->push_back(std::move(registration));
}

void RegistrationGroup::unregister() {
    for (std::size_t i = 0; i < regs_->size(); ++i) {
        const RegistrationPtr registration = (*regs_)[i];  // the list may change while it ends
        registration->unregister();
    }
    regs_->clear();
}

}  // namespace LumEngine::concurrent
