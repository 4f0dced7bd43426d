# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser page against the desktop program's core: the same pixels and
readouts as voltaria-render, languages through the file input, the help pane
and the about box, and a redraw that leaves the page alive."""

import collections
import json
import os
import re
import shutil
import struct
import subprocess
import tempfile
import time
import unittest

from pagedriver import Browser, file_address, served_page

RENDER = os.environ.get('VOLTARIA_RENDER', 'build/bin/voltaria-render')
# The about box's link targets the page was built with; empty where the
# maker gave no address.
ABOUT_LINKS = {'Label1': os.environ.get('VOLTARIA_MAIL_LINK', ''),
               'Label5': os.environ.get('VOLTARIA_AUTHORS_PAGE', ''),
               'Label7': os.environ.get('VOLTARIA_HOMEPAGE', '')}

# Events are moves and button releases in the order given, each release
# where the pointer already is. The points avoid the bars over the picture's
# edges. The toggles are set through the page's address.
Case = collections.namedtuple('Case', 'name width height configuration lines components events equipotentials',
                              defaults=(False,))

CASES = [Case(*row) for row in [
    ('positive charge, single-charge readouts', 640, 480, 0, False, False,
     [('move', 350, 280)]),
    ('negative charge with its rays and a mark', 800, 600, 1, True, False,
     [('move', 500, 300), ('click', 500, 300), ('move', 300, 420)]),
    ('dipole traced, components, marks at the centre', 1024, 768, 2, True, True,
     [('move', 512, 384), ('click', 512, 384), ('move', 400, 110), ('click', 400, 110),
      ('move', 700, 500)]),
    ('two positive charges, odd size, field-free centre', 1023, 701, 3, True, False,
     [('move', 511, 350), ('click', 511, 350), ('move', 200, 200)]),
    ('quadrupole traced, a mark beside a charge', 1100, 760, 4, True, True,
     [('move', 346, 381), ('click', 346, 381), ('move', 600, 200)]),
    ('charged wire with its lines and element arrows', 1000, 640, 5, True, True,
     [('move', 500, 420), ('click', 500, 420), ('move', 520, 326)]),
    ('narrow dipole: no direction starts inside', 400, 300, 2, True, False,
     [('move', 150, 150)]),
]] + [
    Case('positive charge, equipotential circles alone', 640, 480, 0, False, False,
         [('move', 400, 200)], equipotentials=True),
    Case('dipole, equipotentials under the traced lines and a mark', 1024, 768, 2, True, True,
         [('move', 600, 300), ('click', 600, 300), ('move', 512, 384)], equipotentials=True),
    Case('two positive charges, odd size, equipotentials alone', 1023, 701, 3, False, False,
         [('move', 511, 350)], equipotentials=True),
    Case('quadrupole, equipotentials under the traced lines', 1100, 760, 4, True, False,
         [('move', 346, 381), ('click', 346, 381)], equipotentials=True),
    Case('charged wire, straight equipotentials and element arrows', 1000, 640, 5, True, True,
         [('move', 520, 200)], equipotentials=True),
]

# A traced line may differ in a rare pixel where long double is not the
# 80-bit format; nothing else may differ.
TRACED_LINE_TOLERANCE = 1 / 10000


def render(width, height, configuration, lines, components, events, equipotentials=False, scale=1, kind='png'):
    """voltaria-render's picture (PNG bytes, at `scale` device pixels to a
    pixel) or drawing (kind 'svg') and its last readouts."""
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, 'picture.' + kind)
        arguments = [RENDER, '--size', f'{width}x{height}', '--config', str(configuration), '--json',
                     '--scale', str(scale), '--out', out]
        arguments += ['--lines'] * lines + ['--components'] * components + ['--equipotentials'] * equipotentials
        for kind, x, y in events:
            arguments += ['--move' if kind == 'move' else '--click', f'{x},{y}']
        result = subprocess.run(arguments, capture_output=True, text=True, check=True)
        # With the equipotentials the report of their levels comes first.
        moves = [report for report in map(json.loads, result.stdout.splitlines()) if 'panels' in report]
        with open(out, 'rb') as picture:
            return picture.read(), moves[-1] if moves else None


def query(case):
    return (f'?config={case.configuration}&lines={int(case.lines)}&components={int(case.components)}'
            f'&equipotentials={int(case.equipotentials)}')


def colour_name(css):
    red, green, blue = (int(part) for part in css[css.index('(') + 1:-1].split(','))
    return f'#{red:02X}{green:02X}{blue:02X}'


def language_file(interface_lines, memo_mark='m', line_count=112, utf8=False):
    """A language file: memo lines, then the given interface and name lines;
    Windows-1252, or UTF-8 after the byte order mark."""
    lines = [f'{i:03d}memo line {i}' for i in range(82)] + [f'082 {memo_mark}emo mark line']
    lines += [f'{83 + i:03d} {text}' for i, text in enumerate(interface_lines)]
    lines += [f'{len(lines):03d} filler'] * (line_count - len(lines))
    text = '\r\n'.join(lines[:line_count]) + '\r\n'
    return b'\xef\xbb\xbf' + text.encode('utf-8') if utf8 else text.encode('cp1252')


def flag_bitmap(colour):
    """A 16 x 16 24-bit BMP of one colour."""
    row = bytes(colour[::-1]) * 16
    pixels = row * 16
    header = struct.pack('<2sIHHI', b'BM', 54 + len(pixels), 0, 0, 54)
    info = struct.pack('<IiiHHIIiiII', 40, 16, 16, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return header + info + pixels


TEST_LANGUAGE = [
    'komponentoj', 'forvisxi', 'zomo', 'fortolinioj', 'helpo', 'Pri', 'sxargi alian lingvon',
    'La programo ne povas sxargi la dosieron:', '', 'Hejmpagxo', 'Itala', 'Franca', 'Angla',
    'Vizitu:', 'Fiziko', 'priskribo', ' Voltaria', 'VOLTARIA', 'pozitiva sxargo', 'negativa sxargo',
    'dipolo', '<b>du</b> pozitivaj', 'kvarpolo', 'sxargita drato', 'Voltaria',
    'Esperanto (it)', 'Esperanto (fr)', 'Esperanto (en)', 'Esperanto',
]


class PageTest(unittest.TestCase):
    def setUp(self):
        self.browser = Browser()
        self.addCleanup(self.browser.close)

    def assertSamePicture(self, png, case_name):
        result = self.browser.compare_canvas(png)
        self.assertIn('differing', result, f'{case_name}: canvas is {result["size"]}')
        self.assertEqual(result['differing'], result['lineOnly'],
                         f'{case_name}: pixels other than a line differ, first at {result["first"]}')
        self.assertLessEqual(result['lineOnly'], TRACED_LINE_TOLERANCE * result['lines'],
                             f'{case_name}: {result["lineOnly"]} of {result["lines"]} line pixels differ')

    def pick(self, *files):
        """Picks files made of (name, content) pairs in the load-language
        dialog; a content given as a number makes a sparse file of that many
        zero bytes, which costs the disk nothing."""
        folder = tempfile.mkdtemp(prefix='voltaria-lng-')
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        paths = []
        for name, content in files:
            paths.append(os.path.join(folder, name))
            with open(paths[-1], 'wb') as file:
                if isinstance(content, int):
                    file.truncate(content)
                else:
                    file.write(content)
        self.browser.pick(paths)

    def texts(self, list_id):
        return self.browser.script(
            f"return Array.from(document.getElementById('{list_id}').options, o => o.textContent)")

    def dialogs(self):
        """What the notice for a rejected file and the error box show; None
        for each that is closed."""
        return self.browser.script("""
            const notice = document.getElementById('versione');
            const error = document.getElementById('error-box');
            const text = (id) => document.getElementById(id).textContent;
            return {
                notice: notice.open ? [text('versione-caption'), text('versione-Label1'), text('versione-Label2')]
                                    : null,
                error: error.open ? text('error-text') : null,
            };""")

    def close_dialogs(self):
        shown = self.dialogs()
        if shown['notice']:
            self.browser.press('versione-BitBtn1')
        if shown['error']:
            self.browser.press('error-ok')
        self.browser.wait_until_idle()

    def choose_language(self, item):
        self.browser.script("const list = document.getElementById('tipolingua');"
                            f"list.selectedIndex = {item}; list.dispatchEvent(new Event('change'));")

    def run_case(self, address, case):
        png, readouts = render(case.width, case.height, case.configuration, case.lines, case.components, case.events,
                               case.equipotentials)
        self.browser.open(address, case.width, case.height, query=query(case))
        for kind, x, y in case.events:
            if kind == 'move':
                self.browser.move(x, y)
            else:
                self.browser.click()
        self.assertSamePicture(png, case.name)
        shown, colour = self.browser.panels()
        self.assertEqual(shown, readouts['panels'], case.name)
        if 'panel5Colour' in readouts:
            self.assertEqual(colour_name(colour), readouts['panel5Colour'], case.name)


class SamePixelsServed(PageTest):
    def test_table(self):
        with served_page() as address:
            for case in CASES:
                with self.subTest(case.name):
                    self.run_case(address, case)


class SamePixelsFromDisk(PageTest):
    def test_table_subset(self):
        for case in (CASES[0], CASES[2], CASES[-1]):
            with self.subTest(case.name):
                self.run_case(file_address(), case)


class Languages(PageTest):
    def test_equipotentials_hint_in_each_built_in_language(self):
        self.browser.open(file_address(), 900, 600)
        for item, hint in ((0, 'linee equipotenziali'), (1, 'lignes équipotentielles'), (2, 'equipotential lines')):
            with self.subTest(item=item):
                self.browser.script("const list = document.getElementById('tipolingua');"
                                    f"list.selectedIndex = {item}; list.dispatchEvent(new Event('change'));")
                self.assertEqual(self.browser.script("return document.getElementById('equipotenziali').title"), hint)

    def test_loaded_language_with_its_flag(self):
        self.browser.open(file_address(), 900, 600)
        self.pick(('esperanto.lng', language_file(TEST_LANGUAGE)), ('esperanto.bmp', flag_bitmap((0, 153, 0))))
        self.assertEqual(self.texts('tipolingua'), ['Itala', 'Franca', 'Angla', 'Esperanto'])
        self.assertEqual(self.browser.script("return document.getElementById('tipolingua').selectedIndex"), 3)
        # Markup in a language file is text.
        self.assertEqual(self.texts('cariche')[3], '<b>du</b> pozitivaj')
        self.assertEqual(self.browser.script("return document.getElementById('linee').title"), 'fortolinioj')
        # A language file has no line for it, and an English browser's
        # language has no catalogue: its English text stands.
        self.assertEqual(self.browser.script("return document.getElementById('equipotenziali').title"),
                         'equipotential lines')
        flag = self.browser.script("const image = document.querySelector('#bandera img');"
                                   "return [image.hidden, image.naturalWidth, image.naturalHeight]")
        self.assertEqual(flag, [False, 16, 16])

        self.browser.script("const list = document.getElementById('tipolingua');"
                            "list.selectedIndex = 0; list.dispatchEvent(new Event('change'));")
        self.assertEqual(self.texts('tipolingua'), [' Italiano', ' Francese', ' Inglese', ' Esperanto (it)'])
        self.assertEqual(self.texts('cariche')[0], 'carica positiva')

    def test_utf8_language_files_and_their_reading_direction(self):
        # (file, own name, a configuration's name, right to left)
        rows = [('ellinika.lng', 'Ελληνικά', 'θετικό φορτίο', False),
                ('arabiya.lng', 'العربية', 'شحنة موجبة', True)]
        direction = """
            const dir = (element) => element.getAttribute('dir') || 'ltr';
            return {bar: dir(document.getElementById('barrasotto')), strip: dir(document.getElementById('sotto')),
                    notice: dir(document.getElementById('versione')), field: getComputedStyle(
                        document.getElementById('field')).direction,
                    panelFromRight: document.getElementById('Panel1').style.right !== ''};"""
        for name, own_name, positive, right_to_left in rows:
            with self.subTest(name):
                self.browser.open(file_address(), 900, 600)
                texts = list(TEST_LANGUAGE)
                texts[18] = positive
                texts[-1] = own_name
                self.pick((name, language_file(texts, utf8=True)))
                self.assertFalse(self.browser.script("return document.getElementById('versione').open"))
                self.assertEqual(self.texts('tipolingua')[3], own_name)
                self.assertEqual(self.texts('cariche')[0], positive)
                shown = 'rtl' if right_to_left else 'ltr'
                self.assertEqual(self.browser.script(direction),
                                 {'bar': shown, 'strip': shown, 'notice': shown, 'field': 'ltr',
                                  'panelFromRight': right_to_left})
                self.choose_language(2)
                self.assertEqual(self.browser.script(direction),
                                 {'bar': 'ltr', 'strip': 'ltr', 'notice': 'ltr', 'field': 'ltr',
                                  'panelFromRight': False})

    def test_invalid_utf8_is_refused(self):
        self.browser.open(file_address(), 900, 600)
        bytes_ = bytearray(language_file(TEST_LANGUAGE, utf8=True))
        bytes_[bytes_.index(b'memo line 40') + 5] = 0xE9
        self.pick(('rotto.lng', bytes(bytes_)))
        self.assertEqual(self.dialogs()['notice'], ['to load an other language', 'The program cannot load the file:',
                                                    'rotto.lng'])

    def test_refused_file_shows_the_notice(self):
        self.browser.open(file_address(), 900, 600)
        self.pick(('corto.lng', language_file(TEST_LANGUAGE, line_count=111)))
        notice = self.browser.script(
            "const box = document.getElementById('versione');"
            "return [box.open, document.getElementById('versione-caption').textContent,"
            " document.getElementById('versione-Label1').textContent,"
            " document.getElementById('versione-Label2').textContent]")
        self.assertEqual(notice, [True, 'to load an other language', 'The program cannot load the file:', 'corto.lng'])
        self.browser.press('versione-BitBtn1')
        self.browser.wait_until_idle()
        self.assertFalse(self.browser.script("return document.getElementById('versione').open"))
        self.assertEqual(len(self.texts('tipolingua')), 3)
        self.assertEqual(self.texts('cariche')[0], 'positive charge')

    def test_capital_extension_is_not_read(self):
        self.browser.open(file_address(), 900, 600)
        self.pick(('grande.LNG', language_file(TEST_LANGUAGE)))
        self.assertFalse(self.browser.script("return document.getElementById('versione').open"))
        self.assertEqual(len(self.texts('tipolingua')), 3)


# The texts a user hovers over or a screen reader names on the page, by
# element and attribute, with the title and the lists' items.
PAGE_TEXTS = """
const texts = {'document title': document.title};
for (const element of document.querySelectorAll('[title], [aria-label]')) {
  for (const attribute of ['title', 'aria-label'])
    if (element.getAttribute(attribute))
      texts[`${element.id} ${attribute}`] = element.getAttribute(attribute);
}
for (const id of ['cariche', 'tipolingua'])
  Array.from(document.getElementById(id).options).forEach((o, i) => { texts[`${id} ${i}`] = o.textContent; });
