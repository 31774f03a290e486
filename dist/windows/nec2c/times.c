/* The process times that nec2c reports, from Windows. */
#include "sys/times.h"

#include <windows.h>

static clock_t milliseconds(FILETIME time)
{
    ULARGE_INTEGER hundreds_of_nanoseconds;
    hundreds_of_nanoseconds.LowPart = time.dwLowDateTime;
    hundreds_of_nanoseconds.HighPart = time.dwHighDateTime;
    return (clock_t)(hundreds_of_nanoseconds.QuadPart / 10000);
}

clock_t times(struct tms *buffer)
{
    FILETIME creation, exit, kernel, user;
    if (!GetProcessTimes(GetCurrentProcess(), &creation, &exit, &kernel, &user))
        return (clock_t)-1;
    buffer->tms_utime = milliseconds(user);
    buffer->tms_stime = milliseconds(kernel);
    buffer->tms_cutime = 0;
    buffer->tms_cstime = 0;
    return (clock_t)GetTickCount();
}

long sysconf(int name)
{
    return name == _SC_CLK_TCK ? 1000 : -1;
}
