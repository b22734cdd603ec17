#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/foundation/concurrent/Registration.h"
#include "platform/Behaviour.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

class FloorController;
class IRecyclable;
class TowerItem;

// The mine of the current world: one floor per floor row, the drill and the
// elevator frame under the deepest unlocked floor, the production chain
// started and cleared in its orders, and the short-lived pooled effects that
// must go back to their pools when the mine is torn down. One, in the
// battle scene. Main thread only.
class QuarvelController final : public Platform::Behaviour {
public:
    static constexpr float kDefaultMonsterSpacing = 0.5f;

    // Scene data.
    std::shared_ptr<Platform::SceneObject> mainCam;
    std::shared_ptr<Platform::Transform> floorSpawnStartPoint;
    float floorHeight = 5.0f;
    float monsterSpacing = kDefaultMonsterSpacing;
    std::shared_ptr<Platform::SceneObject> elevatorBase;
    std::shared_ptr<Platform::Transform> drill;
    float drillPosYOffset = 0.0f;

    QuarvelController();
    ~QuarvelController() override;

    // The root; none before the battle scene is loaded.
    [[nodiscard]] static std::shared_ptr<QuarvelController> instance();
    // The current world's id (the profile's `mapIDSeq`).
    [[nodiscard]] static std::string mapID();

    // Initialises the world map, bank, warehouse, elevator, delivery and idle
    // income, then watches the profile's floors for new unlocks.
    void initialize();
    // Builds one floor per floor row and starts the chain. (The trailing
    // underscore keeps it apart from the engine's own start hook.)
    void start_();
    // Tears the mine down: the chain cleared, the effects recycled, the
    // floors into their clean-up.
    void clear();

    void createNewFloor(std::int32_t floorIdx, Platform::Vector3 floorInitPos);
    // The floor of a 1-based number. Throws IndexOutOfRangeException outside the floors built.
    [[nodiscard]] const std::shared_ptr<FloorController>& getFloorController(std::int32_t floor) const;
    [[nodiscard]] std::int32_t getTotalFloorNum() const { return static_cast<std::int32_t>(floorCtrlList_.size()); }
    [[nodiscard]] static std::int32_t getTotalUnlockedFloorNum();
    [[nodiscard]] static std::int32_t getTotalUnlockedFloorNum(const std::string& mapID);
    void updateElevatorFrame(std::int32_t totalUnlockedFloorNum);
    void updateDrillPos(float posY);
    void onNewFloorUnlocked(std::int32_t newFloor);
    // The tower (none: taken off) on a 1-based floor.
    void setTower(const std::shared_ptr<const TowerItem>& tower, std::int32_t floor);
    void RecalculateAllAdjustedMonsterInfo();

    void AddPoolableObject(const std::shared_ptr<IRecyclable>& object);
    void RemovePoolableObject(const IRecyclable* object);
    // Recycles every object listed when the call begins, then empties the list.
    void ForceRecyclePoolableObjects();

    [[nodiscard]] const std::vector<std::shared_ptr<FloorController>>& floorCtrlList() const noexcept {
        return floorCtrlList_;
    }
    [[nodiscard]] const std::vector<std::shared_ptr<IRecyclable>>& poolableObjectList() const noexcept {
        return poolableObjectList_;
    }
    [[nodiscard]] bool watchingUnlocks() const noexcept { return onNewFloorUnlockedReg_ != nullptr; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    [[nodiscard]] Platform::Vector3 startPosition() const;

    std::vector<std::shared_ptr<FloorController>> floorCtrlList_;
    std::vector<std::shared_ptr<IRecyclable>> poolableObjectList_;
    LumEngine::concurrent::RegistrationPtr onNewFloorUnlockedReg_;
};

LUM_RECORD(QuarvelController, "Brask.Quarvel.QuarvelController", "game_mine", mainCam, floorSpawnStartPoint,
           floorHeight, monsterSpacing, elevatorBase, drill, drillPosYOffset)

}  // namespace Brask::Quarvel
