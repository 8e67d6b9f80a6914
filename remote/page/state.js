'use strict';

// Timings and limits of the remote.
const BATCH_MS = 35;            // one value per control per batch
const TOUCH_HOLD_MS = 700;      // a touched control ignores older server values this long
const HOLD_PRESSED_MS = 100000; // a pressed hold button keeps its value until release
const HOLD_RELEASED_MS = 500;
const DOUBLE_TAP_MS = 300;
const FLASH_MS = 140;
const VIBRATE_MS = 8;
const POLL_MS = 120;
const POLL_SLOW_MS = 1000;
const FAILS_BEFORE_LOST = 3;
const LAYOUT_RETRY_MS = 1500;
const RELOAD_DELAY_MS = 250;
const BUSY_MIN_MS = 2000;       // back-off after "Too Many Requests", doubled up to the max
const BUSY_MAX_MS = 30000;
const SET_TRIES = 4;            // a value refused for capacity or lost on the way goes out at most this often
const SET_RETRY_MS = 250;       // least wait before a value goes out again
const SAVE_CHECKS = 8;          // layout reloads, RELOAD_DELAY_MS apart, that wait for a saved layout to show
const KNOB_TRAVEL_PX = 240;     // upward drag that covers the whole range
const MAX_TABS = 16;
const MAX_ITEMS = 64;
const TITLE_CHARS = 20;
const LABEL_CHARS = 24;

// What the page says when the synth is out of reach or refuses something.
const LOST_TEXT = 'Connection lost - is the plugin still open and the remote on?';
const LOCKED_TEXT = 'Too many wrong keys on the network; the remote is locked for a minute.';
const SAVE_FAILED_TEXT = 'Could not save. Is the plugin still open?';
const SAVE_NOT_KEPT_TEXT = 'The plugin did not keep the new pages; it still shows the ones it had.';

const EDIT_NAMES = {
  knob: 'KNOB', fader: 'FADER', hfader: 'X-FADER', toggle: 'SWITCH',
  choice: 'LIST', trigger: 'BUTTON', pad: 'PAD', hold: 'HOLD'
};

const $ = (id) => document.getElementById(id);

const page = {
  key: new URLSearchParams(location.search).get('k') || '',
  layout: null,
  tab: 0,
  values: {},       // id -> [value, text] as shown
  synth: {},        // id -> [value, text] as the last poll gave it
  lamps: {},        // id -> 0 or 1
  holdUntil: {},    // id -> time before which server values are ignored
  views: {},        // id -> function that repaints the control
  pending: new Map(),
  batchTimer: 0,
  serials: {},      // id -> number of the latest value sent, so that only its answer counts
  retries: new Map(), // id -> {v, tries}: values to send again
  retryTimer: 0,
  fails: 0,
  linked: false,    // a poll has been answered
  locked: false,    // the last answer was "Too Many Requests"
  busyMs: 0,
  pollTimer: 0,
  layoutTimer: 0,
  reloading: false,
  wantedTitle: undefined, // the tab to show once a reload brings it
  expired: false,
  edit: null        // {tabs, tab, catalog, open, sheetQuery} while editing
};

// ---------- small helpers ----------

function el(tag, className, text) {
  const node = document.createElement(tag);
  if (className) node.className = className;
  if (text !== undefined) node.textContent = text;
  return node;
}

function button(text, className, onPress) {
  const b = el('button', className, text);
  b.type = 'button';
  if (onPress) b.addEventListener('click', onPress);
  return b;
}

function svg(tag, attributes) {
  const node = document.createElementNS('http://www.w3.org/2000/svg', tag);
  for (const name in attributes) node.setAttribute(name, attributes[name]);
  return node;
}

const clamp01 = (v) => Math.min(1, Math.max(0, v));
const now = () => Date.now();
const str = (v) => (typeof v === 'string' ? v : v === undefined || v === null ? '' : String(v));

// Cuts by characters, not UTF-16 units, so that no emoji is cut in half.
const cutChars = (text, n) => Array.from(text).slice(0, n).join('');

// A name the user typed: runs of whitespace made one blank, control characters
// and halves of broken pairs dropped, at most n characters.
function cleanText(text, n) {
  return cutChars(str(text).replace(/\s+/g, ' ').replace(/[\p{Cc}\p{Cs}]/gu, '').trim(), n).trim();
}

// Scrolls a row of chips so that the current one is in view.
function showCurrentChip(row) {
  const chip = row.querySelector('.chip.on');
  if (chip) row.scrollLeft = chip.offsetLeft - (row.clientWidth - chip.offsetWidth) / 2;
}

function flash(node, vibrate) {
  node.classList.add('flash');
  setTimeout(() => node.classList.remove('flash'), FLASH_MS);
  if (vibrate && navigator.vibrate) navigator.vibrate(VIBRATE_MS);
}
