/*
 * Reads a saved state block and prunes a parsed state tree so that it can be saved and read back
 * within XmlInput's limits. read checks an 8-byte header, a magic number followed by a payload
 * length, both little-endian, and then parses at most the bytes present. keepLoadable works in
 * passes: one PARAM per id with a numeric value or none, a PARAM for each known parameter that has
 * none, then dropping foreign children from the end. If the tree still does not fit, only bare
 * id/value PARAMs remain.
 */
#include "StateBlock.h"

#include "XmlInput.h"

#include <algorithm>
#include <map>
#include <set>

std::unique_ptr<juce::XmlElement> StateBlock::read (const void* data, int size)
{
    // A block of 8 bytes or fewer has no payload after its header.
    if (data == nullptr || size <= 8)
        return nullptr;

    const auto* bytes = static_cast<const juce::uint8*> (data);
    if (juce::ByteOrder::littleEndianInt (bytes) != magic)
        return nullptr;

    const auto length = (size_t) juce::ByteOrder::littleEndianInt (bytes + 4);
    if (length == 0)
        return nullptr;

    // A stated length beyond the data is cut: with size 100 and length 500, 92 bytes are parsed.
    return XmlInput::parse (bytes + 8, juce::jmin (length, (size_t) size - 8));
}

namespace
{
// What a piece of written text counts against the reader's limits.
struct Cost
{
    juce::int64 bytes = 0;
    juce::int64 markup = 0;

    // markup counts the '<' characters of the UTF-8 text, the measure checked against
    // XmlInput::maxMarkup.
    explicit Cost (const juce::String& text)
        : bytes ((juce::int64) text.getNumBytesAsUTF8()),
          markup (std::count (text.toRawUTF8(), text.toRawUTF8() + bytes, '<'))
    {
    }

    Cost& operator-= (const Cost& other)
    {
        bytes -= other.bytes;
        markup -= other.markup;
        return *this;
    }
};

// Room for what saving may change in the kept tree: the root's "program",
// "uiScale" and "palette", and each parameter's value written as a double.
constexpr juce::int64 rootAttributesRoom = 128;
constexpr juce::int64 valueRoom = 32;

bool fitsTheReader (const Cost& cost, size_t knownCount)
{
    // With 467 known parameters, 128 + 32 × 467 = 15072 bytes are kept free below the file limit.
    const auto room = rootAttributesRoom + valueRoom * (juce::int64) knownCount;
    return cost.markup <= XmlInput::maxMarkup && cost.bytes + room <= XmlInput::maxFileBytes;
}

// The text the block will hold: the framework writes it on one line.
Cost writtenCost (const juce::XmlElement& element, bool withHeader)
{
    auto format = juce::XmlElement::TextFormat().singleLine();
    return Cost (element.toString (withHeader ? format : format.withoutHeader()));
}

bool isParam (const juce::XmlElement& child)
{
    return child.hasTagName ("PARAM") && child.hasAttribute ("id");
}

void keepOneParamPerId (juce::XmlElement& root)
{
    // Later PARAMs with the same id overwrite earlier ones in the map, so the last one of each id
    // is kept.
    std::map<juce::String, const juce::XmlElement*> last;
    for (const auto* child : root.getChildIterator())
        if (isParam (*child))
            last[child->getStringAttribute ("id")] = child;

    for (auto* child = root.getFirstChildElement(); child != nullptr;)
    {
        // The next sibling is taken before removal, because removing with true deletes the child.
        auto* next = child->getNextElement();
        // Children that are not PARAM, or have no id, are removed as well as the earlier
        // duplicates.
        if (! isParam (*child) || last[child->getStringAttribute ("id")] != child)
            root.removeChildElement (child, true);
        else if (child->hasAttribute ("value") && ! XmlInput::number (*child, "value"))
            child->removeAttribute ("value");
        child = next;
    }
}

void addMissing (juce::XmlElement& root, const std::vector<StateBlock::Known>& known)
{
    for (const auto& [id, current] : known)
    {
        // After keepOneParamPerId, every child is a PARAM with a unique id, so this lookup finds
        // at most one.
        if (root.getChildByAttribute ("id", id) != nullptr)
            continue;
        auto* child = root.createNewChildElement ("PARAM");
        child->setAttribute ("id", id);
        child->setAttribute ("value", (double) current);
    }
}

// Drops foreign children from the last one back until the block fits.
bool trimForeign (juce::XmlElement& root, const std::vector<StateBlock::Known>& known)
{
    // The tree is measured once; each removed child then subtracts its own single-line text
    // instead of the whole tree being written again.
    auto cost = writtenCost (root, true);
    std::set<juce::String> knownIds;
    for (const auto& k : known)
        knownIds.insert (k.id);

    std::vector<juce::XmlElement*> foreign;
    // A foreign child is one whose id belongs to no known parameter.
    for (auto* child : root.getChildIterator())
        if (knownIds.count (child->getStringAttribute ("id")) == 0)
            foreign.push_back (child);

    // Removal stops as soon as the block fits, starting from the last foreign child.
    for (auto it = foreign.rbegin(); ! fitsTheReader (cost, known.size()) && it != foreign.rend(); ++it)
    {
        cost -= writtenCost (**it, false);
        root.removeChildElement (*it, true);
    }
    // False means the block does not fit even with every foreign child gone.
    return fitsTheReader (cost, known.size());
}

void keepOnlyTheNumbers (juce::XmlElement& root)
{
    // The root attributes can go because setStateInformation has already read program, uiScale and
    // palette before calling keepLoadable.
    root.removeAllAttributes();
    for (auto* child = root.getFirstChildElement(); child != nullptr;)
    {
        // Each child is replaced by a new PARAM with only its id and a numeric value, so other
        // attributes and nested elements are dropped.
        auto* bare = new juce::XmlElement ("PARAM");
        bare->setAttribute ("id", child->getStringAttribute ("id"));
        if (const auto v = XmlInput::number (*child, "value"))
            bare->setAttribute ("value", *v);
        root.replaceChildElement (child, bare);
        // The loop continues from the replacement, because replaceChildElement deletes the old
        // child.
        child = bare->getNextElement();
    }
}
} // namespace

void StateBlock::keepLoadable (juce::XmlElement& root, const std::vector<Known>& known)
{
    // Duplicates go first so that addMissing's lookup and trimForeign's measurement see one PARAM
    // per id, including those addMissing adds.
    keepOneParamPerId (root);
    addMissing (root, known);
    if (! trimForeign (root, known))
        keepOnlyTheNumbers (root);
}
