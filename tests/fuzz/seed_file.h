// Writes one fuzz corpus seed file; false when it cannot.
#pragma once

#include <cstdio>
#include <string>

inline bool writeSeed (const std::string& dir, const char* name, const void* data, size_t size)
{
    const std::string path = dir + "/" + name;
    FILE* f = std::fopen (path.c_str(), "wb");
    if (! f)
        return false;
    const bool ok = std::fwrite (data, 1, size, f) == size;
    return std::fclose (f) == 0 && ok;
}
