// The page around the program: starts it once the browser's storage is loaded, feeds it the
// canvas's mouse and keyboard, paints what it composed, and holds the controls beside it: import,
// export and the chance report (the program's own C++ does each), the store file in and out, a
// picture, and one Undo of the last replacement of the draws.
'use strict';

(() => {
  const kDataFolder = '/data/keldo-analyzer';
  const kLockName = 'keldo-analyzer';
  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d');
  const statusLine = document.getElementById('status');
  const byId = id => document.getElementById(id);
  const buttons = ['download-store', 'load-store', 'save-picture', 'export-csv',
                   'chance-report', 'check-numbers', 'update-results',
                   'number-card', 'my-tickets', 'choose-game'].map(byId);
  const storeInput = byId('store-file');
  const importInput = byId('import-csv');
  const undoButton = byId('undo');
  // The largest CSV file the page reads: far more than a lifetime of draws.
  const kCsvReadLimit = 16 << 20;

  let program = null;  // the emscripten module once it runs
  let ended = false;
  // Every call into the program runs after the one before has finished, a save included, so
  // that no event reaches it while it waits for the browser's storage.
  let queue = Promise.resolve();
  let pendingMove = null;

  // What tests and measurements read: when the first frame was painted (and when the runtime
  // was ready and the storage read before it), and a promise of the moment every queued event
  // has been handled and painted. Times are milliseconds since the page began to load.
  const page = {firstFrameMs: null, started: false, refused: false, idle: () => queue,
                marks: {}};
  window.keldoPage = page;

  function say(text) { statusLine.textContent = text; }

  // The header names the draws in use; it follows every change of them (an import, a loaded
  // store, Undo, a draw saved on the canvas) once it is handled. A header that grows or shrinks
  // changes the room of the picture.
  const historySpan = byId('history');
  function showHistory() {
    const span = program.UTF8ToString(program._keldo_history_span());
    if (historySpan.textContent === span) return;
    historySpan.textContent = span;
    fitCanvas();
  }

  let pending = 0;
  let unpainted = false;
  // Runs `work` after everything queued before it. Work that may change the picture says so;
  // the picture is painted once the queue has run dry, not after every event in a burst.
  function enqueue(work, changesPicture = false) {
    pending++;
    queue = queue.then(work).then(() => {
      unpainted = unpainted || changesPicture;
      if (pending === 1 && unpainted) {
        unpainted = false;
        paint();
        showHistory();
      }
    }).catch(error => {
      console.error(error);
      say('The program stopped: ' + error);
    }).finally(() => { pending--; });
    return queue;
  }

  function paint() {
    const width = program._keldo_width();
    const height = program._keldo_height();
    const pixels = new Uint8ClampedArray(
        program.HEAPU8.buffer, program._keldo_frame(), width * height * 4);
    // Only the part the program composed again is copied to the canvas.
    const changed = [0, 1, 2, 3].map(which => program._keldo_frame_changed(which));
    if (changed[2] > 0 && changed[3] > 0) {
      context.putImageData(new ImageData(pixels, width, height), 0, 0, ...changed);
    }
    if (page.firstFrameMs === null) page.firstFrameMs = performance.now();
    if (!ended && program._keldo_quit()) {
      ended = true;
      // The store file and the picture can still be had; only loading needs a running program.
      [buttons[1], buttons[6], importInput, undoButton].forEach(control => {
        control.disabled = true;
      });
      say('The program has ended. Reload the page to start it again.');
    }
  }

  // Calls an exported function that may wait for the browser's storage, then paints. A card's
  // page that its dialog's Show Page asked for meanwhile opens in a new tab.
  function call(name, types, args) {
    return enqueue(async () => {
      if (ended) return;
      await program.ccall(name, 'number', types, args, {async: true});
      const cardPage = program.UTF8ToString(program._keldo_take_card_page());
      if (cardPage !== '') openCardPage(cardPage);
    }, true);
  }

  // In a new tab; where the browser keeps it from opening one, the page is downloaded instead.
  function openCardPage(html) {
    page.lastCard = html;
    const blob = new Blob([html], {type: 'text/html'});
    const tab = window.open(URL.createObjectURL(blob), '_blank');
    if (!tab) {
      download(blob, 'number-card.html');
      say('The browser opened no new tab, so the card\'s page is downloaded as number-card.html.');
    }
  }

  // Each desktop pixel takes a whole number of device pixels, so that none is blurred: the
  // largest whole scale that fits the room beside the controls.
  function fitCanvas() {
    const ratio = window.devicePixelRatio || 1;
    let scale = parseInt(params.get('scale'), 10);
    if (!(scale >= 1)) {
      // The room is measured on the page's main part, not on the stage, whose size follows
      // the canvas.
      const main = document.querySelector('main');
      const style = getComputedStyle(main);
      const width = main.clientWidth - parseFloat(style.paddingLeft) -
          parseFloat(style.paddingRight) - document.querySelector('aside').offsetWidth -
          parseFloat(style.columnGap);
      const height = main.clientHeight - parseFloat(style.paddingTop) -
          parseFloat(style.paddingBottom);
      scale = Math.max(1, Math.floor(Math.min(width * ratio / canvas.width,
                                              height * ratio / canvas.height)));
    }
    canvas.style.width = canvas.width * scale / ratio + 'px';
    canvas.style.height = canvas.height * scale / ratio + 'px';
  }

  function desktopPoint(event) {
    const box = canvas.getBoundingClientRect();
    return [Math.floor((event.clientX - box.left) * canvas.width / box.width),
            Math.floor((event.clientY - box.top) * canvas.height / box.height)];
  }

  function listen() {
    canvas.addEventListener('mousedown', event => {
      event.preventDefault();
      canvas.focus();
      call('keldo_mouse_down', ['number', 'number', 'number'], [...desktopPoint(event), event.button]);
    });
    // On the window, so that a drag that leaves the canvas still ends where the button is let go.
    window.addEventListener('mouseup', event => {
      call('keldo_mouse_up', ['number', 'number', 'number'], [...desktopPoint(event), event.button]);
    });
    window.addEventListener('mousemove', event => {
      // Outside the canvas only a drag matters to the desktop.
      if (event.target !== canvas && event.buttons === 0) return;
      // Moves that pile up while the program is busy are sent as the last one only.
      const waiting = pendingMove !== null;
      pendingMove = [...desktopPoint(event), event.buttons];
      if (waiting) return;
      enqueue(async () => {
        const move = pendingMove;
        pendingMove = null;
        if (ended) return;
        await program.ccall('keldo_mouse_move', null, ['number', 'number', 'number'], move,
                            {async: true});
      }, true);
    });
    canvas.addEventListener('contextmenu', event => event.preventDefault());
    canvas.addEventListener('keydown', event => {
      if (event.ctrlKey || event.metaKey || /^F(5|11|12)$/.test(event.key)) return;
      // The desktop's keys (Tab, F1, F10, Alt, arrows...) are not the browser's while the
      // canvas has the focus.
      event.preventDefault();
      call('keldo_key_down', ['string', 'number', 'number'],
           [event.key, event.altKey ? 1 : 0, event.shiftKey ? 1 : 0]);
    });
    canvas.addEventListener('keyup', event => {
      if (event.key === 'Alt') event.preventDefault();
      call('keldo_key_up', ['string'], [event.key]);
    });
    window.addEventListener('resize', fitCanvas);
  }

  function download(blob, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  }

  // Local date and time as the desktop names its pictures: 20261225-231500.
  function timeStamp() {
    const now = new Date();
    const two = n => String(n).padStart(2, '0');
    return now.getFullYear() + two(now.getMonth() + 1) + two(now.getDate()) + '-' +
        two(now.getHours()) + two(now.getMinutes()) + two(now.getSeconds());
  }

  // The first lines of a long list of errors, and how many more there are.
  function firstLines(text, count = 6) {
    const lines = text.split('\n').filter(line => line !== '');
    if (lines.length <= count) return lines.join('\n');
    const rest = lines.length - count;
    return lines.slice(0, count).join('\n') + '\n... and ' + rest.toLocaleString('en-US') +
        (rest === 1 ? ' more line.' : ' more lines.');
  }

  // Copies `bytes` into the program's memory for the call, and frees them after.
  async function withBytes(bytes, work) {
    const at = program._malloc(Math.max(1, bytes.length));
    program.HEAPU8.set(bytes, at);
    try {
      return await work(at);
    } finally {
      program._free(at);
    }
  }

  // Calls an exported function that answers with text (JSON where it says so).
  async function ask(name, types, args) {
    const at = await program.ccall(name, 'number', types, args, {async: true});
    return program.UTF8ToString(at);
  }

  function storeFileBytes() {
    const at = program._keldo_store_file();
    return program.HEAPU8.slice(at, at + program._keldo_store_file_size());
  }

  // The draws as they were before the last replacement, for Undo: the store file's bytes, or
  // null when there was none (the built-in history).
  let undo = null;
  function keepForUndo() {
    undo = program._keldo_has_store_file() ? storeFileBytes() : null;
    undoButton.hidden = false;
    page.undoKept = true;
  }

  async function undoReplacement() {
    undoButton.hidden = true;
    page.undoKept = false;
    const kept = undo;
    undo = null;
    const done = kept === null
        ? await program.ccall('keldo_restore_store_file', 'number', ['number', 'number'], [0, -1],
                              {async: true})
        : await withBytes(kept, at => program.ccall('keldo_restore_store_file', 'number',
                                                    ['number', 'number'], [at, kept.length],
                                                    {async: true}));
    const note = done ? program.UTF8ToString(program._keldo_restore_note()) : '';
    say(done ? 'Your draws are back as they were.' + (note === '' ? '' : '\n' + note) : '');
  }

  async function loadStore(file) {
    const bytes = new Uint8Array(
        await file.slice(0, program._keldo_store_file_read_limit()).arrayBuffer());
    enqueue(async () => {
      const examined = JSON.parse(await withBytes(bytes, at => ask(
          'keldo_examine_store_file', ['string', 'number', 'number'], [file.name, at,
                                                                        bytes.length])));
      if (!examined.ok) {
        // The program refuses it in its own message box, in the same words.
        say(examined.text + '.');
        await withBytes(bytes, at => program.ccall(
            'keldo_load_store_file', 'number', ['string', 'number', 'number'],
            [file.name, at, bytes.length], {async: true}));
        canvas.focus();
        return;
      }
      const question = 'Replace your ' + program.UTF8ToString(program._keldo_store_summary()) +
          ', with the ' + examined.text + ' draws of ' + file.name + '? Download yours first.';
      if (!confirm(question)) return;
      keepForUndo();
      const taken = await withBytes(bytes, at => program.ccall(
          'keldo_load_store_file', 'number', ['string', 'number', 'number'],
          [file.name, at, bytes.length], {async: true}));
      say(taken ? 'Loaded the draws of ' + file.name + '.' : '');
      canvas.focus();
    }, true);
  }

  // Import: the preview of the file in the import dialog, which asks before the draws change: the
  // dry run's summary and the file's first rows under a button for each column's role, with the
  // choices of the day's column, the draw's columns, the order of day and month and the
  // delimiter. Each change asks the program's preview again; where days of the file differ from
  // the store, Import asks once for all of them, as the window does.
  const importDialog = byId('import-dialog');
  const importSummary = byId('import-summary');
  const importQuestion = byId('import-question');
  const importRun = byId('import-run');
  const importKeepMine = byId('import-keep-mine');
  const importDay = byId('import-day');
  const importNumbers = byId('import-numbers');
  const importOrder = byId('import-order');
  const importDelimiter = byId('import-delimiter');
  // The differing-days choice keldo_import_csv takes: refuse, the file's numbers, keep mine, ask.
  const kDiffering = {refuse: 0, takeTheFiles: 1, keepMine: 2, ask: 3};
  const kNoChoices = {delimiter: 0, date_column: 0, first: 0, last: 0, order: 0};
  let importing = null;  // {file, bytes, preview} of the file the dialog asks about

  function choiceArgs(choices) {
    return [choices.delimiter, choices.date_column, choices.first, choices.last, choices.order];
  }

  function importCall(bytes, name, dryRun, differing, choices) {
    return withBytes(bytes, at => ask(
        'keldo_import_csv', ['string', 'number', 'number', 'number', 'number', 'number',
                             'number', 'number', 'number', 'number'],
        [name, at, bytes.length, dryRun ? 1 : 0, differing, ...choiceArgs(choices)]));
  }

  async function previewCall(bytes, name, choices, toggled, first) {
    return JSON.parse(await withBytes(bytes, at => ask(
        'keldo_preview_csv', ['string', 'number', 'number', 'number', 'number', 'number',
                              'number', 'number', 'number', 'number'],
        [name, at, bytes.length, ...choiceArgs(choices), toggled, first ? 1 : 0])));
  }

  async function importCsv(file) {
    const bytes = new Uint8Array(await file.slice(0, kCsvReadLimit).arrayBuffer());
    enqueue(async () => {
      const preview = await previewCall(bytes, file.name, kNoChoices, -1, true);
      // The status line says first what became of the store, in place of the list's closing line.
      if (!preview.shown) {
        say('Nothing was imported from ' + file.name + ':\n' + firstLines(preview.errors));
        return;
      }
      importing = {file, bytes, preview};
      showPreview();
      importDialog.showModal();
      importRun.focus();
    });
  }

  // The preview again with the choices changed, the dialog kept as it stands.
  function changePreview(choices, toggled = -1) {
    if (!importing) return;
    const {file, bytes} = importing;
    const asked = importing;
    enqueue(async () => {
      if (importing !== asked) return;
      const preview = await previewCall(bytes, file.name, choices, toggled, false);
      // The dialog may have closed meanwhile, or shown another file.
      if (importing !== asked) return;
      asked.preview = preview;
      showPreview();
    });
  }

  function cell(tag, text) {
    const element = document.createElement(tag);
    element.textContent = text;
    return element;
  }

  function columnName(preview, column) {
    const name = preview.names[column] || '';
    return name === '' ? 'Column ' + (column + 1) : (column + 1) + ' ' + name;
  }

  const kRoleNames = {'day': 'Day', 'number': 'Number', 'left-out': 'Left Out'};

  function showTable(preview) {
    const roles = byId('import-roles');
    const names = byId('import-names');
    const rows = byId('import-rows');
    roles.replaceChildren();
    names.replaceChildren();
    rows.replaceChildren();
    preview.roles.forEach((role, column) => {
      const button = cell('button', kRoleNames[role]);
      button.type = 'button';
      button.className = role;
      button.setAttribute('aria-pressed', String(role === 'number'));
      button.title = role === 'day' ? 'The day\'s column: choose another in Day from'
                                    : 'Take this column in or out of the draw\'s numbers';
      if (role !== 'day') {
        button.addEventListener('click', () => changePreview(importing.preview.choices, column));
      }
      const th = document.createElement('th');
      th.appendChild(button);
      roles.appendChild(th);
      names.appendChild(cell('th', columnName(preview, column)));
    });
    for (const row of preview.rows) {
      const tr = document.createElement('tr');
      preview.roles.forEach((_, column) => tr.appendChild(cell('td', row[column] || '')));
      rows.appendChild(tr);
    }
  }

  function fillSelect(select, options, chosen) {
    select.replaceChildren(...options.map(([value, text]) => {
      const option = cell('option', text);
      option.value = value;
      return option;
    }));
    select.value = chosen;
    if (select.value !== chosen) select.selectedIndex = -1;
  }

  function showChoices(preview) {
    const columns = preview.roles.length;
    const day = preview.roles.indexOf('day');
    fillSelect(importDay, preview.roles.map((_, c) => [String(c + 1), columnName(preview, c)]),
               String(day + 1));
    const first = preview.roles.indexOf('number');
    const last = preview.roles.lastIndexOf('number');
    const spans = [];
    for (let c = 0; c + preview.numbers_of_draw <= columns; c++) {
      spans.push([(c + 1) + '-' + (c + preview.numbers_of_draw),
                  (c + 1) + ' to ' + (c + preview.numbers_of_draw)]);
    }
    for (let c = 0; c < columns; c++) spans.push([(c + 1) + '-' + (c + 1), (c + 1) + ', all in one']);
    fillSelect(importNumbers, spans, first < 0 ? '' : (first + 1) + '-' + (last + 1));
    importOrder.value = String(preview.choices.order);
    importDelimiter.value = String(preview.delimiter);
  }

  // A question about what to write need not say that nothing was written yet: the dry run's
  // closing line is left out.
  function showPreview() {
    const {file, preview} = importing;
    byId('import-file').textContent = 'The first rows of ' + file.name +
        ' (a pressed column holds one of the draw\'s numbers):';
    showTable(preview);
    showChoices(preview);
    importSummary.textContent = preview.ok ? preview.summary : preview.errors;
    const differing = preview.differing_days;
    const store = program.UTF8ToString(program._keldo_store_summary());
    importQuestion.textContent = !preview.ok
        ? 'The file does not read this way: change the choices above, or Cancel.'
        : differing === 0
        ? 'Import these draws into your ' + store + '? Download yours first.'
        : 'For the ' + (differing === 1 ? 'day that differs' : 'days that differ') +
          ', use the file\'s numbers or keep yours? The file\'s other draws go in either way.';
    importRun.textContent = differing === 0 ? 'Import' : 'Use the File\'s Numbers';
    importRun.dataset.differing = differing === 0 ? kDiffering.refuse : kDiffering.takeTheFiles;
    importRun.disabled = !preview.ok;
    importKeepMine.hidden = differing === 0 || !preview.ok;
  }

  function runImport(differing) {
    const {file, bytes, preview} = importing;
    importing = null;
    importDialog.close();
    enqueue(async () => {
      keepForUndo();
      const imported = JSON.parse(
          await importCall(bytes, file.name, false, differing, preview.choices));
      say(imported.ok ? imported.summary
                      : (imported.problem || imported.errors) + imported.closing);
      canvas.focus();
    }, true);
  }

  importRun.addEventListener('click', () => runImport(Number(importRun.dataset.differing)));
  importKeepMine.addEventListener('click', () => runImport(kDiffering.keepMine));
  byId('import-cancel').addEventListener('click', () => importDialog.close());
  importDialog.addEventListener('close', () => { importing = null; });
  importDay.addEventListener('change', () => changePreview(
      {...importing.preview.choices, date_column: Number(importDay.value)}));
  importNumbers.addEventListener('change', () => {
    const [first, last] = importNumbers.value.split('-').map(Number);
    changePreview({...importing.preview.choices, first, last});
  });
  importOrder.addEventListener('change', () => changePreview(
      {...importing.preview.choices, order: Number(importOrder.value)}));
  // Other fields are other columns: the program finds them again.
  importDelimiter.addEventListener('change', () => changePreview(
      {...kNoChoices, order: importing.preview.choices.order,
       delimiter: Number(importDelimiter.value)}));

  function wireButtons() {
    buttons[0].addEventListener('click', () => enqueue(() => {
      download(new Blob([storeFileBytes()], {type: 'application/octet-stream'}), 'draws.img');
    }));
    buttons[1].addEventListener('click', () => storeInput.click());
    storeInput.addEventListener('change', () => {
      const file = storeInput.files[0];
      storeInput.value = '';
      if (file) loadStore(file);
    });
    importInput.addEventListener('change', () => {
      const file = importInput.files[0];
      importInput.value = '';
      if (file) importCsv(file);
    });
    buttons[2].addEventListener('click', () => {
      canvas.toBlob(blob => download(blob, 'keldo-analyzer-' + timeStamp() + '.png'),
                    'image/png');
    });
    buttons[3].addEventListener('click', () => enqueue(() => {
      const text = program.UTF8ToString(program._keldo_export_csv());
      download(new Blob([text], {type: 'text/csv'}), 'draws.csv');
    }));
    buttons[4].addEventListener('click', () => {
      // The tab is opened at the click, so that the browser lets it open.
      const tab = window.open('', '_blank');
      enqueue(async () => {
        const html = await ask('keldo_chance_report', [], []);
        page.lastReport = html;
        const url = URL.createObjectURL(new Blob([html], {type: 'text/html'}));
        if (tab) tab.location = url;
      });
    });
    buttons[5].addEventListener('click', openCheckDialog);
    buttons[7].addEventListener('click', openCardDialog);
    buttons[8].addEventListener('click', openTicketsDialog);
    buttons[9].addEventListener('click', openGameDialog);
    buttons[6].addEventListener('click', openUpdateDialog);
    undoButton.addEventListener('click', () => enqueue(undoReplacement, true));
    // A file dropped anywhere on the page: a CSV file is imported, any other is a store file.
    document.addEventListener('dragover', event => {
      event.preventDefault();
      document.body.classList.add('dragging');
    });
    document.addEventListener('dragleave', () => document.body.classList.remove('dragging'));
    document.addEventListener('drop', event => {
      event.preventDefault();
      document.body.classList.remove('dragging');
      const file = event.dataTransfer.files[0];
      if (!file || ended) return;
      if (/\.(csv|txt)$/i.test(file.name)) importCsv(file); else loadStore(file);
    });
    buttons.forEach(button => { button.disabled = false; });
    importInput.disabled = false;
  }

  // The number picker of Check Numbers and Add Ticket: the ticket is the field's numbers; a click
  // on a number adds or takes it away, and a picked number stays pressed.
  function numberPicker(field, grid) {
    function numbers() {
      const picked = [];
      for (const word of field.value.split(/[\s,-]+/)) {
        const n = Number(word);
        if (word !== '' && Number.isInteger(n) && n >= 1 && n <= 70 && !picked.includes(n)) {
          picked.push(n);
        }
      }
      return picked.sort((a, b) => a - b);
    }
    function show() {
      const picked = numbers();
      for (const button of grid.children) {
        button.setAttribute('aria-pressed', String(picked.includes(Number(button.textContent))));
      }
    }
    for (let n = 1; n <= 70; n++) {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = String(n);
      button.addEventListener('click', () => {
        const picked = numbers();
        const at = picked.indexOf(n);
        if (at >= 0) picked.splice(at, 1); else picked.push(n);
        field.value = picked.sort((a, b) => a - b).join(' ');
        show();
      });
      grid.appendChild(button);
    }
    field.addEventListener('input', show);
    return show;
  }

  const checkDialog = byId('check-dialog');
  const checkField = byId('check-field');
  const checkProblem = byId('check-problem');
  const showPicked = numberPicker(checkField, byId('check-grid'));
  checkField.addEventListener('keydown', event => {
    if (event.key === 'Enter') { event.preventDefault(); runCheck(); }
  });
  byId('check-cancel').addEventListener('click', () => checkDialog.close());
  byId('check-run').addEventListener('click', runCheck);
  // Next Ticket keeps the field's numbers for the check and empties it for another ticket; the
  // kept ones are checked with it, in the order given.
  const checkKept = byId('check-kept');
  const checkPaysLine = byId('check-pays-line');
  const checkPaysFile = byId('check-pays-file');
  let keptTickets = [];
  function showKept() {
    checkKept.textContent = keptTickets.length === 0
        ? 'Next Ticket checks another ticket too.'
        : 'Checked too: ' + keptTickets.join('; ');
  }
  byId('check-next').addEventListener('click', () => {
    if (checkField.value.trim() === '') {
      checkProblem.textContent = 'Type or pick the numbers of a ticket first.';
      return;
    }
    keptTickets.push(checkField.value.trim());
    checkField.value = '';
    checkProblem.textContent = '';
    showPicked();
    showKept();
    checkField.focus();
  });
  // The pay table is the game's, kept with the tickets in this browser, as My Tickets keeps it.
  function showPayTableLine() {
    checkPaysLine.textContent = program.UTF8ToString(program._keldo_pay_table_line());
  }
  checkPaysFile.addEventListener('change', async () => {
    const file = checkPaysFile.files[0];
    checkPaysFile.value = '';
    if (!file) return;
    const bytes = new Uint8Array(await file.slice(0, kCsvReadLimit).arrayBuffer());
    enqueue(async () => {
      const kept = JSON.parse(await withBytes(bytes, at => ask(
          'keldo_keep_pay_table', ['string', 'number', 'number'], [file.name, at, bytes.length])));
      checkProblem.textContent = kept.ok
          ? 'The pay table of ' + file.name + ' is kept with your tickets in this browser.'
          : 'The pay table was not kept: ' + kept.problem + '.';
      showPayTableLine();
    });
  });
  function openCheckDialog() {
    checkProblem.textContent = '';
    keptTickets = [];
    showKept();
    enqueue(showPayTableLine);
    showPicked();
    checkDialog.showModal();
    checkField.focus();
  }
  function runCheck() {
    // The tab is opened at the click, so that the browser lets it open.
    const tab = window.open('', '_blank');
    const tickets = [...keptTickets, checkField.value].join('\n');
    const fields = ['check-stake', 'check-from', 'check-to'].map(id => byId(id).value);
    enqueue(async () => {
      const outcome = JSON.parse(await ask('keldo_check_numbers',
                                           ['string', 'string', 'string', 'string'],
                                           [tickets, ...fields]));
      if (!outcome.ok) {
        if (tab) tab.close();
        checkProblem.textContent = 'These numbers cannot be checked: ' + outcome.text + '.';
        return;
      }
      page.lastCheck = outcome.text;
      checkDialog.close();
      const url = URL.createObjectURL(new Blob([outcome.text], {type: 'text/html'}));
      if (tab) tab.location = url;
    });
  }

  // My Tickets: the window's dialog on the page, through the same tickets action, the ledger
  // kept beside the store in the browser's storage.
  const ticketsDialog = byId('tickets-dialog');
  const ticketsList = byId('tickets-list');
  const ticketsProblem = byId('tickets-problem');
  const ticketDialog = byId('ticket-dialog');
  const ticketField = byId('ticket-field');
  const ticketProblem = byId('ticket-problem');
  const showTicketPicked = numberPicker(ticketField, byId('ticket-grid'));

  // What became of the last change, in the dialog's own line: done, or why not.
  function tell(text, done) {
    ticketsProblem.textContent = text;
    ticketsProblem.classList.toggle('told', done);
  }

  // Shows the ledger as the program lists it, the line at `selected` selected.
  async function refreshTickets(selected) {
    const view = JSON.parse(await ask('keldo_tickets_view', [], []));
    ticketsList.replaceChildren(...view.lines.map((line, i) => {
      const option = document.createElement('option');
      // The list keeps the window's spacing, which HTML would fold.
      option.textContent = line.replace(/ /g, '\u00a0');
      option.value = String(view.ids[i]);
      return option;
    }));
    if (view.lines.length > 0) {
      ticketsList.selectedIndex = Math.max(0, Math.min(selected, view.lines.length - 1));
    }
    byId('tickets-total').textContent = view.total;
    page.ticketsView = view;
  }
  function openTicketsDialog() {
    tell('', false);
    enqueue(() => refreshTickets(0));
    ticketsDialog.showModal();
    ticketsList.focus();
  }
  function openAddTicket() {
    ticketProblem.textContent = '';
    enqueue(async () => {
      const defaults = JSON.parse(await ask('keldo_ticket_defaults', [], []));
      ticketField.value = defaults.numbers;
      byId('ticket-first').value = defaults.first_day;
      byId('ticket-draws').value = '1';
      byId('ticket-stake').value = '1';
      showTicketPicked();
      ticketDialog.showModal();
      ticketField.focus();
    });
  }
  function addTicket() {
    const fields = [ticketField, ...['ticket-first', 'ticket-draws', 'ticket-stake'].map(byId)]
        .map(field => field.value);
    enqueue(async () => {
      const added = JSON.parse(await ask('keldo_add_ticket',
                                         ['string', 'string', 'string', 'string'], fields));
      if (!added.ok) {
        ticketProblem.textContent = 'This ticket cannot be kept: ' + added.problem + '.';
        return;
      }
      ticketDialog.close();
      tell(added.summary, true);
      await refreshTickets(Infinity);
      ticketsList.focus();
    });
  }
  function removeTicket() {
    const at = ticketsList.selectedIndex;
    if (at < 0) return;
    const id = Number(ticketsList.options[at].value);
    enqueue(async () => {
      const removed = JSON.parse(await ask('keldo_remove_ticket', ['number'], [id]));
      tell(removed.ok ? removed.summary : removed.problem + '.', removed.ok);
      await refreshTickets(at);
    });
  }
  function showTicketsPage() {
    // The tab is opened at the click, so that the browser lets it open.
    const tab = window.open('', '_blank');
    enqueue(async () => {
      const outcome = JSON.parse(await ask('keldo_tickets_page', [], []));
      if (!outcome.ok) {
        if (tab) tab.close();
        tell(outcome.text + '.', false);
        return;
      }
      page.lastTickets = outcome.text;
      const url = URL.createObjectURL(new Blob([outcome.text], {type: 'text/html'}));
      if (tab) tab.location = url;
    });
  }
  byId('tickets-add').addEventListener('click', openAddTicket);
  byId('tickets-remove').addEventListener('click', removeTicket);
  byId('tickets-page').addEventListener('click', showTicketsPage);
  byId('tickets-close').addEventListener('click', () => ticketsDialog.close());
  byId('tickets-pays-file').addEventListener('change', async () => {
    const input = byId('tickets-pays-file');
    const file = input.files[0];
    input.value = '';
    if (!file) return;
    const bytes = new Uint8Array(await file.slice(0, kCsvReadLimit).arrayBuffer());
    enqueue(async () => {
      const kept = JSON.parse(await withBytes(bytes, at => ask(
          'keldo_keep_pay_table', ['string', 'number', 'number'], [file.name, at, bytes.length])));
      tell(kept.ok ? 'The pay table of ' + file.name + ' is kept with your tickets in this browser.'
                   : 'The pay table was not kept: ' + kept.problem + '.', kept.ok);
      await refreshTickets(ticketsList.selectedIndex);
    });
  });
  byId('ticket-run').addEventListener('click', addTicket);
  byId('ticket-cancel').addEventListener('click', () => ticketDialog.close());
  ticketField.addEventListener('keydown', event => {
    if (event.key === 'Enter') { event.preventDefault(); addTicket(); }
  });

  // Update Results: the browser's own fetch of the game's results address, whose bytes then go
  // through the same import as a chosen file's. The address is kept in this browser for the
  // next update.
  const kAddressKey = 'keldo-analyzer.results-address';
  const kFetchLimitBytes = 50 << 20;
  const kFetchSeconds = 30;
  const updateDialog = byId('update-dialog');
  const updateAddress = byId('update-address');
  const updateProblem = byId('update-problem');
  const updateFetch = byId('update-fetch');
  let fetching = null;  // the AbortController of the fetch under way

  // The address as messages show it: scheme, host and path, never a query that may hold a key.
  function shownAddress(url) { return url.protocol + '//' + url.host + url.pathname; }

  // The address to fetch, or why not, in the words of the program's own import.
  function readAddress(text) {
    let url;
    try {
      url = new URL(text.trim());
    } catch (error) {
      return {problem: '"' + text.trim() + '" is not a web address: give one such as ' +
                       'https://example.org/results.csv'};
    }
    const scheme = url.protocol.replace(/:$/, '');
    if (scheme !== 'https' && scheme !== 'http') {
      return {problem: 'addresses starting with ' + scheme + ':// are not fetched: give an ' +
                       'https:// (or http://) address of a CSV file'};
    }
    if (url.username !== '' || url.password !== '') {
      return {problem: 'the address holds a user name or a password (before an @): give it ' +
                       'without them; the program never sends, keeps or shows a password'};
    }
    return {url};
  }

  // The body, at most kFetchLimitBytes, or a problem in plain words.
  async function fetchResults(url, signal) {
    let response;
    try {
      response = await fetch(url, {signal, redirect: 'follow', credentials: 'omit'});
    } catch (error) {
      if (signal.aborted) {
        return {problem: signal.reason === 'cancelled' ? 'the fetch was cancelled'
                                                       : 'no answer within ' + kFetchSeconds + ' s'};
      }
      return {problem: 'the server of ' + url.hostname + ' does not let this page fetch its ' +
                       'files (or cannot be reached); download the file in the browser and ' +
                       'import it with "Import a CSV file..." instead'};
    }
    if (!response.ok) {
      return {problem: 'the server answered ' + response.status +
                       (response.statusText ? ' ' + response.statusText : '')};
    }
    const reader = response.body.getReader();
    const parts = [];
    let size = 0;
    for (;;) {
      let part;
      try {
        part = await reader.read();
      } catch (error) {
        return {problem: signal.aborted ? 'the file did not come whole within ' + kFetchSeconds +
                                              ' s'
                                        : 'the server stopped before the file was whole'};
      }
      if (part.done) break;
      size += part.value.length;
      if (size > kFetchLimitBytes) {
        reader.cancel();
        return {problem: 'the file is larger than 50 MB, more than any history of draws'};
      }
      parts.push(part.value);
    }
    const bytes = new Uint8Array(size);
    let at = 0;
    for (const part of parts) { bytes.set(part, at); at += part.length; }
    const type = (response.headers.get('content-type') || '').toLowerCase();
    let first = 0;
    if (bytes[0] === 0xef && bytes[1] === 0xbb && bytes[2] === 0xbf) first = 3;
    while (first < bytes.length && ' \t\r\n'.includes(String.fromCharCode(bytes[first]))) first++;
    if (type.startsWith('text/html') || type.startsWith('application/xhtml') ||
        bytes[first] === 0x3c) {
      return {problem: 'this is an HTML page, not a CSV file'};
    }
    return {bytes};
  }

  function openUpdateDialog() {
    updateProblem.textContent = '';
    updateAddress.value = localStorage.getItem(kAddressKey) || '';
    updateFetch.disabled = false;
    updateDialog.showModal();
    updateAddress.focus();
  }

  async function runUpdate() {
    const {url, problem} = readAddress(updateAddress.value);
    if (problem) {
      updateProblem.textContent = problem[0].toUpperCase() + problem.slice(1) + '.';
      return;
    }
    updateFetch.disabled = true;
    updateProblem.textContent = 'Fetching ' + shownAddress(url) + '...';
    fetching = new AbortController();
    const timer = setTimeout(() => fetching.abort('timeout'), kFetchSeconds * 1000);
    const fetched = await fetchResults(url, fetching.signal);
    clearTimeout(timer);
    fetching = null;
    updateFetch.disabled = false;
    if (fetched.problem) {
      updateProblem.textContent = 'Cannot fetch ' + shownAddress(url) + ': ' + fetched.problem +
                                  '.\nNothing was imported: the store is as it was.';
      return;
    }
    localStorage.setItem(kAddressKey, url.href);
    updateDialog.close();
    importCsv(new File([fetched.bytes], shownAddress(url), {type: 'text/csv'}));
  }

  updateAddress.addEventListener('keydown', event => {
    if (event.key === 'Enter') { event.preventDefault(); runUpdate(); }
  });
  updateFetch.addEventListener('click', runUpdate);
  byId('update-cancel').addEventListener('click', () => {
    if (fetching) fetching.abort('cancelled'); else updateDialog.close();
  });

  // Number Card: the number's field; Show Card opens the page of card N --html in a new tab.
  const cardDialog = byId('card-dialog');
  const cardField = byId('card-field');
  const cardProblem = byId('card-problem');
  cardField.addEventListener('keydown', event => {
    if (event.key === 'Enter') { event.preventDefault(); runCard(); }
  });
  byId('card-cancel').addEventListener('click', () => cardDialog.close());
  byId('card-run').addEventListener('click', runCard);
  function openCardDialog() {
    cardProblem.textContent = '';
    cardDialog.showModal();
    cardField.focus();
    cardField.select();
  }
  function runCard() {
    // The tab is opened at the click, so that the browser lets it open.
    const tab = window.open('', '_blank');
    const number = cardField.value;
    enqueue(async () => {
      const outcome = JSON.parse(await ask('keldo_number_card', ['string'], [number]));
      if (!outcome.ok) {
        if (tab) tab.close();
        cardProblem.textContent = 'There is no card to show: ' + outcome.text + '.';
        return;
      }
      page.lastCard = outcome.text;
      cardDialog.close();
      const url = URL.createObjectURL(new Blob([outcome.text], {type: 'text/html'}));
      if (tab) tab.location = url;
    });
  }

  // Game: the games kept in this browser, the built-in one first, as the window's Game... lists
  // them; Show asks the program to show the chosen one, by the same choice.
  const gameDialog = byId('game-dialog');
  const gameList = byId('game-list');
  const gameProblem = byId('game-problem');
  byId('game-cancel').addEventListener('click', () => gameDialog.close());
  byId('game-run').addEventListener('click', runGame);
  gameList.addEventListener('dblclick', runGame);
  gameList.addEventListener('keydown', event => {
    if (event.key === 'Enter') { event.preventDefault(); runGame(); }
  });
  function openGameDialog() {
    enqueue(() => {
      const games = JSON.parse(program.ccall('keldo_games', 'string', [], []));
      const names = games.names.split('\n');
      gameList.replaceChildren(...games.lines.split('\n').map((line, i) => {
        const option = document.createElement('option');
        option.value = names[i];
        option.textContent = line;
        return option;
      }));
      gameList.selectedIndex = games.shown;
      gameProblem.textContent = '';
      gameDialog.showModal();
      gameList.focus();
    });
  }
  function runGame() {
    const name = gameList.value;
    enqueue(async () => {
      const outcome = JSON.parse(await ask('keldo_choose_game', ['string'], [name]));
      if (!outcome.ok) {
        gameProblem.textContent = outcome.text;
        return;
      }
      gameDialog.close();
      say('The page shows ' + outcome.text);
    });
  }

  // Help, and F1, in each of the page's dialogs show the command's help from the program's own
  // table of them, as its dialogs on the canvas do, over the dialog, which stays open.
  const helpDialog = byId('help-dialog');
  function showHelp(topic) {
    enqueue(() => {
      const text = program.ccall('keldo_command_help', 'string', ['string'], [topic]);
      byId('help-title').textContent = topic + ' Help';
      byId('help-text').replaceChildren(...text.split('\n\n').map(paragraph => {
        const shown = document.createElement('p');
        shown.textContent = paragraph;
        return shown;
      }));
      helpDialog.showModal();
      byId('help-ok').focus();
    });
  }
  byId('help-ok').addEventListener('click', () => helpDialog.close());
  for (const [dialog, help, topic] of [[importDialog, 'import-help', 'Import Draws'],
                                       [checkDialog, 'check-help', 'Check Numbers'],
                                       [updateDialog, 'update-help', 'Update Results'],
                                       [cardDialog, 'card-help', 'Number Card'],
                                       [ticketsDialog, 'tickets-help', 'My Tickets'],
                                       [ticketDialog, 'ticket-help', 'My Tickets'],
                                       [gameDialog, 'game-help', 'Game']]) {
    byId(help).addEventListener('click', () => showHelp(topic));
    dialog.addEventListener('keydown', event => {
      if (event.key !== 'F1') return;
      event.preventDefault();
      showHelp(topic);
    });
  }

  function loadRuntime() {
    return new Promise((resolve, reject) => {
      window.Module = {
        onRuntimeInitialized: () => resolve(window.Module),
        print: text => console.log(text),
        printErr: text => console.warn(text),
      };
      const script = document.createElement('script');
      script.src = 'keldo-analyzer.js';
      script.onerror = () => reject(new Error('could not load keldo-analyzer.js'));
      document.body.appendChild(script);
    });
  }

  // The data folder lives in the browser's storage and is read in before the program starts.
  function mountDataFolder() {
    const fs = program.FS;
    fs.mkdir('/data');
    fs.mkdir(kDataFolder);
    fs.mount(program.IDBFS, {}, kDataFolder);
    return new Promise((resolve, reject) => fs.syncfs(true, error => {
      if (error) reject(new Error('the browser storage could not be read: ' + error));
      else resolve();
    }));
  }

  async function start() {
    fitCanvas();
    program = await loadRuntime();
    page.marks.runtimeReadyMs = performance.now();
    await mountDataFolder();
    page.marks.storageReadMs = performance.now();
    const seed = parseInt(params.get('seed'), 10);
    const hasSeed = Number.isInteger(seed) && seed >= 0;
    program.ccall('keldo_start', null, ['number', 'number'], [hasSeed ? 1 : 0, hasSeed ? seed : 0]);
    paint();
    showHistory();
    // A damaged store is said beside the picture too: what is wrong, in the words of the box.
    say(program.UTF8ToString(program._keldo_start_warning()).split('\n\n')[0]);
    listen();
    wireButtons();
    canvas.focus();
    page.started = true;
  }

  function refuse() {
    page.refused = true;
    canvas.hidden = true;
    say('Keldo Analyzer is already open in another tab of this browser. Close it there, then ' +
        'reload this page.');
  }

  // One program per browser profile: the tab that holds the lock keeps it until it closes.
  if (!navigator.locks) {
    enqueue(start);
  } else {
    navigator.locks.request(kLockName, {ifAvailable: true}, lock => {
      if (lock === null) {
        refuse();
        return undefined;
      }
      enqueue(start);
      return new Promise(() => {});
    });
  }
})();
