// How tips are composed: titles, the owner's table, the general table, the
// fallbacks and the user's switch.
#include "help/HelpSettings.h"
#include "help/Tips.h"
#include "kit_test_support.h"

#include <gtest/gtest.h>

namespace
{

// Rows pair a title with its explanation. SILENT (no text) and HUSH (empty text) show that such
// rows explain nothing. The rows with several words, such as PITCH ENV L0 T1 L1, are matched
// against titles that hold those words.
const vrex::Tips::Entry ownerTable[] = {
    { "TVF CUTOFF", "Bright or dark. Move it while you play." },
    { "CUTOFF", "The filter's edge." },
    { "LEVEL", "Loudness of this tone." },
    { "RATE", "Speed of the LFO." },
    { "SILENT", nullptr },
    { "HUSH", "" },
    { "PITCH ENV", "Envelope depth." },
    { "PITCH ENV L0 T1 L1", "The envelope's shape." },
    { "LFO 1 2 DELAY", "Waits before it starts." },
};
// Tips receives the table as a pointer plus this row count.
constexpr int ownerRows = (int) (sizeof (ownerTable) / sizeof (ownerTable[0]));

// A control as the owner's finder sees it: maybe a parameter, maybe a label.
struct Control : juce::Component, juce::SettableTooltipClient
{
    // Null when the control has no parameter. The finder hands out only the raw pointer; this
    // member owns the parameter.
    std::unique_ptr<juce::AudioParameterFloat> parameter;
    juce::String label;
};

struct TipComposition : ::testing::Test
{
    juce::Component window;
    Control control;
    // Declared after window and control, so both exist before tips is built, and tips is destroyed
    // before them.
    vrex::Tips tips { &window, {}, ownerTable, ownerRows };

    TipComposition()
    {
        // Sets the window and control sizes, then adds the control to the window.
        window.setSize (300, 200);
        control.setBounds (10, 10, 50, 50);
        window.addAndMakeVisible (control);
        // The framework offers a component's own tooltip only to the active application.
        kit_test::showOnScreen (window);
        // Gives back the parameter and label of a Control, and a default Found for any other
        // component. The point argument is ignored.
        tips.finder = [] (juce::Component& c, juce::Point<int>) {
            vrex::Found found;
            if (auto* ctl = dynamic_cast<Control*> (&c))
                found = { ctl->parameter.get(), ctl->label };
            return found;
        };
    }

    // Also clears the static currentModifiers, which NoTipWhileAMouseButtonIsHeld sets; otherwise
    // it would keep later tests from getting tips.
    ~TipComposition() override
    {
        vrex::HelpSettings::file().removeValue ("tooltips");
        vrex::HelpSettings::file().setNeedsToBeSaved (false);
        juce::ModifierKeys::currentModifiers = {};
    }