return texts;
"""

# Texts the same in every language: no word in them, or a name.
def same_in_every_language(text):
    return text.strip() in ('OK', 'Voltaria') or not re.search(r'[^\W\d_]{2}', text)


class UntranslatedTexts(PageTest):
    """The page's built-in languages show none of the English page's texts,
    the hints of the newer buttons and the readouts' names among them."""
    CASES = [(0, 'Italian', ()), (1, 'French', ('distance r',))]

    def page_texts(self, item):
        self.browser.script("const list = document.getElementById('tipolingua');"
                            f"list.selectedIndex = {item}; list.dispatchEvent(new Event('change'));")
        self.browser.wait_until_idle()
        return self.browser.script(PAGE_TEXTS)

    def test_no_english_left(self):
        self.browser.open(file_address(), 900, 600)
        english = self.page_texts(2)
        self.assertIn('aggiungipiu title', english)
        self.assertIn('charge-remove aria-label', english)
        for item, name, same_as_english in self.CASES:
            with self.subTest(name):
                texts = self.page_texts(item)
                left = {where: text for where, text in texts.items()
                        if english.get(where) == text and not same_in_every_language(text)
                        and text not in same_as_english}
                self.assertEqual(left, {})


class StartUpLanguage(unittest.TestCase):
    # The browser's language, the language list's third item and the first
    # arrangement's name (None where the shipped file gives them), and the
    # equipotentials' hint, which comes from the catalogues.
    CASES = [
        ('it-IT', ' Inglese', 'carica positiva', False, 'linee equipotenziali'),
        ('fr-CA', ' Anglais', 'charge positive', False, 'lignes équipotentielles'),
        ('fr-MC', ' English', 'positive charge', False, 'equipotential lines'),
        ('es-MX', None, None, True, 'líneas equipotenciales'),
        ('pt-BR', None, None, True, 'linhas equipotenciais'),
        ('de', None, None, True, 'Äquipotentiallinien'),
        ('el', None, None, True, 'ισοδυναμικές γραμμές'),
        ('ru-UA', None, None, True, 'эквипотенциальные линии'),
        ('ar-SA', None, None, True, 'خطوط تساوي الجهد'),
        ('zh-CN', None, None, True, '等势线'),
        ('zh-TW', ' English', 'positive charge', False, 'equipotential lines'),
    ]

    def test_browser_language(self):
        for tag, third_item, first_configuration, from_file, hint in self.CASES:
            with self.subTest(tag):
                browser = Browser(language=tag)
                try:
                    browser.open(file_address(), 800, 600)
                    state = browser.script(
                        "const list = document.getElementById('tipolingua');"
                        "return [list.options.length, list.selectedIndex, list.options[2].textContent,"
                        " document.getElementById('cariche').options[0].textContent,"
                        " document.querySelector('#bandera img').hidden,"
                        " document.getElementById('equipotenziali').title, document.getElementById('barrasotto').dir]")
                    self.assertEqual(state[5], hint)
                    self.assertEqual(state[6], 'rtl' if tag.startswith('ar') else 'ltr')
                    if from_file:
                        self.assertEqual(state[:2], [4, 3])
                        self.assertFalse(state[4], 'the shipped flag shows')
                    else:
                        self.assertEqual(state[2:4], [third_item, first_configuration])
                        self.assertEqual(state[0], 3)
                finally:
                    browser.close()

    def test_address_notice_in_the_browser_language(self):
        browser = Browser(language='it-IT')
        try:
            browser.open(file_address(), 800, 600, query='?config=9&bogus=1&charges=5,0,1;5,0,-1')
            notice = browser.script("const notice = document.getElementById('address-notice');"
                                    "return [notice.hidden, notice.textContent, notice.title]")
            self.assertEqual(notice, [False, 'L\'indirizzo non imposta nulla: config vuole da 0 a 5, non "9"; '
                                             '"bogus" non è un\'impostazione della pagina; '
                                             'charges "5,0,1;5,0,-1": le cariche 1 e 2 sono nello stesso punto (5, 0); '
                                             'config e charges scelgono entrambi le cariche; indicane uno solo.',
                                      'Clic per chiudere'])
        finally:
            browser.close()


