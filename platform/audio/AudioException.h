#pragma once

#include "platform/EngineException.h"

namespace Platform::Audio {

// A failure of the audio middleware: an unknown event or bus, a released
// instance, or a failure scripted by a test.
class AudioException : public EngineException {
public:
    using EngineException::EngineException;
};

}  // namespace Platform::Audio
