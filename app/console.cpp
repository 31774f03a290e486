#include "console.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>

namespace console {
namespace {

// A file, a pipe or the starting program's console handed over as a standard handle, which the C
// runtime already writes to.
bool handedOver(DWORD stream)
{
    const HANDLE handle = GetStdHandle(stream);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

// A console, not a file or a pipe, gets the UTF-8 bytes as they are and whole lines at a time: in
// text mode the C runtime may read them in the ANSI code page, and unbuffered it may hand them
// over one byte at a time, which a UTF-8 console cannot decode. The console turns \n into a new
// line by itself.
void writeUtf8Lines(FILE *stream)
{
    const int descriptor = _fileno(stream);
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
    if (GetFileType(handle) == FILE_TYPE_CHAR) {
        _setmode(descriptor, _O_BINARY);
        std::setvbuf(stream, nullptr, _IOFBF, 4096);
    }
}

} // namespace

void attachToParent()
{
    const bool outHanded = handedOver(STD_OUTPUT_HANDLE);
    const bool errHanded = handedOver(STD_ERROR_HANDLE);
    if ((!outHanded || !errHanded) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        if (!outHanded)
            std::freopen("CONOUT$", "w", stdout);
        if (!errHanded)
            std::freopen("CONOUT$", "w", stderr);
    }
    // A console inherited as the standard handles needs UTF-8 as well; without a console this
    // fails and changes nothing.
    SetConsoleOutputCP(CP_UTF8);
    writeUtf8Lines(stdout);
    writeUtf8Lines(stderr);
}

} // namespace console
