// SPDX-License-Identifier: GPL-3.0-or-later
// The page of Voltaria: it forwards the user's events to the program
// compiled from the desktop program's core and shows what the handlers leave.
// No field, text or language rule is computed here.
'use strict';

(function () {
  const $ = (id) => document.getElementById(id);
  const canvas = $('field');
  const context = canvas.getContext('2d', { alpha: false });
  // The window's font; the bars' texts are measured in it.
  const windowFont = getComputedStyle(document.body).font;
  const pictureCount = 12;
  const outcome = { notRead: 0, cannotOpen: 1, rejected: 2, accepted: 3 };
  // Where the page copies a picked language file for the program to read it,
  // for as long as it reads it: a short path of its own, whatever the name.
  const chosenFolder = '/chosen';
  const chosenCopy = `${chosenFolder}/language`;

  let core = null;
  // The editor of the own arrangement (editor.js).
  let editor = null;
  // The largest language file and flag the program reads.
  let fileLimits = null;
  // The image list: the program's twelve pictures, then each loaded flag.
  const pictures = Array.from({ length: pictureCount }, (_, i) => `pictures/${i}.png`);
  // Flags read from the files the user picked, by their file name, waiting
  // for the language file that names them.
  let pickedFlags = new Map();
  let stripHeight = 0;
  let redrawing = null;
  let redrawAgain = false;
  // Events that arrive during a redraw run after it, as a desktop program's
  // queued messages do; of the pointer's moves only the last one counts.
  let waiting = [];
  let lastMove = null;
  // The page's own texts in the language shown, from the program.
  let texts = {};

  // One of those texts with %1, %2, ... replaced by the values, in one pass
  // so that a value holding "%2" stays as it is.
  const say = (key, ...values) => texts[key].replace(/%(\d)/g, (marker, n) => String(values[n - 1] ?? marker));
  // A file's name or an address's value set into a sentence keeps reading left
  // to right where the page reads right to left, as in the window.
  const leftToRight = (value) => ($('sotto').dir === 'rtl' ? `\u2066${value}\u2069` : value);

  const text = (pointer) => core.UTF8ToString(pointer);
  const json = (pointer) => JSON.parse(text(pointer));

  function clientSize() {
    return [document.documentElement.clientWidth, document.documentElement.clientHeight];
  }

  // The program's picture as image data over its own memory, not a copy;
  // made again only when the picture's size or place, or the memory, changes.
  let image = null;
  function programImage(width, height) {
    const pixels = core._voltariaPixels();
    if (!image || image.data.buffer !== core.HEAPU8.buffer || image.data.byteOffset !== pixels
        || image.width !== width || image.height !== height)
      image = new ImageData(new Uint8ClampedArray(core.HEAPU8.buffer, pixels, width * height * 4), width, height);
    return image;
  }

  // The picture's size in CSS pixels, as last painted, and the device
  // pixels to a CSS pixel it was drawn for.
  let shownSize = [0, 0];
  let shownRatio = 1;
  const deviceRatio = () => window.devicePixelRatio || 1;

  // Copies what the last handler changed from the program's picture. Where
  // a CSS pixel is more than one device pixel, the program's picture is
  // drawn at the device's resolution and the canvas holds it one to one.
  function paint() {
    const at = core._voltariaChanged() / 4;
    const [width, height, left, top, right, bottom, cssWidth, cssHeight] = core.HEAP32.subarray(at, at + 8);
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    if (shownSize[0] !== cssWidth || shownSize[1] !== cssHeight) {
      shownSize = [cssWidth, cssHeight];
      canvas.style.width = `${cssWidth}px`;
      canvas.style.height = `${cssHeight}px`;
    }
    if (right <= left || bottom <= top)
      return;
    context.putImageData(programImage(width, height), 0, 0, left, top, right - left, bottom - top);
  }

  // A right-to-left language lays the strip out from the right edge.
  function place(element, [left, top, width, height], rightToLeft) {
    const side = rightToLeft ? { left: '', right: `${left}px` } : { left: `${left}px`, right: '' };
    Object.assign(element.style, side, { top: `${top}px`, width: `${width}px`, height: `${height}px` });
  }

  // The tool bar, the status strip and the dialogs follow the language's
  // reading direction; the field is never mirrored.
  function setReadingDirection(rightToLeft) {
    const direction = rightToLeft ? 'rtl' : 'ltr';
    for (const element of [$('barrasotto'), $('sotto'), $('address-notice'), ...document.querySelectorAll('dialog')])
      element.dir = direction;
  }

  function setItems(list, items) {
    while (list.options.length > items.length)
      list.remove(list.options.length - 1);
    items.forEach((item, i) => {
      if (i >= list.options.length)
        list.add(new Option());
      list.options[i].textContent = item;
    });
  }

  function showPicture(image, index) {
    image.hidden = index < 0 || index >= pictures.length;
    if (!image.hidden)
      image.src = pictures[index];
  }

  // Every pointer move shows the readouts again; only what changed is
  // written, so that the strip is laid out again only then.
  let panel5Colour = null;
  function showPanels(readouts) {
    readouts.panels.forEach((panel, i) => {
      const element = $(`Panel${i + 1}`);
      if (element.textContent !== panel.caption)
        element.textContent = panel.caption;
      const visibility = panel.visible ? 'visible' : 'hidden';
      if (element.style.visibility !== visibility)
        element.style.visibility = visibility;
    });
    if (panel5Colour !== readouts.panel5Colour) {
      panel5Colour = readouts.panel5Colour;
      $('Panel5').style.color = panel5Colour;
    }
    if ($('readouts-said').textContent !== readouts.description)
      $('readouts-said').textContent = readouts.description;
  }

  // A toggle with a picture of its own shows the greyed one made for it
  // while it is disabled.
  function enableOwnPicture(button, enabled, picture) {
    button.disabled = !enabled;
    button.firstElementChild.src = `pictures/${picture}${enabled ? '' : '-disabled'}.png`;
  }

  // Shows the state of every control as the program holds it.
  function refresh() {
    const state = json(core._voltariaState(stripHeight));
    texts = state.texts;
    $('address-notice').title = texts.closeNotice;
    $('error-ok').textContent = texts.ok;
    document.title = state.caption;
    for (const [id, hint] of Object.entries(state.hints)) {
      $(id).title = hint;
      $(id).setAttribute('aria-label', hint);
    }
    setItems($('cariche'), state.configurations);
    $('cariche').selectedIndex = state.configuration;
    setItems($('tipolingua'), state.languages);
    $('tipolingua').selectedIndex = state.language;
    showPicture($('bandera').firstElementChild, state.flagPicture);
    $('cariche').disabled = !state.fieldControlsEnabled;
    $('pulisce').disabled = !state.fieldControlsEnabled;
    $('linee').disabled = !state.fieldControlsEnabled;
    enableOwnPicture($('equipotenziali'), state.fieldControlsEnabled, 'equipotenziali');
    enableOwnPicture($('componenti'), state.componentsEnabled, 'componenti');
    enableOwnPicture($('disegno'), state.fieldControlsEnabled, 'disegno');
    $('componenti').classList.toggle('down', state.componentsDown);
    $('linee').classList.toggle('down', state.linesDown);
    $('equipotenziali').classList.toggle('down', state.equipotentialsDown);
    showPanels(state.readouts);
    const strip = state.strip;
    $('sotto').style.height = `${strip.height}px`;
    for (const id of ['Panel1', 'Panel2', 'Panel3', 'Panel4', 'Panel5', 'Bevel1', 'Bevel2', 'Bevel3', 'Bevel4', 'Bevel5'])
      place($(id), strip[id], state.rightToLeft);
    setReadingDirection(state.rightToLeft);
    presetCount = state.presetCount;
    if (editor)
      editor.refresh(state);
  }

  // The last time each handler took, with what the page did to show its
  // result, for the browser's performance tools.
  function measure(name, started) {
    performance.clearMeasures(name);
    performance.measure(name, { start: started });
  }

  // The window's activation: the whole picture again, for the page's size.
  function redraw() {
    if (redrawing) {
      redrawAgain = true;
      return redrawing;
    }
    redrawing = (async () => {
      do {
        redrawAgain = false;
        const started = performance.now();
        const [width, height] = clientSize();
        shownRatio = deviceRatio();
        await core.ccall('voltariaRedraw', null, ['number', 'number', 'number'], [width, height, shownRatio],
          { async: true });
        paint();
        refresh();
        measure('redraw', started);
      } while (redrawAgain);
      redrawing = null;
      const queued = waiting;
      waiting = [];
      queued.forEach((run) => run());
      if (lastMove) {
        const [x, y] = lastMove;
        lastMove = null;
        move(x, y);
      }
      document.body.dataset.ready = 'true';
    })();
    return redrawing;
  }

  // Runs `handler` now, or after the redraw when one is under way.
  function whenIdle(handler) {
    return (...args) => {
      if (redrawing)
        waiting.push(() => handler(...args));
      else
        handler(...args);
    };
  }

  function move(x, y) {
    if (redrawing) {
      lastMove = [x, y];
      return;
    }
    const started = performance.now();
    core._voltariaMove(x, y);
    paint();
    showPanels(json(core._voltariaPanels()));
    measure('probe', started);
  }

  const release = whenIdle((x, y) => {
    core._voltariaRelease(x, y);
    paint();
  });

  function pointer(event) {
    return [Math.floor(event.clientX), Math.floor(event.clientY)];
  }

  // A modal window of the program; when it closes, the main window is
  // active again and its picture is redrawn.
  function showModal(dialog) {
    return new Promise((resolve) => {
      dialog.addEventListener('close', () => { resolve(); redraw(); }, { once: true });
      dialog.showModal();
    });
  }

  function openHelp() {
    const page = text(core._voltariaHelpPage());
    $('aggiudu-caption').textContent = page.replace(/\.htm$/, '');
    $('help').src = page ? encodeURIComponent(page) : 'about:blank';
    showModal($('aggiudu'));
  }

  function openAbout() {
    const about = json(core._voltariaAbout());
    $('Memo1').value = about.memo.join('\n');
    $('Memo1').scrollTop = 0;
    for (const id of ['ProductName', 'Version', 'Label4', 'Label5', 'Label6', 'Label7', 'Label8'])
      $(id).textContent = about[id];
    // A caption without an address stays, as plain text that leads nowhere.
    for (const [id, address] of [['Label1', about.mail], ['Label5', about.homePage], ['Label7', about.webSite]]) {
      $(id).dataset.href = address;
      $(id).classList.toggle('link', address !== '');
    }
    refresh();
    showModal($('info-box'));
    // Centred in their panels once their texts have their widths.
    const centre = (element, width, less = 0) => {
      element.style.left = `${Math.trunc((width - element.offsetWidth - less) / 2)}px`;
    };
    centre($('ProductName'), $('info-Panel1').offsetWidth);
    centre($('Version'), $('info-Panel1').offsetWidth);
    centre($('Label4'), $('info-Panel1').offsetWidth, 10);
    $('Label5').style.left = `${$('info-Panel2').offsetWidth - $('Label5').offsetWidth - 10}px`;
    centre($('Label7'), $('info-Panel3').offsetWidth);
    centre($('Label8'), $('info-Panel3').offsetWidth);
  }

  function followLink(event) {
    if (!event.currentTarget.classList.contains('link'))
      return;
    $('info-box').close();
    window.open(event.currentTarget.dataset.href, '_blank', 'noopener');
  }

  function showNotice() {
    const notice = json(core._voltariaNotice());
    $('versione-caption').textContent = notice.caption;
    $('versione-Label1').textContent = notice.Label1;
    $('versione-Label2').textContent = notice.Label2;
    const box = $('versione');
    const shown = showModal(box);
    for (const id of ['versione-Label1', 'versione-Label2']) {
      const label = $(id);
      label.style.left = `${Math.trunc((box.offsetWidth - label.offsetWidth) / 2)}px`;
    }
    return shown;
  }

  function showError(message) {
    $('error-text').textContent = message;
    return showModal($('error-box'));
  }

  const showOpenError = (name) => showError(say('cannotOpenFile', leftToRight(name)));

  // A flag picture: its top left 16 x 16 pixels, or null when the file is
  // no picture the browser can read or a smaller one.
  async function flagPicture(bytes) {
    try {
      const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/bmp' }));
      if (bitmap.width < 16 || bitmap.height < 16)
        return null;
      const square = document.createElement('canvas');
      square.width = 16;
      square.height = 16;
      square.getContext('2d').drawImage(bitmap, 0, 0, 16, 16, 0, 0, 16, 16);
      return square.toDataURL('image/png');
    } catch (error) {
      return null;
    }
  }

  // The picked flags, by name; one over the size limit is no flag and is
  // not read.
  async function readPickedFlags(files) {
    pickedFlags = new Map();
    for (const file of files) {
      let picture = null;
      if (file.size <= fileLimits.flagFile)
        picture = await file.arrayBuffer().then((bytes) => flagPicture(new Uint8Array(bytes)), () => null);
      pickedFlags.set(file.name, picture);
    }
  }

  // The load-language button, once the user has picked files: a language
  // file and, beside it, its flag. The language file is copied into the
  // program's file system, where the program reads it as from disk, and the
  // copy is removed once read. A file over the size limit is never read:
  // the program rejects it by its size alone.
  async function loadLanguage(files) {
    const isFlag = (name) => name.endsWith('.bmp');
    const chosen = files.find((file) => !isFlag(file.name)) || files[0];
    await readPickedFlags(files.filter((file) => isFlag(file.name)));
    let copy = null;
    if (chosen.size <= fileLimits.languageFile) {
      let bytes;
      try {
        bytes = new Uint8Array(await chosen.arrayBuffer());
      } catch (error) {
        showOpenError(chosen.name);
        return;
      }
      core.FS.writeFile(chosenCopy, bytes);
      copy = chosenCopy;
    }
    let result;
    try {
      result = core.ccall('voltariaLoadLanguage', 'number', ['string', 'string'], [chosen.name, copy]);
    } finally {
      if (copy)
        core.FS.unlink(copy);
    }
    if (result === outcome.cannotOpen) {
      showOpenError(chosen.name);
    } else {
      refresh();
      if (result === outcome.rejected)
        showNotice();
    }
  }

  // The shipped flags lie inside the program, for the start-up language.
  async function readShippedFlags() {
    core._voltariaUnpack();
    for (const name of core.FS.readdir('/').filter((entry) => entry.endsWith('.bmp')))
      pickedFlags.set(name, await flagPicture(core.FS.readFile(`/${name}`)));
  }

  // The view as an SVG drawing, as the desktop program saves it, offered
  // as a download.
  function saveDrawing() {
    const text = core.UTF8ToString(core._voltariaFigureSvg());
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([text], { type: 'image/svg+xml' }));
    link.download = core.UTF8ToString(core._voltariaFigureFileName());
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  // The page went to a screen of other density, or was zoomed without a
  // change of size: the picture is drawn again for the device, keeping its
  // marks and probe.
  function followDeviceRatio() {
    if (deviceRatio() === shownRatio)
      return;
    shownRatio = deviceRatio();
    core._voltariaDeviceRatio(shownRatio);
    paint();
  }

  function watchDeviceRatio() {
    matchMedia(`(resolution: ${deviceRatio()}dppx)`).addEventListener('change', () => {
      whenIdle(followDeviceRatio)();
      watchDeviceRatio();
    }, { once: true });
  }

  function toggle(button, setter) {
    const down = !button.classList.contains('down');
    button.classList.toggle('down', down);
    core[setter](down ? 1 : 0);
  }

  // The page's address may set the controls, as the desktop program's
  // command line does: ?config=2&lines=1&components=1&equipotentials=1.
  // It is read as strictly as the command line: config is one digit naming
  // an item of the configuration list, a toggle is 0 or 1, each is given at
  // most once and nothing else is given. An address with anything else sets
  // nothing, so the page starts as it always does, and says why.
  const toggleSetting = (setter) => ({
    accepts: (value) => value === '0' || value === '1',
    expected: () => say('zeroOrOne'),
    apply: (value) => core[setter](Number(value)),
  });
  let presetCount = 0;
  const addressSettings = {
    config: {
      accepts: (value) => /^[0-9]$/.test(value) && Number(value) < presetCount,
      expected: () => say('zeroTo', presetCount - 1),
      apply: (value) => core._voltariaSetConfiguration(Number(value)),
    },
    lines: toggleSetting('_voltariaSetLines'),
    components: toggleSetting('_voltariaSetComponents'),
    equipotentials: toggleSetting('_voltariaSetEquipotentials'),
    charges: null,
  };

  // Why the address's settings cannot be taken, one reason per fault.
  function addressFaults(options) {
    const faults = [];
    const seen = new Set();
    for (const [name, value] of options) {
      const setting = Object.hasOwn(addressSettings, name) ? addressSettings[name] : null;
      if (!setting)
        faults.push(say('noSetting', name));
      else if (seen.has(name))
        faults.push(say('givenTwice', name));
      else if (!setting.accepts(value))
        faults.push(setting.fault ? setting.fault(value) : say('takes', name, setting.expected(), value));
      seen.add(name);
    }
    if (seen.has('config') && seen.has('charges'))
      faults.push(say('configAndCharges'));
    return faults;
  }

  function presetFromAddress() {
    const options = [...new URLSearchParams(location.search)];
    const faults = addressFaults(options);
    if (faults.length) {
      const notice = $('address-notice');
      notice.textContent = say('addressSetsNothing', faults.join('; '));
      notice.hidden = false;
      return;
    }
    for (const [name, value] of options)
      addressSettings[name].apply(value);
  }

  function measureStrip() {
    const probe = document.createElement('canvas').getContext('2d');
    probe.font = windowFont;
    const metrics = probe.measureText('A');
    // Twice the height of a line of the window's text.
    stripHeight = 2 * Math.round(metrics.fontBoundingBoxAscent + metrics.fontBoundingBoxDescent);
  }

  function wire() {
    canvas.addEventListener('pointermove', (event) => {
      if (!editor.pointerMove(event))
        move(...pointer(event));
    });
    canvas.addEventListener('pointerup', (event) => {
      if (!editor.pointerUp(event))
        release(...pointer(event));
    });
    canvas.addEventListener('contextmenu', (event) => event.preventDefault());
    $('cariche').addEventListener('change', whenIdle(() => {
      core._voltariaSetConfiguration($('cariche').selectedIndex);
      redraw();
    }));
    $('pulisce').addEventListener('click', whenIdle(redraw));
    $('linee').addEventListener('click', whenIdle(() => {
      toggle($('linee'), '_voltariaSetLines');
      redraw();
    }));
    $('equipotenziali').addEventListener('click', whenIdle(() => {
      toggle($('equipotenziali'), '_voltariaSetEquipotentials');
      redraw();
    }));
    $('componenti').addEventListener('click', whenIdle(() => toggle($('componenti'), '_voltariaSetComponents')));
    $('tipolingua').addEventListener('change', whenIdle(() => {
      core._voltariaSelectLanguage($('tipolingua').selectedIndex);
      refresh();
    }));
    $('limba').addEventListener('click', whenIdle(() => {
      $('OpenDialog1').value = '';
      $('OpenDialog1').click();
    }));
    $('OpenDialog1').addEventListener('change', whenIdle(() => {
      const files = Array.from($('OpenDialog1').files);
      if (!files.length)
        return;
      // Busy while the picked files are read, as during a redraw.
      document.body.dataset.ready = 'false';
      loadLanguage(files).finally(() => { document.body.dataset.ready = 'true'; });
    }));
    $('disegno').addEventListener('click', whenIdle(saveDrawing));
    $('aiuto').addEventListener('click', whenIdle(openHelp));
    $('info').addEventListener('click', whenIdle(openAbout));
    $('aggiudu-close').addEventListener('click', () => $('aggiudu').close());
    $('info-BitBtn1').addEventListener('click', () => $('info-box').close());
    for (const id of ['Label1', 'Label5', 'Label7'])
      $(id).addEventListener('click', followLink);
    $('versione-BitBtn1').addEventListener('click', () => $('versione').close());
    // Only its OK button closes the notice.
    $('versione').addEventListener('cancel', (event) => event.preventDefault());
    $('error-ok').addEventListener('click', () => $('error-box').close());
    $('address-notice').addEventListener('click', () => { $('address-notice').hidden = true; });
    editor.wire();
    window.addEventListener('resize', () => {
      const [width, height] = clientSize();
      if (width !== shownSize[0] || height !== shownSize[1])
        redraw();
      else
        whenIdle(followDeviceRatio)();
    });
    watchDeviceRatio();
  }

  // The program comes in two modules: voltaria.js with WebAssembly SIMD,
  // whose tracing runs the vector kernel, and voltaria-portable.js for
  // browsers without SIMD. Which one is decided by what the browser does,
  // not by its name: whether it validates this tiny module, one function
  // that returns a v128 constant.
  const simdProbe = new Uint8Array([
    0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00, // magic, version
    0x01, 0x05, 0x01, 0x60, 0x00, 0x01, 0x7b, // one type: () -> v128
    0x03, 0x02, 0x01, 0x00, // one function of it
    0x0a, 0x16, 0x01, 0x14, 0x00, 0xfd, 0x0c, // its body: v128.const ...
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // ... of sixteen zero bytes
    0x0b, // end
  ]);

  function hasSimd() {
    try {
      return typeof WebAssembly === 'object' && WebAssembly.validate(simdProbe);
    } catch (error) {
      return false;
    }
  }

  function loadScript(address) {
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = address;
      script.onload = resolve;
      script.onerror = () => reject(new Error(`${address} did not load`));
      document.body.appendChild(script);
    });
  }

  async function start() {
    const simd = hasSimd();
    // For the page's tests: which module runs.
    document.documentElement.dataset.module = simd ? 'simd' : 'portable';
    await loadScript(simd ? 'voltaria.js' : 'voltaria-portable.js');
    core = await createVoltaria({
      page: {
        appendFlagPicture(name) {
          const picture = pickedFlags.get(name);
          if (!picture)
            return -1;
          pictures.push(picture);
          return pictures.length - 1;
        },
        controlsChanged: refresh,
        showProgress(position) {
          $('progressivo').value = position;
          $('progressivo').hidden = false;
        },
        hideProgress() {
          $('progressivo').hidden = true;
        },
      },
    });
    editor = voltariaEditor({
      core, paint, showPanels, refresh, redraw, whenIdle, move, showError, say, leftToRight, busy: () => redrawing !== null,
    });
    addressSettings.charges = editor.addressSetting;
    measureStrip();
    fileLimits = json(core._voltariaFileLimits());
    core.FS.mkdir(chosenFolder);
    await readShippedFlags();
    core.ccall('voltariaStart', null, ['string'], [navigator.language || '']);
    refresh();
    presetFromAddress();
    refresh();
    wire();
    redraw();
  }

  // For the page's tests: how much memory the program has, and what the
  // folder of picked files holds.
  window.voltariaFootprint = () => ({
    heapBytes: core.HEAPU8.length,
    chosenFiles: core.FS.readdir(chosenFolder).filter((name) => name !== '.' && name !== '..'),
  });

  start();
})();
