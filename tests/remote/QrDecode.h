#pragma once

#include <juce_graphics/juce_graphics.h>

/** The text of the QR code that zbarimg reads in `image`; empty when it finds none. */
juce::String decodeQr (const juce::Image& image);

/** The text of the QR code zbarimg reads in the PNG file `png`; empty when none. */
juce::String decodeQrFile (const juce::File& png);

/** Writes `image` as a PNG file into the test's artefact folder. */
juce::File saveArtefact (const juce::Image& image, const juce::String& name);
