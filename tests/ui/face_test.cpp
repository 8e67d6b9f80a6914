/*
 * Checks how kv_ui::Panel composes its face from the coats shared in FaceCoats. The pixel scale a
 * screen asks for is rounded up to a half between 1 and 3. A fine screen first gets the scale-2
 * face while a background upgrade renders the finer one. Closing a panel or editor in mid-upgrade
 * must leave the process's thread list as before and the coats at their earlier scale or released.
 * The Face fixture releases the coats around each case. Thread leaks show by comparing the names
 * under /proc/self/task, taken only after the framework's timer thread has started.
 */
#include "FaceCoats.h"
#include "Fonts.h"
#include "KvProcessor.h"
#include "Legends.h"
#include "MessagePump.h"
#include "Panel.h"
#include "UiResources.h"
#include "art/Caps.h"
#include "art/Coats.h"
#include "art_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
constexpr int upgradeTimeoutMs = 300000; // a scale-3 render on a slow, busy machine

/** Paints the panel as a screen of the given pixel scale would: only the
    transform matters, so the target image can stay small. */
void paintAt (kv_ui::Panel& panel, float pixelScale)
{
    // The target stays 64 pixels square; only the scale transform tells the panel its pixel scale.
    juce::Image screen (juce::Image::ARGB, 64, 64, true);
    juce::Graphics g (screen);
    g.addTransform (juce::AffineTransform::scale (pixelScale));
    panel.paint (g);
}

/** The names of this process's threads. */
juce::StringArray threadNames()
{
    juce::StringArray names;
    // Each thread's comm file holds its name.
    for (const auto& entry : std::filesystem::directory_iterator ("/proc/self/task"))
        names.add (juce::File (entry.path().string()).getChildFile ("comm").loadFileAsString().trim());
    // Sorted, so two listings compare as joined strings whatever order the directory gives.
    names.sort (false);
    return names;
}

/** The framework starts its timer thread, for good, soon after the first
    panel starts its poll; counting begins once it runs. */
void awaitTimerThread (KvProcessor& processor)
{
    // The panel stays alive while the pump waits, then goes at the end of the function.
    kv_ui::Panel first (processor);
    ASSERT_TRUE (juce_test::pumpUntil ([] { return threadNames().contains ("JUCE Timer"); }, 10000));
}

void saveArtefact (const juce::Image& image, const juce::String& name)
{
    const auto file = juce::File (UI_ARTEFACT_DIR).getChildFile (name);
    file.getParentDirectory().createDirectory();
    // Deleted first because a FileOutputStream on an existing file writes at its end.
    file.deleteFile();
    juce::FileOutputStream out (file);
    juce::PNGImageFormat().writeImageToStream (image, out);
}

/** Every case starts as the first editor of a process: no coats, caps or fonts. */
class Face : public ::testing::Test
{
protected:
    void SetUp() override { kv_ui::FaceCoats::release(); }
    void TearDown() override { kv_ui::FaceCoats::release(); }

    KvProcessor processor;
};
} // namespace

TEST (FaceScale, ThePixelScaleIsRoundedUpToHalvesWithinOneToThree)
{
    struct Case { float pixelScale, target; };
    // 1.01 rounds up to 1.5 and 2.3 to 2.5, while 0.5 rises to 1 and 3.7 falls to 3.
    for (const auto c : { Case { 0.5f, 1.0f }, Case { 0.8f, 1.0f }, Case { 1.0f, 1.0f }, Case { 1.01f, 1.5f },
                          Case { 2.0f, 2.0f }, Case { 2.3f, 2.5f }, Case { 3.0f, 3.0f }, Case { 3.7f, 3.0f } })
        EXPECT_EQ (kv_ui::Panel::faceTarget (c.pixelScale), c.target) << "pixel scale " << c.pixelScale;
}