class Windows(PageTest):
    def test_help_pane_shows_the_help_page(self):
        with served_page() as address:
            self.browser.open(address, 900, 600)
            self.browser.press('aiuto')
            self.assertTrue(self.browser.script("return document.getElementById('aggiudu').open"))
            heading = None
            for _ in range(100):
                heading = self.browser.script(
                    "const page = document.getElementById('help').contentDocument;"
                    "return page && page.querySelector('h1') && page.querySelector('h1').textContent")
                if heading:
                    break
            self.assertEqual(heading, 'Voltaria')
            self.browser.press('aggiudu-close')
            self.browser.wait_until_idle()

    def test_about_box_and_the_caption(self):
        self.browser.open(file_address(), 900, 600)
        # The title element keeps the caption's leading blank, which a tab strips.
        caption = "return document.querySelector('title').textContent"
        self.assertEqual(self.browser.script(caption), ' Voltaria')
        self.browser.script("const list = document.getElementById('tipolingua');"
                            "list.selectedIndex = 1; list.dispatchEvent(new Event('change'));")
        self.assertEqual(self.browser.script(caption), 'Voltaria')
        self.browser.press('info')
        about = self.browser.script(
            "return [document.getElementById('info-box').open, document.getElementById('ProductName').textContent,"
            " document.getElementById('Memo1').value.split('\\n').length]")
        self.assertEqual(about, [True, 'VOLTARIA', 83])
        self.assertEqual(self.browser.script(caption), ' Voltaria')
        self.browser.press('info-BitBtn1')
        self.browser.wait_until_idle()

    def test_about_links_lead_only_to_an_address(self):
        """A caption with an address is a link to it; one without shows its
        text all the same, without the hand or the underline, and a click
        on it leaves the box open."""
        self.browser.open(file_address(), 900, 600)
        self.browser.press('info')
        state = ("const label = document.getElementById(arguments[0]);"
                 "return [label.textContent, label.dataset.href, getComputedStyle(label).cursor,"
                 " getComputedStyle(label).textDecorationLine, document.getElementById('info-box').open]")
        for label, address in ABOUT_LINKS.items():
            with self.subTest(label=label, address=address):
                text, target, cursor, _, _ = self.browser.script(state, label)
                self.assertNotEqual(text, '')
                self.assertEqual(target, address)
                self.assertEqual(cursor == 'pointer', address != '')
                if not address:
                    self.browser.press(label)
                    _, _, _, decoration, still_open = self.browser.script(state, label)
                    self.assertEqual(decoration, 'none')
                    self.assertTrue(still_open)
        self.browser.press('info-BitBtn1')
        self.browser.wait_until_idle()

    def test_clicks_are_gone_after_a_dialog(self):
        with served_page() as address:
            self.browser.open(address, 800, 600, query='?config=2')
            self.browser.move(300, 200)
            self.browser.click()
            self.browser.press('info')
            self.browser.press('info-BitBtn1')
            self.browser.wait_until_idle()
            png, _ = render(800, 600, 2, False, False, [])
            self.assertSamePicture(png, 'after the about box')


