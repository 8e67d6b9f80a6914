// ---------- the play view ----------

function buildPlay() {
  const layout = page.layout;
  const pages = pagesOf(layout);
  $('programs').hidden = layout.presets !== true;
  const tabs = $('tabs');
  tabs.replaceChildren();
  tabs.hidden = pages.length < 2;
  pages.forEach((p, index) => {
    tabs.append(button(str(p.title), 'chip' + (index === page.tab ? ' on' : ''), () => {
      page.tab = index;
      storeTab();
      buildPlay();
    }));
  });
  showCurrentChip(tabs);
  buildGrid(pages[page.tab]);
}

function buildGrid(current) {
  const grid = $('grid');
  grid.replaceChildren();
  page.views = {};
  const controls = current && Array.isArray(current.controls) ? current.controls : [];
  if (!controls.length) {
    grid.append(el('div', 'empty', 'Nothing here yet. Tap EDIT to add controls.'));
    return;
  }
  for (const control of controls) {
    const build = BUILDERS[control.kind] || buildKnob;
    const cell = el('div', 'cell');
    page.views[str(control.id)] = build(cell, control);
    grid.append(cell);
    page.views[str(control.id)]();
  }
}

const optionsOf = (control) => (Array.isArray(control.options) ? control.options.map(str) : []);

function arcPath(from, to) {
  const r = 36;
  const point = (deg) => {
    const a = (deg - 90) * Math.PI / 180;
    return (42 + r * Math.cos(a)).toFixed(2) + ' ' + (42 + r * Math.sin(a)).toFixed(2);
  };
  const large = to - from > 180 ? 1 : 0;
  return 'M ' + point(from) + ' A ' + r + ' ' + r + ' 0 ' + large + ' 1 ' + point(to);
}

function buildKnob(cell, control) {
  const id = str(control.id);
  cell.append(el('div', 'label', str(control.label)));
  const dial = svg('svg', { class: 'knob', viewBox: '0 0 84 84', width: 84, height: 84 });
  const stroke = { fill: 'none', 'stroke-width': 7, 'stroke-linecap': 'round' };
  dial.append(svg('path', Object.assign({ class: 'track', d: arcPath(-135, 135) }, stroke)));
  const arc = svg('path', Object.assign({ class: 'arc' }, stroke));
  const pointer = svg('line', { class: 'ptr', x1: 42, y1: 42, x2: 42, y2: 23, 'stroke-width': 3, 'stroke-linecap': 'round' });
  dial.append(arc, svg('circle', { class: 'capc', cx: 42, cy: 42, r: 24 }), pointer);
  const text = el('div', 'value');
  cell.append(dial, text);

  let pressY = 0;
  let pressValue = 0;
  onDrag(dial, (e) => {
    pressY = e.clientY;
    pressValue = valueOf(id)[0];
  }, (e) => touchValue(id, clamp01(pressValue + (pressY - e.clientY) / KNOB_TRAVEL_PX), valueOf(id)[1]));
  onDoubleTap(cell, control);

  return () => {
    const [v, t] = valueOf(id);
    const angle = -135 + 270 * Math.max(v, 0.0001);
    arc.setAttribute('d', arcPath(-135, angle));
    pointer.setAttribute('transform', 'rotate(' + (-135 + 270 * v).toFixed(2) + ' 42 42)');
    text.textContent = t;
  };
}

// One fader for both directions: where(e, box) gives the value under the finger.
function buildWell(cell, control, wellClass, where, place) {
  const id = str(control.id);
  const well = el('div', 'well ' + wellClass);
  const fill = el('div', 'fill');
  const thumb = el('div', 'thumb');
  well.append(fill, thumb);
  const at = (e) => clamp01(where(e, well.getBoundingClientRect()));
  onDrag(well, (e) => touchValue(id, at(e), ''), (e) => touchValue(id, at(e), valueOf(id)[1]));
  onDoubleTap(well, control);
  return { well: well, paint: () => place(fill, thumb, valueOf(id)[0]) };
}

function buildFader(cell, control) {
  const id = str(control.id);
  const text = el('div', 'value');
  const fader = buildWell(cell, control, 'vwell', (e, box) => 1 - (e.clientY - box.top) / box.height,
    (fill, thumb, v) => {
      fill.style.height = (v * 100) + '%';
      thumb.style.bottom = 'calc(' + (v * 100) + '% - 1.5px)';
    });
  cell.append(el('div', 'label', str(control.label)), fader.well, text);
  return () => { fader.paint(); text.textContent = valueOf(id)[1]; };
}

