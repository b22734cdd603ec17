/*
 * Connects the user profile to the save system by registering what to run when saving, loading and
 * resetting. The callbacks fetch the profile when they run, so registering does not touch it.
 */
#include "game/profile/persistence/ProfileSaveOwner.h"

#include "game/profile/UserProfileController.h"
#include "game/profile/save/SaveLoadHandler.h"

namespace Brask::Quarvel {

void registerUserProfileWithSave() {
    SaveLoadHandler::registerOwner(SaveOwner::Profile,
                                   {.save =
                                        [] {
                                            auto& profile = UserProfileController::instance();
                                            // Must come before the write, or the statistics entry
                                            // would hold the figures from before this save.
                                            profile.updateStatistics();
                                            profile.saveUserProfileToLocal();
                                        },
                                    .load =
                                        [] {
                                            auto& profile = UserProfileController::instance();
                                            // Defaults first, saved values second. The other way
                                            // round, initialize() would put fresh weapon,
                                            // tutorial, statistics and purchase contents over the
                                            // loaded ones.
                                            profile.initialize();
                                            profile.loadUserProfileFromLocal();
                                        },
                                    .reset = [] { UserProfileController::instance().resetUserProfile(); }});
}

}  // namespace Brask::Quarvel
