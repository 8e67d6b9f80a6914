// Note events: allocation, stealing, solo, sustain, tone delay modes, pan
// alternation and the windows that decide which tones play.
#include "voice_fixture.h"
#include "rng.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// Indices of the first two tones in a voice's tones array.
const int A = 0, B = 1;

// Returns a reference, so scenarios can overwrite voice fields, such as tone levels, between
// events.
kv_voice &voice(kv_engine *e, int i) { return e->voices[i]; }

// Holds one note on every voice of a fresh engine, voice i playing note 40 + i, as the
// release-steal scenario relies on; the next note-on must then steal.
void hold_24(kv_engine *e)
{
    for (int i = 0; i < KV_NVOICES; i++)
        kv_note_on(e, 40 + i, 0.8f);
}

// A scenario runs on its own fresh engine, and its name tags any failure through SCOPED_TRACE.
struct Scenario {
    const char *name;
    std::function<void(kv_engine *)> play_and_check;
};

const Scenario SCENARIOS[] = {
    { "a velocity 0 note-on releases the note", [](kv_engine *e) {
        kv_note_on(e, 60, 0.8f);
        kv_note_on(e, 60, 0.0f);
        EXPECT_EQ(voice(e, 0).gate, 0);
        EXPECT_EQ(voice(e, 0).tones[A].aenv.stage, ENV_RELEASE);
    } },
    { "OCTAVE +1 ignores note 120 and its note-off, shifts the rest", [](kv_engine *e) {
        // A value of 2 shifts 60 up to 72, so 120 would land at 132, past the MIDI top of 127; it
        // starts no voice.
        kv_set_param(e, KV_P_OCTAVE, 2);
        kv_note_on(e, 120, 0.8f);
        EXPECT_EQ(kv_voice_count(e), 0);
        kv_note_on(e, 60, 0.8f);
        // The note-off for the ignored 120 must leave the voice playing 72 gated.
        kv_note_off(e, 120);
        EXPECT_EQ(voice(e, 0).note, 72);
        EXPECT_EQ(voice(e, 0).gate, 1);
    } },
    { "a repeated note restarts its own voice", [](kv_engine *e) {
        kv_note_on(e, 60, 0.8f);
        kv_note_on(e, 62, 0.8f);
        kv_note_on(e, 60, 0.5f);
        EXPECT_EQ(kv_voice_count(e), 2);
        EXPECT_EQ(voice(e, 0).velocity, 0.5f);
        // Age 3 means the restart took a new value from the note counter, after 60 and 62 took 1
        // and 2.
        EXPECT_EQ(voice(e, 0).age, 3u);
    } },
    { "LAST steals the oldest start with a 3 ms fade and keeps 24 voices", [](kv_engine *e) {
        hold_24(e);
        kv_note_on(e, 90, 0.7f);
        EXPECT_EQ(kv_voice_count(e), 24);
        EXPECT_EQ(voice(e, 0).pending_note, 90);
        EXPECT_EQ(voice(e, 0).pending_velocity, 0.7f);
        // The fade is a per-sample step: 88200 × 0.003 = 264.6 samples, so the step is about
        // 0.00378, assuming the dry engine runs at 88200 Hz.
        EXPECT_FLOAT_EQ(voice(e, 0).fade, 1.0f / (88200.0f * 0.003f));
        // Voice 0 is already fading, so the next steal goes to the next oldest start, voice 1.
        kv_note_on(e, 91, 0.7f);   // a fading voice is not taken again
        EXPECT_EQ(voice(e, 1).pending_note, 91);
    } },
    { "LOUDEST steals the quietest held voice", [](kv_engine *e) {
        kv_set_param(e, KV_P_VOICE_PRIORITY, 1);
        hold_24(e);
        // The levels are overwritten after the notes start, so voice 7 is the quietest when the
        // steal is chosen.
        for (int i = 0; i < KV_NVOICES; i++)
            voice(e, i).tones[A].level = i == 7 ? 0.05f : 0.5f;
        kv_note_on(e, 90, 0.7f);
        EXPECT_EQ(voice(e, 7).pending_note, 90);
        EXPECT_EQ(voice(e, 0).fade, 0.0f) << "the oldest voice stays";
    } },
    { "released voices are stolen before held ones, quietest first", [](kv_engine *e) {
        hold_24(e);
        // Releases voices 3 and 9; voice 9 is then made quieter than voice 3, so the choice among
        // released voices goes by level.
        kv_note_off(e, 40 + 3);
        kv_note_off(e, 40 + 9);
        for (int i = 0; i < KV_NVOICES; i++)
            voice(e, i).tones[A].level = 0.5f;
        voice(e, 9).tones[A].level = 0.2f;
        kv_note_on(e, 90, 0.7f);
        EXPECT_EQ(voice(e, 9).pending_note, 90);
        EXPECT_EQ(voice(e, 0).fade, 0.0f);
    } },
    { "a note-off of the new note during the fade cancels it", [](kv_engine *e) {
        hold_24(e);
        kv_note_on(e, 90, 0.7f);
        // Cancelling clears pending_note to -1, but the old note keeps fading out.
        kv_note_off(e, 90);
        EXPECT_EQ(voice(e, 0).pending_note, -1);
        EXPECT_GT(voice(e, 0).fade, 0.0f);
    } },
    { "all notes off during a steal fade: the pending note never starts", [](kv_engine *e) {
        hold_24(e);
        kv_note_on(e, 90, 0.7f);
        kv_all_off(e);
        // Runs long enough for the steal fade to end, when the pending note would otherwise start.
        run(e, 2000);
        EXPECT_EQ(kv_voice_count(e), 0);
        EXPECT_EQ(voice(e, 0).pending_note, -1);
    } },
    { "solo plays on voice 0 and returns to the keys still held", [](kv_engine *e) {
        kv_set_param(e, KV_P_SOLO_SW, 1);
        kv_note_on(e, 60, 0.5f);
        kv_note_on(e, 64, 0.6f);
        kv_note_on(e, 67, 0.9f);
        EXPECT_EQ(kv_voice_count(e), 1);
        // Three keys are on the solo stack, though only one voice sounds.
        EXPECT_EQ(e->mono_count, 3);
        kv_note_off(e, 67);
        EXPECT_EQ(voice(e, 0).note, 64);
        // The return keeps the velocity of the key just released, 0.9, not the 0.6 that 64 was
        // struck with.
        EXPECT_EQ(voice(e, 0).velocity, 0.9f) << "the released key's velocity";
        kv_note_off(e, 64);
        EXPECT_EQ(voice(e, 0).note, 60);
        EXPECT_EQ(voice(e, 0).gate, 1);
        kv_note_off(e, 60);
        EXPECT_EQ(voice(e, 0).gate, 0);
        EXPECT_EQ(e->mono_count, 0);
    } },
    { "solo legato moves the pitch without restarting the envelopes", [](kv_engine *e) {
        kv_set_param(e, KV_P_SOLO_SW, 1);
        kv_note_on(e, 60, 0.5f);
        // Marks the envelope phase and note time mid-note, so the test can see that legato leaves
        // them untouched.
        voice(e, 0).tones[A].aenv.phase = 0.5f;
        voice(e, 0).note_time = 1.0f;
        kv_note_on(e, 64, 0.6f);
        EXPECT_EQ(voice(e, 0).note, 64);
        EXPECT_EQ(voice(e, 0).tones[A].aenv.phase, 0.5f);
        EXPECT_EQ(voice(e, 0).note_time, 1.0f);
        kv_note_off(e, 64);   // back to 60, again legato
        EXPECT_EQ(voice(e, 0).note, 60);
        EXPECT_EQ(voice(e, 0).tones[A].aenv.phase, 0.5f);
    } },
    { "solo without legato restarts the envelopes on every key and return", [](kv_engine *e) {
        kv_set_param(e, KV_P_SOLO_SW, 1);
        // With legato off, each new key and each return to a held key restarts the envelope phase
        // at 0.
        kv_set_param(e, KV_P_SOLO_LEGATO, 0);
        kv_note_on(e, 60, 0.5f);
        voice(e, 0).tones[A].aenv.phase = 0.5f;
        kv_note_on(e, 64, 0.6f);
        EXPECT_EQ(voice(e, 0).tones[A].aenv.phase, 0.0f);
        voice(e, 0).tones[A].aenv.phase = 0.5f;
        kv_note_off(e, 64);
        EXPECT_EQ(voice(e, 0).tones[A].aenv.phase, 0.0f);
    } },
    { "solo fades out the voices left from poly playing in 4 ms", [](kv_engine *e) {
        kv_note_on(e, 60, 0.5f);
        kv_note_on(e, 64, 0.5f);
        kv_set_param(e, KV_P_SOLO_SW, 1);
        kv_note_on(e, 67, 0.5f);
        // At 88200 Hz, 4 ms is 352.8 samples, so the step is 1/352.8; voice 1 held 64 from poly
        // playing.
        EXPECT_FLOAT_EQ(voice(e, 1).fade, 1.0f / (88200.0f * 0.004f));
        // The solo note takes voice 0, which held 60 before the switch.
        EXPECT_EQ(voice(e, 0).note, 67);
    } },
    { "keys held across a change to solo still come up", [](kv_engine *e) {
        kv_note_on(e, 60, 0.5f);
        kv_note_on(e, 64, 0.5f);
        kv_set_param(e, KV_P_SOLO_SW, 1);
        kv_note_off(e, 64);
        // Keys struck before solo was switched on still release their own poly voices.
        EXPECT_EQ(voice(e, 1).gate, 0);
        kv_note_off(e, 60);
        EXPECT_EQ(voice(e, 0).gate, 0);
    } },
    { "keys held across a change to poly leave the solo stack", [](kv_engine *e) {
        kv_set_param(e, KV_P_SOLO_SW, 1);
        kv_note_on(e, 60, 0.5f);
        kv_note_on(e, 64, 0.5f);
        kv_set_param(e, KV_P_SOLO_SW, 0);
        kv_note_off(e, 60);
        kv_note_off(e, 64);
        // Keys pushed while in solo leave the stack on their note-offs even after the switch back
        // to poly.
        EXPECT_EQ(e->mono_count, 0);
        EXPECT_EQ(voice(e, 0).gate, 0);
    } },
    { "sustain holds the tones with HOLD CONTROL on until the pedal comes up", [](kv_engine *e) {
        // Tone B ignores the pedal, so it releases at key-off while tone A waits for the pedal.
        set_tone(e, B, KV_TP_HOLD_CTRL, 0);
        kv_note_on(e, 60, 0.8f);
        kv_set_sustain(e, 1);
        kv_note_off(e, 60);
        EXPECT_EQ(voice(e, 0).sustained, 1);
        EXPECT_EQ(voice(e, 0).tones[A].aenv.stage, 0);
        EXPECT_EQ(voice(e, 0).tones[B].aenv.stage, ENV_RELEASE);
        kv_set_sustain(e, 0);
        EXPECT_EQ(voice(e, 0).sustained, 0);
        EXPECT_EQ(voice(e, 0).tones[A].aenv.stage, ENV_RELEASE);
    } },
    { "K-OFF N waits silently for the key, then fires with a pending release", [](kv_engine *e) {
        set_tone(e, A, KV_TP_DELAY_MODE, DELAY_KOFF_N);
        kv_note_on(e, 60, 0.8f);
        const kv_tone &t = voice(e, 0).tones[A];
        // As these scenarios show, delay_state is 2 while waiting for the key, 1 while counting a
        // delay and 0 once fired.
        EXPECT_EQ(t.delay_state, 2);
        EXPECT_EQ(t.aenv.stage, ENV_ENDED);
        kv_note_off(e, 60);
        EXPECT_EQ(t.delay_state, 0);
        EXPECT_EQ(t.aenv.stage, 0);
        EXPECT_EQ(t.release_pending, 1);
        // K-OFF N fires at full level, unlike K-OFF D, whose level falls with the time held.
        EXPECT_EQ(t.level_scale, 1.0f);
    } },
    { "K-OFF N with a delay counts it from key-off", [](kv_engine *e) {
        set_tone(e, A, KV_TP_DELAY_MODE, DELAY_KOFF_N);
        set_tone(e, A, KV_TP_DELAY_TIME, 0.1f);   // 0.5 s
        kv_note_on(e, 60, 0.8f);
        kv_note_off(e, 60);
        const kv_tone &t = voice(e, 0).tones[A];
        EXPECT_EQ(t.delay_state, 1);
        // delay_left counts samples: 0.5 s × 88200 = 44100.
        EXPECT_FLOAT_EQ(t.delay_left, 0.5f * 88200.0f);
    } },
    { "K-OFF D after 2 s held sounds at exp(-2 / 1.2) of its level", [](kv_engine *e) {
        set_tone(e, A, KV_TP_DELAY_MODE, DELAY_KOFF_D);
        kv_note_on(e, 60, 0.8f);
        voice(e, 0).note_time = 2.0f;
        kv_note_off(e, 60);
        // exp(-2 / 1.2) = exp(-1.667) ≈ 0.1889, where 2 is the note_time set above.
        EXPECT_NEAR(voice(e, 0).tones[A].level_scale, 0.1889f, 1e-4f);
    } },
    { "HOLD drops a tone whose key comes up before its delay ends", [](kv_engine *e) {
        set_tone(e, A, KV_TP_DELAY_MODE, DELAY_HOLD);
        set_tone(e, A, KV_TP_DELAY_TIME, 0.2f);
        kv_note_on(e, 60, 0.8f);
        EXPECT_EQ(voice(e, 0).tones[A].delay_state, 1);
        kv_note_off(e, 60);
        // Only the delayed tone is dropped; tone B has no delay and keeps playing.
        EXPECT_EQ(voice(e, 0).tones[A].active, 0);
        EXPECT_EQ(voice(e, 0).tones[B].active, 1);
    } },
    { "PLAYMATE fires at key-off when that comes before its delay", [](kv_engine *e) {
        set_tone(e, A, KV_TP_DELAY_MODE, DELAY_PLAYMATE);
        set_tone(e, A, KV_TP_DELAY_TIME, 0.2f);
        kv_note_on(e, 60, 0.8f);
        kv_note_off(e, 60);
        const kv_tone &t = voice(e, 0).tones[A];
        EXPECT_EQ(t.delay_state, 0);
        EXPECT_EQ(t.release_pending, 1);
        // The tone has fired and started its envelope, and the release it owes is marked as
        // pending.
        EXPECT_EQ(t.aenv.stage, 0);
    } },
    { "NORMAL with a delay releases once it has played its attack", [](kv_engine *e) {
        set_tone(e, A, KV_TP_DELAY_TIME, 0.2f);
        kv_note_on(e, 60, 0.8f);
        kv_note_off(e, 60);
        const kv_tone &t = voice(e, 0).tones[A];
        EXPECT_EQ(t.delay_state, 1);
        // The delay is still counting, so the key-off is kept as a pending release and the tone
        // stays active.
        EXPECT_EQ(t.release_pending, 1);
        EXPECT_EQ(t.active, 1);
    } },
    { "ALT-L and ALT-R alternate across voices", [](kv_engine *e) {
        // The two modes start on opposite sides and flip with each new voice, as the expected
        // arrays show.
        set_tone(e, A, KV_TP_PAN_MODE, 2);
        set_tone(e, B, KV_TP_PAN_MODE, 3);
        const float expect_a[] = { -1, 1, -1 }, expect_b[] = { 1, -1, 1 };
        for (int i = 0; i < 3; i++) {
            kv_note_on(e, 60 + i, 0.8f);
            EXPECT_EQ(voice(e, i).tones[A].pan_offset, expect_a[i]) << "note " << i;
            EXPECT_EQ(voice(e, i).tones[B].pan_offset, expect_b[i]) << "note " << i;
        }
        // The fourth note falls on A's right side, so it gets +0.6 instead of +1.
        set_tone(e, A, KV_TP_PAN, 0.8f);   // a width: the sides at +-0.6
        kv_note_on(e, 70, 0.8f);
        EXPECT_NEAR(voice(e, 3).tones[A].pan_offset, 0.6f, 1e-6f);
    } },
    { "key range ends may come in either order", [](kv_engine *e) {
        // 0.6 maps to note 76 and 0.4 to note 51; the range is taken as 51 to 76 whichever end is
        // larger, so 64 is inside and 40 outside.
        set_all_tones(e, KV_TP_KEY_LOW, 0.6f);    // 76
        set_all_tones(e, KV_TP_KEY_HIGH, 0.4f);   // 51
        kv_note_on(e, 64, 0.8f);
        EXPECT_EQ(voice(e, 0).active, 1);
        kv_note_on(e, 40, 0.8f);
        // A note that no tone accepts leaves its voice inactive and uncounted.
        EXPECT_EQ(voice(e, 1).active, 0) << "outside every tone's range";
        EXPECT_EQ(kv_voice_count(e), 1);
    } },
    { "VELO RANGE HIGH switches off at and below its point, fades above", [](kv_engine *e) {
        set_tone(e, A, KV_TP_VELO_RANGE, 2);
        // The point is 64 on the 0 to 127 scale: 65 is above it and plays at full level, while 64
        // is at it and switches off.
        set_tone(e, A, KV_TP_VELO_POINT, 64.0f / 127.0f);
        kv_note_on(e, 60, 65.0f / 127.0f);
        kv_note_on(e, 61, 64.0f / 127.0f);
        EXPECT_EQ(voice(e, 0).tones[A].velo_level, 1.0f);
        EXPECT_EQ(voice(e, 1).tones[A].active, 0);
        set_tone(e, A, KV_TP_VELO_FADE, 10.0f / 127.0f);
        kv_note_on(e, 62, 60.0f / 127.0f);
        // With a fade of 10, the cut becomes a ramp from 54 up to 64; 60 lies 6 of those 10 steps
        // up, so the level is 0.6.
        EXPECT_NEAR(voice(e, 2).tones[A].velo_level, 0.6f, 1e-5f);
    } },
    { "portamento TIME takes the same time for any distance", [](kv_engine *e) {
        kv_set_param(e, KV_P_PORTA_SW, 1);
        // glide_rate is the distance in semitones over the glide time: from 60 to 61 it is 1 /
        // 0.753.
        kv_set_param(e, KV_P_PORTA_TIME, 0.5f);   // 6 x 0.125 + 0.003 = 0.753 s
        kv_note_on(e, 60, 0.8f);
        kv_note_on(e, 61, 0.8f);
        EXPECT_FLOAT_EQ(voice(e, 1).glide_rate, 1.0f / 0.753f);
        kv_note_on(e, 85, 0.8f);
        // The glide starts from the last note, 61, so 85 is 24 semitones away and the time stays
        // 0.753 s.
        EXPECT_FLOAT_EQ(voice(e, 2).glide_rate, 24.0f / 0.753f);
        // The repeated note restarts voice 2 with no distance to cover, so the rate becomes a jump
        // value of 1e6.
        kv_note_on(e, 85, 0.8f);   // the same note again jumps
        EXPECT_EQ(voice(e, 2).glide_rate, 1e6f);
    } },
    { "portamento LEGATO in poly glides only while another key is held", [](kv_engine *e) {
        kv_set_param(e, KV_P_PORTA_SW, 1);
        kv_set_param(e, KV_P_PORTA_MODE, 1);
        kv_note_on(e, 60, 0.8f);
        kv_note_off(e, 60);
        kv_note_on(e, 72, 0.8f);
        // glide_pitch starting at the target means the note does not glide.
        EXPECT_EQ(voice(e, 1).glide_pitch, 72.0f) << "no key held: no glide";
        kv_note_on(e, 48, 0.8f);
        EXPECT_EQ(voice(e, 2).glide_pitch, 72.0f) << "72 held: glides from it";
    } },
    { "a note start clears a stale pending note", [](kv_engine *e) {
        kv_voice *v = &voice(e, 5);
        v->pending_note = 70;
        // Calls voice_begin directly on an idle voice, to show that any note start resets a
        // leftover pending note.
        voice_begin(e, v, 60, 1, 0, 0.5f);
        EXPECT_EQ(v->pending_note, -1);
    } },
};

