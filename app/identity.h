#pragma once
// Who the program is to the desktop: its name, maker, version and desktop entry, given to the
// application object once it exists. The icon belongs to the main window alone, so that the
// photo window, which has none, does not take it as every window's default.

namespace identity {

// Gives the running application its name, organisation, version and desktop entry.
void describeApplication();

} // namespace identity
