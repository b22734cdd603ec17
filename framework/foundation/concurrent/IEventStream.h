#pragma once

namespace LumEngine::concurrent {

// A stream that can drop all its handlers.
class IEventStream {
public:
    virtual ~IEventStream() = default;

    // Drops every strong handler and the weak-handler event.
    virtual void dispose() = 0;

protected:
    IEventStream() = default;
    IEventStream(const IEventStream&) = default;
    IEventStream& operator=(const IEventStream&) = default;
};

}  // namespace LumEngine::concurrent
