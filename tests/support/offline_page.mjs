// The harness both self-contained pages are checked with: the program writes the page in a data
// folder of its own, Debian's chromium opens it headless with every request outside the file
// refused, and the page is measured on a laptop screen and on an A4 page, with PNGs of both
// renderings left for a person to look at. The caller says what the page must hold.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(path.join(here, '..', 'node', 'package.json'));
const { chromium } = require('playwright-core');

// name: the page's name ("report", "check"), for its files and temporary folders.
// writePage(binary, dataHome, pageFile): runs the program so that it writes pageFile.
// checkPage(page, check): looks at the loaded page on the laptop screen.
// Exits 1 with every failure listed, or 2 when the arguments are missing.
export async function checkOfflinePage(name, writePage, checkPage) {
  const [binary, outDir] = process.argv.slice(2);
  if (!binary || !outDir) {
    console.error(`usage: node ${name}_page.mjs KELDO_BINARY OUTPUT_DIR`);
    process.exit(2);
  }
  fs.mkdirSync(outDir, { recursive: true });
  const failures = [];
  const check = (ok, message) => { if (!ok) failures.push(message); };

  // A data folder of its own, so that the page shows the shipped history whatever the user saved.
  const dataHome = fs.mkdtempSync(path.join(os.tmpdir(), `keldo-${name}-data-`));
  const pageFile = path.join(outDir, `${name}.html`);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), `keldo-${name}-chromium-`));
  let context = null;
  try {
    writePage(binary, dataHome, pageFile);
    const html = fs.readFileSync(pageFile, 'utf8');
    check(!/<script/i.test(html), 'the page holds a script');
    check(!/(src|href)\s*=\s*"(https?:)?\/\//i.test(html), 'the page links to something outside it');

    const chromiumPath =
        execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
    const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                  '--disable-component-update', '--disable-sync'];
    if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
    context = await chromium.launchPersistentContext(profile, {
      executablePath: chromiumPath, headless: true, args, viewport: { width: 1366, height: 768 },
    });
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

    await checkPage(page, check);
    const size = await page.evaluate(() => ({
      width: document.documentElement.scrollWidth,
      height: document.documentElement.scrollHeight,
    }));
    check(size.width <= 1366, `the page is ${size.width} pixels wide on a 1366-pixel screen`);
    await page.screenshot({ path: path.join(outDir, `${name}_screen.png`), fullPage: true });

    await page.emulateMedia({ media: 'print' });
    await page.setViewportSize({ width: 794, height: 1123 });  // A4 at 96 dpi
    const printWidth = await page.evaluate(() => document.documentElement.scrollWidth);
    check(printWidth <= 794, `in print the page is ${printWidth} pixels wide on an A4 page of 794`);
    await page.screenshot({ path: path.join(outDir, `${name}_print.png`), fullPage: true });
    console.log(`page ${size.width}x${size.height}; PNGs in ${outDir}`);
  } finally {
    if (context) await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
    fs.rmSync(dataHome, { recursive: true, force: true });
  }
  if (failures.length > 0) {
    for (const failure of failures) console.error('FAIL: ' + failure);
    process.exit(1);
  }
}

// What every page is made of: its sections' ids, its pictures (and how many draw nothing) and
// its verdicts.
export function pageFacts(page) {
  return page.evaluate(() => ({
    sections: [...document.querySelectorAll('section')].map((s) => s.id),
    svgs: document.querySelectorAll('svg').length,
    emptySvgs: [...document.querySelectorAll('svg')].filter((s) => s.getBBox().width === 0).length,
    verdicts: document.querySelectorAll('.verdict').length,
  }));
}
