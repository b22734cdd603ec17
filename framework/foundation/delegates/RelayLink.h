#pragma once

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/delegates/IRelayLink.h"
#include "framework/foundation/delegates/RelayBase.h"
#include "framework/foundation/delegates/RelayLinkBase.h"

namespace LumEngine::delegates::Link {

// The link of a relay whose listeners take Args.
template <class... Args>
class RelayLink final : public RelayLinkBase<concurrent::Procedure<Args...>>, public IRelayLink<Args...> {
public:
    explicit RelayLink(RelayBase<concurrent::Procedure<Args...>>& relay)
        : RelayLinkBase<concurrent::Procedure<Args...>>(relay) {}
};

}  // namespace LumEngine::delegates::Link
