// ---------- edit mode ----------

function enterEdit() {
  if (!page.layout || page.edit) return;
  getJson('catalog').then((catalog) => {
    catalog = Array.isArray(catalog) ? catalog : [];
    const byId = new Map(catalog.map((c) => [str(c.id), c]));
    const pages = pagesOf(page.layout);
    const tabs = pages.map((p) => ({
      title: str(p.title),
      items: (Array.isArray(p.controls) ? p.controls : [])
        .filter((c) => byId.has(str(c.id)))
        .map((c) => ({ id: str(c.id), kind: str(c.kind), label: str(c.label) }))
    }));
    if (!tabs.length) tabs.push({ title: 'MAIN', items: [] });
    page.edit = { tabs: tabs, tab: Math.min(page.tab, tabs.length - 1), catalog: catalog, byId: byId, open: {}, query: '' };
    $('play').hidden = true;
    $('edit').hidden = true;
    $('editor').hidden = false;
    window.scrollTo(0, 0);
    drawEditor();
  }, () => {
    if (!page.expired) alert('Could not reach the plugin. Is the remote still on?');
  });
}

function leaveEdit() {
  page.edit = null;
  $('editor').hidden = true;
  $('sheet').hidden = true;
  $('editor').replaceChildren();
  $('play').hidden = false;
  $('edit').hidden = false;
}

const kindsOf = (id) => {
  const control = page.edit.byId.get(id);
  return control && Array.isArray(control.kinds) ? control.kinds.map(str) : [];
};

function ask(question, filled) {
  const answer = prompt(question, filled);
  return answer === null ? null : cleanText(answer, 1000);
}

function drawEditor() {
  const edit = page.edit;
  const tab = edit.tabs[edit.tab];
  const editor = $('editor');
  editor.replaceChildren(el('h2', '', 'EDIT THIS PAGE · TAP A NAME TO RENAME IT'));

  const chips = el('div', 'tabs');
  edit.tabs.forEach((t, index) => {
    chips.append(button(t.title + ' · ' + t.items.length, 'chip' + (index === edit.tab ? ' on' : ''), () => {
      if (index === edit.tab) renameTab(); else { edit.tab = index; drawEditor(); }
    }));
  });

  const tools = el('div', 'tools');
  const moveTab = (by) => {
    const [moved] = edit.tabs.splice(edit.tab, 1);
    edit.tab += by;
    edit.tabs.splice(edit.tab, 0, moved);
    drawEditor();
  };
  const tool = (text, disabled, onPress) => {
    const b = button(text, '', onPress);
    b.disabled = disabled;
    tools.append(b);
  };
  tool('\u25C0 TAB', edit.tab === 0, () => moveTab(-1));
  tool('TAB \u25B6', edit.tab === edit.tabs.length - 1, () => moveTab(1));
  tool('RENAME', false, renameTab);
  tool('DELETE', edit.tabs.length < 2, deleteTab);
  tool('+ TAB', edit.tabs.length >= MAX_TABS, addTab);

  const list = el('div', 'items');
  if (!tab.items.length) list.append(el('div', 'empty', 'This tab is empty. Add controls below.'));
  tab.items.forEach((item, index) => list.append(itemRow(tab, item, index)));

  const bottom = el('div', 'bottom');
  bottom.append(
    button('CANCEL', '', leaveEdit),
    button('DEFAULT', '', backToPluginPages),
    button('SAVE', 'save', saveDraft));

  editor.append(chips, tools, list, button('+ ADD CONTROLS', 'add', openSheet), bottom);
  showCurrentChip(chips);
}

