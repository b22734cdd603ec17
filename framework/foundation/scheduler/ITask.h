#pragma once

#include <cstdint>

namespace LumEngine::scheduler {

// A scheduled task as its cancel handle sees it.
class ITask {
public:
    virtual ~ITask() = default;

    // Stops the task's coming runs. A one-shot task obeys only when taskId is
    // its current task number (its record may since serve another request);
    // a repeated task obeys whatever the number.
    virtual void cancel(std::int32_t taskId) = 0;
};

}  // namespace LumEngine::scheduler
