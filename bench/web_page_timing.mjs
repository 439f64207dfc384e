// The web page's speed in headless chromium: load to first frame, and a click to the repainted
// canvas (the Frequency Analyzer's "1 Week" and "3 Weeks" in turn, each a full repaint of its
// chart), as medians. bench/web_host_bench.cpp measures the same start and click natively.
//
//   node bench/web_page_timing.mjs SITE_DIR [LOADS] [CLICKS]
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const {chromium} =
    await import(path.join(here, '../tests/node/node_modules/playwright-core/index.mjs'));
const site = path.resolve(process.argv[2] || 'build-web/site');
const loads = Number(process.argv[3] || 15);
const clicks = Number(process.argv[4] || 200);

const types = {'.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
               '.wasm': 'application/wasm'};
const server = http.createServer((request, response) => {
  const name = new URL(request.url, 'http://x').pathname.replace(/^\/$/, '/index.html');
  const file = path.join(site, path.normalize(name));
  if (!file.startsWith(site) || !fs.existsSync(file)) {
    response.writeHead(404).end();
    return;
  }
  response.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream'});
  response.end(fs.readFileSync(file));
});
await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
const url = `http://127.0.0.1:${server.address().port}/index.html?scale=1&seed=1`;

const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const browser = await chromium.launch({
  executablePath: execFileSync('sh', ['-c', 'command -v chromium']).toString().trim()});
try {
  const firstFrames = [];
  const runtimes = [];
  const storages = [];
  for (let i = 0; i < loads; i++) {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForFunction(() => window.keldoPage && window.keldoPage.started);
    const times = await page.evaluate(() => ({first: window.keldoPage.firstFrameMs,
                                               ...window.keldoPage.marks}));
    firstFrames.push(times.first);
    runtimes.push(times.runtimeReadyMs);
    storages.push(times.storageReadMs);
    await context.close();
  }

  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.keldoPage && window.keldoPage.started);
  const times = await page.evaluate(async clicks => {
    const canvas = document.getElementById('screen');
    const box = canvas.getBoundingClientRect();
    const click = async (x, y) => {
      const at = {clientX: box.left + x + 0.5, clientY: box.top + y + 0.5, button: 0, bubbles: true};
      canvas.dispatchEvent(new MouseEvent('mousedown', at));
      window.dispatchEvent(new MouseEvent('mouseup', at));
      await window.keldoPage.idle();
    };
    await click(125, 316);
    const painted = [];
    const shown = [];
    for (let i = 0; i < clicks; i++) {
      const start = performance.now();
      await click(i % 2 ? 372 : 476, 454);
      painted.push(performance.now() - start);
      await new Promise(resolve => requestAnimationFrame(resolve));
      shown.push(performance.now() - start);
    }
    return {painted, shown};
  }, clicks);
  console.log(`load to first frame: median ${median(firstFrames).toFixed(1)} ms over ${loads} loads` +
              ` (min ${Math.min(...firstFrames).toFixed(1)}, max ${Math.max(...firstFrames).toFixed(1)});` +
              ` runtime ready at ${median(runtimes).toFixed(1)} ms, storage read at` +
              ` ${median(storages).toFixed(1)} ms`);
  console.log(`click to repainted canvas: median ${median(times.painted).toFixed(2)} ms over ${clicks}` +
              ` clicks; to the next animation frame: median ${median(times.shown).toFixed(2)} ms`);
} finally {
  await browser.close();
  server.close();
}