class EquipotentialsToggle(PageTest):
    STATE = ("const button = document.getElementById('equipotenziali');"
             "return [button.disabled, button.classList.contains('down'),"
             " button.firstElementChild.src.split('/').pop()]")

    def test_pressing_it_redraws_with_and_without_them(self):
        self.browser.open(file_address(), 900, 600, query='?config=3&lines=1')
        for down in (True, False):
            with self.subTest(down=down):
                self.browser.press('equipotenziali')
                self.browser.wait_until_idle()
                self.assertEqual(self.browser.script(self.STATE), [False, down, 'equipotenziali.png'])
                png, _ = render(900, 600, 3, True, False, [], equipotentials=down)
                self.assertSamePicture(png, f'two positive charges, equipotentials {"down" if down else "up"}')

    def test_enabled_for_every_configuration(self):
        # Unlike the components toggle, it has something to draw for a
        # single charge too.
        for configuration in range(6):
            with self.subTest(configuration=configuration):
                self.browser.open(file_address(), 400, 300, query=f'?config={configuration}')
                self.assertEqual(self.browser.script(self.STATE), [False, False, 'equipotenziali.png'])
                self.assertEqual(self.browser.script("return document.getElementById('componenti').disabled"),
                                 configuration < 2)


class LongRedraw(PageTest):
    def test_page_answers_and_shows_progress_while_tracing(self):
        self.browser.open(file_address(), 1920, 1000, query='?config=4')
        # As slow as a school's tablet, where tracing outlasts the page's
        # interval between returns to the browser.
        self.browser.driver.execute_cdp_cmd('Emulation.setCPUThrottlingRate', {'rate': 8})
        # What the page showed while it traced: a timer of the page's own
        # counts how often it ran with the progress bar up, the configuration
        # list disabled and the equipotentials toggle disabled with its
        # greyed picture.
        self.browser.script("""
            window.duringRedraw = 0;
            setInterval(() => {
                const toggle = document.getElementById('equipotenziali');
                if (!document.getElementById('progressivo').hidden && document.getElementById('cariche').disabled
                        && toggle.disabled && toggle.firstElementChild.src.endsWith('equipotenziali-disabled.png'))
                    ++window.duringRedraw;
            }, 1);""")
        self.browser.press('linee')
        self.browser.wait_until_idle()
        self.assertGreater(self.browser.script('return window.duringRedraw'), 0)
        png, _ = render(1920, 1000, 4, True, False, [])
        self.assertSamePicture(png, 'quadrupole at 1920 x 1000')


