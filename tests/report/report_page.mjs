// Renders the report's web page in Debian's chromium, headless, and checks what a reader gets:
// no console errors, nothing fetched from the network, no script, every section with its
// pictures, and a page as wide as a laptop screen (on screen and in print). Writes PNGs of the
// screen and print renderings beside it for a person to look at.
//
// node report_page.mjs KELDO_BINARY OUTPUT_DIR
import { execFileSync } from 'node:child_process';

import { checkOfflinePage, pageFacts } from '../support/offline_page.mjs';

await checkOfflinePage('report', (binary, dataHome, pageFile) => {
  execFileSync(binary, ['report', '--seed', '1', '--html', pageFile], {
    env: { ...process.env, XDG_DATA_HOME: dataHome },
    stdio: ['ignore', 'ignore', 'inherit'],
  });
}, async (page, check) => {
  const facts = await pageFacts(page);
  check(JSON.stringify(facts.sections) ===
        JSON.stringify(['frequency', 'gaps', 'pairs', 'trend', 'backtest', 'generator']),
        `sections ${facts.sections}`);
  check(facts.svgs === 12, `${facts.svgs} pictures instead of 12`);
  check(facts.emptySvgs === 0, `${facts.emptySvgs} pictures draw nothing`);
  check(facts.verdicts === 8, `${facts.verdicts} verdicts instead of 8`);
});
