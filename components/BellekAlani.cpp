/*
 * Caps glibc's malloc at one arena; other C libraries skip this.
 */
#include "components/BellekAlani.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void TekBellekAlani()
{
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
#endif
}
