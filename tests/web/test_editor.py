# SPDX-License-Identifier: GPL-3.0-or-later
"""The page's editor of the own arrangement, driven as a user drives it: a
pointer or a finger dragging a charge, the wheel, the keys, the buttons and
the files. After each edit the canvas must be voltaria-render --arrangement's
picture of the resulting arrangement, under the rule the presets' rows use."""

import collections
import json
import os
import subprocess
import tempfile
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_actions import PointerActions
from selenium.webdriver.common.keys import Keys

from pagedriver import Browser, file_address, served_page
from test_page import RENDER, PageTest

UNEQUAL_DIPOLE = [(-210, 0, 2), (210, 0, -1)]


def charges_text(charges):
    return ';'.join(f'{x},{y},{q}' for x, y, q in charges)


def render_arrangement(width, height, charges, lines=False, equipotentials=False, components=False, moves=(),
                       scale=1, kind='png'):
    """voltaria-render --arrangement's picture (PNG bytes, at `scale` device
    pixels to a pixel) or drawing (kind 'svg') and the readouts of its last
    move, for a file of these charges."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, 'own.voltaria')
        with open(path, 'w') as file:
            json.dump({'voltaria': 1, 'charges': [{'x': x, 'y': y, 'q': q} for x, y, q in charges]}, file)
        out = os.path.join(folder, 'picture.' + kind)
        arguments = [RENDER, '--size', f'{width}x{height}', '--arrangement', path, '--json', '--scale', str(scale),
                     '--out', out]
        arguments += ['--lines'] * lines + ['--equipotentials'] * equipotentials + ['--components'] * components
        for x, y in moves:
            arguments += ['--move', f'{x},{y}']
        result = subprocess.run(arguments, capture_output=True, text=True, check=True)
        reports = [report for report in map(json.loads, result.stdout.splitlines()) if 'panels' in report]
        with open(out, 'rb') as picture:
            return picture.read(), reports[-1] if reports else None


def own_query(charges, lines=False, equipotentials=False, components=False):
    return (f'?charges={charges_text(charges)}&lines={int(lines)}&equipotentials={int(equipotentials)}'
            f'&components={int(components)}')


class EditorTest(PageTest):
    WIDTH, HEIGHT = 900, 600

    def open_own(self, charges, lines=True, equipotentials=True, components=False, address=None):
        self.options = dict(lines=lines, equipotentials=equipotentials, components=components)
        self.browser.open(address or file_address(), self.WIDTH, self.HEIGHT,
                          query=own_query(charges, **self.options))

    def at(self, x, y):
        """A point of the picture given from its centre, as the charges are."""
        return self.WIDTH // 2 + x, self.HEIGHT // 2 + y

    def assertShows(self, charges, name, moves=()):
        png, readouts = render_arrangement(self.WIDTH, self.HEIGHT, charges, moves=moves, **self.options)
        self.assertSamePicture(png, name)
        if readouts:
            self.assertEqual(self.browser.panels()[0], readouts['panels'], name)

    def state(self):
        return self.browser.script("""
            const list = document.getElementById('cariche');
            const ring = document.getElementById('selection-ring');
            return {item: list.selectedIndex, items: list.options.length,
                    ring: ring.hidden ? null : [ring.offsetLeft + 9, ring.offsetTop + 9],
                    name: document.getElementById('field').getAttribute('aria-label'),
                    undo: !document.getElementById('annulla').disabled,
                    redo: !document.getElementById('ripristina').disabled};""")

    def drag(self, start, path, kind='mouse'):
        actions = ActionBuilder(self.browser.driver, duration=0)
        pointer = actions.pointer_action if kind == 'mouse' else self.finger(actions)
        pointer.move_to_location(*start)
        pointer.pointer_down()
        for point in path:
            pointer.move_to_location(*point)
        pointer.pointer_up()
        actions.perform()
        self.browser.wait_until_idle()

    @staticmethod
    def finger(actions):
        return PointerActions(actions.add_pointer_input('touch', 'finger'), duration=0)

    def hold(self, x, y, seconds=0.8):
        """A finger held still on (x, y), then lifted."""
        actions = ActionBuilder(self.browser.driver, duration=0)
        finger = self.finger(actions)
        finger.move_to_location(x, y)
        finger.pointer_down()
        finger.pause(seconds)
        finger.pointer_up()
        actions.perform()

    def key(self, *keys):
        self.browser.driver.find_element('id', 'field').send_keys(*keys)

    def wheel(self, x, y, notches):
        """Wheel notches over (x, y), positive away from the user."""
        self.browser.script("""
            const [x, y, deltaY] = arguments;
            document.getElementById('field').dispatchEvent(new WheelEvent('wheel',
                {clientX: x, clientY: y, deltaY, bubbles: true, cancelable: true}));""", x, y, -100 * notches)


# The address's own arrangements, each against voltaria-render --arrangement:
# name, charges, lines, equipotentials, components, probe moves.
AddressCase = collections.namedtuple('AddressCase', 'name charges lines equipotentials components moves')

ADDRESS_CASES = [AddressCase(*row) for row in [
    ('the unequal dipole with lines and equipotentials', UNEQUAL_DIPOLE, True, True, False, [(600, 200)]),
    ('four charges, components at the probe', [(-150, -100, 2), (150, -100, -1), (-150, 100, 1), (150, 100, -2)],
     True, False, True, [(300, 250)]),
    ('one charge, equipotentials alone', [(40, -30, -3)], False, True, False, [(200, 100)]),
    ('a plus sign the address turns into a blank', [(-210, 0, '+2'), (210, 0, -1)], True, False, False, []),
]]


class OwnAddress(EditorTest):
    def test_table(self):
        with served_page() as address:
            for case in ADDRESS_CASES:
                with self.subTest(case.name):
                    self.open_own(case.charges, case.lines, case.equipotentials, case.components, address)
                    self.assertEqual(self.state()['item'], 6)
                    for x, y in case.moves:
                        self.browser.move(x, y)
                    charges = [(x, y, int(q)) for x, y, q in case.charges]
                    self.assertShows(charges, case.name, case.moves)

    def test_bad_charges_leave_the_default_view(self):
        rows = [
            ('q of 0', '-210,0,2;210,0,0', "charge 2's q is 0; a charge is -9 to 9 other than 0"),
            ('two numbers', '-210,0', 'charge 1 is "-210,0", not x,y,q: three whole numbers such as -210,0,2'),
            ('empty', '', 'no charges; an arrangement has 1 to 12 charges, written x,y,q;x,y,q such as '
                          '-210,0,2;210,0,-1'),
            ('one point twice', '5,0,1;5,0,-1', 'charges 1 and 2 are at the same point (5, 0)'),
        ]
        png, _ = render_arrangement(400, 300, [(0, 0, 1)])
        for name, value, fault in rows:
            with self.subTest(name):
                self.browser.open(file_address(), 400, 300, query=f'?charges={value}&lines=1')
                notice = self.browser.script("const notice = document.getElementById('address-notice');"
                                             "return notice.hidden ? null : notice.textContent")
                self.assertEqual(notice, f'The address sets nothing: charges "{value}": {fault}.')
                self.assertEqual(self.state()['item'], 0)
                self.assertFalse(self.browser.script("return document.getElementById('linee').classList"
                                                     ".contains('down')"))
        self.assertSamePicture(png, 'the default view')

    def test_config_and_charges_together_are_refused(self):
        self.browser.open(file_address(), 400, 300, query='?config=2&charges=0,0,1')
        self.assertEqual(self.browser.script("return document.getElementById('address-notice').textContent"),
                         'The address sets nothing: config and charges both choose the charges; give one of them.')
        self.assertEqual(self.state()['item'], 0)


class OwnPointer(EditorTest):
    def test_drag_moves_the_charge_and_undo_redo(self):
        self.open_own(UNEQUAL_DIPOLE)
        left = self.at(-210, 0)
        # Held 2 px right of the charge's centre: the charge keeps that grip.
        start = (left[0] + 2, left[1])
        path = [(start[0] + 10 * i, start[1] - 6 * i) for i in range(1, 11)]
        self.drag(start, path)
        moved = [(-110, -60, 2), (210, 0, -1)]
        state = self.state()
        self.assertEqual(state['ring'], list(self.at(-110, -60)))
        self.assertIn('charge 1 of 2 selected: q = +2, x = -110, y = -60', state['name'])
        self.assertEqual([state['undo'], state['redo']], [True, False])
        away = self.at(0, 200)
        self.browser.move(*away)
        self.assertShows(moved, 'after the drag', [away])

        self.key(Keys.CONTROL, 'z')
        self.assertShows(UNEQUAL_DIPOLE, 'undone', [away])
        self.assertEqual([self.state()['undo'], self.state()['redo']], [False, True])
        self.key(Keys.CONTROL, Keys.SHIFT, 'z')
        self.assertShows(moved, 'redone', [away])

    def test_moves_during_a_redraw_give_one_redraw_of_the_newest(self):
        self.open_own(UNEQUAL_DIPOLE)
        right = self.at(210, 0)
        actions = ActionBuilder(self.browser.driver, duration=0)
        actions.pointer_action.move_to_location(*right)
        actions.pointer_action.pointer_down()
        actions.perform()
        # Thirty moves in one turn of the page, as a fast hand gives them
        # while a redraw runs: one redraw follows, of the last.
        redraws = self.browser.driver.execute_async_script("""
            const [x, y, done] = arguments;
            const canvas = document.getElementById('field');
            for (let i = 1; i <= 30; ++i)
                canvas.dispatchEvent(new PointerEvent('pointermove', {clientX: x - 3 * i, clientY: y + i,
                    pointerId: 1, pointerType: 'mouse', isPrimary: true, bubbles: true}));
            requestAnimationFrame(() => requestAnimationFrame(
                () => done(performance.getEntriesByName('drag').length)));""", *right)
        self.assertEqual(redraws, 1)
        actions = ActionBuilder(self.browser.driver, duration=0)
        actions.pointer_action.move_to_location(right[0] - 90, right[1] + 30)
        actions.pointer_action.pointer_up()
        actions.perform()
        self.browser.move(*self.at(0, 200))
        self.assertShows([(-210, 0, 2), (120, 30, -1)], 'the newest position', [self.at(0, 200)])

    def test_a_press_beside_a_charge_leaves_a_mark(self):
        self.open_own(UNEQUAL_DIPOLE, equipotentials=False)
        point = self.at(-210 + 8, 0)
        self.drag(point, [point])
        self.browser.move(*self.at(0, 150))
        png, _ = render_arrangement(self.WIDTH, self.HEIGHT, UNEQUAL_DIPOLE, lines=True)
        result = self.browser.compare_canvas(png)
        self.assertGreater(result['differing'], result['lineOnly'], 'the click mark and the probe are drawn')
        self.assertIsNone(self.state()['ring'])

    def test_drag_off_the_picture_removes_but_never_the_last(self):
        self.open_own(UNEQUAL_DIPOLE)
        right = self.at(210, 0)
        self.drag(right, [(right[0], 200), (right[0], 5)])
        self.assertShows([(-210, 0, 2)], 'the right charge dragged onto the tool bar')
        left = self.at(-210, 0)
        self.drag(left, [(left[0], 200), (left[0], 5)])
        self.assertShows([(-210, 0, 2)], 'the last charge stays')
        self.key(Keys.CONTROL, 'z')
        self.assertShows(UNEQUAL_DIPOLE, 'the removal undone')

    def test_wheel_steps_q_skipping_zero(self):
        self.open_own([(-210, 0, 1), (210, 0, -1)])
        left = self.at(-210, 0)
        for notches, q in ((1, 2), (-1, 1), (-1, -1), (-1, -2), (1, -1), (1, 1)):
            with self.subTest(notches=notches, q=q):
                self.wheel(*left, notches)
                self.assertShows([(-210, 0, q), (210, 0, -1)], f'q = {q}')
        self.wheel(*self.at(0, 100), 1)
        self.assertShows([(-210, 0, 1), (210, 0, -1)], 'the wheel off the charges changes nothing')

    def test_finger_drag_moves_a_charge_and_long_press_opens_the_menu(self):
        self.open_own(UNEQUAL_DIPOLE)
        self.browser.driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': True,
                                                                                   'maxTouchPoints': 1})
        right = self.at(210, 0)
        self.drag(right, [(right[0] - 5 * i, right[1] + 4 * i) for i in range(1, 11)], kind='touch')
        moved = [(-210, 0, 2), (160, 40, -1)]
        self.assertShows(moved, 'after the finger drag')
        self.assertEqual(self.browser.script('return [window.scrollX, window.scrollY]'), [0, 0])

        self.hold(*self.at(160, 40))
        self.assertTrue(self.browser.script("return !document.getElementById('charge-menu').hidden"))
        self.assertEqual(self.browser.script("return document.getElementById('charge-less').getAttribute"
                                             "('aria-label')"), 'lower the charge')
        self.browser.press('charge-less')
        self.assertShows([(-210, 0, 2), (160, 40, -2)], 'after the menu lowered q')
        self.hold(*self.at(160, 40))
        self.browser.press('charge-remove')
        self.assertShows([(-210, 0, 2)], 'after the menu removed it')


class OwnKeys(EditorTest):
    def test_keys_select_move_resize_and_remove(self):
        self.open_own(UNEQUAL_DIPOLE)
        self.browser.move(*self.at(0, 200))
        # The picture is the first stop of Tab.
        self.browser.script("document.activeElement.blur()")
        ActionChains(self.browser.driver).send_keys(Keys.TAB).perform()
        self.assertEqual(self.browser.script('return document.activeElement.id'), 'field')
        self.key('n')
        self.assertIn('charge 1 of 2 selected', self.state()['name'])
        self.key('n')
        self.assertIn('charge 2 of 2 selected: q = -1, x = 210, y = 0', self.state()['name'])
        self.key(Keys.ARROW_LEFT, Keys.ARROW_LEFT, Keys.ARROW_UP)
        self.key(Keys.SHIFT, Keys.ARROW_DOWN)
        self.key('-', '-')
        expected = [(-210, 0, 2), (208, 9, -3)]
        self.assertIn('charge 2 of 2 selected: q = -3, x = 208, y = 9', self.state()['name'])
        self.assertEqual(self.state()['ring'], list(self.at(208, 9)))
        self.assertShows(expected, 'moved and resized by keys', [self.at(0, 200)])
        self.key(Keys.DELETE)
        self.assertShows([(-210, 0, 2)], 'the selected charge deleted', [self.at(0, 200)])
        self.key('n', Keys.DELETE)
        self.assertShows([(-210, 0, 2)], 'the last charge cannot be deleted', [self.at(0, 200)])
        # One undo takes back the removal, the next the run of key moves with q.
        self.key(Keys.CONTROL, 'z')
        self.assertShows(expected, 'the deletion undone', [self.at(0, 200)])

    def test_add_buttons_at_the_centre_then_at_the_last_click(self):
        self.open_own(UNEQUAL_DIPOLE, equipotentials=False)
        self.browser.press('aggiungipiu')
        self.browser.press('aggiungimeno')
        # The second lands beside the first, never on it.
        charges = UNEQUAL_DIPOLE + [(0, 0, 1), (20, 0, -1)]
        self.browser.move(*self.at(0, 200))
        self.assertShows(charges, 'two charges added at the centre', [self.at(0, 200)])
        self.browser.move(*self.at(100, -150))
        self.browser.click()
        self.browser.press('aggiungipiu')
        self.browser.move(*self.at(0, 200))
        self.assertShows(charges + [(100, -150, 1)], 'one at the last click, the mark gone', [self.at(0, 200)])
        # The clear button forgets the click with its mark: the next goes beside the centre.
        self.browser.move(*self.at(-100, 150))
        self.browser.click()
        self.browser.press('pulisce')
        self.browser.wait_until_idle()
        self.browser.press('aggiungimeno')
        self.browser.move(*self.at(0, 200))
        self.assertShows(charges + [(100, -150, 1), (0, 20, -1)], 'after a clear, beside the centre',
                         [self.at(0, 200)])


class OwnFiles(EditorTest):
    def pick_arrangement(self, content):
        folder = tempfile.mkdtemp(prefix='voltaria-own-')
        path = os.path.join(folder, 'lesson.voltaria')
        with open(path, 'w') as file:
            file.write(content)
        self.browser.script("document.getElementById('OpenArrangement').value = '';"
                            "document.body.dataset.ready = 'false';")
        self.browser.driver.find_element('id', 'OpenArrangement').send_keys(path)
        self.browser.wait_until_idle()

    def test_edit_the_dipole_save_and_open_again(self):
        self.browser.open(file_address(), self.WIDTH, self.HEIGHT, query='?config=2&lines=1&equipotentials=1')
        self.options = dict(lines=True, equipotentials=True, components=False)
        self.assertEqual(self.state()['items'], 7)
        self.browser.press('modifica')
        self.browser.wait_until_idle()
        self.assertEqual(self.state()['item'], 6)
        self.wheel(*self.at(-210, 0), 1)
        left = self.at(-210, 0)
        self.drag(left, [(left[0] + 30, left[1])])
        unequal = [(-180, 0, 2), (210, 0, -1)]
        self.assertShows(unequal, 'the unequal dipole made from the dipole')

        folder = self.browser.allow_downloads()
        self.browser.press('salva')
        saved = self.browser.downloaded(folder, 'arrangement.voltaria')
        with open(saved) as file:
            content = json.load(file)
        self.assertEqual(content['charges'], [{'x': x, 'y': y, 'q': q} for x, y, q in unequal])
        self.assertEqual([content['lines'], content['equipotentials']], [True, True])

        self.browser.open(file_address(), self.WIDTH, self.HEIGHT)
        with open(saved) as file:
            self.pick_arrangement(file.read())
        self.assertEqual(self.state()['item'], 6)
        self.assertShows(unequal, 'the saved file opened again')

    def shown_error(self):
        """The error box's text; None while it is closed."""
        return self.browser.script("const box = document.getElementById('error-box');"
                                   "return box.open ? document.getElementById('error-text').textContent : null")

    def test_refused_file_says_why_and_changes_nothing(self):
        self.open_own(UNEQUAL_DIPOLE, equipotentials=False)
        self.pick_arrangement('{"voltaria": 1, "charges": [{"x": 0, "y": 0, "q": 0}]}')
        text = self.shown_error()
        self.assertIsNotNone(text)
        # As the window says it, in the language shown.
        self.assertTrue(text.startswith('Cannot open "lesson.voltaria": '), text)
        self.assertIn("q is 0", text)
        self.browser.press('error-ok')
        self.browser.wait_until_idle()
        self.assertShows(UNEQUAL_DIPOLE, 'the arrangement kept')

    def test_refused_file_in_the_browser_language(self):
        # The browser's language, the file, and the whole message, in which
        # no word is English, and the button that closes it.
        rows = [
            ('it-IT', '{"voltaria": 1, "charges": [{"x": 0, "y": 0, "q": 1}, {"x": 1, "y": 0, "q": 0}]}',
             'Impossibile aprire "lesson.voltaria": carica 2: q vale 0; una carica va da -9 a 9, escluso 0', 'OK'),
            # Refused by the page before it is read.
            ('it-IT', ' ' * (1024 * 1024 + 1),
             'Impossibile aprire "lesson.voltaria": il file è più grande di 1 MiB; un file di disposizione è di '
             'poche centinaia di byte', 'OK'),
            # Right to left, each value keeps its own direction.
            ('ar-SA', '{"voltaria": 1, "charges": [{"x": 0, "y": 0, "q": 2.5}]}',
             'تعذّر فتح "\u2066lesson.voltaria\u2069": الشحنة \u20661\u2069: قيمة \u2066q\u2069 هي \u20662.5\u2069، وهي ليست '
             'عددًا صحيحًا', 'حسنًا'),
        ]
        for tag, content, message, button in rows:
            with self.subTest(f'{tag}: {message}'):
                self.browser = Browser(language=tag)
                self.addCleanup(self.browser.close)
                self.browser.open(file_address(), self.WIDTH, self.HEIGHT)
                self.pick_arrangement(content)
                self.assertEqual(self.shown_error(), message)
                self.assertEqual(self.browser.script("return document.getElementById('error-ok').textContent"),
                                 button)


class ReadoutNames(PageTest):
    def test_each_readout_by_its_name(self):
        rows = [
            ('?config=2', ['total E', 'E of the positive charge', 'E of the negative charge', 'potential V']),
            ('?config=3', ['total E', 'E of the left charge', 'E of the right charge', 'potential V']),
            ('?config=0', ['total E', 'potential V', 'distance r']),
        ]
        for query, names in rows:
            with self.subTest(query):
                self.browser.open(file_address(), 1024, 768, query=query)
                self.browser.move(600, 300)
                said = self.browser.script("return document.getElementById('readouts-said').textContent")
                self.assertEqual([part.split(' = ')[0] for part in said.split(', ')], names)
                labels = self.browser.script(
                    "return ['sotto', 'Panel2', 'Panel4', 'Panel5'].map("
                    "id => document.getElementById(id).getAttribute('aria-label'))")
                self.assertEqual(labels[0], 'readouts')
                if query != '?config=0':
                    self.assertEqual(labels[1:], names[:3])


if __name__ == '__main__':
    unittest.main()
