// A stand-in for the plug-in's remote server on loopback: it serves the phone
// page and documents shaped like the plug-in's own, answers the key check the
// same way, records every request and lets a test change what it answers.
'use strict';
const http = require('http');
const fs = require('fs');

// The page as the build puts it together from remote/page/ (ctest names it).
const PAGE_FILE = process.env.KOVA_PHONE_PAGE;

const KIND_NAMES = ['knob', 'fader', 'hfader', 'toggle', 'choice', 'trigger', 'pad', 'hold'];

// One control of the catalogue: id, label, group, allowed kinds, options, default.
function control(id, label, group, kinds, options = [], def = 0, extra = false) {
  return { id, label, group, kinds, options, def, extra };
}

const CONTINUOUS = ['knob', 'fader', 'hfader'];

function defaultCatalog() {
  return [
    control('p24', 'Cutoff', 'TONE A', CONTINUOUS, [], 0.75),
    control('p25', 'Resonance', 'TONE A', CONTINUOUS, [], 0.2),
    control('p27', 'Env Depth', 'TONE A', CONTINUOUS, [], 0.5),
    control('p39', 'Level', 'TONE A', ['fader', 'knob', 'hfader'], [], 0.8),
    control('p413', 'FX Balance', 'FX', ['hfader', 'knob', 'fader'], ['DRY', 'FX'], 0.5),
    control('p3', 'Structure', 'FX', ['choice', 'knob', 'fader', 'hfader'], ['1', '2', '3', '4', '5', '6']),
    control('p1', 'Wave', 'FX', ['choice', 'knob', 'fader', 'hfader'],
      ['SAW', 'SQUARE', 'PULSE', 'TRI', 'SINE', 'NOISE', 'BELL', 'PIANO', 'STRINGS', 'CHOIR']),
    control('p396', 'Portamento', 'PERFORM', ['toggle', 'choice'], ['OFF', 'ON']),
    control('p400', 'Solo', 'PERFORM', ['toggle', 'choice'], ['OFF', 'ON']),
    control('alloff', 'All Off', 'PERFORM', ['pad', 'trigger']),
    control('tap', 'Tap', 'PERFORM', ['trigger', 'pad']),
    control('sustain', 'Sustain', 'PERFORM', ['hold', 'pad']),
    control('p100', 'B CUTOFF FREQ', 'TONE B', CONTINUOUS, [], 0.7, true),
    control('p101', 'B RESONANCE', 'TONE B', CONTINUOUS, [], 0, true),
    control('p2', 'VELO CURVE', 'MORE', CONTINUOUS, [], 0, true)
  ];
}

// The built-in pages: one per group of registered controls, like the plug-in's.
function builtInPages(catalog) {
  const pages = [];
  for (const c of catalog) {
    if (c.extra) continue;
    let p = pages.find((q) => q.title === c.group);
    if (!p) pages.push(p = { title: c.group, items: [] });
    p.items.push([c.id, c.kinds[0], c.label]);
  }
  return pages;
}

class StubServer {
  constructor() {
    this.key = '123456';
    this.catalog = defaultCatalog();
    this.pages = builtInPages(this.catalog);
    this.custom = false;
    this.lv = 2;
    this.name = 'KOVA';
    this.accent = '#3FB5FF';
    this.presets = true;
    this.preset = 'I-01 Warm Pad';
    this.status = '';
    this.values = {         // id -> [value, text, lamp?]
      p24: [0.75, '8.53k'], p25: [0.2, '20'], p27: [0.5, '+0'], p39: [0.8, '80'],
      p413: [0.5, '50:50'], p3: [0.2, '2'], p1: [0, 'SAW'], p396: [1, 'ON'], p400: [0, 'OFF'],
      alloff: [0, ''], tap: [0, '', 1], sustain: [0, '']
    };
    this.requests = [];     // {method, path, query, body, raw, status}
    this.failApi = 0;       // answer this many API requests with 500
    this.failing = new Set(); // API paths answered with 500 until removed
    this.tooMany = false;   // answer every API request with 429
    this.refusals = new Map(); // API path -> statuses for its next requests (0: the connection dropped)
    this.keepLayouts = true; // false: a saved layout is answered 200 and left unused, as the plug-in does with one it cannot use
    this.server = http.createServer((req, res) => this.handle(req, res));
  }

  listen() {
    return new Promise((resolve) => this.server.listen(0, '127.0.0.1', () => {
      this.origin = 'http://127.0.0.1:' + this.server.address().port;
      resolve(this);
    }));
  }

  close() {
    this.server.closeAllConnections();
    return new Promise((resolve) => this.server.close(resolve));
  }

  url(query) {
    return this.origin + '/' + (query === undefined ? '?k=' + this.key : query);
  }

