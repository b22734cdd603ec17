#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/shell/data/GameTable.h"
#include "platform/DateTime.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

// When the package offer was last answered and where the rating popup
// stands. Saved as it stands: the field names and order are the stored format.
struct MiscRecord {
    static constexpr std::string_view fullName = "Brask.Quarvel.MiscDataController+MiscRecord";

    Platform::DateTime lastPopupTime;
    bool hasShowRatingPopup = false;
    std::int32_t lastShowRatingPopupDailyRewardIdx = 0;

    friend bool operator==(const MiscRecord&, const MiscRecord&) = default;
};
LUM_RECORD(MiscRecord, MiscRecord::fullName, kGameLibrary, lastPopupTime, hasShowRatingPopup,
           lastShowRatingPopupDailyRewardIdx)

// The misc record, saved as "Misc.byte", and the two questions it answers:
// is a package offer due, may the rating popup show. Lazily made; one per
// program. Main thread only.
class MiscDataController {
public:
    static constexpr const char* saveName = "Misc.byte";
    static constexpr std::string_view productIDPrefix = "popuppackage";
    static constexpr std::int32_t PeriodForShowRatingPopupAgain = 5;

    [[nodiscard]] static MiscDataController& instance();
    // Test only: the next instance() makes a new record.
    static void resetForTests();

    // The record starts with the synchronised now as its last offer.
    MiscDataController();

    [[nodiscard]] const MiscRecord& record() const noexcept { return record_; }
    void setRecord(const MiscRecord& record) { record_ = record; }

    // The first of "popuppackage0" to "popuppackage4" not bought, with its
    // index; none (index -1) when all are.
    [[nodiscard]] std::optional<std::string> GetPackageName(std::int32_t& index) const;
    [[nodiscard]] std::optional<std::string> GetPackageName() const;
    [[nodiscard]] bool NeedToDisplayPopup() const;
    void SetLastPopupTime();
    [[nodiscard]] bool CanShowRatingPopup() const;
    void saveMiscDataToLocal() const;
    void loadMiscDataFromLocal();
    // The save owner `SaveOwner::MiscFlags`.
    static void registerSaveOwner();

private:
    MiscRecord record_;
};

}  // namespace Brask::Quarvel
