# SPDX-License-Identifier: GPL-3.0-or-later
"""The page on a dense screen and its drawing: where a CSS pixel is several
device pixels the canvas holds the view drawn from its shapes at the device's
resolution, the very pixels of voltaria-render --scale, while the pointer,
the marks and the readouts keep CSS pixels; and the drawing it downloads is
voltaria-render's SVG of the same view."""

import collections
import math
import unittest
import xml.etree.ElementTree as ElementTree

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

from pagedriver import file_address, served_page
from test_editor import UNEQUAL_DIPOLE, EditorTest, own_query, render_arrangement
from test_page import TRACED_LINE_TOLERANCE, Case, PageTest, query, render

# A traced pixel that differs where long double is not the 80-bit format
# moves one vertex of its polyline, and with it the device pixels of the two
# segments beside it: a few dozen at most.
DEVICE_PIXELS_PER_TRACED_PIXEL = 64
# A picture scaled up puts every lit pixel in a uniform block; one drawn at
# the device's resolution leaves almost none there.
BLOCKED_SHARE_LIMIT = 0.05
SVG = '{http://www.w3.org/2000/svg}'

DenseCase = collections.namedtuple('DenseCase', 'scale case')

DENSE_CASES = [DenseCase(*row) for row in [
    (2, Case('dipole traced, equipotentials, components and a mark', 1024, 768, 2, True, True,
             [('move', 600, 300), ('click', 600, 300), ('move', 512, 384)], equipotentials=True)),
    (2, Case('quadrupole traced, odd size, a mark beside a charge', 1023, 701, 4, True, False,
             [('move', 346, 381), ('click', 346, 381), ('move', 600, 200)])),
    (2, Case('charged wire, straight lines and element arrows', 1000, 640, 5, True, True,
             [('move', 520, 326)], equipotentials=True)),
    (2, Case('positive charge, its rays, the probe on the charge', 640, 480, 0, True, False,
             [('move', 320, 240)])),
    (1.5, Case('dipole at a ratio of 1.5, odd size', 801, 601, 2, True, True,
               [('move', 500, 250), ('click', 500, 250), ('move', 300, 420)], equipotentials=True)),
]]


class DenseTest(PageTest):
    def assertSameDevicePixels(self, png, name):
        result = self.browser.compare_canvas(png)
        self.assertIn('differing', result, f'{name}: canvas is {result["size"]}')
        allowed = TRACED_LINE_TOLERANCE * DEVICE_PIXELS_PER_TRACED_PIXEL * result['lit']
        self.assertLessEqual(result['differing'], allowed, f'{name}: first at {result["first"]}')

    def assertDeviceSized(self, scale, width, height, name):
        size = self.browser.script("""
            const canvas = document.getElementById('field');
            const box = canvas.getBoundingClientRect();
            return [canvas.width, canvas.height, box.width, box.height, window.devicePixelRatio];""")
        self.assertEqual(size, [math.ceil(width * scale), math.ceil(height * scale), width, height, scale], name)


class DenseScreen(DenseTest):
    def test_table(self):
        with served_page() as address:
            for dense in DENSE_CASES:
                case = dense.case
                with self.subTest(case.name):
                    png, readouts = render(case.width, case.height, case.configuration, case.lines, case.components,
                                           case.events, case.equipotentials, scale=dense.scale)
                    self.browser.open(address, case.width, case.height, scale=dense.scale, query=query(case))
                    for kind, x, y in case.events:
                        if kind == 'move':
                            self.browser.move(x, y)
                        else:
                            self.browser.click()
                    self.assertDeviceSized(dense.scale, case.width, case.height, case.name)
                    self.assertSameDevicePixels(png, case.name)
                    self.assertEqual(self.browser.panels()[0], readouts['panels'], case.name)
                    if dense.scale == 2:
                        blocked = self.browser.blocked_share(2)
                        print(f'{case.name}: {100 * blocked:.2f} % of lit device pixels in uniform 2x2 blocks')
                        self.assertLess(blocked, BLOCKED_SHARE_LIMIT, case.name)

    def test_moves_draw_only_the_arrows_over_the_kept_picture(self):
        """Many moves and a click leave the canvas as one redraw with that
        click and the last move would show it."""
        case = DENSE_CASES[0].case
        moves = [(200 + 37 * i, 150 + 23 * i) for i in range(20)]
        events = [('move', x, y) for x, y in moves[:10]] + [('click', *moves[9])] \
            + [('move', x, y) for x, y in moves[10:]]
        png, readouts = render(case.width, case.height, case.configuration, True, True, events, True, scale=2)
        with served_page() as address:
            self.browser.open(address, case.width, case.height, scale=2, query=query(case))
            for kind, x, y in events:
                if kind == 'move':
                    self.browser.move(x, y)
                else:
                    self.browser.click()
        self.assertSameDevicePixels(png, 'after twenty moves and a click')
        self.assertEqual(self.browser.panels()[0], readouts['panels'])


