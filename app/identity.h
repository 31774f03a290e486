#pragma once
// Who the program is to the desktop: its name, maker, version, desktop entry and icon, given to
// the application object once it exists.

namespace identity {

// Gives the running application its name, organisation, version, desktop entry and icon.
void describeApplication();

} // namespace identity