MIB = 1024 * 1024
# The largest language file the program reads: languageFileByteLimit in
# lang/languagefile.h.
LANGUAGE_FILE_LIMIT = 16 * MIB
CANNOT_LOAD = ['to load an other language', 'The program cannot load the file:']

# A picked file of `content` (bytes, or a size for a sparse file of zeros),
# picked `picks` times, that the page accepts or rejects with its notice.
MemoryCase = collections.namedtuple('MemoryCase', 'name content picks accepted')

MEMORY_CASES = [
    MemoryCase('a language file of a few kilobytes', language_file(TEST_LANGUAGE), 30, True),
    MemoryCase('1 KB of zeros', 1000, 30, False),
    MemoryCase('15 MB, read and rejected', 15 * 10**6, 30, False),
    MemoryCase('16 MiB, the largest file read', LANGUAGE_FILE_LIMIT, 3, False),
    MemoryCase('a byte over 16 MiB, refused unread', LANGUAGE_FILE_LIMIT + 1, 3, False),
    MemoryCase('1 GB, refused unread', 10**9, 3, False),
]

# Past the first pick, repeated picks leave the tab no larger than this: the
# page keeps no copy of a picked file.
MEMORY_GROWTH_LIMIT = 64 * MIB
# A file over the limit is refused before any of it is read, at once.
REFUSAL_SECONDS = 5