TEST_F (Face, AFineScreenShowsTheScaleTwoFaceFirstThenTheFullScaleOne)
{
    kv_ui::Panel panel (processor);
    paintAt (panel, 3.0f);
    // A pixel scale of 3 first gets the scale-2 face, 2000 * 2 = 4000 pixels wide, with the
    // upgrade still running.
    EXPECT_EQ (panel.faceScale, 2.0f);
    EXPECT_EQ (panel.face.getWidth(), 4000);
    EXPECT_EQ (kv_ui::FaceCoats::scale, 2.0f);
    EXPECT_TRUE (panel.upgrading);

    ASSERT_TRUE (juce_test::pumpUntil ([&] { return ! panel.upgrading; }, upgradeTimeoutMs));
    EXPECT_EQ (panel.faceScale, 3.0f);
    EXPECT_EQ (panel.face.getWidth(), 6000);
    // After the upgrade the face is 2000 * 3 by 1100 * 3 pixels, and the shared rack coat has been
    // replaced at scale 3.
    EXPECT_EQ (panel.face.getHeight(), 3300);
    EXPECT_EQ (kv_ui::FaceCoats::scale, 3.0f);
    EXPECT_EQ (kv_ui::FaceCoats::rack.getWidth(), 6000);

    // Another panel on that screen composes at once, with no thread.
    kv_ui::Panel second (processor);
    paintAt (second, 3.0f);
    EXPECT_EQ (second.faceScale, 3.0f);
    EXPECT_FALSE (second.upgrading);
    // The coats are already at scale 3, so the second panel starts no upgrade thread.
    EXPECT_FALSE (second.upgrade.joinable());

    // A coarser screen keeps the finer face.
    paintAt (panel, 1.0f);
    // Painting at a pixel scale of 1 does not bring the face back down.
    EXPECT_EQ (panel.faceScale, 3.0f);
}

TEST_F (Face, AScaleBetweenHalvesUpgradesToTheNextHalf)
{
    kv_ui::Panel panel (processor);
    paintAt (panel, 1.0f);
    EXPECT_EQ (panel.faceScale, 1.0f);
    // 1.2 lies between halves, so the upgrade goes to 1.5.
    paintAt (panel, 1.2f); // a zoom raises the pixel scale
    ASSERT_TRUE (juce_test::pumpUntil ([&] { return ! panel.upgrading; }, upgradeTimeoutMs));
    EXPECT_EQ (panel.faceScale, 1.5f);
    EXPECT_EQ (kv_ui::FaceCoats::scale, 1.5f);
}

TEST_F (Face, ClosingThePanelInMidUpgradeKeepsTheCoatsAsTheyWere)
{
    awaitTimerThread (processor);
    const auto before = threadNames();
    {
        kv_ui::Panel panel (processor);
        paintAt (panel, 3.0f);
        EXPECT_TRUE (panel.upgrading);
    }
    // The same names as before the panel means the upgrade thread was gone by the time the
    // destructor returned.
    EXPECT_EQ (threadNames().joinIntoString (", "), before.joinIntoString (", "));
    juce_test::pumpFor (200); // a result posted before the close finds no panel
    EXPECT_EQ (kv_ui::FaceCoats::scale, 2.0f);
    // The coats keep the scale-2 render; the unfinished scale-3 one was never installed.
    EXPECT_EQ (kv_ui::FaceCoats::rack.getWidth(), 4000);
}

TEST_F (Face, OpeningAndClosingTheEditorTwentyTimesDuringUpgradesLeavesNoThreadBehind)
{
    awaitTimerThread (processor);
    const auto before = threadNames();
    for (int i = 0; i < 20; ++i)
    {
        std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());
        ASSERT_NE (editor, nullptr);
        kv_ui::Panel* panel = nullptr;
        for (auto* child : editor->getChildren())
            panel = panel != nullptr ? panel : dynamic_cast<kv_ui::Panel*> (child);
        ASSERT_NE (panel, nullptr);

        // A screen fine enough that the panel, at the editor's size, wants scale 2.5 or 3.
        const float panelPixelScale = 2.5f + 0.5f * (float) (i % 2);
        juce::Image screen (juce::Image::ARGB, 64, 64, true);
        juce::Graphics g (screen);
        // The transform multiplies by designW over the editor's width, so the panel itself sees a
        // pixel scale of 2.5 or 3 whatever size the editor opened at.
        g.addTransform (juce::AffineTransform::scale (panelPixelScale * (float) kv_ui::Panel::designW
                                                      / (float) editor->getWidth()));
        editor->paintEntireComponent (g, false);
        EXPECT_TRUE (panel->upgrading) << "round " << i;
        editor.reset(); // closes in mid-upgrade, and as the last editor frees the coats
        // A scale of 0 means the coats were freed.
        EXPECT_EQ (kv_ui::FaceCoats::scale, 0.0f) << "round " << i;
    }
    juce_test::pumpFor (100);
    // After 20 rounds and a short pump, no thread has stayed behind.
    EXPECT_EQ (threadNames().joinIntoString (", "), before.joinIntoString (", "));
}

