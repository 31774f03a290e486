#pragma once
// Windows starts a program built for the window subsystem without a console, so the answers of
// the command-line options would go nowhere; this gives them the console they were typed in.

namespace console {

// Writes stdout and stderr to the console of the program that started this one, in UTF-8, unless
// they were handed a file, a pipe or a console already. Without a console it changes nothing.
void attachToParent();

} // namespace console
