#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/foundation/concurrent/Registration.h"
#include "framework/observable/MutableSingleSeq.h"
#include "game/mine/StationCells.h"
#include "game/mine/delivery/DeliveryModifier.h"
#include "game/profile/records/BankRecord.h"
#include "platform/Behaviour.h"
#include "platform/Transform.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

class TransporterController;

// The owner of the transporters: as many as the bank level allows, spread
// along the road from the bank to the warehouse, more when the bank is
// upgraded; and the holder of the modifier the bank manager's skill changes.
// One, in the battle scene. Main thread only.
class DeliveryController final : public Platform::Behaviour {
public:
    using Modifier = DeliveryModifier;
    using ModifierSeq = LumEngine::observable::MutableSingleSeq<DeliveryModifier>;

    // Scene data: the bank end (start and unloading) and the warehouse end
    // (loading) of the road; the bank end lies at the larger x.
    std::shared_ptr<Platform::Transform> transporterSpawnPoint;
    std::shared_ptr<Platform::Transform> transporterMoveDest;

    DeliveryController();
    ~DeliveryController() override;

    // The delivery of the loaded battle scene; none before.
    [[nodiscard]] static std::shared_ptr<DeliveryController> instance();

    // Follows bank upgrades of the current world; the neutral modifier.
    void initialize();
    // The bank level's transporters.
    void start_();
    // Every transporter back to its pool (what they carry is dropped).
    void clear();

    [[nodiscard]] std::int32_t getMaxTransporter() const;
    // Places n new transporters, spread evenly from the bank end.
    void createNewTransporter(std::int32_t n);
    // Adds the transporters the record's level has beyond the live ones.
    void updateTransporter(const BankRecord& record);

    // The warehouse's teleporter runs while any transporter loads.
    void startLoadMoneyFromWarehouse(const TransporterController& transporter);
    void endLoadMoneyFromWarehouse(const TransporterController& transporter);

    [[nodiscard]] Modifier modifier() const { return modifierSeq_->content(); }
    [[nodiscard]] float transporterMovingSpeedMultipler() const { return modifier().transporterMovingSpeedMultipler; }
    [[nodiscard]] float transporterLoadingSpeedMultipler() const { return modifier().transporterLoadingSpeedMultipler; }
    [[nodiscard]] float transporterMaxLoadMultipler() const { return modifier().transporterMaxLoadMultipler; }
    // Each transporter takes the new numbers at its next `UpdateStatus`.
    void updateDeliveryModifier(const std::function<Modifier(const Modifier&)>& update);
    void updateTransporterMovingSpeedMultipler(float value);
    void updateTransporterLoadingSpeedMultipler(float value);
    void updateTransporterMaxLoadMultipler(float value);
    [[nodiscard]] const std::shared_ptr<ModifierSeq>& modifierSeq() const noexcept { return modifierSeq_; }

    [[nodiscard]] const std::vector<std::shared_ptr<TransporterController>>& transporterCtrlList() const noexcept {
        return transporterCtrlList_;
    }

protected:
    void awake() override;
    void onDestroy() override;

private:
    // Whether a transporter other than except stands in `LoadMoney`.
    [[nodiscard]] bool anotherLoading(const TransporterController& except) const;

    std::shared_ptr<ModifierSeq> modifierSeq_;
    std::vector<std::shared_ptr<TransporterController>> transporterCtrlList_;
    LumEngine::concurrent::RegistrationPtr onBankUpgradedReg_;
};

LUM_RECORD(DeliveryController, "Brask.Quarvel.DeliveryController", "game_mine", transporterSpawnPoint,
           transporterMoveDest)

}  // namespace Brask::Quarvel
