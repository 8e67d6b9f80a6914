// A synth that refuses what the phone sends: a value it did not take leaves
// the screen, a lock for wrong keys says so in words, and a value refused for
// capacity or lost on the way goes out again, once acknowledged never again.
'use strict';
const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const { sessionPerTest, playing, waitFor, sleep } = require('./phone');

const t = sessionPerTest();
const { sets, cell, showTab, centre } = playing(t);

const LOCKED = 'Too many wrong keys on the network; the remote is locked for a minute.';

const setRequests = (id) => t.stub.requestsTo('/api/set').filter((r) => r.query.id === id);
const pointerOf = (label) => cell(label).locator('.ptr').getAttribute('transform');
const pointerAt = (v) => 'rotate(' + (-135 + 270 * v).toFixed(2) + ' 42 42)';

async function dragKnob(label, dy) {
  const at = await centre(cell(label).locator('svg.knob'));
  await t.phone.drag([at, { x: at.x, y: at.y - dy }], 24);
}

describe('a value the synth refuses', () => {
  it('goes back to the synth\'s value, and a lock says so in words', async () => {
    await t.open((s) => { s.values.p24 = [0.25, '25']; });
    await waitFor(async () => (await pointerOf('Cutoff')) === pointerAt(0.25), 'the knob at the synth\'s 0.25');
    t.stub.tooMany = true;
    await dragKnob('Cutoff', 120);
    await waitFor(() => setRequests('p24').some((r) => r.status === 429), 'a refused value');
    await waitFor(async () => (await pointerOf('Cutoff')) === pointerAt(0.25), 'the knob back at 0.25', 5000);
    await waitFor(() => t.phone.page.locator('#banner').isVisible(), 'the banner');
    assert.equal(await t.phone.page.locator('#banner').innerText(), LOCKED);
    assert.equal(await t.phone.page.locator('#dot.on').count(), 0, 'the dot greys while locked');

    // Refusals stretch the wait between polls up to 30 s.
    t.stub.tooMany = false;
    await waitFor(async () => !(await t.phone.page.locator('#banner').isVisible()), 'the banner gone once answered', 60000);
    await waitFor(() => t.phone.page.locator('#dot.on').count(), 'the dot lit again');
  });
});

describe('a value refused for capacity or lost on the way', () => {
  for (const refusal of [
    { what: 'a 503 with Retry-After', status: 503 },
    { what: 'a dropped connection', status: 0 }
  ]) {
    it('goes out once more after ' + refusal.what + ', and not again once acknowledged', async () => {
      await t.open();
      await showTab('PERFORM');
      t.stub.refuse('/api/set', refusal.status);
      await t.phone.tap(cell('Solo').locator('button'));
      await waitFor(() => setRequests('p400').some((r) => r.status === 200), 'the value acknowledged');
      await sleep(2500);
      assert.deepEqual(setRequests('p400').map((r) => [Number(r.query.v), r.status]), [[1, refusal.status], [1, 200]]);
      assert.equal(await cell('Solo').locator('button').innerText(), 'ON');
    });
  }

  it('is not sent over a newer value of the same control', async () => {
    await t.open((s) => { s.values.p24 = [0, '0']; });
    t.stub.refuse('/api/set', 503);
    await dragKnob('Cutoff', 120);
    await waitFor(() => Math.abs(sets('p24').at(-1) - 0.5) < 0.0001, 'the last value 0.5');
    const first = setRequests('p24')[0];
    assert.equal(first.status, 503, 'the first value was refused');
    await sleep(2500);
    const values = sets('p24');
    assert.equal(values.at(-1), 0.5, 'the newest value stays the last one sent; sent: ' + values.join(' '));
    assert.equal(values.filter((v) => v === Number(first.query.v)).length, 1, 'the refused value went out once; sent: ' + values.join(' '));
  });

  it('goes out at most four times, then the synth\'s value shows again', async () => {
    await t.open();
    await showTab('PERFORM');
    t.stub.refuse('/api/set', ...Array(10).fill(503));
    await t.phone.tap(cell('Solo').locator('button'));
    await waitFor(() => setRequests('p400').length === 4, 'four tries', 15000);
    await waitFor(async () => (await cell('Solo').locator('button').innerText()) === 'OFF', 'the switch back at OFF');
    await sleep(2500);
    assert.deepEqual(setRequests('p400').map((r) => r.status), [503, 503, 503, 503]);
  });
});
