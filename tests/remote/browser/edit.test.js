// Edit mode: the musician builds pages of their own on the phone and saves them.
'use strict';
const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const path = require('path');
const { sessionPerTest, waitFor, sleep, SCREENSHOTS } = require('./phone');

const t = sessionPerTest();

async function openEditing(setup) {
  await t.open(setup);
  await t.phone.tap(t.phone.page.locator('#edit'));
  await waitFor(() => t.phone.page.locator('#editor h2').count(), 'the edit screen');
}

const chips = () => t.phone.page.locator('#editor .tabs .chip').allInnerTexts();
const tool = (text) => t.phone.page.locator('#editor .tools button', { hasText: text });
const rows = () => t.phone.page.locator('#editor .row .what b').allInnerTexts();
const sheetEntry = (label) => t.phone.page.locator('#sheet .entry').filter({ has: t.phone.page.locator('span', { hasText: new RegExp('^' + label + '$') }) });

describe('edit mode', () => {
  it('builds a tab, saves it, and the saved page survives a reload', async () => {
    await openEditing();
    assert.equal(await t.phone.page.locator('#play').isVisible(), false);
    assert.equal(await t.phone.page.locator('#edit').isVisible(), false);
    assert.deepEqual(await chips(), ['TONE A · 4', 'FX · 3', 'PERFORM · 5']);

    t.phone.answer('  live  ');
    await t.phone.tap(tool('+ TAB'));
    assert.equal(t.phone.dialogs.at(-1).message, 'Name of the new tab');
    assert.equal(t.phone.dialogs.at(-1).filled, 'PAGE 4');
    await waitFor(async () => (await chips()).includes('LIVE · 0'), 'the new tab');
    assert.equal(await t.phone.page.locator('#editor .empty').innerText(), 'This tab is empty. Add controls below.');

    await t.phone.tap(t.phone.page.locator('#editor .add'));
    await waitFor(() => t.phone.page.locator('#sheet input').isVisible(), 'the search sheet');
    assert.equal(await t.phone.page.locator('#sheet input').getAttribute('placeholder'), 'Search all controls');
    const headings = await t.phone.page.locator('#sheet .group').allInnerTexts();
    assert.deepEqual(headings, ['TONE A · 4 · 4 ON PAGE', 'FX · 3 · 3 ON PAGE', 'PERFORM · 5 · 5 ON PAGE',
      '\u25B8 TONE B · 2', '\u25B8 MORE · 1']);
    assert.match(await sheetEntry('Cutoff').innerText(), /ON TONE A/);

    await t.phone.tap(sheetEntry('Cutoff'));
    await waitFor(async () => /ON THIS TAB \u2713/.test(await sheetEntry('Cutoff').innerText()), 'Cutoff moved here');
    await t.phone.tap(t.phone.page.locator('#sheet .group', { hasText: 'TONE B' }));
    await t.phone.tap(sheetEntry('B RESONANCE'));
    await waitFor(() => t.phone.page.locator('#sheet .group', { hasText: '\u25BE TONE B · 2 · 1 ON PAGE' }).count(), 'TONE B open');
    await t.phone.tap(t.phone.page.locator('#sheet button', { hasText: 'DONE' }));
    await waitFor(async () => (await rows()).length === 2, 'two rows');
    assert.deepEqual(await rows(), ['CUTOFF', 'B RESONANCE']);

    t.phone.answer('Reso\tB   2');
    await t.phone.tap(t.phone.page.locator('#editor .row .what').nth(1));
    await waitFor(async () => (await rows())[1] === 'RESO B 2', 'the new label');
    assert.equal(await t.phone.page.locator('#editor .row .what small').nth(1).innerText(), 'B RESONANCE');
    await t.phone.tap(t.phone.page.locator('#editor .row button', { hasText: 'KNOB' }).nth(1));
    await waitFor(() => t.phone.page.locator('#editor .row button', { hasText: 'FADER' }).count(), 'the kind stepped');

    fs.mkdirSync(SCREENSHOTS, { recursive: true });
    await t.phone.page.screenshot({ path: path.join(SCREENSHOTS, 'edit.png'), fullPage: true });
    await t.phone.tap(t.phone.page.locator('#editor .bottom .save'));
    await waitFor(() => t.stub.requestsTo('/api/save').length === 1, 'the save');
    const save = t.stub.requestsTo('/api/save')[0];
    assert.equal(save.method, 'POST');
    assert.equal(save.raw, '/api/save?k=123456');
    assert.deepEqual(JSON.parse(save.body), { groups: [
      { title: 'TONE A', items: [['p25', 'knob', 'Resonance'], ['p27', 'knob', 'Env Depth'], ['p39', 'fader', 'Level']] },
      { title: 'FX', items: [['p413', 'hfader', 'FX Balance'], ['p3', 'choice', 'Structure'], ['p1', 'choice', 'Wave']] },
      { title: 'PERFORM', items: [['p396', 'toggle', 'Portamento'], ['p400', 'toggle', 'Solo'],
        ['alloff', 'pad', 'All Off'], ['tap', 'trigger', 'Tap'], ['sustain', 'hold', 'Sustain']] },
      { title: 'LIVE', items: [['p24', 'knob', 'Cutoff'], ['p101', 'fader', 'Reso B 2']] }
    ] });

    await waitFor(() => t.phone.page.locator('#tabs .chip.on', { hasText: 'LIVE' }).count(), 'the saved tab shown');
    assert.equal(await t.phone.page.locator('#edit').isVisible(), true);
    await t.phone.page.reload();
    await waitFor(() => t.phone.page.locator('#tabs .chip.on', { hasText: 'LIVE' }).count(), 'LIVE after a reload');
    assert.deepEqual(await t.phone.page.locator('#grid .label').allInnerTexts(), ['CUTOFF', 'RESO B 2']);
  });

  it('moves, reorders, removes and deletes within the draft', async () => {
    await openEditing();
    await t.phone.tap(t.phone.page.locator('#editor .tabs .chip', { hasText: 'FX' }));
    await waitFor(async () => (await rows())[0] === 'FX BALANCE', 'the FX tab');
    assert.equal(await tool('\u25C0 TAB').isDisabled(), false);
    assert.equal(await tool('TAB \u25B6').isDisabled(), false);
    await t.phone.tap(tool('\u25C0 TAB'));
    await waitFor(async () => (await chips())[0] === 'FX · 3', 'FX moved first');
    assert.equal(await tool('\u25C0 TAB').isDisabled(), true);

    const firstRow = t.phone.page.locator('#editor .row').first();
    assert.equal(await firstRow.locator('button', { hasText: '\u25B2' }).isDisabled(), true);
    await t.phone.tap(firstRow.locator('button', { hasText: '\u25BC' }));
    await waitFor(async () => (await rows()).join() === 'STRUCTURE,FX BALANCE,WAVE', 'moved down');
    await t.phone.page.locator('#editor .row select').first().selectOption({ label: 'MOVE TO PERFORM' });
    await waitFor(async () => (await chips()).join() === 'FX · 2,TONE A · 4,PERFORM · 6', 'moved to PERFORM');
    await t.phone.tap(t.phone.page.locator('#editor .row button', { hasText: '\u2715' }).first());
    await waitFor(async () => (await chips())[0] === 'FX · 1', 'removed');

    t.phone.answer(true);
    await t.phone.tap(tool('DELETE'));
    assert.equal(t.phone.dialogs.at(-1).message, 'Delete the tab FX? Its controls leave the page.');
    await waitFor(async () => (await chips()).join() === 'TONE A · 4,PERFORM · 6', 'FX deleted');

    await t.phone.tap(t.phone.page.locator('#editor .bottom button', { hasText: 'CANCEL' }));
    await waitFor(() => t.phone.page.locator('#play').isVisible(), 'back to playing');
    assert.deepEqual(await t.phone.page.locator('#tabs .chip').allInnerTexts(), ['TONE A', 'FX', 'PERFORM']);
    assert.equal(t.stub.requestsTo('/api/save').length, 0);
  });

  it('a search lists matching controls and says when nothing matches', async () => {
    await openEditing();
    await t.phone.tap(t.phone.page.locator('#editor .add'));
    const field = t.phone.page.locator('#sheet input');
    await field.fill('reso');
    await waitFor(async () => (await t.phone.page.locator('#sheet .entry').count()) === 2, 'two matches');
    assert.deepEqual(await t.phone.page.locator('#sheet .group').allInnerTexts(), ['TONE A · 1 · 1 ON PAGE', '\u25BE TONE B · 1']);
    await field.fill('  P396 ');
    await waitFor(async () => (await t.phone.page.locator('#sheet .entry').allInnerTexts()).join() === 'Portamento\nON PERFORM', 'by id');
    await field.fill('nothing like it');
    await waitFor(() => t.phone.page.locator('#sheet .empty', { hasText: 'Nothing found.' }).count(), 'nothing found');
  });

  it('saving with only empty tabs asks for a control and sends nothing', async () => {
    await openEditing((s) => { s.pages = []; });
    assert.deepEqual(await chips(), ['MAIN · 0']);
    await t.phone.tap(t.phone.page.locator('#editor .bottom .save'));
    await waitFor(() => t.phone.dialogs.length === 1, 'the alert');
    assert.deepEqual(t.phone.dialogs[0], { type: 'alert', message: 'Put at least one control on the page.', filled: '' });
    await sleep(300);
    assert.equal(t.stub.requestsTo('/api/save').length, 0);
    assert.equal(await t.phone.page.locator('#editor').isVisible(), true);
  });

  it('DEFAULT asks, resets the plug-in pages and shows the first tab', async () => {
    await openEditing((s) => { s.pages = [{ title: 'MINE', items: [['p24', 'fader', 'Cut']] }]; s.custom = true; });
    t.phone.answer(true);
    await t.phone.tap(t.phone.page.locator('#editor .bottom button', { hasText: 'DEFAULT' }));
    assert.equal(t.phone.dialogs[0].message, "Back to the plugin's own page? Your changes are removed.");
    await waitFor(() => t.phone.page.locator('#tabs .chip.on', { hasText: 'TONE A' }).count(), 'the plug-in pages');
    assert.deepEqual(t.stub.requestsTo('/api/cmd').map((r) => r.raw), ['/api/cmd?k=123456&a=reset&id=&v=0']);
  });

  it('a failing save or catalogue is told to the user', async () => {
    await openEditing();
    t.stub.failing.add('/api/save');
    await t.phone.tap(t.phone.page.locator('#editor .bottom .save'));
    await waitFor(() => t.phone.dialogs.length === 1, 'the save alert');
    assert.equal(t.phone.dialogs[0].message, 'Could not save. Is the plugin still open?');
    assert.equal(await t.phone.page.locator('#editor').isVisible(), true, 'the draft stays');

    await t.phone.tap(t.phone.page.locator('#editor .bottom button', { hasText: 'CANCEL' }));
    t.stub.failing.add('/api/catalog');
    await t.phone.tap(t.phone.page.locator('#edit'));
    await waitFor(() => t.phone.dialogs.length === 2, 'the catalogue alert');
    assert.equal(t.phone.dialogs[1].message, 'Could not reach the plugin. Is the remote still on?');
  });
});