class PickedFileMemory(PageTest):
    def footprint(self):
        return self.browser.script('return window.voltariaFootprint()')

    def pick_and_check(self, case):
        self.pick(('picked.lng', case.content))
        self.assertEqual(self.footprint()['chosenFiles'], [], 'the copy is removed once read')
        shown = self.dialogs()
        if case.accepted:
            self.assertEqual(shown, {'notice': None, 'error': None})
            self.assertEqual(len(self.texts('tipolingua')), 4)
        else:
            self.assertEqual(shown, {'notice': CANNOT_LOAD + ['picked.lng'], 'error': None})
        self.close_dialogs()

    def test_repeated_picks_keep_nothing(self):
        for case in MEMORY_CASES:
            with self.subTest(case.name):
                self.browser.open(file_address(), 400, 300)
                started = time.monotonic()
                self.pick_and_check(case)
                seconds = time.monotonic() - started
                if not isinstance(case.content, bytes) and case.content > LANGUAGE_FILE_LIMIT:
                    self.assertLess(seconds, REFUSAL_SECONDS)
                heap = self.footprint()['heapBytes']
                resident = self.browser.renderer_memory()
                for _ in range(case.picks - 1):
                    self.pick_and_check(case)
                grown = self.browser.renderer_memory() - resident
                self.assertLess(grown, MEMORY_GROWTH_LIMIT, f'{grown / MIB:.0f} MiB more after {case.picks} picks')
                self.assertEqual(self.footprint()['heapBytes'], heap, 'the program\'s memory stays as it was')

    def test_refusal_speaks_the_current_language(self):
        # The notice for a file refused by its size alone is the one reading
        # gives a file it rejects, in the language the page shows.
        self.browser.open(file_address(), 400, 300)
        for item in (0, 1, 2):
            with self.subTest(item=item):
                self.choose_language(item)
                self.pick(('corto.lng', language_file(TEST_LANGUAGE, line_count=111)))
                read = self.dialogs()['notice']
                self.close_dialogs()
                self.pick(('corto.lng', LANGUAGE_FILE_LIMIT + 1))
                self.assertEqual(self.dialogs()['notice'], read)
                self.close_dialogs()

    def test_oversized_flag_is_no_flag(self):
        self.browser.open(file_address(), 400, 300)
        self.pick(('esperanto.lng', language_file(TEST_LANGUAGE)), ('esperanto.bmp', 10**9))
        self.assertEqual(self.footprint()['chosenFiles'], [])
        self.assertEqual(self.texts('tipolingua')[3], 'Esperanto')
        self.assertTrue(self.browser.script("return document.querySelector('#bandera img').hidden"))


