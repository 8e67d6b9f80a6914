#include "StateBlock.h"

#include "XmlInput.h"

std::unique_ptr<juce::XmlElement> StateBlock::read (const void* data, int size)
{
    if (data == nullptr || size <= 8)
        return nullptr;

    const auto* bytes = static_cast<const juce::uint8*> (data);
    if (juce::ByteOrder::littleEndianInt (bytes) != magic)
        return nullptr;

    const auto length = (size_t) juce::ByteOrder::littleEndianInt (bytes + 4);
    if (length == 0)
        return nullptr;

    return XmlInput::parse (bytes + 8, juce::jmin (length, (size_t) size - 8));
}

void StateBlock::keepUsableParams (juce::XmlElement& root)
{
    for (auto* child = root.getFirstChildElement(); child != nullptr;)
    {
        auto* next = child->getNextElement();
        if (! child->hasTagName ("PARAM"))
            root.removeChildElement (child, true);
        else if (child->hasAttribute ("value") && ! XmlInput::number (*child, "value"))
            child->removeAttribute ("value");
        child = next;
    }
}

void StateBlock::keepIfMissing (juce::XmlElement& root, const juce::String& id, float current)
{
    if (root.getChildByAttribute ("id", id) != nullptr)
        return;
    auto* child = root.createNewChildElement ("PARAM");
    child->setAttribute ("id", id);
    child->setAttribute ("value", (double) current);
}
