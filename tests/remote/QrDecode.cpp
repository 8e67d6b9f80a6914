/*
 * Reads QR codes by running zbarimg on a PNG file and returning its trimmed standard output.
 * decodeQr writes an image to a temporary PNG and passes that file on, and saveArtefact keeps
 * images in the artefact folder for inspection. A zbarimg that cannot start gives an empty result,
 * the same as finding no code.
 */
#include "QrDecode.h"

#include <juce_core/juce_core.h>

namespace
{
constexpr int decodeTimeoutMs = 60000;
}

juce::String decodeQrFile (const juce::File& png)
{
    juce::ChildProcess zbar;
    if (! zbar.start (juce::StringArray { "zbarimg", "--raw", "-q", png.getFullPathName() }, juce::ChildProcess::wantStdOut))
        return {};
    // The output is read in full before waiting for the process to exit.
    const auto output = zbar.readAllProcessOutput();
    zbar.waitForProcessToFinish (decodeTimeoutMs);
    return output.trim();
}

juce::String decodeQr (const juce::Image& image)
{
    juce::TemporaryFile file (".png");
    {
        juce::FileOutputStream out (file.getFile());
        juce::PNGImageFormat().writeImageToStream (image, out);
    }
    return decodeQrFile (file.getFile());
}

juce::File saveArtefact (const juce::Image& image, const juce::String& name)
{
    const juce::File dir (REMOTE_ARTEFACT_DIR);
    dir.createDirectory();
    const auto file = dir.getChildFile (name);
    // JUCE's FileOutputStream appends to an existing file, so the old file is deleted first to get
    // a fresh PNG.
    file.deleteFile();
    juce::FileOutputStream out (file);
    juce::PNGImageFormat().writeImageToStream (image, out);
    return file;
}
