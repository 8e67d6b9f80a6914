// Opens the phone page in Debian's chromium as a phone would: a small touch
// screen, a fresh profile, no network but loopback. Every request the browser
// makes is recorded, and touches go through the browser's own touch input.
'use strict';
const assert = require('node:assert/strict');
const { afterEach } = require('node:test');
const { chromium } = require('playwright-core');
const { StubServer } = require('./stub-server');
const fs = require('fs');
const os = require('os');
const path = require('path');

const CHROMIUM_ARGS = [
  '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'
];

const SCREENSHOTS = process.env.SCREENSHOT_DIR || path.join(os.tmpdir(), 'kova-phone-screenshots');

const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };

// The other screens the page must suit: the phone on its side and a tablet.
const SCREENS = {
  portrait: PHONE,
  landscape: Object.assign({}, PHONE, { viewport: { width: 844, height: 390 } }),
  tablet: Object.assign({}, PHONE, { viewport: { width: 820, height: 1180 } })
};

// The page's own log of the moments it called fetch, so tests can check the
// spacing of its requests without relying on when the server saw them.
function recordFetchCalls() {
  window.fetchLog = [];
  const realFetch = window.fetch.bind(window);
  window.fetch = (url, init) => {
    window.fetchLog.push({ url: String(url), at: performance.now() });
    return realFetch(url, init);
  };
}

async function openPhone(url, screen = PHONE) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kova-phone-'));
  const context = await chromium.launchPersistentContext(profile, Object.assign({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: CHROMIUM_ARGS,
    timeout: 60000
  }, screen));
  context.setDefaultTimeout(30000);
  const requests = [];
  const blocked = new Set();
  context.on('request', (request) => requests.push(request.url()));
  context.on('requestfailed', (request) => {
    if ((request.failure() || {}).errorText === 'csp') blocked.add(request.url());
  });
  await context.addInitScript(recordFetchCalls);
  const page = context.pages()[0] || await context.newPage();
  const dialogs = [];
  const answers = [];
  page.on('dialog', async (dialog) => {
    dialogs.push({ type: dialog.type(), message: dialog.message(), filled: dialog.defaultValue() });
    const answer = answers.shift();
    if (answer === false) await dialog.dismiss();
    else await dialog.accept(typeof answer === 'string' ? answer : undefined);
  });
  const touch = await context.newCDPSession(page);
  await page.goto(url);

  return {
    page,
    requests,
    // Requests that left the page for another origin (those its policy stopped never left).
    foreignRequests: (origin) => requests.filter((url) => !url.startsWith(origin + '/') && !blocked.has(url)),
    dialogs,
    // Answers for the next prompts and confirms: a string, true (accept) or false (cancel).
    answer: (...next) => answers.push(...next),
    async close() {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
    // A finger on the screen: down at the first point, through the others, up at the last.
    async drag(points, steps = 8) {
      const send = (type, p) => touch.send('Input.dispatchTouchEvent',
        { type, touchPoints: p ? [{ x: p.x, y: p.y, id: 1 }] : [] });
      await send('touchStart', points[0]);
      for (let i = 1; i < points.length; i++) {
        const [a, b] = [points[i - 1], points[i]];
        for (let s = 1; s <= steps; s++) {
          await send('touchMove', { x: a.x + (b.x - a.x) * s / steps, y: a.y + (b.y - a.y) * s / steps });
        }
      }
      await send('touchEnd');
    },
    async press(point) { await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: point.x, y: point.y, id: 1 }] }); },
    async lift() { await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] }); },
    // A tap that comes right after another touch is now and then taken by the
    // browser into that touch's gesture and never clicks; a tap the element
    // has not seen as a click within a while is made again.
    async tap(locator) {
      await locator.scrollIntoViewIfNeeded();
      for (let attempt = 1; ; attempt++) {
        await locator.evaluate((element) => {
          window.tapSeen = false;
          element.addEventListener('click', () => { window.tapSeen = true; }, { once: true });
        });
        const box = await locator.boundingBox();
        await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
        const deadline = Date.now() + 1500;
        while (!(await page.evaluate(() => window.tapSeen)) && Date.now() < deadline)
          await new Promise((r) => setTimeout(r, 50));
        if (attempt === 3 || await page.evaluate(() => window.tapSeen)) return;
      }
    },
    fetchLog: () => page.evaluate(() => window.fetchLog)
  };
}

// Polls check() until it returns a truthy value; fails with the last value after the deadline.
async function waitFor(check, what, timeoutMs = 30000) {
  const deadline = Date.now() + timeoutMs;
  let last;
  for (;;) {
    last = await check();
    if (last) return last;
    if (Date.now() > deadline) throw new Error('timed out waiting for ' + what + ' (last: ' + JSON.stringify(last) + ')');
    await new Promise((r) => setTimeout(r, 50));
  }
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// A stub server, changed by setup before the phone opens it, and a phone on it;
// with a key, waits until the page has polled successfully.
async function openSession(setup, query, screen) {
  const stub = await new StubServer().listen();
  if (setup) setup(stub);
  const phone = await openPhone(stub.url(query), screen);
  if (query === undefined) await waitFor(() => phone.page.locator('#dot.on').count(), 'the link dot');
  return { stub, phone };
}

// Closes both and checks that the page asked nothing of any other origin.
async function endSession(stub, phone) {
  if (phone) await phone.close();
  if (stub) await stub.close();
  if (phone && stub) assert.deepEqual(phone.foreignRequests(stub.origin), [], 'the page requested something outside its own origin');
}

// The stub and the phone of the running test: opened by the test, ended after it.
function sessionPerTest() {
  const session = {
    stub: null,
    phone: null,
    async open(setup, query, screen) {
      Object.assign(session, await openSession(setup, query, screen));
    },
    async reopen(setup) {
      await session.end();
      await session.open(setup);
    },
    async end() {
      const { stub, phone } = session;
      session.stub = session.phone = null;
      await endSession(stub, phone);
    }
  };
  afterEach(() => session.end());
  return session;
}

// What a test of the play view asks of the session t: the values and commands
// the stub got, a control's cell by its label, a tab chosen, a locator's centre.
function playing(t) {
  const sets = (id) => t.stub.requestsTo('/api/set').filter((r) => r.query.id === id).map((r) => Number(r.query.v));
  const cell = (label) => t.phone.page.locator('.cell')
    .filter({ has: t.phone.page.locator('.label', { hasText: new RegExp('^' + label + '$') }) });
  return {
    sets,
    cmds: (a) => t.stub.requestsTo('/api/cmd').filter((r) => r.query.a === a).map((r) => r.query),
    lastSet: (id) => sets(id).at(-1),
    cell,
    async showTab(title) {
      await t.phone.tap(t.phone.page.locator('#tabs .chip', { hasText: title }));
      await waitFor(() => t.phone.page.locator('#tabs .chip.on', { hasText: title }).count(), 'tab ' + title);
    },
    centre
  };
}

async function centre(locator) {
  await locator.scrollIntoViewIfNeeded();
  const box = await locator.boundingBox();
  return { x: Math.round(box.x + box.width / 2), y: Math.round(box.y + box.height / 2), box };
}

module.exports = { openPhone, sessionPerTest, playing, waitFor, sleep, PHONE, SCREENS, SCREENSHOTS };
