// The state block hosts save with a song, and the editor settings that new
// processors start from.
#include "KvProcessor.h"

#include "SettingsFile.h"
#include "StateBlock.h"
#include "XmlInput.h"

void KvProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    // The saved block is the parameter tree plus three root attributes: program, uiScale and
    // palette.
    auto xml = apvts.copyState().createXml();
    xml->setAttribute ("program", currentProgram);
    const float scale = uiScale.load();
    // A scale of 0 or below, such as lastScale's -1 for "none", is left out, so loading falls back
    // to the settings file.
    if (scale > 0.0f)
        xml->setAttribute ("uiScale", (double) scale);
    else
        xml->removeAttribute ("uiScale");
    xml->setAttribute ("palette", palette.load() ? 1 : 0);
    copyXmlToBinary (*xml, destData);
}

void KvProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    auto xml = StateBlock::read (data, sizeInBytes);
    // A block that does not parse or has another root tag leaves the whole state as it was.
    if (xml == nullptr || ! xml->getTagName().equalsIgnoreCase (apvts.state.getType().toString()))
        return;

    // Read as a wide integer so that a huge number clamps instead of wrapping.
    const auto program = xml->getStringAttribute ("program", "0").getLargeIntValue();
    // A program of "99999999999" clamps to the last program, and a negative one clamps to 0.
    currentProgram = (int) juce::jlimit ((juce::int64) 0, (juce::int64) getNumPrograms() - 1, program);

    const auto scale = XmlInput::number (*xml, "uiScale");
    uiScale.store (scale ? juce::jlimit (SettingsFile::minScale, SettingsFile::maxScale, (float) *scale)
                         : lastScale());
    palette.store (xml->hasAttribute ("palette") ? xml->getBoolAttribute ("palette") : lastPalette());

    // Each parameter's id is paired with its current value, so keepLoadable gives any parameter
    // the block lacks that value.
    std::vector<StateBlock::Known> known;
    for (int i = 0; i < KV_NPARAMS; ++i)
        known.push_back ({ params[(size_t) i]->getParameterID(), value (i) });
    StateBlock::keepLoadable (*xml, known);
    apvts.replaceState (juce::ValueTree::fromXml (*xml));
}

float KvProcessor::lastScale() { return SettingsFile::lastScale(); }
bool KvProcessor::lastPalette() { return SettingsFile::lastPalette(); }
void KvProcessor::saveScale (float scale) { SettingsFile::saveScale (scale); }
void KvProcessor::savePalette (bool shown) { SettingsFile::savePalette (shown); }
