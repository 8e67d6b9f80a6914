/*
 * Computes leaf_work(x) plus one, declaring leaf_work locally rather than in a header.
 */
#include "top.h"

int leaf_work(int x);

int top_work(int x)
{
    return leaf_work(x) + 1;
}
