// Where the plug-in is put together: the host wrappers get their processor
// here, and the processor its editor. The processor's own code never sees the
// panel.
#include "KvEditor.h"
#include "KvProcessor.h"

juce::AudioProcessorEditor* KvProcessor::createEditor()
{
    return new KvEditor (*this);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new KvProcessor();
}
