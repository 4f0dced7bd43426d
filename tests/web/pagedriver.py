# SPDX-License-Identifier: GPL-3.0-or-later
"""The page in headless Chromium, driven as a user would: served from
127.0.0.1 or opened from disk, with real pointer events."""

import base64
import contextlib
import functools
import http.server
import os
import shutil
import socketserver
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder

PAGE_DIR = os.environ.get('VOLTARIA_PAGE_DIR', 'build-web')
CHROMIUM = '/usr/bin/chromium'
CHROMEDRIVER = '/usr/bin/chromedriver'


@contextlib.contextmanager
def served_page():
    """The page's folder served over HTTP on 127.0.0.1; yields its address."""
    handler = functools.partial(QuietHandler, directory=PAGE_DIR)
    with socketserver.TCPServer(('127.0.0.1', 0), handler) as server:
        thread = threading.Thread(target=server.serve_forever, daemon=True)
        thread.start()
        try:
            yield f'http://127.0.0.1:{server.server_address[1]}/index.html'
        finally:
            server.shutdown()


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def _descendants(pid):
    """The processes started, directly or not, by the process pid."""
    children = {}
    for entry in os.listdir('/proc'):
        if not entry.isdigit():
            continue
        try:
            with open(f'/proc/{entry}/stat') as stat:
                parent = int(stat.read().rsplit(')', 1)[1].split()[1])
        except OSError:
            continue
        children.setdefault(parent, []).append(int(entry))
    found, waiting = [], [pid]
    while waiting:
        for child in children.get(waiting.pop(), []):
            found.append(child)
            waiting.append(child)
    return found


def file_address():
    return 'file://' + os.path.abspath(os.path.join(PAGE_DIR, 'index.html'))


