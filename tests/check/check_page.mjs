// Renders the check's web page in Debian's chromium, headless, and checks what a player gets:
// no console errors, nothing fetched from the network, no script, every ticket with its two
// pictures, the odds and the returns, and a page as wide as a laptop screen (on screen and in
// print). Writes PNGs of the screen and print renderings beside it for a person to look at.
//
// node check_page.mjs KELDO_BINARY OUTPUT_DIR
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

import { checkOfflinePage, pageFacts } from '../support/offline_page.mjs';

await checkOfflinePage('check', (binary, dataHome, pageFile) => {
  const tickets = path.join(dataHome, 'tickets.txt');
  const pays = path.join(dataHome, 'pays.csv');
  fs.writeFileSync(tickets, '3 17 22 45 60\n1 2 3 4 5 6 7 8 9 10; 1996-03-01; 200; 2\n');
  fs.writeFileSync(pays, 'spots,hits,payout\n5,3,2\n5,4,10\n5,5,200\n' +
                         '10,5,2\n10,6,20\n10,7,80\n10,8,500\n10,9,5000\n10,10,100000\n');
  execFileSync(binary, ['check', '--tickets', tickets, '--pays', pays, '--html', pageFile], {
    env: { ...process.env, XDG_DATA_HOME: dataHome },
    stdio: ['ignore', 'ignore', 'inherit'],
  });
}, async (page, check) => {
  const facts = await pageFacts(page);
  const oddsRows = await page.evaluate(() => document.querySelectorAll('#odds tr').length);
  check(JSON.stringify(facts.sections) ===
        JSON.stringify(['ticket-1', 'ticket-2', 'odds', 'returns']),
        `sections ${facts.sections}`);
  check(facts.svgs === 4, `${facts.svgs} pictures instead of 4`);
  check(facts.emptySvgs === 0, `${facts.emptySvgs} pictures draw nothing`);
  check(facts.verdicts === 2, `${facts.verdicts} verdicts instead of 2`);
  check(oddsRows === 67, `${oddsRows} rows in the odds tables instead of 65 and 2 heads`);
});