  find(id) { return this.catalog.find((c) => c.id === id); }

  layoutDocument() {
    return {
      lv: this.lv, name: this.name, accent: this.accent, presets: this.presets, custom: this.custom,
      groups: this.pages.map((p) => ({
        title: p.title,
        controls: p.items.map(([id, kind, label]) => {
          const c = this.find(id);
          const doc = { id, label, kind, def: Number(c.def.toFixed(4)) };
          if ((kind === 'choice' || kind === 'hfader') && c.options.length) doc.options = c.options;
          return doc;
        })
      }))
    };
  }

  stateDocument() {
    const v = {};
    for (const p of this.pages) {
      for (const [id] of p.items) v[id] = this.values[id] || [0, ''];
    }
    return { v, preset: this.preset, status: this.status, lv: this.lv };
  }

  catalogDocument() {
    return this.catalog.map(({ id, label, group, extra, kinds }) => ({ id, label, group, extra, kinds }));
  }

  // The plug-in answers with the parameter's own text: the option, or a percentage here.
  valueWithText(id, v) {
    const c = this.find(id);
    const options = c ? c.options : [];
    const text = options.length ? options[Math.round(v * (options.length - 1))] : String(Math.round(v * 100));
    return [v, text];
  }

  // What the plug-in does with a saved layout, reduced to what the page can see.
  applyLayout(body) {
    const doc = JSON.parse(body);
    this.pages = doc.groups.map((g) => ({ title: g.title, items: g.items.filter((i) => this.find(i[0])) }));
    this.custom = true;
    this.lv++;
  }

  reset() {
    this.pages = builtInPages(this.catalog);
    this.custom = false;
    this.lv++;
  }

  // The next requests to apiPath get these statuses, one each, before any key
  // check, as the plug-in refuses a connection for capacity: 503 comes with
  // "Retry-After: 1"; 0 drops the connection unanswered.
  refuse(apiPath, ...statuses) {
    this.refusals.set(apiPath, (this.refusals.get(apiPath) || []).concat(statuses));
  }

  requestsTo(apiPath) {
    return this.requests.filter((r) => r.path === apiPath);
  }

  handle(req, res) {
    const target = new URL(req.url, 'http://stub');
    const query = Object.fromEntries(target.searchParams);
    let body = '';
    req.on('data', (chunk) => { body += chunk; });
    req.on('end', () => {
      const record = { method: req.method, path: target.pathname, query, body, raw: req.url };
      this.requests.push(record);
      this.answer(record, res);
    });
  }

  answer(r, res) {
    const send = (status, type, text, extraHead = {}) => {
      r.status = status;
      res.writeHead(status, Object.assign({ 'Content-Type': type, 'Cache-Control': 'no-store', Connection: 'close' }, extraHead));
      res.end(text);
    };
    const json = (doc) => send(200, 'application/json', JSON.stringify(doc));
    if (r.path === '/' || r.path === '/index.html') {
      if (!PAGE_FILE) return send(500, 'text/plain', 'KOVA_PHONE_PAGE names no page: run the tests through ctest');
      return send(200, 'text/html; charset=utf-8', fs.readFileSync(PAGE_FILE));
    }
    if (!r.path.startsWith('/api/')) return send(404, 'text/plain', 'Not found');
    if (this.tooMany) return send(429, 'text/plain', 'Slow down');
    const refusal = (this.refusals.get(r.path) || []).shift();
    if (refusal === 0) {
      r.status = 0;
      return res.socket.destroy();
    }
    if (refusal === 503) return send(503, 'text/plain', 'Busy', { 'Retry-After': '1' });
    if (refusal !== undefined) return send(refusal, 'text/plain', 'Refused');
    if (r.query.k !== this.key) return send(403, 'text/plain', 'Wrong key');
    if (this.failApi > 0 || this.failing.has(r.path)) {
      this.failApi = Math.max(0, this.failApi - 1);
      return send(500, 'text/plain', 'Broken');
    }
    switch (r.path) {
      case '/api/layout': return json(this.layoutDocument());
      case '/api/state': return json(this.stateDocument());
      case '/api/catalog': return json(this.catalogDocument());
      case '/api/save':
        if (r.method !== 'POST') return send(404, 'text/plain', 'Not found');
        if (this.keepLayouts) this.applyLayout(r.body);
        return json({ ok: true });
      case '/api/set':
        this.values[r.query.id] = this.valueWithText(r.query.id, Number(r.query.v));
        return json({ ok: true });
      case '/api/cmd':
        if (r.query.a === 'reset') this.reset();
        return json({ ok: true });
      default: return send(404, 'text/plain', 'Not found');
    }
  }
}

module.exports = { StubServer, KIND_NAMES, control, builtInPages };
