// The web page in a real browser (Debian's chromium through playwright-core), against the
// native program: every input sequence of sequences.json must leave the page's canvas equal,
// pixel for pixel, to the native script's `shot` of the same sequence. Then the page's own
// promises: a saved draw, an import, a loaded store and Undo survive a reload, a damaged store loaded through the page is refused
// and changes nothing, a second tab is refused, and nothing is written to the console as an
// error.
//
//   node tests/web/web_test.mjs SITE_DIR NATIVE_BINARY
import {execFileSync, spawn} from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const {chromium} = await import(path.join(here, '../node/node_modules/playwright-core/index.mjs'));

const [site, nativeBinary] = process.argv.slice(2).map(arg => path.resolve(arg));
if (!site || !nativeBinary) {
  console.error('usage: node web_test.mjs SITE_DIR NATIVE_BINARY');
  process.exit(2);
}
const table = JSON.parse(fs.readFileSync(path.join(here, 'sequences.json'), 'utf8'));
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'keldo-web-test-'));
const kSeed = 1;

// The script key names and the page's names of the same keys.
const kPageKeys = {
  Enter: 'Enter', Escape: 'Escape', Tab: 'Tab', Space: 'Space', Left: 'ArrowLeft',
  Right: 'ArrowRight', Up: 'ArrowUp', Down: 'ArrowDown', F1: 'F1', F10: 'F10', Alt: 'Alt',
  'Shift+Tab': 'Shift+Tab', Delete: 'Delete',
};

let failures = 0;
function check(ok, what, detail = '') {
  console.log((ok ? 'ok   ' : 'FAIL ') + what + (ok || !detail ? '' : '\n     ' + detail));
  if (!ok) failures++;
}

// Serves the site as `make serve` does: Python's http.server on 127.0.0.1, on a free port.
async function serve(folder) {
  const port = await new Promise(resolve => {
    const probe = net.createServer().listen(0, '127.0.0.1', () => {
      const {port} = probe.address();
      probe.close(() => resolve(port));
    });
  });
  const server = spawn('python3', ['-m', 'http.server', '--bind', '127.0.0.1', '--directory',
                                   folder, String(port)], {stdio: 'ignore'});
  const base = `http://127.0.0.1:${port}`;
  for (let tries = 0; tries < 100; tries++) {
    const up = await new Promise(resolve => {
      http.get(base + '/index.html', response => {
        response.resume();
        resolve(response.statusCode === 200);
      }).on('error', () => resolve(false));
    });
    if (up) return {server, base};
    await new Promise(resolve => setTimeout(resolve, 100));
  }
  server.kill();
  throw new Error('python3 -m http.server did not start');
}

function scriptLines(steps) {
  return steps.map(step => {
    if (step.click) return `mouse ${step.click[0]} ${step.click[1]}`;
    if (step.client) return `click ${step.client[0]} ${step.client[1]}`;
    if (step.drag) return `drag ${step.drag.join(' ')}`;
    if (step.key) return `key ${step.key}`;
    throw new Error('unknown step ' + JSON.stringify(step));
  });
}

