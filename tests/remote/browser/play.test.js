// The phone page as a musician plays it: every kind of control under a finger,
// the requests each one sends, program steps, polling and the lost connection.
'use strict';
const { describe, it, beforeEach } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { sessionPerTest, playing, waitFor, sleep, SCREENSHOTS } = require('./phone');
const { control } = require('./stub-server');

const t = sessionPerTest();
const { sets, cmds, lastSet, cell, showTab, centre } = playing(t);

describe('without a key', () => {
  it('shows only the gate and sends nothing', async () => {
    await t.open(null, '');
    const gate = t.phone.page.locator('#gate');
    await waitFor(() => gate.isVisible(), 'the gate');
    assert.match(await gate.innerText(), /This page needs the link from the QR code in the plugin\.\s+Open the plugin, click PHONE and scan the code\./);
    assert.equal(await t.phone.page.locator('#app').isVisible(), false);
    await sleep(600);
    assert.deepEqual(t.stub.requests.map((r) => r.path), ['/']);
    assert.deepEqual(t.phone.requests, [t.stub.url('')]);
  });
});

describe('controls under a finger', () => {
  beforeEach(() => t.open((s) => { s.values.p24 = [0, '']; s.values.p25 = [0.5, '50']; }));

  for (const drag of [
    { what: '120 px up from 0 gives one half', id: 'p24', label: 'Cutoff', dy: 120, expected: 0.5 },
    { what: 'beyond the top stays at 1', id: 'p24', label: 'Cutoff', dy: 400, expected: 1 },
    { what: '60 px down from one half gives a quarter', id: 'p25', label: 'Resonance', dy: -60, expected: 0.25 }
  ]) {
    it('a knob dragged ' + drag.what, async () => {
      const id = drag.id;
      const dial = cell(drag.label).locator('svg.knob');
      const at = await centre(dial);
      await t.phone.drag([at, { x: at.x, y: at.y - drag.dy }], 24);
      await waitFor(() => Math.abs(lastSet(id) - drag.expected) < 0.0001, 'the last value ' + drag.expected);
      const log = (await t.phone.fetchLog()).filter((f) => f.url.startsWith('/api/set?') && f.url.includes('id=' + id + '&'));
      for (let i = 1; i < log.length; i++) {
        assert.ok(log[i].at - log[i - 1].at >= 30, 'two values of one knob ' + (log[i].at - log[i - 1].at) + ' ms apart');
      }
      const raw = t.stub.requestsTo('/api/set').at(-1).raw;
      assert.match(raw, /^\/api\/set\?k=123456&id=p2[45]&v=\d\.\d{4}$/);
    });
  }

  it('a vertical drag on a knob moves the knob and does not scroll the page', async () => {
    await t.reopen((s) => {
      s.pages = [{ title: 'ALL', items: s.catalog.map((c) => [c.id, c.kinds[0], c.label]) }];
      s.values.p25 = [0.5, '50'];
    });
    const dial = cell('Resonance').locator('svg.knob');
    const at = await centre(dial);
    await t.phone.page.evaluate(() => window.scrollBy(0, 40));
    const scrolled = await t.phone.page.evaluate(() => window.scrollY);
    assert.ok(scrolled > 0, 'the page is long enough to scroll');
    await t.phone.drag([{ x: at.x, y: at.y - 40 }, { x: at.x, y: at.y - 40 - 48 }]);
    await waitFor(() => Math.abs(lastSet('p25') - 0.7) < 0.0001, 'the knob at 0.7');
    assert.equal(await t.phone.page.evaluate(() => window.scrollY), scrolled);
  });

  it('faders take the value under the finger', async () => {
    const well = cell('Level').locator('.well');
    const { box } = await centre(well);
    await t.phone.page.touchscreen.tap(box.x + box.width / 2, box.y + box.height * 0.25);
    await waitFor(() => Math.abs(lastSet('p39') - 0.75) < 0.01, 'the fader at 0.75');

    await showTab('FX');
    const hwell = t.phone.page.locator('.cell.wide .hwell');
    const h = (await centre(hwell)).box;
    await t.phone.page.touchscreen.tap(h.x + h.width * 0.8, h.y + h.height / 2);
    await waitFor(() => Math.abs(lastSet('p413') - 0.8) < 0.01, 'the cross-fader at 0.8');
    assert.deepEqual(await t.phone.page.locator('.cell.wide .ends span').allInnerTexts(), ['DRY', 'FX BALANCE', 'FX']);
  });

  it('two taps on a fader send one default', async () => {
    const { box } = await centre(cell('Level').locator('.well'));
    const point = { x: Math.round(box.x + box.width / 2), y: Math.round(box.y + box.height / 2) };
    // A slow machine may space two taps further than a double tap: try a few times.
    for (let attempt = 0; attempt < 5 && !cmds('default').length; attempt++) {
      await t.phone.press(point);
      await t.phone.lift();
      await t.phone.press(point);
      await t.phone.lift();
      await sleep(400);
    }
    assert.deepEqual(cmds('default').map((q) => [q.id, q.v]), [['p39', '0']]);
    await waitFor(async () => (await cell('Level').locator('.fill').getAttribute('style')).includes('height: 80%'), 'the default shown');
  });

  it('lists: segments choose their option, a long list steps', async () => {
    await showTab('FX');
    const structure = cell('Structure');
    assert.deepEqual(await structure.locator('.segments button').allInnerTexts(), ['1', '2', '3', '4', '5', '6']);
    assert.ok(await structure.evaluate((n) => n.classList.contains('wide')), 'six options span the row');
    await t.phone.tap(structure.locator('.segments button', { hasText: '3' }));
    await waitFor(() => lastSet('p3') === 0.4, 'the third of six options');
    await waitFor(() => structure.locator('.segments button.lit', { hasText: '3' }).count(), 'the third option lit');

    const wave = cell('Wave');
    assert.equal(await wave.locator('.segments').count(), 0, 'ten options make a stepper');
    await t.phone.tap(wave.locator('.stepper button').nth(1));
    await waitFor(() => Math.abs(lastSet('p1') - 1 / 9) < 0.0001, 'the second of ten options');
    await waitFor(async () => (await wave.locator('.stepper .value').innerText()) === 'SQUARE', 'the option text');
    await t.phone.tap(wave.locator('.stepper button').nth(0));
    await waitFor(() => sets('p1').length === 2 && lastSet('p1') === 0, 'back to the first option');
  });

  it('a list of up to eight shows segments, of nine a stepper, and from five spans the row', async () => {
    const counts = [4, 5, 8, 9];
    await t.reopen((s) => {
      s.catalog.push(...counts.map((n) => control('list' + n, 'List ' + n, 'LISTS', ['choice'],
        Array.from({ length: n }, (_, i) => 'O' + i))));
      s.pages = [{ title: 'LISTS', items: counts.map((n) => ['list' + n, 'choice', 'List ' + n]) }];
    });
    const shown = [];
    for (const n of counts) {
      const c = cell('List ' + n);
      shown.push([n, await c.locator('.segments button').count(), await c.locator('.stepper').count(),
        await c.evaluate((node) => node.classList.contains('wide'))]);
    }
    assert.deepEqual(shown, [[4, 4, 0, false], [5, 5, 0, true], [8, 8, 0, true], [9, 0, 1, true]]);
  });

  it('switches flip, buttons and pads act, a hold sends 1 then 0', async () => {
    await showTab('PERFORM');
    const solo = cell('Solo').locator('button');
    await t.phone.tap(solo);
    await waitFor(() => lastSet('p400') === 1, 'the switch on');
    await waitFor(async () => (await solo.innerText()) === 'ON', 'the switch reading ON');

    await t.phone.tap(t.phone.page.locator('button.pad', { hasText: 'All Off' }));
    await t.phone.tap(t.phone.page.locator('button.press', { hasText: 'Tap' }));
    await waitFor(() => cmds('act').length === 2, 'two actions');
    assert.deepEqual(cmds('act').map((q) => [q.id, q.v]), [['alloff', '0'], ['tap', '0']]);
    assert.ok(await t.phone.page.locator('button.press.lit', { hasText: 'Tap' }).count(), 'a lamp of 1 lights the button');

    const hold = t.phone.page.locator('button.hold', { hasText: 'Sustain' });
    await t.phone.press(await centre(hold));
    await waitFor(() => sets('sustain').length === 1, 'the hold pressed');
    assert.ok(await hold.evaluate((n) => n.classList.contains('lit')));
    await sleep(300);
    assert.deepEqual(sets('sustain'), [1], 'a held button sends 1 once');
    await t.phone.lift();
    await waitFor(() => sets('sustain').length === 2, 'the hold released');
    await sleep(300);
    assert.deepEqual(sets('sustain'), [1, 0]);
  });

  it('program steps send the preset command both ways', async () => {
    await t.phone.tap(t.phone.page.locator('#prev'));
    await t.phone.tap(t.phone.page.locator('#next'));
    await waitFor(() => cmds('preset').length === 2, 'two program steps');
    const raws = t.stub.requestsTo('/api/cmd').map((r) => r.raw);
    assert.deepEqual(raws, ['/api/cmd?k=123456&a=preset&id=&v=-1', '/api/cmd?k=123456&a=preset&id=&v=1']);
    assert.equal(await t.phone.page.locator('#preset').innerText(), 'I-01 Warm Pad');
  });
});