# Long names of picked language files: the page loads the file under the
# name the user sees, whole, whatever its length.
NameCase = collections.namedtuple('NameCase', 'name stem line_count shown')

NAME_CASES = [
    NameCase('244 characters', 'a' * 240, 112, 'loaded'),
    NameCase('250 characters', 'b' * 246, 112, 'loaded'),
    NameCase('244 characters, rejected', 'c' * 240, 111, 'notice'),
    NameCase('251 characters, taken whole', 'd' * 247, 112, 'loaded'),
]


class LongFileNames(PageTest):
    def test_table(self):
        for case in NAME_CASES:
            with self.subTest(case.name):
                self.browser.open(file_address(), 400, 300)
                name = case.stem + '.lng'
                self.pick((name, language_file(TEST_LANGUAGE, line_count=case.line_count)),
                          (case.stem + '.bmp', flag_bitmap((0, 153, 0))))
                shown = self.dialogs()
                if case.shown == 'loaded':
                    self.assertEqual(shown, {'notice': None, 'error': None})
                    self.assertEqual(self.texts('tipolingua')[3], 'Esperanto')
                    self.assertFalse(self.browser.script("return document.querySelector('#bandera img').hidden"),
                                     'the flag beside it shows')
                else:
                    self.assertEqual(shown, {'notice': CANNOT_LOAD + [name], 'error': None})
                self.close_dialogs()


