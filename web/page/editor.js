// SPDX-License-Identifier: GPL-3.0-or-later
// The page's editor of the own arrangement: it forwards presses, drags,
// the wheel, keys and the editor's buttons to the program, and paints what
// they leave. The arrangement, the selection and the undo history live in
// the program; a drag shows the newest position only, one redraw at a time.
'use strict';

// `page` is what the page's script shares: the program (core), paint(),
// showPanels(readouts), refresh(), redraw(), whenIdle(handler), busy() and
// move(x, y) for the probe.
window.voltariaEditor = function (page) {
  const $ = (id) => document.getElementById(id);
  const canvas = $('field');
  const core = page.core;
  const taken = { no: 0, yes: 1, redrawn: 2 };
  // A finger held this long on a charge without moving opens its menu.
  const longPressMilliseconds = 500;
  const longPressSlack = 6;
  const buttons = ['aggiungipiu', 'aggiungimeno', 'annulla', 'ripristina', 'modifica', 'apri', 'salva'];
  const ownPictures = new Set(['aggiungipiu', 'aggiungimeno', 'modifica', 'apri', 'salva']);
  const arrangementCopy = '/chosen/arrangement';

  let drag = null;
  let dragFrame = 0;
  let pointerAt = null;
  let longPress = 0;
  // Redraws during the current drag, for the page's benchmark.
  const dragCount = { redraws: 0, started: 0 };

  const json = (pointer) => JSON.parse(core.UTF8ToString(pointer));

  function pointer(event) {
    return [Math.floor(event.clientX), Math.floor(event.clientY)];
  }

  // Over the picture, not under the bars that cover its edges.
  function overPicture(x, y) {
    const top = $('barrasotto').getBoundingClientRect().bottom;
    const bottom = $('sotto').getBoundingClientRect().top;
    return x >= 0 && x < canvas.clientWidth && y >= top && y < bottom;
  }

  function drawSelectionRing() {
    const ring = $('selection-ring').getContext('2d');
    ring.fillStyle = '#ff00ff';
    // Every other pixel along a square, so that the lines show through it.
    for (let d = 0; d <= 18; d += 2)
      for (const [x, y] of [[d, 0], [d, 18], [0, d], [18, d]])
        ring.fillRect(x, y, 1, 1);
  }

  // The editor's controls, the selection's ring and the picture's name.
  function refresh(pageState) {
    const state = json(core._voltariaEditorState());
    for (const id of buttons) {
      const button = $(id);
      button.disabled = !state.enabled[id];
      button.title = state.hints[id];
      button.setAttribute('aria-label', state.hints[id]);
      if (ownPictures.has(id))
        button.firstElementChild.src = `pictures/${id}${state.enabled[id] ? '' : '-disabled'}.png`;
    }
    for (const id of ['charge-more', 'charge-less', 'charge-remove'])
      $(id).setAttribute('aria-label', state.hints[id]);
    const ring = $('selection-ring');
    ring.hidden = !state.selection;
    if (state.selection) {
      ring.style.left = `${state.selection[0] - 9}px`;
      ring.style.top = `${state.selection[1] - 9}px`;
    }
    const list = $('cariche');
    const listItem = list.selectedIndex >= 0 ? list.options[list.selectedIndex].textContent : '';
    const name = state.description ? `${listItem}, ${state.description}` : listItem;
    if (canvas.getAttribute('aria-label') !== name)
      canvas.setAttribute('aria-label', name);
    canvas.classList.toggle('editing', state.own);
    if (pageState) {
      for (const [id, label] of Object.entries(pageState.readoutNames))
        $(id).setAttribute('aria-label', label);
    }
    return state;
  }

  function showRedrawn() {
    page.paint();
    page.showPanels(json(core._voltariaPanels()));
    refresh();
  }

  function answer(result) {
    if (result === taken.redrawn)
      showRedrawn();
    else if (result === taken.yes)
      refresh();
    return result !== taken.no;
  }

  function closeMenu() {
    $('charge-menu').hidden = true;
  }

  function cancelLongPress() {
    clearTimeout(longPress);
    longPress = 0;
  }

  // The newest position of the drag, drawn once the browser has handed
  // over every move that arrived during the last redraw.
  function drawDrag() {
    dragFrame = 0;
    if (!drag || !drag.to)
      return;
    const [x, y] = drag.to;
    drag.to = null;
    const started = performance.now();
    if (core._voltariaEditorDrag(x, y) === taken.redrawn) {
      ++dragCount.redraws;
      showRedrawn();
      // Each drag redraw with what the page did to show it, for the
      // browser's performance tools and the page's benchmark.
      performance.measure('drag', { start: started });
    } else {
      page.move(x, y);
    }
  }

  function pointerDown(event) {
    closeMenu();
    if (page.busy() || event.button !== 0)
      return;
    const [x, y] = pointer(event);
    pointerAt = [x, y];
    core._voltariaEditorPointerAt(x, y, overPicture(x, y) ? 1 : 0);
    if (!core._voltariaEditorPress(x, y))
      return;
    event.preventDefault();
    canvas.focus({ preventScroll: true });
    canvas.setPointerCapture(event.pointerId);
    drag = { id: event.pointerId, from: [x, y], to: null };
    dragCount.redraws = 0;
    dragCount.started = performance.now();
    performance.clearMeasures('drag');
    refresh();
    if (event.pointerType !== 'mouse')
      longPress = setTimeout(() => openMenu(x, y), longPressMilliseconds);
  }

  // A move during a drag; false for one the probe takes.
  function pointerMove(event) {
    pointerAt = pointer(event);
    if (!page.busy())
      core._voltariaEditorPointerAt(...pointerAt, overPicture(...pointerAt) ? 1 : 0);
    if (!drag || event.pointerId !== drag.id)
      return false;
    const [x, y] = pointerAt;
    if (longPress && Math.hypot(x - drag.from[0], y - drag.from[1]) > longPressSlack)
      cancelLongPress();
    if (longPress)
      return true;
    drag.to = [x, y];
    if (!dragFrame)
      dragFrame = requestAnimationFrame(drawDrag);
    return true;
  }

  // The release that ends a drag; false for one that leaves a mark.
  function pointerUp(event) {
    const [x, y] = pointer(event);
    // A lifted finger points nowhere: the next redraw shows no probe.
    if (event.pointerType !== 'mouse' && !page.busy())
      core._voltariaEditorPointerAt(x, y, 0);
    if (drag && event.pointerId !== drag.id)
      return true;
    cancelLongPress();
    if (dragFrame) {
      cancelAnimationFrame(dragFrame);
      dragFrame = 0;
    }
    const ended = drag;
    drag = null;
    if (ended && ended.menu)
      return true;
    if (page.busy())
      return !!ended;
    return answer(core._voltariaEditorRelease(x, y, overPicture(x, y) ? 1 : 0)) || !!ended;
  }

  // A drag the browser took over (a system gesture, a lost pointer) ends
  // where it last was, as a drag that stays on the picture.
  function pointerCancel(event) {
    if (!drag || event.pointerId !== drag.id)
      return;
    cancelLongPress();
    const [x, y] = drag.to || pointerAt || drag.from;
    drag = null;
    if (!page.busy())
      answer(core._voltariaEditorRelease(x, y, 1));
  }

  // A finger held on a charge: the drag ends where it began, and the
  // charge's menu opens beside it.
  function openMenu(x, y) {
    longPress = 0;
    if (!drag)
      return;
    drag.menu = true;
    answer(core._voltariaEditorRelease(drag.from[0], drag.from[1], 1));
    const menu = $('charge-menu');
    menu.style.left = `${x + 12}px`;
    menu.style.top = `${y - 12}px`;
    menu.hidden = false;
    $('charge-more').focus({ preventScroll: true });
  }

  function wheel(event) {
    if (page.busy() || event.deltaY === 0)
      return;
    const [x, y] = pointer(event);
    // A notch up raises q.
    if (answer(core._voltariaEditorWheel(x, y, event.deltaY < 0 ? 1 : -1)))
      event.preventDefault();
  }

  function keyOnPicture(event) {
    if (event.ctrlKey || event.altKey || event.metaKey || page.busy())
      return;
    const key = event.key.length === 1 ? event.key.toLowerCase() : event.key;
    if (answer(core.ccall('voltariaEditorKey', 'number', ['string', 'number'], [key, event.shiftKey ? 1 : 0])))
      event.preventDefault();
  }

  // The page's own shortcuts, wherever the focus is: undo, redo, open, save.
  function shortcut(event) {
    if (!(event.ctrlKey || event.metaKey) || event.altKey)
      return;
    const key = event.key.toLowerCase();
    const action = key === 'z' ? (event.shiftKey ? redo : undo)
      : key === 'o' && !event.shiftKey ? openFile
        : key === 's' && event.shiftKey ? saveFile : null;
    if (!action)
      return;
    event.preventDefault();
    page.whenIdle(action)();
  }

  const undo = () => answer(core._voltariaEditorUndo(0));
  const redo = () => answer(core._voltariaEditorUndo(1));

  function add(q) {
    answer(core._voltariaEditorAdd(q));
  }

  function editPreset() {
    if (core._voltariaEditorEditPreset())
      page.redraw();
  }

  function openFile() {
    if ($('apri').disabled)
      return;
    $('OpenArrangement').value = '';
    $('OpenArrangement').click();
  }

  // The picked file is copied into the program's files, read there as from
  // disk, and removed; one over the size limit is refused unread.
  async function readPicked(file) {
    let copy = null;
    if (file.size <= core._voltariaEditorFileLimit()) {
      core.FS.writeFile(arrangementCopy, new Uint8Array(await file.arrayBuffer()));
      copy = arrangementCopy;
    }
    let refusal;
    try {
      refusal = core.UTF8ToString(core.ccall('voltariaEditorOpen', 'number', ['string'], [copy]));
    } finally {
      if (copy)
        core.FS.unlink(copy);
    }
    if (refusal) {
      page.showError(page.say('cannotOpenArrangement', page.leftToRight(file.name), refusal));
      return;
    }
    page.refresh();
    await page.redraw();
  }

  // Saved as a download, under the name the browser's own dialog may change.
  function saveFile() {
    if ($('salva').disabled)
      return;
    const text = core.UTF8ToString(core._voltariaEditorFileText());
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([text], { type: 'application/x-voltaria' }));
    link.download = 'arrangement.voltaria';
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  function menuAction(action) {
    closeMenu();
    answer(core._voltariaEditorMenu(action));
    canvas.focus({ preventScroll: true });
  }

  function wire() {
    drawSelectionRing();
    canvas.addEventListener('pointerdown', pointerDown);
    canvas.addEventListener('pointercancel', pointerCancel);
    canvas.addEventListener('wheel', wheel, { passive: false });
    canvas.addEventListener('keydown', keyOnPicture);
    document.addEventListener('keydown', shortcut);
    $('aggiungipiu').addEventListener('click', page.whenIdle(() => add(1)));
    $('aggiungimeno').addEventListener('click', page.whenIdle(() => add(-1)));
    $('annulla').addEventListener('click', page.whenIdle(undo));
    $('ripristina').addEventListener('click', page.whenIdle(redo));
    $('modifica').addEventListener('click', page.whenIdle(editPreset));
    $('apri').addEventListener('click', page.whenIdle(openFile));
    $('salva').addEventListener('click', page.whenIdle(saveFile));
    $('OpenArrangement').addEventListener('change', page.whenIdle(() => {
      const [file] = $('OpenArrangement').files;
      if (!file)
        return;
      document.body.dataset.ready = 'false';
      readPicked(file).finally(() => { document.body.dataset.ready = 'true'; });
    }));
    $('charge-more').addEventListener('click', page.whenIdle(() => menuAction(1)));
    $('charge-less').addEventListener('click', page.whenIdle(() => menuAction(-1)));
    $('charge-remove').addEventListener('click', page.whenIdle(() => menuAction(0)));
    $('charge-menu').addEventListener('keydown', (event) => {
      if (event.key === 'Escape')
        closeMenu();
    });
  }

  // The address's charges, "x,y,q;x,y,q", for the page's strict address.
  const addressSetting = {
    accepts: (value) => core.UTF8ToString(core.ccall('voltariaEditorChargesFault', 'number', ['string'], [value])) === '',
    fault: (value) => page.say('chargesRefused', page.leftToRight(value),
      core.UTF8ToString(core.ccall('voltariaEditorChargesFault', 'number', ['string'], [value]))),
    apply: (value) => core.ccall('voltariaEditorSetCharges', null, ['string'], [value]),
  };

  window.voltariaDragRate = () => {
    const seconds = (performance.now() - dragCount.started) / 1000;
    return { redraws: dragCount.redraws, seconds };
  };

  return { wire, refresh, pointerMove, pointerUp, addressSetting };
};
