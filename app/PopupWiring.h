#pragma once

namespace Tolvenar {

// Points the common popups' seams and the profile's dialogs at each other:
// the bottom bar's advertisement boost reaches the profile and the profile's
// last-use warning opens the confirm dialog. Call once per session, after
// the profile exists. Main thread only.
void wirePopupsToProfile();

}  // namespace Tolvenar
