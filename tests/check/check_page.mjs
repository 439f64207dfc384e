// Renders the check's web page in Debian's chromium, headless, and checks what a player gets:
// no console errors, nothing fetched from the network, no script, every ticket with its two
// pictures, the odds and the returns, and a page as wide as a laptop screen (on screen and in
// print). Writes PNGs of the screen and print renderings beside it for a person to look at.
//
// node check_page.mjs KELDO_BINARY OUTPUT_DIR
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(path.join(here, '..', 'node', 'package.json'));
const { chromium } = require('playwright-core');

const [binary, outDir] = process.argv.slice(2);
if (!binary || !outDir) {
  console.error('usage: node check_page.mjs KELDO_BINARY OUTPUT_DIR');
  process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });
const failures = [];
const check = (ok, message) => { if (!ok) failures.push(message); };

// A data folder of its own, so that the page shows the shipped history whatever the user saved.
const dataHome = fs.mkdtempSync(path.join(os.tmpdir(), 'keldo-check-data-'));
const tickets = path.join(dataHome, 'tickets.txt');
const pays = path.join(dataHome, 'pays.csv');
fs.writeFileSync(tickets, '3 17 22 45 60\n1 2 3 4 5 6 7 8 9 10; 1996-03-01; 200; 2\n');
fs.writeFileSync(pays, 'spots,hits,payout\n5,3,2\n5,4,10\n5,5,200\n' +
                       '10,5,2\n10,6,20\n10,7,80\n10,8,500\n10,9,5000\n10,10,100000\n');
const pageFile = path.join(outDir, 'check.html');
execFileSync(binary, ['check', '--tickets', tickets, '--pays', pays, '--html', pageFile], {
  env: { ...process.env, XDG_DATA_HOME: dataHome },
  stdio: ['ignore', 'ignore', 'inherit'],
});
const html = fs.readFileSync(pageFile, 'utf8');
check(!/<script/i.test(html), 'the page holds a script');
check(!/(src|href)\s*=\s*"(https?:)?\/\//i.test(html), 'the page links to something outside it');

const chromiumPath = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'keldo-check-chromium-'));
const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
              '--disable-component-update', '--disable-sync'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const context = await chromium.launchPersistentContext(profile, {
  executablePath: chromiumPath, headless: true, args, viewport: { width: 1366, height: 768 },
});
try {
  const page = context.pages()[0] ?? await context.newPage();
  page.on('console', (message) => {
    if (message.type() === 'error' || message.type() === 'warning') {
      failures.push(`console ${message.type()}: ${message.text()}`);
    }
  });
  page.on('pageerror', (error) => failures.push(`page error: ${error.message}`));
  await context.route('**/*', (route) => {
    const url = route.request().url();
    if (url.startsWith('file:')) return route.continue();
    failures.push(`the page asked for ${url}`);
    return route.abort();
  });
  await page.goto('file://' + path.resolve(pageFile), { waitUntil: 'load' });

  const facts = await page.evaluate(() => ({
    sections: [...document.querySelectorAll('section')].map((s) => s.id),
    svgs: document.querySelectorAll('svg').length,
    emptySvgs: [...document.querySelectorAll('svg')].filter((s) => s.getBBox().width === 0).length,
    verdicts: document.querySelectorAll('.verdict').length,
    oddsRows: document.querySelectorAll('#odds tr').length,
    width: document.documentElement.scrollWidth,
    height: document.documentElement.scrollHeight,
  }));
  check(JSON.stringify(facts.sections) ===
        JSON.stringify(['ticket-1', 'ticket-2', 'odds', 'returns']),
        `sections ${facts.sections}`);
  check(facts.svgs === 4, `${facts.svgs} pictures instead of 4`);
  check(facts.emptySvgs === 0, `${facts.emptySvgs} pictures draw nothing`);
  check(facts.verdicts === 2, `${facts.verdicts} verdicts instead of 2`);
  check(facts.oddsRows === 67, `${facts.oddsRows} rows in the odds tables instead of 65 and 2 heads`);
  check(facts.width <= 1366, `the page is ${facts.width} pixels wide on a 1366-pixel screen`);
  await page.screenshot({ path: path.join(outDir, 'check_screen.png'), fullPage: true });

  await page.emulateMedia({ media: 'print' });
  await page.setViewportSize({ width: 794, height: 1123 });  // A4 at 96 dpi
  const printWidth = await page.evaluate(() => document.documentElement.scrollWidth);
  check(printWidth <= 794, `in print the page is ${printWidth} pixels wide on an A4 page of 794`);
  await page.screenshot({ path: path.join(outDir, 'check_print.png'), fullPage: true });
  console.log(`page ${facts.width}x${facts.height}, ${facts.svgs} pictures; PNGs in ${outDir}`);
} finally {
  await context.close();
  fs.rmSync(profile, { recursive: true, force: true });
  fs.rmSync(dataHome, { recursive: true, force: true });
}
if (failures.length > 0) {
  for (const failure of failures) console.error('FAIL: ' + failure);
  process.exit(1);
}
