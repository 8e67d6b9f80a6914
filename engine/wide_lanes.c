/*
 * Holds the switch for the portable builds; zero lets wider builds run.
 */
#include "wide_lanes.h"

int kv_portable_lanes = 0;
