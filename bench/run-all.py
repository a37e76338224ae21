# SPDX-License-Identifier: GPL-3.0-or-later
"""The table of bench/run-all.sh: runs each benchmark as a whole process,
beside its peers on the same files, and prints the figures with ratios."""
import argparse
import fcntl
import os
import shutil
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def run(command):
    """Runs a command; returns its wall time and its last line of output."""
    start = time.perf_counter()
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    took = time.perf_counter() - start
    if done.returncode != 0:
        sys.exit(f"{' '.join(command)} failed:\n{done.stderr}")
    lines = done.stdout.strip().splitlines()
    return took, lines[-1] if lines else ""


def figures(line):
    return {key: float(value) for key, value in (part.split("=") for part in line.split())}


def best(command, times):
    """The fastest of a few runs, with its figures: the least disturbed one."""
    runs = [run(command) for _ in range(times)]
    return min(runs, key=lambda r: r[0])


def best_site_job(sitejob, folder, times):
    """The site job's best run. The TOC writer leaves its temporary file in
    the folder, and a folder changed within two seconds is listed again at
    OK: each run waits that long, so that each finds the folder as a user
    would who opened it a while after its last change."""
    runs = []
    for _ in range(times):
        time.sleep(2.1)
        runs.append(run([sitejob, "site", folder]))
    return min(runs, key=lambda r: r[0])


# Written into each site's ".complete" marker: a site made by another version
# of the generator is made afresh, in a folder of its own.
SITE_VERSION = "sitegen 3: mixed extensions, a fifth in subfolders"


def site_folder(sites, pages):
    return os.path.join(sites, f"mixed{pages}")


