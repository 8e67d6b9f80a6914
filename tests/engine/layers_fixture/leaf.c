/*
 * Doubles x through the inline helper in top.h.
 */
#include "top.h"

int leaf_work(int x)
{
    return top_twice(x);
}