describe('polling', () => {
  beforeEach(() => t.open());

  it('four failed polls show the banner, the next good one clears it', async () => {
    t.stub.failApi = 4;
    await waitFor(() => t.phone.page.locator('#banner').isVisible(), 'the banner');
    assert.equal(await t.phone.page.locator('#dot.on').count(), 0, 'the dot greys');
    assert.equal(await t.phone.page.locator('#banner').innerText(), 'Connection lost - is the plugin still open and the remote on?');
    await waitFor(async () => !(await t.phone.page.locator('#banner').isVisible()), 'the banner gone');
    assert.equal(await t.phone.page.locator('#dot.on').count(), 1);
  });

  it('a new layout version reloads the layout and keeps the tab', async () => {
    await showTab('FX');
    t.stub.pages[1].title = 'EFFECTS';
    t.stub.lv++;
    await waitFor(() => t.phone.page.locator('#tabs .chip.on', { hasText: 'EFFECTS' }).count(), 'the renamed tab');
  });

  it('the last tab comes back after a reload', async () => {
    await showTab('PERFORM');
    await t.phone.page.reload();
    await waitFor(() => t.phone.page.locator('#tabs .chip.on', { hasText: 'PERFORM' }).count(), 'PERFORM still chosen');
    assert.equal(await t.phone.page.evaluate(() => localStorage.getItem('tab-KOVA')), '2');
  });

  it('a single page shows no tabs, no programs without presets, an empty page its hint', async () => {
    await t.reopen((s) => {
      s.pages = [{ title: 'ONLY', items: [] }];
      s.presets = false;
    });
    await waitFor(() => t.phone.page.locator('.empty').count(), 'the empty page');
    assert.equal(await t.phone.page.locator('.empty').innerText(), 'Nothing here yet. Tap EDIT to add controls.');
    assert.equal(await t.phone.page.locator('#tabs').isVisible(), false);
    assert.equal(await t.phone.page.locator('#programs').isVisible(), false);
    assert.equal(await t.phone.page.title(), 'KOVA Remote');
  });

  it('every tab on a phone screen', async () => {
    fs.mkdirSync(SCREENSHOTS, { recursive: true });
    for (const title of ['TONE A', 'FX', 'PERFORM']) {
      await showTab(title);
      await sleep(200);
      await t.phone.page.screenshot({ path: path.join(SCREENSHOTS, 'tab-' + title.replace(' ', '-') + '.png'), fullPage: true });
    }
  });
});