TEST_F (Face, TheLastEditorClosingFreesTheCoats)
{
    {
        // The shared UiResources stands in for an open editor; leaving the scope ends the last
        // one.
        juce::SharedResourcePointer<kv_ui::UiResources> editor;
        kv_ui::Panel panel (processor);
        paintAt (panel, 1.0f);
        EXPECT_EQ (kv_ui::FaceCoats::scale, 1.0f);
        EXPECT_FALSE (kv_art::cache().empty());
    }
    EXPECT_EQ (kv_ui::FaceCoats::scale, 0.0f);
    EXPECT_FALSE (kv_ui::FaceCoats::rack.isValid());
    // The art cache is emptied along with the coats.
    EXPECT_TRUE (kv_art::cache().empty());
}

TEST_F (Face, TwoPanelsComposeTheSameFace)
{
    kv_ui::Panel a (processor), b (processor);
    paintAt (a, 1.0f);
    // Clearing the cache makes the second panel draw its caps itself, and its face must still
    // match to the last pixel.
    kv_art::cache().clear(); // the second panel renders its caps anew
    paintAt (b, 1.0f);
    EXPECT_TRUE (art_test::samePixels (a.face, b.face));
}

TEST_F (Face, EveryLegendFitsItsBoxAndLeavesItsNeighboursRoom)
{
    kv_ui::Panel panel (processor);
    const auto& texts = panel.texts;
    ASSERT_FALSE (texts.empty());
    for (size_t i = 0; i < texts.size(); ++i)
    {
        const auto& t = texts[i];
        // layOutLegend picks the font and box for legend i among all the texts.
        const auto layout = kv_ui::layOutLegend (texts, i);
        const float width = layout.font.getStringWidthFloat (t.text);
        EXPECT_LE (width, layout.box.getWidth()) << '"' << t.text << "\" at " << t.pos.toString();
        if (t.align == 1)
            EXPECT_LE (width, kv_ui::legendRoom (texts, i)) << '"' << t.text << "\" at " << t.pos.toString();
    }
}

TEST_F (Face, ScreenshotsAtScalesOneAndTwo)
{
    for (float scale : { 1.0f, 2.0f })
    {
        // Released before each snapshot, so each scale starts with no coats.
        kv_ui::FaceCoats::release();
        kv_ui::Panel panel (processor);
        const auto shot = panel.createComponentSnapshot (panel.getLocalBounds(), true, scale);
        // The snapshot's scale sets the face scale directly, with no wait for an upgrade.
        EXPECT_EQ (panel.faceScale, scale);
        saveArtefact (shot, "face-scale-" + juce::String ((int) scale) + ".png");
    }
}

TEST_F (Face, IsOpaqueEverywhereAtEveryScale)
{
    kv_ui::Panel panel (processor);
    for (float scale : { 1.0f, 1.5f })
    {
        // Coats installed by hand at each scale, then composed, so every pixel's alpha can be
        // counted.
        kv_ui::FaceCoats::install (kv_art::rackCoat (scale, nullptr), kv_art::palCoat (scale, nullptr), scale);
        panel.composeFace (scale);
        const juce::Image::BitmapData face (panel.face, juce::Image::BitmapData::readOnly);
        int holes = 0;
        for (int y = 0; y < panel.face.getHeight(); ++y)
            for (int x = 0; x < panel.face.getWidth(); ++x)
                holes += face.getPixelColour (x, y).getAlpha() != 255 ? 1 : 0;
        EXPECT_EQ (holes, 0) << "at scale " << scale;
    }
}

TEST_F (Face, CoatsCopiedOntoTheFaceAreTheCoatsAsDrawn)
{
    // Small coats of seeded colours, the rack above a gap, the palette at the bottom.
    const auto noisyCoat = [] (int w, int h, juce::int64 seed) {
        juce::Image coat (juce::Image::RGB, w, h, false);
        juce::Random random (seed);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                coat.setPixelAt (x, y, juce::Colour ((juce::uint32) random.nextInt()).withAlpha ((juce::uint8) 255));
        return coat;
    };
    // The rack, 4 rows high, starts at row 0 and the palette, 7 rows high, at row 6. Rows 4 and 5
    // form a gap, for 13 rows in all.
    kv_ui::FaceCoats::install (noisyCoat (21, 4, 1), noisyCoat (21, 7, 2), 1.0f);

    juce::Image copied (juce::Image::ARGB, 21, 13, true);
    kv_ui::FaceCoats::copyOnto (copied);

    juce::Image drawn (juce::Image::ARGB, 21, 13, true);
    {
        juce::Graphics g (drawn);
        g.drawImageAt (kv_ui::FaceCoats::rack, 0, 0);
        // Reference drawn with plain drawImageAt at the same offsets; the gap rows stay
        // transparent in both images.
        g.drawImageAt (kv_ui::FaceCoats::pal, 0, 6);
    }
    EXPECT_TRUE (art_test::samePixels (copied, drawn));
}
