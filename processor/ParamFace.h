#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

class KvProcessor;

/** The parameters as the panel, the LCD and the phone see them, by number
    (0..466): real values, changes with or without a host gesture of their
    own, the texts a user reads, and the tone the panel edits. A number
    outside the catalogue reads as 0 and changes nothing. */
class ParamFace
{
public:
    explicit ParamFace (KvProcessor& processor);

    /** The real value: 0..1 for the continuous kinds, the step index for
        choices and switches. */
    float value (int p) const;

    /** Clamps v to the parameter's range, sets it and notifies the host;
        opens no gesture. */
    void set (int p, float v);

    /** set() inside a host change gesture of its own. */
    void setInGesture (int p, float v);

    /** The host change gesture of a press, opened and closed by its owner. */
    void beginGesture (int p);
    void endGesture (int p);

    /** Sets the host parameter's default value; opens no gesture. */
    void setDefault (int p);

    /** The text of the current value, as the host shows it. */
    juce::String text (int p) const;

    /** The catalogue's name: a tone parameter's without its tone letter. */
    static juce::String name (int p);

    /** The edited tone: EDIT TONE's real value to the nearest integer, 0..3. */
    int editedTone() const;

    /** The number of row `row` of the edited tone's block. */
    int editedToneParam (int row) const;

    /** The host parameter, for host menus and tips; null outside 0..466. */
    juce::RangedAudioParameter* hostParameter (int p) const;

private:
    KvProcessor& proc;
};
