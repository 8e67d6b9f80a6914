// Prints the pixel hash of a small rack coat, so that a test can show that
// another process renders the same coat to the last bit.
#include "art/Coats.h"
#include "art_test_support.h"

#include <cstdio>

int main()
{
    const auto coat = kv_art::rackCoat (0.25f, nullptr);
    std::printf ("%016llx\n", (unsigned long long) art_test::pixelHash (coat));
    return 0;
}
