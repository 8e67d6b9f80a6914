// Writes a JD-990 SysEx dump for the end-to-end tests: the first `count`
// internal patches (I-11 onwards), each named "PATCH " and its slot label,
// sent as a JD-990 sends a patch (common block, then the four tone blocks).
// Usage: write_syx_bank FILE COUNT
#include "syx_frames.h"

#include <cstdio>
#include <cstdlib>

int main (int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf (stderr, "usage: %s FILE COUNT\n", argv[0]);
        return 2;
    }
    const auto labels = syxfix::bankLabels ('I');
    const size_t count = std::strtoul (argv[2], nullptr, 10);
    if (count < 1 || count > labels.size())
    {
        std::fprintf (stderr, "COUNT must be 1 to %zu\n", labels.size());
        return 2;
    }

    syxfix::Bytes dump;
    for (size_t k = 0; k < count; ++k)
        syxfix::append (dump, syxfix::perBlock (syxfix::slotBase (labels[k]),
                                                syxfix::patchBytes ("PATCH " + labels[k], (int) k)));

    FILE* out = std::fopen (argv[1], "wb");
    const bool ok = out != nullptr && std::fwrite (dump.data(), 1, dump.size(), out) == dump.size();
    return (out != nullptr && std::fclose (out) == 0 && ok) ? 0 : 1;
}
