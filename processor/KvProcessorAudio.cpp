// The real-time side of KvProcessor: preparing the engine for the host's rate,
// and per block the parameter hand-over, sample-accurate MIDI and the meters.
#include "KvProcessor.h"

#include <cmath>

void KvProcessor::prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock)
{
    // Holding the lock for the whole preparation makes processBlock, which only tries this lock,
    // output silence instead of rendering while the scratch buffer and the rate change.
    const juce::ScopedLock lock (audioLock);
    // assign keeps a larger allocation and only changes the length
    scratch.assign ((size_t) juce::jmax (maximumExpectedSamplesPerBlock, 4096), 0.0f);
    if (engine == nullptr)
        return;
    // The rate is set before the forced push, so every finite parameter is sent again to the
    // re-prepared engine, even one that has not changed.
    kv_set_rate (engine, (float) sampleRate);
    pushParams (true);
}

// Values that are not finite never reach the engine; such a parameter keeps
// being compared (NaN equals nothing) and the engine keeps its last value.
void KvProcessor::pushParams (bool force)
{
    for (int i = 0; i < KV_NPARAMS; ++i)
    {
        const float v = rawValues[(size_t) i]->load();
        auto& last = lastPushed[(size_t) i];
        // With force false, only changed values are sent; force sends every finite value
        // regardless of lastPushed.
        if (! std::isfinite (v) || (! force && v == last))
            continue;
        kv_set_param (engine, i, v);
        last = v;
    }
}

void KvProcessor::renderSlice (float* left, float* right, int from, int to)
{
    if (to > from)
        kv_render (engine, left + from, right + from, to - from);
}

void KvProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    const juce::ScopedNoDenormals noDenormals;
    // A try-lock never blocks the audio thread: while prepareToPlay holds the lock, or with no
    // engine, the block is silence and its MIDI is dropped unhandled.
    const juce::ScopedTryLock lock (audioLock);
    if (! lock.isLocked() || engine == nullptr)
    {
        buffer.clear();
        return;
    }

    // Parameter changes are sent before this block's MIDI, so notes starting in the block already
    // use them.
    pushParams (false);
    // exchange reads and clears the request in one step, so each press of the remote's All Off
    // action is acted on once.
    if (allOffRequest.exchange (0) != 0)
        kv_all_off (engine);

    const int n = buffer.getNumSamples();
    const int channels = buffer.getNumChannels();

    // A deactivated bus hands over no channels: the events still count, but
    // there is nothing to render into.
    if (channels == 0)
    {
        for (const auto event : midi)
            handleMidi (event.getMessage());
    }
    else
    {
        float* left = buffer.getWritePointer (0);
        float* right = nullptr;
        if (channels >= 2)
        {
            right = buffer.getWritePointer (1);
        }
        else
        {
            // The engine always renders two channels; on a mono bus the right half goes to the
            // scratch buffer, which grows only for a block larger than it.
            if (scratch.size() < (size_t) n)
                scratch.resize ((size_t) n, 0.0f);
            right = scratch.data();
        }

        // rendered is the first sample not yet rendered. With n = 512 and events at 100 and 300,
        // the slices are 0..100, 100..300 and 300..512, and each event is handled at its boundary.
        int rendered = 0;
        for (const auto event : midi)
        {
            // An event at -5 counts as sample 0 and one at 600 as sample 512. An event earlier
            // than the last one renders nothing, because jmax keeps rendered from going back.
            const int t = juce::jlimit (0, n, event.samplePosition);
            renderSlice (left, right, rendered, t);
            rendered = juce::jmax (rendered, t);
            handleMidi (event.getMessage());
        }
        renderSlice (left, right, rendered, n);

        // The two rendered channels are averaged into the single output channel.
        if (channels == 1)
            for (int i = 0; i < n; ++i)
                left[i] = (left[i] + right[i]) * 0.5f;
        for (int c = 2; c < channels; ++c)
            buffer.clear (c, 0, n);
    }

    // Meters and the voice count are published after the whole block has been rendered.
    for (int t = 0; t < KV_NTONES; ++t)
        toneLevel[(size_t) t].exchange (kv_tone_level (engine, t));
    activeVoices.exchange (kv_voice_count (engine));
}

void KvProcessor::handleMidi (const juce::MidiMessage& message)
{
    const auto* data = message.getRawData();
    const int size = message.getRawDataSize();
    if (size < 2)
        return;
    // The channel nibble is masked off, so messages on every channel act alike.
    const int status = data[0] & 0xf0;
    const int d1 = data[1] & 0x7f;
    const int d2 = size > 2 ? data[2] & 0x7f : 0;

    switch (status)
    {
        case 0x90:
            // A note-on with velocity 0 is handled as a note-off.
            if (d2 != 0)
            {
                // Velocity 100 gives 100/127, about 0.787.
                kv_note_on (engine, d1, (float) d2 * (1.0f / 127.0f));
                noteActivity.exchange (1);
                break;
            }
            kv_note_off (engine, d1);
            break;
        case 0x80: kv_note_off (engine, d1); break;
        // The 14-bit bend value uses d2 as the high seven bits. With d1 = 0 and d2 = 64 it gives
        // 0. With 0, 0 it gives -1, and with 127, 127 it gives 8191/8192.
        case 0xe0: kv_set_bend (engine, (float) (d2 * 128 + d1 - 8192) / 8192.0f); break;
        // Channel pressure and polyphonic pressure both drive the single aftertouch value; the
        // note number of polyphonic pressure is ignored.
        case 0xd0: kv_set_aftertouch (engine, (float) d1 / 127.0f); break;
        case 0xa0: kv_set_aftertouch (engine, (float) d2 / 127.0f); break;
        case 0xb0:
        {
            const float v = (float) d2 / 127.0f;
            switch (d1)
            {
                case 1: kv_set_mod (engine, v); break;
                case 2: kv_set_breath (engine, v); break;
                case 4: kv_set_foot (engine, v); break;
                case 11: kv_set_expression (engine, v); break;
                // The pedal counts as down from 64 upward.
                case 64: kv_set_sustain (engine, d2 >= 64); break;
                case 74: kv_set_brightness (engine, v); break;
                // Controllers 120 and 123 both silence every voice.
                case 120:
                case 123: kv_all_off (engine); break;
                default: break;
            }
            break;
        }
        default: break;
    }
}
