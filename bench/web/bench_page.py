# SPDX-License-Identifier: GPL-3.0-or-later
"""Times the browser page in headless Chromium: the traced redraws at
1920 x 1000, the dipole's also with its equipotentials, and a pointer move
over the charged wire with the components shown, each including the update
of the canvas, and a drag of a charge of a four-charge own arrangement with
its lines and equipotentials. Run from the repository after ./voltaria.sh web:
/usr/bin/python3 bench/web/bench_page.py, or with the argument drag for the
drag alone; --scale 2 times them at a devicePixelRatio of 2, where the page
draws at the device's resolution."""

import argparse
import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', '..', 'tests', 'web'))
from pagedriver import Browser, file_address  # noqa: E402
from selenium.webdriver.common.actions.action_builder import ActionBuilder  # noqa: E402

REDRAWS = 7
MOVES = 200
LAST = "return performance.getEntriesByName(arguments[0]).map(entry => entry.duration).pop()"


REDRAWN = [
    ('dipole', '?config=2&lines=1'),
    ('two positive charges', '?config=3&lines=1'),
    ('quadrupole', '?config=4&lines=1'),
    ('dipole, equipotentials', '?config=2&lines=1&equipotentials=1'),
]


def traced_redraws(browser, scale):
    for name, query in REDRAWN:
        browser.open(file_address(), 1920, 1000, scale=scale, query=query)
        times = []
        for _ in range(REDRAWS):
            browser.press('pulisce')
            browser.wait_until_idle()
            times.append(browser.script(LAST, 'redraw'))
        print(f'redraw {name:24} median {statistics.median(times):7.1f} ms, best {min(times):7.1f} ms  (of {REDRAWS}: '
              + ', '.join(f'{t:.0f}' for t in times) + ')')


def wire_moves(browser, scale):
    browser.open(file_address(), 1920, 1000, scale=scale, query='?config=5&lines=1&components=1')
    times = []
    for i in range(MOVES):
        browser.move(700 + i % 50 * 7, 300 + i % 3 * 40)
        times.append(browser.script(LAST, 'probe'))
    times.sort()
    print(f'probe move, wire with components: median {statistics.median(times):.2f} ms, best {times[0]:.2f} ms, '
          f'90th percentile {times[int(0.9 * len(times))]:.2f} ms (of {MOVES})')


# Four charges with |q| up to 2; the drag takes the first, at (-210, 0) from
# the centre, along a path of small steps, as a hand drags it.
DRAGGED = '?charges=-210,0,2;210,0,-1;0,-210,1;0,210,-2&lines=1&equipotentials=1'
DRAG_STEPS = 120


def charge_drag(browser, scale):
    browser.open(file_address(), 1920, 1000, scale=scale, query=DRAGGED)
    x, y = 960 - 210, 500
    actions = ActionBuilder(browser.driver, duration=0)
    actions.pointer_action.move_to_location(x, y)
    actions.pointer_action.pointer_down()
    for step in range(1, DRAG_STEPS + 1):
        actions.pointer_action.move_to_location(x + step * 3, y + (step % 40) * 2)
    actions.pointer_action.pointer_up()
    actions.perform()
    rate = browser.script('return window.voltariaDragRate()')
    times = sorted(browser.script("return performance.getEntriesByName('drag').map(entry => entry.duration)"))
    print(f'drag, four charges with lines and equipotentials: {rate["redraws"]} redraws in {rate["seconds"]:.2f} s, '
          f'{rate["redraws"] / rate["seconds"]:.1f} a second; each median {statistics.median(times):.1f} ms, '
          f'worst {times[-1]:.1f} ms (of {DRAG_STEPS} moves)')


if __name__ == '__main__':
    parser = argparse.ArgumentParser()
    parser.add_argument('only', nargs='?', choices=['drag'])
    parser.add_argument('--scale', type=float, default=1, help="the browser's devicePixelRatio")
    arguments = parser.parse_args()
    os.environ.setdefault('VOLTARIA_PAGE_DIR', 'build-web')
    browser = Browser()
    try:
        if arguments.only != 'drag':
            traced_redraws(browser, arguments.scale)
            wire_moves(browser, arguments.scale)
        charge_drag(browser, arguments.scale)
    finally:
        browser.close()
