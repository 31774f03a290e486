#pragma once
// The program started with options, from a terminal or a script: it prints its help, its version
// or the dimensions for a frequency, writes the cutting template and the simulated sweep, and
// opens no window and needs no display.

namespace commandline {

// The exit statuses: done, a file could not be written (or nec2c failed), the options or the
// frequency are wrong.
inline constexpr int kDone = 0;
inline constexpr int kFileError = 1;
inline constexpr int kUsageError = 2;

// Does what the options ask and returns the program's exit status.
int run(int argc, char *argv[]);

} // namespace commandline
