/* nec2c for Windows: nec2c.h includes <sys/times.h> for the process time it reports and uses
   sigaction() to catch signals; Windows has neither. Found before the system's headers, this
   gives both, from the Windows process times and from signal(). */
#pragma once

#include <signal.h>
#include <time.h>

struct tms {
    clock_t tms_utime;
    clock_t tms_stime;
    clock_t tms_cutime;
    clock_t tms_cstime;
};

/* times() counts in milliseconds here. */
#define _SC_CLK_TCK 2
clock_t times(struct tms *buffer);
long sysconf(int name);

struct sigaction {
    void (*sa_handler)(int);
    unsigned long sa_mask;
    int sa_flags;
};

#define sigemptyset(set) (*(set) = 0, 0)

static inline int sigaction(int signal_number, const struct sigaction *action,
                            struct sigaction *previous)
{
    void (*const handler)(int) = signal(signal_number, action->sa_handler);
    if (previous)
        previous->sa_handler = handler;
    return handler == SIG_ERR ? -1 : 0;
}
