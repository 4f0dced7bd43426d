# SPDX-License-Identifier: GPL-3.0-or-later
"""Times the browser page in headless Chromium: the traced redraws at
1920 x 1000, the dipole's also with its equipotentials, and a pointer move
over the charged wire with the components shown, each including the update
of the canvas. Run from the repository after ./voltaria.sh web:
/usr/bin/python3 bench/web/bench_page.py"""

import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', '..', 'tests', 'web'))
from pagedriver import Browser, file_address  # noqa: E402

REDRAWS = 7
MOVES = 200
LAST = "return performance.getEntriesByName(arguments[0]).map(entry => entry.duration).pop()"


REDRAWN = [
    ('dipole', '?config=2&lines=1'),
    ('two positive charges', '?config=3&lines=1'),
    ('quadrupole', '?config=4&lines=1'),
    ('dipole, equipotentials', '?config=2&lines=1&equipotentials=1'),
]


def traced_redraws(browser):
    for name, query in REDRAWN:
        browser.open(file_address(), 1920, 1000, query=query)
        times = []
        for _ in range(REDRAWS):
            browser.press('pulisce')
            browser.wait_until_idle()
            times.append(browser.script(LAST, 'redraw'))
        print(f'redraw {name:24} median {statistics.median(times):7.1f} ms, best {min(times):7.1f} ms  (of {REDRAWS}: '
              + ', '.join(f'{t:.0f}' for t in times) + ')')


def wire_moves(browser):
    browser.open(file_address(), 1920, 1000, query='?config=5&lines=1&components=1')
    times = []
    for i in range(MOVES):
        browser.move(700 + i % 50 * 7, 300 + i % 3 * 40)
        times.append(browser.script(LAST, 'probe'))
    times.sort()
    print(f'probe move, wire with components: median {statistics.median(times):.2f} ms, best {times[0]:.2f} ms, '
          f'90th percentile {times[int(0.9 * len(times))]:.2f} ms (of {MOVES})')


if __name__ == '__main__':
    os.environ.setdefault('VOLTARIA_PAGE_DIR', 'build-web')
    browser = Browser()
    try:
        traced_redraws(browser)
        wire_moves(browser)
    finally:
        browser.close()
