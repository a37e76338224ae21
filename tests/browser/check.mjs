// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the code the writers generate in headless Chromium and checks that it
// works as a visitor would use it: every link of the table of contents, both
// drop-down menus, and the two arrays evaluated as a script; then the table
// of contents and the menu that the wizard saves for a folder of pages.
//
//   node check.mjs WRITE_SITE_PROGRAM [WIZARD_SITE_PROGRAM]
//
// CHROMIUM names the browser (default: chromium on PATH). Prints one line per
// check and "N passed, N failed"; exits 1 when a check fails.
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { check, expectEqual, expectOnPage, finish, launchBrowser, pathOf } from './harness.mjs';

const writeSite = process.argv[2];
const wizardSite = process.argv[3];
if (!writeSite) {
  console.error('usage: node check.mjs WRITE_SITE_PROGRAM [WIZARD_SITE_PROGRAM]');
  process.exit(2);
}

// The fixture site: pages in a subfolder, names with spaces, letters outside
// ASCII, and the characters a browser reads as something else than a name
// ("%", "#", "?", a double quote, a control character, a backslash), which
// the writers percent-encode; names with "&" (written "&amp;" in HTML, so
// that "&amp;" or "&copy" in a name is not read as a reference); a colon in
// the first segment of a relative address, which is no scheme once it starts
// with "./"; a blank at the start of an address, which a browser would drop;
// and titles holding double quotes, backslashes, apostrophes and the line
// separators U+2028 and U+2029, which the arrays escape. `link` is a page's
// address from the site's folder, `up` its address from the subfolder
// "pages".
const encodeName = (name) => name.replace(/[%#?"\\\x00-\x1f\x7f-\x9f]/g, (c) => encodeURIComponent(c));
const addressOf = (rel) => {
  const address = rel.split('/').map(encodeName).join('/')
    .replace(/^ +| +$/g, (blanks) => '%20'.repeat(blanks.length));
  return address.split('/')[0].includes(':') ? `./${address}` : address;
};
const root = mkdtempSync(join(tmpdir(), 'zephrane browser '));
const site = join(root, 'My Site');
const sub = join(site, 'pages');
const out = join(root, 'code out');
const projectDir = join(root, 'project dir');
const pages = [
  { path: join(site, 'index.htm'), description: 'Home page', link: 'index.htm', up: '../index.htm' },
  { path: join(sub, 'first page.htm'), description: 'First & best', link: 'pages/first page.htm',
    up: 'first page.htm' },
  { path: join(sub, 'Second & more.htm'), description: 'Second <i>one</i>', link: 'pages/Second & more.htm',
    up: 'Second & more.htm' },
  { path: join(sub, 'Café ü.htm'), description: 'Café – ü', link: 'pages/Café ü.htm',
    up: 'Café ü.htm' },
  ...['100% sure.htm', '#1 news.htm', 'why?.htm', 'say "hi".htm', 'tab\there.htm',
    'all %#?" at once.htm', 'a&b.htm', 'a&amp;b.htm', 'x&copy.htm', 'back\\slash.htm',
    'colon:page.htm'].map((name, i) => ({ path: join(sub, name), description: `Odd name ${i}`,
    link: addressOf(`pages/${name}`), up: addressOf(name) })),
  { path: join(site, 'colon:top.htm'), description: 'Colon on top', link: './colon:top.htm',
    up: '../colon:top.htm' },
  { path: join(sub, 'quoted.htm'), description: 'Say "hi" \\ back \\', link: 'pages/quoted.htm',
    up: 'quoted.htm' },
  { path: join(sub, 'separators.htm'), description: "It's \u2028 a \u2029 \"mix\" \\' of \\\"all",
    link: 'pages/separators.htm', up: 'separators.htm' },
  // A blank at either end of an address would be dropped by the browser. (One
  // at the end of a page's name the tests of the writers check: the browser
  // does not show a file whose name ends "htm " as a page.)
  { path: join(site, ' lead.htm'), description: 'Blank first', link: addressOf(' lead.htm'),
    up: '../ lead.htm' },
];
for (const dir of [sub, out, projectDir]) mkdirSync(dir, { recursive: true });
pages.forEach((page, i) => {
  page.marker = `page-${i}`;
  writeFileSync(page.path, `<html><head><title>${page.description}</title></head>` +
    `<body><h1 id="marker">${page.marker}</h1></body></html>\r\n`);
});

// The table of contents is saved in the base folder, the rest elsewhere.
function generate(name, entries, base = site) {
  const files = {
    toc: join(base, `${name} toc.htm`),
    menu: join(out, `${name} menu.htm`),
    menuWithoutButton: join(out, `${name} menu no button.htm`),
    arrays: join(out, `${name} arrays.js`),
  };
  execFileSync(writeSite, [
    '--project-dir', projectDir, '--base', base + '/',
    '--toc', files.toc, '--menu', files.menu,
    '--menu-without-button', files.menuWithoutButton, '--arrays', files.arrays,
    ...entries.flatMap((page) => [page.path, page.description]),
  ], { stdio: ['ignore', 'inherit', 'inherit'] });
  return files;
}

// A site with subfolders, taken in whole as "Include subfolders" takes it:
// the folder's pages first, then each subfolder's by name, whole; a hidden
// folder and links to folders (one of them a loop) are left out. `rel` is a
// page's path from the site's folder. Each run gets its own copy, so that the
// file one run saves is not a page of the next.
const treePages = ['b page.htm', 'index.htm', 'art/a.htm', 'sub/s.htm', 'sub/deeper/d & e.htm',
  'Zeta/z.htm'];
function makeTree(name) {
  const folder = join(root, name);
  const made = treePages.map((rel, i) => {
    const path = join(folder, rel);
    mkdirSync(dirname(path), { recursive: true });
    writeFileSync(path, `<html><head><title>Tree ${i}</title></head>` +
      `<body><h1 id="marker">tree-${i}</h1></body></html>\r\n`);
    return { rel, path, description: `Tree ${i}`, marker: `tree-${i}`, index: i };
  });
  mkdirSync(join(folder, 'sub', '.hidden'), { recursive: true });
  writeFileSync(join(folder, 'sub', '.hidden', 'h.htm'), '<title>hidden</title>');
  symlinkSync(folder, join(folder, 'sub', 'loop'));
  symlinkSync(join(folder, 'art'), join(folder, 'linked'));
  return { folder, made };
}
// The table of contents and the arrays of a whole tree, from a base folder
// inside it: the toc saved there.
function generateTree(name, baseRel) {
  const { folder, made } = makeTree(name);
  const base = baseRel ? join(folder, baseRel) : folder;
  const files = { toc: join(base, 'tree toc.htm'), arrays: join(out, `${name} arrays.js`) };
  execFileSync(writeSite, [
    '--project-dir', projectDir, '--base', base + '/', '--tree', folder,
    '--toc', files.toc, '--menu', join(out, `${name} menu.htm`),
    '--menu-without-button', join(out, `${name} menu no button.htm`), '--arrays', files.arrays,
  ], { stdio: ['ignore', 'inherit', 'inherit'] });
  return { ...files, made };
}

// The wizard works on one folder: a copy of the pages for each of its runs,
// so that the file one run saves is not a page of the other.
function wizard(kind) {
  const folder = join(root, `wizard ${kind}`);
  mkdirSync(folder, { recursive: true });
  const copies = pages.map((page, i) => {
    const path = join(folder, page.path.slice(page.path.lastIndexOf('/') + 1));
    writeFileSync(path, readFileSync(page.path));
    return { ...page, path, up: addressOf(path.slice(path.lastIndexOf('/') + 1)), index: i };
  });
  const saved = execFileSync(wizardSite, [`--${kind}`, folder],
    { stdio: ['ignore', 'pipe', 'inherit'], encoding: 'utf8' }).trim();
  return { saved, copies };
}

let browser;
try {
  const full = generate('full', pages);
  const one = generate('one', [pages[1]]);
  const empty = generate('empty', []);
  const fromSub = generate('from sub', pages, sub);
  browser = await launchBrowser();
  const page = await browser.newPage();
  page.setDefaultTimeout(5000);

  const tocLeadsToEveryPage = async (file, address) => {
    await page.goto(pathToFileURL(file).href);
    const links = await page.$$eval('a', (as) => as.map((a) => [a.getAttribute('href'), a.textContent]));
    expectEqual(links, pages.map((p) => [address(p), p.description.replace(/<\/?i>/g, '')]), 'links');
    for (let i = 0; i < pages.length; i++) {
      await page.goto(pathToFileURL(file).href);
      await page.locator('a').nth(i).click();
      await expectOnPage(page, pages[i]);
    }
  };

  await check('every file written ends its last line with CR LF, as every line', async () => {
    for (const file of Object.values(full)) {
      const text = readFileSync(file, 'latin1');
      expectEqual([text.endsWith('\r\n'), text.split('\n').length, text.split('\r\n').length],
        [true, text.split('\r\n').length, text.split('\r\n').length], file);
    }
  });

  await check('table of contents: every link leads to the page it names', async () => {
    await tocLeadsToEveryPage(full.toc, (p) => p.link);
  });

  await check('table of contents based in a subfolder: links up and down lead to their pages', async () => {
    await tocLeadsToEveryPage(fromSub.toc, (p) => p.up);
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

  // The arrays file run as a script on a page; any script error fails.
  const evaluateArrays = async (file) => {
    await page.goto(pathToFileURL(join(site, 'index.htm')).href);
    const errors = [];
    const onError = (error) => errors.push(error.message);
    page.on('pageerror', onError);
    try {
      await page.addScriptTag({ content: readFileSync(file, 'utf8') });
      const arrays = await page.evaluate(() => ({ urls: window.MyURLs, titles: window.MyTitles }));
      expectEqual(errors, [], 'script errors');
      return arrays;
    } finally {
      page.off('pageerror', onError);
    }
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

  await check('arrays based in a subfolder: the addresses follow the base', async () => {
    const { urls, titles } = await evaluateArrays(fromSub.arrays);
    expectEqual([urls, titles], [pages.map((p) => p.up), pages.map((p) => p.description)], 'arrays');
    for (let i = 0; i < urls.length; i++) {
      await page.goto(new URL(urls[i], pathToFileURL(sub + '/')).href);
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

  // The links of a whole tree: in the listing's order, each relative to the
  // base, "../" where the base is deeper than the page, each leading to it.
  const treeLinksLead = async (tree, expected) => {
    await page.goto(pathToFileURL(tree.toc).href);
    const links = await page.$$eval('a', (as) => as.map((a) => [a.getAttribute('href'), a.textContent]));
    expectEqual(links, tree.made.map((p, i) => [expected[i], p.description]), 'links');
    for (let i = 0; i < tree.made.length; i++) {
      await page.goto(pathToFileURL(tree.toc).href);
      await page.locator('a').nth(i).click();
      await expectOnPage(page, tree.made[i]);
    }
  };

  await check('tree: a table of contents of every folder leads to each page', async () => {
    await treeLinksLead(generateTree('tree top', ''), treePages);
  });

  await check('tree based in a subfolder: links up with "../" and down lead to their pages', async () => {
    const tree = generateTree('tree sub', 'sub');
    await treeLinksLead(tree, ['../b page.htm', '../index.htm', '../art/a.htm', 's.htm',
      'deeper/d & e.htm', '../Zeta/z.htm']);
    const { urls } = await evaluateArrays(tree.arrays);
    expectEqual(urls, ['../b page.htm', '../index.htm', '../art/a.htm', 's.htm', 'deeper/d & e.htm',
      '../Zeta/z.htm'], 'MyURLs');
  });

  // The wizard lists the folder's pages by name, so the order is its own:
  // each link or entry must lead to the page it names, and every page must
  // be reached once.
  const reachedByEach = async (copies, count, visit) => {
    const reached = [];
    for (let i = 0; i < count; i++) {
      await visit(i);
      await page.waitForURL((url) => copies.some((c) => pathOf(url.href) === c.path), { timeout: 5000 });
      const shown = copies.find((c) => pathOf(page.url()) === c.path);
      expectEqual(await page.textContent('#marker'), shown.marker, 'page shown');
      reached.push(shown.index);
    }
    expectEqual([...reached].sort((a, b) => a - b), copies.map((c) => c.index), 'pages reached');
  };

  if (wizardSite) {
    await check('wizard: the table of contents it saves leads to every page of the folder', async () => {
      const { saved, copies } = wizard('toc');
      expectEqual(saved, join(dirname(copies[0].path), '1toc.htm'), 'saved as');
      await page.goto(pathToFileURL(saved).href);
      const hrefs = await page.$$eval('a', (as) => as.map((a) => a.getAttribute('href')));
      expectEqual([...hrefs].sort(), copies.map((c) => c.up).sort(), 'links relative to the folder');
      await reachedByEach(copies, hrefs.length, async (i) => {
        await page.goto(pathToFileURL(saved).href);
        await page.locator('a').nth(i).click();
      });
    });

    await check('wizard with subfolders: its table of contents links into every folder below', async () => {
      const { folder, made } = makeTree('wizard tree');
      const saved = execFileSync(wizardSite, ['--toc', '--recursive', folder],
        { stdio: ['ignore', 'pipe', 'inherit'], encoding: 'utf8' }).trim();
      expectEqual(saved, join(folder, '1toc.htm'), 'saved as');
      await page.goto(pathToFileURL(saved).href);
      const hrefs = await page.$$eval('a', (as) => as.map((a) => a.getAttribute('href')));
      expectEqual(hrefs, treePages, 'links relative to the folder, in the listing order');
      for (let i = 0; i < made.length; i++) {
        await page.goto(pathToFileURL(saved).href);
        await page.locator('a').nth(i).click();
        await expectOnPage(page, made[i]);
      }
    });

    await check('wizard: the menu it saves opens every page of the folder with "Go to Article ..."', async () => {
      const { saved, copies } = wizard('menu');
      expectEqual(saved, join(dirname(copies[0].path), '1menu.htm'), 'saved as');
      await page.goto(pathToFileURL(saved).href);
      expectEqual(await page.locator('option').count(), copies.length + 1, 'entries');
      await reachedByEach(copies, copies.length, async (i) => {
        await page.goto(pathToFileURL(saved).href);
        await page.selectOption('select[name="select763"]', { index: i + 1 });
        await page.click('input[value="Go to Article ..."]');
      });
    });
  }
} finally {
  await browser?.close();
  rmSync(root, { recursive: true, force: true });
}

finish();