function itemRow(tab, item, index) {
  const edit = page.edit;
  const control = edit.byId.get(item.id) || {};
  const original = str(control.label);
  const row = el('div', 'row');

  const what = el('button', 'what');
  what.type = 'button';
  what.append(el('b', '', item.label.toUpperCase()),
    el('small', '', item.label !== original ? original : str(control.group)));
  what.addEventListener('click', () => {
    const answer = ask('Name on the phone (empty: original)', item.label);
    if (answer === null) return;
    item.label = cutChars(answer, LABEL_CHARS).trim() || original;
    drawEditor();
  });
  row.append(what);

  const kinds = kindsOf(item.id);
  const kind = button(EDIT_NAMES[item.kind] || item.kind.toUpperCase(), '', () => {
    item.kind = kinds[(kinds.indexOf(item.kind) + 1) % kinds.length];
    drawEditor();
  });
  kind.disabled = kinds.length < 2;
  row.append(kind);

  if (edit.tabs.length >= 2) {
    const select = el('select');
    edit.tabs.forEach((t, i) => {
      const option = el('option', '', (i === edit.tab ? 'TAB: ' : 'MOVE TO ') + t.title);
      option.value = String(i);
      option.selected = i === edit.tab;
      select.append(option);
    });
    select.addEventListener('change', () => {
      const target = Number(select.value);
      if (target !== edit.tab) edit.tabs[target].items.push(tab.items.splice(index, 1)[0]);
      drawEditor();
    });
    row.append(select);
  }

  const move = (by) => {
    const [moved] = tab.items.splice(index, 1);
    tab.items.splice(index + by, 0, moved);
    drawEditor();
  };
  const up = button('\u25B2', '', () => move(-1));
  up.disabled = index === 0;
  const down = button('\u25BC', '', () => move(1));
  down.disabled = index === tab.items.length - 1;
  row.append(up, down, button('\u2715', '', () => { tab.items.splice(index, 1); drawEditor(); }));
  return row;
}

const tabTitle = (answer) => cutChars(answer.toUpperCase(), TITLE_CHARS).trim();

function renameTab() {
  const tab = page.edit.tabs[page.edit.tab];
  const answer = ask('Name of this tab', tab.title);
  if (!answer) return;
  tab.title = tabTitle(answer);
  drawEditor();
}

function addTab() {
  const edit = page.edit;
  if (edit.tabs.length >= MAX_TABS) return;
  const answer = ask('Name of the new tab', 'PAGE ' + (edit.tabs.length + 1));
  if (!answer) return;
  edit.tabs.push({ title: tabTitle(answer), items: [] });
  edit.tab = edit.tabs.length - 1;
  drawEditor();
}

function deleteTab() {
  const edit = page.edit;
  const tab = edit.tabs[edit.tab];
  if (edit.tabs.length < 2) return;
  if (tab.items.length && !confirm('Delete the tab ' + tab.title + '? Its controls leave the page.')) return;
  edit.tabs.splice(edit.tab, 1);
  edit.tab = Math.max(0, edit.tab - 1);
  drawEditor();
}

function backToPluginPages() {
  if (!confirm("Back to the plugin's own page? Your changes are removed.")) return;
  sendCmd('reset', '', 0);
  leaveEdit();
  page.tab = 0;
  storeTab();
  setTimeout(() => reloadLayout(true), RELOAD_DELAY_MS);
}

function saveDraft() {
  const edit = page.edit;
  const groups = edit.tabs.filter((t) => t.items.length).map((t) => ({
    title: t.title,
    items: t.items.map((item) => [item.id, item.kind, item.label])
  }));
  if (!groups.length) {
    alert('Put at least one control on the page.');
    return;
  }
  const currentTitle = edit.tabs[edit.tab].title;
  const savedOver = page.layout.lv;
  api('save', {}, JSON.stringify({ groups: groups })).then(() => {
    leaveEdit();
    page.wantedTitle = currentTitle;
    setTimeout(() => confirmSaved(savedOver, SAVE_CHECKS), RELOAD_DELAY_MS);
  }, () => {
    if (!page.expired) alert(page.locked ? LOCKED_TEXT : SAVE_FAILED_TEXT);
  });
}

// The plug-in takes a saved layout on its own thread a moment after the
// answer, and a layout it cannot use leaves its pages as they were: when the
// layout's version has not moved after a few reloads, the save was not kept.
function confirmSaved(savedOver, checksLeft) {
  reloadLayout(true).then(() => {
    if (page.layout.lv !== savedOver) return;
    if (checksLeft > 1) {
      setTimeout(() => confirmSaved(savedOver, checksLeft - 1), RELOAD_DELAY_MS);
      return;
    }
    page.wantedTitle = undefined;
    alert(SAVE_NOT_KEPT_TEXT);
  });
}
