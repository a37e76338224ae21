// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser checks share: finding the browser, starting it, one
// named check at a time, and the summary that gives the exit status.
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { chromium } from 'playwright-core';

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH ?? '').split(':')) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = join(dir, name);
      try {
        execFileSync('test', ['-x', candidate]);
        return candidate;
      } catch {}
    }
  }
  throw new Error('no chromium on PATH (set CHROMIUM)');
}

// A headless browser that reaches nothing outside the pages it is given.
export function launchBrowser() {
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'];
  return chromium.launch({ executablePath: findChromium(), headless: true, args });
}

let passed = 0;
let failed = 0;
export async function check(name, body) {
  try {
    await body();
    passed++;
    console.log(`ok - ${name}`);
  } catch (error) {
    failed++;
    console.log(`not ok - ${name}: ${error.message}`);
  }
}

export function expectEqual(actual, expected, what) {
  const a = JSON.stringify(actual);
  const e = JSON.stringify(expected);
  if (a !== e) throw new Error(`${what}: got ${a}, expected ${e}`);
}

export const pathOf = (url) => decodeURIComponent(new URL(url).pathname);

// The browser has gone to the expected page: its path, and the marker it shows.
export async function expectOnPage(page, expected) {
  await page.waitForURL((url) => pathOf(url.href) === expected.path, { timeout: 5000 });
  expectEqual(await page.textContent('#marker'), expected.marker, 'page shown');
}

// Prints the summary and ends with success only when checks ran and all passed.
export function finish() {
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed === 0 && passed > 0 ? 0 : 1);
}