class Browser:
    """One headless Chromium with a fresh profile and the network closed."""

    def __init__(self, language='en-US'):
        self.profile = tempfile.mkdtemp(prefix='voltaria-chromium-')
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        # window.gc(), so that a measure of memory counts no garbage.
        for argument in ('--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
                         '--disable-background-networking', '--disable-component-update', '--disable-sync',
                         '--js-flags=--expose-gc', '--user-data-dir=' + self.profile):
            options.add_argument(argument)
        options.add_experimental_option('prefs', {'intl.accept_languages': language})
        self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)

    def close(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)

    def open(self, address, width, height, scale=1, query=''):
        """Opens the page with a client area of width x height CSS pixels and
        waits for its first picture."""
        self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': width, 'height': height, 'deviceScaleFactor': scale, 'mobile': False})
        self.driver.get(address + query)
        self.wait_until_idle()

    def script(self, code, *args):
        return self.driver.execute_script(code, *args)

    def wait_until_idle(self, timeout=60):
        """Waits until the page has drawn and no redraw is under way."""
        end = time.time() + timeout
        while time.time() < end:
            if self.script("return document.body.dataset.ready === 'true' "
                           "&& document.getElementById('progressivo').hidden"):
                return
            time.sleep(0.02)
        raise TimeoutError('the page did not finish drawing')

    def pick(self, paths):
        """Picks files in the load-language dialog, as the load-language
        button lets a user do, and waits until the page has read them."""
        # The button empties the input before the dialog opens, so that the
        # same file picked again is a change; the page is busy until it has
        # read the files, which may begin only after this returns.
        self.script("document.getElementById('OpenDialog1').value = '';"
                    "document.body.dataset.ready = 'false';")
        self.driver.find_element('id', 'OpenDialog1').send_keys('\n'.join(paths))
        self.wait_until_idle()

    def renderer_memory(self):
        """Resident bytes of the browser's renderer processes, the page's
        among them, after a full garbage collection."""
        self.script('window.gc()')
        total = 0
        for pid in _descendants(self.driver.service.process.pid):
            try:
                with open(f'/proc/{pid}/cmdline', 'rb') as cmdline:
                    if b'--type=renderer' not in cmdline.read():
                        continue
                with open(f'/proc/{pid}/status') as status:
                    resident = next(line for line in status if line.startswith('VmRSS:'))
            except (OSError, StopIteration):
                continue
            total += int(resident.split()[1]) * 1024
        return total

    def allow_downloads(self):
        """Downloads go to a fresh folder, removed with the browser; returns it."""
        folder = tempfile.mkdtemp(prefix='voltaria-download-', dir=self.profile)
        self.driver.execute_cdp_cmd('Browser.setDownloadBehavior', {'behavior': 'allow', 'downloadPath': folder})
        return folder

    def downloaded(self, folder, name, timeout=10):
        """The path of the download `name` once the browser has written it whole."""
        path = os.path.join(folder, name)
        end = time.time() + timeout
        while time.time() < end:
            if os.path.exists(path) and not any(entry.endswith('.crdownload') for entry in os.listdir(folder)):
                return path
            time.sleep(0.05)
        raise TimeoutError(f'no download {name}; the folder holds {os.listdir(folder)}')

    def blocked_share(self, ratio):
        """Of the canvas's lit pixels, the share that sits in a uniform block
        of ratio x ratio aligned on the picture's pixels: a picture scaled up
        makes every line of such blocks, one drawn at the device's
        resolution almost none."""
        return self.script("""
            const ratio = arguments[0];
            const canvas = document.getElementById('field');
            const [width, height] = [canvas.width, canvas.height];
            const p = canvas.getContext('2d').getImageData(0, 0, width, height).data;
            const lit = (i) => p[i] + p[i + 1] + p[i + 2] > 96;
            let litPixels = 0, blocked = 0;
            for (let y = 0; y + ratio <= height; y += ratio) {
                for (let x = 0; x + ratio <= width; x += ratio) {
                    const first = (y * width + x) * 4;
                    let litHere = 0, uniform = true;
                    for (let dy = 0; dy < ratio; ++dy) {
                        for (let dx = 0; dx < ratio; ++dx) {
                            const i = ((y + dy) * width + x + dx) * 4;
                            litHere += lit(i);
                            uniform = uniform && p[i] === p[first] && p[i + 1] === p[first + 1]
                                && p[i + 2] === p[first + 2];
                        }
                    }
                    litPixels += litHere;
                    if (uniform && litHere === ratio * ratio) blocked += litHere;
                }
            }
            return litPixels ? blocked / litPixels : 0;""", ratio)

    def _pointer(self):
        return ActionBuilder(self.driver, duration=0)

    def move(self, x, y):
        actions = self._pointer()
        actions.pointer_action.move_to_location(x, y)
        actions.perform()

    def click(self):
        """A button pressed and released where the pointer is."""
        actions = self._pointer()
        actions.pointer_action.click()
        actions.perform()

    def press(self, element_id):
        ActionChains(self.driver).click(self.driver.find_element('id', element_id)).perform()

    def panels(self):
        """Every shown readout panel's caption, and Panel5's colour where shown."""
        return self.script("""
            const shown = {};
            let colour = null;
            for (let i = 1; i <= 5; ++i) {
                const panel = document.getElementById('Panel' + i);
                if (panel.style.visibility === 'hidden') continue;
                shown['Panel' + i] = panel.textContent;
                if (i === 5) colour = getComputedStyle(panel).color;
            }
            return [shown, colour];""")

    def compare_canvas(self, png_bytes):
        """Compares the canvas with a PNG pixel by pixel in the page: counts
        of differing pixels, of those that are a line's grey in one picture
        and black in the other, of grey pixels in the PNG and of its lit
        pixels, whatever their colour."""
        data_url = 'data:image/png;base64,' + base64.b64encode(png_bytes).decode()
        return self.driver.execute_async_script("""
            const [address, done] = arguments;
            const image = new Image();
            image.onload = () => {
                const canvas = document.getElementById('field');
                const expected = document.createElement('canvas');
                expected.width = image.width;
                expected.height = image.height;
                const context = expected.getContext('2d');
                context.drawImage(image, 0, 0);
                if (image.width !== canvas.width || image.height !== canvas.height) {
                    done({size: [canvas.width, canvas.height]});
                    return;
                }
                const want = context.getImageData(0, 0, image.width, image.height).data;
                const have = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
                const grey = (p, i) => p[i] === 128 && p[i + 1] === 128 && p[i + 2] === 128;
                const black = (p, i) => p[i] === 0 && p[i + 1] === 0 && p[i + 2] === 0;
                let differing = 0, lineOnly = 0, lines = 0, lit = 0;
                const first = [];
                for (let i = 0; i < want.length; i += 4) {
                    if (grey(want, i)) ++lines;
                    if (want[i] + want[i + 1] + want[i + 2] > 96) ++lit;
                    if (want[i] === have[i] && want[i + 1] === have[i + 1] && want[i + 2] === have[i + 2]) continue;
                    ++differing;
                    if ((grey(want, i) && black(have, i)) || (black(want, i) && grey(have, i))) ++lineOnly;
                    if (first.length < 5) first.push([(i / 4) % image.width, Math.floor(i / 4 / image.width)]);
                }
                done({size: [canvas.width, canvas.height], differing, lineOnly, lines, lit, first});
            };
            image.src = address;""", data_url)