describe('names from the user', () => {
  it('are cut by characters, never inside an emoji, and lose control characters', async () => {
    await openEditing((s) => { s.pages = [{ title: 'ONE', items: [['p24', 'knob', 'Cutoff']] }]; });
    t.phone.answer('\u0007Bell\u001b ' + '\u{1F600}'.repeat(30));
    await t.phone.tap(t.phone.page.locator('#editor .row .what').first());
    await waitFor(async () => (await rows())[0].startsWith('BELL'), 'the new label');
    t.phone.answer('\u0001' + '\u{1F3B9}'.repeat(25));
    await t.phone.tap(tool('RENAME'));
    await waitFor(async () => (await chips())[0].startsWith('\u{1F3B9}'), 'the new title');
    await t.phone.tap(t.phone.page.locator('#editor .bottom .save'));
    await waitFor(() => t.stub.requestsTo('/api/save').length === 1, 'the save');
    assert.deepEqual(JSON.parse(t.stub.requestsTo('/api/save')[0].body).groups, [
      { title: '\u{1F3B9}'.repeat(20), items: [['p24', 'knob', 'Bell ' + '\u{1F600}'.repeat(19)]] }
    ]);
  });
});

describe('a save the plug-in does not take', () => {
  for (const refusal of [
    { what: 'left unused by the plug-in', setup: (s) => { s.keepLayouts = false; },
      message: 'The plugin did not keep the new pages; it still shows the ones it had.' },
    { what: 'refused while the remote is locked', setup: (s) => s.refuse('/api/save', 429),
      message: 'Too many wrong keys on the network; the remote is locked for a minute.' }
  ]) {
    it('is told to the user when ' + refusal.what, async () => {
      await openEditing();
      refusal.setup(t.stub);
      await t.phone.tap(t.phone.page.locator('#editor .bottom .save'));
      await waitFor(() => t.phone.dialogs.length === 1, 'the alert', 15000);
      assert.deepEqual(t.phone.dialogs[0], { type: 'alert', message: refusal.message, filled: '' });
      assert.equal(t.stub.lv, 2, 'the plug-in kept its pages');
    });
  }
});
