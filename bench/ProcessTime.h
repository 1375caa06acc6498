// Processor time of the whole process in milliseconds: the calling thread and llvmpipe's
// rasterising threads together, which says more than wall time on a loaded machine.
#pragma once

#include <ctime>

inline double processMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec * 1e-6;
}
