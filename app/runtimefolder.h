#pragma once
// Qt looks in XDG_RUNTIME_DIR while it picks its platform, and warns on the error output when the
// variable is unset (under cron, sudo or a bare container). Nothing of the program's is kept
// there, so that warning alone is kept off its output, the window's and the command line's alike;
// every other message goes on as before.

namespace runtimefolder {

// Installs the filter; once, first thing in main, before any application object.
void keepUnsetWarningOff();

} // namespace runtimefolder
