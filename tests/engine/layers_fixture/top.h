/* A file's header that also holds a helper: a file below it that uses the
 * helper leads back up to it. */
#ifndef LAYERS_FIXTURE_TOP_H
#define LAYERS_FIXTURE_TOP_H

int top_work(int x);

static inline int top_twice(int x)
{
    return 2 * x;
}

#endif
