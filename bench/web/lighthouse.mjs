// Lighthouse's mobile scores of the page (performance, accessibility, best
// practices), with Debian's Chromium, the site served compressed on
// 127.0.0.1. Prints each score and every audit that did not pass.
//   node bench/web/lighthouse.mjs SITE OUTPUT
// Needs Lighthouse from npm in bench/web/node_modules (bench/web/page-bench.sh
// installs it).
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { serve } from './site-server.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const [site, output] = process.argv.slice(2).map((p) => path.resolve(p));
fs.mkdirSync(output, { recursive: true });
const served = await serve(site);
const report = path.join(output, 'lighthouse.json');
// Run beside this process's server, not blocking it.
const status = await new Promise((resolve) => spawn(process.execPath, [
  path.join(here, 'node_modules', 'lighthouse', 'cli', 'index.js'), `${served.origin}/`,
  '--chrome-path=/usr/bin/chromium', '--chrome-flags=--headless=new --no-sandbox --disable-gpu',
  '--only-categories=performance,accessibility,best-practices', '--output=json', `--output-path=${report}`, '--quiet',
], { stdio: 'inherit', env: { ...process.env, CHROME_PATH: '/usr/bin/chromium' } }).on('exit', resolve));
served.close();
if (status !== 0) process.exit(status ?? 1);
const result = JSON.parse(fs.readFileSync(report, 'utf8'));
const lines = [`Lighthouse ${result.lighthouseVersion}, ${result.configSettings.formFactor}, ${result.environment.hostUserAgent}`];
for (const category of Object.values(result.categories)) {
  lines.push(`${category.title}: ${Math.round(category.score * 100)}`);
  for (const ref of category.auditRefs) {
    const audit = result.audits[ref.id];
    if (ref.weight > 0 && audit.score !== null && audit.score < 1)
      lines.push(`  not passed: ${audit.title}${audit.displayValue ? ` (${audit.displayValue})` : ''}`);
  }
}
for (const id of ['first-contentful-paint', 'largest-contentful-paint', 'interactive', 'total-blocking-time', 'cumulative-layout-shift', 'total-byte-weight'])
  lines.push(`${result.audits[id].title}: ${result.audits[id].displayValue}`);
console.log(lines.join('\n'));
fs.writeFileSync(path.join(output, 'lighthouse.txt'), `${lines.join('\n')}\n`);
