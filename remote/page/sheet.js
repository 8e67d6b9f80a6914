// ---------- the search sheet ----------

function openSheet() {
  page.edit.query = '';
  const sheet = $('sheet');
  const field = el('input');
  field.type = 'search';
  field.placeholder = 'Search all controls';
  field.addEventListener('input', () => { page.edit.query = field.value; drawSheetList(); });
  const head = el('div', 'head');
  head.append(field, button('DONE', 'pill', () => { sheet.hidden = true; drawEditor(); }));
  sheet.replaceChildren(head, el('div', 'list'));
  sheet.hidden = false;
  drawSheetList();
}

function tabOf(id) {
  return page.edit.tabs.findIndex((t) => t.items.some((item) => item.id === id));
}

function drawSheetList() {
  const edit = page.edit;
  const list = $('sheet').querySelector('.list');
  const scroll = list.scrollTop;
  const query = edit.query.trim().toLowerCase();
  const groups = new Map();
  for (const control of edit.catalog) {
    const group = str(control.group) || 'MORE';
    const haystack = [str(control.label), str(control.group), str(control.id)].join(' ').toLowerCase();
    if (!groups.has(group)) groups.set(group, []);
    if (haystack.includes(query)) groups.get(group).push(control);
  }
  list.replaceChildren();
  for (const [group, controls] of groups) {
    if (!controls.length) continue;
    const foldable = controls.every((c) => c.extra === true);
    const open = !foldable || query !== '' || edit.open[group] === true;
    const onPage = controls.filter((c) => tabOf(str(c.id)) >= 0).length;
    const heading = (foldable ? (open ? '\u25BE ' : '\u25B8 ') : '') + group + ' · ' + controls.length +
      (onPage ? ' · ' + onPage + ' ON PAGE' : '');
    list.append(button(heading, 'group', () => {
      if (!foldable || query) return;
      edit.open[group] = !open;
      drawSheetList();
    }));
    if (open) for (const control of controls) list.append(sheetEntry(control));
  }
  if (!list.childElementCount) list.append(el('div', 'empty', 'Nothing found.'));
  list.scrollTop = scroll;
}

function sheetEntry(control) {
  const edit = page.edit;
  const id = str(control.id);
  const where = tabOf(id);
  const here = where === edit.tab;
  const entry = button('', 'entry' + (here ? ' here' : ''), () => toggleOnTab(control));
  entry.append(el('span', '', str(control.label)),
    el('span', '', here ? 'ON THIS TAB \u2713' : where >= 0 ? 'ON ' + edit.tabs[where].title : '+ ADD'));
  return entry;
}

function toggleOnTab(control) {
  const edit = page.edit;
  const id = str(control.id);
  const current = edit.tabs[edit.tab];
  const where = tabOf(id);
  if (where === edit.tab) {
    current.items = current.items.filter((item) => item.id !== id);
  } else if (current.items.length < MAX_ITEMS) {
    // A control already placed elsewhere moves here; a full tab leaves it where it is.
    let item = { id: id, kind: kindsOf(id)[0] || 'knob', label: str(control.label) };
    if (where >= 0) {
      const from = edit.tabs[where].items;
      item = from.splice(from.findIndex((i) => i.id === id), 1)[0];
    }
    current.items.push(item);
  }
  drawSheetList();
}

start();