class DenseEditor(EditorTest, DenseTest):
    def test_drag_at_a_ratio_of_2(self):
        self.options = dict(lines=True, equipotentials=True, components=False)
        self.browser.open(file_address(), self.WIDTH, self.HEIGHT, scale=2,
                          query=own_query(UNEQUAL_DIPOLE, **self.options))
        left = self.at(-210, 0)
        self.drag(left, [(left[0] + 10 * i, left[1] - 6 * i) for i in range(1, 11)])
        moved = [(-110, -60, 2), (210, 0, -1)]
        self.assertEqual(self.state()['ring'], list(self.at(-110, -60)))
        away = self.at(0, 200)
        self.browser.move(*away)
        png, readouts = render_arrangement(self.WIDTH, self.HEIGHT, moved, moves=[away], scale=2, **self.options)
        self.assertDeviceSized(2, self.WIDTH, self.HEIGHT, 'after the drag')
        self.assertSameDevicePixels(png, 'after the drag')
        self.assertEqual(self.browser.panels()[0], readouts['panels'])
        self.assertLess(self.browser.blocked_share(2), BLOCKED_SHARE_LIMIT)


# The drawing's download: what the page shows, its scale, the clicks and
# moves, the own arrangement's charges, the name it is offered under, and
# what the drawing holds: its charges, and whether marks and the probe.
DrawingCase = collections.namedtuple('DrawingCase', 'name scale case charges file charges_drawn marks probe')

DRAWING_CASES = [DrawingCase(*row) for row in [
    ('dipole with marks and the probe, at a ratio of 2', 2,
     Case('dipole', 1024, 768, 2, True, True, [('move', 600, 300), ('click', 600, 300), ('move', 512, 384)],
          equipotentials=True),
     None, 'dipole.svg', 2, True, True),
    ('charged wire, untouched', 1, Case('wire', 1000, 640, 5, True, False, []), None, 'charged-wire.svg',
     1, False, False),
    ('own arrangement with the probe', 1,
     Case('own', 900, 600, 6, True, True, [('move', 700, 150)], equipotentials=True),
     UNEQUAL_DIPOLE, 'arrangement.svg', 2, False, True),
]]


class Drawing(PageTest):
    def download_by_keyboard(self):
        """Tabs to the drawing's button and presses Enter, as a keyboard user
        does; returns the button's accessible name."""
        chain = ActionChains(self.browser.driver)
        for _ in range(40):
            if self.browser.script('return document.activeElement.id') == 'disegno':
                break
            chain.send_keys(Keys.TAB).perform()
        self.assertEqual(self.browser.script('return document.activeElement.id'), 'disegno')
        ActionChains(self.browser.driver).send_keys(Keys.ENTER).perform()
        return self.browser.driver.find_element('id', 'disegno').accessible_name

    def test_table(self):
        with served_page() as address:
            for drawing in DRAWING_CASES:
                case = drawing.case
                with self.subTest(drawing.name):
                    if drawing.charges:
                        moves = [(x, y) for _, x, y in case.events]
                        expected, _ = render_arrangement(case.width, case.height, drawing.charges, case.lines,
                                                         case.equipotentials, case.components, moves, kind='svg')
                        page_query = own_query(drawing.charges, case.lines, case.equipotentials, case.components)
                    else:
                        expected, _ = render(case.width, case.height, case.configuration, case.lines,
                                             case.components, case.events, case.equipotentials, kind='svg')
                        page_query = query(case)
                    self.browser.open(address, case.width, case.height, scale=drawing.scale, query=page_query)
                    for kind, x, y in case.events:
                        if kind == 'move':
                            self.browser.move(x, y)
                        else:
                            self.browser.click()
                    folder = self.browser.allow_downloads()
                    name = self.download_by_keyboard()
                    self.assertEqual(name, 'download the picture as an SVG drawing')
                    with open(self.browser.downloaded(folder, drawing.file), 'rb') as file:
                        downloaded = file.read()
                    shown = classes(downloaded)
                    self.assertEqual(shown.get('charge'), drawing.charges_drawn, drawing.name)
                    self.assertGreater(shown.get('line-of-force', 0), 0, drawing.name)
                    self.assertEqual('equipotential' in shown, case.equipotentials, drawing.name)
                    self.assertEqual('mark' in shown, drawing.marks, drawing.name)
                    self.assertEqual('probe' in shown, drawing.probe, drawing.name)
                    self.assertEqual(downloaded, expected, drawing.name)

    def test_the_button_waits_for_the_redraw_and_carries_its_hint(self):
        with served_page() as address:
            self.browser.open(address, 640, 480, query='?config=2&lines=1')
            button = self.browser.driver.find_element('id', 'disegno')
            self.assertEqual(button.get_attribute('title'), 'download the picture as an SVG drawing')
            self.assertFalse(button.get_attribute('disabled'))
            self.choose_language(0)
            self.assertEqual(button.accessible_name, 'scarica la figura come disegno SVG')


def classes(svg):
    """How many elements of each class the drawing holds; it must be an SVG
    document."""
    root = ElementTree.fromstring(svg)
    if root.tag != SVG + 'svg':
        raise ValueError(f'the drawing is a {root.tag}')
    return collections.Counter(element.get('class') for element in root.iter() if element.get('class'))


if __name__ == '__main__':
    unittest.main()
