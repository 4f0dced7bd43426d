# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's tracing time against the desktop's, in one run: for the
dipole, the two positive charges and the quadrupole at 1920 x 1000, the
median of 5 redraws with lines less the median of 5 without, in headless
Chromium (the page's own 'redraw' measure, as bench_page.py takes it) and
with voltaria-render --threads 1 (as bench/tracing_time.sh takes it). Each
page folder given is measured with its SIMD module where the browser has
SIMD, and with the portable module the page falls back to. Run from the
repository after ./voltaria.sh web:
  /usr/bin/python3 bench/web/bench_tracing.py [PAGE_DIR ...]"""

import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', '..', 'tests', 'web'))
import pagedriver  # noqa: E402

RUNS = int(os.environ.get("VOLTARIA_BENCH_RUNS", "5"))
CONFIGURATIONS = [(2, 'dipole'), (3, 'two positive charges'), (4, 'quadrupole')]
LAST = "return performance.getEntriesByName(arguments[0]).map(entry => entry.duration).pop()"
# Before the page's own scripts: a browser whose WebAssembly has no SIMD
# validates no module that uses it.
WITHOUT_SIMD = """
    const validate = WebAssembly.validate;
    WebAssembly.validate = (bytes) => {
        const view = new Uint8Array(bytes.buffer || bytes);
        return !view.includes(0xfd) && validate(bytes);
    };"""


def page_address(page_dir):
    return 'file://' + os.path.abspath(os.path.join(page_dir, 'index.html'))


def renderer_tasks(browser):
    """The threads of the browser's renderer processes, the page's among them."""
    tasks = []
    for pid in pagedriver._descendants(browser.driver.service.process.pid):
        try:
            with open(f'/proc/{pid}/cmdline', 'rb') as cmdline:
                if b'--type=renderer' in cmdline.read():
                    tasks += [f'/proc/{pid}/task/{task}/schedstat' for task in os.listdir(f'/proc/{pid}/task')]
        except OSError:
            continue
    return tasks


def cpu_ms(tasks):
    total = 0
    for task in tasks:
        try:
            with open(task) as schedstat:
                total += int(schedstat.read().split()[0])
        except OSError:
            continue
    return total / 1e6


def page_redraw(browser):
    """The redraw's own measure (wall clock), and the CPU time its renderer took meanwhile."""
    tasks = renderer_tasks(browser)
    before = cpu_ms(tasks)
    browser.press('pulisce')
    browser.wait_until_idle()
    return browser.script(LAST, 'redraw'), cpu_ms(tasks) - before


def native_run(render, *options):
    """Wall clock and CPU time (user + system) of one run, in ms."""
    start = time.perf_counter()
    process = subprocess.Popen([render, '--size', '1920x1000', '--threads', '1', *options], stdout=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    wall = (time.perf_counter() - start) * 1000
    if status != 0:
        raise RuntimeError(f'{render} failed')
    return wall, (usage.ru_utime + usage.ru_stime) * 1000


def measure(render, pages, config):
    """Rounds of every measure in turn, so that a busy moment of the machine
    falls on all of them alike; per measure the median with lines less the
    median without: native, then (time, module) for each page."""
    browsers = []
    try:
        opened = []
        for page_dir, simd in pages:
            pair = []
            for lines in (1, 0):
                browser = pagedriver.Browser()
                browsers.append(browser)
                if not simd:
                    browser.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': WITHOUT_SIMD})
                browser.open(page_address(page_dir), 1920, 1000, query=f'?config={config}&lines={lines}')
                page_redraw(browser)
                pair.append(browser)
            opened.append(pair)
        modules = [on.script('return document.documentElement.dataset.module || "one module"') for on, _ in opened]
        native = ([], [])
        paged = [([], []) for _ in pages]
        for _ in range(RUNS):
            native[0].append(native_run(render, '--config', str(config), '--lines'))
            native[1].append(native_run(render, '--config', str(config)))
            for (on, off), times in zip(opened, paged):
                times[0].append(page_redraw(on))
                times[1].append(page_redraw(off))

        def traced(times):
            """Wall clock and CPU, each the median with lines less the median without."""
            return tuple(statistics.median(t[i] for t in times[0]) - statistics.median(t[i] for t in times[1])
                         for i in (0, 1))

        return traced(native), [(traced(times), module) for times, module in zip(paged, modules)]
    finally:
        for browser in browsers:
            browser.close()


if __name__ == '__main__':
    page_dirs = sys.argv[1:] or ['build-web']
    render = os.environ.get('VOLTARIA_RENDER', 'build/bin/voltaria-render')
    pages = [(page_dir, simd) for page_dir in page_dirs for simd in (True, False)]
    print(f'tracing time in ms, wall clock / CPU: redraw with lines less without, medians of {RUNS}; '
          'ratio to native one thread')
    for config, name in CONFIGURATIONS:
        native, paged = measure(render, pages, config)
        print(f'configuration {config} ({name}): native one thread {native[0]:.0f} / {native[1]:.0f}')
        for (page_dir, simd), (traced, module) in zip(pages, paged):
            print(f'    {page_dir} {"with SIMD" if simd else "without SIMD"} [{module}]: {traced[0]:.0f} / {traced[1]:.0f}'
                  f'  ({traced[0] / native[0]:.2f}x / {traced[1] / native[1]:.2f}x)')
        sys.stdout.flush()