// Runs the steps in the native program with an empty data folder; returns the folder it ran in
// (its pictures, its data folder, and what it printed as state.json).
function runNative(name, steps, outputs) {
  const folder = fs.mkdtempSync(path.join(scratch, 'native-'));
  const script = path.join(folder, 'script.txt');
  fs.writeFileSync(script, [...scriptLines(steps), ...outputs].join('\n') + '\n');
  const out = execFileSync(nativeBinary, ['--script', script, '--seed', String(kSeed)], {
    cwd: folder,
    env: {...process.env, XDG_DATA_HOME: path.join(folder, 'data')},
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  fs.writeFileSync(path.join(folder, 'state.json'), out);
  return folder;
}

// The steps with client points turned into desktop points: the native program, run up to each
// such step, says where the front window's client area then is.
function inDesktopPoints(steps) {
  return steps.map((step, i) => {
    if (!step.client) return step;
    const folder = runNative('where', steps.slice(0, i), ['state']);
    const state = JSON.parse(fs.readFileSync(path.join(folder, 'state.json'), 'utf8'));
    const [left, top] = state.windows[state.windows.length - 1].client;
    return {click: [left + step.client[0], top + step.client[1]]};
  });
}

async function openPage(context, base) {
  const page = await context.newPage();
  await page.goto(`${base}/index.html?scale=1&seed=${kSeed}`);
  await page.waitForFunction(() => window.keldoPage && (window.keldoPage.started ||
                                                        window.keldoPage.refused));
  return page;
}

async function idle(page) { await page.evaluate(() => window.keldoPage.idle()); }

// Waits for the import dialog, presses one of its buttons and gives back the summary it showed.
async function answerImport(page, button) {
  await page.waitForSelector('#import-dialog[open]');
  const summary = await page.locator('#import-summary').textContent();
  await page.click('#' + button);
  return summary;
}

async function runInPage(page, steps) {
  const box = await page.locator('#screen').boundingBox();
  const at = (x, y) => [box.x + x + 0.5, box.y + y + 0.5];
  for (const step of steps) {
    if (step.click) {
      await page.mouse.click(...at(...step.click));
    } else if (step.drag) {
      const [x1, y1, x2, y2] = step.drag;
      await page.mouse.move(...at(x1, y1));
      await page.mouse.down();
      await page.mouse.move(...at(x2, y2));
      await page.mouse.up();
    } else if (step.key) {
      await page.keyboard.press(kPageKeys[step.key]);
    }
    await idle(page);
  }
}

// Compares the canvas with a PNG, decoded by the browser itself; returns null when equal.
async function compareCanvas(page, pngFile) {
  const png = fs.readFileSync(pngFile).toString('base64');
  return page.evaluate(async png => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + png;
    await image.decode();
    const canvas = document.getElementById('screen');
    if (image.width !== canvas.width || image.height !== canvas.height) {
      return `sizes differ: ${canvas.width}x${canvas.height} against ${image.width}x${image.height}`;
    }
    const scratch = document.createElement('canvas');
    scratch.width = image.width;
    scratch.height = image.height;
    const context = scratch.getContext('2d');
    context.drawImage(image, 0, 0);
    const want = context.getImageData(0, 0, image.width, image.height).data;
    const have = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let differ = 0;
    let first = null;
    for (let i = 0; i < want.length; i += 4) {
      if (want[i] !== have[i] || want[i + 1] !== have[i + 1] || want[i + 2] !== have[i + 2]) {
        if (first === null) first = [(i / 4) % canvas.width, Math.floor(i / 4 / canvas.width)];
        differ++;
      }
    }
    return differ === 0 ? null : `${differ} pixels differ, the first at (${first})`;
  }, png);
}

async function download(page, buttonId) {
  const [file] = await Promise.all([page.waitForEvent('download'), page.click('#' + buttonId)]);
  return fs.readFileSync(await file.path());
}

const browser = await chromium.launch({executablePath: execFileSync('sh', ['-c', 'command -v chromium']).toString().trim()});
const {server, base} = await serve(site);
const consoleErrors = [];
async function freshContext() {
  const context = await browser.newContext({viewport: {width: 1000, height: 620}, acceptDownloads: true});
  context.on('page', page => {
    page.on('console', message => {
      if (message.type() === 'error') consoleErrors.push(message.text());
    });
    page.on('pageerror', error => consoleErrors.push(String(error)));
  });
  return context;
}

try {
  let startPicture = null;
  for (const sequence of table.sequences) {
    const native = runNative(sequence.name, sequence.steps, ['shot shot.png']);
    const picture = fs.readFileSync(path.join(native, 'shot.png'));
    if (startPicture === null) {
      startPicture = picture;
    } else if (picture.equals(startPicture) !== Boolean(sequence.same_as_start)) {
      check(false, 'the sequence changes the picture as the table says: ' + sequence.name);
    }
    const context = await freshContext();
    const page = await openPage(context, base);
    await runInPage(page, inDesktopPoints(sequence.steps));
    const difference = await compareCanvas(page, path.join(native, 'shot.png'));
    check(difference === null, 'same pixels as the native program: ' + sequence.name, difference);
    await context.close();
  }

  {
    const context = await freshContext();
    let page = await openPage(context, base);
    const shipped = await download(page, 'download-store');
    await runInPage(page, table.save_new_draw);
    // Once the save has been handled, before anything else happens, the browser's storage holds it.
    const stored = await page.evaluate(() => new Promise(resolve => {
      const request = indexedDB.open('/data/keldo-analyzer');
      request.onerror = () => resolve(-1);
      request.onsuccess = () => {
        const get = request.result.transaction('FILE_DATA').objectStore('FILE_DATA')
                        .get('/data/keldo-analyzer/draws.img');
        get.onsuccess = () => resolve(get.result ? get.result.contents.length : 0);
        get.onerror = () => resolve(-1);
      };
    }));
    check(stored === shipped.length + 20, 'a save is in the browser\'s storage as soon as it is reported',
          `${stored} bytes stored`);
    await page.reload();
    await page.waitForFunction(() => window.keldoPage && window.keldoPage.started);
    const saved = await download(page, 'download-store');
    const native = runNative('save', table.save_new_draw, ['shot shot.png']);
    const nativeStore = fs.readFileSync(path.join(native, 'data', 'keldo-analyzer', 'draws.img'));
    check(saved.length === shipped.length + 20 && saved.equals(nativeStore),
          'a saved draw is there after a reload, in the same store file as the native program saves',
          `${shipped.length} bytes before, ${saved.length} after, native ${nativeStore.length}`);

    // The same file with one number past 70 in the newest draw's row.
    const damaged = Buffer.from(saved);
    damaged[20 * (damaged[0] || 0) + 3] = 71;
    const before = await page.evaluate(() => document.getElementById('screen').toDataURL());
    await page.setInputFiles('#store-file', {name: 'damaged.img', mimeType: 'application/octet-stream', buffer: damaged});
    await page.waitForFunction(b => document.getElementById('screen').toDataURL() !== b, before);
    await idle(page);
    const refusal = await page.evaluate(() => document.getElementById('screen').toDataURL());
    await page.keyboard.press('Enter');
    await idle(page);
    const after = await page.evaluate(() => document.getElementById('screen').toDataURL());
    const kept = await download(page, 'download-store');
    check(refusal !== before && after === before && kept.equals(saved),
          'a damaged store loaded through the page is refused in a message box and nothing is lost');
    fs.writeFileSync(path.join(scratch, 'refusal.png'), Buffer.from(refusal.split(',')[1], 'base64'));

    // A file far larger than any store is refused as such, without the page reading it whole.
    await page.setInputFiles('#store-file', {name: 'film.mp4', mimeType: 'video/mp4',
                                             buffer: Buffer.alloc(40 * 1024 * 1024, 7)});
    await page.waitForFunction(b => document.getElementById('screen').toDataURL() !== b, before);
    await idle(page);
    const tooLarge = await page.evaluate(() => document.getElementById('screen').toDataURL());
    fs.writeFileSync(path.join(scratch, 'too-large.png'), Buffer.from(tooLarge.split(',')[1], 'base64'));
    await page.keyboard.press('Enter');
    await idle(page);
    check(await page.evaluate(() => document.getElementById('screen').toDataURL()) === before &&
              (await download(page, 'download-store')).equals(saved),
          'a file far larger than any store is refused and nothing is lost');

    const pictureFile = path.join(scratch, 'picture.png');
    fs.writeFileSync(pictureFile, await download(page, 'save-picture'));
    const pictureDifference = await compareCanvas(page, pictureFile);
    check(pictureDifference === null, 'the saved picture is the screen, pixel for pixel',
          pictureDifference);

    const second = await context.newPage();
    await second.goto(`${base}/index.html`);
    await second.waitForFunction(() => window.keldoPage && (window.keldoPage.started || window.keldoPage.refused));
    const text = await second.locator('#status').textContent();
    check(await second.evaluate(() => window.keldoPage.refused) && /another tab/.test(text),
          'a second tab is refused with a message', text);
    await context.close();
  }
  {
    // Import, the report, replacing with a question, Undo and a file that is no store.
    const context = await freshContext();
    const page = await openPage(context, base);
    const questions = [];
    page.on('dialog', dialog => {
      questions.push(dialog.message());
      dialog.accept();
    });
    const native = fs.mkdtempSync(path.join(scratch, 'import-'));
    const nativeEnv = {...process.env, XDG_DATA_HOME: path.join(native, 'data')};
    const csv = execFileSync(nativeBinary, ['export', '-'], {env: nativeEnv}).toString() +
        '1996-12-29,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20\n';
    fs.writeFileSync(path.join(native, 'new.csv'), csv);
    execFileSync(nativeBinary, ['import', path.join(native, 'new.csv')], {env: nativeEnv});
    fs.writeFileSync(path.join(native, 'script.txt'), 'shot shot.png\n');
    execFileSync(nativeBinary, ['--script', 'script.txt', '--seed', String(kSeed)],
                 {cwd: native, env: nativeEnv});
    const shipped = await download(page, 'download-store');
    const spanBefore = await page.locator('#history').textContent();

    await page.setInputFiles('#import-csv', {name: 'new.csv', mimeType: 'text/csv',
                                             buffer: Buffer.from(csv)});
    const previewed = await answerImport(page, 'import-run');
    await page.waitForFunction(() => window.keldoPage.undoKept);
    await idle(page);
    const spanAfter = await page.locator('#history').textContent();
    check(spanBefore === '420 draws, Sunday November 5, 1995 to Saturday December 28, 1996' &&
              spanAfter === '421 draws, Sunday November 5, 1995 to Sunday December 29, 1996',
          'the header names the draws in use and follows the import at once',
          spanBefore + ' | ' + spanAfter);
    const imported = await download(page, 'download-store');
    const importDifference = await compareCanvas(page, path.join(native, 'shot.png'));
    check(/Will add 1 draw,/.test(previewed) && importDifference === null &&
              imported.equals(fs.readFileSync(path.join(native, 'data', 'keldo-analyzer', 'draws.img'))),
          'a CSV imported through #import-csv asks first, then shows and stores what the native import does',
          previewed + ' ' + importDifference);

    const [tab] = await Promise.all([context.waitForEvent('page'), page.click('#chance-report')]);
    await page.waitForFunction(() => window.keldoPage.lastReport);
    const report = await page.evaluate(() => window.keldoPage.lastReport);
    execFileSync(nativeBinary, ['report', '--seed', String(kSeed), '--html',
                                path.join(native, 'report.html')], {env: nativeEnv});
    check(report === fs.readFileSync(path.join(native, 'report.html'), 'utf8'),
          'the report of #chance-report is the command\'s page, in a new tab');
    await tab.close();

    // Check numbers: two typed, one picked on the grid, a bad one refused in the dialog.
    await page.click('#check-numbers');
    await page.fill('#check-field', '3 17 0');
    await page.click('#check-run');
    await page.waitForFunction(() => document.getElementById('check-problem').textContent !== '');
    check(/0 is not a number of the game/.test(await page.locator('#check-problem').textContent()),
          'Check Numbers says why a ticket with 0 cannot be checked');
    await page.fill('#check-field', '3 17');
    await page.click('#check-grid button:nth-child(22)');
    check(await page.inputValue('#check-field') === '3 17 22' &&
          await page.getAttribute('#check-grid button:nth-child(22)', 'aria-pressed') === 'true',
          'a number picked on the grid joins the field and stays pressed');
    const [checkTab] = await Promise.all([context.waitForEvent('page'), page.click('#check-run')]);
    await page.waitForFunction(() => window.keldoPage.lastCheck);
    const checked = await page.evaluate(() => window.keldoPage.lastCheck);
    execFileSync(nativeBinary, ['check', '3', '17', '22', '--html', path.join(native, 'check.html')],
                 {env: nativeEnv});
    check(checked === fs.readFileSync(path.join(native, 'check.html'), 'utf8'),
          'Check Numbers gives the page of check --html for the same numbers, in a new tab');
    await checkTab.close();

    // The pay table kept with the tickets, a stake, a first day and a second ticket by Next
    // Ticket: the page of check with the same tickets, pay table, stake and span, money and all.
    const pays = 'spots,hits,payout\n3,2,2\n3,3,20\n2,2,10\n2,1,1\n';
    fs.writeFileSync(path.join(native, 'pays.csv'), pays);
    fs.writeFileSync(path.join(native, 'tickets.txt'), '3 17 22\n5 8\n');
    await page.click('#check-numbers');
    const unpriced = await page.locator('#check-pays-line').textContent();
    await page.setInputFiles('#check-pays-file', {name: 'pays.csv', mimeType: 'text/csv',
                                                  buffer: Buffer.from(pays)});
    await page.waitForFunction(() => /kept with your tickets/.test(
        document.getElementById('check-problem').textContent));
    const priced = await page.locator('#check-pays-line').textContent();
    await page.fill('#check-field', '3 17 22');
    await page.click('#check-next');
    await page.fill('#check-field', '5 8');
    await page.fill('#check-stake', '2');
    await page.fill('#check-from', '1996-01-01');
    const kept = await page.locator('#check-kept').textContent();
    const [pricedTab] = await Promise.all([context.waitForEvent('page'), page.click('#check-run')]);
    await page.waitForFunction(previous => window.keldoPage.lastCheck !== previous, checked);
    execFileSync(nativeBinary, ['check', '--tickets', path.join(native, 'tickets.txt'), '--pays',
                                path.join(native, 'pays.csv'), '--stake', '2', '--from',
                                '1996-01-01', '--html', path.join(native, 'priced.html')],
                 {env: nativeEnv});
    const byCommand = fs.readFileSync(path.join(native, 'priced.html'), 'utf8')
        .replace(' (line 1)', '').replace(' (line 2)', '');
    const pricedPage = await page.evaluate(() => window.keldoPage.lastCheck);
    check(/No pay table is kept/.test(unpriced) && /Priced by the pay table/.test(priced) &&
              kept === 'Checked too: 3 17 22' && pricedPage === byCommand &&
              /With this pay table you staked/.test(pricedPage),
          'Check Numbers keeps the pay table and checks two tickets at a stake over a span, as check does',
          [unpriced, priced, kept].join(' | '));
    await pricedTab.close();

    // My Tickets: the window's dialog on the page, through the same action: a bad ticket is
    // refused, a ticket added (from the next draw's day) is listed as the window lists it and
    // stays after a reload, Show Page is the page of tickets --html, Remove takes it away.
    const ticketsView = () => page.evaluate(() => window.keldoPage.ticketsView);
    await page.click('#my-tickets');
    await page.waitForFunction(() => window.keldoPage.ticketsView);
    const empty = await ticketsView();
    await page.click('#tickets-add');
    await page.waitForFunction(() => document.getElementById('ticket-dialog').open);
    const firstDay = await page.inputValue('#ticket-first');
    await page.fill('#ticket-field', '3 71');
    await page.click('#ticket-run');
    await page.waitForFunction(() => document.getElementById('ticket-problem').textContent !== '');
    const refusedTicket = await page.locator('#ticket-problem').textContent();
    await page.fill('#ticket-field', '3 17');
    await page.click('#ticket-grid button:nth-child(22)');
    await page.click('#ticket-run');
    await page.waitForFunction(() => window.keldoPage.ticketsView.lines.length === 1);
    await page.reload();
    await page.waitForFunction(() => window.keldoPage && window.keldoPage.started);
    await page.click('#my-tickets');
    await page.waitForFunction(() => window.keldoPage.ticketsView);
    const listed = await ticketsView();
    execFileSync(nativeBinary, ['tickets', 'pays', path.join(native, 'pays.csv')], {env: nativeEnv});
    execFileSync(nativeBinary, ['tickets', 'add', '3', '17', '22'], {env: nativeEnv});
    execFileSync(nativeBinary, ['tickets', '--html', path.join(native, 'tickets.html')],
                 {env: nativeEnv});
    const [ticketsTab] = await Promise.all([context.waitForEvent('page'),
                                            page.click('#tickets-page')]);
    await page.waitForFunction(() => window.keldoPage.lastTickets);
    const ticketsPage = await page.evaluate(() => window.keldoPage.lastTickets);
    await ticketsTab.close();
    await page.click('#tickets-remove');
    await page.waitForFunction(() => window.keldoPage.ticketsView.lines.length === 0);
    const removed = await page.locator('#tickets-problem').textContent();
    await page.click('#tickets-close');
    check(/No ticket is kept yet/.test(empty.total) && firstDay === '1996-12-30' &&
              /71 is not a number of the game/.test(refusedTicket) &&
              listed.lines[0] === '1:  3 17 22  -  Dec 30, 1996  -  waiting' &&
              /No ticket has played a draw yet/.test(listed.total) &&
              ticketsPage === fs.readFileSync(path.join(native, 'tickets.html'), 'utf8') &&
              /Removed ticket 1/.test(removed),
          'My Tickets on the page adds, lists after a reload, shows the page of tickets --html ' +
              'and removes, as the window does',
          JSON.stringify({empty, firstDay, refusedTicket, listed, removed}));

    // Help and F1 in the page's dialogs show the program's own help of the command over the
    // dialog, which stays open.
    const helpShown = [];
    for (const [open, dialog, how, topic] of [
      ['#number-card', '#card-dialog', 'F1', 'Number Card'],
      ['#check-numbers', '#check-dialog', '#check-help', 'Check Numbers'],
      ['#update-results', '#update-dialog', '#update-help', 'Update Results'],
      ['#choose-game', '#game-dialog', '#game-help', 'Game'],
    ]) {
      await page.click(open);
      if (how === 'F1') await page.keyboard.press('F1'); else await page.click(how);
      await page.waitForFunction(() => document.getElementById('help-dialog').open);
      const title = await page.locator('#help-title').textContent();
      const first = await page.locator('#help-text p').first().textContent();
      await page.click('#help-ok');
      const stays = await page.locator(dialog).evaluate(shown => shown.open);
      helpShown.push(title === topic + ' Help' && first.startsWith(topic + ' ') && stays);
      await page.keyboard.press('Escape');
    }
    check(helpShown.every(Boolean), 'Help and F1 in the page\'s dialogs show the command\'s help',
          helpShown.join(' '));

    // Game: the games of the page's storage, the built-in one first and selected; Show keeps it.
    await page.click('#choose-game');
    await page.waitForFunction(() => document.getElementById('game-dialog').open);
    const games = await page.locator('#game-list option').allTextContents();
    check(games.length === 1 && /^daily: 20 of 70, every day, built in; [0-9,]+ draws$/.test(games[0]) &&
              await page.inputValue('#game-list') === 'daily',
          'Game lists the built-in game, selected', games.join(' | '));
    await page.click('#game-run');
    await page.waitForFunction(() => !document.getElementById('game-dialog').open);
    check(/^The page shows daily: 20 of 70, every day; /.test(await page.locator('#status').textContent()),
          'Show of the game shown keeps it and says what it holds');

    // Number card: the control gives card --html's page, and refuses a number of no card.
    await page.click('#number-card');
    await page.fill('#card-field', '71');
    await page.click('#card-run');
    await page.waitForFunction(() => document.getElementById('card-problem').textContent !== '');
    check(/71 is not a number of the game/.test(await page.locator('#card-problem').textContent()),
          'Number Card says why 71 has no card');
    await page.fill('#card-field', '19');
    const [cardTab] = await Promise.all([context.waitForEvent('page'), page.click('#card-run')]);
    await page.waitForFunction(() => window.keldoPage.lastCard);
    execFileSync(nativeBinary, ['card', '19', '--html', path.join(native, 'card.html')],
                 {env: nativeEnv});
    const cardHtml = fs.readFileSync(path.join(native, 'card.html'), 'utf8');
    check(await page.evaluate(() => window.keldoPage.lastCard) === cardHtml,
          'Number Card gives the page of card --html for the same number, in a new tab');
    await cardTab.close();

    // The right button on the canvas opens the card dialog as the native program draws it, and
    // its Show Page opens the same page.
    fs.writeFileSync(path.join(native, 'card.txt'),
                     'press 1000\nstate\nclick 192 300 right\nshot card.png\nstate\n');
    const [opened, shown] = execFileSync(nativeBinary, ['--script', 'card.txt', '--seed', String(kSeed)],
                                         {cwd: native, env: nativeEnv})
        .toString().trim().split('\n').map(line => JSON.parse(line));
    const [left, top] = opened.windows[opened.windows.length - 1].client;
    const box = await page.locator('#screen').boundingBox();
    await page.evaluate(() => { window.keldoPage.lastCard = null; });
    await page.mouse.click(box.x + 125.5, box.y + 316.5);
    await idle(page);
    await page.mouse.click(box.x + left + 192.5, box.y + top + 300.5, {button: 'right'});
    await idle(page);
    const cardDifference = await compareCanvas(page, path.join(native, 'card.png'));
    check(cardDifference === null, 'the right button on a bar of the canvas opens its card dialog',
          cardDifference);
    // Show Page, the dialog's default button, holds the focus: Enter presses it.
    check(shown.dialog.focus === 1, 'the card dialog opens with Show Page focused');
    const [shownTab] = await Promise.all([context.waitForEvent('page'),
                                          page.keyboard.press('Enter')]);
    await page.waitForFunction(() => window.keldoPage.lastCard);
    check(await page.evaluate(() => window.keldoPage.lastCard) === cardHtml,
          'Show Page of the canvas\'s card dialog opens the page of card --html, in a new tab');
    await shownTab.close();
    await page.keyboard.press('Escape');
    await idle(page);
    await page.mouse.click(box.x + left + 600, box.y + top + 415);  // Exit
    await idle(page);

    await page.setInputFiles('#store-file', {name: 'a.img', mimeType: 'application/octet-stream',
                                             buffer: shipped});
    await page.waitForFunction(() => /Loaded/.test(document.getElementById('status').textContent));
    await idle(page);
    check(questions[0] === 'Replace your 421 draws, up to Sunday December 29, 1996, with the 420 ' +
              'draws of a.img? Download yours first.',
          'loading a store asks before it replaces the draws', questions[0]);
    await page.click('#undo');
    await idle(page);
    check((await download(page, 'download-store')).equals(imported),
          'Undo puts the replaced store back byte for byte');

    await page.setInputFiles('#store-file', {name: 'a.txt', mimeType: 'text/plain',
                                             buffer: Buffer.from('not draws\n')});
    await page.waitForFunction(() => /store file/.test(document.getElementById('status').textContent));
    await idle(page);
    const said = await page.locator('#status').textContent();
    check(said === 'a.txt is not a store file of this program.' &&
              (await download(page, 'download-store')).equals(imported),
          'a file that is no store is refused plainly and nothing changes', said);

    // Nine draws with a number past 70: nine errors.
    const numbers = Array.from({length: 19}, (_, i) => i + 2).join(',');
    const bad = Array.from({length: 9}, (_, i) => `1996-12-${30 + i % 2},71,${numbers}`)
        .join('\n') + '\n';
    await page.setInputFiles('#import-csv', {name: 'bad.csv', mimeType: 'text/csv',
                                             buffer: Buffer.from(bad)});
    await page.waitForFunction(() => /Nothing was imported/.test(
        document.getElementById('status').textContent));
    const errors = await page.locator('#status').textContent();
    check(/more lines\.$/.test(errors) && !errors.includes('/loaded') &&
              questions.length === 1 && !(await page.locator('#import-dialog').evaluate(d => d.open)) &&
              (await download(page, 'download-store')).equals(imported),
          'an import with errors lists the first ones, asks nothing and changes nothing', errors);
    await context.close();
  }
  {
    // Every change of the store is in the browser's storage once the page says it is done: a
    // reload right after the words shows the same draws. Each case starts on the built-in history.
    const nativeEnv = {...process.env, XDG_DATA_HOME: path.join(scratch, 'reload-data')};
    const csv = execFileSync(nativeBinary, ['export', '-'], {env: nativeEnv}).toString() +
        '1996-12-29,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20\n';
    fs.writeFileSync(path.join(scratch, 'reload.csv'), csv);
    execFileSync(nativeBinary, ['import', path.join(scratch, 'reload.csv')], {env: nativeEnv});
    const imported = fs.readFileSync(path.join(scratch, 'reload-data', 'keldo-analyzer', 'draws.img'));
    const steps = {
      import: {
        act: async page => {
          await page.setInputFiles('#import-csv', {name: 'new.csv', mimeType: 'text/csv',
                                                   buffer: Buffer.from(csv)});
          await answerImport(page, 'import-run');
        },
        said: /now holds 421 draws/,
      },
      load: {
        act: page => page.setInputFiles('#store-file', {name: 'a.img', buffer: imported,
                                                        mimeType: 'application/octet-stream'}),
        said: /^Loaded the draws of a\.img\.$/,
      },
      undo: {act: page => page.click('#undo'), said: /^Your draws are back as they were\.$/},
    };
    const cases = [
      {name: 'an import', steps: ['import'], shows: () => imported},
      {name: 'a loaded store', steps: ['load'], shows: () => imported},
      {name: 'Undo of an import', steps: ['import', 'undo'], shows: shipped => shipped},
      {name: 'Undo of a loaded store', steps: ['load', 'undo'], shows: shipped => shipped},
      {name: 'Undo of a store loaded over an import', steps: ['import', 'load', 'undo'],
       shows: () => imported},
    ];
    for (const {name, steps: names, shows} of cases) {
      const context = await freshContext();
      const page = await openPage(context, base);
      page.on('dialog', dialog => dialog.accept());
      const shipped = await download(page, 'download-store');
      for (const step of names.map(n => steps[n])) {
        const before = await page.locator('#status').textContent();
        await step.act(page);
        await page.waitForFunction(([b, source]) => {
          const text = document.getElementById('status').textContent;
          return text !== b && new RegExp(source).test(text);
        }, [before, step.said.source]);
      }
      const reported = await download(page, 'download-store');
      await page.reload();
      await page.waitForFunction(() => window.keldoPage && window.keldoPage.started);
      const reloaded = await download(page, 'download-store');
      check(reported.equals(shows(shipped)) && reloaded.equals(reported),
            'a reload right after ' + name + ' shows the draws it reported',
            `${reported.length} bytes reported, ${reloaded.length} after the reload`);
      await context.close();
    }
  }
  {
    // Players' files go in with Enter on the preview, as the native import takes them; a file of
    // 21 columns of numbers is read once the preview's choices say which 20, and the next file
    // with the same column names opens with them.
    const files = path.join(here, '..', 'exchange', 'files');
    // The draw's numbers in 20 columns, or in one field joined by dashes.
    const players = [['spreadsheet_export.csv', 16, 20], ['tabbed_two_digit_years.txt', 20, 1],
                     ['typed_by_hand.csv', 21, 1]];
    for (const [name, draws, numberColumns] of players) {
      const env = {...process.env, XDG_DATA_HOME: fs.mkdtempSync(path.join(scratch, 'player-'))};
      execFileSync(nativeBinary, ['import', path.join(files, name)], {env});
      const native = fs.readFileSync(path.join(env.XDG_DATA_HOME, 'keldo-analyzer', 'draws.img'));
      const context = await freshContext();
      const page = await openPage(context, base);
      await page.setInputFiles('#import-csv', {name, mimeType: 'text/csv',
                                               buffer: fs.readFileSync(path.join(files, name))});
      await page.waitForSelector('#import-dialog[open]');
      const roles = await page.locator('#import-roles button').allTextContents();
      await page.keyboard.press('Enter');
      await page.waitForFunction(n => new RegExp('now holds ' + n + ' draws').test(
          document.getElementById('status').textContent), draws);
      await idle(page);
      check(roles.filter(role => role === 'Number').length === numberColumns &&
                roles.includes('Day') &&
                (await download(page, 'download-store')).equals(native),
            name + ' goes in from the page with Enter on the preview, as from the command line',
            roles.join('|'));
      await context.close();
    }
    const wide = (first, days) => {
      let csv = 'Date,' + Array.from({length: 21}, (_, i) => 'B' + (i + 1)).join(',') + '\n';
      for (let day = first; day < first + days; day++) {
        csv += '2026-10-' + String(day).padStart(2, '0') + ',' +
            Array.from({length: 21}, (_, i) => (day + i + 1) % 70 + 1).join(',') + '\n';
      }
      return Buffer.from(csv);
    };
    const context = await freshContext();
    const page = await openPage(context, base);
    const summary = () => page.locator('#import-summary').textContent();
    const summaryShows = source => page.waitForFunction(s => new RegExp(s).test(
        document.getElementById('import-summary').textContent), source);
    await page.setInputFiles('#import-csv', {name: 'wide.csv', mimeType: 'text/csv',
                                             buffer: wide(1, 5)});
    await page.waitForSelector('#import-dialog[open]');
    const asked = await summary();
    const refusedAtFirst = await page.locator('#import-run').isDisabled();
    await page.selectOption('#import-numbers', '2-21');
    await summaryShows('Will start your own history: 5 draws');
    await page.locator('#import-roles button').nth(21).click();  // column 22 in
    await summaryShows('names 21 columns');
    await page.locator('#import-roles button').nth(1).click();   // column 2 out
    await summaryShows('numbers from columns 3 to 22');
    await page.click('#import-run');
    await page.waitForFunction(() => /now holds 5 draws/.test(
        document.getElementById('status').textContent));
    await page.setInputFiles('#import-csv', {name: 'wide2.csv', mimeType: 'text/csv',
                                             buffer: wide(6, 3)});
    await page.waitForSelector('#import-dialog[open]');
    const kept = await summary();
    await page.click('#import-cancel');
    check(/columns 2 to 22 all hold numbers/.test(asked) && refusedAtFirst &&
              /numbers from columns 3 to 22/.test(kept) && /Will add 3 draws/.test(kept),
          'the page\'s preview takes the columns chosen and keeps them for the same header',
          asked + ' | ' + kept);
    await context.close();
  }
  {
    // A day of the file that differs from the store: the dialog asks once, and each answer does
    // what the command line's option does (Cancel changes nothing); the new draw goes in either way.
    const nativeEnv = {...process.env, XDG_DATA_HOME: path.join(scratch, 'differ-data')};
    const lines = execFileSync(nativeBinary, ['export', '-'], {env: nativeEnv}).toString()
        .trimEnd().split('\n');
    lines[lines.length - 1] = '1996-12-28,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20';
    const csv = lines.join('\n') + '\n1996-12-29,' +
        Array.from({length: 20}, (_, i) => i + 21).join(',') + '\n';
    fs.writeFileSync(path.join(scratch, 'differ.csv'), csv);
    const nativeStore = option => {
      const env = {...process.env, XDG_DATA_HOME: fs.mkdtempSync(path.join(scratch, 'differ-'))};
      execFileSync(nativeBinary, ['import', option, path.join(scratch, 'differ.csv')], {env});
      return fs.readFileSync(path.join(env.XDG_DATA_HOME, 'keldo-analyzer', 'draws.img'));
    };
    const cases = [
      {button: 'import-run', shows: () => nativeStore('--replace'), said: /now holds 421 draws/},
      {button: 'import-keep-mine', shows: () => nativeStore('--keep-mine'),
       said: /now holds 421 draws/},
      {button: 'import-cancel', shows: shipped => shipped, said: null},
    ];
    for (const {button, shows, said} of cases) {
      const context = await freshContext();
      const page = await openPage(context, base);
      const shipped = await download(page, 'download-store');
      await page.setInputFiles('#import-csv', {name: 'differ.csv', mimeType: 'text/csv',
                                               buffer: Buffer.from(csv)});
      await page.waitForSelector('#import-dialog[open]');
      const labels = await page.locator('#import-dialog .check-buttons button:not([hidden])')
          .allTextContents();
      if (button === 'import-cancel') {
        // F1 shows the import's help over the dialog, which stays for the answer.
        await page.keyboard.press('F1');
        await page.waitForFunction(() => document.getElementById('help-dialog').open);
        const title = await page.locator('#help-title').textContent();
        await page.click('#help-ok');
        check(title === 'Import Draws Help' &&
                  await page.locator('#import-dialog').evaluate(dialog => dialog.open),
              'F1 in the import\'s dialog shows its help and leaves the dialog open', title);
      }
      const summary = await answerImport(page, button);
      if (said) {
        await page.waitForFunction(source => new RegExp(source).test(
            document.getElementById('status').textContent), said.source);
      }
      await idle(page);
      const stored = await download(page, 'download-store');
      check(/you have .*, the file has /.test(summary) &&
                labels.join('|') === "Use the File's Numbers|Keep Mine|Cancel|Help" &&
                stored.equals(shows(shipped)),
            'a day that differs is settled on the page by ' + button + ' as on the command line',
            labels.join('|') + ' ' + summary);
      await context.close();
    }
  }
  {
    // Update Results: the browser's fetch of the game's results address, into the same import.
    // The browser reports each refused fetch on the console itself, so only the page's own
    // errors are counted here.
    const context = await browser.newContext({viewport: {width: 1000, height: 620},
                                              acceptDownloads: true});
    context.on('page', opened => opened.on('pageerror', error => consoleErrors.push(String(error))));
    const page = await openPage(context, base);
    page.on('dialog', dialog => dialog.accept());
    const row = '1996-12-29,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20\n';
    await context.route('https://results.example/**', route => {
      const url = new URL(route.request().url());
      if (url.pathname === '/daily.csv') {
        return route.fulfill({status: 200, contentType: 'text/csv', body: row,
                              headers: {'Access-Control-Allow-Origin': '*'}});
      }
      if (url.pathname === '/page.csv') {
        return route.fulfill({status: 200, contentType: 'text/csv', body: '<html>down</html>',
                              headers: {'Access-Control-Allow-Origin': '*'}});
      }
      if (url.pathname === '/blocked.csv') return route.abort('accessdenied');
      return route.fulfill({status: 404, contentType: 'text/plain', body: 'no',
                            headers: {'Access-Control-Allow-Origin': '*'}});
    });
    const problemAfter = async address => {
      await page.click('#update-results');
      await page.fill('#update-address', address);
      await page.click('#update-fetch');
      await page.waitForFunction(() => !/^Fetching/.test(
          document.getElementById('update-problem').textContent));
      const said = await page.locator('#update-problem').textContent();
      await page.click('#update-cancel');
      return said;
    };
    const said = [
      await problemAfter('https://results.example/missing.csv?key=secret'),
      await problemAfter('https://results.example/page.csv'),
      await problemAfter('https://results.example/blocked.csv'),
      await problemAfter('ftp://results.example/daily.csv'),
    ];
    check(/answered 404/.test(said[0]) && !said[0].includes('secret') &&
              /HTML page, not a CSV file/.test(said[1]) &&
              /does not let this page fetch its files/.test(said[2]) &&
              /^Addresses starting with ftp:\/\/ are not fetched/.test(said[3]),
          'Update Results says in plain words why a fetch failed', said.join(' | '));
    const before = await download(page, 'download-store');
    check(before.length > 0, 'nothing is imported by a failed fetch');
    await page.click('#update-results');
    await page.fill('#update-address', 'https://results.example/daily.csv?key=secret');
    await page.click('#update-fetch');
    await answerImport(page, 'import-run');
    await page.waitForFunction(() => window.keldoPage.undoKept);
    await idle(page);
    const status = await page.locator('#status').textContent();
    await page.click('#update-results');
    const kept = await page.inputValue('#update-address');
    await page.click('#update-cancel');
    check(/421 draws/.test(status) && !status.includes('secret') &&
              kept === 'https://results.example/daily.csv?key=secret',
          'Update Results fetches the address, imports its new draw and keeps the address',
          status + ' | ' + kept);
    await context.close();
  }
  {
    // A damaged store in the browser's storage: the program's box and the status line say so in
    // the page's words, naming no folder of the browser's storage.
    const context = await freshContext();
    const page = await openPage(context, base);
    const start = await page.evaluate(() => document.getElementById('screen').toDataURL());
    await page.evaluate(() => new Promise(resolve => {
      const bytes = new Uint8Array(20 * 300);
      bytes[0] = 5;
      window.Module.FS.writeFile('/data/keldo-analyzer/draws.img', bytes);
      window.Module.FS.syncfs(false, () => resolve());
    }));
    await page.reload();
    await page.waitForFunction(() => window.keldoPage && window.keldoPage.started);
    await idle(page);
    const said = await page.locator('#status').textContent();
    const boxShown = await page.evaluate(() => document.getElementById('screen').toDataURL()) !== start;
    check(/^The draws saved in this browser are damaged: its first two bytes say it holds 5 draws/
              .test(said) && !said.includes('/data') && boxShown &&
              await page.locator('#history').textContent() ===
                  '420 draws, Sunday November 5, 1995 to Saturday December 28, 1996',
          'a damaged store is said in plain words beside the picture and in its box', said);
    await context.close();
  }
  {
    // Without ?scale, a 1920 by 1080 window shows the desktop at the largest whole scale that
    // fits beside the controls and under the header: 2.
    const context = await browser.newContext({viewport: {width: 1920, height: 1080}});
    const page = await context.newPage();
    await page.goto(`${base}/index.html?seed=${kSeed}`);
    await page.waitForFunction(() => window.keldoPage && window.keldoPage.started);
    const box = await page.locator('#screen').boundingBox();
    const bottom = await page.evaluate(() => document.documentElement.scrollHeight);
    check(box.width === 1280 && box.height === 960 && bottom <= 1080,
          'a 1920 by 1080 window shows the picture at scale 2, all of it in the window',
          `${box.width} by ${box.height}, the page ${bottom} high`);
    await context.close();
  }
  check(consoleErrors.length === 0, 'no errors on the console', consoleErrors.join('\n     '));
} finally {
  await browser.close();
  server.kill();
}
if (failures === 0) fs.rmSync(scratch, {recursive: true, force: true});
else console.log('pictures and files kept in ' + scratch);
process.exit(failures === 0 ? 0 : 1);
