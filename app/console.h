#pragma once
// Windows starts a program built for the window subsystem without a console, so the answers of
// the command-line options would go nowhere; this gives them the console they were typed in.

namespace console {

// Writes stdout and stderr to the console of the program that started this one, in UTF-8, unless
// they already lead to a file or a pipe. Does nothing when that program has no console.
void attachToParent();

} // namespace console
