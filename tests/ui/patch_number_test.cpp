// Program labels as the LCD and the patch menu show them.
#include "KvProcessor.h"
#include "PatchNumber.h"

#include <gtest/gtest.h>

TEST (PatchNumber, FactoryAndUserProgramsCountFromOneWithinTheirGroup)
{
    KvProcessor processor;
    struct Case { int index; const char* label; };
    const Case cases[] {
        { 0, "I-01" }, { 8, "I-09" }, { 9, "I-10" }, { 59, "I-60" },
        { 60, "U-01" }, { 158, "U-99" }, { 159, "U-100" }, { 1059, "U-1000" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (patchNumber (processor, c.index), c.label) << "program " << c.index;
}
