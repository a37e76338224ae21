#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the seed corpora of tests/fuzz/corpus/ afresh: the page fixtures
of the tests, the first few kilobytes of the pages of a generated test site
(SITE, made by `sitegen SITE 60 7`), the code zephrane-make writes for that
site pasted into pages, and small hand-made inputs in each target's form
(values separated by NUL bytes, see each target's source).

Usage: tests/fuzz/make-seeds.py SITE ZEPHRANE_MAKE
"""
import hashlib
import pathlib
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
CORPUS = HERE / "corpus"


def put(target, data):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    if isinstance(data, str):
        data = data.encode("utf-8")
    (folder / hashlib.sha1(data).hexdigest()).write_bytes(data)


def nul(*parts):
    return b"\0".join(p.encode("utf-8") if isinstance(p, str) else p for p in parts)


def pages(site):
    found = sorted(p for p in site.rglob("*") if p.is_file() and p.suffix.lower() in (".htm", ".html", ".asp", ".shtml"))
    fixtures = sorted((ROOT / "tests/panes/fixtures").glob("*.htm"))
    return [p.read_bytes()[:3000] for p in fixtures + found[:30]]


def main():
    site = pathlib.Path(sys.argv[1])
    page_bytes = pages(site)
    hand_pages = [
        b"<html><head><title>Home</title></head></html>",
        b"<HTML><TITLE>Upper</TITLE></HTML>",
        b"<title>Mixed</TITLE></title>",
        b"no opening tag at all</TITLE>",
        b"\r\n\r\nab</TITLE>",
        b"\xef\xbb\xbf<title>\xc3\xbcber uns</title>",
        b"<title>caf\xe9 \x81\x8d</title>",
        b"<title>  \r\n  two\r\nlines \x00 nul </title>",
        b"<title></title>",
        b"</title><title>after</title>",
        b"\xf0\x9f\x98\x80\xf0\x9f\x98\x80\xf0\x9f\x98\x80\xf0\x9f\x98\x80</TITLE>",
    ]
    for data in page_bytes + hand_pages:
        put("fuzz_titlesearch", data)
        put("fuzz_textencoding", b"\x05" + data)

    lists = [
        b"D:\\Site\\index.htm\r\nD:\\Site\\news\\a.htm\r\n",
        b"/home/ann/site/index.htm\r\n/home/ann/site/news/a.htm\r\n",
        b"Home\r\nNews\r\n\r\n",
        b"one\ntwo\rthree",
        b"\xef\xbb\xbfwith a mark\r\n",
        b"caf\xe9\r\n",
        b"before\x00after\r\n",
        b"<UL>\r\n<LI><A HREF=\"a.htm\">A</A>\r\n</UL>\r\n",
    ]
    for data in lists:
        put("fuzz_listtext", data)

    entries = [
        "[Desktop Entry]\nType=Application\nName=Browser\nExec=browser %u\nMimeType=text/html;\n",
        "[Desktop Entry]\nType=Application\nName=Ed\\sitor\nIcon=ed\nExec=\"/opt/my editor/ed\" --new %F\n",
        "[Desktop Entry]\nType=Application\nExec=sh -c 'exec viewer \"$1\"' sh %f\nTryExec=sh\n",
        "[Desktop Entry]\nType=Application\nHidden=true\nExec=x\n",
        "# comment\n[Desktop Entry]\nType=Application\nExec=prog %i %c %k --file=%f %%\nName[de]=Programm\n"
        "[Desktop Action new]\nExec=prog --new\n",
        "[Desktop Entry]\r\nType=Application\r\nExec=a\\\\b \"q\\\"uote\" %U\r\n",
    ]
    for data in entries:
        put("fuzz_desktopentry", data)

    commands = [
        nul("browser %u", "/home/ann/site/index.htm", "Browser", "browser", "/usr/share/applications/b.desktop"),
        nul("\"/opt/my editor/ed\" --new %F", "page with blanks.htm", "", "", ""),
        nul("sh -c 'exec viewer \"$1\"' sh %f", "$(rm -rf ~).htm", "", "", ""),
        nul("sh -c \"viewer %f\"", "x.htm", "", "", ""),
        nul("prog %i %c %k --file=%f %%", "a;b.htm", "Prog", "prog-icon", "/p.desktop"),
        nul("\"C:\\Program Files\\Browser\\b.exe\" \"%1\"", "D:\\Site\\a.htm", "", "", ""),
        nul("prog %d %D %n %N %v %m", "a", "", "", ""),
        nul("prog 'open", "a", "", "", ""),
        nul("prog %x", "a", "", "", ""),
        nul("a\\ b \\\"c\\\" `d` $e", "-rf", "", "", ""),
    ]
    for data in commands:
        put("fuzz_execline", data)

    mimeapps = [
        nul("[Default Applications]\ntext/html=browser.desktop\n", ""),
        nul("[Added Associations]\ntext/html=org.example.Editor.desktop;browser.desktop;\n"
            "[Removed Associations]\ntext/html=browser.desktop;\n", ""),
        nul("[Default Applications]\ntext/html=hidden.desktop;kde-viewer.desktop\n", "[Default Applications]\ntext/plain=org.example.Editor.desktop\n"),
        nul("[Default Applications]\ntext/html=../outside.desktop;link.desktop\n", ""),
        nul("", "[Default Applications]\ntext/html=org.example.Editor.desktop\n"),
    ]
    for data in mimeapps:
        put("fuzz_mimeapps", data)

    links = [
        nul(b"\x00", "/home/ann/site/", "/home/ann/site/news/a.htm"),
        nul(b"\x00", "/home/ann/site/index.htm", "/home/ann/other/b c.htm"),
        nul(b"\x00", "/home/ann/site/", "relative/page.htm"),
        nul(b"\x00", "/a/b/c/", "/x%y#z?w\"q.htm"),
        nul(b"\x01", "D:\\Site\\", "D:\\Site\\news\\a.htm"),
        nul(b"\x01", "d:\\site\\NEWS\\", "D:\\Site\\news\\b.htm"),
        nul(b"\x01", "\\\\server\\share\\site\\", "\\\\server\\share\\site\\a.htm"),
        nul(b"\x01", "C:\\a\\", "D:\\b.htm"),
        nul(b"\x01", "C:", "C:page.htm"),
    ]
    for data in links:
        put("fuzz_linkpaths", data)

    finds = [
        nul(b"\x00\x00\x00\x10", "cat", "dog", "The cat sat on the Cat mat, concatenated."),
        nul(b"\x01\x04\x07\x10", "cat", "cat", "cat cat cat"),
        nul(b"\x02\x00\x00\x01", "a", "aa", "a a ba a"),
        nul(b"\x03\x00\x00\x02", "\u00e9t\u00e9", "x", "\u00c9T\u00c9 \u00e9t\u00e9"),
        nul(b"\x02\x00\x00\x05", "x", "", "\U0001F600x\U0001F600 x"),
        nul(b"\x00\x05\x05\x03", "ss", "\u00df", "STRASSE stra\u00dfe"),
    ]
    for data in finds:
        put("fuzz_findengine", data)

    masks = [
        nul("*.htm*;shtml;*.asp", "index.htm", "Page.HTML", "shtml", "a.asp", "style.css", "x.shtml"),
        nul("*.*", "README", "a.b"),
        nul("?.htm; *.txt ;;", "a.htm", "ab.htm", "notes.txt"),
        nul("*a*b*c", "aXbYc", "abc", "acb"),
        nul("\u00fcber*", "\u00dcBER-uns.htm", "uber.htm"),
    ]
    for data in masks:
        put("fuzz_foldermask", data)

    lines = [
        nul("toc", "/home/ann/site"),
        nul("menu", "site", "--mask", "*.htm", "--recursive", "--titles"),
        nul("arrays", "--project", "site", "--base", "../base/", "--output", "out.htm"),
        nul("menu-nobutton", "--project", "p", "--mask", "*.htm"),
        nul("--help"),
        nul("--version"),
        nul("toc"),
        nul("tocc", "x"),
        nul("toc", "a", "b"),
        nul("toc", "", "--output", ""),
        nul("toc", "--base=/abs/", "--output=-", "dir"),
    ]
    lines += [
        nul("update", "index.htm", "--check"),
        nul("update", "a.htm", "b.htm", "--mask", "*.htm", "--recursive", "--titles"),
        nul("update", "--project", "site", "--base=../", "index.htm"),
        nul("--watch", "update", "index.htm", "--", "-dash.htm"),
        nul("update", "x.htm", "--check", "--watch"),
        nul("update", "--help"),
        nul("sitemap", ".", "--url", "https://example.org/site"),
        nul("sitemap", "site", "--url=http://example.org:8080/a/", "--recursive", "--output", "-"),
        nul("sitemap", ".", "--url", "https://example.org/?a"),
        nul("sitemap", ".", "--url", "ftp://example.org/"),
        nul("sitemap", "--help"),
        nul("-", "update", "x.htm"),
    ]
    for data in lines:
        put("fuzz_commandline", b"\0" + data)

    # Command lines put together (see fuzz_commandline.cpp): the form byte,
    # the flags, the options with values and which of them are joined by
    # "=", their values, the order, then the pages.
    def built(form, flags, valued, joined, values, order, *pages):
        return bytes([form, flags, valued, joined]) + b"".join(
            v.encode("utf-8") + b"\0" for v in values) + bytes([order]) + nul(*pages)

    update, sitemap = 2, 3
    for data in [
        built(update, 1, 0, 0, [], 0, "index.htm"),
        built(update, 12, 3, 1, ["*.htm", "../"], 1, "a.htm", "sub/b.htm", "a.htm"),
        built(update, 3, 0, 0, [], 0, "x.htm"),
        built(update, 0, 4, 0, ["site"], 0, "-dash.htm", "a.htm"),
        built(update, 4, 4, 4, ["site"], 2, "a.htm"),
        built(sitemap, 0, 1, 0, ["https://example.org/site"], 0, "."),
        built(sitemap, 1, 7, 2, ["http://example.org:8080/R&D/", "*.htm", "-"], 1, "site"),
        built(sitemap, 0, 1, 1, ["https://b\u00fccher.example/Gr\u00fc\u00dfe/"], 2, "-site"),
        built(sitemap, 0, 1, 0, ["https://example.org/?a"], 0, "."),
        built(sitemap, 0, 1, 0, ["http://[::1]:8080/a b"], 0, ".", "more"),
    ]:
        put("fuzz_commandline", data)

    code = {}
    for kind in ("toc", "menu", "menu-nobutton", "arrays"):
        code[kind] = subprocess.run([sys.argv[2], kind, str(site)], check=True,
                                    stdout=subprocess.PIPE).stdout
    mine = b"<html><head><title>Mine</title></head><body>\r\n<p>My own text.</p>\r\n"
    end = b"<p>The end.</p>\r\n</body></html>\r\n"
    for kind, text in code.items():
        put("fuzz_coderegions", text)
        put("fuzz_coderegions", mine + text + end)
        put("fuzz_coderegions", (mine + text + end).replace(b"\r\n", b"\n"))
        put("fuzz_coderegions", (mine + text + end).replace(b"\xc3\xa9", b"\xe9"))
        lines_of = text.split(b"\r\n")
        put("fuzz_coderegions", mine + b"\r\n".join(lines_of[: len(lines_of) // 2]))
    put("fuzz_coderegions", mine + code["toc"] + code["arrays"] + end)
    put("fuzz_coderegions", mine + code["menu"] + code["toc"] + end)
    put("fuzz_coderegions", b"MyURLs=new Array(\r\n\"a.htm\")\r\nMyTitles=new Array(\r\n\"A\")\r\n")
    put("fuzz_coderegions", b"MyURLs=new Array(\"a.htm\"\r\n")


if __name__ == "__main__":
    main()
