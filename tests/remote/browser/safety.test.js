// What the page must never do: run text from the plug-in as markup, reach
// beyond its own origin, or keep hammering a server that refuses it.
'use strict';
const { describe, it } = require('node:test');
const assert = require('node:assert/strict');
const { sessionPerTest, waitFor, sleep } = require('./phone');

const t = sessionPerTest();

const statePolls = () => t.stub.requestsTo('/api/state').length;

describe('text from the plug-in', () => {
  const MARKUP = '<img src=/x onerror="window.hit=1">';

  it('stays text wherever it is shown, and a bad accent is ignored', async () => {
    await t.open((s) => {
      s.name = '<b>KOVA</b>';
      s.accent = 'red;background:url(/x)';
      s.preset = MARKUP;
      s.status = '<i>status</i>';
      s.pages = [{ title: '<u>T</u>', items: [['p24', 'knob', MARKUP], ['p3', 'choice', 'Structure']] },
        { title: 'TWO', items: [] }];
      s.find('p3').options = ['<s>1</s>', MARKUP];
      s.values.p24 = [0.5, MARKUP];
    });
    await waitFor(async () => (await t.phone.page.locator('#status').textContent()) === '<i>status</i>', 'the status');
    const shown = await t.phone.page.evaluate(() => ({
      name: document.getElementById('name').textContent,
      title: document.title,
      preset: document.getElementById('preset').textContent,
      tab: document.querySelector('#tabs .chip').textContent,
      labels: Array.from(document.querySelectorAll('#grid .label'), (n) => n.textContent),
      value: document.querySelector('#grid .value').textContent,
      options: Array.from(document.querySelectorAll('.segments button'), (n) => n.textContent),
      elements: document.querySelectorAll('#app img, #app b, #app i, #app u, #app s').length,
      hit: window.hit,
      accent: getComputedStyle(document.documentElement).getPropertyValue('--accent').trim()
    }));
    assert.deepEqual(shown, {
      name: '<b>KOVA</b>', title: '<b>KOVA</b> Remote', preset: MARKUP, tab: '<u>T</u>',
      labels: [MARKUP, 'Structure'], value: MARKUP, options: ['<s>1</s>', MARKUP],
      elements: 0, hit: undefined, accent: '#36d6e7'
    });
    await t.phone.tap(t.phone.page.locator('#edit'));
    await waitFor(() => t.phone.page.locator('#editor .row').count(), 'the edit rows');
    assert.equal(await t.phone.page.locator('#editor .row .what b').first().textContent(), MARKUP.toUpperCase());
    assert.equal(await t.phone.page.evaluate(() => document.querySelectorAll('#editor img').length), 0);
    assert.deepEqual(t.stub.requests.filter((r) => r.path === '/x'), []);
  });

  it('a well-formed accent colours the page', async () => {
    await t.open((s) => { s.accent = '#FF8800'; });
    const accent = await t.phone.page.evaluate(() => getComputedStyle(document.documentElement).getPropertyValue('--accent').trim());
    assert.equal(accent, '#FF8800');
  });
});

describe('the page stays on its own origin', () => {
  it('its policy blocks requests to anywhere else', async () => {
    await t.open();
    const outcome = await t.phone.page.evaluate(async () => {
      const blocked = [];
      document.addEventListener('securitypolicyviolation', (e) => blocked.push(e.violatedDirective));
      const fetched = await fetch('http://127.0.0.2:9/').then(() => 'answered', () => 'refused');
      const image = new Image();
      image.src = 'http://127.0.0.2:9/picture.png';
      await new Promise((resolve) => { image.onerror = resolve; image.onload = resolve; });
      await new Promise((resolve) => setTimeout(resolve, 100));
      return { fetched, blocked: blocked.sort() };
    });
    assert.deepEqual(outcome, { fetched: 'refused', blocked: ['connect-src', 'img-src'] });
    const icon = await t.phone.page.locator('link[rel=icon]').getAttribute('href');
    assert.match(icon, /^data:image\/svg\+xml,/);
  });
});

describe('a server that refuses', () => {
  it('a renewed key stops the polling until the user taps', async () => {
    await t.open();
    t.stub.key = '654321';
    await waitFor(() => t.phone.page.locator('#expired').isVisible(), 'the expired notice');
    assert.match(await t.phone.page.locator('#expired').innerText(), /Scan the new QR code in the plugin/);
    const covered = await t.phone.page.evaluate(() => Array.from(document.querySelectorAll('#tabs .chip, #grid .well, #edit'),
      (n) => { const r = n.getBoundingClientRect(); return document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2).closest('#expired') !== null; }));
    assert.ok(covered.length > 0 && covered.every(Boolean), 'the notice covers every control: ' + covered);
    const polls = statePolls();
    await sleep(1500);
    assert.equal(statePolls(), polls, 'no polls after the key was refused');

    await t.phone.tap(t.phone.page.locator('#expired'));
    await waitFor(() => statePolls() === polls + 1, 'one retry after the tap');
    await sleep(1500);
    assert.equal(statePolls(), polls + 1, 'a refused retry asks nothing more');

    t.stub.key = '123456';
    await t.phone.tap(t.phone.page.locator('#expired'));
    await waitFor(() => statePolls() > polls + 3, 'polling again with a good key');
    assert.equal(await t.phone.page.locator('#expired').isVisible(), false);
  });

  it('a page opened with an old key asks once and waits for a tap', async () => {
    await t.open(null, '?k=999999');
    await waitFor(() => t.phone.page.locator('#expired').isVisible(), 'the expired notice');
    await sleep(2000);
    assert.deepEqual(t.stub.requests.map((r) => r.path), ['/', '/api/layout']);
  });

  it('too many requests slow the polling down', async () => {
    await t.open();
    t.stub.tooMany = true;
    await waitFor(() => t.stub.requests.some((r) => r.status === 429), 'a refused poll');
    const refusedAt = t.stub.requests.length;
    await sleep(1500);
    assert.equal(t.stub.requests.length, refusedAt, 'no request within 1.5 s of the refusal');
    t.stub.tooMany = false;
    await waitFor(() => statePolls() > refusedAt + 3, 'polling again');
  });
});