TEST(NoteEvents, Scenarios)
{
    // Each scenario gets a fresh engine, so state left by one scenario never reaches the next.
    for (const auto &s : SCENARIOS) {
        SCOPED_TRACE(s.name);
        Engine e = dry_engine();
        s.play_and_check(e.get());
    }
}

// The order of the draws from the voice seed fixes every random value of a
// note: the drift and wobble walks, then per tone its generator seed,
// PITCH RANDOM, ANALOG FEEL detune and RND pan.
TEST(NoteEvents, RandomValuesComeFromTheVoiceSeedInOrder)
{
    Engine e = dry_engine();
    set_all_tones(e.get(), KV_TP_PITCH_RANDOM, 0.5f);
    set_tone(e.get(), A, KV_TP_PAN_MODE, 1);
    kv_note_on(e.get(), 60, 0.8f);
    const kv_voice &v = e->voices[0];

    // The expected values replay, from this starting seed, the draws the first voice of a fresh
    // engine must make.
    uint32_t seed = 0x9E3779B9u;
    EXPECT_EQ(v.drift_from, rng_draw(&seed));
    EXPECT_EQ(v.drift_to, rng_draw(&seed));
    EXPECT_EQ(v.wobble_from, rng_draw(&seed));
    EXPECT_EQ(v.wobble_to, rng_draw(&seed));
    for (int t = 0; t < KV_NTONES; t++) {
        SCOPED_TRACE(t);
        // Each tone's generator draws come from a separate state mixed from the voice seed and the
        // tone index, so they do not advance the voice seed.
        uint32_t tone_rng = seed ^ (0x85EBCA6Bu - (uint32_t)t * 0x7A143595u);
        EXPECT_EQ(v.tones[t].uni_phase[0], rng_unit(&tone_rng));
        EXPECT_EQ(v.tones[t].uni_vib_phase[0], rng_unit(&tone_rng));
        EXPECT_EQ(v.tones[t].uni_vib_rate[0], 3.8f + 2.4f * rng_unit(&tone_rng));
        EXPECT_EQ(v.tones[t].uni_spread[0], rng_draw(&tone_rng));
        EXPECT_EQ(v.tones[t].phase, 0.0f);
        // The operator phases start at fixed values, not random ones.
        EXPECT_EQ(v.tones[t].op_phase[0], 0.33f);
        EXPECT_EQ(v.tones[t].op_phase[1], 0.71f);
        // PITCH RANDOM at 0.5 scales its draw by 600 × 0.25.
        EXPECT_EQ(v.tones[t].pitch_random, rng_draw(&seed) * 600.0f * 0.25f);
        EXPECT_EQ(v.tones[t].analog_random, rng_draw(&seed));
        // Only tone A uses RND pan, so only A takes a draw for it; any draw added or skipped here
        // would shift every later value.
        if (t == A)
            EXPECT_EQ(v.tones[t].pan_offset, rng_draw(&seed));
    }
    EXPECT_EQ(v.seed, seed) << "the voice seed carries on from its last draw";
}

TEST(NoteEvents, VoiceAgesCountNoteStarts)
{
    Engine e = dry_engine();
    kv_note_on(e.get(), 60, 0.8f);
    kv_note_on(e.get(), 62, 0.8f);
    // Each note start takes the next value of note_counter as its age: 1, then 2.
    EXPECT_EQ(e->voices[0].age, 1u);
    EXPECT_EQ(e->voices[1].age, 2u);
    EXPECT_EQ(e->note_counter, 2u);
    EXPECT_EQ(e->last_note, 62.0f);
}

}  // namespace