    // Sets up the single control afresh on each call: label, parameter and own tooltip. An empty
    // parameterName leaves no parameter. Reassigning the unique_ptr destroys the previous
    // parameter.
    juce::String tipFor (const juce::String& label, const juce::String& parameterName = {}, const juce::String& own = {})
    {
        control.label = label;
        control.parameter = parameterName.isEmpty()
                                ? nullptr
                                : std::make_unique<juce::AudioParameterFloat> ("p0", parameterName, 0.0f, 1.0f, 0.5f);
        control.setTooltip (own);
        return tips.getTipFor (control);
    }
};

struct TipCase
{
    const char* what;
    const char* label;
    const char* parameter;
    const char* ownTip;
    const char* expected;
};

TEST_F (TipComposition, TitlesAreExplainedFromTheOwnersTableThenTheGeneralOne)
{
    // For example, "Cutoff 2" is upper-cased to the title CUTOFF 2. The lookup drops the trailing
    // number and finds the CUTOFF row, giving the line "The filter's edge."
    const TipCase cases[] = {
        { "trailing number dropped", "Cutoff 2", "", "", "CUTOFF 2\nThe filter's edge." },
        { "general words", "Swing Amount", "", "", "SWING AMOUNT\nHow much." },
        { "qualifier in front dropped; the title keeps its dash", "tvf-cutoff", "", "", "TVF-CUTOFF\nBright or dark. Move it while you play." },
        { "parameter name titles an unlabelled control", "", "A TVF Cutoff", "",
          "A TVF CUTOFF\nBright or dark. Move it while you play." },
        { "label titles, parameter name explains", "Big Knob", "LFO Rate", "", "BIG KNOB\nSpeed of the LFO." },
        { "line breaks in a label become blanks", "Pitch\nEnv Depth", "", "", "PITCH ENV DEPTH\nHow much." },
        { "unexplained title stands alone", "Abc", "", "", "ABC" },
        { "a row without text explains nothing", "Silent", "", "", "SILENT" },
        { "an empty row text explains nothing", "Hush", "", "", "HUSH" },
        { "short unexplained title gives no tip", "Xy", "", "", "" },
        { "digits alone give no tip", "12", "", "", "" },
        { "a readout gives no tip", "1.5 0", "", "", "" },
        { "own tooltip explained by its part before the colon", "", "", "Cutoff: sweeps the filter",
          "Cutoff: sweeps the filter\nThe filter's edge." },
        { "own tooltip with a line break is kept", "", "", "HELP\nThe manual, and tooltips on / off.",
          "HELP\nThe manual, and tooltips on / off." },
        { "own tooltip without explanation is kept", "", "", "Mystery box", "Mystery box" },
        { "nothing at all", "", "", "", "" },
    };
    // Each case is checked on its own, with its description in the failure message.
    for (const auto& c : cases)
        EXPECT_EQ (tipFor (c.label, c.parameter, c.ownTip), juce::String (c.expected))
            << c.what << ": label '" << c.label << "', parameter '" << c.parameter << "'";
}

TEST_F (TipComposition, ParameterNamesAreCutAt64Characters)
{
    // "Zeta " repeated 20 times and trimmed is 99 characters. Its first 64 characters are twelve
    // "Zeta " and a final "Zeta", so trimming changes nothing, and the expected tip is those
    // thirteen words upper-cased, with no explanation.
    const auto longName = juce::String::repeatedString ("Zeta ", 20).trim();
    EXPECT_EQ (tipFor ("", longName), longName.substring (0, 64).trim().toUpperCase());
}

TEST_F (TipComposition, WithoutAFinderOwnTooltipsAreStillExplained)
{
    // Without a finder, the label "Cutoff" is never read; only the own tooltip "Rate" is titled
    // and explained.
    tips.finder = nullptr;
    EXPECT_EQ (tipFor ("Cutoff", "", "Rate"), "Rate\nSpeed of the LFO.");
}

TEST_F (TipComposition, TooltipsSwitchedOffShowNothingUntilSwitchedOnAgain)
{
    // The switch blocks composed tips and own tooltips alike, until it is set back to true.
    vrex::HelpSettings::file().setValue ("tooltips", false);
    EXPECT_EQ (tipFor ("Cutoff 2"), "") << "a composed tip while tooltips are off";
    EXPECT_EQ (tipFor ("", "", "Cutoff: sweeps the filter"), "") << "an own tooltip while tooltips are off";

    vrex::HelpSettings::file().setValue ("tooltips", true);
    EXPECT_EQ (tipFor ("Cutoff 2"), "CUTOFF 2\nThe filter's edge.");
}

TEST_F (TipComposition, NoTipWhileAMouseButtonIsHeld)
{
    // Holding the left button blocks both kinds of tip. The fixture's destructor clears this
    // again.
    juce::ModifierKeys::currentModifiers = juce::ModifierKeys::leftButtonModifier;
    EXPECT_EQ (tipFor ("Cutoff 2"), "");
    EXPECT_EQ (tipFor ("", "", "Rate"), "");
}

struct LookupCase
{
    const char* title;
    const char* expected;
};

TEST_F (TipComposition, OwnersTableLookupNormalisesAndDropsWords)
{
    // describe returns only the explanation, never the title, and gives an empty string when no
    // row matches.
    const LookupCase cases[] = {
        { "Tvf Cutoff", "Bright or dark. Move it while you play." },
        { "TVF/CUTOFF", "Bright or dark. Move it while you play." },
        { "Cutoff (Hz)", "The filter's edge." },        // CUTOFF HZ, then HZ, then CUTOFF
        { "Level 1", "Loudness of this tone." },        // trailing number dropped
        { "Level Knob", "" },                           // KNOB is neither short nor numeric
        { "LFO 1 - RATE", "Speed of the LFO." },        // two blanks survive; RATE is reached
        { "Level 12 ab", "Loudness of this tone." },    // a run of short words, one at a time
        { "Silent", "" },
        { "", "" },
        // A section's row names its controls among its words.
        { "Pitch Env T1", "The envelope's shape." },       // not the row PITCH ENV, left after dropping T1
        { "LFO 2 Delay", "Waits before it starts." },      // other words may stand between
        { "Env Pitch T1", "" },                             // the words keep their order
        { "Pitch Env T2", "Envelope depth." },              // no row holds T2: the drops behind follow
    };
    for (const auto& c : cases)
        EXPECT_EQ (tips.describe (c.title), juce::String (c.expected)) << "title '" << c.title << "'";
}

// generic is called on the class, with no Tips object and without the owner's table.
TEST (TipGeneral, LastTwoWordsThenTheLastWord)
{
    const LookupCase cases[] = {
        { "Swing Amount", "How much." },
        { "filter env_amt", "How much the envelope moves it." },
        { "osc kb-track", "High notes brighter (keyboard tracking)." },
        { "ATTACK", "How fast it fades in." },
        { "Loop", "Repeats like an LFO." },
        { "Cutoff 2", "" }, // no word drops in the general table
        { "  ", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (vrex::Tips::generic (c.title), juce::String (c.expected)) << "title '" << c.title << "'";
}

} // namespace
