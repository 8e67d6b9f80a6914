#pragma once

#include <juce_core/juce_core.h>

/** The user's folder of this product: the documents folder as the framework
    reports it, plus "KOVA". When it does not exist yet but the folder of the
    product's older name ("RX-DANO") does, that one is first copied to the new
    name; the old folder stays as it was. Creates nothing else. */
juce::File userFolder();

/** The folder of the user patch files, "Patches" in the user folder. Not
    created here: the writers create it when they write. */
juce::File patchFolder();
