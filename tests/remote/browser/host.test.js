// The phone page against the real thing: the processor with its remote on
// (the console host, listening on 127.0.0.1), played from the phone.
'use strict';
const { describe, it, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const readline = require('readline');
const { openPhone, waitFor, SCREENSHOTS } = require('./phone');

const HOST = process.env.KOVA_REMOTE_HOST;

// Starts the host in a home folder of its own; resolves with its port, its
// key and a list that collects the lines it prints afterwards.
function startHost() {
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'kova-host-'));
  const child = spawn(HOST, [], { env: Object.assign({}, process.env, { HOME: home }), stdio: ['pipe', 'pipe', 'inherit'] });
  const host = { child, home, lines: [] };
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('the host did not start in time')), 60000);
    child.on('exit', (code) => reject(new Error('the host ended with ' + code)));
    readline.createInterface({ input: child.stdout }).on('line', (line) => {
      host.lines.push(line);
      const [word, value] = line.split(' ');
      if (word === 'port') host.port = Number(value);
      if (word === 'key-file') {
        const settings = fs.readFileSync(value, 'utf8');
        host.key = /name="key" val="(\d{6})"/.exec(settings)[1];
        host.origin = 'http://127.0.0.1:' + host.port;
        clearTimeout(timer);
        resolve(host);
      }
    });
  });
}

function stopHost(host) {
  return new Promise((resolve) => {
    host.child.removeAllListeners('exit');
    host.child.on('exit', resolve);
    host.child.stdin.end();
    setTimeout(() => host.child.kill('SIGKILL'), 10000).unref();
  }).then(() => fs.rmSync(host.home, { recursive: true, force: true }));
}

describe('the phone page on the plug-in', { skip: !HOST && 'KOVA_REMOTE_HOST names no host program' }, () => {
  let host;
  let phone;

  const state = () => fetch(host.origin + '/api/state?k=' + host.key, { cache: 'no-store' }).then((r) => r.json());

  before(async () => {
    host = await startHost();
    phone = await openPhone(host.origin + '/?k=' + host.key);
    await waitFor(() => phone.page.locator('#dot.on').count(), 'the link dot');
  });

  after(async () => {
    if (phone) await phone.close();
    if (host) await stopHost(host);
    if (phone && host) assert.deepEqual(phone.foreignRequests(host.origin), [], 'the page requested something outside its own origin');
  });

  it('shows the plug-in pages', async () => {
    assert.deepEqual(await phone.page.locator('#tabs .chip').allInnerTexts(),
      ['TONE A', 'TONE B', 'TONE C', 'TONE D', 'FX', 'PERFORM']);
    assert.equal(await phone.page.title(), 'KOVA Remote');
    assert.deepEqual(await phone.page.locator('#grid .label').allInnerTexts(),
      ['CUTOFF', 'RESONANCE', 'ENV DEPTH', 'LEVEL', 'A ATTACK', 'A DECAY', 'A SUSTAIN', 'A RELEASE']);
    fs.mkdirSync(SCREENSHOTS, { recursive: true });
    await phone.page.screenshot({ path: path.join(SCREENSHOTS, 'host-tone-a.png'), fullPage: true });
  });

  it('a knob dragged on the phone moves the parameter', async () => {
    const start = (await state()).v.p24[0];
    const target = start > 0.5 ? start - 0.25 : start + 0.25;
    const dial = phone.page.locator('.cell').first().locator('svg.knob');
    await dial.scrollIntoViewIfNeeded();
    const box = await dial.boundingBox();
    const at = { x: Math.round(box.x + box.width / 2), y: Math.round(box.y + box.height / 2) };
    await phone.drag([at, { x: at.x, y: at.y - Math.round((target - start) * 240) }]);
    await waitFor(async () => Math.abs((await state()).v.p24[0] - target) < 0.01, 'p24 at ' + target);
  });

  it('program steps reach the processor both ways', async () => {
    const first = (await state()).preset;
    assert.notEqual(first, '');
    await phone.tap(phone.page.locator('#next'));
    await waitFor(async () => (await state()).preset !== first, 'the next program');
    const second = (await state()).preset;
    await waitFor(async () => (await phone.page.locator('#preset').innerText()) === second, 'the phone shows it');
    await phone.tap(phone.page.locator('#prev'));
    await waitFor(async () => (await state()).preset === first, 'back to the first program');
  });

  it('All Off reaches the processor', async () => {
    await phone.tap(phone.page.locator('#tabs .chip', { hasText: 'PERFORM' }));
    await phone.tap(phone.page.locator('button.pad', { hasText: 'All Off' }));
    await waitFor(() => host.lines.includes('all-off'), 'the all-notes-off request');
  });

  it('a page built on the phone is kept by the plug-in', async () => {
    await phone.tap(phone.page.locator('#edit'));
    await waitFor(() => phone.page.locator('#editor h2').count(), 'the edit screen');
    phone.answer('live');
    await phone.tap(phone.page.locator('#editor .tools button', { hasText: '+ TAB' }));
    await phone.tap(phone.page.locator('#editor .add'));
    await phone.page.locator('#sheet input').fill('p463');
    await phone.tap(phone.page.locator('#sheet .entry').first());
    await phone.tap(phone.page.locator('#sheet button', { hasText: 'DONE' }));
    await phone.tap(phone.page.locator('#editor .bottom .save'));
    await waitFor(() => phone.page.locator('#tabs .chip.on', { hasText: 'LIVE' }).count(), 'the saved tab');
    await phone.page.reload();
    await waitFor(() => phone.page.locator('#tabs .chip.on', { hasText: 'LIVE' }).count(), 'LIVE after a reload');
    assert.equal((await phone.page.locator('#tabs .chip').allInnerTexts()).at(-1), 'LIVE');
    assert.deepEqual(await phone.page.locator('#grid .label').allInnerTexts(), ['REVERB']);
  });
});
