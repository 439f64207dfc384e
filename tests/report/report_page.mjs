// Renders the report's web page in Debian's chromium, headless, and checks what a reader gets:
// no console errors, nothing fetched from the network, no script, every section with its
// pictures, and a page as wide as a laptop screen (on screen and in print). Writes PNGs of the
// screen and print renderings beside it for a person to look at.
//
// node report_page.mjs KELDO_BINARY OUTPUT_DIR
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
  console.error('usage: node report_page.mjs KELDO_BINARY OUTPUT_DIR');
  process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });
const failures = [];
const check = (ok, message) => { if (!ok) failures.push(message); };

// A data folder of its own, so that the page shows the shipped history whatever the user saved.
const dataHome = fs.mkdtempSync(path.join(os.tmpdir(), 'keldo-report-data-'));
const page_file = path.join(outDir, 'report.html');
execFileSync(binary, ['report', '--seed', '1', '--html', page_file], {
  env: { ...process.env, XDG_DATA_HOME: dataHome },
  stdio: ['ignore', 'ignore', 'inherit'],
});
const html = fs.readFileSync(page_file, 'utf8');
check(!/<script/i.test(html), 'the page holds a script');
check(!/(src|href)\s*=\s*"(https?:)?\/\//i.test(html), 'the page links to something outside it');

const chromiumPath = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'keldo-report-chromium-'));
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
  await page.goto('file://' + path.resolve(page_file), { waitUntil: 'load' });

  const facts = await page.evaluate(() => ({
    sections: [...document.querySelectorAll('section')].map((s) => s.id),
    svgs: document.querySelectorAll('svg').length,
    emptySvgs: [...document.querySelectorAll('svg')].filter((s) => s.getBBox().width === 0).length,
    verdicts: document.querySelectorAll('.verdict').length,
    width: document.documentElement.scrollWidth,
    height: document.documentElement.scrollHeight,
  }));
  check(JSON.stringify(facts.sections) ===
        JSON.stringify(['frequency', 'gaps', 'pairs', 'trend', 'backtest', 'generator']),
        `sections ${facts.sections}`);
  check(facts.svgs === 12, `${facts.svgs} pictures instead of 12`);
  check(facts.emptySvgs === 0, `${facts.emptySvgs} pictures draw nothing`);
  check(facts.verdicts === 8, `${facts.verdicts} verdicts instead of 8`);
  check(facts.width <= 1366, `the page is ${facts.width} pixels wide on a 1366-pixel screen`);
  await page.screenshot({ path: path.join(outDir, 'report_screen.png'), fullPage: true });

  await page.emulateMedia({ media: 'print' });
  await page.setViewportSize({ width: 794, height: 1123 });  // A4 at 96 dpi
  const printWidth = await page.evaluate(() => document.documentElement.scrollWidth);
  check(printWidth <= 794, `in print the page is ${printWidth} pixels wide on an A4 page of 794`);
  await page.screenshot({ path: path.join(outDir, 'report_print.png'), fullPage: true });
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