function buildHFader(cell, control) {
  const id = str(control.id);
  const options = optionsOf(control);
  cell.classList.add('wide');
  const ends = el('div', 'ends');
  ends.append(el('span', '', options[0] || ''), el('span', 'mid', str(control.label)), el('span', '', options[1] || ''));
  const text = el('div', 'value');
  const fader = buildWell(cell, control, 'hwell', (e, box) => (e.clientX - box.left) / box.width,
    (fill, thumb, v) => {
      fill.style.width = (v * 100) + '%';
      thumb.style.left = 'calc(' + (v * 100) + '% - 1.5px)';
    });
  cell.append(ends, fader.well, text);
  return () => { fader.paint(); text.textContent = valueOf(id)[1]; };
}

function buildChoice(cell, control) {
  const id = str(control.id);
  const options = optionsOf(control);
  const n = options.length;
  const valueOfOption = (i) => (n > 1 ? i / (n - 1) : 0);
  const current = () => (n > 1 ? Math.round(valueOf(id)[0] * (n - 1)) : 0);
  const choose = (i) => touchValue(id, valueOfOption(i), options[i] || '');
  if (n > 4) cell.classList.add('wide');
  cell.append(el('div', 'label', str(control.label)));

  if (n <= 8) {
    const row = el('div', 'segments');
    const segments = options.map((option, i) => button(option, '', () => choose(i)));
    row.append(...segments);
    cell.append(row);
    return () => segments.forEach((b, i) => b.classList.toggle('lit', i === current()));
  }
  const text = el('div', 'value');
  const step = (by) => choose(Math.min(n - 1, Math.max(0, current() + by)));
  const stepper = el('div', 'stepper');
  stepper.append(button('\u2212', '', () => step(-1)), text, button('+', '', () => step(1)));
  cell.append(stepper);
  return () => { text.textContent = valueOf(id)[1] || options[current()] || ''; };
}

function buildToggle(cell, control) {
  const id = str(control.id);
  const b = button('', 'press', (e) => {
    flash(e.currentTarget, true);
    touchValue(id, valueOf(id)[0] >= 0.5 ? 0 : 1, '');
  });
  cell.append(el('div', 'label', str(control.label)), b);
  return () => {
    const [v, t] = valueOf(id);
    b.textContent = t || (v >= 0.5 ? 'ON' : 'OFF');
    b.classList.toggle('lit', v >= 0.5);
  };
}

function buildTrigger(cell, control) {
  const id = str(control.id);
  const b = button(str(control.label), 'press', (e) => { flash(e.currentTarget, true); sendCmd('act', id, 0); });
  cell.append(el('div', 'label', ''), b);
  return () => b.classList.toggle('lit', page.lamps[id] === 1);
}

function buildPad(cell, control) {
  const id = str(control.id);
  const b = button(str(control.label), 'pad', (e) => { flash(e.currentTarget, true); sendCmd('act', id, 0); });
  cell.append(b);
  return () => b.classList.toggle('lit', page.lamps[id] === 1);
}

function buildHold(cell, control) {
  const id = str(control.id);
  const b = button(str(control.label), 'pad hold');
  let pressed = false;
  const paint = () => b.classList.toggle('lit', pressed || valueOf(id)[0] >= 0.5 || page.lamps[id] === 1);
  const hold = (v, ms) => {
    page.values[id] = [v, valueOf(id)[1]];
    page.holdUntil[id] = now() + ms;
    dropUnsentOf(id);
    sendSet(id, v);
    paint();
  };
  b.addEventListener('pointerdown', (e) => {
    e.preventDefault();
    b.setPointerCapture(e.pointerId);
    if (pressed) return;
    pressed = true;
    flash(b, true);
    hold(1, HOLD_PRESSED_MS);
  });
  const release = () => {
    if (!pressed) return;
    pressed = false;
    hold(0, HOLD_RELEASED_MS);
  };
  for (const type of ['pointerup', 'pointercancel', 'lostpointercapture']) b.addEventListener(type, release);
  b.addEventListener('contextmenu', (e) => e.preventDefault());
  cell.append(b);
  return paint;
}

const BUILDERS = {
  knob: buildKnob, fader: buildFader, hfader: buildHFader, choice: buildChoice,
  toggle: buildToggle, trigger: buildTrigger, pad: buildPad, hold: buildHold
};
