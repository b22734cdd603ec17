#pragma once

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/delegates/IRelayLinkBase.h"

namespace LumEngine::delegates {

// The subscriber's face of a relay whose listeners take Args (none to four).
template <class... Args>
    requires(sizeof...(Args) <= 4)
class IRelayLink : public virtual IRelayLinkBase<concurrent::Procedure<Args...>> {};

}  // namespace LumEngine::delegates
