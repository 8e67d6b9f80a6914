// The page under a finger on every screen it meets: edit-mode buttons big
// enough to hit, names that are not cut, a tablet's screen used, and a phone
// on its side showing more than one row of controls. Screenshots of each
// screen in play and edit mode land in the screenshot folder.
'use strict';
const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { sessionPerTest, waitFor, sleep, SCREENS, SCREENSHOTS } = require('./phone');
const { control } = require('./stub-server');

const t = sessionPerTest();

const FINGER_PX = 44;

// A first page of sixteen knobs named from names in turn.
const sixteenKnobs = (names) => (s) => {
  const knobs = Array.from({ length: 16 }, (_, i) =>
    control('k' + i, names[i % names.length], 'KNOBS', ['knob', 'fader']));
  s.catalog.push(...knobs);
  s.pages = [{ title: 'KNOBS', items: knobs.map((c) => [c.id, 'knob', c.label]) }, ...s.pages];
};
const LONG_NAMES = ['Filter Envelope Depth A', 'Resonance', 'WWWWWWWWWWWWWWWWWWWWWWWW', 'B CUTOFF FREQ'];
const SHORT_NAMES = ['Cutoff', 'Resonance', 'Env Depth', 'A Release', 'B CUTOFF FREQ', 'Rev Time', 'FX Balance'];

// The boxes of every element a selector finds, in page coordinates.
const boxes = (selector) => t.phone.page.evaluate((s) => Array.from(document.querySelectorAll(s), (n) => {
  const r = n.getBoundingClientRect();
  return { text: n.textContent, top: r.top + window.scrollY, bottom: r.bottom + window.scrollY,
    left: r.left, right: r.right, width: r.width, height: r.height,
    cut: n.scrollWidth > n.clientWidth || n.scrollHeight > n.clientHeight };
}).filter((b) => b.width > 0), selector);

async function enterEdit() {
  await t.phone.tap(t.phone.page.locator('#edit'));
  await waitFor(() => t.phone.page.locator('#editor .row').count(), 'the edit rows');
}

describe('on a phone', () => {
  it('every button of edit mode and its search sheet is big enough for a finger', async () => {
    await t.open();
    await enterEdit();
    const small = (list) => list.filter((b) => b.width < FINGER_PX || b.height < FINGER_PX)
      .map((b) => b.text + ' ' + Math.round(b.width) + ' x ' + Math.round(b.height));
    assert.deepEqual(small(await boxes('#editor button, #editor select')), [], 'targets under ' + FINGER_PX + ' px');
    await t.phone.tap(t.phone.page.locator('#editor .add'));
    await waitFor(() => t.phone.page.locator('#sheet .entry').count(), 'the search sheet');
    assert.deepEqual(small(await boxes('#sheet button')), [], 'targets under ' + FINGER_PX + ' px in the sheet');
  });

  it('control names wrap within their cells instead of being cut', async () => {
    await t.open(sixteenKnobs(LONG_NAMES));
    const cut = (await boxes('#grid .label')).filter((b) => b.cut).map((b) => b.text);
    assert.deepEqual(cut, [], 'names cut');
    const cells = await boxes('#grid .cell');
    const labels = await boxes('#grid .label');
    labels.forEach((label, i) => assert.ok(label.left >= cells[i].left && label.right <= cells[i].right,
      label.text + ' stays inside its cell'));
  });
});

describe('on a tablet', () => {
  it('the cells fill the width and the knobs grow', async () => {
    await t.open(null, undefined, SCREENS.tablet);
    const grid = (await boxes('#grid'))[0];
    const firstRow = (await boxes('#grid .cell')).filter((b, i, all) => b.top === all[0].top);
    const used = firstRow.at(-1).right - firstRow[0].left;
    assert.ok(used > 0.9 * (grid.width - 28), 'the first row spans ' + Math.round(used) + ' of ' + Math.round(grid.width) + ' px');
    const dial = (await boxes('#grid svg.knob'))[0];
    assert.ok(dial.width >= 120, 'a knob ' + Math.round(dial.width) + ' px wide');
  });
});

describe('on a phone on its side', () => {
  it('the controls start high enough that more than one row of them shows', async () => {
    await t.open(sixteenKnobs(SHORT_NAMES), undefined, SCREENS.landscape);
    const cells = await boxes('#grid .cell');
    assert.ok(cells[0].top < 110, 'the controls start ' + Math.round(cells[0].top) + ' px down');
    const rowsShown = new Set(cells.filter((b) => b.bottom <= SCREENS.landscape.viewport.height).map((b) => b.top));
    assert.ok(rowsShown.size >= 2, rowsShown.size + ' rows of controls on the screen');
  });
});

describe('screenshots', () => {
  for (const screen of Object.keys(SCREENS)) {
    it('of the ' + screen + ' screen in play and edit mode', async () => {
      await t.open((s) => { s.pages[0].items.push(['p100', 'knob', 'B Cutoff Freq'], ['p101', 'knob', 'B Resonance']); },
        undefined, SCREENS[screen]);
      fs.mkdirSync(SCREENSHOTS, { recursive: true });
      await sleep(300);
      await t.phone.page.screenshot({ path: path.join(SCREENSHOTS, screen + '-play.png') });
      await enterEdit();
      await t.phone.page.screenshot({ path: path.join(SCREENSHOTS, screen + '-edit.png') });
    });
  }
});
