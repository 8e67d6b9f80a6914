// GoogleTest entry point for the JUCE-side tests: a message manager exists for
// the whole run, as it does in every host.
//
// Every processor reads and writes the user's folders (documents, settings,
// patches), all found under HOME: the run gets a home of its own, made fresh
// and removed afterwards, so no test ever sees or touches the real user's.
#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <cstdlib>

int main (int argc, char** argv)
{
    char home[] = "/tmp/kova-test-home-XXXXXX";
    if (mkdtemp (home) == nullptr || setenv ("HOME", home, 1) != 0)
        return 1;

    int result = 0;
    {
        const juce::ScopedJuceInitialiser_GUI juce;
        ::testing::InitGoogleTest (&argc, argv);
        result = RUN_ALL_TESTS();
    }
    juce::File (home).deleteRecursively();
    return result;
}
