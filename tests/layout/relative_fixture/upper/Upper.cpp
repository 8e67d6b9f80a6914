#include "Upper.h"
#include "sub/Part.h"
#include "../lower/Lower.h"
#include "sub/../../lower/Lower.h"
#include </usr/include/stdio.h>
