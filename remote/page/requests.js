// ---------- every request goes through here ----------

class HttpError extends Error {
  constructor(response) {
    super('HTTP ' + response.status);
    this.status = response.status;
    const seconds = Number(response.headers.get('Retry-After'));
    this.retryAfterMs = Number.isFinite(seconds) && seconds > 0 ? seconds * 1000 : 0;
  }
}

function api(path, query, body) {
  const parts = ['k=' + encodeURIComponent(page.key)];
  for (const [name, value] of Object.entries(query || {}))
    parts.push(name + '=' + encodeURIComponent(value));
  const init = { cache: 'no-store' };
  if (body !== undefined) {
    init.method = 'POST';
    init.headers = { 'Content-Type': 'text/plain' };
    init.body = body;
  }
  return fetch('/api/' + path + '?' + parts.join('&'), init).then((response) => {
    if (response.status === 403) linkExpired();
    if (response.status === 429) page.busyMs = Math.min(BUSY_MAX_MS, Math.max(BUSY_MIN_MS, page.busyMs * 2));
    else page.busyMs = 0;
    if (page.locked !== (response.status === 429)) {
      page.locked = response.status === 429;
      showLink();
    }
    if (!response.ok) throw new HttpError(response);
    return response;
  });
}

const getJson = (path) => api(path).then((r) => r.json());
const sendCmd = (a, id, v) => api('cmd', { a: a, id: id || '', v: v || 0 }).catch(() => {});

const sendSet = (id, v) => sendShown(id, () => api('set', { id: id, v: v.toFixed(4) }));

// Sends the request that gives the synth what a control now shows. One
// refused for capacity (503) or lost on the way goes out again after a while,
// up to SET_TRIES times, unless the control has sent or queued a newer value
// meanwhile. Any other refusal, or the last try failing, drops the control's
// hold: the next poll shows what the synth has.
function sendShown(id, request, tries = 1) {
  const serial = (page.serials[id] || 0) + 1;
  page.serials[id] = serial;
  request().catch((error) => {
    const newer = page.serials[id] !== serial || page.pending.has(id) || page.retries.has(id);
    if (newer || page.expired) return;
    const again = !(error instanceof HttpError) || error.status === 503;
    if (again && tries < SET_TRIES) sendLater(id, request, tries + 1, Math.max(SET_RETRY_MS, error.retryAfterMs || 0));
    else dropHold(id);
  });
}

function sendLater(id, request, tries, ms) {
  page.retries.set(id, { request: request, tries: tries });
  page.holdUntil[id] = Math.max(page.holdUntil[id] || 0, now() + ms + TOUCH_HOLD_MS);
  if (!page.retryTimer) page.retryTimer = setTimeout(sendRetries, ms);
}

function sendRetries() {
  page.retryTimer = 0;
  const due = Array.from(page.retries);
  page.retries.clear();
  for (const [id, retry] of due) sendShown(id, retry.request, retry.tries);
}

// A newer value of the control replaces whatever of it has not gone out yet.
function dropUnsentOf(id) {
  page.pending.delete(id);
  page.retries.delete(id);
}

// Forgets every value that has not gone out yet.
function dropUnsent() {
  clearTimeout(page.batchTimer);
  clearTimeout(page.retryTimer);
  page.batchTimer = page.retryTimer = 0;
  page.pending.clear();
  page.retries.clear();
}

// A value the synth did not get leaves the screen at once: the control shows
// what the last poll said until the next one.
function dropHold(id) {
  page.holdUntil[id] = 0;
  if (page.synth[id]) page.values[id] = page.synth[id].slice();
  if (page.views[id]) page.views[id]();
}

// A renewed key answers 403 to everything: stop asking until the user taps.
function linkExpired() {
  if (page.expired) return;
  page.expired = true;
  clearTimeout(page.pollTimer);
  clearTimeout(page.layoutTimer);
  dropUnsent();
  $('expired').hidden = false;
}

function retryAfterExpiry() {
  if (!page.expired) return;
  page.expired = false;
  $('expired').hidden = true;
  if (page.layout) poll(); else loadLayout();
}
