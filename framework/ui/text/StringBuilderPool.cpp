/*
 * Keeps one pool of strings for the whole program, which pop and push reach through pool().
 */
#include "framework/ui/text/StringBuilderPool.h"

#include "framework/foundation/NoDestructor.h"
#include "framework/foundation/pooling/ObjectPool.h"

namespace LumHost::UI {

namespace {

using Pool = LumEngine::pooling::ObjectPool<std::string>;

Pool& pool() {
    // Created on the first call. clear() usually leaves a string's capacity in place, so a reused
    // builder can often append without allocating.
    static LumEngine::NoDestructor<Pool> instance(
        Pool::CreateFn([] { return std::make_shared<std::string>(); }), Pool::Action([](std::string& builder) { builder.clear(); }),
        Pool::Action([](std::string&) {}), Pool::Action([](std::string&) {}), 5);
    return *instance;
}

}  // namespace

std::shared_ptr<std::string> StringBuilderPool::pop() { return pool().pop(); }

void StringBuilderPool::push(std::shared_ptr<std::string> builder) { pool().push(std::move(builder)); }

}  // namespace LumHost::UI
