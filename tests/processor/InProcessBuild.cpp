// The block behaviour suite against the processor itself.
#include "BlockBehaviour.h"
#include "KvProcessor.h"

INSTANTIATE_TEST_SUITE_P (InProcess, BlockBehaviour,
                          ::testing::Values (Build { "processor", [] { return std::make_unique<KvProcessor>(); } }),
                          [] (const auto& info) { return info.param.name; });
