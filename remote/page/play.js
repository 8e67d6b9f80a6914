// ---------- start and polling ----------

function start() {
  if (!page.key) {
    $('gate').hidden = false;
    return;
  }
  $('app').hidden = false;
  $('edit').addEventListener('click', enterEdit);
  $('prev').addEventListener('click', (e) => { flash(e.currentTarget); sendCmd('preset', '', -1); });
  $('next').addEventListener('click', (e) => { flash(e.currentTarget); sendCmd('preset', '', 1); });
  $('expired').addEventListener('click', retryAfterExpiry);
  loadLayout();
}

function loadLayout() {
  getJson('layout').then((layout) => {
    page.fails = 0;
    showLink();
    showLayout(layout, storedTab(layout));
    poll();
  }, () => {
    if (page.expired) return;
    page.fails++;
    showLink();
    page.layoutTimer = setTimeout(loadLayout, Math.max(LAYOUT_RETRY_MS, page.busyMs));
  });
}

const tabKey = (layout) => 'tab-' + str(layout.name);

function storedTab(layout) {
  let index = -1;
  try { index = Number(localStorage.getItem(tabKey(layout))); } catch (e) { /* storage blocked */ }
  return Number.isInteger(index) && index >= 0 && index < pagesOf(layout).length ? index : 0;
}

function storeTab() {
  try { localStorage.setItem(tabKey(page.layout), String(page.tab)); } catch (e) { /* storage blocked */ }
}

const pagesOf = (layout) => (Array.isArray(layout && layout.groups) ? layout.groups : []);

function showLayout(layout, tab) {
  page.layout = layout;
  const name = str(layout.name);
  const accent = str(layout.accent);
  if (/^#[0-9A-Fa-f]{6}$/.test(accent)) document.documentElement.style.setProperty('--accent', accent);
  $('name').textContent = name;
  document.title = name + ' Remote';
  page.tab = tab >= 0 && tab < pagesOf(layout).length ? tab : 0;
  buildPlay();
}

function poll() {
  clearTimeout(page.pollTimer);
  getJson('state').then((state) => {
    page.fails = 0;
    page.linked = true;
    showLink();
    takeState(state);
    schedulePoll(POLL_MS);
  }, () => {
    if (page.expired) return;
    page.fails++;
    showLink();
    schedulePoll(page.fails > FAILS_BEFORE_LOST ? POLL_SLOW_MS : POLL_MS);
  });
}

// The dot is lit while polls are answered; the banner says why the synth is
// out of reach: a lock after wrong keys, else a lost connection (any failed
// layout request, or more than FAILS_BEFORE_LOST failed polls in a row).
function showLink() {
  const lost = page.fails > (page.layout ? FAILS_BEFORE_LOST : 0);
  const banner = $('banner');
  banner.textContent = page.locked ? LOCKED_TEXT : LOST_TEXT;
  banner.hidden = !page.locked && !lost;
  $('dot').classList.toggle('on', page.linked && !page.locked && !lost);
}

function schedulePoll(ms) {
  if (!page.expired) page.pollTimer = setTimeout(poll, Math.max(ms, page.busyMs));
}

function takeState(state) {
  const values = state && typeof state.v === 'object' && state.v ? state.v : {};
  const t = now();
  for (const id of Object.keys(values)) {
    const entry = Array.isArray(values[id]) ? values[id] : [];
    const text = str(entry[1]);
    page.synth[id] = [clamp01(Number(entry[0]) || 0), text];
    if ((page.holdUntil[id] || 0) > t) {
      if (page.values[id]) page.values[id][1] = text;
    } else {
      page.values[id] = page.synth[id].slice();
    }
    page.lamps[id] = entry[2] === 1 ? 1 : 0;
    if (page.views[id]) page.views[id]();
  }
  $('preset').textContent = str(state && state.preset);
  $('status').textContent = str(state && state.status);
  if (state && state.lv && page.layout && state.lv !== page.layout.lv) reloadLayout();
}

// A new layout version reloads the layout, one reload at a time; after a save
// or a reset the page reloads on its own (forced), and the tab it wants is
// shown by whichever reload first brings it.
function reloadLayout(forced) {
  if (page.reloading && !forced) return Promise.resolve();
  page.reloading = true;
  return getJson('layout').then((layout) => {
    let tab = page.tab;
    if (page.wantedTitle !== undefined) {
      const found = pagesOf(layout).findIndex((p) => str(p.title) === page.wantedTitle);
      if (found >= 0 || (forced && layout.lv !== page.layout.lv)) {
        tab = Math.max(0, found);
        page.wantedTitle = undefined;
      }
    }
    showLayout(layout, tab);
    storeTab();
  }, () => {}).finally(() => { page.reloading = false; });
}

// ---------- values from touch ----------

function valueOf(id) {
  return page.values[id] || (page.values[id] = [0, '']);
}

function touchValue(id, v, text) {
  page.values[id] = [clamp01(v), text];
  page.holdUntil[id] = now() + TOUCH_HOLD_MS;
  dropUnsentOf(id);
  page.pending.set(id, page.values[id][0]);
  if (page.views[id]) page.views[id]();
  if (!page.batchTimer) page.batchTimer = setTimeout(sendBatch, BATCH_MS);
}

function sendBatch() {
  page.batchTimer = 0;
  const batch = Array.from(page.pending);
  page.pending.clear();
  for (const [id, v] of batch) sendSet(id, v);
}

function backToDefault(control) {
  page.holdUntil[control.id] = now() + TOUCH_HOLD_MS;
  page.values[control.id] = [clamp01(Number(control.def) || 0), ''];
  dropUnsentOf(control.id);
  if (page.views[control.id]) page.views[control.id]();
  sendShown(control.id, () => api('cmd', { a: 'default', id: control.id, v: 0 }));
}

// Two lifts less than DOUBLE_TAP_MS apart restore the default.
function onDoubleTap(node, control) {
  let lastLift = 0;
  node.addEventListener('pointerup', () => {
    const t = now();
    if (t - lastLift < DOUBLE_TAP_MS) {
      lastLift = 0;
      backToDefault(control);
    } else {
      lastLift = t;
    }
  });
}

// Calls move(event) on press and on every move while the pointer is held.
function onDrag(node, press, move) {
  node.addEventListener('pointerdown', (e) => {
    e.preventDefault();
    node.setPointerCapture(e.pointerId);
    press(e);
  });
  node.addEventListener('pointermove', (e) => {
    if (node.hasPointerCapture(e.pointerId)) move(e);
  });
}
