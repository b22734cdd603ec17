#include "framework/observable/ObservableSeqOps.h"
#include "game/mine/boost/BoostInventoryUIPanel.h"

namespace Brask::Quarvel {

// In a unit of its own: a view of a sequence costs much to compile.
void BoostInventoryUIPanel::bindActiveBoostList(const std::weak_ptr<BoostInventoryUIPanel>& weak) {
    activeBoostItemList_->setSequence(LumEngine::observable::Observable::map(
        activeBoostItemSeq, [weak](const BoostRecordPtr& record) {
            return ActiveBoostItem::create(record, LumEngine::concurrent::Procedure<>([weak] {
                if (const auto panel = weak.lock()) panel->ShowActiveBoost();
            }));
        }));
}

}  // namespace Brask::Quarvel
