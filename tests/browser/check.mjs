// Opens the code the writers generate in headless Chromium and checks that it
// works as a visitor would use it: every link of the table of contents, both
// drop-down menus, and the two arrays evaluated as a script.
//
//   node check.mjs WRITE_SITE_PROGRAM
//
// CHROMIUM names the browser (default: chromium on PATH). Prints one line per
// check and "N passed, N failed"; exits 1 when a check fails.
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const writeSite = process.argv[2];
if (!writeSite) {
  console.error('usage: node check.mjs WRITE_SITE_PROGRAM');
  process.exit(2);
}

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

// The fixture site: pages in a subfolder, names with spaces and an ampersand.
const root = mkdtempSync(join(tmpdir(), 'zephrane browser '));
const site = join(root, 'My Site');
const out = join(root, 'code out');
const projectDir = join(root, 'project dir');
const pages = [
  { path: join(site, 'index.htm'), description: 'Home page', link: 'index.htm' },
  { path: join(site, 'pages', 'first page.htm'), description: 'First & best', link: 'pages/first page.htm' },
  { path: join(site, 'pages', 'Second & more.htm'), description: 'Second <i>one</i>', link: 'pages/Second & more.htm' },
];
for (const dir of [join(site, 'pages'), out, projectDir]) mkdirSync(dir, { recursive: true });
pages.forEach((page, i) => {
  page.marker = `page-${i}`;
  writeFileSync(page.path, `<html><head><title>${page.description}</title></head>` +
    `<body><h1 id="marker">${page.marker}</h1></body></html>\r\n`);
});

function generate(name, entries) {
  const files = {
    toc: join(site, `${name} toc.htm`),
    menu: join(out, `${name} menu.htm`),
    menuWithoutButton: join(out, `${name} menu no button.htm`),
    arrays: join(out, `${name} arrays.js`),
  };
  execFileSync(writeSite, [
    '--project-dir', projectDir, '--base', site + '/',
    '--toc', files.toc, '--menu', files.menu,
    '--menu-without-button', files.menuWithoutButton, '--arrays', files.arrays,
    ...entries.flatMap((page) => [page.path, page.description]),
  ], { stdio: ['ignore', 'inherit', 'inherit'] });
  return files;
}

let passed = 0;
let failed = 0;
async function check(name, body) {
  try {
    await body();
    passed++;
    console.log(`ok - ${name}`);
  } catch (error) {
    failed++;
    console.log(`not ok - ${name}: ${error.message}`);
  }
}
function expectEqual(actual, expected, what) {
  const a = JSON.stringify(actual);
  const e = JSON.stringify(expected);
  if (a !== e) throw new Error(`${what}: got ${a}, expected ${e}`);
}

const pathOf = (url) => decodeURIComponent(new URL(url).pathname);
async function expectOnPage(page, expected) {
  await page.waitForURL((url) => pathOf(url.href) === expected.path, { timeout: 5000 });
  expectEqual(await page.textContent('#marker'), expected.marker, 'page shown');
}

const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];
let browser;
try {
  const full = generate('full', pages);
  const one = generate('one', [pages[1]]);
  const empty = generate('empty', []);
  browser = await chromium.launch({ executablePath: findChromium(), headless: true, args });
  const page = await browser.newPage();
  page.setDefaultTimeout(5000);

  await check('table of contents: every link leads to the page it names', async () => {
    await page.goto(pathToFileURL(full.toc).href);
    const links = await page.$$eval('a', (as) => as.map((a) => [a.getAttribute('href'), a.textContent]));
    expectEqual(links, pages.map((p) => [p.link, p.description.replace(/<\/?i>/g, '')]), 'links');
    for (let i = 0; i < pages.length; i++) {
      await page.goto(pathToFileURL(full.toc).href);
      await page.locator('a').nth(i).click();
      await expectOnPage(page, pages[i]);
    }
  });

  await check('menu with a button: "Go to Article ..." opens the chosen page', async () => {
    for (let i = 0; i < pages.length; i++) {
      await page.goto(pathToFileURL(full.menu).href);
      await page.selectOption('select[name="select763"]', { index: i + 1 });
      await page.click('input[value="Go to Article ..."]');
      await expectOnPage(page, pages[i]);
    }
  });

  await check('menu with a button: the placeholder entry goes nowhere', async () => {
    const url = pathToFileURL(full.menu).href;
    await page.goto(url);
    expectEqual(await page.$$eval('option', (os) => os.map((o) => o.textContent)),
      ['Select a page and go', ...pages.map((p) => p.description.replace(/<\/?i>/g, ''))], 'entries');
    await page.selectOption('select[name="select763"]', { index: 0 });
    await page.click('input[value="Go to Article ..."]');
    await page.waitForTimeout(500);
    expectEqual(pathOf(page.url()), full.menu, 'page after Go');
  });

  await check('menu without a button: choosing an entry opens that page', async () => {
    expectEqual(await (async () => {
      await page.goto(pathToFileURL(full.menuWithoutButton).href);
      return page.locator('input[type="BUTTON"], input[type="button"]').count();
    })(), 0, 'buttons on the page');
    for (let i = 0; i < pages.length; i++) {
      await page.goto(pathToFileURL(full.menuWithoutButton).href);
      await page.selectOption('select[name="select763"]', { index: i + 1 });
      await expectOnPage(page, pages[i]);
    }
  });

  const evaluateArrays = async (file) => {
    await page.goto(pathToFileURL(join(site, 'index.htm')).href);
    await page.addScriptTag({ content: readFileSync(file, 'utf8') });
    return page.evaluate(() => ({ urls: window.MyURLs, titles: window.MyTitles }));
  };

  await check('arrays: MyURLs and MyTitles hold the links and titles in order', async () => {
    const { urls, titles } = await evaluateArrays(full.arrays);
    expectEqual(urls, pages.map((p) => p.link), 'MyURLs');
    expectEqual(titles, pages.map((p) => p.description), 'MyTitles');
    // The addresses are relative to the base folder, like the links.
    for (let i = 0; i < urls.length; i++) {
      await page.goto(new URL(urls[i], pathToFileURL(site + '/')).href);
      await expectOnPage(page, pages[i]);
    }
  });

  await check('arrays of one page: one element each', async () => {
    const { urls, titles } = await evaluateArrays(one.arrays);
    expectEqual([urls, titles], [[pages[1].link], [pages[1].description]], 'arrays');
  });

  await check('arrays of an empty project: two empty arrays', async () => {
    const { urls, titles } = await evaluateArrays(empty.arrays);
    expectEqual([urls, titles], [[], []], 'arrays');
  });
} finally {
  await browser?.close();
  rmSync(root, { recursive: true, force: true });
}

console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 && passed > 0 ? 0 : 1);
