// SPDX-License-Identifier: GPL-3.0-or-later
// Opens pages whose pasted code "zephrane-make update" has made again in
// headless Chromium: the table of contents, both menus and the arrays inside
// a hand-written page, each link and entry leading to the page it names, and
// a page never listing itself.
//
//   node checkupdate.mjs ZEPHRANE_MAKE
//
// CHROMIUM names the browser (default: chromium on PATH). Prints one line per
// check and "N passed, N failed"; exits 1 when a check fails.
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { check, expectEqual, expectOnPage, finish, launchBrowser } from './harness.mjs';

const make = process.argv[2];
if (!make) {
  console.error('usage: node checkupdate.mjs ZEPHRANE_MAKE');
  process.exit(2);
}

const root = mkdtempSync(join(tmpdir(), 'zephrane update '));
const site = join(root, 'My Site');
const sub = join(site, 'pages');
mkdirSync(sub, { recursive: true });

const tocStart = '<!--start of toc code - Begin copying here!-->';
const tocEnd = '<!-- End of code - Stop copying here!-->';
const headStart = '<!--start of head code - copy the text between these tags and the end of head code tags-->';
const headEnd = '<!----end of head code - ---->';
const bodyStart = '<!--start of body code - copy the code between the start and end tags';
const bodyEnd = '<!-- end of body code - stop copying body code here -->';

// The site's pages in the listing's order, each telling itself by its
// marker; two of them hold the code, pasted once with its marker lines and
// stale since.
const pages = [
  { rel: 'index.htm', title: 'Home' },
  { rel: 'pages/Café ü.htm', title: 'Café – ü' },
  { rel: 'pages/first page.htm', title: 'First & best' },
  { rel: 'pages/hub.htm', title: 'Hub' },
  { rel: 'pages/Second & more.htm', title: 'Second "one"' },
].map((page, i) => ({ ...page, path: join(site, page.rel), marker: `page-${i}` }));
const body = (page, code) => `<html><head><title>${page.title}</title>\r\n${code.head ?? ''}</head>\r\n` +
  `<body><h1 id="marker">${page.marker}</h1>\r\n<p>Text of my own.</p>\r\n${code.body ?? ''}</body></html>\r\n`;
const stale = {
  toc: `${tocStart}\r\n<a href="gone.htm">Gone</a><br>\r\n${tocEnd}\r\n`,
  head: `${headStart}\r\n<SCRIPT>broken(</SCRIPT>\r\n${headEnd}\r\n`,
  menu: `${bodyStart}\r\n<FORM name=form763><SELECT NAME="select763"></SELECT>\r\n` +
    `<INPUT TYPE="BUTTON" NAME="B2" VALUE="Go to Article ..." ONCLICK="goToPage763()">\r\n</FORM>\r\n${bodyEnd}\r\n`,
  menuNoButton: `${bodyStart}\r\n<FORM name=form763><SELECT NAME="select763" onChange="goToPage763()">` +
    `</SELECT></FORM>\r\n${bodyEnd}\r\n`,
  arrays: '<script>\r\nMyURLs=new Array("gone.htm")\r\nMyTitles=new Array("Gone")\r\n</script>\r\n',
};
for (const page of pages) {
  const code = page.rel === 'index.htm'
    ? { head: stale.head, body: stale.toc + stale.menu + stale.arrays }
    : page.rel === 'pages/hub.htm' ? { head: stale.head, body: stale.toc + stale.menuNoButton } : {};
  page.original = body(page, code);
  writeFileSync(page.path, page.original);
}
const index = pages[0];
const hub = pages[3];
execFileSync(make, ['update', index.path, hub.path, '--titles', '--recursive'],
  { stdio: ['ignore', 'ignore', 'inherit'] });


let browser;
try {
  browser = await launchBrowser();
  const page = await browser.newPage();
  page.setDefaultTimeout(5000);
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  const open = async (holder) => {
    await page.goto(pathToFileURL(holder.path).href);
    expectEqual(errors.splice(0), [], 'script errors');
  };
  const others = (holder, within) => pages.filter((p) => p !== holder && p.path.startsWith(within + '/'));

  await check('the page around the code keeps its own text', async () => {
    for (const holder of [index, hub]) {
      const text = readFileSync(holder.path, 'utf8');
      expectEqual([text.startsWith(holder.original.slice(0, holder.original.indexOf(headStart))),
        text.endsWith('</body></html>\r\n'), text.includes('<p>Text of my own.</p>\r\n')],
      [true, true, true], holder.rel);
    }
  });

  for (const [holder, within] of [[index, site], [hub, sub]]) {
    const expected = others(holder, within);
    await check(`${holder.rel}: every link of its table of contents leads to its page, none to itself`, async () => {
      await open(holder);
      const texts = await page.$$eval('a', (as) => as.map((a) => a.textContent));
      expectEqual(texts, expected.map((p) => p.title), 'links');
      for (let i = 0; i < expected.length; i++) {
        await open(holder);
        await page.locator('a').nth(i).click();
        await expectOnPage(page, expected[i]);
      }
    });
  }

  await check('index.htm: the menu with a button opens every page with "Go to Article ..."', async () => {
    const expected = others(index, site);
    for (let i = 0; i < expected.length; i++) {
      await open(index);
      await page.selectOption('select[name="select763"]', { index: i + 1 });
      await page.click('input[value="Go to Article ..."]');
      await expectOnPage(page, expected[i]);
    }
  });

  await check('pages/hub.htm: the menu without a button opens the chosen page', async () => {
    const expected = others(hub, sub);
    for (let i = 0; i < expected.length; i++) {
      await open(hub);
      await page.selectOption('select[name="select763"]', { index: i + 1 });
      await expectOnPage(page, expected[i]);
    }
  });

  await check('index.htm: its arrays hold every other page, each address leading to it', async () => {
    await open(index);
    const { urls, titles } = await page.evaluate(() => ({ urls: window.MyURLs, titles: window.MyTitles }));
    const expected = others(index, site);
    expectEqual(titles, expected.map((p) => p.title), 'MyTitles');
    for (let i = 0; i < urls.length; i++) {
      await page.goto(new URL(urls[i], pathToFileURL(index.path)).href);
      await expectOnPage(page, expected[i]);
    }
  });
} finally {
  await browser?.close();
  rmSync(root, { recursive: true, force: true });
}

finish();
