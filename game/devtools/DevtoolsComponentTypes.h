#pragma once

namespace Brask::Quarvel {

// Makes the developer panels known to templates by class name. Once at
// start-up; again changes nothing.
void addDevtoolsComponentTypes();

}  // namespace Brask::Quarvel
