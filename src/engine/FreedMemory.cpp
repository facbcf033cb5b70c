/*
 * Makes glibc's malloc hold on to less memory; with other C libraries both functions do nothing.
 */
#include "engine/FreedMemory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vorn::FreedMemory {

void LimitHeaps()
{
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 2);
#endif
}

void GiveBack()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace vorn::FreedMemory
