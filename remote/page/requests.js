// ---------- every request goes through here ----------

class HttpError extends Error {
  constructor(status) { super('HTTP ' + status); this.status = status; }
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
    if (!response.ok) throw new HttpError(response.status);
    return response;
  });
}

const getJson = (path) => api(path).then((r) => r.json());
const sendSet = (id, v) => api('set', { id: id, v: v.toFixed(4) }).catch(() => {});
const sendCmd = (a, id, v) => api('cmd', { a: a, id: id || '', v: v || 0 }).catch(() => {});

// A renewed key answers 403 to everything: stop asking until the user taps.
function linkExpired() {
  if (page.expired) return;
  page.expired = true;
  clearTimeout(page.pollTimer);
  clearTimeout(page.layoutTimer);
  clearTimeout(page.batchTimer);
  page.batchTimer = 0;
  page.pending.clear();
  $('expired').hidden = false;
}

function retryAfterExpiry() {
  if (!page.expired) return;
  page.expired = false;
  $('expired').hidden = true;
  if (page.layout) poll(); else loadLayout();
}
