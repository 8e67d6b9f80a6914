// The compiled-in fonts and tag picture: each resource is the file it was
// made from, each font loads as the face it claims to be, and the shared
// holder lives from the first use until the last editor's resources go.
#include "BinaryData.h"
#include "Fonts.h"
#include "UiResources.h"

#include <gtest/gtest.h>
#include <cstring>
#include <juce_gui_basics/juce_gui_basics.h>

namespace
{

juce::File resourceFolder()
{
    // KOVA_RESOURCE_DIR names the folder holding the source files at build time.
    return juce::File (KOVA_RESOURCE_DIR);
}

// The resource's lookup name, its source file name, and the compiled bytes and size.
struct Resource
{
    const char* name;
    const char* file;
    const char* data;
    int size;
};

const Resource resources[] = {
    { "FiraSansSemiBold_ttf", "FiraSans-SemiBold.ttf", BinaryData::FiraSansSemiBold_ttf, BinaryData::FiraSansSemiBold_ttfSize },
    { "FiraSansBold_ttf", "FiraSans-Bold.ttf", BinaryData::FiraSansBold_ttf, BinaryData::FiraSansBold_ttfSize },
    { "AnonymousProBold_ttf", "AnonymousPro-Bold.ttf", BinaryData::AnonymousProBold_ttf, BinaryData::AnonymousProBold_ttfSize },
    { "plovanikttag_png", "plovanikt-tag.png", BinaryData::plovanikttag_png, BinaryData::plovanikttag_pngSize },
};

TEST (CompiledResources, EachHoldsTheBytesOfItsFileAndIsFoundByName)
{
    for (const auto& r : resources)
    {
        SCOPED_TRACE (r.name);
        juce::MemoryBlock onDisk;
        ASSERT_TRUE (resourceFolder().getChildFile (r.file).loadFileAsData (onDisk));
        // The sizes must match before memcmp reads onDisk.getSize() bytes from both.
        ASSERT_EQ ((size_t) r.size, onDisk.getSize());
        EXPECT_EQ (0, std::memcmp (r.data, onDisk.getData(), onDisk.getSize()));

        int size = -1;
        // Lookup by name must return the same pointer, not a copy, and set the size.
        EXPECT_EQ (r.data, BinaryData::getNamedResource (r.name, size));
        EXPECT_EQ (r.size, size);
        EXPECT_STREQ (r.file, BinaryData::getNamedResourceOriginalFilename (r.name));
    }

    int size = -1;
    // An unknown name gives a null pointer and sets the size to 0.
    EXPECT_EQ (nullptr, BinaryData::getNamedResource ("nothing_ttf", size));
    EXPECT_EQ (0, size);
    EXPECT_EQ (nullptr, BinaryData::getNamedResourceOriginalFilename ("nothing_ttf"));
}

TEST (CompiledResources, TagPictureDecodesToWideArtWithTransparency)
{
    auto tag = juce::ImageFileFormat::loadFrom (BinaryData::plovanikttag_png,
                                                (size_t) BinaryData::plovanikttag_pngSize);
    ASSERT_TRUE (tag.isValid());
    EXPECT_EQ (900, tag.getWidth());
    EXPECT_EQ (107, tag.getHeight());
    ASSERT_TRUE (tag.hasAlphaChannel());
    // The top right corner pixel is fully transparent.
    EXPECT_EQ (0, tag.getPixelAt (899, 0).getAlpha()) << "the corner is see-through";
}

TEST (PanelFonts, EachTypefaceIsTheFaceOfItsResource)
{
    // JUCE reads the typographic family and style names of a font file.
    struct Case { juce::Typeface::Ptr kv_ui::Fonts::* face; const char* family; const char* style; };
    const Case cases[] = {
        { &kv_ui::Fonts::semibold, "Fira Sans", "SemiBold" },
        { &kv_ui::Fonts::bold, "Fira Sans", "Bold" },
        { &kv_ui::Fonts::mono, "Anonymous Pro", "Bold" },
    };
    auto& fonts = kv_ui::Fonts::get();
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.family);
        auto face = fonts.*c.face;
        ASSERT_NE (nullptr, face);
        EXPECT_EQ (juce::String (c.family), face->getName());
        EXPECT_EQ (juce::String (c.style), face->getStyle());
        // A face that really loaded draws an outline for a letter.
        juce::GlyphArrangement letter;
        // A 20-unit "K" laid out in the face; a face that failed to load would give an empty path.
        letter.addLineOfText (juce::Font (face).withHeight (20.0f), "K", 0.0f, 0.0f);
        juce::Path outline;
        letter.createPath (outline);
        EXPECT_FALSE (outline.isEmpty());
    }
    // Releasing the holder lets the next test load the fonts anew.
    kv_ui::Fonts::release();
}

TEST (PanelFonts, HeadingIsTheSpacedSemiboldAtOnePointSixTimesItsSize)
{
    auto& fonts = kv_ui::Fonts::get();
    for (float size : { 7.8f, 12.0f })
    {
        auto font = fonts.heading (size);
        // At size 12 the height is 19.2, with kerning 0.14 and the semibold typeface itself.
        EXPECT_FLOAT_EQ (1.6f * size, font.getHeight());
        EXPECT_FLOAT_EQ (0.14f, font.getExtraKerningFactor());
        EXPECT_EQ (fonts.semibold.get(), font.getTypefacePtr().get());
    }
    kv_ui::Fonts::release();
}

TEST (PanelFonts, HolderLivesUntilTheSharedResourcesGoAndLoadsAgainAfter)
{
    juce::Font kept;
    {
        juce::SharedResourcePointer<kv_ui::UiResources> first;
        auto* holder = &kv_ui::Fonts::get();
        {
            juce::SharedResourcePointer<kv_ui::UiResources> second;
            // Both resource pointers must see the same holder address.
            EXPECT_EQ (holder, &kv_ui::Fonts::get()) << "a second editor reuses the loaded fonts";
        }
        EXPECT_EQ (holder, &kv_ui::Fonts::get()) << "the fonts stay while an editor is open";
        kept = holder->heading (12.0f);
    }
    // The font made earlier still holds its typeface after the holder has gone.
    EXPECT_EQ (juce::String ("SemiBold"), kept.getTypefacePtr()->getStyle());
    // get() after the release loads a new holder.
    EXPECT_NE (nullptr, kv_ui::Fonts::get().semibold);
    kv_ui::Fonts::release();
}

} // namespace
