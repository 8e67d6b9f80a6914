// Fuzz target for the JD-990 import: any bytes through the scan and the
// conversion. Aborts when a result breaks what callers rely on: a count
// within the records given, clean zero-terminated names and labels, and
// every value finite and inside its parameter's range.
#include "kova_syx.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

void require(bool ok)
{
    if (!ok)
        std::abort();
}

void checkValues(const float *v)
{
    for (int i = 0; i < KV_NPARAMS; i++)
        require(std::isfinite(v[i]) && v[i] >= 0 && v[i] <= kv_param_max(i));
}

void checkText(const char *s, size_t size)
{
    const size_t len = strnlen(s, size);
    require(len > 0 && len < size && s[len - 1] != ' ');
    for (size_t k = 0; k < len; k++)
        require(s[k] >= 32 && s[k] <= 126);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static std::vector<kv_syx_patch> out(KV_SYX_NSLOTS + 1);
    const int max = size ? data[0] % (KV_SYX_NSLOTS + 2) : KV_SYX_NSLOTS;
    const int n = kv_syx_parse(data, size, out.data(), max);
    require(n >= 0 && n <= max);
    for (int k = 0; k < n; k++) {
        checkText(out[k].name, sizeof out[k].name);
        checkText(out[k].slot, sizeof out[k].slot);
        checkValues(out[k].values);
    }

    // The conversion takes any bytes, not only the 7-bit ones a scan delivers.
    if (size >= KV_SYX_SLOT_BYTES) {
        float values[KV_NPARAMS];
        kv_syx_convert(data + size - KV_SYX_SLOT_BYTES, values);
        checkValues(values);
    }
    return 0;
}