def make_site(sitegen, folder, pages):
    """Makes a site once and keeps it; returns what sitegen said it wrote. A
    lock keeps two runs at once from making the same site."""
    marker = os.path.join(folder, ".complete")
    with open(folder + ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if os.path.exists(marker):
            with open(marker) as made:
                lines = made.read().splitlines()
            if lines[:1] == [SITE_VERSION] and len(lines) > 1:
                return lines[1]
        shutil.rmtree(folder, ignore_errors=True)
        _, said = run([sitegen, folder, str(pages)])
        with open(marker, "w") as made:
            made.write(f"{SITE_VERSION}\n{said}\n")
        return said


def count_of(line):
    """The first number of a line: the pages a peer or sitegen tells."""
    return int(line.split()[0])


def make_page(path, megabytes):
    """A large hand-written page: UTF-8 text with CR LF line breaks."""
    if os.path.exists(path) and os.path.getsize(path) >= megabytes * 1_000_000:
        return
    line = "<p>Caf\u00e9 na\u00efve \u2013 a line of a long page with a <a href=\"x.htm\">link</a>.</p>\r\n"
    with open(path, "w", encoding="utf-8", newline="") as page:
        page.write("<html>\r\n<head>\r\n<title>A large page</title>\r\n</head>\r\n<body>\r\n")
        written = 0
        while written < megabytes * 1_000_000:
            page.write(line * 1000)
            written += len(line.encode("utf-8")) * 1000
        page.write("</body>\r\n</html>\r\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default="build-bench")
    parser.add_argument("--short", action="store_true")
    options = parser.parse_args()
    bench = os.path.join(options.build, "bench")
    tool = lambda name: os.path.join(bench, name)
    sites = os.environ.get("ZEPHRANE_BENCH_SITES", "/tmp/zephrane-bench")
    os.makedirs(sites, exist_ok=True)
    sizes = [1000] if options.short else [1000, 10000, 100000]
    megabytes = 10 if options.short else 50
    times = 1 if options.short else 3

    print(f"Zephrane benchmarks: {os.cpu_count()} cores, build {options.build}"
          + (" (short form: figures say little)" if options.short else ""))
    print()
    print("Site job (warm cache; whole processes, best of %d; seconds)" % times)
    header = ("pages", "job", "C read", "job/C", "Python", "job/Py",
              "open", "load", "titles", "TOC", "gap ms", "peak MB")
    print("| " + " | ".join(header) + " |")
    print("|" + "---|" * len(header))
    gaps = []
    made = []
    mismatches = []
    for pages in sizes:
        folder = site_folder(sites, pages)
        said = make_site(tool("sitegen"), folder, pages)
        made.append(said)
        run([tool("bench_readall"), folder])  # into the file cache
        c_time, c_line = best([tool("bench_readall"), folder], times)
        py_time, py_line = best([sys.executable, os.path.join(HERE, "peers", "titles.py"), folder], times)
        job_time, line = best_site_job(tool("bench_sitejob"), folder, times)
        f = figures(line)
        print("| " + " | ".join([
            f"{int(f['pages']):,}", f"{job_time:.2f}", f"{c_time:.2f}", f"{job_time / c_time:.1f}",
            f"{py_time:.2f}", f"{job_time / py_time:.2f}", f"{f['open']:.2f}", f"{f['load']:.2f}",
            f"{f['titles']:.2f}", f"{f['toc']:.2f}", f"{int(f['gap'])}", f"{int(f['rss'])}"]) + " |")
        gaps.append((int(f['pages']), f))
        # The figures compare only if all read the same pages.
        counts = {"site job": int(f["pages"]), "C read": count_of(c_line),
                  "Python": count_of(py_line), "sitegen": count_of(said)}
        if len(set(counts.values())) != 1:
            mismatches.append(f"{folder}: " + ", ".join(f"{k} {v:,}" for k, v in counts.items()))
    print()
    print("sites:")
    for said in made:
        print(f"  {said}")
    print()
    print("gap: the longest the window went without a chance to paint, over all steps; by step:")
    for pages, f in gaps:
        print(f"  {pages:,} pages: open {int(f['gap_open'])}, load {int(f['gap_load'])}, "
              f"titles {int(f['gap_titles'])}, TOC {int(f['gap_toc'])} ms")
    print()

    page = os.path.join(sites, f"page{megabytes}mb.htm")
    make_page(page, megabytes)
    py_time, py_line = best([sys.executable, os.path.join(HERE, "peers", "readdecode.py"), page], times)
    py = figures(py_line)
    _, line = best([tool("bench_sitejob"), "page", page], 1)
    f = figures(line)
    print(f"A {megabytes} MB page (seconds)")
    print("| step | Zephrane | Python | ratio |")
    print("|---|---|---|---|")
    for label, key, peer in (("editor open", "editor_open", "read"),
                             ("editor save", "editor_save", "write"),
                             ("preview open", "preview_open", "read"),
                             ("preview save", "preview_save", "write")):
        print(f"| {label} | {f[key]:.2f} | {py[peer]:.3f} | {f[key] / py[peer]:.1f} |")
    print(f"peak memory {int(f['rss'])} MB, longest gap {int(f['gap'])} ms")
    print()

    # A start takes some tens of milliseconds, and a single one varies by a
    # third: the three are started in turn, many times.
    starts = {"zephrane": [tool("bench_sitejob"), "startup"],
              "minimal": [tool("bench_minimalwindow")], "text": [tool("bench_textwindow")]}
    took = {name: [] for name in starts}
    for _ in range(5 if options.short else 30):
        for name, command in starts.items():
            took[name].append(run(command)[0])
    start_time, minimal_time, text_time = (min(took[name]) for name in starts)
    print("Start-up to the main window shown and painted (seconds; best of %d)"
          % len(took["zephrane"]))
    print("| Zephrane | minimal Qt window | ratio | window with a line of text | ratio |")
    print("|---|---|---|---|---|")
    print(f"| {start_time:.3f} | {minimal_time:.3f} | {start_time / minimal_time:.2f} "
          f"| {text_time:.3f} | {start_time / text_time:.2f} |")

    # Long lines opened and refused, and a long Replace All: the benchmark
    # prints its own tables (medians of its runs).
    print()
    long_edits = [tool("bench_longedits")] + (["--short"] if options.short else [])
    done = subprocess.run(long_edits, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if done.returncode != 0:
        sys.exit(f"{' '.join(long_edits)} failed:\n{done.stderr}")
    print(done.stdout.strip())
    if "NOT REFUSED" in done.stdout or "| NO |" in done.stdout:
        sys.exit("bench_longedits: a long line was not refused, or Replace All did not replace all")

    # The code inside a page kept current: update beside toc, and --watch.
    print()
    update = [tool("bench_update"), "1000" if options.short else "10000",
              "1" if options.short else "7"]
    done = subprocess.run(update, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if done.returncode != 0:
        sys.exit(f"{' '.join(update)} failed:\n{done.stderr}")
    print(done.stdout.rstrip())

    if mismatches:
        print()
        print("Not the same pages taken by the site job and its peers:")
        for mismatch in mismatches:
            print(f"  {mismatch}")
        sys.exit(1)


if __name__ == "__main__":
    main()