# The page's address, read as strictly as the desktop program's command
# line: each row gives the query, the configuration and lines toggle the page
# starts with, and what its notice says (None: no notice).
AddressCase = collections.namedtuple('AddressCase', 'name query configuration lines notice')

CONFIG_TAKES = 'The address sets nothing: config takes 0 to 5, not "{}".'
LINES_TAKES = 'The address sets nothing: lines takes 0 or 1, not "{}".'

ADDRESS_CASES = [AddressCase(*row) for row in [
    ('no query', '', 0, False, None),
    ('the last configuration', '?config=5', 5, False, None),
    ('the first configuration', '?config=0', 0, False, None),
    ('a configuration and the lines', '?config=2&lines=1', 2, True, None),
    ('lines up said outright', '?config=3&lines=0', 3, False, None),
    ('beyond the list', '?config=99', 0, False, CONFIG_TAKES.format('99')),
    ('the next number past the list', '?config=6', 0, False, CONFIG_TAKES.format('6')),
    ('negative', '?config=-1', 0, False, CONFIG_TAKES.format('-1')),
    ('a fraction', '?config=2.5', 0, False, CONFIG_TAKES.format('2.5')),
    ('letters', '?config=abc', 0, False, CONFIG_TAKES.format('abc')),
    ('empty', '?config=', 0, False, CONFIG_TAKES.format('')),
    ('no value at all', '?config', 0, False, CONFIG_TAKES.format('')),
    ('hexadecimal', '?config=0x3', 0, False, CONFIG_TAKES.format('0x3')),
    ('an exponent', '?config=1e0', 0, False, CONFIG_TAKES.format('1e0')),
    ('a plus sign', '?config=%2B1', 0, False, CONFIG_TAKES.format('+1')),
    ('a leading zero, which --config refuses too', '?config=03', 0, False, CONFIG_TAKES.format('03')),
    ('a blank before the digit', '?config=%201', 0, False, CONFIG_TAKES.format(' 1')),
    ('a full-width digit', '?config=%EF%BC%93', 0, False, CONFIG_TAKES.format('\uff13')),
    ('a good configuration with a bad toggle', '?config=2&lines=2', 0, False, LINES_TAKES.format('2')),
    ('a toggle said in words', '?lines=true', 0, False, LINES_TAKES.format('true')),
    ('an empty toggle', '?lines=', 0, False, LINES_TAKES.format('')),
    ('given twice', '?config=1&config=2', 0, False, 'The address sets nothing: config is given more than once.'),
    ('a misspelt name', '?confg=2', 0, False, 'The address sets nothing: "confg" is no setting of the page.'),
    ('every fault named', '?config=9&equipotentials=2', 0, False,
     'The address sets nothing: config takes 0 to 5, not "9"; equipotentials takes 0 or 1, not "2".'),
    ('markup is text', '?config=%3Cb%3E1%3C/b%3E', 0, False, CONFIG_TAKES.format('<b>1</b>')),
]]


class Address(PageTest):
    STATE = """
        const notice = document.getElementById('address-notice');
        return [document.getElementById('cariche').selectedIndex,
                document.getElementById('linee').classList.contains('down'),
                document.getElementById('equipotenziali').classList.contains('down'),
                notice.hidden ? null : notice.textContent, notice.children.length];"""

    def test_table(self):
        for case in ADDRESS_CASES:
            with self.subTest(case.name):
                self.browser.open(file_address(), 400, 300, query=case.query)
                self.assertEqual(self.browser.script(self.STATE),
                                 [case.configuration, case.lines, False, case.notice, 0])

    def test_defaults_are_drawn_after_a_bad_address(self):
        with served_page() as address:
            self.browser.open(address, 400, 300, query='?config=4&lines=1&components=yes')
            png, _ = render(400, 300, 0, False, False, [])
            self.browser.press('address-notice')
            self.assertTrue(self.browser.script("return document.getElementById('address-notice').hidden"))
            self.assertSamePicture(png, 'the defaults')


if __name__ == '__main__':
    unittest.main()
