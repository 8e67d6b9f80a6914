#include "KvProcessor.h"

#include <gtest/gtest.h>

TEST (Parameters, EveryCatalogueEntryIsAHostParameterWithItsIdAndName)
{
    KvProcessor processor;
    const auto& all = processor.getParameters();
    ASSERT_EQ (all.size(), KV_NPARAMS);
    for (int i = 0; i < KV_NPARAMS; ++i)
    {
        auto* p = dynamic_cast<juce::RangedAudioParameter*> (all[i]);
        ASSERT_NE (p, nullptr);
        EXPECT_EQ (p->getParameterID(), "p" + juce::String (i));
        EXPECT_EQ (p->getVersionHint(), 1);
        EXPECT_EQ (p->getName (100), juce::String (kv_param (i)->name));
        EXPECT_EQ (processor.params[(size_t) i], p);
    }
}
